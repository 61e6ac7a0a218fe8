// The edition texts of the main window: the table of the 290 texts that TexteSetzen
// writes into TKVXFORM's controls when the form is shown, each as its German text marked
// for translation (context "TexteSetzen", the place of use as disambiguation, so that one
// German text can read differently per control in an edition), and the few texts of
// other places whose contexts the editions' catalogues share with them. Serves the main
// form and the tests of the editions' catalogues.
#pragma once

#include <QString>

#include <span>

class QObject;
class QWidget;

namespace kvx {

// What a row writes into its control.
enum class TextArt {
    Caption, // menu item, label, button, group box or radio group caption
    Item,    // line `Index` of a radio group's item list
    Tab,     // caption of page `Index` of the demo type notebook
    Hint,    // tool tip
};

// One German text with its translation context's disambiguation, in the shape that
// QT_TRANSLATE_NOOP3 gives.
struct MarkierterText {
    const char* source;
    const char* comment;
};

struct TexteSetzenZeile {
    const char* Steuerelement; // the control's objectName
    TextArt Art;
    int Index;
    MarkierterText Text; // context "TexteSetzen"; comment "<control>[ <kind>]"
};

// The rows in the order TexteSetzen writes them.
std::span<const TexteSetzenZeile> TexteSetzenTabelle();

// The row's text in the running edition.
QString TexteSetzenText(const TexteSetzenZeile& Zeile);
// The text of the row for this control, kind and index in the running edition; empty
// when there is no such row. The display build resets some of these captions and takes
// them from here so that they stay in the edition's language.
QString TexteSetzenText(const char* Steuerelement, TextArt Art = TextArt::Caption, int Index = 0);

// Sets the hint (tool tip) of a control, a widget or a menu item. Hints break their
// lines at "\r" as every text of the program does; the tool tip shows those breaks.
void HinweisSetzen(QObject* Ziel, const QString& Text);

// Writes every row into the control of `form` (or of its descendants, menu items
// included) whose objectName is the row's control name. A control the form lacks is
// skipped.
void TexteSetzen(QWidget* form);

// Texts used elsewhere that every edition translates with the same context: the
// connection status texts (context "Verbindungsstatus", shared by the link and the main
// window) and the main form's own messages that the editions' tables give (context
// "kvx::TKVXFORM", as tr() in TKVXFORM gives it).
struct Editionstext {
    const char* Kontext;
    const char* Deutsch;
};
std::span<const Editionstext> WeitereEditionstexte();

} // namespace kvx
