# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# The per-user route as the README gives it: the program's component installed into a home
# folder's ~/.local takes only what a user needs, and the uninstall leaves nothing behind but
# the folders that were there before.
#   cmake -D BUILD_DIR=... -D HOME_DIR=... -P check_user_install.cmake
cmake_minimum_required(VERSION 3.25)
set(prefix ${HOME_DIR}/.local)
file(REMOVE_RECURSE ${HOME_DIR})
# A folder of the user's own, empty, that the install uses and the uninstall must keep.
file(MAKE_DIRECTORY ${prefix}/bin)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                        --component program
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(wanted bin/hakaridon share/applications share/man/man1/hakaridon.1.gz share/metainfo
               share/icons/hicolor/32x32/apps)
  if(NOT EXISTS ${prefix}/${wanted})
    message(FATAL_ERROR "the per-user install lacks ${wanted}")
  endif()
endforeach()
foreach(unwanted share/doc share/lintian share/hakaridon)
  if(EXISTS ${prefix}/${unwanted})
    message(FATAL_ERROR "the per-user install put the package's ${unwanted} in place")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE left RELATIVE ${HOME_DIR} LIST_DIRECTORIES true ${HOME_DIR}/*)
if(NOT left STREQUAL ".local;.local/bin")
  message(FATAL_ERROR "the uninstall left behind: ${left}")
endif()
file(REMOVE_RECURSE ${HOME_DIR})
