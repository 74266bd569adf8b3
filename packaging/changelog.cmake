# The Debian revision counts packagings of one program version; the changelog's newest
# entry must be this very version, so that a new version cannot be packaged without one. Its
# newest entry is made for the release built on and signed by the maintainer set above; its
# date is the date of every file in the package (SOURCE_DATE_EPOCH).
set(HAKARIDON_DEBIAN_REVISION 1)
set(debian_version ${PROJECT_VERSION}-${HAKARIDON_DEBIAN_REVISION})
file(STRINGS changelog.Debian.in newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^hakaridon \\(${debian_version}@HAKARIDON_RELEASE_SUFFIX@\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian.in begins with '${newest_entry}': add an "
                      "entry for hakaridon (${debian_version}@HAKARIDON_RELEASE_SUFFIX@) at its top")
endif()
file(STRINGS changelog.Debian.in signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES "  (.+)$")
  message(FATAL_ERROR "the newest entry of packaging/changelog.Debian.in has no date")
endif()
execute_process(COMMAND date --utc --date "${CMAKE_MATCH_1}" +%s
                OUTPUT_VARIABLE HAKARIDON_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS changelog.Debian.in)
configure_file(changelog.Debian.in changelog.Debian @ONLY)
