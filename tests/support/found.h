// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTest>

namespace testsupport {

// The child of parent with that type and name. When there is none the test fails, naming
// what is missing, and the result is null: a caller takes it through REQUIRE_FOUND.
template <class Child = QWidget> Child* child(const QObject* parent, const QString& name)
{
    Child* found = parent ? parent->findChild<Child*>(name) : nullptr;
    if (!found)
        QTest::qFail(
            qPrintable(QStringLiteral("%1 has no %2")
                           .arg(parent ? parent->objectName() : QStringLiteral("nothing"), name)),
            __FILE__, __LINE__);
    return found;
}

} // namespace testsupport

// Qt Test's checks return only from the function they stand in, so a helper that fails can
// only hand back null. Taking its result into `variable` through this returns from the
// caller as well, so that nothing goes on to use the null pointer.
#define REQUIRE_FOUND(variable, lookup)                                                            \
    auto* const variable = (lookup);                                                               \
    if (!variable)                                                                                 \
    return
