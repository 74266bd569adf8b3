// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Under the private font configuration a character outside its faces has no face to fall
// back on. Text typed into the multiplier input window is the only text the program does not
// know in advance: every character of a number the window accepts, and every character a
// Japanese keyboard and input method type in the standard character set, is in the face of
// its text box and in that of the option button that shows the number afterwards.
#include "app/start_up.h"
#include "assets/font_configuration.h"
#include "chem/decimal_reader.h"
#include "ui/common/window_shell.h"
#include "window_visits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringDecoder>
#include <QtTest>

#include <optional>
#include <vector>

namespace {

bool privateConfigurationUsed = false;

bool readsInANumber(char32_t character)
{
    const std::u32string alone(1, character);
    for (const std::u32string& text : {alone, U"1" + alone, alone + U"1", U"1" + alone + U"1"}) {
        const QByteArray utf8 = QString::fromUcs4(text.data(), qsizetype(text.size())).toUtf8();
        if (chem::readDecimal(std::string_view(utf8.constData(), size_t(utf8.size()))))
            return true;
    }
    return false;
}

std::vector<char32_t> charactersOfNumbers()
{
    std::vector<char32_t> characters;
    for (char32_t c = 1; c < 0x10000; ++c)
        if ((c < 0xD800 || c > 0xDFFF) && readsInANumber(c))
            characters.push_back(c);
    return characters;
}

// What EUC-JP encodes in these two bytes, if it is one character.
std::optional<char32_t> decodedEucJp(int first, int second)
{
    const char bytes[] = {char(first), char(second)};
    QStringDecoder decoder("EUC-JP");
    const QString text = decoder(QByteArrayView(bytes, sizeof bytes));
    if (decoder.hasError() || text.size() != 1 || text[0] == QChar::ReplacementCharacter)
        return std::nullopt;
    return text[0].unicode();
}

std::vector<char32_t> printableAscii()
{
    std::vector<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        characters.push_back(c);
    return characters;
}

// What EUC-JP encodes in one byte after its single shift.
std::vector<char32_t> halfWidthKatakana()
{
    std::vector<char32_t> characters;
    for (int trail = 0xA1; trail <= 0xDF; ++trail)
        if (const auto c = decodedEucJp(0x8E, trail))
            characters.push_back(*c);
    return characters;
}

// What EUC-JP encodes in two bytes: JIS X 0208 and the extensions the decoder knows.
std::vector<char32_t> twoByteCharacters()
{
    std::vector<char32_t> characters;
    for (int lead = 0xA1; lead <= 0xFE; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            if (const auto c = decodedEucJp(lead, trail))
                characters.push_back(*c);
    return characters;
}

QString missingFrom(const QFont& font, const std::vector<char32_t>& characters)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (const char32_t c : characters)
        if (!metrics.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

} // namespace

class TypedTextCoverageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typedCharactersAreInTheFaces_data();
    void typedCharactersAreInTheFaces();

private:
    QFont textBoxFont_;
    QFont optionFont_;
};

void TypedTextCoverageTest::initTestCase()
{
    QVERIFY(privateConfigurationUsed);
    const auto shell = app::startProgram();
    optionFont_ = shell->window(widgets::WindowId::Main)->findChild<QWidget*>("Option7")->font();
    QVERIFY(desktoptest::visitAuxiliaryWindow(
        *shell, widgets::WindowId::MultiplierInput, [this](QWidget* window) {
            textBoxFont_ = window->findChild<QLineEdit*>(QStringLiteral("Text1"))->font();
        }));
}

void TypedTextCoverageTest::typedCharactersAreInTheFaces_data()
{
    QTest::addColumn<std::vector<char32_t>>("characters");
    const std::vector<char32_t> numbers = charactersOfNumbers();
    // The digits, signs, points and spaces of both widths, at the least.
    QVERIFY(numbers.size() >= 27);
    QTest::newRow("characters of a number") << numbers;
    // Printable ASCII, and what a Japanese keyboard and input method type in the standard
    // character set, decoded from EUC-JP. Fewer characters than the set has would mean the
    // decoder was handed something other than its codes.
    QTest::newRow("printable ASCII") << printableAscii();
    const std::vector<char32_t> katakana = halfWidthKatakana();
    QCOMPARE(katakana.size(), size_t(63));
    QTest::newRow("half-width katakana") << katakana;
    const std::vector<char32_t> twoBytes = twoByteCharacters();
    QVERIFY(twoBytes.size() >= 6879);
    QTest::newRow("JIS X 0208") << twoBytes;
}

void TypedTextCoverageTest::typedCharactersAreInTheFaces()
{
    QFETCH(std::vector<char32_t>, characters);
    QCOMPARE(missingFrom(textBoxFont_, characters), QString());
    QCOMPARE(missingFrom(optionFont_, characters), QString());
}

int main(int argc, char* argv[])
{
    privateConfigurationUsed = app::useProgramFonts();
    QApplication app(argc, argv);
    TypedTextCoverageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_typed_text_coverage.moc"
