// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
// Replays the kept fuzzing corpus through the same checks as the fuzz target, so that the
// interesting inputs stay covered in every build, with or without clang.
#include "decimal_text_check.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class DecimalCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void corpusInput_data();
    void corpusInput();
};

void DecimalCorpusTest::corpusInput_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(HAKARIDON_DECIMAL_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(names.size() >= 20,
             qPrintable(QStringLiteral("corpus at %1 is missing").arg(corpus.path())));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void DecimalCorpusTest::corpusInput()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray input = file.readAll();
    const auto fault = robustness::findDecimalTextFault(
        std::string_view(input.constData(), std::size_t(input.size())));
    QVERIFY2(!fault, fault ? fault->c_str() : "");
}

QTEST_APPLESS_MAIN(DecimalCorpusTest)
#include "test_decimal_corpus.moc"
