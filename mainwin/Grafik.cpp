// The drawn controls of the main window and the pictures the program paints itself.
#include "Grafik.h"

#include "GraphicControls.h"

#include <QFont>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kvx {

// --- Shape -----------------------------------------------------------------------------------

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    platform::setGraphicControl(this);
}

void Shape::setArt(Art art)
{
    m_art = art;
    update();
}

void Shape::setFuellung(const QColor& farbe)
{
    m_fuellung = farbe;
    update();
}

void Shape::setRand(const QColor& farbe)
{
    m_rand = farbe;
    update();
}

bool Shape::event(QEvent* e)
{
    // While tips are off, the event never reaches QWidget::event, which would show the tip; the
    // tip text itself stays set.
    if (e->type() == QEvent::ToolTip && !m_hinweisZeigen) {
        e->ignore();
        return true;
    }
    return QWidget::event(e);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The outline lies inside the control, as the class library drew it, so a mark 4
    // pixels wide covers exactly 4 columns.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // For a control 4 wide, r runs from 0.5 to 3.5, and the pen of width 1 adds half a pixel on
    // each side: 0 to 4.
    p.setPen(m_rand.isValid() ? QPen(m_rand, 1) : QPen(Qt::NoPen));
    p.setBrush(m_fuellung.isValid() ? QBrush(m_fuellung) : QBrush(Qt::NoBrush));
    if (m_art == Art::Kreis) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(r);
    } else if (m_rand.isValid()) {
        p.drawRect(r);
    } else {
        // With no pen to cover the half-pixel margin, the fill takes the whole rect(). If the fill
        // is invalid too, the brush is empty and nothing is painted.
        p.fillRect(rect(), p.brush());
    }
}

void Shape::mousePressEvent(QMouseEvent* e)
{
    // The base class is not called, so the press stays accepted and does not pass to the parent,
    // even with no handler set.
    if (onMouseDown)
        onMouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void Shape::mouseMoveEvent(QMouseEvent* e)
{
    if (onMouseMove)
        onMouseMove(Qt::NoButton, e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void Shape::mouseReleaseEvent(QMouseEvent* e)
{
    if (onMouseUp)
        onMouseUp(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

// --- Bild ------------------------------------------------------------------------------------

Bild::Bild(QWidget* parent) : QWidget(parent)
{
    platform::setGraphicControl(this);
}

void Bild::setBild(const QImage& bild)
{
    // A source still pending would replace the new image at the next paint.
    m_quelle = nullptr;
    m_bild = bild;
    update();
}

void Bild::setBildQuelle(std::function<QImage()> quelle)
{
    m_bild = QImage();
    m_quelle = std::move(quelle);
    update();
}

// Runs the source at most once, and is const because painting and the const accessor need it too.
// The source is cleared only after it returns, so it must not call bild() on this same control:
// that would start it again.
void Bild::quelleLaden() const
{
    if (m_quelle) {
        m_bild = m_quelle();
        m_quelle = nullptr;
    }
}

QImage& Bild::bild()
{
    // Loaded before the reference goes out; otherwise the caller would draw into an empty image
    // that the source later overwrites.
    quelleLaden();
    return m_bild;
}

const QImage& Bild::bild() const
{
    quelleLaden();
    return m_bild;
}

void Bild::setStretch(bool an)
{
    m_stretch = an;
    update();
}

void Bild::paintEvent(QPaintEvent*)
{
    quelleLaden();
    if (m_bild.isNull())
        return;
    QPainter p(this);
    if (m_stretch)
        p.drawImage(rect(), m_bild);
    else
        p.drawImage(QPoint(0, 0), m_bild);
}

// --- pictures --------------------------------------------------------------------------------

QImage SensorBild()
{
    // The sensor's face stands at x = 60 of the picture, which the graphic places at
    // x = 70 of its panel: the 0 mm point of the axis.
    QImage bild(595, 60, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // The sound cone: narrow at the face, as high as the picture at the right.
    QPainterPath kegel;
    // 15 pixels high at the face (22 to 37) and 59 at the right edge, both centred on y = 29.5.
    kegel.moveTo(60, 22);
    kegel.lineTo(594, 0);
    kegel.lineTo(594, 59);
    kegel.lineTo(60, 37);
    kegel.closeSubpath();
    QLinearGradient verlauf(60, 0, 594, 0);
    verlauf.setColorAt(0, QColor(200, 225, 255));
    verlauf.setColorAt(1, QColor(240, 248, 255));
    p.fillPath(kegel, verlauf);
    p.setPen(QPen(QColor(150, 180, 220), 1));
    p.drawPath(kegel);
    // The wave fronts.
    for (int x = 100; x < 594; x += 60) {
        // Half the cone's height at x: 7.5 at the face, 29.5 at x = 594. The first front, at x =
        // 100, gets about 9.1.
        const qreal halb = 7.5 + (x - 60) * 22.0 / 534.0;
        // Angles count in sixteenths of a degree: from -60 over 120 degrees, the right-hand side
        // of a narrow ellipse centred on x.
        p.drawArc(QRectF(x - halb / 3, 29.5 - halb, 2 * halb / 3, 2 * halb), -60 * 16, 120 * 16);
    }

    // The sensor body: a threaded cylinder with its cable.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(12, 18, 48, 24));
    p.setPen(QPen(QColor(110, 110, 110), 1));
    for (int x = 16; x < 58; x += 4)
        p.drawLine(x, 19, x, 41);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(2, 25, 10, 10));
    p.setBrush(QColor(30, 90, 160));
    // Drawn last, over the end of the threads; its right edge at x = 60 is where the cone begins.
    p.drawRect(QRectF(56, 20, 4, 20));
    return bild;
}

QImage ObjektBild()
{
    QImage bild(10, 50, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(110, 110, 110));
    QPainter p(&bild);
    p.fillRect(0, 0, 3, 50, QColor(160, 160, 160));
    p.setPen(Qt::black);
    // The pen adds a pixel to the right and below, so 9 by 49 frames the full 10 by 50.
    p.drawRect(0, 0, 9, 49);
    return bild;
}

QImage StartBild()
{
    QImage bild(330, 80, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient verlauf(0, 0, 330, 0);
    verlauf.setColorAt(0, QColor(0, 60, 130));
    verlauf.setColorAt(1, QColor(90, 160, 220));
    p.fillRect(QRect(0, 58, 330, 6), verlauf);
    QFont gross(QStringLiteral("Arial"));
    gross.setPixelSize(40);
    gross.setBold(true);
    p.setFont(gross);
    p.setPen(QColor(0, 60, 130));
    // The title ends at y = 56, above the stripe at 58 to 64; the small line below starts at 64.
    p.drawText(QRect(0, 4, 330, 52), Qt::AlignCenter, QStringLiteral("KELVARO"));
    QFont klein(QStringLiteral("Arial"));
    klein.setPixelSize(11);
    p.setFont(klein);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRect(0, 64, 330, 16), Qt::AlignCenter, QStringLiteral("DUXO  -  Harnwick"));
    return bild;
}

} // namespace kvx
