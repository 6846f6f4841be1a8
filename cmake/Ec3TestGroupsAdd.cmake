# Run after each build of a GoogleTest program (Ec3TestGroups.cmake): lists
# its cases and writes the CTest file that registers them.
#   cmake -D TEST_EXECUTABLE=<program> -D TEST_RUNNER=<run_test_cases> -D TEST_ARGUMENTS=<file>
#         -P Ec3TestGroupsAdd.cmake
# The file of arguments sets TEST_WORKING_DIR, TEST_FILTER, TEST_ENVIRONMENT,
# TEST_PROPERTIES, TEST_ONE_NAME, TEST_DISCOVERY_TIMEOUT and CTEST_FILE.
cmake_minimum_required(VERSION 3.25)
include("${TEST_ARGUMENTS}")

if(NOT TEST_RUNNER)
  message(FATAL_ERROR "No TEST_RUNNER given: the runner of the tests (tests/support/run_test_cases.cpp).")
endif()
if(NOT EXISTS "${TEST_EXECUTABLE}")
  message(FATAL_ERROR "The test program ${TEST_EXECUTABLE} is not there.")
endif()
set(filter_argument)
if(TEST_FILTER)
  set(filter_argument "--gtest_filter=${TEST_FILTER}")
endif()
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests ${filter_argument}
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The cases of ${TEST_EXECUTABLE} cannot be listed (${result}):\n${listing}")
endif()

# The listing: a line "<suite>." (with "  # TypeParam = ..." for a typed
# suite), then its cases indented by two blanks ("  <case>", with
# "  # GetParam() = ..." for a parametrized one).  No name holds a blank, a
# ";" or a bracket of CMake's notation: a name that does is refused here.
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "gtest_main\\.cc")
    continue()
  endif()
  if(line MATCHES "^  ")
    string(REGEX REPLACE " +#.*" "" case "${line}")
    string(STRIP "${case}" case)
    if(NOT case MATCHES "^[A-Za-z0-9_/]+$")
      message(FATAL_ERROR "${TEST_EXECUTABLE}: a case's name this registration cannot carry: ${line}")
    endif()
    list(APPEND cases_of_${suite_id} "${case}")
  else()
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
    if(NOT suite MATCHES "^[A-Za-z0-9_/]+$")
      message(FATAL_ERROR "${TEST_EXECUTABLE}: a suite's name this registration cannot carry: ${line}")
    endif()
    string(MAKE_C_IDENTIFIER "${suite}" suite_id)
    list(APPEND suites "${suite}")
    set(name_of_${suite_id} "${suite}")
  endif()
endforeach()

set(script "")
set(one_filter)
set(properties)
foreach(item IN LISTS TEST_PROPERTIES)
  string(APPEND properties " [==[${item}]==]")
endforeach()
if(NOT TEST_ENVIRONMENT STREQUAL "")
  string(APPEND properties " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==]")
endif()

# One test of the cases (a list of "<suite>.<case>"), named name.  The
# program runs under TEST_RUNNER (tests/support/run_test_cases.cpp), given
# the number of the cases: a process that ends before each of them has
# reported fails the test, whatever its status.
function(add_group name cases)
  list(LENGTH cases count)
  list(JOIN cases ":" filter)
  string(APPEND script
    "add_test([==[${name}]==] [==[${TEST_RUNNER}]==] ${count} [==[${TEST_EXECUTABLE}]==]"
    " [==[--gtest_filter=${filter}]==] --gtest_also_run_disabled_tests)\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]${properties})\n")
  if(count EQUAL 1)
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES SKIP_RETURN_CODE 77)\n")
  endif()
  set(script "${script}" PARENT_SCOPE)
endfunction()

set(all_cases)
foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" suite_id)
  set(plain)
  foreach(case IN LISTS cases_of_${suite_id})
    if(suite MATCHES "(^|/)DISABLED_" OR case MATCHES "^DISABLED_")
      add_group("${suite}.${case}" "${suite}.${case}")
      string(APPEND script "set_tests_properties([==[${suite}.${case}]==] PROPERTIES DISABLED TRUE)\n")
    elseif(TEST_ONE_NAME)
      list(APPEND all_cases "${suite}.${case}")
    elseif(case MATCHES "/")
      add_group("${suite}.${case}" "${suite}.${case}")
    else()
      list(APPEND plain "${suite}.${case}")
    endif()
  endforeach()
  if(plain)
    add_group("${suite}.*" "${plain}")
  endif()
endforeach()
if(all_cases)
  add_group("${TEST_ONE_NAME}" "${all_cases}")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
