// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

#include <functional>

namespace dialogs {

// Refuses, whole, an edit of a text box that would make its text longer than the limit:
// the box keeps the text it had, and the refusal is reported so that the window can say so.
// The box itself must take text of any length (QLineEdit::setMaxLength), or it would cut a
// longer insertion to fit before this sees it.
class LengthLimit : public QValidator {
public:
    LengthLimit(qsizetype limit, std::function<void()> refused, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    qsizetype limit_;
    std::function<void()> refused_;
};

} // namespace dialogs
