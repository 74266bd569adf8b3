# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# Fails when a test of the build has no time limit of its own: a test that hangs must fail
# at its limit, not wait for whatever would end it from outside.
execute_process(COMMAND ${CTEST} --show-only=json-v1 --test-dir ${BUILD_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests")
endif()

set(without "")
string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
foreach(test RANGE ${last})
  string(JSON name GET "${listing}" tests ${test} name)
  string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${test} properties)
  set(limited FALSE)
  if(NOT none)
    string(JSON propertyCount LENGTH "${properties}")
    math(EXPR lastProperty "${propertyCount} - 1")
    foreach(property RANGE ${lastProperty})
      string(JSON key GET "${properties}" ${property} name)
      if(key STREQUAL "TIMEOUT")
        set(limited TRUE)
      endif()
    endforeach()
  endif()
  if(NOT limited)
    list(APPEND without ${name})
  endif()
endforeach()

if(without)
  list(JOIN without ", " names)
  message(FATAL_ERROR "tests without a TIMEOUT: ${names}")
endif()
message(STATUS "all ${count} tests have a TIMEOUT")
