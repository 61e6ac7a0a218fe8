// The edition chosen at build time (KVX_EDITION): its language, help file and text
// catalogues. Compiled into each edition's program, and into the tests of an edition.
#include "Edition.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string_view>

#ifndef KVX_EDITION
#error "KVX_EDITION names the edition: \"de\", \"en\", \"fr\", \"it\", \"nl\", \"po\" or \"sp\""
#endif

namespace kvx {

namespace {

struct Edition {
    std::string_view Kennung;
    const char* Sprache;
};

// The editions keep the names of their program files; Portuguese and Spanish are "po"
// and "sp" there.
constexpr Edition Editionen[] = {
    {"de", "de"}, {"en", "en"}, {"fr", "fr"}, {"it", "it"}, {"nl", "nl"}, {"po", "pt"}, {"sp", "es"},
};

constexpr const Edition* DieseEdition()
{
    for (const Edition& e : Editionen) {
        if (e.Kennung == std::string_view(KVX_EDITION))
            return &e;
    }
    return nullptr;
}

static_assert(DieseEdition() != nullptr, "KVX_EDITION is no edition of the program");

constexpr bool Deutsch = DieseEdition()->Kennung == "de";

} // namespace

QString EditionKennung()
{
    return QString::fromLatin1(KVX_EDITION);
}

QString EditionSprache()
{
    return QString::fromLatin1(DieseEdition()->Sprache);
}

QString HilfeDatei()
{
    return Deutsch ? QStringLiteral("KVXDE.HLP") : QStringLiteral("KVXEN.HLP");
}

void EditionLaden(QApplication& app)
{
    const QLocale sprache(EditionSprache());
    if constexpr (!Deutsch) {
        // kvx_edition() embeds the catalogue under :/texts.
        auto* eigene = new QTranslator(&app);
        if (eigene->load(QStringLiteral(":/texts/kvx_%1.qm").arg(EditionSprache())))
            QCoreApplication::installTranslator(eigene);
        else
            delete eigene;
    }
    // Qt's catalogues name Portuguese by its Brazilian form only; loading by locale
    // finds qtbase_pt_BR for "pt".
    auto* qt = new QTranslator(&app);
    if (qt->load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace kvx
