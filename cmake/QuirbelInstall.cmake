# Installing Quirbel (make install, or cmake --install with --prefix; ~/.local unless told
# otherwise). The program is a folder, <prefix>/lib/quirbel, with the executable, quirbel-collect
# and the data files; installed for one user, the user owns it and the settings files stay beside
# the program. Links in <prefix>/bin put the commands on the PATH; the menu entry, the icons, the
# AppStream metadata and the manual pages go where desktops and man look for them. The install
# leaves a manifest in the program folder for cmake/QuirbelUninstall.cmake.
#
# Installed for the whole machine (prefix /usr, as debian/rules installs it for the package), the
# command is /usr/games/quirbel, as Debian has games, and no manifest is written: the package
# manager keeps the list. The prefix is known only when cmake --install runs, so the command's
# folder, the entry's Exec and the manifest are its two steps of install code, around the rules.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Where make install puts Quirbel" FORCE)
endif()

set(QUIRBEL_INSTALL_DIR lib/quirbel)
set(QUIRBEL_APP_ID io.github.quirbel.Quirbel)
# The menu entry's template and the metadata, with their translations merged in.
add_subdirectory(po)

# The commands' links, made here so that they are installed as links, relative to the prefix.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install/links)
foreach(command quirbel quirbel-collect)
  file(CREATE_LINK ../${QUIRBEL_INSTALL_DIR}/${command} ${PROJECT_BINARY_DIR}/install/links/${command} SYMBOLIC)
endforeach()

# Every folder that receives a file, with the folders on the way (and the prefix, ""), each with a
# trailing slash as the manifest marks folders.
set(QUIRBEL_FOLDERS "")
foreach(folder ${QUIRBEL_INSTALL_DIR}/translations bin share/applications share/icons/hicolor/48x48/apps
               share/icons/hicolor/scalable/apps share/metainfo share/man/man6 share/man/man1)
  while(folder)
    list(APPEND QUIRBEL_FOLDERS ${folder}/)
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES QUIRBEL_FOLDERS)

# First, before any file: the folders that this install is about to make (the uninstall takes
# those away once empty, and no folder that was there before); the command's link; and the menu
# entry, which runs the program by its full path, since a desktop session need not have the
# link's folder on its PATH. Exec quotes a path that holds a character the command line reserves;
# in an entry's strings a backslash is doubled, and in Exec a % too, as it starts a field code.
string(CONFIGURE [[
set(quirbel_made "")
foreach(folder IN ITEMS "" @QUIRBEL_FOLDERS@)
  if(NOT IS_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
    list(APPEND quirbel_made "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
endforeach()
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(quirbel_link_dir games)
  set(QUIRBEL_TRYEXEC "${CMAKE_INSTALL_PREFIX}/games/quirbel")
else()
  set(quirbel_link_dir bin)
  set(QUIRBEL_TRYEXEC "${CMAKE_INSTALL_PREFIX}/@QUIRBEL_INSTALL_DIR@/quirbel")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${quirbel_link_dir}" TYPE FILE
     FILES "@PROJECT_BINARY_DIR@/install/links/quirbel")
set(QUIRBEL_EXEC "${QUIRBEL_TRYEXEC}")
if(NOT QUIRBEL_EXEC MATCHES "^[A-Za-z0-9_./+,=@:%-]+$")
  string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" QUIRBEL_EXEC "${QUIRBEL_EXEC}")
  set(QUIRBEL_EXEC "\"${QUIRBEL_EXEC}\"")
endif()
string(REPLACE "%" "%%" QUIRBEL_EXEC "${QUIRBEL_EXEC}")
string(REPLACE "\\" "\\\\" QUIRBEL_EXEC "${QUIRBEL_EXEC}")
string(REPLACE "\\" "\\\\" QUIRBEL_TRYEXEC "${QUIRBEL_TRYEXEC}")
string(MD5 quirbel_place "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
configure_file("@QUIRBEL_ENTRY_TEMPLATE@"
               "@PROJECT_BINARY_DIR@/install/${quirbel_place}/@QUIRBEL_APP_ID@.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "@PROJECT_BINARY_DIR@/install/${quirbel_place}/@QUIRBEL_APP_ID@.desktop")
]] QUIRBEL_INSTALL_FIRST @ONLY)
install(CODE "${QUIRBEL_INSTALL_FIRST}")

install(TARGETS quirbel quirbel-collect RUNTIME DESTINATION ${QUIRBEL_INSTALL_DIR})
# The sound and printer modules, which the program loads from its own folder.
install(TARGETS quirbel_sound quirbel_print LIBRARY DESTINATION ${QUIRBEL_INSTALL_DIR})
install(FILES ${QUIRBEL_DATA} DESTINATION ${QUIRBEL_INSTALL_DIR})
install(FILES ${QUIRBEL_QM} DESTINATION ${QUIRBEL_INSTALL_DIR}/translations)
install(FILES ${PROJECT_BINARY_DIR}/install/links/quirbel-collect DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/data/quirbel-48.png DESTINATION share/icons/hicolor/48x48/apps
        RENAME quirbel.png)
install(FILES ${PROJECT_SOURCE_DIR}/data/quirbel.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${QUIRBEL_METAINFO} DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/man/quirbel.6 DESTINATION share/man/man6)
install(FILES ${QUIRBEL_COLLECT_PAGE_GZ} DESTINATION share/man/man1)

# Last, for one user: the manifest, every file installed (itself too) and every folder made, with
# what an earlier install into the same prefix listed.
install(CODE [[
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(quirbel_manifest "${CMAKE_INSTALL_PREFIX}/lib/quirbel/install-manifest.txt")
  set(quirbel_lines ${CMAKE_INSTALL_MANIFEST_FILES} "${quirbel_manifest}" ${quirbel_made})
  if(EXISTS "$ENV{DESTDIR}${quirbel_manifest}")
    file(STRINGS "$ENV{DESTDIR}${quirbel_manifest}" quirbel_before)
    list(APPEND quirbel_lines ${quirbel_before})
  endif()
  list(REMOVE_DUPLICATES quirbel_lines)
  list(JOIN quirbel_lines "\n" quirbel_text)
  message(STATUS "Installing: $ENV{DESTDIR}${quirbel_manifest}")
  file(WRITE "$ENV{DESTDIR}${quirbel_manifest}" "${quirbel_text}\n")
endif()
]])
