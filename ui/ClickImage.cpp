#include "ui/ClickImage.h"

#include <QImageReader>
#include <QMouseEvent>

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

QPixmap ReadPicture(const char *path)
{
    QImageReader reader(QString::fromUtf8(path), "xpm");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
