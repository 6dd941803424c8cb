// Qt's own texts in Japanese for zazeri and nappo.
#pragma once

namespace zazeri {

// Qt's Japanese catalogue installed on the running application, whatever the locale: the buttons of message
// boxes, the file, colour and print dialogs and a line editor's menu then speak the program's language.
// False when the catalogue is not on this machine (Qt's English texts stay).
bool InstallJapaneseQtTexts();

}  // namespace zazeri
