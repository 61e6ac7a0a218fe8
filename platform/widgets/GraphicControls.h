// The class library draws its labels, shapes and pictures on their parent's surface: they
// lie beneath every control of their own (edit, button, group ...) and never take a click
// that such a control should get. In Qt every one of them is a widget, stacked in the
// order it was made, so a label made after a button would lie on top of it and take its
// clicks. The forms mark their drawn controls and put them beneath the others with this.
#pragma once

class QWidget;

namespace kvx::platform {

// Marks a widget as drawn on its parent (a shape or a picture); labels are so already.
void setGraphicControl(QWidget* w);
bool isGraphicControl(const QWidget* w);

// In every parent below top (top included), its drawn controls go beneath its other
// children, each group keeping its own order. Forms call it once their controls stand.
void stackGraphicControlsBelow(QWidget* top);

} // namespace kvx::platform
