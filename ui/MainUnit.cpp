#include "ui/MainUnit.h"

#include "ui/BattlePage.h"
#include "ui/DropDownList.h"
#include "ui/MessageBox.h"
#include "ui/ui_MainUnit.h"

#include "language/CatalogTranslator.h"
#include "rules/Damage.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"

#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// The result boxes take the button face of the desktop's palette rather than the white of an input field.
void PaintAsButtonFace(QWidget *box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
}

// Centred on the screen, frame and all; a window taller than the screen (at a large scale) keeps its title bar on it
// instead. Windows tells the frame once the platform window exists; an X window manager adds it only later.
void PlaceOnScreen(QWidget &window)
{
    window.winId();
    const QRect area = window.screen()->availableGeometry();
    QRect placed = window.frameGeometry();
    placed.moveCenter(area.center());
    placed.moveTop(std::max(placed.top(), area.top()));
    window.move(placed.topLeft());
}

// The working button offers the steps of the result the box shows.
void ShowSteps(const Working &working, TWorkingButton *workingButton)
{
    QStringList steps;
    for (const std::string &step : working.Steps)
        steps << QString::fromStdString(step);
    workingButton->SetSteps(steps);
}

// The width a button needs to show its text whole: the text and the style's margin on either side.
int TextRoom(const QPushButton &button)
{
    return button.fontMetrics().horizontalAdvance(button.text()) + 12;
}

} // namespace

TMainWindow::TMainWindow(QWidget *parent) : QWidget(parent), Form(std::make_unique<Ui::TMainWindow>())
{
    // The form names the Windows faces. Where they are missing (Linux, Wine) Liberation Sans and Serif have their
    // metrics closest, where DejaVu Sans would clip. The Linux build names them in the form itself (ui/CMakeLists.txt).
#ifdef Q_OS_WIN
    // Windows has MS Sans Serif as a bitmap face only, whose size Qt picks by its cell height: 8 points come out as
    // 10 and every label overruns. Asked for outline faces, the window gets its TrueType twin, the face of Windows'
    // own dialogs. They are drawn smoothed: unsmoothed, Wine's GDI loses narrow glyphs, the I of "3. Is your hero".
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
#endif
    Form->setupUi(this);
#ifdef Q_OS_WIN
    QFont outlineFaces = font();
    outlineFaces.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferAntialias));
    setFont(outlineFaces);
#endif
    // The window's icon is the header's calculator, the picture already read, rather than the file read again;
    // above 100 % it has its double-size drawing as well, for the window manager to choose.
    QIcon icon(Form->Icon1->pixmap());
    if (qApp->devicePixelRatio() > 1)
        icon.addPixmap(ReadPicture(":/icons/calculator@2x.xpm"));
    setWindowIcon(icon);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setBackgroundRole(QPalette::Button);
    PaintAsButtonFace(Form->SpellResults);
    PaintAsButtonFace(Form->SkillResults);
    PaintAsButtonFace(Form->DmgResults);
    // The lists' items and the orbs are names of the game, which the form keeps in English.
    for (TDropDownList *list : findChildren<TDropDownList *>())
        list->SpeakItems();
    for (QCheckBox *orb : {Form->WaterOrb, Form->FireOrb, Form->AirOrb, Form->EarthOrb})
        orb->setText(SpokenName(orb->text().toStdString()));
    FitHeaderToTexts();
    FitPageToTexts(*Form->Modes->currentWidget());
    // A creature list's text is a control of its own to a screen reader, which finds no label for it: it takes the
    // name its list has from its label, so the reader says which list is being typed into.
    for (const auto &[list, label] :
         {std::pair{Form->AttCreature, Form->AttCreatureLabel}, std::pair{Form->DefCreature, Form->DefCreatureLabel}})
        list->lineEdit()->setAccessibleName(label->text());
    PlaceOnScreen(*this);

    connect(Form->Icon1, &TClickImage::Clicked, this, &TMainWindow::IconClick);
    connect(Form->Icon2, &TClickImage::Clicked, this, &TMainWindow::IconClick);
    // toggled, not clicked: a handler's own setChecked must run the other box's handler at once, and only when
    // the state really changes.
    connect(Form->SpellSpec, &QCheckBox::toggled, this, &TMainWindow::SpellSpecClick);
    connect(Form->SorcerySpec, &QCheckBox::toggled, this, &TMainWindow::SorcerySpecClick);
    connect(Form->CalculateSpellBtn, &QPushButton::clicked, this, &TMainWindow::CalculateSpellBtnClick);
    connect(Form->SkillCalculateBtn, &QPushButton::clicked, this, &TMainWindow::SkillCalculateBtnClick);
    connect(Form->DmgCalculateBtn, &QPushButton::clicked, this, &TMainWindow::DmgCalculateBtnClick);
    connect(Form->AttCreature, &TCreatureList::Chosen, this, &TMainWindow::AttCreatureSelect);
    connect(Form->DefCreature, &TCreatureList::Chosen, this, &TMainWindow::DefCreatureSelect);
    connect(Form->Modes, &QTabWidget::currentChanged, this, &TMainWindow::ModesChange);
}

// A page is fitted to its texts, and the Battle page built, when its tab is first opened: a start that never opens
// it pays nothing for it.
void TMainWindow::ModesChange()
{
    if (Form->Modes->currentWidget() != Form->BattleTab) {
        FitPageToTexts(*Form->Modes->currentWidget());
        return;
    }
    if (Form->BattleTab->layout()->count() > 0)
        return;
    auto *page = new TBattlePage(Form->BattleTab);
    Form->BattleTab->layout()->addWidget(page);
    // A layout shows a child added to a shown page only once the events are next taken; the tab is open now.
    page->show();
}

TMainWindow::~TMainWindow() = default;

// The sizes in the form are those of the texts in the Windows face; here every text must show whole in whatever
// face it got. The header is fitted at once, and each page when it is first shown: a start measures only the page it
// opens with.
void TMainWindow::FitHeaderToTexts()
{
    Form->Title->resize(Form->Title->fontMetrics().size(0, Form->Title->text()));
    // The help texts wrap in their boxes' width and take the lines they need, the second below the first.
    const int helpGap = Form->ShortHelp2->y() - Form->ShortHelp1->geometry().bottom();
    for (QLabel *help : {Form->ShortHelp1, Form->ShortHelp2})
        help->resize(help->width(), std::max(help->height(), help->heightForWidth(help->width())));
    Form->ShortHelp2->move(Form->ShortHelp2->x(), Form->ShortHelp1->geometry().bottom() + helpGap);
}

// Labels take the size of their text at their left and top; a check box whose text needs more room widens, since
// this style's box and gap are wider. A label's text is measured once, as its size hint would measure it with no
// margin, indent or frame: the hint itself lays the text out three times over, for the minimum size as well.
void TMainWindow::FitPageToTexts(QWidget &page)
{
    if (std::find(FittedPages.begin(), FittedPages.end(), &page) != FittedPages.end())
        return;
    FittedPages.push_back(&page);
    for (QLabel *label : page.findChildren<QLabel *>())
        label->resize(label->fontMetrics().size(0, label->text()));
    for (QCheckBox *box : page.findChildren<QCheckBox *>())
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    // A button whose text needs more room grows to its left, where the form leaves it some: the working buttons
    // stand at the right edge of their page.
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        const int grow = TextRoom(*button) - button->width();
        if (grow > 0)
            button->setGeometry(button->x() - grow, button->y(), button->width() + grow, button->height());
    }
    MakeRoomForLabels(page);
}

// The form leaves each label the room of its English text. A longer text (in another language) pushes its control
// to the right, and with it the other controls of its column on the page, so that the column stays aligned: a list
// keeps its right edge and gives up width, a field moves whole.
void TMainWindow::MakeRoomForLabels(QWidget &page)
{
    constexpr int Gap = 6;
    std::map<int, int> shifts; // by the column's left edge
    std::vector<QWidget *> controls;
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        QWidget *control = label->buddy();
        if (control == nullptr || control->parentWidget() != &page || control->x() <= label->x())
            continue;
        // A label clear of its control keeps the form's gap, however narrow.
        const int right = label->x() + label->width();
        int &shift = shifts[control->x()];
        if (right >= control->x())
            shift = std::max(shift, right + Gap - control->x());
        controls.push_back(control);
    }
    // A control is looked up by where the form put it: moving one leaves the others of its column where they were.
    for (QWidget *control : controls) {
        const int shift = shifts[control->x()];
        if (shift <= 0)
            continue;
        const bool list = qobject_cast<QComboBox *>(control) != nullptr;
        control->setGeometry(control->x() + shift, control->y(), control->width() - (list ? shift : 0),
                             control->height());
    }
}

void TMainWindow::IconClick()
{
    ShowMessage(this, Spoken("Korvath Calculator. Made by Merek Toldane a.k.a. Quessit."));
}

void TMainWindow::SpellSpecClick(bool checked)
{
    if (checked)
        Form->SorcerySpec->setChecked(false);
    Form->SpellSpecTargetLevelLabel->setEnabled(checked);
    Form->SpellSpecTargetLevel->setEnabled(checked);
}

void TMainWindow::SorcerySpecClick(bool checked)
{
    if (!checked)
        return;
    Form->SpellSpec->setChecked(false);
    Form->SpellSpecTargetLevelLabel->setEnabled(false);
    Form->SpellSpecTargetLevel->setEnabled(false);
}

// Each Calculate handler first corrects its page's fields as leaving them would: the focus does not leave a
// field when the button is clicked from code, nor on every platform when it is clicked with the mouse.
void TMainWindow::CalculateSpellBtnClick()
{
    for (TSpinEdit *field : {Form->SpellSpecTargetLevel, Form->HeroLevel, Form->HeroSP})
        field->ApplyBounds();
    const SpellEffectRequest request{
        .Spell = Form->Spell->Chosen(),
        .Water = Form->Water->Chosen(),
        .Fire = Form->Fire->Chosen(),
        .Air = Form->Air->Chosen(),
        .Earth = Form->Earth->Chosen(),
        .Sorcery = Form->Sorcery->Chosen(),
        .WaterOrb = Form->WaterOrb->isChecked(),
        .FireOrb = Form->FireOrb->isChecked(),
        .AirOrb = Form->AirOrb->isChecked(),
        .EarthOrb = Form->EarthOrb->isChecked(),
        .SpellSpec = Form->SpellSpec->isChecked(),
        .SpellSpecTargetLevel = Form->SpellSpecTargetLevel->Value(),
        .SorcerySpec = Form->SorcerySpec->isChecked(),
        .HeroLevel = Form->HeroLevel->Value(),
        .HeroSP = Form->HeroSP->Value(),
    };
    Working working;
    ShowOutcome(CalculateSpellEffect(request, &working), working, Form->SpellResults, Form->SpellWorkingBtn);
}

void TMainWindow::SkillCalculateBtnClick()
{
    Form->SkillHeroLvl->ApplyBounds();
    const SkillEffectRequest request{
        .SkillHeroLvl = Form->SkillHeroLvl->Value(),
        .SkillName = Form->SkillName->Chosen(),
        .SkLevel = Form->SkLevel->Chosen(),
    };
    Working working;
    ShowOutcome(CalculateSkillEffect(request, &working), working, Form->SkillResults, Form->SkillWorkingBtn);
}

void TMainWindow::DmgCalculateBtnClick()
{
    for (TSpinEdit *field : {Form->Attack, Form->MinDmg, Form->MaxDmg, Form->Qty, Form->Defense, Form->HP})
        field->ApplyBounds();
    const DamageRequest request{
        .Attack = Form->Attack->Value(),
        .MinDmg = Form->MinDmg->Value(),
        .MaxDmg = Form->MaxDmg->Value(),
        .Qty = Form->Qty->Value(),
        .Defense = Form->Defense->Value(),
        .HP = Form->HP->Value(),
    };
    Working working;
    ShowOutcome(CalculateDamage(request, &working), working, Form->DmgResults, Form->DmgWorkingBtn);
}

// A creature brings its figures into the fields, which stay the player's to change: a hero's attack or defense is
// added by typing over them. The quantity is the player's alone.
void TMainWindow::AttCreatureSelect(const CreatureRow &creature)
{
    Form->Attack->SetValue(creature.Attack);
    Form->MinDmg->SetValue(creature.MinDamage);
    Form->MaxDmg->SetValue(creature.MaxDamage);
}

void TMainWindow::DefCreatureSelect(const CreatureRow &creature)
{
    Form->Defense->SetValue(creature.Defense);
    Form->HP->SetValue(creature.HitPoints);
}

// A prompt goes to a message box and leaves the result box as it was, and the working of its result; a result
// replaces the box's text and the working.
void TMainWindow::ShowOutcome(const CalcOutcome &outcome, const Working &working, QLineEdit *results,
                              TWorkingButton *workingButton)
{
    if (outcome.IsPrompt()) {
        ShowMessage(this, Spoken(outcome.Prompt));
        return;
    }
    const QString line = Spoken(outcome.Lines.front());
    results->setText(line);
    // setText leaves the cursor at the end, which scrolls a line longer than the box to its end: it is shown from
    // its start, as a read-only field shows a line, and whole in the tooltip.
    results->setCursorPosition(0);
    results->setToolTip(line);
    ShowSteps(working, workingButton);
}

// The multi-line box holds every line, each ending with a line break.
void TMainWindow::ShowOutcome(const CalcOutcome &outcome, const Working &working, QPlainTextEdit *results,
                              TWorkingButton *workingButton)
{
    if (outcome.IsPrompt()) {
        ShowMessage(this, Spoken(outcome.Prompt));
        return;
    }
    QString text;
    for (const std::string &line : outcome.Lines)
        text += Spoken(line) + u'\n';
    results->setPlainText(text);
    ShowSteps(working, workingButton);
}
