# The Debian release the package is built for: the one it is built on, read from the
# machine's os-release. Its version says so ("+deb12", "+deb13"), so that the package of each
# release can stand beside the other in a school's repository and a machine upgraded from one
# release to the next takes the newer build; it depends on that release's font package.
file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID|VERSION_CODENAME)=")
foreach(line IN LISTS os_release)
  if(line MATCHES "^([A-Z_]+)=\"?([^\"]*)\"?$")
    set(os_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endif()
endforeach()
if(NOT os_ID STREQUAL "debian")
  set(os_VERSION_ID "")
endif()
set(HAKARIDON_DEBIAN_RELEASE "${os_VERSION_ID}"
    CACHE STRING "Debian release the package is for (12, 13; empty for testing or another system)")
set(HAKARIDON_DEBIAN_CODENAME "${os_VERSION_CODENAME}")
if(NOT HAKARIDON_DEBIAN_CODENAME)
  set(HAKARIDON_DEBIAN_CODENAME unstable)
endif()
set(HAKARIDON_RELEASE_SUFFIX "")
if(HAKARIDON_DEBIAN_RELEASE)
  set(HAKARIDON_RELEASE_SUFFIX "+deb${HAKARIDON_DEBIAN_RELEASE}")
endif()
# What differs is told apart once: Debian 12 (or an older release) against 13 and later,
# testing and other systems among them.
set(HAKARIDON_BEFORE_DEBIAN_13 OFF)
if(HAKARIDON_DEBIAN_RELEASE AND HAKARIDON_DEBIAN_RELEASE VERSION_LESS 13)
  set(HAKARIDON_BEFORE_DEBIAN_13 ON)
endif()
# Liberation 2 is a package of its own on Debian 12, beside version 1; Debian 13 has only 2.
if(HAKARIDON_BEFORE_DEBIAN_13)
  set(HAKARIDON_LIBERATION_PACKAGE fonts-liberation2)
else()
  set(HAKARIDON_LIBERATION_PACKAGE "fonts-liberation (>= 1:2)")
endif()
