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

// Printable ASCII, and what EUC-JP encodes in one byte after its single shift (half-width
// katakana) or in two bytes (JIS X 0208 and the extensions the decoder knows).
std::vector<char32_t> charactersOfTheJapaneseStandardSet()
{
    std::vector<char32_t> characters;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        characters.push_back(c);
    const auto decodeEucJp = [&characters](QByteArray bytes) {
        QStringDecoder decoder("EUC-JP");
        const QString text = decoder(bytes);
        if (!decoder.hasError() && text.size() == 1 && text[0] != QChar::ReplacementCharacter)
            characters.push_back(text[0].unicode());
    };
    for (int trail = 0xA1; trail <= 0xDF; ++trail)
        decodeEucJp(QByteArray({char(0x8E), char(trail)}));
    for (int lead = 0xA1; lead <= 0xFE; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            decodeEucJp(QByteArray({char(lead), char(trail)}));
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
    QTest::newRow("Japanese standard character set") << charactersOfTheJapaneseStandardSet();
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
