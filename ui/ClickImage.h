// A picture that reports a click, as the header's icons do.
#pragma once

#include <QLabel>
#include <QPixmap>

class TClickImage : public QLabel
{
    Q_OBJECT

public:
    explicit TClickImage(QWidget *parent = nullptr);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

/// Reads one of the form's XPM pictures. The form has its pictures read here because a reader left to guess the
/// format loads every image plugin of Qt first, to ask each whether it reads XPM.
QPixmap ReadPicture(const char *path);
