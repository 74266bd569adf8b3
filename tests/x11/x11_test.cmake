# Tests on a real X server with a window manager: what a pupil's desktop shows, which the
# offscreen platform cannot (frames, title bars, the pixels on the screen).
#   hakaridon_add_x11_test(name SOURCES ... [LIBRARIES ...] [SCREEN WxHxD] [ENVIRONMENT ...])
# registers a Qt Test program that run_on_x11 starts on a private Xvfb with openbox.
set(HAKARIDON_RUN_ON_X11 ${CMAKE_CURRENT_LIST_DIR}/run_on_x11)

function(hakaridon_add_x11_test name)
  cmake_parse_arguments(ARG "" "SCREEN" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
  qt_add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test hakaridon_x11_test_support ${ARG_LIBRARIES}
    hakaridon_warnings)
  set(screen)
  if(ARG_SCREEN)
    set(screen --screen ${ARG_SCREEN})
  endif()
  add_test(NAME ${name} COMMAND ${HAKARIDON_RUN_ON_X11} ${screen} $<TARGET_FILE:${name}>)
  # The wrapper ends the program after X11_TEST_TIME_LIMIT seconds and then stops its desktop;
  # ctest's own limit, the suite's, lies above that.
  math(EXPR limit "${hakaridon_test_timeout} - 20")
  set_tests_properties(${name} PROPERTIES LABELS x11 TIMEOUT ${hakaridon_test_timeout}
    ENVIRONMENT "X11_TEST_TIME_LIMIT=${limit};${ARG_ENVIRONMENT}")
endfunction()
