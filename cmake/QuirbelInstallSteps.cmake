# The install's own steps, run by cmake --install around the plain install rules: noting the folders
# the install is about to make, putting down the command's link, writing the menu entry with the
# installed program's full path, and leaving the manifest of everything installed in the program
# folder. Macros, not functions, so that the files they install count in the install's own list.

# Installed for the whole machine: the command among the games, and no manifest.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(QUIRBEL_SYSTEM_INSTALL TRUE)
  set(QUIRBEL_COMMAND_DIR games)
else()
  set(QUIRBEL_SYSTEM_INSTALL FALSE)
  set(QUIRBEL_COMMAND_DIR bin)
endif()

# The folders that receive files, relative to the prefix.
set(QUIRBEL_INSTALL_FOLDERS ${QUIRBEL_INSTALL_DIR} ${QUIRBEL_COMMAND_DIR} share/applications
    share/icons/hicolor/48x48/apps share/icons/hicolor/scalable/apps share/metainfo share/man/man6
    bin share/man/man1)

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

  # The command: a link, relative to the prefix, that the program follows to find its folder.
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUIRBEL_COMMAND_DIR}" TYPE FILE FILES "${QUIRBEL_LINK}")

  # The menu entry runs the program by its full path: a desktop session need not have the link's
  # folder on its PATH. For the whole machine that is the command in /usr/games.
  if(QUIRBEL_SYSTEM_INSTALL)
    set(_quirbel_command "${CMAKE_INSTALL_PREFIX}/${QUIRBEL_COMMAND_DIR}/quirbel")
  else()
    set(_quirbel_command "${_quirbel_program_dir}/quirbel")
  endif()
  set(_quirbel_entry_name "${QUIRBEL_APP_ID}.desktop")
  file(READ "${QUIRBEL_SOURCE_DIR}/data/${_quirbel_entry_name}" _quirbel_entry)
  quirbel_exec_argument("${_quirbel_command}" _quirbel_exec)
  quirbel_desktop_string("${_quirbel_command}" _quirbel_tryexec)
  foreach(_quirbel_key Exec TryExec)
    string(FIND "${_quirbel_entry}" "\n${_quirbel_key}=quirbel\n" _quirbel_at)
    if(_quirbel_at EQUAL -1)
      message(FATAL_ERROR "data/${_quirbel_entry_name} has no line ${_quirbel_key}=quirbel to complete")
    endif()
  endforeach()
  string(REPLACE "\nExec=quirbel\n" "\nExec=${_quirbel_exec}\n" _quirbel_entry "${_quirbel_entry}")
  string(REPLACE "\nTryExec=quirbel\n" "\nTryExec=${_quirbel_tryexec}\n" _quirbel_entry "${_quirbel_entry}")
  # Written in a folder of this install's own, so that installs into other places at the same time
  # (the package's staging and a user's install) do not meet.
  string(MD5 _quirbel_place "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(_quirbel_entry_file "${QUIRBEL_BINARY_DIR}/install/${_quirbel_place}/${_quirbel_entry_name}")
  file(WRITE "${_quirbel_entry_file}" "${_quirbel_entry}")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${_quirbel_entry_file}")
  if(NOT QUIRBEL_SYSTEM_INSTALL)
    quirbel_write_manifest()
  endif()
endmacro()

# The manifest: every installed file (itself too), then every folder the install made, marked by
# a trailing slash. Installing again over an earlier install keeps what that one listed.
macro(quirbel_write_manifest)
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
