#pragma once

#include <QColor>

// The 16 colours of the classic palette; every picture is painted in these only.
namespace pictures::colours {

inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor lightGrey{192, 192, 192};
inline const QColor darkGrey{128, 128, 128};
inline const QColor red{255, 0, 0};
inline const QColor darkRed{128, 0, 0};
inline const QColor brightGreen{0, 255, 0};
inline const QColor green{0, 128, 0};
inline const QColor blue{0, 0, 255};
inline const QColor navy{0, 0, 128};
inline const QColor yellow{255, 255, 0};
inline const QColor olive{128, 128, 0};
inline const QColor cyan{0, 255, 255};
inline const QColor teal{0, 128, 128};
inline const QColor magenta{255, 0, 255};
inline const QColor purple{128, 0, 128};

} // namespace pictures::colours
