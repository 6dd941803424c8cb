#pragma once
// The boundary between the engine's CP932 texts and Windows colour values and Qt's strings and colours.

#include <QColor>
#include <QPalette>
#include <QString>
#include <string>
#include <string_view>

#include "core/Cp932.h"
#include "core/WinColour.h"

namespace zazeri {

inline QString FromCp932(std::string_view cp932) {
    return QString::fromStdString(Cp932ToUtf8(cp932));
}

inline std::string ToCp932(const QString& text) {
    return Utf8ToCp932(text.toStdString());
}

// A caption or message written in the source (UTF-8).
inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A stored colour on the screen; system colours come from the palette.
QColor ToQColor(WinColour colour, const QPalette& palette);
// A chosen screen colour as the files store it.
WinColour FromQColor(const QColor& colour);

}  // namespace zazeri
