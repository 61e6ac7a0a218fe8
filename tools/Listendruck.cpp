#include "Listendruck.h"

#include "PrinterCanvas.h"

namespace kvx {

Listendruck::Listendruck(platform::PrinterCanvas& canvas) : m_canvas(canvas) {}

Listendruck::~Listendruck()
{
    if (m_laeuft)
        m_canvas.endDoc();
}

bool Listendruck::beginnen()
{
    m_canvas.setMapMode(platform::MapMode::Text);
    m_canvas.setTextAlign(platform::TextAlign::LeftTop);
    m_canvas.setFontName(QStringLiteral("Courier New"));
    m_canvas.setFontSize(11);
    m_canvas.setFontBold(false);
    m_y = Oben;
    m_seite = 1;
    m_letzteHoehe = m_canvas.textHeight(QStringLiteral("X"));
    m_laeuft = m_canvas.beginDoc();
    return m_laeuft;
}

bool Listendruck::beenden()
{
    if (!m_laeuft)
        return false;
    m_laeuft = false;
    return m_canvas.endDoc();
}

void Listendruck::platzFuer(int h)
{
    // A page always takes at least one line, however small the paper.
    if (m_y > Oben && m_y + h > m_canvas.pageHeight() - Oben) {
        m_canvas.newPage();
        ++m_seite;
        m_y = Oben;
    }
}

void Listendruck::zeile(const QString& text)
{
    zeile({{0, text}});
}

void Listendruck::zeile(std::initializer_list<Spalte> spalten)
{
    const int h = m_canvas.textHeight(spalten.size() ? spalten.begin()->text : QString());
    platzFuer(h);
    for (const Spalte& s : spalten)
        if (!s.text.isEmpty())
            m_canvas.textOut(Links + s.versatz, m_y, s.text);
    m_letzteHoehe = h;
    m_y += h + Abstand;
}

void Listendruck::leerzeilen(int n)
{
    // A blank line past the foot of a page carries nothing over: the next line starts the
    // new page at its top.
    m_y += n * (m_letzteHoehe + Abstand);
}

} // namespace kvx
