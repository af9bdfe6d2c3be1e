#include "app_icon.hpp"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace tessaly {

namespace {

// Corners of the window on a 32-unit grid: its right edge is shorter than its
// left one, as if it were turned away from the viewer.
constexpr QPointF TopLeft(3, 5);
constexpr QPointF TopRight(26, 8);
constexpr QPointF BottomRight(26, 24);
constexpr QPointF BottomLeft(3, 27);
constexpr qreal TitleDepth = 6;    // height of the title strip at the left edge
constexpr qreal ShadowOffset = 3;  // drop shadow towards the lower right

QPointF Lerp(QPointF from, QPointF to, qreal t) {
    return from + (to - from) * t;
}

}  // namespace

QImage DrawIconImage(int size, IconFace face) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(size / 32.0, size / 32.0);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QPolygonF window{TopLeft, TopRight, BottomRight, BottomLeft};
    const QPointF shadow(ShadowOffset, ShadowOffset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawPolygon(window.translated(shadow));

    painter.setBrush(face == IconFace::Form ? QColor(Qt::white) : QColor(0, 0, 170));
    painter.drawPolygon(window);
    if (face == IconFace::Console) {
        // Three lines of text, following the window's slant.
        const qreal leftHeight = BottomLeft.y() - TopLeft.y();
        painter.setBrush(Qt::white);
        for (const qreal depth : {9.5, 13.5, 17.5}) {
            const qreal t = depth / leftHeight;
            const QPointF from = Lerp(TopLeft, BottomLeft, t) + QPointF(3, 0);
            const QPointF to = Lerp(TopRight, BottomRight, t) - QPointF(5 + depth / 3, 0);
            const QPointF thickness(0, 1.6);
            painter.drawPolygon(QPolygonF{from, to, to + thickness, from + thickness});
        }
    }

    // The title strip narrows with the window towards the right.
    const qreal leftHeight = BottomLeft.y() - TopLeft.y();
    const QPointF stripLeft = Lerp(TopLeft, BottomLeft, TitleDepth / leftHeight);
    const QPointF stripRight = Lerp(TopRight, BottomRight, TitleDepth / leftHeight);
    painter.setBrush(Qt::cyan);
    painter.drawPolygon(QPolygonF{TopLeft, TopRight, stripRight, stripLeft});

    painter.setBrush(Qt::NoBrush);
    QPen outline(Qt::black);
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.drawPolygon(window);
    painter.drawLine(stripLeft, stripRight);
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        icon.addPixmap(QPixmap::fromImage(DrawIconImage(size)));
    }
    return icon;
}

}  // namespace tessaly
