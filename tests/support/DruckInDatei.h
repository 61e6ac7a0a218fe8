// A machine without a printer, for the printouts' suites: the real printer object, which
// prints into a PDF file, and its print dialog answered as a user who keeps the file the
// dialog offers or types another name into it.
#pragma once

#include "PrintDialog.h"
#include "PrinterCanvas.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kvx::test {

class DruckInDatei {
public:
    DruckInDatei()
    {
        // No print server to ask, whatever the machine has: the dialog can offer files only.
        qputenv("CUPS_SERVER", "/nonexistent/kvx-cups.sock");
        m_drucker = std::make_unique<platform::QtPrinterCanvas>();
        m_vorher = platform::setPrinter(m_drucker.get());
        platform::setPrintDialogAnswerer([this](platform::PrinterCanvas& p) {
            QPrinter* q = p.qPrinter();
            angeboten << (q ? q->outputFileName() : QString());
            if (q && !gewaehlt.isEmpty())
                q->setOutputFileName(gewaehlt);
            return true;
        });
    }
    ~DruckInDatei()
    {
        platform::setPrintDialogAnswerer({});
        platform::setPrinter(m_vorher);
    }
    DruckInDatei(const DruckInDatei&) = delete;
    DruckInDatei& operator=(const DruckInDatei&) = delete;

    static bool OhneDrucker() { return QPrinterInfo::availablePrinters().isEmpty(); }

    // A PDF file that a printout wrote.
    static bool IstPdf(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
    }

    // Three printouts through `drucken`, each asking the dialog once: into a file typed into
    // the dialog, into another typed one (the first stays as it was), and into the file the
    // dialog offers, which is named after the job `auftrag` every time.
    void DreimalDrucken(const std::function<void()>& drucken, const QString& auftrag, const QString& ordner)
    {
        ASSERT_TRUE(OhneDrucker()) << "the suite plays a machine without a printer";
        const QString erste = ordner + QStringLiteral("/erste Wahl.pdf");
        const QString zweite = ordner + QStringLiteral("/zweite Wahl.pdf");
        angeboten.clear();

        gewaehlt = erste;
        drucken();
        ASSERT_EQ(angeboten.size(), 1) << "no print dialog";
        EXPECT_EQ(QFileInfo(angeboten[0]).fileName().toStdString(), (auftrag + QStringLiteral(".pdf")).toStdString())
            << "offered first";
        const QString angebot = angeboten[0];
        EXPECT_TRUE(IstPdf(erste)) << "the file typed into the dialog";
        EXPECT_FALSE(QFile::exists(angebot)) << "printed into the offered file instead of the typed one";
        QFile f(erste);
        const QByteArray vorher = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        f.close();

        gewaehlt = zweite;
        drucken();
        ASSERT_EQ(angeboten.size(), 2);
        EXPECT_EQ(angeboten[1].toStdString(), angebot.toStdString()) << "offered second";
        EXPECT_TRUE(IstPdf(zweite)) << "the second file typed into the dialog";
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == vorher) << "the first printout overwritten";
        EXPECT_FALSE(QFile::exists(angebot));

        gewaehlt.clear();
        drucken();
        ASSERT_EQ(angeboten.size(), 3);
        EXPECT_EQ(angeboten[2].toStdString(), angebot.toStdString()) << "offered third";
        EXPECT_TRUE(IstPdf(angebot)) << "the file the dialog offered and the user kept";
        QFile::remove(angebot);
    }

    // The file name typed into the dialog (a full path); empty keeps the offered one.
    QString gewaehlt;
    // The file the dialog offered, at each opening.
    QStringList angeboten;

private:
    std::unique_ptr<platform::QtPrinterCanvas> m_drucker;
    platform::PrinterCanvas* m_vorher = nullptr;
};

} // namespace kvx::test
