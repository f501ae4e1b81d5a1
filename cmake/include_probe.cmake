# Run by the layers.* tests (ostrel_include_probe in OstrelLayers.cmake):
# preprocesses `#include "HEADER"` with the include flags in FLAGS and checks
# the header is found (EXPECT=sees) or missing (EXPECT=blind).
string(MAKE_C_IDENTIFIER "${HEADER}" id)
file(MAKE_DIRECTORY ${WORK})
set(probe ${WORK}/${id}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -E @${FLAGS} ${probe} -o ${WORK}/${id}.i
                RESULT_VARIABLE rc ERROR_VARIABLE err)
string(FIND "${err}" "${HEADER}: No such file or directory" missing)
if(EXPECT STREQUAL "sees")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${HEADER} should be visible but is not:\n${err}")
  endif()
elseif(EXPECT STREQUAL "blind")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${HEADER} is visible, although the target does not link its folder")
  elseif(missing EQUAL -1)
    message(FATAL_ERROR "${HEADER} failed for another reason than being out of sight:\n${err}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be sees or blind")
endif()
message(STATUS "${HEADER}: ${EXPECT}, as expected")
