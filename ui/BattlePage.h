// The Battle page: two stacks, each with its creature, its hero and the spells on it, the strike between them, and
// the answer of the battle rule, with the odds on a tab beside the stacks'. Built the first time its tab is opened,
// so that the window's start pays nothing for it; the odds likewise.
#pragma once

#include <QWidget>

struct BattleRequest;
struct BattleSideFields;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TCreatureList;
class TOddsView;
class TSpinEdit;
class TWorkingButton;

class TBattlePage : public QWidget
{
    Q_OBJECT

public:
    explicit TBattlePage(QWidget *parent = nullptr);

private:
    // One stack's controls, named as the request's fields with the side's prefix.
    struct Stack
    {
        TCreatureList *Creature;
        TSpinEdit *Qty;
        TSpinEdit *HeroAttack;
        TSpinEdit *HeroDefense;
        QComboBox *Offense;
        QComboBox *Archery;
        QComboBox *Armorer;
        QComboBox *Specialty;
        TSpinEdit *HeroLevel;
        QComboBox *Luck; // none, lucky, or unlucky, which only Horn of the Abyss's rules have
        QComboBox *Spells[11];
    };

    QWidget *StackPage(Stack &stack, const QString &prefix, const QString &side, int pairsPerRow, bool wraps);
    QWidget *RulesControl();
    QWidget *StrikeControls();
    void StrikeSelect();
    void RulesSelect();
    void BattleCalculateBtnClick();
    BattleRequest ReadRequest() const;
    void ReadStack(const Stack &stack, const BattleSideFields &fields, BattleRequest &request) const;
    void ShowOdds(bool again);

    Stack Att{};
    Stack Def{};
    QTabWidget *Sides = nullptr;
    QComboBox *Rules = nullptr;
    QWidget *OddsTab = nullptr;
    TOddsView *Odds = nullptr;
    QComboBox *Strike = nullptr;
    QComboBox *Spell = nullptr;
    TSpinEdit *SpellDamage = nullptr;
    QCheckBox *OrbOfVulnerability = nullptr;
    QCheckBox *Far = nullptr;
    QCheckBox *Wall = nullptr;
    TSpinEdit *Hexes = nullptr;
    QComboBox *DefProtection = nullptr;
    QCheckBox *DefPetrified = nullptr;
    QPushButton *BattleCalculateBtn = nullptr;
    QPlainTextEdit *BattleResults = nullptr;
    TWorkingButton *BattleWorkingBtn = nullptr;
};
