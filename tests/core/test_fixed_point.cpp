// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "chem/fixed_point.h"
#include "chem/multiplier_rounding.h"

#include <QtTest>

#include <limits>

using chem::FixedPoint;

Q_DECLARE_METATYPE(std::int64_t)

class FixedPointTest : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void integerText_data();
    void integerText();
    void constantsAreExact();
    void rounding_data();
    void rounding();
};

void FixedPointTest::text_data()
{
    QTest::addColumn<std::int64_t>("units");
    QTest::addColumn<QString>("expected");

    QTest::newRow("three decimals") << std::int64_t(10080) << "1.008";
    QTest::newRow("whole") << std::int64_t(160000) << "16";
    QTest::newRow("one decimal") << std::int64_t(391000) << "39.1";
    QTest::newRow("sum") << std::int64_t(330080) << "33.008";
    QTest::newRow("large") << std::int64_t(100789920) << "10078.992";
    QTest::newRow("zero") << std::int64_t(0) << "0";
    QTest::newRow("negative") << std::int64_t(-30240) << "-3.024";
    QTest::newRow("half") << std::int64_t(5000) << "0.5";
    QTest::newRow("minus half") << std::int64_t(-5000) << "-0.5";
    QTest::newRow("smallest step") << std::int64_t(1) << "0.0001";
    QTest::newRow("minus smallest step") << std::int64_t(-1) << "-0.0001";
    QTest::newRow("inner zeros kept") << std::int64_t(10005) << "1.0005";
    QTest::newRow("negative whole") << std::int64_t(-20000) << "-2";
    QTest::newRow("largest") << std::numeric_limits<std::int64_t>::max() << "922337203685477.5807";
    QTest::newRow("most negative")
        << std::numeric_limits<std::int64_t>::min() << "-922337203685477.5808";
}

void FixedPointTest::text()
{
    QFETCH(std::int64_t, units);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FixedPoint::fromUnits(units).text()), expected);
}

void FixedPointTest::integerText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("twelve") << 12 << "12";
    QTest::newRow("negative") << -3 << "-3";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("lowest") << -32768 << "-32768";
}

void FixedPointTest::integerText()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(chem::integerText(std::int16_t(value))), expected);
}

void FixedPointTest::constantsAreExact()
{
    constexpr FixedPoint hydrogen = FixedPoint::constant("1.008");
    static_assert(hydrogen.units() == 10080);
    static_assert(FixedPoint::constant("16.0").units() == 160000);
    static_assert(FixedPoint::constant("260").units() == 2600000);
    // 9999 hydrogens: a binary float would drift here, the count of ten-thousandths does not.
    QCOMPARE(QString::fromStdString(hydrogen.times(9999).text()), QStringLiteral("10078.992"));
    QCOMPARE(QString::fromStdString(hydrogen.times(-3).text()), QStringLiteral("-3.024"));
}

void FixedPointTest::rounding_data()
{
    QTest::addColumn<std::int64_t>("units");
    QTest::addColumn<int>("expected"); // a value outside 16 bits means "refused"

    QTest::newRow("2.4") << std::int64_t(24000) << 2;
    QTest::newRow("2.5 to even") << std::int64_t(25000) << 2;
    QTest::newRow("2.6") << std::int64_t(26000) << 3;
    QTest::newRow("3.5 to even") << std::int64_t(35000) << 4;
    QTest::newRow("-2.5 to even") << std::int64_t(-25000) << -2;
    QTest::newRow("-3.5 to even") << std::int64_t(-35000) << -4;
    QTest::newRow("-2.6") << std::int64_t(-26000) << -3;
    QTest::newRow("-2.4") << std::int64_t(-24000) << -2;
    QTest::newRow("0.5") << std::int64_t(5000) << 0;
    QTest::newRow("-0.5") << std::int64_t(-5000) << 0;
    QTest::newRow("-1") << std::int64_t(-10000) << -1;
    QTest::newRow("32767.4 fits") << std::int64_t(327674000) << 32767;
    QTest::newRow("32767.5 does not") << std::int64_t(327675000) << 32768;
    QTest::newRow("-32768.5 to even fits") << std::int64_t(-327685000) << -32768;
    QTest::newRow("-32768.6 does not") << std::int64_t(-327686000) << -32769;
    QTest::newRow("most negative") << std::numeric_limits<std::int64_t>::min() << -32769;
    QTest::newRow("largest") << std::numeric_limits<std::int64_t>::max() << 32768;
}

void FixedPointTest::rounding()
{
    QFETCH(std::int64_t, units);
    QFETCH(int, expected);
    const std::optional<std::int16_t> rounded =
        chem::roundToMultiplier(FixedPoint::fromUnits(units));
    if (expected < -32768 || expected > 32767)
        QVERIFY2(!rounded, qPrintable(QString::number(rounded.value_or(0))));
    else
        QCOMPARE(rounded.value_or(-1), std::int16_t(expected));
}

QTEST_APPLESS_MAIN(FixedPointTest)
#include "test_fixed_point.moc"
