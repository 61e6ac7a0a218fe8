// The listings of the main program on the printer (register listings of the register
// editor and of the data-set information dialog, the value printout): "Courier New" 11 pt,
// from the left edge x = 200 and the first line y = 200 in the printer's device units, each
// line advancing by the text height of its first text + 3. A line that would run past the
// foot of the page (the same 200 units from it as the first line from the top) starts a new
// page at y = 200.
#pragma once

#include <QString>

#include <initializer_list>

namespace kvx {

namespace platform {
class PrinterCanvas;
}

class Listendruck {
public:
    static constexpr int Links = 200;
    static constexpr int Oben = 200;
    static constexpr int Abstand = 3;

    explicit Listendruck(platform::PrinterCanvas& canvas);
    // Ends a job still running (a listing left early).
    ~Listendruck();
    Listendruck(const Listendruck&) = delete;
    Listendruck& operator=(const Listendruck&) = delete;

    // Begins the print job on the printer the print dialog chose and sets the font. False
    // when the printer refused the job.
    bool beginnen();
    // Ends the print job. False when the printer reported a failure.
    bool beenden();

    // One text at x = 200; the line advances by its height + 3.
    void zeile(const QString& text);
    // Several texts on one line, each at x = 200 + its offset; empty texts print nothing.
    // The line advances by the height of the first text + 3.
    struct Spalte {
        int versatz;
        QString text;
    };
    void zeile(std::initializer_list<Spalte> spalten);
    // n blank lines: each one more step of the height of the last line + 3.
    void leerzeilen(int n = 1);

    int y() const { return m_y; }
    int seite() const { return m_seite; }

private:
    // Starts a new page when a line of height h no longer fits on this one.
    void platzFuer(int h);

    platform::PrinterCanvas& m_canvas;
    int m_y = Oben;
    int m_letzteHoehe = 0;
    int m_seite = 1;
    bool m_laeuft = false;
};

} // namespace kvx
