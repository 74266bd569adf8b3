# Makes the Debian package as scripts/package does and checks what apt will see: the
# version, the dependencies against those dpkg-shlibdeps finds for the program and the
# packages of the fonts and the platform plugin it opens, the
# changelog and its signature, the icon sizes and the files a desktop needs. Lintian passes it
# at every level down to pedantic; its one override, where there is one, is explained in
# packaging/appstream_parts.cmake.
# A second packaging of the same build is the same file, byte for byte.
#   cmake -D SOURCE_DIR=... -D BUILD_DIR=... -D VERSION=... -D APP_ID=... -D ICON_SIZES=16,22,...
#         -D FONT_TABLE=... -D PLATFORM_PLUGIN=... -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
function(make_package folder variable)
  execute_process(COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${BUILD_DIR} -D PACKAGE_DIR=${folder}
                          -D LINTIAN_FAIL_ON=error,warning,info,pedantic
                          -P ${SOURCE_DIR}/packaging/make_package.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the package was not made:\n${output}")
  endif()
  string(REGEX MATCH "[^\n]+\n$" package "${output}")
  string(STRIP "${package}" package)
  set(${variable} ${package} PARENT_SCOPE)
endfunction()

make_package(${BUILD_DIR}/package package)
make_package(${BUILD_DIR}/package-again again)
file(SHA256 ${package} first_sum)
file(SHA256 ${again} second_sum)
if(NOT first_sum STREQUAL second_sum)
  message(FATAL_ERROR "two packagings of one build differ: ${package} and ${again}")
endif()
file(REMOVE_RECURSE ${BUILD_DIR}/package-again)

function(package_field field variable)
  execute_process(COMMAND dpkg-deb --field ${package} ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

package_field(Package name)
package_field(Version version)
# The Debian release it is for closes its version: 2.0-1+deb12 on Debian 12.
string(REPLACE "+" "\\+" suffix_pattern "${RELEASE_SUFFIX}")
if(NOT name STREQUAL "hakaridon" OR NOT version MATCHES "^${VERSION}-[1-9][0-9]*${suffix_pattern}$")
  message(FATAL_ERROR "the package is '${name}' version '${version}', not hakaridon "
                      "${VERSION}-N${RELEASE_SUFFIX}")
endif()

set(root ${BUILD_DIR}/package/root)
execute_process(COMMAND dpkg-deb --extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)

# Every library the program is linked with, as dpkg-shlibdeps names it, is a dependency.
file(WRITE ${BUILD_DIR}/package/debian/control "")
execute_process(COMMAND dpkg-shlibdeps -O -e${root}/usr/bin/hakaridon
                WORKING_DIRECTORY ${BUILD_DIR}/package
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
# the platform plugin that draws its windows on an X desktop.
file(STRINGS ${FONT_TABLE} font_lines REGEX "\"/usr/share/fonts/")
string(REGEX MATCHALL "/usr/share/fonts/[^\"]+" font_files "${font_lines}")
foreach(file IN LISTS font_files PLATFORM_PLUGIN)
  if(NOT EXISTS ${file})
    continue()
  endif()
  execute_process(COMMAND dpkg-query --search ${file} OUTPUT_VARIABLE owner
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  if(NOT depends MATCHES "(^|;)${owner}( |$|;)")
    message(FATAL_ERROR "the program opens ${file}, but the package does not depend on "
                        "'${owner}', which installs it: ${depends}")
  endif()
endforeach()

# The newest changelog entry is this very package.
set(changelog ${root}/usr/share/doc/hakaridon/changelog.Debian.gz)
execute_process(COMMAND gzip -d -c ${changelog} OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "+" "\\+" version_pattern "${version}")
if(NOT entries MATCHES "^hakaridon \\(${version_pattern}\\) ${CODENAME}; urgency=")
  message(FATAL_ERROR "${changelog} does not begin with the entry of ${version} for ${CODENAME}")
endif()
# Signed by whoever the package names as its maintainer.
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
