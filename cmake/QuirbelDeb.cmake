# Builds the Debian package from the build folder (make deb):
#
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DVERSION=<version> [-DOUT_DIR=<folder>] -P QuirbelDeb.cmake
#
# The build is installed for the whole machine (prefix /usr) into a staging folder, then given
# what a Debian binary package holds beyond that, as Debian's own helpers would: stripped
# binaries, manual pages compressed, the copyright file and the Debian changelog, the control
# file with the dependencies dpkg-shlibdeps finds in the binaries, and the md5sums. dpkg-deb packs
# it as <build>/quirbel_<version>-1_<arch>.deb (or into OUT_DIR, with its staging folder).

cmake_policy(VERSION 3.22)

foreach(variable BUILD_DIR SOURCE_DIR VERSION)
  if(NOT ${variable})
    message(FATAL_ERROR "Give -D${variable}=...")
  endif()
endforeach()

if(NOT OUT_DIR)
  set(OUT_DIR "${BUILD_DIR}")
endif()
set(revision 1)
set(work "${OUT_DIR}/deb")
set(root "${work}/debian/quirbel")  # where dpkg-shlibdeps expects a package's files
set(doc "${root}/usr/share/doc/quirbel")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}: ${failed}")
  endif()
endfunction()

function(output variable)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}: ${failed}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The files of the install, as the system's: owned by root, mode from the umask of a package.
set(ENV{DESTDIR} "${root}")
run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr)
unset(ENV{DESTDIR})

# The binaries, stripped of their debugging sections (executables keep their symbol tables out
# too); modules and libraries are not executable files.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${root}/*")
set(executables "")
set(modules "")
foreach(path ${files})
  if(IS_SYMLINK "${path}")
    continue()
  endif()
  file(READ "${path}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  if(path MATCHES "\\.so$")
    run(strip --remove-section=.comment --remove-section=.note --strip-unneeded "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND modules "${path}")
  else()
    run(strip --remove-section=.comment --remove-section=.note "${path}")
    list(APPEND executables "${path}")
  endif()
endforeach()

# Manual pages are shipped compressed, as Debian Policy asks (gzip -9n: no name, no time).
file(GLOB man_pages "${root}/usr/share/man/man*/*")
foreach(page ${man_pages})
  if(NOT page MATCHES "\\.gz$")
    run(gzip -9nf "${page}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${SOURCE_DIR}/packaging/copyright" "${doc}/copyright")
file(COPY_FILE "${SOURCE_DIR}/packaging/changelog.Debian" "${doc}/changelog.Debian")
run(gzip -9nf "${doc}/changelog.Debian")
# The tags of lintian's that do not fit this package (each with its reason in the file).
file(MAKE_DIRECTORY "${root}/usr/share/lintian/overrides")
file(COPY_FILE "${SOURCE_DIR}/packaging/lintian-overrides" "${root}/usr/share/lintian/overrides/quirbel")

# set_mode(path 0755|0644): the mode a package's folders and executables, or its other files, get.
function(set_mode path mode)
  if(mode STREQUAL "0755")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
         WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endfunction()

# Every folder 0755 and every file 0644 but the executables, whatever the umask of the build.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
foreach(path ${root} ${entries})
  if(IS_SYMLINK "${path}")
    continue()
  elseif(IS_DIRECTORY "${path}" OR path IN_LIST executables)
    set_mode("${path}" 0755)
  else()
    set_mode("${path}" 0644)
  endif()
endforeach()

# The dependencies: what the executables need, Depends; what the sound and print modules need
# beyond that, Recommends, since the program runs without them (no laugh, no printout).
# dpkg-shlibdeps reads the package's name from a debian/control of a source package, and knows a
# package's folder by its DEBIAN.
file(MAKE_DIRECTORY "${root}/DEBIAN")
file(WRITE "${work}/debian/control" "Source: quirbel\n\nPackage: quirbel\nArchitecture: any\n")
set(shlibdeps dpkg-shlibdeps -O -xquirbel)
foreach(path ${executables} Recommends ${modules})
  if(path STREQUAL "Recommends")
    list(APPEND shlibdeps -dRecommends)
  else()
    file(RELATIVE_PATH path "${work}" "${path}")  # debian/quirbel/..., as dpkg-shlibdeps expects
    list(APPEND shlibdeps "-e${path}")
  endif()
endforeach()
execute_process(COMMAND ${shlibdeps} WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE substvars
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dpkg-shlibdeps failed")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" ignored "${substvars}")
set(QUIRBEL_DEB_DEPENDS "${CMAKE_MATCH_1}")
string(REGEX MATCH "shlibs:Recommends=([^\n]*)" ignored "${substvars}")
set(QUIRBEL_DEB_RECOMMENDS "${CMAKE_MATCH_1}")
if(NOT QUIRBEL_DEB_DEPENDS OR NOT QUIRBEL_DEB_RECOMMENDS)
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies: ${substvars}")
endif()
# Qt's Wayland plugin: in a Wayland session the window is then a Wayland one, sharp at any
# scale; without it the program runs through XWayland.
string(APPEND QUIRBEL_DEB_RECOMMENDS ", qt6-wayland")

output(QUIRBEL_DEB_ARCH dpkg --print-architecture)
set(QUIRBEL_DEB_VERSION "${VERSION}-${revision}")
output(size du -sk --apparent-size "${root}/usr")
string(REGEX MATCH "^[0-9]+" QUIRBEL_DEB_SIZE "${size}")

# md5sums: every file, by its path from the root.
set(sums "")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/usr/*")
list(SORT files)
foreach(path ${files})
  if(NOT IS_SYMLINK "${root}/${path}")
    file(MD5 "${root}/${path}" sum)
    string(APPEND sums "${sum}  ${path}\n")
  endif()
endforeach()
file(WRITE "${root}/DEBIAN/md5sums" "${sums}")
configure_file("${SOURCE_DIR}/packaging/control.in" "${root}/DEBIAN/control" @ONLY)
set_mode("${root}/DEBIAN" 0755)
set_mode("${root}/DEBIAN/md5sums" 0644)
set_mode("${root}/DEBIAN/control" 0644)

set(package "${OUT_DIR}/quirbel_${QUIRBEL_DEB_VERSION}_${QUIRBEL_DEB_ARCH}.deb")
run(dpkg-deb --root-owner-group -Zxz --build "${root}" "${package}")
