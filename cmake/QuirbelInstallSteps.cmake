# The install's own steps, run by cmake --install around the plain install rules: noting the folders
# the install is about to make, writing the menu entry with the installed program's full path, and
# leaving the manifest of everything installed in the program folder. Macros, not functions, so
# that the files they install count in the install's own list.

# The folders that receive files, relative to the prefix.
set(QUIRBEL_INSTALL_FOLDERS ${QUIRBEL_INSTALL_DIR} bin share/applications share/icons/hicolor/48x48/apps
    share/icons/hicolor/scalable/apps share/man/man1)

# A text as a desktop entry's string value: a backslash is written doubled.
function(quirbel_desktop_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A path as the program in an entry's Exec: quoted when it holds a character the command line
# reserves, and with % doubled, since % starts a field code there.
function(quirbel_exec_argument path out)
  if(NOT path MATCHES "^[A-Za-z0-9_./+,=@:%-]+$")
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "\"" "\\\"" path "${path}")
    string(REPLACE "`" "\\`" path "${path}")
    string(REPLACE "$" "\\$" path "${path}")
    set(path "\"${path}\"")
  endif()
  string(REPLACE "%" "%%" path "${path}")
  quirbel_desktop_string("${path}" path)
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# Notes the prefix and every folder on the way to a receiving folder that does not exist yet: the
# uninstall takes those away again once they are empty, and no folder that was there before.
macro(quirbel_install_begin)
  set(_quirbel_made_folders "")
  set(_quirbel_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  if(NOT IS_DIRECTORY "${_quirbel_root}")
    list(APPEND _quirbel_made_folders "${CMAKE_INSTALL_PREFIX}")
  endif()
  foreach(_quirbel_folder ${QUIRBEL_INSTALL_FOLDERS})
    while(NOT _quirbel_folder STREQUAL "")
      if(NOT IS_DIRECTORY "${_quirbel_root}/${_quirbel_folder}")
        list(APPEND _quirbel_made_folders "${CMAKE_INSTALL_PREFIX}/${_quirbel_folder}")
      endif()
      get_filename_component(_quirbel_folder "${_quirbel_folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES _quirbel_made_folders)
endmacro()

macro(quirbel_install_end)
  set(_quirbel_program_dir "${CMAKE_INSTALL_PREFIX}/${QUIRBEL_INSTALL_DIR}")

  # The menu entry runs the program by its full path: a desktop session need not have the link's
  # folder on its PATH.
  file(READ "${QUIRBEL_SOURCE_DIR}/data/quirbel.desktop" _quirbel_entry)
  quirbel_exec_argument("${_quirbel_program_dir}/quirbel" _quirbel_exec)
  quirbel_desktop_string("${_quirbel_program_dir}/quirbel" _quirbel_tryexec)
  foreach(_quirbel_key Exec TryExec)
    string(FIND "${_quirbel_entry}" "\n${_quirbel_key}=quirbel\n" _quirbel_at)
    if(_quirbel_at EQUAL -1)
      message(FATAL_ERROR "data/quirbel.desktop has no line ${_quirbel_key}=quirbel to complete")
    endif()
  endforeach()
  string(REPLACE "\nExec=quirbel\n" "\nExec=${_quirbel_exec}\n" _quirbel_entry "${_quirbel_entry}")
  string(REPLACE "\nTryExec=quirbel\n" "\nTryExec=${_quirbel_tryexec}\n" _quirbel_entry "${_quirbel_entry}")
  file(WRITE "${QUIRBEL_BINARY_DIR}/install/quirbel.desktop" "${_quirbel_entry}")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
       FILES "${QUIRBEL_BINARY_DIR}/install/quirbel.desktop")

  # The manifest: every installed file (itself too), then every folder the install made, marked by
  # a trailing slash. Installing again over an earlier install keeps what that one listed.
  set(_quirbel_manifest "${_quirbel_program_dir}/install-manifest.txt")
  set(_quirbel_files ${CMAKE_INSTALL_MANIFEST_FILES} "${_quirbel_manifest}")
  set(_quirbel_folders "")
  foreach(_quirbel_folder ${_quirbel_made_folders})
    list(APPEND _quirbel_folders "${_quirbel_folder}/")
  endforeach()
  if(EXISTS "$ENV{DESTDIR}${_quirbel_manifest}")
    file(STRINGS "$ENV{DESTDIR}${_quirbel_manifest}" _quirbel_before)
    foreach(_quirbel_line ${_quirbel_before})
      if(_quirbel_line MATCHES "/$")
        list(APPEND _quirbel_folders "${_quirbel_line}")
      else()
        list(APPEND _quirbel_files "${_quirbel_line}")
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES _quirbel_files)
  list(REMOVE_DUPLICATES _quirbel_folders)
  list(JOIN _quirbel_files "\n" _quirbel_text)
  if(_quirbel_folders)
    list(JOIN _quirbel_folders "\n" _quirbel_folder_text)
    string(APPEND _quirbel_text "\n${_quirbel_folder_text}")
  endif()
  message(STATUS "Installing: $ENV{DESTDIR}${_quirbel_manifest}")
  file(WRITE "$ENV{DESTDIR}${_quirbel_manifest}" "${_quirbel_text}\n")
endmacro()
