#include "ui/OddsChart.h"

#include "ui/LabelName.h"

#include "language/CatalogTranslator.h"
#include "rules/Phrase.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A screen reader's chart, its value the figures of the bar chosen.
class AccessibleOddsChart : public QAccessibleWidget
{
public:
    explicit AccessibleOddsChart(QWidget *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    static QAccessibleInterface *Create(const QString &className, QObject *object)
    {
        if (className != QLatin1StringView(TOddsChart::staticMetaObject.className()))
            return nullptr;
        return new AccessibleOddsChart(static_cast<QWidget *>(object));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        return static_cast<const TOddsChart *>(widget())->ChosenFigures();
    }
};

// The least of 1, 2, 5, 10, 20, 50... numbers apart whose bars give each number's text its room.
int RoundStep(double width, int room)
{
    int step = 1;
    for (int times = 0; step * width < room; ++times)
        step = times % 3 == 1 ? step / 2 * 5 : step * 2;
    return step;
}

} // namespace

TOddsChart::TOddsChart(QWidget *parent) : QWidget(parent)
{
    QAccessible::installFactory(&AccessibleOddsChart::Create); // Qt keeps one entry however often it is called
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TOddsChart::SetOdds(const QString &title, const std::vector<Chance> &exactly, const std::vector<Chance> &atLeast)
{
    Exactly = exactly;
    AtLeast = atLeast;
    Message.clear();
    const auto reached = [](const Chance &chance) { return !chance.None(); };
    First = static_cast<int>(std::find_if(Exactly.begin(), Exactly.end(), reached) - Exactly.begin());
    Last = static_cast<int>(Exactly.rend() - std::find_if(Exactly.rbegin(), Exactly.rend(), reached)) - 1;
    // The table's heading is the title with its colon, as the language writes it; the chart's name is without.
    setAccessibleName(LabelName(title));
    QStringList table{title};
    int likeliest = -1;
    for (int number = First; number <= Last; ++number) {
        if (Exactly[static_cast<std::size_t>(number)].None())
            continue;
        table << Figures(number);
        if (likeliest < 0 ||
            Exactly[static_cast<std::size_t>(number)].Value > Exactly[static_cast<std::size_t>(likeliest)].Value)
            likeliest = number;
    }
    setAccessibleDescription(table.join(u'\n'));
    ChosenNumber = -1;
    Choose(likeliest);
    update();
}

void TOddsChart::SetMessage(const QString &text)
{
    Exactly.clear();
    AtLeast.clear();
    First = 0;
    Last = -1;
    ChosenNumber = -1;
    Message = text;
    ChosenText.clear();
    setAccessibleDescription(text);
    update();
}

// The number's line as the terminal writes it: its chance, and of at least it where the chart has that.
QString TOddsChart::Figures(int number) const
{
    const auto at = static_cast<std::size_t>(number);
    const std::string digits = std::to_string(number);
    if (AtLeast.empty())
        return Spoken(Phrase("  %1: %2", {digits, PercentText(Exactly[at])}));
    return Spoken(Phrase("  %1: %2, at least %1: %3", {digits, PercentText(Exactly[at]), PercentText(AtLeast[at])}));
}

void TOddsChart::Choose(int number)
{
    if (number == ChosenNumber)
        return;
    ChosenNumber = number;
    ChosenText = number >= 0 ? Figures(number).trimmed() : QString();
    if (hasFocus()) {
        QAccessibleValueChangeEvent event(this, ChosenText);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

QSize TOddsChart::sizeHint() const
{
    return {240, 100};
}

QSize TOddsChart::minimumSizeHint() const
{
    return {80, 3 * fontMetrics().height() + 10};
}

// The bars' room: a line above them for the chosen bar's figures, one below for the numbers.
QRect TOddsChart::Plot() const
{
    const int line = fontMetrics().height();
    return rect().adjusted(6, line + 8, -6, -line - 4);
}

// Each number takes an equal share of the plot's width, at most a bar as wide as two lines are high, the bars in the
// middle; where there are more numbers than pixels, a pixel's column shows the likeliest of those it holds.
TOddsChart::Slots TOddsChart::Place() const
{
    const QRect plot = Plot();
    const int count = Last - First + 1;
    const double width = std::min(static_cast<double>(plot.width()) / count, 2.0 * fontMetrics().height());
    return {plot.left() + (plot.width() - width * count) / 2, width};
}

void TOddsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setPen(hasFocus() ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(colours.color(QPalette::Text));
    const QRect inside = rect().adjusted(4, 2, -4, -2);
    if (Last < First) {
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, Message);
        return;
    }
    const QRect plot = Plot();
    const Slots place = Place();
    const auto left = [&](int number) { return place.Left + (number - First) * place.Width; };
    const auto top = [&](double share) { return plot.bottom() + 1 - share * plot.height(); };
    double highest = 0;
    for (int number = First; number <= Last; ++number)
        highest = std::max(highest, Exactly[static_cast<std::size_t>(number)].Value);
    // The bars, the chosen one in full colour and the others lighter; a line under them all.
    QColor faint = colours.color(QPalette::Highlight);
    faint.setAlphaF(0.55f);
    const double gap = place.Width >= 4 ? 1 : 0;
    for (int number = First; number <= Last; ++number) {
        const double height = Exactly[static_cast<std::size_t>(number)].Value / highest * plot.height();
        const QRectF bar(left(number), top(0) - height, std::max(place.Width - gap, 1.0), height);
        painter.fillRect(bar, number == ChosenNumber ? colours.color(QPalette::Highlight) : faint);
    }
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
    // The curve of at least each number, certain at the top and none at the bottom, through each bar's middle.
    if (!AtLeast.empty()) {
        QPainterPath curve;
        for (int number = First; number <= Last; ++number) {
            const QPointF point(left(number) + place.Width / 2, top(AtLeast[static_cast<std::size_t>(number)].Value));
            if (number == First)
                curve.moveTo(point);
            else
                curve.lineTo(point);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colours.color(QPalette::Text), 1.5));
        painter.drawPath(curve);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // Under the bars the numbers at a round step wide enough for them, the first and the last among them.
    painter.setPen(colours.color(QPalette::Text));
    const int line = fontMetrics().height();
    const int room = fontMetrics().horizontalAdvance(QString::number(Last)) + line;
    const int step = RoundStep(place.Width, room);
    const QRect numbers(inside.left(), plot.bottom() + 3, inside.width(), line);
    for (int number = First; number <= Last; ++number) {
        const bool end = number == First || number == Last;
        if (number % step != 0 && !end)
            continue;
        // A round number too near an end gives way to it.
        if (!end && ((number - First) * place.Width < room || (Last - number) * place.Width < room))
            continue;
        const double middle = left(number) + place.Width / 2;
        const QString text = QString::number(number);
        const int width = fontMetrics().horizontalAdvance(text);
        const int at = std::clamp(static_cast<int>(middle - width / 2.0), numbers.left(), numbers.right() - width);
        painter.drawText(QRect(at, numbers.top(), width, line), Qt::AlignCenter, text);
    }
    if (ChosenNumber >= 0) {
        const QRect above(inside.left(), inside.top(), inside.width(), line);
        painter.drawText(above, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(ChosenText, Qt::ElideRight, above.width()));
    }
}

void TOddsChart::mouseMoveEvent(QMouseEvent *event)
{
    const Slots place = Place();
    if (Last < First || place.Width <= 0)
        return;
    const int number = First + static_cast<int>(std::floor((event->position().x() - place.Left) / place.Width));
    Choose(std::clamp(number, First, Last));
}

// Left and Right go to the next number that can be, Home and End to the first and the last.
void TOddsChart::keyPressEvent(QKeyEvent *event)
{
    if (Last < First) {
        QWidget::keyPressEvent(event);
        return;
    }
    const auto reachable = [this](int number) { return !Exactly[static_cast<std::size_t>(number)].None(); };
    int number = ChosenNumber;
    switch (event->key()) {
    case Qt::Key_Left:
        do
            --number;
        while (number >= First && !reachable(number));
        break;
    case Qt::Key_Right:
        do
            ++number;
        while (number <= Last && !reachable(number));
        break;
    case Qt::Key_Home:
        number = First;
        break;
    case Qt::Key_End:
        number = Last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (number >= First && number <= Last)
        Choose(number);
}
