# Writes the Debian package of a built BUILD_DIR into BUILD_DIR/package (or PACKAGE_DIR),
# checks it with lintian and prints its path as the last line; a package that fails is
# deleted. scripts/package and the package test both make the package this way.
#   cmake -D BUILD_DIR=build [-D PACKAGE_DIR=...] [-D LINTIAN_FAIL_ON=error,warning]
#         -P packaging/make_package.cmake
# LINTIAN_FAIL_ON lists the levels of lintian's tags that fail the package; every tag is
# shown, down to the pedantic ones.
if(NOT LINTIAN_FAIL_ON)
  set(LINTIAN_FAIL_ON error,warning)
endif()
set(out ${BUILD_DIR}/package)
if(PACKAGE_DIR)
  set(out ${PACKAGE_DIR})
endif()
file(REMOVE_RECURSE ${out})

execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${out}
                RESULT_VARIABLE result)
file(GLOB packages ${out}/*.deb)
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  file(REMOVE_RECURSE ${out})
  message(FATAL_ERROR "cpack made no Debian package (exit status ${result})")
endif()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
  file(REMOVE_RECURSE ${out})
  message(FATAL_ERROR "lintian is not installed (Debian package lintian)")
endif()
execute_process(COMMAND ${LINTIAN} --display-info --pedantic --fail-on ${LINTIAN_FAIL_ON}
                        ${packages}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE_RECURSE ${out})
  message(FATAL_ERROR "lintian finds fault with ${packages} (tags at the levels "
                      "${LINTIAN_FAIL_ON} fail it); it is deleted")
endif()
message(STATUS "lintian: no tag at the levels ${LINTIAN_FAIL_ON}")
# On stdout, so that a caller can take it.
execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${packages})
