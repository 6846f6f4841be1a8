# One static library per subsystem folder.  Every .cpp of the folder belongs
# to it but those named by EXCLUDE (an executable's main); headers are
# included as "<folder>/<name>.h" from src/.  DEPENDS and PRIVATE_DEPENDS
# name libraries of folders listed before this one in EC3_SUBSYSTEMS only
# (the test layer_order checks it).
function(ec3_add_subsystem_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE_DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  add_library(ec3_${name} STATIC ${sources})
  target_include_directories(ec3_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(ec3_${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()

# One GoogleTest executable per subsystem test folder: every *_test.cpp of the
# folder, registered with CTest a suite at a time (Ec3TestGroups.cmake).
# Tests run from the build tree with EC3_TEST_DATA pointing at
# tests/data, and without DISPLAY, so that graphics mode opens no window on
# a developer's desktop (the display tests run on an X server of their own).
# Each needs the fixture list_scan: the lists it writes are scanned, and
# the findings read after every test (tests/CMakeLists.txt).
function(ec3_add_subsystem_tests name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPENDS} ec3_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    EC3_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    EC3_EXECUTABLE="$<TARGET_FILE:ec3details>")
  ec3_discover_test_groups(${name}_tests
    DISCOVERY_TIMEOUT 60
    ENVIRONMENT "DISPLAY="
    PROPERTIES FIXTURES_REQUIRED list_scan)
endfunction()

# A scenario program: a test executable that runs one named scenario per
# process (tests/support/scenario_driver.h), for code that keeps once-per-run
# state.  The folder's GoogleTest executable runs it through
# test_support::Scenario_Run and finds it through the definition
# <DEFINE>="path".
function(ec3_add_scenario_program name source)
  cmake_parse_arguments(ARG "" "TESTS;DEFINE" "DEPENDS" ${ARGN})
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  add_dependencies(${ARG_TESTS} ${name})
  target_compile_definitions(${ARG_TESTS} PRIVATE ${ARG_DEFINE}="$<TARGET_FILE:${name}>")
endfunction()
