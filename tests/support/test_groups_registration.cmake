cmake_minimum_required(VERSION 3.25)
# The registration of a GoogleTest program's cases with CTest
# (cmake/Ec3TestGroupsAdd.cmake) on a stand-in program that lists cases as
# GoogleTest lists them -- a suite of plain tests, a parametrized suite, a
# typed suite, a disabled case beside a plain one -- and notes the
# arguments it is listed with.  The CTest file written is read back with
# add_test and set_tests_properties noting what they are given, and held
# against what each way of registering must give:
#   cmake -DSCRIPT=<Ec3TestGroupsAdd.cmake> -DSCRATCH=<directory> -P test_groups_registration.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(program "${SCRATCH}/stand_in_tests")
file(WRITE "${program}"
  "#!/bin/sh\n"
  "echo \"$@\" > \"${SCRATCH}/listed_with\"\n"
  "cat <<'END'\n"
  "Running main() from /usr/src/googletest/googletest/src/gtest_main.cc\n"
  "Plain_Suite.\n"
  "  First\n"
  "  Second\n"
  "Editions/Walk.\n"
  "  Every/plate_buckling  # GetParam() = 160\n"
  "  Every/fatigue  # GetParam() = 162\n"
  "Typed/0.  # TypeParam = int\n"
  "  Holds\n"
  "Later_Suite.\n"
  "  DISABLED_Later\n"
  "  Now\n"
  "END\n")
file(CHMOD "${program}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The runner that every test's program runs under, with the number of its
# cases (run_test_cases.cpp, which early_end_runs.cmake runs).
set(runner "/runs/cases")
set(failures "")
function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    set(failures "${failures}${case}: ${what} is\n  ${actual}\nnot\n  ${expected}\n" PARENT_SCOPE)
  endif()
endfunction()

# What the CTest file registers: the names in their order, and for each its
# command and properties, every argument whole (an environment holds ";").
function(add_test name)
  set_property(GLOBAL APPEND PROPERTY registered "${name}")
  set_property(GLOBAL PROPERTY "command ${name}" "${ARGN}")
endfunction()
function(set_tests_properties name)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 2 ${last} 2)
    math(EXPR value_at "${i} + 1")
    set_property(GLOBAL PROPERTY "${ARGV${i}} of ${name}" "${ARGV${value_at}}")
  endforeach()
endfunction()

# Registers the stand-in's cases with the arguments given (name, value, ...
# as the arguments file sets them) and reads the CTest file back.
function(register)
  set_property(GLOBAL PROPERTY registered "")
  set(arguments "")
  foreach(name IN ITEMS TEST_FILTER TEST_ENVIRONMENT TEST_PROPERTIES TEST_ONE_NAME)
    set(${name} "")
  endforeach()
  set(TEST_DISCOVERY_TIMEOUT 10)
  set(i 0)
  while(i LESS ARGC)
    math(EXPR value_at "${i} + 1")
    set(${ARGV${i}} "${ARGV${value_at}}")
    math(EXPR i "${i} + 2")
  endwhile()
  file(WRITE "${SCRATCH}/arguments.cmake"
    "set(TEST_WORKING_DIR [==[${SCRATCH}]==])\n"
    "set(TEST_FILTER [==[${TEST_FILTER}]==])\n"
    "set(TEST_ENVIRONMENT [==[${TEST_ENVIRONMENT}]==])\n"
    "set(TEST_PROPERTIES [==[${TEST_PROPERTIES}]==])\n"
    "set(TEST_ONE_NAME [==[${TEST_ONE_NAME}]==])\n"
    "set(TEST_DISCOVERY_TIMEOUT [==[${TEST_DISCOVERY_TIMEOUT}]==])\n"
    "set(CTEST_FILE [==[${SCRATCH}/tests.cmake]==])\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=${program}" -D "TEST_RUNNER=${runner}"
                          -D "TEST_ARGUMENTS=${SCRATCH}/arguments.cmake" -P "${SCRIPT}"
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the registration failed: ${error}")
  endif()
  include("${SCRATCH}/tests.cmake")
endfunction()

function(property name property out)
  get_property(value GLOBAL PROPERTY "${property} of ${name}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Each suite of plain tests one test of all its cases, each parametrized
# case one test, a disabled case a disabled test of its own, each run by
# the runner with the number of its cases; a test of one case takes the
# runner's word for a skip (GTEST_SKIP, the run complete), a test of
# several does not.
set(case "suites")
register()
get_property(names GLOBAL PROPERTY registered)
expect("the tests" "${names}"
       "Plain_Suite.*;Editions/Walk.Every/plate_buckling;Editions/Walk.Every/fatigue;Typed/0.*;Later_Suite.DISABLED_Later;Later_Suite.*")
get_property(command GLOBAL PROPERTY "command Plain_Suite.*")
expect("the command of Plain_Suite.*" "${command}"
       "${runner};2;${program};--gtest_filter=Plain_Suite.First:Plain_Suite.Second;--gtest_also_run_disabled_tests")
get_property(command GLOBAL PROPERTY "command Editions/Walk.Every/fatigue")
expect("the command of a parametrized case" "${command}"
       "${runner};1;${program};--gtest_filter=Editions/Walk.Every/fatigue;--gtest_also_run_disabled_tests")
get_property(command GLOBAL PROPERTY "command Later_Suite.*")
expect("the command of the suite beside its disabled case" "${command}"
       "${runner};1;${program};--gtest_filter=Later_Suite.Now;--gtest_also_run_disabled_tests")
property("Later_Suite.DISABLED_Later" DISABLED disabled)
expect("DISABLED of the disabled case" "${disabled}" "TRUE")
property("Later_Suite.*" DISABLED disabled)
expect("DISABLED of the suite beside it" "${disabled}" "")
property("Plain_Suite.*" SKIP_RETURN_CODE skip)
expect("the skip of a test of two cases" "${skip}" "")
property("Typed/0.*" SKIP_RETURN_CODE skip)
expect("the skip of a test of one case" "${skip}" "77")
property("Plain_Suite.*" WORKING_DIRECTORY directory)
expect("the working directory" "${directory}" "${SCRATCH}")
file(READ "${SCRATCH}/listed_with" listed)
expect("the listing's arguments" "${listed}" "--gtest_list_tests\n")

# The environment whole, however many variables; the other properties as
# given; the filter passed to the listing.
set(case "properties")
register(TEST_FILTER "-*Walk*" TEST_ENVIRONMENT "DISPLAY=;ASAN_OPTIONS=a=1:b=2"
         TEST_PROPERTIES "FIXTURES_REQUIRED;list_scan;TIMEOUT;300")
file(READ "${SCRATCH}/listed_with" listed)
expect("the listing's arguments" "${listed}" "--gtest_list_tests --gtest_filter=-*Walk*\n")
foreach(name IN ITEMS "Plain_Suite.*" "Editions/Walk.Every/plate_buckling")
  property("${name}" ENVIRONMENT environment)
  expect("the environment of ${name}" "${environment}" "DISPLAY=;ASAN_OPTIONS=a=1:b=2")
  property("${name}" FIXTURES_REQUIRED fixtures)
  expect("the fixtures of ${name}" "${fixtures}" "list_scan")
  property("${name}" TIMEOUT timeout)
  expect("the timeout of ${name}" "${timeout}" "300")
endforeach()

# All the cases in one test of the name given, the disabled one apart.
set(case "one test")
register(TEST_ONE_NAME "stand_in_tests")
get_property(names GLOBAL PROPERTY registered)
expect("the tests" "${names}" "Later_Suite.DISABLED_Later;stand_in_tests")
get_property(command GLOBAL PROPERTY "command stand_in_tests")
expect("the command" "${command}"
       "${runner};6;${program};--gtest_filter=Plain_Suite.First:Plain_Suite.Second:Editions/Walk.Every/plate_buckling:Editions/Walk.Every/fatigue:Typed/0.Holds:Later_Suite.Now;--gtest_also_run_disabled_tests")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Every way of registering the stand-in's cases gives the tests it must.")
