# quirbel_headers(target folder): the headers of the library in this source folder, for the
# library itself and for whatever links it, included as "<folder>/<header>".
#
# Each library gets an include folder of its own in the build tree, holding one link, named
# after the library's folder, to its sources (build/include/jokes/jokes -> src/jokes). No folder
# holds all of src/, so a header of a library that is not linked is simply not found.
function(quirbel_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
