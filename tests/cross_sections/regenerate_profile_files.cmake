# Runs the profile generator into OUTPUT and compares both files with the
# committed ones in REFERENCE, byte for byte.
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "profile-generator failed: ${result}")
endif()
foreach(name PROFIL ProfilData.bin)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}/${name}" "${REFERENCE}/${name}"
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${name} differs from the committed file")
  endif()
endforeach()
