# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# Builds the binary packages from debian/ as a package build does (dpkg-buildpackage -b, in a
# copy of the source for this machine's release, without the tests), then packs them again
# under umask 0002, which must give the same bytes. Checks what apt will see: the version,
# the dependencies against those dpkg-shlibdeps finds for the program and the packages of
# the fonts and the platform plugin it opens, the changelog and its
# signature, the icon sizes, the files a desktop needs and the debug symbols' package; lintian
# passes it at every level down to pedantic, with no override.
# When HAKARIDON_BUILT_PACKAGES names the folder where scripts/package has just built this very
# tree, those packages are checked instead of building them again; the comparison under both
# umasks is then scripts/package's own.
#   cmake -D SOURCE_DIR=... -D WORK_DIR=... -D APP_ID=... -D ICON_SIZES=16,22,...
#         -D FONT_TABLE=... -D PLATFORM_PLUGIN=... -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
set(copy ${WORK_DIR}/hakaridon)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${copy})
# The tracked files as they are now, committed or not.
execute_process(COMMAND git -C ${SOURCE_DIR} ls-files OUTPUT_VARIABLE files
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" files "${files}")
foreach(file IN LISTS files)
  if(EXISTS ${SOURCE_DIR}/${file} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${file})
    get_filename_component(folder ${copy}/${file} DIRECTORY)
    file(COPY ${SOURCE_DIR}/${file} DESTINATION ${folder})
  endif()
endforeach()
execute_process(COMMAND ${copy}/packaging/prepare_release ${copy} COMMAND_ERROR_IS_FATAL ANY)

function(build_packages umask folder) # build_packages UMASK FOLDER [DPKG-BUILDPACKAGE-ARGUMENT...]
  # nproc, unlike CMake's core count, heeds the processors this test may run on.
  execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND sh -c "umask ${umask} && exec dpkg-buildpackage -b -uc -us -j${cores} ${ARGN}"
                  WORKING_DIRECTORY ${copy}
                  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildpackage failed under umask ${umask}:\n${log}")
  endif()
  file(MAKE_DIRECTORY ${WORK_DIR}/${folder})
  file(GLOB made ${WORK_DIR}/*.deb ${WORK_DIR}/*.changes ${WORK_DIR}/*.buildinfo)
  file(COPY ${made} DESTINATION ${WORK_DIR}/${folder})
  file(REMOVE ${made})
endfunction()
if(DEFINED ENV{HAKARIDON_BUILT_PACKAGES})
  set(built $ENV{HAKARIDON_BUILT_PACKAGES})
  # Its .changes holds the source package too, which scripts/package has linted already.
  file(GLOB to_lint ${built}/*.deb)
else()
  set(ENV{DEB_BUILD_OPTIONS} nocheck)
  set(ENV{DEB_BUILD_PROFILES} nocheck)
  build_packages(0022 first)
  # Packed again from the same build (-nc), every file of it installed anew. debhelper keeps
  # the debug symbols' staging folder from the first packing, whose DEBIAN/ files would then
  # count towards the second one's Installed-Size; a build from clean has none.
  file(GLOB staged_debug_symbols ${copy}/debian/.debhelper/*/dbgsym-root)
  file(REMOVE_RECURSE ${staged_debug_symbols})
  build_packages(0002 second -nc)
  file(GLOB packages ${WORK_DIR}/first/*.deb)
  foreach(deb IN LISTS packages)
    get_filename_component(name ${deb} NAME)
    file(SHA256 ${deb} first_sum)
    file(SHA256 ${WORK_DIR}/second/${name} second_sum)
    if(NOT first_sum STREQUAL second_sum)
      message(FATAL_ERROR "${name} differs when packed under umask 0002")
    endif()
  endforeach()
  set(built ${WORK_DIR}/first)
  file(GLOB to_lint ${built}/*.changes)
endif()

file(GLOB package ${built}/hakaridon_*.deb)
file(GLOB debug_symbols ${built}/hakaridon-dbgsym_*.deb)
if(NOT package OR NOT debug_symbols)
  message(FATAL_ERROR "no package and debug symbols' package in ${built}")
endif()

function(package_field field variable)
  execute_process(COMMAND dpkg-deb --field ${package} ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

package_field(Version version)
execute_process(COMMAND dpkg-parsechangelog -l ${copy}/debian/changelog -S Version
                OUTPUT_VARIABLE changelog_version OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-parsechangelog -l ${copy}/debian/changelog -S Distribution
                OUTPUT_VARIABLE distribution OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version STREQUAL changelog_version)
  message(FATAL_ERROR "the package is version '${version}', its changelog '${changelog_version}'")
endif()

set(root ${WORK_DIR}/root)
execute_process(COMMAND dpkg-deb --extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)

# Every library the program is linked with, as dpkg-shlibdeps names it, is a dependency.
file(MAKE_DIRECTORY ${WORK_DIR}/shlibs/debian)
file(WRITE ${WORK_DIR}/shlibs/debian/control "")
execute_process(COMMAND dpkg-shlibdeps -O -e${root}/usr/bin/hakaridon
                WORKING_DIRECTORY ${WORK_DIR}/shlibs
                OUTPUT_VARIABLE shlibs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" shlibs "${shlibs}")
string(REPLACE ", " ";" shlibs "${shlibs}")
package_field(Depends depends)
string(REPLACE ", " ";" depends "${depends}")
if(NOT shlibs MATCHES "(^|;)libqt6widgets6 ")
  message(FATAL_ERROR "dpkg-shlibdeps names no Qt library: ${shlibs}")
endif()
foreach(library IN LISTS shlibs)
  if(NOT library IN_LIST depends)
    message(FATAL_ERROR "the package does not depend on '${library}': ${depends}")
  endif()
endforeach()

# What the program opens at run time from other packages is theirs to install: the font
# files of its font table (which test_font_faces holds to the faces the windows open), and
# the platform plugin that draws its windows on an X desktop. Either of two alternatives
# (fonts-liberation 2 on Debian 13, fonts-liberation2 on 12) counts.
string(REPLACE " | " ";" alternatives "${depends}")
file(STRINGS ${FONT_TABLE} font_lines REGEX "\"/usr/share/fonts/")
string(REGEX MATCHALL "/usr/share/fonts/[^\"]+" font_files "${font_lines}")
foreach(file IN LISTS font_files PLATFORM_PLUGIN)
  if(NOT EXISTS ${file})
    continue()
  endif()
  execute_process(COMMAND dpkg-query --search ${file} OUTPUT_VARIABLE owner
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  if(NOT alternatives MATCHES "(^|;)${owner}( |$|;)")
    message(FATAL_ERROR "the program opens ${file}, but the package does not depend on "
                        "'${owner}', which installs it: ${depends}")
  endif()
endforeach()

# The newest changelog entry is this very package, signed by its maintainer.
set(changelog ${root}/usr/share/doc/hakaridon/changelog.Debian.gz)
execute_process(COMMAND gzip -d -c ${changelog} OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "+" "\\+" version_pattern "${version}")
if(NOT entries MATCHES "^hakaridon \\(${version_pattern}\\) ${distribution}; urgency=")
  message(FATAL_ERROR "${changelog} does not begin with the entry of ${version} for ${distribution}")
endif()
package_field(Maintainer maintainer)
string(FIND "${entries}" "\n -- ${maintainer}  " signature)
if(signature EQUAL -1)
  message(FATAL_ERROR "the newest entry of ${changelog} is not signed by ${maintainer}")
endif()

string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size IN LISTS ICON_SIZES)
  set(icon ${root}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  execute_process(COMMAND file --brief ${icon} OUTPUT_VARIABLE kind)
  if(NOT kind MATCHES "^PNG image data, ${size} x ${size},")
    message(FATAL_ERROR "the ${size}-pixel icon is '${kind}'")
  endif()
endforeach()

foreach(path usr/bin/hakaridon usr/share/applications/${APP_ID}.desktop
             usr/share/metainfo/${APP_ID}.metainfo.xml usr/share/man/man1/hakaridon.1.gz
             usr/share/doc/hakaridon/copyright)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "the package lacks /${path}")
  endif()
endforeach()
# The licence is LICENSE's: its holders and its terms, in the machine-readable form.
file(READ ${SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE has no 'Copyright (c) ...' line followed by its terms")
endif()
set(holders ${CMAKE_MATCH_1})
string(REPLACE "\n\n" "\n.\n" terms "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " terms "\n${terms}")
file(READ ${root}/usr/share/doc/hakaridon/copyright copyright)
string(FIND "${copyright}" "\nCopyright: ${holders}\n" holders_found)
string(FIND "${copyright}" "${terms}\n" terms_found)
if(holders_found EQUAL -1 OR terms_found EQUAL -1)
  message(FATAL_ERROR "the package's copyright does not name '${holders}' with the terms of LICENSE")
endif()
file(GLOB_RECURSE overrides ${root}/usr/share/lintian/*)
if(overrides)
  message(FATAL_ERROR "the package overrides lintian: ${overrides}")
endif()

execute_process(COMMAND lintian --pedantic --display-info --fail-on error,warning,info,pedantic
                        ${to_lint}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian finds fault with ${to_lint}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
