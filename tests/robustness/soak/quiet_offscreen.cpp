// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "quiet_offscreen.h"

#include <QString>
#include <QtGlobal>

namespace robustness {
namespace {

QtMessageHandler previousHandler = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        message.contains(QLatin1String("does not support propagateSizeHints()")))
        return;
    previousHandler(type, context, message);
}

} // namespace

void dropOffscreenSizeHintWarnings()
{
    previousHandler = qInstallMessageHandler(handler);
}

} // namespace robustness
