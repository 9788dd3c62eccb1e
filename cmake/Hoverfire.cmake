# Shared build helpers: warnings, module libraries, test programs.

# Our own code builds with warnings as errors; third-party headers come in as SYSTEM includes.
function(hf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
endfunction()

# A library made of every .cpp below DIR. An empty folder gives an interface library,
# so a module can start as headers only.
function(hf_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    hf_warnings(${name})
    set(${name}_KIND PUBLIC PARENT_SCOPE)
  else()
    add_library(${name} INTERFACE)
    set(${name}_KIND INTERFACE PARENT_SCOPE)
  endif()
endfunction()

# Links LIB to DEPS with the right keyword for static or interface libraries.
function(hf_link lib)
  get_target_property(type ${lib} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${lib} INTERFACE ${ARGN})
  else()
    target_link_libraries(${lib} PUBLIC ${ARGN})
  endif()
endfunction()

function(hf_include lib)
  get_target_property(type ${lib} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${lib} INTERFACE ${ARGN})
  else()
    target_include_directories(${lib} PUBLIC ${ARGN})
  endif()
endfunction()

# One test program from every .cpp below DIR, linked to LIBS; its tests are found by CTest.
function(hf_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  hf_warnings(${name})
  target_link_libraries(${name} PRIVATE hf_test_common ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "HF_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
