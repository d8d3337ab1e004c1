// A bar chart of the chance of each number of creatures, drawn with the painter: a bar for exactly each number and,
// where the odds give it, the curve of at least each. One bar is chosen, the likeliest at first, then the one the
// mouse points at or the arrow keys reach, and its figures stand above the bars. Where there is nothing to chart a
// text stands in its place. A screen reader finds a chart named by its title whose description holds the same
// figures as a table, a line to each number, as the terminal writes them.
#pragma once

#include "rules/Chance.h"

#include <QWidget>

#include <vector>

class TOddsChart : public QWidget
{
    Q_OBJECT

public:
    explicit TOddsChart(QWidget *parent = nullptr);

    /// The chances of each number from 0, and of at least each where atLeast is not empty; title names them, as the
    /// table's heading with its colon.
    void SetOdds(const QString &title, const std::vector<Chance> &exactly, const std::vector<Chance> &atLeast);
    /// A text in place of the bars, and of the table; the chart keeps its name.
    void SetMessage(const QString &text);

    /// The number whose figures are shown; -1 where there are no bars.
    int Chosen() const { return ChosenNumber; }
    /// Its figures, as its line of the table without the indent.
    const QString &ChosenFigures() const { return ChosenText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The numbers from the first whose chance is not none to the last: the others would be bars of nothing.
    int First = 0;
    int Last = -1;
    int ChosenNumber = -1;
    std::vector<Chance> Exactly;
    std::vector<Chance> AtLeast;
    QString Message;
    QString ChosenText;

    // Where the bars stand: the first one's left edge, and the width each takes.
    struct Slots
    {
        double Left;
        double Width;
    };

    QString Figures(int number) const;
    QRect Plot() const;
    Slots Place() const;
    void Choose(int number);
};
