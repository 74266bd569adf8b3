# Builds the Debian package with CPack into OUT and checks what apt will see: its name,
# version, dependencies and the files a desktop needs.
#   cmake -D BUILD_DIR=... -D OUT=... -D APP_ID=... -P check_package.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${OUT}/hakaridon_2.0_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack wrote no hakaridon_2.0_<arch>.deb in ${OUT}:\n${output}")
endif()

function(package_field field variable)
  execute_process(COMMAND dpkg-deb --field ${packages} ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

package_field(Package name)
package_field(Version version)
package_field(Depends depends)
if(NOT name STREQUAL "hakaridon" OR NOT version STREQUAL "2.0")
  message(FATAL_ERROR "the package is '${name}' version '${version}', not hakaridon 2.0")
endif()
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins
                   fonts-ipafont-gothic fonts-ipafont-mincho)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents)
foreach(path usr/bin/hakaridon usr/share/applications/${APP_ID}.desktop
             usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
             usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
             usr/share/man/man1/hakaridon.1.gz usr/share/doc/hakaridon/copyright)
  if(NOT contents MATCHES " \\./${path}\n")
    message(FATAL_ERROR "the package lacks /${path}")
  endif()
endforeach()
