# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# The Debian release built on, read from the machine's os-release: the AppStream data is
# written for the AppStream version of that release.
file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID)=")
foreach(line IN LISTS os_release)
  if(line MATCHES "^([A-Z_]+)=\"?([^\"]*)\"?$")
    set(os_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT os_ID STREQUAL "debian")
  set(os_VERSION_ID "")
endif()
set(HAKARIDON_DEBIAN_RELEASE "${os_VERSION_ID}"
    CACHE STRING "Debian release built for (12, 13; empty for testing, unstable or another system)")
# What differs is told apart once: Debian 12 (or an older release) against 13 and later,
# testing and other systems among them.
set(HAKARIDON_BEFORE_DEBIAN_13 OFF)
if(HAKARIDON_DEBIAN_RELEASE AND HAKARIDON_DEBIAN_RELEASE VERSION_LESS 13)
  set(HAKARIDON_BEFORE_DEBIAN_13 ON)
endif()
