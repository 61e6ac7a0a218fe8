// The edition text table's rows on the real main form: the form started as the program
// starts it and its main display built, and what the control a row names shows of the
// row's kind. Shared by the suite of the table and the suites of the editions.
#pragma once

#include "HauptformFixture.h"
#include "Kataloge.h"
#include "kvxTexte.h"

#include <algorithm>

namespace kvx::test {

inline QString Art(const TexteSetzenZeile& z)
{
    switch (z.Art) {
    case TextArt::Caption: return {};
    case TextArt::Item: return QStringLiteral("item %1").arg(z.Index);
    case TextArt::Tab: return QStringLiteral("tab %1").arg(z.Index);
    case TextArt::Hint: return QStringLiteral("hint");
    }
    return {};
}

// "<control>[ <kind>]", the name a row goes by in the catalogues.
inline QString Schluessel(const TexteSetzenZeile& z)
{
    const QString art = Art(z);
    return art.isEmpty() ? QString::fromLatin1(z.Steuerelement)
                         : QString::fromLatin1(z.Steuerelement) + QLatin1Char(' ') + art;
}

// The row's text in the catalogue of Sprachen[sprache].
inline QString KatalogText(int sprache, const TexteSetzenZeile& z)
{
    return KatalogHolen(sprache)
        .Eintraege.value(Kennung("TexteSetzen", QString::fromUtf8(z.Text.source), QString::fromUtf8(z.Text.comment)))
        .Uebersetzung;
}

class Hauptformtexte : public Hauptform {
protected:
    // The form shown, its show handler run, and the graphic, the setting pages and the
    // demo types' buttons built as they are right after the start panel's first painting.
    void FormMitAllenSeiten()
    {
        Starten();
        const auto gebaut = [this] {
            QList<QWidget*> seiten{form->GrafikPanel};
            for (int i = 0; i < form->EinstellEbene->count(); ++i)
                seiten << form->EinstellEbene->widget(i);
            for (int i = 0; i < form->DemoWahl->count(); ++i)
                seiten << form->DemoWahl->widget(i);
            return std::all_of(seiten.cbegin(), seiten.cend(), [](QWidget* s) { return !s->children().isEmpty(); });
        };
        ASSERT_TRUE(WartenBis(gebaut)) << "the main display was not built after the start panel's first painting";
    }

    // What the one control of the row's name shows of the row's kind: the caption of a menu,
    // menu item, group box, radio group, button or label, an item of a radio group, a
    // page's tab, a hint as the tool tip holds it.
    QString Gezeigt(const TexteSetzenZeile& z) const
    {
        const QList<QObject*> namensgleich = form->findChildren<QObject*>(QString::fromLatin1(z.Steuerelement));
        if (namensgleich.isEmpty())
            return QStringLiteral("<no control of this name>");
        if (namensgleich.size() > 1)
            return QStringLiteral("<%1 controls of this name>").arg(namensgleich.size());
        QObject* o = namensgleich.front();
        switch (z.Art) {
        case TextArt::Caption:
            if (auto* a = qobject_cast<QAction*>(o))
                return a->text();
            if (auto* m = qobject_cast<QMenu*>(o))
                return m->title();
            if (auto* g = qobject_cast<QGroupBox*>(o))
                return g->title();
            if (auto* b = qobject_cast<QAbstractButton*>(o))
                return b->text();
            if (auto* l = qobject_cast<QLabel*>(o))
                return l->text();
            break;
        case TextArt::Item:
            if (auto* g = qobject_cast<platform::RadioGroup*>(o); g && z.Index < g->count())
                return g->items().value(z.Index);
            break;
        case TextArt::Tab:
            if (auto* t = qobject_cast<QTabWidget*>(o); t && z.Index < t->count())
                return t->tabText(z.Index);
            if (auto* t = qobject_cast<QTabBar*>(o); t && z.Index < t->count())
                return t->tabText(z.Index);
            break;
        case TextArt::Hint:
            if (auto* a = qobject_cast<QAction*>(o))
                return a->toolTip();
            if (auto* w = qobject_cast<QWidget*>(o))
                return w->toolTip();
            break;
        }
        return QStringLiteral("<a %1, not of the row's kind>").arg(QLatin1String(o->metaObject()->className()));
    }
};

} // namespace kvx::test
