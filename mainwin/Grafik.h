// The drawn controls of the main window: the shapes of the graphic (marks, bars, lamps,
// the ghost marks of a drag), the pictures (sensor with its sound cone, the measured
// object, the start panel's banner, the output characteristic's bitmap) and the white
// graphic panel they stand on. Serves TKVXFORM, which places them.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace kvx {

// A filled rectangle or circle with an outline, like the class library's shape control.
// Its mouse events go to the form's handlers.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Art { Rechteck, Kreis };

    explicit Shape(QWidget* parent = nullptr);

    void setArt(Art art);
    Art art() const { return m_art; }
    // The fill; an invalid colour leaves the inside transparent.
    void setFuellung(const QColor& farbe);
    QColor fuellung() const { return m_fuellung; }
    // The outline; an invalid colour draws none.
    void setRand(const QColor& farbe);
    QColor rand() const { return m_rand; }

    // The form's mouse handlers: button, modifiers and the pointer's position in the shape.
    // A shape that was pressed keeps the mouse until the button is released, so a drag's
    // moves and its release reach the shape it started on, wherever the pointer goes.
    using MausHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;
    MausHandler onMouseDown;
    MausHandler onMouseMove;
    MausHandler onMouseUp;

    // Whether the shape's tool tip shows; a drag takes it away so that it does not stand
    // over the ghost mark and the value label.
    void setHinweisZeigen(bool an) { m_hinweisZeigen = an; }
    bool hinweisZeigen() const { return m_hinweisZeigen; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Art m_art = Art::Rechteck;
    QColor m_fuellung = Qt::white;
    QColor m_rand = Qt::black;
    bool m_hinweisZeigen = true;
};

// A picture control: shows its image at its top-left corner or stretched over the whole
// control. The image belongs to the control.
class Bild : public QWidget {
    Q_OBJECT
public:
    explicit Bild(QWidget* parent = nullptr);

    void setBild(const QImage& bild);
    // A picture that is drawn only when the control is first painted or its image is
    // asked for: the pictures of the main display cost the start panel nothing.
    void setBildQuelle(std::function<QImage()> quelle);
    // The image itself, for drawing into it; call update() afterwards.
    QImage& bild();
    const QImage& bild() const;
    void setStretch(bool an);
    bool stretch() const { return m_stretch; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void quelleLaden() const;
    mutable QImage m_bild;
    mutable std::function<QImage()> m_quelle;
    bool m_stretch = false;
};

// The pictures the program draws for itself.
// The sensor at the left with its sound cone widening to the right (595 × 60).
QImage SensorBild();
// The measured object: a plate seen from the side, stretched to its distance's height.
QImage ObjektBild();
// The start panel's banner (330 × 80).
QImage StartBild();

} // namespace kvx
