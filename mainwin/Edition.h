// What differs between the seven editions of the program besides their texts: the
// edition's language, its help file and the loading of its text catalogues. Edition.cpp
// is compiled into each edition's program with KVX_EDITION set to the edition ("de",
// "en", "fr", "it", "nl", "po", "sp"), never into the mainwin library; serves the program
// block and the help calls of the main window.
#pragma once

#include <QString>

class QApplication;

namespace kvx {

// The edition as the program file names it: "de", "en", "fr", "it", "nl", "po", "sp".
QString EditionKennung();
// Its language as Qt names it: "de", "en", "fr", "it", "nl", "pt", "es".
QString EditionSprache();

// The edition's help file: "KVXDE.HLP" for German, "KVXEN.HLP" for the six others.
QString HilfeDatei();

// Installs the edition's own catalogue (embedded in the program; German needs none) and
// Qt's catalogue of its language, so that standard buttons and dialogs speak it too.
// Called once by the program block before any window is created.
void EditionLaden(QApplication& app);

} // namespace kvx
