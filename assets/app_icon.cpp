#include "app_icon.h"

namespace pictures {

QIcon appIcon() { return {}; }

} // namespace pictures
