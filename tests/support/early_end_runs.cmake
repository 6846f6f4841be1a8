cmake_minimum_required(VERSION 3.25)
# A test fails whenever its program's process ends before every case of it
# has reported (tests/support/run_test_cases.cpp), its status 0 too.  No list
# of cases shows such an end, so it is shown on the cases of a program built
# for it (tests/shell/early_end_cases.cpp): registered as every test folder's
# cases are (cmake/Ec3TestGroupsAdd.cmake), run by CTest, and each test's
# result and output held against what it must be.  The runner is run as
# the display tests run it as well, with the count the program announces.
#   cmake -DPROGRAM=<early_end_cases> -DREGISTRATION=<Ec3TestGroupsAdd.cmake>
#         -DRUNNER=<run_test_cases> -DCTEST=<ctest> -DSCRATCH=<directory> -P early_end_runs.cmake
# The programs' leaks are no matter here: their search at each end would
# take most of the time.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/runs")
file(WRITE "${SCRATCH}/arguments.cmake"
  "set(TEST_WORKING_DIR [==[${SCRATCH}/runs]==])\n"
  "set(TEST_FILTER [==[]==])\n"
  "set(TEST_ENVIRONMENT [==[DISPLAY=;ASAN_OPTIONS=detect_leaks=0]==])\n"
  "set(TEST_PROPERTIES [==[TIMEOUT;60]==])\n"
  "set(TEST_ONE_NAME [==[]==])\n"
  "set(TEST_DISCOVERY_TIMEOUT [==[60]==])\n"
  "set(CTEST_FILE [==[${SCRATCH}/tests.cmake]==])\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=${PROGRAM}" -D "TEST_RUNNER=${RUNNER}"
                        -D "TEST_ARGUMENTS=${SCRATCH}/arguments.cmake"
                        -P "${REGISTRATION}"
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the registration failed: ${error}")
endif()
file(WRITE "${SCRATCH}/CTestTestfile.cmake" "include([==[${SCRATCH}/tests.cmake]==])\n")
execute_process(COMMAND "${CTEST}" --test-dir "${SCRATCH}" --output-junit "${SCRATCH}/results.xml"
                OUTPUT_VARIABLE ctest_output ERROR_VARIABLE ctest_output RESULT_VARIABLE ctest_result)
if(ctest_result EQUAL 0)
  message(FATAL_ERROR "CTest passed a run of cases that end their process early:\n${ctest_output}")
endif()
file(READ "${SCRATCH}/results.xml" results)

set(failures "")
set(tests_checked 0)
# expect(<test> <CTest's status: run, fail or notrun> [<text in its output> ...]
#        [NOT <text not in it> ...])
function(expect name status)
  math(EXPR checked "${tests_checked} + 1")
  set(tests_checked ${checked} PARENT_SCOPE)
  string(FIND "${results}" "<testcase name=\"${name}\" " start)
  if(start EQUAL -1)
    set(failures "${failures}${name}: no such test was run\n" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${results}" ${start} -1 test)
  string(FIND "${test}" "</testcase>" end)
  string(SUBSTRING "${test}" 0 ${end} test)
  set(found "")
  if(NOT test MATCHES " status=\"${status}\">")
    string(APPEND found "  its status is not ${status}\n")
  endif()
  set(wanted TRUE)
  foreach(text IN LISTS ARGN)
    if(text STREQUAL "NOT")
      set(wanted FALSE)
      continue()
    endif()
    string(FIND "${test}" "${text}" at)
    if(wanted AND at EQUAL -1)
      string(APPEND found "  its output lacks: ${text}\n")
    elseif(NOT wanted AND NOT at EQUAL -1)
      string(APPEND found "  its output holds: ${text}\n")
    endif()
  endforeach()
  if(found)
    set(failures "${failures}${name}:\n${found}${test}\n" PARENT_SCOPE)
  endif()
endfunction()

set(ended "[ ENDED EARLY ] the process ended with status")
# Sound runs pass or fail by their cases alone.
expect("Every_Case_Reports.*" run "[  PASSED  ] 2 tests." NOT "${ended}")
expect("A_Case_Fails.*" fail "[  FAILED  ] A_Case_Fails.Second (" "the failure the test shows" NOT "${ended}")
expect("Editions/Each_Edition.EndsItsProcessFor162/0" run NOT "${ended}")
expect("Editions/Each_Edition.EndsItsProcessFor162/2" run NOT "${ended}")
expect("Skips_Itself.*" notrun "nothing to check here" NOT "${ended}")
# A process that ends with status 0 before its cases have reported fails,
# named where it stopped; the cases after it never ran.
expect("The_Window_Closes.*" fail
       "${ended} 0 in The_Window_Closes.InTheSecondCase: 1 of 3 cases reported"
       NOT "RUN      ] The_Window_Closes.AFailingCaseAfterIt")
expect("Memory_Runs_Out.*" fail
       "Die Aktion erfordert eine Speicherkapazit"
       "${ended} 0 in Memory_Runs_Out.InTheFirstCase: 0 of 2 cases reported"
       NOT "RUN      ] Memory_Runs_Out.AFailingCaseAfterIt")
expect("The_Process_Ends_At_Once.*" fail
       "${ended} 0 in The_Process_Ends_At_Once.InItsOnlyCase: 0 of 1 cases reported")
expect("Set_Up_Ends.*" fail "${ended} 0 before its first case: 0 of 2 cases reported")
expect("A_Signal_Ends_It.*" fail
       "[ ENDED EARLY ] the process ended by signal 15 in A_Signal_Ends_It.InItsOnlyCase: 0 of 1 cases reported")
expect("Editions/Each_Edition.EndsItsProcessFor162/1" fail
       "${ended} 0 in Editions/Each_Edition.EndsItsProcessFor162/1: 0 of 1 cases reported")
# Every case reported, but the process ended before GoogleTest's end: the
# failure of the case is not lost to status 0, and a skip is no pass.
expect("Tear_Down_Ends.*" fail "the failure the test shows"
       "${ended} 0 after Tear_Down_Ends.AfterItsCaseFailed: 1 of 1 cases reported")
expect("Skips_Then_Ends.*" fail "${ended} 0 after Skips_Then_Ends.Alone: 1 of 1 cases reported")

# Every test of the program is one of those above.
string(REGEX MATCHALL "<testcase name=" every_test "${results}")
list(LENGTH every_test test_count)
if(NOT test_count EQUAL tests_checked)
  string(APPEND failures "CTest ran ${test_count} tests, ${tests_checked} are checked\n")
endif()

# The runner with the count the program announces, as the display tests
# run it: the same end is seen without a registration.
foreach(run IN ITEMS "Every_Case_Reports.*:0" "The_Window_Closes.*:1" "Tear_Down_Ends.*:1")
  string(REPLACE ":" ";" run "${run}")
  list(GET run 0 filter)
  list(GET run 1 expected)
  execute_process(COMMAND "${RUNNER}" - "${PROGRAM}" "--gtest_filter=${filter}" WORKING_DIRECTORY "${SCRATCH}/runs"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL expected)
    string(APPEND failures "the runner with the announced count on ${filter}: status ${result}, not ${expected}\n${output}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Each of the ${tests_checked} tests of early_end_cases ran as it must.")
