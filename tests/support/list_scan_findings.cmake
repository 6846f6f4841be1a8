# Reads the findings of the scan of every list the test suite wrote
# (support/list_line_scan.h): each is a list that passes beside a "nicht ok"
# line or prints a number that reads 0 with a sign.  Fails, naming each,
# when there is one.
# Usage: cmake -DFINDINGS=<directory> -P list_scan_findings.cmake
file(GLOB findings "${FINDINGS}/*.txt")
if(findings)
  list(LENGTH findings count)
  set(text "")
  foreach(finding IN LISTS findings)
    file(READ "${finding}" content)
    string(APPEND text "${content}\n")
  endforeach()
  message(FATAL_ERROR "${count} finding(s) in the lists the tests wrote:\n${text}")
endif()
message(STATUS "No list the tests wrote carries \"nicht ok\" beside \"Nachweis erbracht\" or a zero with a sign.")
