# quirbel_headers(target folder [HEADERS header...]): the headers of the library in this source
# folder, for the library itself and for whatever links it, included as "<folder>/<header>".
#
# Each library gets an include folder of its own in the build tree, named after the target
# (build/include/<target>), holding one link, named after the library's source folder, to its
# sources (build/include/jokes/jokes -> src/jokes). A library that shares its source folder with
# another names its own headers: its include folder then holds a link to each of those alone
# (build/include/jokes_records/jokes/record_file.h). No folder holds all of src/, so a header of a
# library that is not linked is simply not found. The headers each target offers are kept in its
# QUIRBEL_HEADERS property, paths under src/, for the layering test.
function(quirbel_headers target folder)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  if(ARG_HEADERS)
    # A link to the whole folder left by an earlier configuration goes first (the link alone).
    if(IS_SYMLINK ${root}/${folder})
      file(REMOVE ${root}/${folder})
    endif()
    file(MAKE_DIRECTORY ${root}/${folder})
    set(offered "")
    foreach(header ${ARG_HEADERS})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
      list(APPEND offered ${folder}/${header})
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    file(GLOB_RECURSE offered RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/.. ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  set_target_properties(${target} PROPERTIES QUIRBEL_HEADERS "${offered}")
  target_include_directories(${target} PUBLIC ${root})
endfunction()
