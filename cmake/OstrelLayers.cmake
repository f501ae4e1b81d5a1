# The layers the build enforces.
#
# Headers are included by their path from the repository root
# ("platform/data/status.h"), but no target sees the repository root: each
# target publishes only the folders it owns, staged as links under
# build/include/<target>/ (build/include/ostrel_platform_data/platform/data ->
# platform/data). A target therefore sees the headers of the targets it links
# and nothing else; an include of a folder it does not link fails to compile.
# ostrel_check_include_roots() refuses, at configure time, any target that puts
# a source folder on an include path directly.

# ostrel_own_headers(<target> <path>...): <path>s (folders or single headers,
# from the repository root) become the headers <target> publishes: to its
# own sources and to every target linking it (executables: to their own
# sources only).
function(ostrel_own_headers target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(path IN LISTS ARGN)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "ostrel_own_headers(${target}): no ${path} in the source tree")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  elseif(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# ostrel_link_check(<name> <library>): an executable that links <library>
# whole (every object file, not only those something asks for), so that a
# call into a library <library> does not link fails the default build.
function(ostrel_link_check name library)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/cmake/link_check_main.cpp)
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  else()
    target_link_libraries(${name} PRIVATE ${library})  # an object library links all its objects
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/link-check)
endfunction()

# ostrel_forbid_link(<target> <dependency> <reason>): fails the configuration
# when <dependency> is in the link closure of <target>.
function(ostrel_forbid_link target dependency reason)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL dependency)
      message(FATAL_ERROR "${target} must not link ${dependency}: ${reason}")
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    get_target_property(type ${current} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(TARGET ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
endfunction()

# Every target of `dir` and of the folders below it.
function(ostrel_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    ostrel_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Fails the configuration when a target has a source folder (the repository
# root above all) on its include path instead of the staged folders of
# ostrel_own_headers().
function(ostrel_check_include_roots)
  ostrel_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    set(properties INTERFACE_INCLUDE_DIRECTORIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties INCLUDE_DIRECTORIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(dirs ${target} ${property})
      foreach(dir IN LISTS dirs)
        string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/" inSource)
        string(FIND "${dir}/" "${PROJECT_BINARY_DIR}/" inBuild)
        if(inSource EQUAL 0 AND NOT inBuild EQUAL 0)
          message(FATAL_ERROR "${target} puts the source folder ${dir} on its include path; "
                              "publish the folders it owns with ostrel_own_headers() instead")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# ostrel_include_probe(<target> <header> sees|blind): a test that preprocesses
# `#include "<header>"` with the include path of <target>'s own sources and
# expects the header to be found (sees) or not found (blind). The blind cases
# prove the staging works; the sees cases prove the probe itself does.
function(ostrel_include_probe target header expect)
  set(flags ${PROJECT_BINARY_DIR}/layers/${target}.includes)
  get_property(done GLOBAL PROPERTY ostrel_include_flags_${target})
  if(NOT done)
    file(GENERATE OUTPUT ${flags}
         CONTENT "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\n-I>\n")
    set_property(GLOBAL PROPERTY ostrel_include_flags_${target} TRUE)
  endif()
  string(MAKE_C_IDENTIFIER "${header}" id)
  add_test(NAME layers.${target}.${expect}.${id}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DFLAGS=${flags} -DHEADER=${header}
            -DEXPECT=${expect} -DWORK=${PROJECT_BINARY_DIR}/layers/${target}
            -P ${PROJECT_SOURCE_DIR}/cmake/include_probe.cmake)
endfunction()
