#pragma once

#include <QIcon>

namespace pictures {

QIcon appIcon();

} // namespace pictures
