#include "shared/ProgramIcon.h"

namespace zazeri {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zazeri-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace zazeri
