// The window side of the link's services.
#include "Linkfenster.h"

#include "Cursor.h"
#include "Dienstfenster.h"
#include "MessageBox.h"
#include "ZbalertFenster.h"
#include "ZbdebugFenster.h"

namespace kvx {

namespace {

class Fenster : public Dienstfenster {
public:
    platform::MsgAnswer BoxZeigen(const platform::MessageBoxRequest& box) override
    {
        return platform::showMessageBox(box);
    }
    void HinweisZeigen(const QString& text) override
    {
        TAlertForm* f = AlertForm();
        f->show();
        f->AlertFeld->setText(text);
    }
    void HinweisVerbergen() override { AlertForm()->hide(); }
    void SanduhrSetzen(bool an) override
    {
        if (an)
            platform::setHourglassCursor();
        else
            platform::setDefaultCursor();
    }
    void DebugMemoZeile(const QString& text) override
    {
        if (TDebug* d = Debug())
            d->DebugTxt->appendPlainText(text);
    }
};

Fenster g_fenster;

} // namespace

void LinkfensterEinrichten()
{
    DienstfensterSetzen(&g_fenster);
}

void LinkfensterZuruecksetzen()
{
    delete Debug();
    ZbalertZuruecksetzen();
}

} // namespace kvx
