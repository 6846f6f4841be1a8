# GoogleTest programs as CTest tests, the cases of a test suite run together:
# a program of the sanitizer build costs some tenths of a second of
# processor time to start and to end (the sanitizers register every global
# and scan the whole data segment for leaks at exit), more than most cases
# take, so that a process per case spent more than the cases themselves.
#
#   ec3_discover_test_groups(<target>
#     [WORKING_DIRECTORY <dir>]        where the tests run (the current
#                                      binary directory when not given)
#     [TEST_FILTER <gtest filter>]     the cases registered (all when not given)
#     [ENVIRONMENT <NAME=value> ...]   variables set for every test
#     [PROPERTIES <name> <value> ...]  further test properties, one value each
#     [DISCOVERY_TIMEOUT <seconds>]    for listing the cases (5 s when not given)
#     [ONE_TEST <name>])               all cases as one test of that name
#
# After each build of the target its cases are listed (--gtest_list_tests)
# and registered (Ec3TestGroupsAdd.cmake):
#   - the cases of a suite of plain tests (TEST, TEST_F) as one test named
#     "<suite>.*", which runs them in one process; a failing case fails the
#     test and the output names it ("[  FAILED  ] <suite>.<case>"), as it
#     names the case a crash ends ("[ RUN      ] <suite>.<case>");
#   - each case of a parametrized suite (TEST_P: the walks over positions,
#     fixtures and editions, each long on its own) as a test of its own,
#     named "<suite>.<case>" as GoogleTest names it;
#   - with ONE_TEST, every case in one process, for a program whose cases
#     share what they build (the browser that lays out pages, the lists).
# Each test runs its program under run_test_cases
# (tests/support/run_test_cases.cpp), which fails it whenever the process
# ends before every case of the test has reported, its status 0 too
# ("[ ENDED EARLY ] ... in <suite>.<case>"): a case that ends the process
# (the program's std::exit(0) when its window closes or memory runs out)
# must not pass the test and drop the cases after it.
# A test of one case that skips itself (GTEST_SKIP) is reported skipped; in
# a test of several cases the skipped one is named in the output and the
# others decide.  A disabled case (DISABLED_) is a disabled test of its own.

function(ec3_discover_test_groups target)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY;DISCOVERY_TIMEOUT;ONE_TEST;TEST_FILTER" "ENVIRONMENT;PROPERTIES"
                        ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  if(NOT ARG_DISCOVERY_TIMEOUT)
    set(ARG_DISCOVERY_TIMEOUT 5)
  endif()
  list(LENGTH ARG_PROPERTIES count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "ec3_discover_test_groups(${target}): PROPERTIES takes pairs of a name and one value")
  endif()
  get_property(counter TARGET ${target} PROPERTY EC3_TEST_GROUP_COUNTER)
  if(NOT counter)
    set(counter 0)
  endif()
  math(EXPR counter "${counter} + 1")
  set_property(TARGET ${target} PROPERTY EC3_TEST_GROUP_COUNTER ${counter})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_${counter}")
  # What the script takes besides the program, each list whole (an
  # environment's variables stand apart by ";").
  file(WRITE "${base}_arguments.cmake"
    "set(TEST_WORKING_DIR [==[${ARG_WORKING_DIRECTORY}]==])\n"
    "set(TEST_FILTER [==[${ARG_TEST_FILTER}]==])\n"
    "set(TEST_ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])\n"
    "set(TEST_PROPERTIES [==[${ARG_PROPERTIES}]==])\n"
    "set(TEST_ONE_NAME [==[${ARG_ONE_TEST}]==])\n"
    "set(TEST_DISCOVERY_TIMEOUT [==[${ARG_DISCOVERY_TIMEOUT}]==])\n"
    "set(CTEST_FILE [==[${base}_tests.cmake]==])\n")
  add_dependencies(${target} run_test_cases)
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${base}_tests.cmake"
    COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_RUNNER=$<TARGET_FILE:run_test_cases>"
            -D "TEST_ARGUMENTS=${base}_arguments.cmake" -P "${PROJECT_SOURCE_DIR}/cmake/Ec3TestGroupsAdd.cmake"
    VERBATIM)
  file(WRITE "${base}_include.cmake"
    "if(EXISTS \"${base}_tests.cmake\")\n"
    "  include(\"${base}_tests.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
