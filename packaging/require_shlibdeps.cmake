# Run by cpack after it has written the package: a package whose dependencies lack the Qt
# libraries installs cleanly and then cannot start, so it is removed and cpack fails. That
# is what happens when dpkg-shlibdeps (package dpkg-dev) is missing, for CPack then quietly
# keeps only the dependencies named by hand.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND dpkg-deb --field ${package} Depends
                  OUTPUT_VARIABLE depends RESULT_VARIABLE result)
  if(result EQUAL 0 AND depends MATCHES "(^|, )libqt6widgets6( |,|$)")
    continue()
  endif()
  file(REMOVE ${package})
  if(NOT DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is not installed (Debian package dpkg-dev), so the "
                        "package would not depend on the Qt libraries; ${package} removed")
  endif()
  message(FATAL_ERROR "dpkg-shlibdeps found no Qt library for the program: Depends is "
                      "'${depends}'; ${package} removed")
endforeach()
