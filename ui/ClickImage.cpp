#include "ui/ClickImage.h"

#include <QMouseEvent>
#include <QPainter>

TClickImage::TClickImage(QWidget *parent) : QLabel(parent)
{
}

// Accepted so that the release comes back here rather than to the window behind.
void TClickImage::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

// A click is a left press and a release over the picture, as with a button: dragging off it cancels.
void TClickImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

// Pixel art drawn without the smoothing Qt turns on when it scales, which blurs it: at 200 % each pixel becomes a
// square of 2 × 2, at 150 % of 1 or 2, and the picture keeps its 16 colours and hard edges. At 100 % this draws as
// QLabel does.
void TClickImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(QPoint(0, 0), pixmap().deviceIndependentSize().toSize()), pixmap());
}
