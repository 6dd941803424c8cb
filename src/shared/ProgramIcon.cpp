#include "shared/ProgramIcon.h"

namespace zazeri {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zazeri-%1.png").arg(size), QSize(size, size));
    return icon;
}

int TrayImageNumber(int iconSelect) {
    return iconSelect >= 0 && iconSelect < kTrayImageCount ? iconSelect : 0;
}

QIcon TrayImage(int iconSelect) {
    static const char* const kTrayImages[kTrayImageCount] = {":/icons/tray-overtime.png",
                                                             ":/icons/tray-computer.png"};
    return QIcon(QString::fromLatin1(kTrayImages[TrayImageNumber(iconSelect)]));
}

}  // namespace zazeri
