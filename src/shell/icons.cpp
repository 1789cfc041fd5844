/*
 * Paints the icons with vector shapes on a 24-unit square. An icon engine holds only which icon it
 * stands for; each request for a pixmap scales a painter to the wanted size and hands it to draw,
 * which picks the painting function. Those functions share a few helpers that set pen and brush,
 * and later shapes cover earlier ones, so the order of their calls matters.
 */
#include "shell/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace radio {
namespace {

/// Every icon is drawn on a square of this many units.
constexpr qreal Canvas = 24;

constexpr QColor Ink(0x3c, 0x4a, 0x5a);
constexpr QColor Paper(0xff, 0xff, 0xff);
constexpr QColor Steel(0xc9, 0xd3, 0xde);
constexpr QColor Blue(0x2f, 0x7f, 0xd1);
constexpr QColor Green(0x2e, 0x9e, 0x57);
constexpr QColor Orange(0xe0, 0x6c, 0x1f);
constexpr QColor Manila(0xf5, 0xc4, 0x51);
constexpr QColor LightManila(0xfb, 0xdf, 0x94);

// Sets pen and brush together, so no fill is left over from the shape before. The round caps also
// let a single point come out as a dot.
void use(QPainter& painter, const QColor& line, const QBrush& fill = Qt::NoBrush, qreal width = 1)
{
    painter.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
}

void shape(QPainter& painter, const QColor& fill, const QPolygonF& corners)
{
    use(painter, Ink, fill);
    painter.drawPolygon(corners);
}

void box(QPainter& painter, const QColor& fill, const QRectF& bounds, qreal radius = 1)
{
    use(painter, Ink, fill);
    painter.drawRoundedRect(bounds, radius, radius);
}

/// An arrow around `centre` that points up when `degrees` is 0.
void arrow(QPainter& painter, const QColor& colour, QPointF centre, qreal degrees, qreal scale)
{
    // The painter stays moved, turned and scaled afterwards, so an arrow has to be the last thing
    // drawn in an icon.
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(scale, scale);
    use(painter, colour.darker(125), colour);
    painter.drawPolygon(
        QPolygonF({{0, -9}, {7.5, -0.5}, {3, -0.5}, {3, 8.5}, {-3, 8.5}, {-3, -0.5}, {-7.5, -0.5}}));
}

// Takes 10 units of width from `left`: 7 centres it on the canvas, and 13.5 leaves the left half
// free for an arrow.
void handheld(QPainter& painter, qreal left)
{
    use(painter, Ink, Qt::NoBrush, 2);
    // The aerial comes before the body, which then covers its rounded lower end.
    painter.drawLine(QLineF(left + 2.5, 2, left + 2.5, 7));
    box(painter, Ink, {left + 7, 5.5, 1.5, 2}, 0);
    box(painter, Ink, {left, 7.5, 10, 15}, 2);
    painter.fillRect(QRectF(left + 1.5, 9, 7, 5), Blue.lighter(160));
    // Two rows of three keys.
    for (const qreal y : {16, 19}) {
        for (const qreal x : {1.5, 4.1, 6.7})
            painter.fillRect(QRectF(left + x, y, 1.8, 1.5), Steel);
    }
}

void newPage(QPainter& painter)
{
    shape(painter, Paper, QPolygonF({{4.5, 2.5}, {14.5, 2.5}, {19.5, 7.5}, {19.5, 21.5}, {4.5, 21.5}}));
    // The folded corner lies over the page and shares its slanted edge from (14.5, 2.5) to (19.5,
    // 7.5).
    shape(painter, Steel, QPolygonF({{14.5, 2.5}, {14.5, 7.5}, {19.5, 7.5}}));
    use(painter, Green, Qt::NoBrush, 2);
    painter.drawLines({QLineF(12, 11, 12, 17), QLineF(9, 14, 15, 14)});
}

void folder(QPainter& painter)
{
    shape(painter, Manila,
          QPolygonF({{2.5, 4.5}, {9, 4.5}, {11, 7.5}, {20.5, 7.5}, {20.5, 19.5}, {2.5, 19.5}}));
}

void openFolder(QPainter& painter)
{
    // The closed folder serves as the back; the lighter front flap then hides its lower part.
    folder(painter);
    shape(painter, LightManila, QPolygonF({{6, 10.5}, {23, 10.5}, {20.5, 19.5}, {2.5, 19.5}}));
}

void disk(QPainter& painter)
{
    shape(painter, Blue, QPolygonF({{3.5, 3.5}, {17.5, 3.5}, {20.5, 6.5}, {20.5, 20.5}, {3.5, 20.5}}));
    box(painter, Steel, {7.5, 3.5, 8, 5}, 0);
    box(painter, Paper, {6.5, 12.5, 11, 8}, 0);
    painter.fillRect(QRectF(12, 4, 2, 3), Ink);
}

void plug(QPainter& painter)
{
    use(painter, Ink, Qt::NoBrush, 2);
    // The cable starts at 17, inside the body that ends at 17.5, so the body drawn later hides the
    // joint.
    painter.drawLine(QLineF(12, 17, 12, 22));
    box(painter, Paper, {8.5, 2.5, 7, 6}, 0);
    box(painter, Steel, {6.5, 8.5, 11, 9}, 2);
    painter.fillRect(QRectF(10, 4.5, 1.3, 2), Ink);
    painter.fillRect(QRectF(12.7, 4.5, 1.3, 2), Ink);
}

void information(QPainter& painter)
{
    use(painter, Blue.darker(125), Blue);
    painter.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    use(painter, Paper, Qt::NoBrush, 2.5);
    // With round caps this point becomes a dot 2.5 units across.
    painter.drawPoint(QPointF(12, 7));
    painter.drawLine(QLineF(12, 11.5, 12, 17));
}

void table(QPainter& painter)
{
    // Edges on quarter units fall on pixel centres at 16 pixels: 2.25 * 16 / 24 = 1.5 and 3.75 *
    // 16 / 24 = 2.5, which keeps the thin lines crisp.
    box(painter, Paper, {2.25, 3.75, 19.5, 16.5});
    box(painter, Blue, {2.25, 3.75, 19.5, 4.5});
    // Uses the outline pen that the last box left set.
    painter.drawLines({QLineF(2.25, 14.25, 21.75, 14.25), QLineF(8.25, 8.25, 8.25, 20.25)});
}

void sliders(QPainter& painter)
{
    // Each rail is drawn before its knob, so that the knob's white fill covers the line. The
    // heights give pixel centres at 16 pixels, as in the table: 5.25 becomes 3.5.
    for (const QPointF knob : {QPointF(8, 5.25), QPointF(16, 11.25), QPointF(10, 17.25)}) {
        use(painter, Ink.lighter(150), Qt::NoBrush, 1.5);
        painter.drawLine(QLineF(3, knob.y(), 21, knob.y()));
        use(painter, Blue.darker(125), Qt::white); // shows on a selected row too
        painter.drawEllipse(knob, 2.3, 2.3);
    }
}

void draw(QPainter& painter, Icon icon)
{
    switch (icon) {
    case Icon::Radio:
        return handheld(painter, 7);
    case Icon::New:
        return newPage(painter);
    case Icon::Open:
        return openFolder(painter);
    case Icon::Save:
        return disk(painter);
    case Icon::Read:
        // The arrow's tip lands at 6 - 9 * 0.62 = 0.42, pointing away from the handheld; for Write
        // it lands at 11.58, pointing at it.
        handheld(painter, 13.5);
        return arrow(painter, Green, {6, 14}, -90, 0.62);
    case Icon::Port:
        return plug(painter);
    case Icon::Write:
        handheld(painter, 13.5);
        return arrow(painter, Orange, {6, 14}, 90, 0.62);
    case Icon::About:
        return information(painter);
    case Icon::Up:
        return arrow(painter, Blue, {12, 12}, 0, 1);
    case Icon::Down:
        return arrow(painter, Blue, {12, 12}, 180, 1);
    case Icon::Folder:
        return folder(painter);
    case Icon::List:
        return table(painter);
    case Icon::Settings:
        return sliders(painter);
    }
}

// Renders its icon anew for each request and caches nothing. QIcon owns the engine and clones it
// when it needs a copy of its own.
class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(Icon icon) : m_icon(icon) {}

    QIconEngine* clone() const override { return new DrawnIcon(m_icon); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {48, 48}, {128, 128}};
    }

    void paint(QPainter* painter, const QRect& bounds, QIcon::Mode mode, QIcon::State state) override
    {
        // Renders in device pixels and fits the result into the logical bounds: 16 by 16 at a
        // ratio of 2 makes a pixmap of 32 by 32.
        painter->drawPixmap(bounds,
                            pixmap(bounds.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Canvas is a floating-point number, so 16 pixels give a scale of 0.67; whole-number
        // division would give 0.
        painter.scale(size.width() / Canvas, size.height() / Canvas);
        draw(painter, m_icon);
        // Painting has to end before the style reads the pixmap or it is returned.
        painter.end();
        const QStyleOption option;
        // The application's style derives the greyed look; other modes show the picture unchanged.
        return mode == QIcon::Disabled ? QApplication::style()->generatedIconPixmap(mode, picture, &option)
                                       : picture;
    }

private:
    Icon m_icon;
};

} // namespace

QIcon drawnIcon(Icon icon)
{
    return QIcon(new DrawnIcon(icon));
}

} // namespace radio
