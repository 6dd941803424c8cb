// The program icon of zazeri and nappo, from the images built into each program.
#pragma once

#include <QIcon>

namespace zazeri {

// Every size of the icon (the desktop picks the one it shows); the same images the icon theme gets.
QIcon ProgramIcon();

}  // namespace zazeri
