# Takes away what the install put down (make uninstall): every file its manifest lists, then the
# folders it made once they are empty, and the autostart entry when it is the installed entry. The
# user's settings files stay beside the program unless PURGE is given.
#
#   cmake -DPREFIX=<prefix> [-DPURGE=1] [-DAUTOSTART_DIR=<folder>] -P QuirbelUninstall.cmake

if(NOT PREFIX)
  message(FATAL_ERROR "Give the prefix Quirbel was installed into: -DPREFIX=<prefix>")
endif()
get_filename_component(PREFIX "${PREFIX}" ABSOLUTE)
set(program_dir "${PREFIX}/lib/quirbel")
set(manifest "${program_dir}/install-manifest.txt")
set(settings_files censor.dat jokereg.dat)

if(NOT EXISTS "${manifest}" AND NOT (PURGE AND IS_DIRECTORY "${program_dir}"))
  message(FATAL_ERROR "Quirbel is not installed in ${PREFIX}: there is no ${manifest}")
endif()

set(files "")
set(folders "")
if(EXISTS "${manifest}")
  file(STRINGS "${manifest}" lines)
  foreach(line ${lines})
    if(line MATCHES "^(.*)/$")
      list(APPEND folders "${CMAKE_MATCH_1}")
    elseif(line)
      list(APPEND files "${line}")
    endif()
  endforeach()
endif()

function(remove_file path)
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing: ${path}")
    file(REMOVE "${path}")
  endif()
endfunction()

# The session would go on starting a program that is gone: the autostart entry goes too, but only
# when it is this install's entry (make autostart copies it).
set(entry_name io.github.quirbel.Quirbel.desktop)
set(entry "${PREFIX}/share/applications/${entry_name}")
if(AUTOSTART_DIR AND EXISTS "${AUTOSTART_DIR}/${entry_name}" AND EXISTS "${entry}")
  file(READ "${AUTOSTART_DIR}/${entry_name}" started)
  file(READ "${entry}" installed)
  if(started STREQUAL installed)
    remove_file("${AUTOSTART_DIR}/${entry_name}")
  endif()
endif()

foreach(path ${files})
  remove_file("${path}")
endforeach()

if(PURGE)
  foreach(name ${settings_files})
    remove_file("${program_dir}/${name}")
  endforeach()
  list(APPEND folders "${program_dir}")
else()
  foreach(name ${settings_files})
    if(EXISTS "${program_dir}/${name}")
      message(STATUS "Keeping your settings: ${program_dir}/${name} (make uninstall PURGE=1 removes them)")
    endif()
  endforeach()
endif()

# The deepest folders first, so that a folder is empty when its turn comes.
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder ${folders})
  if(IS_DIRECTORY "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(left)
      message(STATUS "Keeping: ${folder} (not empty)")
    else()
      message(STATUS "Removing: ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
