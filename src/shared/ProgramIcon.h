// The program icon of zazeri and nappo, and the tray images, from the images built into each program.
#pragma once

#include <QIcon>

namespace zazeri {

// Every size of the icon (the desktop picks the one it shows); the same images the icon theme gets.
QIcon ProgramIcon();

// The tray images by IconSelect (the tray icon of zazeri, nappo's icon and the settings dialog's preview).
constexpr int kTrayImageCount = 2;
// A number without an image gives image 0: a blank tray icon would leave the program out of reach.
int TrayImageNumber(int iconSelect);
QIcon TrayImage(int iconSelect);

}  // namespace zazeri
