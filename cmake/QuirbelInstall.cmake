# Installing Quirbel (make install, or cmake --install with --prefix; ~/.local unless told
# otherwise). The program is a folder, <prefix>/lib/quirbel, with the executable and its data
# files; installed for one user, the user owns it and the settings files stay beside the program.
# A link <prefix>/bin/quirbel puts it on the PATH; the menu entry, the icons, the AppStream
# metadata and the manual page go where desktops and man look for them. The install leaves a
# manifest in the program folder for cmake/QuirbelUninstall.cmake.
#
# Installed for the whole machine (prefix /usr, as debian/rules installs it for the package),
# the command is /usr/games/quirbel, as Debian has games, and no
# manifest is written: the package manager keeps the list.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Where make install puts Quirbel" FORCE)
endif()

set(QUIRBEL_INSTALL_DIR lib/quirbel)
set(QUIRBEL_APP_ID io.github.quirbel.Quirbel)

# The link, made here so that it is installed as a link, relative to the prefix.
set(QUIRBEL_LINK ${PROJECT_BINARY_DIR}/install/quirbel)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ../${QUIRBEL_INSTALL_DIR}/quirbel ${QUIRBEL_LINK} SYMBOLIC)

install(CODE "set(QUIRBEL_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(QUIRBEL_BINARY_DIR \"${PROJECT_BINARY_DIR}\")
set(QUIRBEL_INSTALL_DIR \"${QUIRBEL_INSTALL_DIR}\")
set(QUIRBEL_APP_ID \"${QUIRBEL_APP_ID}\")
set(QUIRBEL_LINK \"${QUIRBEL_LINK}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QuirbelInstallSteps.cmake)
install(CODE "quirbel_install_begin()")

install(TARGETS quirbel RUNTIME DESTINATION ${QUIRBEL_INSTALL_DIR})
# The sound and printer modules, which the program loads from its own folder.
install(TARGETS quirbel_sound quirbel_print LIBRARY DESTINATION ${QUIRBEL_INSTALL_DIR})
install(FILES ${QUIRBEL_DATA} DESTINATION ${QUIRBEL_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/quirbel-48.png DESTINATION share/icons/hicolor/48x48/apps
        RENAME quirbel.png)
install(FILES ${PROJECT_SOURCE_DIR}/data/quirbel.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/${QUIRBEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/man/quirbel.6 DESTINATION share/man/man6)

# The last step comes after the rules of every folder, src/collect's among them.
cmake_language(DEFER CALL install CODE "quirbel_install_end()")
