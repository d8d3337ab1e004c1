#include "ui/WorkingBox.h"

#include "language/CatalogTranslator.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

void ShowWorking(QWidget *parent, const QStringList &steps)
{
    // Translated when shown, as the terminal's --explain translates them: a result whose working is never asked for
    // costs nothing of it.
    QStringList spoken;
    for (const QString &step : steps)
        spoken << Spoken(step.toStdString());
    QDialog box(parent);
    box.setObjectName("WorkingBox");
    box.setWindowTitle(Spoken("Working"));
    auto *text = new QPlainTextEdit(spoken.join(u'\n'), &box);
    text->setObjectName("WorkingText");
    text->setAccessibleName(Spoken("Working"));
    text->setReadOnly(true);
    // Selectable by keyboard as well, so that a part can be copied without a mouse.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Wide enough for most steps on one line at the window's font; the box may be made larger.
    const QFontMetrics metrics = text->fontMetrics();
    text->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 100,
                         metrics.lineSpacing() * static_cast<int>(std::min<qsizetype>(steps.size() + 2, 14)));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    QPushButton *copy = buttons->addButton(Spoken("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("WorkingCopy");
    QObject::connect(copy, &QPushButton::clicked, &box,
                     [&spoken] { QApplication::clipboard()->setText(spoken.join(u'\n') + u'\n'); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(buttons);
    text->setFocus();
    box.exec();
}
