# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# Tests on a real X server with a window manager: what a pupil's desktop shows, which the
# offscreen platform cannot (frames, title bars, the pixels on the screen).
#   hakaridon_add_x11_test(name SOURCES ... [LIBRARIES ...] [SCREEN WxHxD] [ENVIRONMENT ...]
#                          [EVERY_WINDOW_MANAGER] [WINDOW_MANAGER_PRELOAD target]
#                          [FAULT_WATCH])
# registers a Qt Test program that run_on_x11 starts on a private Xvfb with openbox. A test
# whose outcome depends on the window manager says EVERY_WINDOW_MANAGER and runs once under
# each of hakaridon_window_managers, as name_openbox, name_metacity, name_xfwm4. A test of the
# window manager itself may name a library target to load into it. A test of a library's
# fault (Qt's or a window manager's) says FAULT_WATCH, and gets a fault watch too.
set(HAKARIDON_RUN_ON_X11 ${CMAKE_CURRENT_LIST_DIR}/run_on_x11)
set(hakaridon_window_managers openbox metacity xfwm4)

function(hakaridon_add_x11_test name)
  cmake_parse_arguments(ARG "EVERY_WINDOW_MANAGER;FAULT_WATCH" "SCREEN;WINDOW_MANAGER_PRELOAD"
    "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
  qt_add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test hakaridon_x11_test_support ${ARG_LIBRARIES}
    hakaridon_warnings)
  if(ARG_FAULT_WATCH)
    target_link_libraries(${name} PRIVATE hakaridon_fault_finding)
  endif()
  set(screen)
  if(ARG_SCREEN)
    set(screen --screen ${ARG_SCREEN})
  endif()
  set(preload)
  if(ARG_WINDOW_MANAGER_PRELOAD)
    set(preload --window-manager-preload $<TARGET_FILE:${ARG_WINDOW_MANAGER_PRELOAD}>)
    add_dependencies(${name} ${ARG_WINDOW_MANAGER_PRELOAD})
  endif()
  set(window_managers openbox)
  if(ARG_EVERY_WINDOW_MANAGER)
    set(window_managers ${hakaridon_window_managers})
  endif()
  # The wrapper ends the program after X11_TEST_TIME_LIMIT seconds and then stops its desktop;
  # ctest's own limit, the suite's, lies above that.
  math(EXPR limit "${hakaridon_test_timeout} - 20")
  foreach(window_manager ${window_managers})
    set(test ${name})
    if(ARG_EVERY_WINDOW_MANAGER)
      set(test ${name}_${window_manager})
    endif()
    set(command ${HAKARIDON_RUN_ON_X11} ${screen} ${preload}
      --window-manager ${window_manager} $<TARGET_FILE:${name}>)
    set(environment X11_TEST_TIME_LIMIT=${limit} ${ARG_ENVIRONMENT})
    add_test(NAME ${test} COMMAND ${command})
    set_tests_properties(${test} PROPERTIES LABELS "x11;${window_manager}"
      TIMEOUT ${hakaridon_test_timeout} ENVIRONMENT "${environment}")
    if(ARG_FAULT_WATCH)
      hakaridon_add_fault_watch(${test} LABELS x11 ${window_manager} ENVIRONMENT ${environment}
        COMMAND ${command})
    endif()
  endforeach()
endfunction()

# Stands in for a test whose headers are missing from the build machine: it fails, saying which
# Debian packages to install.
function(hakaridon_add_missing_x11_test name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "${reason}")
  set_tests_properties(${name} PROPERTIES WILL_FAIL ON TIMEOUT ${hakaridon_test_timeout})
endfunction()
