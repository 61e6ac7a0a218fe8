// Drawn controls beneath the others, as the class library stacked them.
#include "GraphicControls.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace kvx::platform {

namespace {

const char* const GraphicProperty = "kvxGraphicControl";

void stackChildren(QWidget* parent)
{
    std::vector<QWidget*> graphic;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        if (isGraphicControl(w))
            graphic.push_back(w);
        stackChildren(w);
    }
    // Lowering the last first leaves them at the bottom in their own order.
    for (auto it = graphic.rbegin(); it != graphic.rend(); ++it)
        (*it)->lower();
}

} // namespace

void setGraphicControl(QWidget* w)
{
    w->setProperty(GraphicProperty, true);
}

bool isGraphicControl(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || w->property(GraphicProperty).toBool();
}

void stackGraphicControlsBelow(QWidget* top)
{
    stackChildren(top);
}

} // namespace kvx::platform
