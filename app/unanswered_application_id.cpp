// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "unanswered_application_id.h"

namespace app {

bool isApplicationIdSet(const QDBusMessage& call)
{
    const QVariantList arguments = call.arguments();
    return call.interface() == u"org.freedesktop.DBus.Properties" && call.member() == u"Set" &&
           call.signature() == u"ssv" &&
           arguments.at(0).toString() == u"org.a11y.atspi.Application" &&
           arguments.at(1).toString() == u"Id";
}

} // namespace app
