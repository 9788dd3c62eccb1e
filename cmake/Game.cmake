# The game: one library per folder of the game's layout (core/util, core/data, ...), so a folder
# builds and tests on its own. `game` links them all. Folders may depend on each other as the
# game's design says; static libraries with mutual needs link fine through the `game` target.

set(GAME_FOLDERS
  core/util
  core/data
  core/store
  core/startup
  core/ui
  core/media
)

# Folder dependencies: list "folder:dep1,dep2".
set(GAME_DEPS
  "core/data:core/util"
  "core/store:core/util"
  "core/startup:core/util,core/store,core/data,core/ui,core/media"
  "core/ui:core/util"
  "core/media:core/util,core/data"
)

function(game_target_name folder out)
  string(REPLACE "/" "_" n ${folder})
  set(${out} game_${n} PARENT_SCOPE)
endfunction()

add_library(game INTERFACE)
foreach(folder ${GAME_FOLDERS})
  game_target_name(${folder} t)
  hf_library(${t} ${CMAKE_SOURCE_DIR}/${folder})
  hf_include(${t} ${CMAKE_SOURCE_DIR})
  hf_link(${t} engine sdk)
  target_link_libraries(game INTERFACE ${t})
endforeach()
foreach(entry ${GAME_DEPS})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 folder)
  list(GET parts 1 deps)
  string(REPLACE "," ";" deps ${deps})
  game_target_name(${folder} t)
  foreach(d ${deps})
    game_target_name(${d} dt)
    hf_link(${t} ${dt})
  endforeach()
endforeach()
