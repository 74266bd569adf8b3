// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "length_limit.h"

#include <utility>

namespace dialogs {

LengthLimit::LengthLimit(qsizetype limit, std::function<void()> refused, QObject* parent)
    : QValidator(parent)
    , limit_(limit)
    , refused_(std::move(refused))
{
}

QValidator::State LengthLimit::validate(QString& input, int&) const
{
    if (input.size() <= limit_)
        return Acceptable;
    refused_();
    return Invalid;
}

} // namespace dialogs
