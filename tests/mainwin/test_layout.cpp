// The setting pages in every edition: for every demo type and a level sensor, no two shown
// controls of a page overlap, none runs past its page, and every label, radio item and
// group title shows its text whole; the German edition keeps the designed places.
// With KVX_SCREENS naming a folder, every page checked is also saved there as a PNG
// (EDITION_TYPE_PAGE.png) for a look by eye.
#include "HauptformFixture.h"

#include <QDir>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTranslator>

using namespace kvx;
using namespace kvx::test;

namespace {

struct Edition {
    const char* name;    // as the program file names it
    const char* sprache; // its catalogue kvx_XX.qm; German has none
};

void PrintTo(const Edition& e, std::ostream* os)
{
    *os << e.name;
}

const Edition Editionen[] = {
    {"de", nullptr}, {"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"nl", "nl"}, {"po", "pt"}, {"sp", "es"},
};

const char* const DemoTypen[] = {
    "DL7400", "DL7200", "DL7120", "DL780", "DL8400", "DL8200", "DL8120", "DL880", "DL860",
    "DK400S", "DK200S", "DK400A", "DK200A", "DK400F", "DK200F", "DK400P", "DK200P",
};

// A group's title is whole when its letters end inside the frame; trailing blanks may run
// under it.
bool TitelPasst(const QGroupBox* g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = g->alignment();
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    QString titel = g->title();
    while (titel.endsWith(QLatin1Char(' ')))
        titel.chop(1);
    return titel.isEmpty() || label.left() + g->fontMetrics().horizontalAdvance(titel) <= g->width() - 2;
}

// What is wrong on one page: controls that overlap, run into the page's frame or cut
// their text.
QStringList Befunde(const QGroupBox* seite)
{
    QStringList befunde;
    if (!TitelPasst(seite))
        befunde << seite->objectName() + QStringLiteral(": title cut");
    std::vector<const QWidget*> gezeigt;
    for (const QWidget* w : seite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isHidden())
            gezeigt.push_back(w);
    }
    for (const QWidget* w : gezeigt) {
        const QString name = w->objectName();
        if (!seite->rect().adjusted(0, 0, -2, 0).contains(w->geometry()))
            befunde << name + QStringLiteral(" runs past the page");
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->width() < l->sizeHint().width() || l->height() < l->fontMetrics().height())
                befunde << name + QStringLiteral(" \"") + l->text() + QStringLiteral("\" cut");
        }
        if (const auto* g = qobject_cast<const platform::RadioGroup*>(w)) {
            if (!TitelPasst(g))
                befunde << name + QStringLiteral(": title \"") + g->title() + QStringLiteral("\" cut");
            for (int i = 0; i < g->count(); ++i) {
                const QRadioButton* b = g->button(i);
                if (b->width() < b->sizeHint().width() || b->height() < b->fontMetrics().height()
                    || !g->rect().contains(b->geometry()))
                    befunde << name + QStringLiteral(": item \"") + b->text() + QStringLiteral("\" cut");
            }
        }
    }
    for (size_t i = 0; i < gezeigt.size(); ++i) {
        for (size_t j = i + 1; j < gezeigt.size(); ++j) {
            if (gezeigt[i]->geometry().intersects(gezeigt[j]->geometry()))
                befunde << gezeigt[i]->objectName() + QStringLiteral(" overlaps ") + gezeigt[j]->objectName();
        }
    }
    return befunde;
}

class Layout : public Hauptform, public ::testing::WithParamInterface<Edition> {
protected:
    void SetUp() override
    {
        Hauptform::SetUp();
        if (const char* s = GetParam().sprache) {
            ASSERT_TRUE(katalog.load(QStringLiteral(KVX_QM_DIR "/kvx_%1.qm").arg(QLatin1String(s)))) << s;
            QCoreApplication::installTranslator(&katalog);
        }
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&katalog);
        Hauptform::TearDown();
    }

    void Ablichten(const char* typ, int seite)
    {
        const QString ordner = qEnvironmentVariable("KVX_SCREENS");
        if (ordner.isEmpty())
            return;
        QDir().mkpath(ordner);
        const char* const namen[] = {"schalt", "einstellung", "analog", "pwm"};
        const QString datei = QStringLiteral("%1/%2_%3_%4.png")
                                  .arg(ordner, QLatin1String(GetParam().name), QLatin1String(typ),
                                       QLatin1String(namen[seite]));
        EXPECT_TRUE(form->EinstellEbene->grab().save(datei)) << datei.toStdString();
    }

    // Every page the type has a tab for, shown as the user sees it.
    void SeitenPruefen(const char* typ)
    {
        const QGroupBox* seiten[] = {form->SchaltBox, form->EinBox, form->AnalogBox, form->PWMBox};
        for (int t = 0; t < form->einsteller->count(); ++t) {
            const int seite = form->EinstellEbeneSeiten.indexOf(form->einsteller->tabText(t));
            ASSERT_GE(seite, 0);
            form->einsteller->setCurrentIndex(t);
            QApplication::processEvents();
            ASSERT_EQ(form->EinstellEbene->currentIndex(), seite);
            for (const QString& b : Befunde(seiten[seite]))
                ADD_FAILURE() << GetParam().name << ' ' << typ << ", page "
                              << form->einsteller->tabText(t).toStdString() << ": " << b.toStdString();
            Ablichten(typ, seite);
        }
    }

    QTranslator katalog;
};

TEST_P(Layout, EveryTextWholeAndNoControlOverlapsAnother)
{
    for (const char* typ : DemoTypen) {
        Demo(typ);
        ASSERT_FALSE(HasFatalFailure());
        SeitenPruefen(typ);
        Neuanfang();
    }
    // The level sensor's pages (no demo type has them).
    Verbinden(QStringLiteral("EA2"));
    SeitenPruefen("EA2");
}

INSTANTIATE_TEST_SUITE_P(Editionen, Layout, ::testing::ValuesIn(Editionen),
                         [](const ::testing::TestParamInfo<Edition>& i) { return std::string(i.param.name); });

// The German texts fit the design: every control stands where it was designed to.
using DeutscheEdition = Hauptform;

TEST_F(DeutscheEdition, KeepsTheDesignedPlaces)
{
    struct Platz {
        const char* typ;
        const char* name;
        QRect rahmen; // width and height 0: only the place is given
    };
    const Platz plaetze[] = {
        {"DL8200", "SElabel", {250, 30, 0, 0}},
        {"DL8200", "HYlabel", {480, 30, 0, 0}},
        {"DL8200", "AusgangGroup", {20, 70, 140, 70}},
        {"DL8200", "EinstGroup", {230, 70, 140, 70}},
        {"DL8200", "AElabel", {250, 30, 0, 0}},
        {"DL8200", "KennGroup", {20, 70, 140, 70}},
        {"DL8200", "AnalogEinGroup", {230, 70, 140, 70}},
        {"DL8200", "StromGroup", {440, 70, 140, 70}},
        {"DL8200", "HYEgroup", {220, 12, 200, 40}},
        {"DL8200", "TEMPgroup", {220, 61, 200, 40}},
        {"DL8200", "FRQGroup", {220, 110, 200, 40}},
        {"DL8200", "ZustandGroup", {425, 12, 190, 70}},
        {"DK200F", "FRQGroup", {220, 110, 200, 40}}, // "  Reaktionsgeschwindigkeit  "
        {"DK200F", "FOutGroup", {425, 110, 190, 40}},
        {"DK200P", "MinPlabel", {60, 22, 0, 0}},
        {"DK200P", "MinPedit", {130, 22, 0, 0}},
        {"DK200P", "MaxPlabel", {236, 22, 0, 0}},
        {"DK200P", "MaxPedit", {310, 22, 0, 0}},
        {"DK200P", "anfPlabel", {12, 44, 0, 0}},
        {"DK200P", "anfPedit", {130, 44, 0, 0}},
        {"DK200P", "endPlabel", {204, 44, 0, 0}},
        {"DK200P", "endPedit", {310, 44, 0, 0}},
        {"DK200P", "frqPlabel", {490, 22, 0, 0}},
        {"DK200P", "frqPedit", {555, 22, 0, 0}},
        {"DK200P", "minProLabel", {404, 44, 0, 0}},
        {"DK200P", "minProEdit", {450, 44, 0, 0}},
        {"DK200P", "maxProLabel", {504, 44, 0, 0}},
        {"DK200P", "MaxProEdit", {555, 44, 0, 0}},
        {"DK200P", "PKennGroup", {36, 80, 140, 70}},
        {"DK200P", "PEinGroup", {244, 80, 140, 70}},
        {"DK200P", "pBereichGroup", {446, 80, 140, 70}},
        {"EA2", "SElabel", {240, 30, 0, 0}},
        {"EA2", "HY2label", {240, 55, 0, 0}},
        {"EA2", "TeachGroupe", {460, 20, 140, 80}},
        {"EA2", "AusgangGroup", {240, 80, 140, 70}},
    };
    QString typ;
    for (const Platz& p : plaetze) {
        SCOPED_TRACE(std::string(p.typ) + ' ' + p.name);
        if (typ != QLatin1String(p.typ)) {
            Neuanfang();
            typ = QLatin1String(p.typ);
            if (typ == QLatin1String("EA2"))
                Verbinden(typ);
            else
                Demo(p.typ);
            ASSERT_FALSE(HasFatalFailure());
        }
        const auto* w = form->findChild<QWidget*>(QLatin1String(p.name));
        ASSERT_NE(w, nullptr);
        if (p.rahmen.width() == 0)
            EXPECT_EQ(w->pos(), p.rahmen.topLeft());
        else
            EXPECT_EQ(w->geometry(), p.rahmen);
    }
    // The level sensor's fields: 15 pixels after their labels, one column for both rows.
    EXPECT_EQ(form->SAedit->x(), form->SAlabel->x() + form->SAlabel->width() + 15);
    EXPECT_EQ(form->HYedit->x(), form->SAedit->x());
    EXPECT_EQ(form->SEedit->x(), form->SElabel->x() + form->SElabel->width() + 15);
    EXPECT_EQ(form->SAmm->x(), form->SAedit->x() + form->SAedit->width() + 15);
}

} // namespace
