# SPDX-FileCopyrightText: 2026 ハカリドン制作室
# SPDX-License-Identifier: MIT
# The parts of the AppStream data that differ with the release and with what the publisher
# gave. AppStream 1.0 (Debian 13) wants the developer as <developer id><name>, a tag that 0.16
# (Debian 12) does not know, which has <developer_name> instead.
if(HAKARIDON_BEFORE_DEBIAN_13)
  set(HAKARIDON_APPSTREAM_DEVELOPER "<developer_name>ハカリドン制作室</developer_name>")
else()
  set(HAKARIDON_APPSTREAM_DEVELOPER
      "<developer id=\"jp.hakaridon\">\n    <name>ハカリドン制作室</name>\n  </developer>")
endif()

set(HAKARIDON_APPSTREAM_SCREENSHOTS "")
if(HAKARIDON_SCREENSHOT_BASE_URL)
  string(CONCAT HAKARIDON_APPSTREAM_SCREENSHOTS
    "<screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main window with its periodic table</caption>\n"
    "      <caption xml:lang=\"ja\">周期表のあるメインウインドウ</caption>\n"
    "      <image type=\"source\">${HAKARIDON_SCREENSHOT_BASE_URL}/form1.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The lanthanide and actinide rows shown below the table</caption>\n"
    "      <caption xml:lang=\"ja\">ランタノイドとアクチノイドの行を表示したところ</caption>\n"
    "      <image type=\"source\">${HAKARIDON_SCREENSHOT_BASE_URL}/form1-series.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>")
endif()
