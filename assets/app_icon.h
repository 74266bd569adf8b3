#pragma once

#include <QIcon>
#include <QImage>

namespace pictures {

// The program's icon: a small figure on a blue square with a light-blue frame, designed at
// 32 x 32 in 16 colours and drawn by the same code at any larger size.
QImage iconImage(int size = 32);
QIcon appIcon();

} // namespace pictures
