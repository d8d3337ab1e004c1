// A list of the game's creatures under a rule set that a player finds a creature in by typing any part of its name,
// in any case:
// the names that hold the text are offered under their towns as it is typed. The whole list opens by its arrow,
// the creatures under their towns in the game's order. Nothing is chosen at start, and typing alone chooses nothing;
// the creatures come in when the list is first used.
#pragma once

#include "rules/Creatures.h"

#include <QComboBox>

class QCompleter;
class QStandardItemModel;
class TCreatureFilter;

class TCreatureList : public QComboBox
{
    Q_OBJECT

public:
    explicit TCreatureList(QWidget *parent = nullptr);

    /// The creature chosen, or none.
    const CreatureRow *Creature() const;

    /// The creatures of the rules, the complete edition's at start. A creature chosen that the rules have not is
    /// chosen no longer.
    void SetRules(RuleSet rules);

    void showPopup() override;

signals:
    /// A creature was chosen from the list, from the names offered while typing, or by its name typed whole and
    /// confirmed with Enter or by leaving the list.
    void Chosen(const CreatureRow &creature);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Fill();
    void AddRows();
    void Offer(const QString &text);
    void ChooseTyped(bool firstOffered);
    void ChooseRow(int row);
    void ShowChosen(int row);

    QStandardItemModel *Items = nullptr;
    TCreatureFilter *Offered = nullptr;
    QCompleter *Finder = nullptr;
    int ChosenRow = -1;
    RuleSet Rules = RuleSet::Complete;
};
