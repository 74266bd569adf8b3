// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "window_destroy_subscription_fix.h"

#include <QString>

#include <cstring>

namespace app {
namespace {

QtMessageHandler earlierHandler = nullptr;

bool isWindowDestroySubscription(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message)
{
    return type == QtWarningMsg && context.category &&
           std::strcmp(context.category, "qt.accessibility.atspi") == 0 &&
           message.startsWith(u"Subscription string not handled:") &&
           message.contains(u"Window:Destroy", Qt::CaseInsensitive);
}

void passOnAllButWindowDestroySubscription(QtMsgType type, const QMessageLogContext& context,
                                           const QString& message)
{
    if (!isWindowDestroySubscription(type, context, message))
        earlierHandler(type, context, message);
}

} // namespace

void quietWindowDestroySubscription()
{
    if constexpr (!bridgeWarnsOfWindowDestroySubscription)
        return;
    if (!earlierHandler)
        earlierHandler = qInstallMessageHandler(passOnAllButWindowDestroySubscription);
}

} // namespace app
