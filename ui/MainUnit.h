// The main window: the header with its information icons and the three calculator pages.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

struct CalcOutcome;
struct CreatureRow;
struct Working;
class QLineEdit;
class QPlainTextEdit;
class TWorkingButton;

namespace Ui {
class TMainWindow;
}

class TMainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TMainWindow(QWidget *parent = nullptr);
    ~TMainWindow() override;

private:
    void IconClick();
    void SpellSpecClick(bool checked);
    void SorcerySpecClick(bool checked);
    void CalculateSpellBtnClick();
    void SkillCalculateBtnClick();
    void DmgCalculateBtnClick();
    void AttCreatureSelect(const CreatureRow &creature);
    void DefCreatureSelect(const CreatureRow &creature);
    void ModesChange();

    void ShowOutcome(const CalcOutcome &outcome, const Working &working, QLineEdit *results,
                     TWorkingButton *workingButton);
    void ShowOutcome(const CalcOutcome &outcome, const Working &working, QPlainTextEdit *results,
                     TWorkingButton *workingButton);
    void FitHeaderToTexts();
    void FitPageToTexts(QWidget &page);
    void MakeRoomForLabels(QWidget &page);

    std::unique_ptr<Ui::TMainWindow> Form;
    std::vector<const QWidget *> FittedPages;
};
