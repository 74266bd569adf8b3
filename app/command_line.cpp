// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "version/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace app {
namespace {

constexpr char usage[] = R"(使い方 / Usage: hakaridon [--help | --version]

ハカリドン は学校の化学のためのソフトです。周期表の元素をクリックして化学式を
組み立て、その総質量を求めます。引数は受け付けません。すべてウインドウの中で
操作します。
A desktop program for school chemistry: put a chemical formula together on a
periodic table and see its total mass. It takes no arguments; everything is done
in its window.

  -h, --help     この説明を表示して終了します / print this help and exit
      --version  バージョンを表示して終了します / print the version and exit

環境変数 / Environment:
  DISPLAY, WAYLAND_DISPLAY  ウインドウを開く画面 / the display to open the window on
  QT_QPA_PLATFORM           xcb か wayland を選びます / choose xcb or wayland
  QT_SCALE_FACTOR           ウインドウの拡大率（例 1.5）/ enlarge the windows, e.g. 1.5
  QT_SCREEN_SCALE_FACTORS   画面ごとの拡大率 / the factor of each screen
  QT_FONT_DPI               文字の解像度（96 で等倍）/ the font resolution, 96 for 1
  拡大率は 0.5 から 12 まで（QT_SCALE_FACTOR × 画面の拡大率）。
  The windows scale from 0.5 to 12 (QT_SCALE_FACTOR times the screen's factor);
  a value that is no number above 0 is refused (exit status 2), others outside
  the range are brought into it with a warning.
)";

enum class Answer { None, Help, Version };

// What one argument asks for, as Qt's parser reads the program's two options: an option
// given twice in one argument (-hh) or with a value (--help=x) is no answer.
Answer answerAskedBy(const char* argument)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse({QStringLiteral("hakaridon"), QString::fromLocal8Bit(argument)}) ||
        parser.optionNames().size() != 1 || !parser.positionalArguments().isEmpty())
        return Answer::None;
    return parser.isSet(help) ? Answer::Help : Answer::Version;
}

// An answer that cannot be written (a closed or full output) is a failure, as in other tools.
int finishAnswer()
{
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

std::optional<int> answerCommandLine(int argc, const char* const argv[])
{
    if (argc <= 1)
        return std::nullopt;
    const Answer first = answerAskedBy(argv[1]);
    if (argc == 2 && first == Answer::Help) {
        std::fputs(usage, stdout);
        return finishAnswer();
    }
    if (argc == 2 && first == Answer::Version) {
        std::printf("hakaridon %s\n", version::number);
        return finishAnswer();
    }
    // An answer takes no company: after --help or --version, the next argument is the wrong
    // one. It is named as given, byte for byte.
    const char* refused = first != Answer::None ? argv[2] : argv[1];
    std::fprintf(stderr,
                 "hakaridon: unrecognised argument '%s' (引数は受け付けません); see 'hakaridon "
                 "--help'\n",
                 refused);
    return 2;
}

} // namespace app
