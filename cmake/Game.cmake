# The game: one library per folder of the game's layout (core/util, gameplay/bullets, ...), so a
# folder builds and tests on its own. The game's folders call each other in every direction, as
# its design says, so `game` links them all as one group that the linker rescans until every
# symbol between them is resolved.

set(GAME_FOLDERS
  core/util
  core/data
  core/store
  core/startup
  core/ui
  core/media
  core/flow
  gameplay/player
  gameplay/weapons
  gameplay/bullets
  gameplay/killcam
  gameplay/hits
  gameplay/enemies
  gameplay/levels
  gameplay/props
  gameplay/tutorial
  gameplay/hud
  progression/results
  progression/map
  progression/missions
  progression/targets
  progression/daily
  progression/rank
  progression/leaderboard
  economy/purchases
  economy/shop
  economy/offers
  economy/inventory
  economy/lootbox
  economy/showroom
  services/ads
  services/consent
  services/analytics
  services/xpromo
  services/notifications
  services/rating
)

function(game_target_name folder out)
  string(REPLACE "/" "_" n ${folder})
  set(${out} game_${n} PARENT_SCOPE)
endfunction()

set(_game_libs)
foreach(folder ${GAME_FOLDERS})
  game_target_name(${folder} t)
  hf_library(${t} ${CMAKE_SOURCE_DIR}/${folder})
  hf_include(${t} ${CMAKE_SOURCE_DIR})
  hf_link(${t} engine sdk)
  list(APPEND _game_libs ${t})
endforeach()

add_library(game INTERFACE)
target_link_libraries(game INTERFACE "$<LINK_GROUP:RESCAN,${_game_libs}>" engine sdk)
