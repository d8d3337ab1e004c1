// A picture that reports a click, as the header's icons do.
#pragma once

#include <QLabel>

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
