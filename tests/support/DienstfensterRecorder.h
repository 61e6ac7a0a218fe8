// A stand-in for the window side of the link's services in the suites of the link, which run
// without windows: it keeps what the link showed (boxes, the busy notice and its text, the
// hourglass, the debug window's memo lines), answers each box through `antwort` (none
// pressed while it is empty) and logs every call in order.
#pragma once

#include "Dienstfenster.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kvx::test {

class DienstfensterRecorder : public Dienstfenster {
public:
    platform::MsgAnswer BoxZeigen(const platform::MessageBoxRequest& box) override
    {
        aufrufe << QStringLiteral("Box ") + box.text;
        return antwort ? antwort(box) : platform::MsgAnswer::None;
    }
    void HinweisZeigen(const QString& text) override
    {
        hinweisSichtbar = true;
        hinweisText = text;
        aufrufe << QStringLiteral("Hinweis zeigen ") + text;
    }
    void HinweisVerbergen() override
    {
        hinweisSichtbar = false;
        aufrufe << QStringLiteral("Hinweis verbergen");
    }
    void SanduhrSetzen(bool an) override
    {
        sanduhr = an;
        aufrufe << (an ? QStringLiteral("Sanduhr") : QStringLiteral("Normaler Zeiger"));
    }
    void DebugMemoZeile(const QString& text) override { memo << text; }

    std::function<platform::MsgAnswer(const platform::MessageBoxRequest&)> antwort;
    bool hinweisSichtbar = false;
    QString hinweisText;
    bool sanduhr = false;
    QStringList memo;
    QStringList aufrufe; // every call in order
};

} // namespace kvx::test
