#include "Settings.h"

namespace settings {

std::unique_ptr<QSettings> open()
{
    // Named here rather than through the application's organisation, which
    // the game leaves empty (Qt would file the store as "Unknown Organization").
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kraterfahrt"),
                                       QStringLiteral("Kraterfahrt"));
}

}  // namespace settings
