# Compiles misspelt_names.cpp as ctest asks, in script mode (cmake -P), with
# CXX (the compiler), SOURCE_ROOT (the project), BIND_ROOT (the folder of the
# generated formdefs/bind/) and SNIPPET (the source):
#   - without WRONG: the snippet, with the right names, must compile;
#   - with WRONG (one of its WRONG_ macros) and EXPECT (a regular
#     expression): the compiler must refuse it with a message matching EXPECT,
#     so that the refusal comes from the misspelt name and from nothing else.
# With HEADERS (a copy of misspelt_names_headers.h): with MAKE set, that
# header is precompiled beside itself (HEADERS.gch), once for every case;
# else each case takes it first (-include), so that the compiler reads the
# precompiled one where it is valid and the header itself where not. Either
# way the snippet is parsed after the very headers it includes.

set(flags -std=c++20 -I${SOURCE_ROOT} -I${BIND_ROOT})
if(HEADERS AND MAKE)
  file(REMOVE "${HEADERS}.gch")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CXX} ${flags} -x c++-header -o ${HEADERS}.gch ${HEADERS}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the snippet's headers do not compile:\n${out}")
  endif()
  return()
endif()
list(APPEND flags -fsyntax-only)
if(HEADERS)
  list(APPEND flags -include ${HEADERS})
endif()
if(WRONG)
  list(APPEND flags -D${WRONG})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CXX} ${flags} ${SNIPPET}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)

if(NOT WRONG)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the snippet with the right names does not compile:\n${out}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "${WRONG}: the snippet compiles")
elseif(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${WRONG}: refused, but no message matches \"${EXPECT}\":\n${out}")
endif()
