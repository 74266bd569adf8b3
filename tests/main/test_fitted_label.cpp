// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT

// A fitted label keeps its designed size for a text that fits, to the last pixel, and is set
// smaller only for one that would be cut off.
#include "ui/main/fitted_label.h"

#include <QFontMetrics>
#include <QtTest>

class FittedLabelTest : public QObject {
    Q_OBJECT
private slots:
    void shrinksOnlyTextThatDoesNotFit_data();
    void shrinksOnlyTextThatDoesNotFit();
};

void FittedLabelTest::shrinksOnlyTextThatDoesNotFit_data()
{
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("a pixel to spare") << 1 << false;
    QTest::newRow("exactly its width") << 0 << false;
    QTest::newRow("a pixel short") << -1 << true;
}

void FittedLabelTest::shrinksOnlyTextThatDoesNotFit()
{
    QFETCH(int, spare);
    QFETCH(bool, shrunk);
    QFont designed;
    designed.setPixelSize(12);
    const QString text = QStringLiteral("32767.5");
    const int width = QFontMetrics(designed).horizontalAdvance(text);
    QWidget window;
    mainwindow::FittedLabel label(designed, &window);
    label.setGeometry(0, 0, width + spare, 30);
    label.setFittedText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label.contentsRect().width(), width + spare);
    QCOMPARE(label.font().pixelSize() < designed.pixelSize(), shrunk);
    // Set smaller, the text fits.
    QVERIFY(QFontMetrics(label.font()).horizontalAdvance(text) <= width + spare);
}

QTEST_MAIN(FittedLabelTest)
#include "test_fitted_label.moc"
