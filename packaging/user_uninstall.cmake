# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# `cmake --build DIR --target uninstall` takes away what the per-user install
# (`cmake --install DIR --prefix ~/.local --component program`) put in place: the files it
# listed in install_manifest_program.txt, then each folder it made that is empty then.
# Folders that were there before the install stay, empty or not. Included before any other
# install rule, so that its note is made before the install makes a folder.
set(install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man1)
foreach(size IN LISTS HAKARIDON_ICON_SIZES)
  list(APPEND install_folders ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
set(made_folders_file ${CMAKE_BINARY_DIR}/install_made_folders.txt)
configure_file(record_made_folders.cmake.in record_made_folders.cmake @ONLY)
install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/record_made_folders.cmake COMPONENT program)
configure_file(user_uninstall.cmake.in uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_BINARY_DIR}/uninstall.cmake
                  COMMENT "Removing what the install put in place" VERBATIM)
