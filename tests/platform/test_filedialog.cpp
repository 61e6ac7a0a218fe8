// Tests of the open and save dialogs' seam: the class library's filter in Qt's form, and the
// scripted answerer standing in for the dialog (a cancelled dialog leaves the file name).
#include "FileDialog.h"

#include <gtest/gtest.h>

using namespace kvx::platform;

TEST(FileDialog, FilterInQtsForm)
{
    struct Fall {
        const char* name;
        const char* filter;
        const char* qt;
    };
    const Fall faelle[] = {
        {"one pair", "KELVARO|*.CA4", "KELVARO (*.CA4)"},
        {"blanks around the parts", "KELVARO | *.*", "KELVARO (*.*)"},
        {"two pairs", "KELVARO|*.CA4|KELVARO alt | *.BA4", "KELVARO (*.CA4);;KELVARO alt (*.BA4)"},
        {"several patterns", "Texte|*.txt;*.ini", "Texte (*.txt *.ini)"},
        {"a description without a pattern is dropped", "KELVARO|*.CA4|alt", "KELVARO (*.CA4)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(qtNameFilter(QString::fromUtf8(f.filter)), QString::fromUtf8(f.qt));
    }
}

TEST(FileDialog, DerAntwortgeberWaehltOderBrichtAb)
{
    std::vector<FileDialogRequest> fragen;
    QString antwort = QStringLiteral("/tmp/x/MESS.CA4");
    setFileDialogAnswerer([&](const FileDialogRequest& r) {
        fragen.push_back(r);
        return antwort;
    });
    FileDialog speichern(FileDialog::Mode::Save);
    speichern.Filter = QStringLiteral("KELVARO|*.CA4");
    ASSERT_TRUE(speichern.execute());
    EXPECT_EQ(speichern.FileName, antwort);

    FileDialog oeffnen(FileDialog::Mode::Open);
    oeffnen.FileName = QStringLiteral("vorher");
    antwort.clear();
    EXPECT_FALSE(oeffnen.execute());
    EXPECT_EQ(oeffnen.FileName, QStringLiteral("vorher"));
    setFileDialogAnswerer({});

    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[0].mode, FileDialog::Mode::Save);
    EXPECT_EQ(fragen[0].filter, QStringLiteral("KELVARO|*.CA4"));
    EXPECT_EQ(fragen[1].mode, FileDialog::Mode::Open);
    EXPECT_EQ(fragen[1].fileName, QStringLiteral("vorher"));
}

// Headless and unscripted, nobody could choose: cancelled at once instead of waiting.
TEST(FileDialog, OhneAntwortgeberUndBildschirmAbgebrochen)
{
    FileDialog oeffnen(FileDialog::Mode::Open);
    EXPECT_FALSE(oeffnen.execute());
}
