// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "chem/decimal_reader.h"
#include "chem/multiplier_rounding.h"

#include <QtTest>

#include <cstdint>
#include <limits>
#include <optional>

using chem::FixedPoint;

Q_DECLARE_METATYPE(std::optional<std::int64_t>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

constexpr std::optional<std::int64_t> refused;

} // namespace

class DecimalReaderTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void multiplierOfTypedNumber_data();
    void multiplierOfTypedNumber();
};

void DecimalReaderTest::reads_data()
{
    QTest::addColumn<QString>("typed");
    // The count of ten-thousandths read, or none when the text is refused.
    QTest::addColumn<std::optional<std::int64_t>>("units");

    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t mostNegative = std::numeric_limits<std::int64_t>::min();

    QTest::newRow("two decimals") << "2.50" << std::optional<std::int64_t>(25000);
    QTest::newRow("whole") << "3" << std::optional<std::int64_t>(30000);
    QTest::newRow("negative") << "-3" << std::optional<std::int64_t>(-30000);
    QTest::newRow("plus sign") << "+4" << std::optional<std::int64_t>(40000);
    QTest::newRow("full-width half") << "０．５" << std::optional<std::int64_t>(5000);
    QTest::newRow("full-width minus") << "－２" << std::optional<std::int64_t>(-20000);
    QTest::newRow("minus sign U+2212") << "−２.5" << std::optional<std::int64_t>(-25000);
    QTest::newRow("full-width plus") << "＋１２" << std::optional<std::int64_t>(120000);
    QTest::newRow("surrounding spaces") << " 7 " << std::optional<std::int64_t>(70000);
    QTest::newRow("full-width spaces") << "　8　" << std::optional<std::int64_t>(80000);
    QTest::newRow("trailing point") << "5." << std::optional<std::int64_t>(50000);
    QTest::newRow("leading point") << ".5" << std::optional<std::int64_t>(5000);
    QTest::newRow("minus leading point") << "-.5" << std::optional<std::int64_t>(-5000);
    QTest::newRow("leading zeros")
        << "0000000000000000000000012" << std::optional<std::int64_t>(120000);
    QTest::newRow("minus zero") << "-0" << std::optional<std::int64_t>(0);
    QTest::newRow("four decimals") << "1.2345" << std::optional<std::int64_t>(12345);

    // Beyond four decimals: half away from zero, decided by the fifth decimal alone.
    QTest::newRow("fifth decimal 5 rounds up") << "1.23455" << std::optional<std::int64_t>(12346);
    QTest::newRow("fifth decimal 6 rounds up") << "1.23456" << std::optional<std::int64_t>(12346);
    QTest::newRow("fifth decimal 4 rounds down")
        << "1.234549999" << std::optional<std::int64_t>(12345);
    QTest::newRow("even fourth decimal rounds up too")
        << "0.00025" << std::optional<std::int64_t>(3);
    QTest::newRow("smallest half") << "0.00005" << std::optional<std::int64_t>(1);
    QTest::newRow("below smallest half") << "0.00004999" << std::optional<std::int64_t>(0);
    QTest::newRow("negative half away from zero")
        << "-1.23455" << std::optional<std::int64_t>(-12346);
    QTest::newRow("rounding carries into the whole")
        << "9.99995" << std::optional<std::int64_t>(100000);
    QTest::newRow("long fraction")
        << "0.1234500000000000000000001" << std::optional<std::int64_t>(1235);

    QTest::newRow("largest") << "922337203685477.5807" << std::optional<std::int64_t>(largest);
    QTest::newRow("most negative")
        << "-922337203685477.5808" << std::optional<std::int64_t>(mostNegative);
    QTest::newRow("largest by rounding")
        << "922337203685477.58069" << std::optional<std::int64_t>(largest);
    QTest::newRow("one above largest") << "922337203685477.5808" << refused;
    QTest::newRow("one below most negative") << "-922337203685477.5809" << refused;
    QTest::newRow("rounded above largest") << "922337203685477.58075" << refused;
    QTest::newRow("whole part too large") << "922337203685478" << refused;
    QTest::newRow("seventeen nines") << "99999999999999999" << refused;
    QTest::newRow("far too many digits") << "123456789012345678901234567890" << refused;

    QTest::newRow("empty") << "" << refused;
    QTest::newRow("only a space") << " " << refused;
    QTest::newRow("only a full-width space") << "　" << refused;
    QTest::newRow("letters") << "abc" << refused;
    QTest::newRow("exponent") << "1e3" << refused;
    QTest::newRow("lone plus") << "+" << refused;
    QTest::newRow("lone point") << "." << refused;
    QTest::newRow("minus point") << "-." << refused;
    QTest::newRow("inner space") << "1 2" << refused;
    QTest::newRow("space after sign") << "- 2" << refused;
    QTest::newRow("two signs") << "+-2" << refused;
    QTest::newRow("two minus signs") << "--2" << refused;
    QTest::newRow("two points") << "1.2.3" << refused;
    QTest::newRow("trailing sign") << "2-" << refused;
    QTest::newRow("decimal comma") << "2,5" << refused;
    QTest::newRow("tab") << "\t2" << refused;
    QTest::newRow("kanji numeral") << "二" << refused;
    QTest::newRow("multiplication sign") << "×2" << refused;
}

void DecimalReaderTest::reads()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<std::int64_t>, units);

    const std::optional<FixedPoint> read = chem::readDecimal(typed.toStdString());
    const QString seen = read ? QString::number(read->units()) : QStringLiteral("refused");
    const QString expected = units ? QString::number(*units) : QStringLiteral("refused");
    QCOMPARE(seen, expected);
}

void DecimalReaderTest::multiplierOfTypedNumber_data()
{
    QTest::addColumn<QString>("typed");
    // The whole multiplier the number stands for, or none when it does not fit 16 bits.
    QTest::addColumn<std::optional<int>>("multiplier");

    QTest::newRow("2.5 to even") << "2.5" << std::optional<int>(2);
    QTest::newRow("3.5 to even") << "3.5" << std::optional<int>(4);
    QTest::newRow("largest") << "32767" << std::optional<int>(32767);
    QTest::newRow("just below the largest half") << "32767.4999" << std::optional<int>(32767);
    QTest::newRow("half above the largest") << "32767.5" << std::optional<int>();
    QTest::newRow("most negative") << "-32768" << std::optional<int>(-32768);
    QTest::newRow("half below the most negative, to even")
        << "-32768.5" << std::optional<int>(-32768);
    QTest::newRow("below the most negative") << "-32768.5001" << std::optional<int>();
    QTest::newRow("far out") << "40000" << std::optional<int>();
    QTest::newRow("full-width far out") << "－１００００００" << std::optional<int>();
}

void DecimalReaderTest::multiplierOfTypedNumber()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<int>, multiplier);

    const std::optional<FixedPoint> read = chem::readDecimal(typed.toStdString());
    QVERIFY2(read, "the number itself must read");
    const std::optional<std::int16_t> rounded = chem::roundToMultiplier(*read);
    const QString seen = rounded ? QString::number(*rounded) : QStringLiteral("out of range");
    const QString expected =
        multiplier ? QString::number(*multiplier) : QStringLiteral("out of range");
    QCOMPARE(seen, expected);
}

QTEST_APPLESS_MAIN(DecimalReaderTest)
#include "test_decimal_reader.moc"
