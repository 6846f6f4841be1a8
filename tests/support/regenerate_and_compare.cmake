cmake_minimum_required(VERSION 3.25)
# Runs a generator of committed files into OUTPUT and compares what it
# writes with the committed files in REFERENCE, byte for byte:
#   GENERATOR  the generator, run with OUTPUT as its only argument
#   OUTPUT     a scratch directory, emptied first
#   REFERENCE  the directory of the committed files
#   FILES      patterns of the files, relative to both directories and
#              separated by '|' (a pattern reaches into subdirectories)
# Every written file must equal its committed copy, and every committed
# file that a pattern names must still be written.
string(REPLACE "|" ";" patterns "${FILES}")
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
set(written_globs "")
set(committed_globs "")
foreach(pattern IN LISTS patterns)
  list(APPEND written_globs "${OUTPUT}/${pattern}")
  list(APPEND committed_globs "${REFERENCE}/${pattern}")
endforeach()
file(GLOB_RECURSE written RELATIVE "${OUTPUT}" ${written_globs})
file(GLOB_RECURSE committed RELATIVE "${REFERENCE}" ${committed_globs})
if(NOT written)
  message(FATAL_ERROR "${GENERATOR} wrote none of ${FILES}")
endif()
foreach(name IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}/${name}" "${REFERENCE}/${name}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${name} differs from the committed file (or is not committed)")
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST written)
    message(FATAL_ERROR "${name} is committed but no longer written by ${GENERATOR}")
  endif()
endforeach()
