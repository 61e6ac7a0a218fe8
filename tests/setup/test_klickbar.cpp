// Every control of the installer takes its own clicks, in each of its seven languages: on
// every page of the wizard, from the language choice to the installation's page, and in
// the registration window, the window finds each visible, enabled control (or one of its
// children) at the control's centre and at its corners. Each finding names the language,
// the page and what lies over what.
#include "Mausklick.h"
#include "SetupFixture.h"

#include <QApplication>

using namespace setuptest;
using kvx::test::KlickAnStelle;
using kvx::test::UeberdeckungPruefen;
using zbsetup::SeitenNr;
using zbsetup::SprachNr;

namespace {

class Klickbar : public SetupTest {};

TEST_F(Klickbar, EveryPageAndTheRegistrationWindowInEveryLanguage)
{
    // A file where the target folder belongs: the installation stops at its first step
    // and page 6 stays on the screen.
    const QString sperre = QDir::currentPath() + QStringLiteral("/GESPERRT");
    ASSERT_TRUE(writeAll(sperre, "a file, not a folder"));
    for (int sprache = 0; sprache < 7; ++sprache) {
        const QString edition = QLatin1String(kProgramFiles[sprache]);
        form.reset();
        zbsetup::ZBSetmaZuruecksetzen();
        form = std::make_unique<zbsetup::TSetForm>();
        form->show();
        QApplication::processEvents();
        const auto seite = [&](const QString& was, std::initializer_list<QWidget*> gezeigt) {
            UeberdeckungPruefen(edition + QStringLiteral(", ") + was, form.get(), gezeigt);
        };
        const auto weiter = [&](int nach) {
            KlickAnStelle(form->knWeiter);
            QApplication::processEvents();
            ASSERT_EQ(SeitenNr, nach) << edition.toStdString();
        };

        seite(QStringLiteral("page 1"), {form->SprachWahl, form->knWeiter, form->knExit});
        // A radio item takes the click on its circle and its text.
        QAbstractButton* punkt = form->SprachWahl->button(sprache);
        KlickAnStelle(punkt, Qt::LeftButton, QPoint(6, punkt->height() / 2));
        ASSERT_EQ(form->SprachWahl->itemIndex(), sprache) << edition.toStdString();
        seite(QStringLiteral("page 1, language chosen"), {punkt, form->knWeiter});
        weiter(2);
        ASSERT_EQ(SprachNr, sprache);
        seite(QStringLiteral("page 2"), {form->VerzWahl, form->knBack, form->knWeiter, form->knExit});
        form->VerzWahl->setText(sperre);
        weiter(3);
        seite(QStringLiteral("page 3"), {form->knBack, form->knWeiter, form->knExit});
        weiter(4);
        seite(QStringLiteral("page 4"), {form->NaEdit, form->faEdit, form->EmailEdit, form->knWeiter});
        form->NaEdit->setText(QStringLiteral("Erika Muster"));
        form->faEdit->setText(QStringLiteral("Muster AG"));
        weiter(5);
        seite(QStringLiteral("page 5"), {form->knBack, form->knWeiter, form->knExit});
        weiter(6);
        seite(QStringLiteral("page 6"), {form->knExit});

        // The registration window in the language the wizard took.
        reg->show();
        QApplication::processEvents();
        UeberdeckungPruefen(edition + QStringLiteral(", registration window"), reg.get(),
                            {reg->wknprint, reg->wknexit});
        reg->hide();
    }
    EXPECT_TRUE(exitCodes.empty());
}

} // namespace
