#include "ui/CreatureList.h"

#include "language/CatalogTranslator.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

namespace {

// The row's creature, as its index in the rules' table; a town's heading has none.
constexpr int CreatureRole = Qt::UserRole;

const CreatureRow *CreatureOf(const QModelIndex &index)
{
    const QVariant creature = index.data(CreatureRole);
    return creature.isValid() ? &Creatures()[creature.toUInt()] : nullptr;
}

// Every row at the lists' item height; a town's heading in bold and in the text's colour, though it cannot be
// chosen (the keys pass over it).
class TCreatureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 16};
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (CreatureOf(index) == nullptr) {
            option->font.setBold(true);
            option->state |= QStyle::State_Enabled;
        }
    }
};

} // namespace

// The creatures whose names hold the text typed, as the rules match them, and the headings of their towns.
class TCreatureFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetText(const QString &text, RuleSet rules)
    {
        Matching.assign(Creatures().size(), false);
        for (const CreatureRow *creature : CreaturesMatching(text.toStdString(), SpokenLanguage(), rules))
            Matching[static_cast<std::size_t>(creature - Creatures().data())] = true;
        invalidateFilter();
    }

    bool AnyMatching() const { return rowCount() > 0; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (const CreatureRow *creature = CreatureOf(index))
            return Matching[static_cast<std::size_t>(creature - Creatures().data())];
        // A heading stays while its town has a creature offered: the rows up to the next heading.
        for (int next = row + 1; next < sourceModel()->rowCount(parent); ++next) {
            const CreatureRow *below = CreatureOf(sourceModel()->index(next, 0, parent));
            if (below == nullptr)
                return false;
            if (Matching[static_cast<std::size_t>(below - Creatures().data())])
                return true;
        }
        return false;
    }

private:
    std::vector<bool> Matching = std::vector<bool>(Creatures().size(), true);
};

TCreatureList::TCreatureList(QWidget *parent) : QComboBox(parent)
{
    // Its own completer would complete the start of a name only, where the finder offers any part of one.
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TCreatureList::Offer);
    connect(this, &QComboBox::activated, this, &TCreatureList::ChooseRow);
}

// The creatures come in when the list is first used, not when the window opens: most starts never need them.
void TCreatureList::Fill()
{
    if (Items != nullptr)
        return;
    Items = new QStandardItemModel(this);
    AddRows();
    const QString text = currentText();
    setModel(Items);
    setCurrentIndex(-1);
    setEditText(text);

    Offered = new TCreatureFilter(this);
    Offered->setSourceModel(Items);
    Finder = new QCompleter(Offered, this);
    Finder->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    Finder->setMaxVisibleItems(8);
    Finder->setWidget(lineEdit());
    connect(Finder, qOverload<const QModelIndex &>(&QCompleter::activated), this, [this](const QModelIndex &index) {
        if (const CreatureRow *creature = CreatureOf(index))
            ChooseRow(findData(static_cast<uint>(creature - Creatures().data()), CreatureRole));
    });
}

// The towns as headings that cannot be chosen, each followed by its creatures.
void TCreatureList::AddRows()
{
    std::optional<Town> town;
    for (const CreatureRow *creature : CreaturesUnder(Rules)) {
        const Town homeTown = HomeUnder(*creature, Rules);
        const std::string_view homeName = TownName(homeTown, SpokenLanguage());
        const QString home = QString::fromUtf8(homeName.data(), static_cast<qsizetype>(homeName.size()));
        if (homeTown != town) {
            town = homeTown;
            auto *item = new QStandardItem(home);
            item->setFlags(Qt::NoItemFlags);
            Items->appendRow(item);
        }
        const std::string_view name = CreatureName(*creature, SpokenLanguage());
        auto *item = new QStandardItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        item->setData(static_cast<uint>(creature - Creatures().data()), CreatureRole);
        item->setToolTip(Spoken("%1, level %2").arg(home, QString::fromStdString(LevelText(*creature))));
        Items->appendRow(item);
    }
}

void TCreatureList::SetRules(RuleSet rules)
{
    if (rules == Rules)
        return;
    const CreatureRow *chosen = Creature();
    Rules = rules;
    if (Items == nullptr)
        return;
    Items->clear();
    AddRows();
    ChosenRow = chosen != nullptr && FightsUnder(*chosen, rules)
                    ? findData(static_cast<uint>(chosen - Creatures().data()), CreatureRole)
                    : -1;
    setCurrentIndex(ChosenRow);
    setEditText(ChosenRow < 0 ? QString() : itemText(ChosenRow));
}

const CreatureRow *TCreatureList::Creature() const
{
    return ChosenRow < 0 ? nullptr : CreatureOf(Items->index(ChosenRow, 0));
}

// The delegate is given as the list first opens, since asking for the list's view builds the popup.
void TCreatureList::showPopup()
{
    Fill();
    if (dynamic_cast<TCreatureDelegate *>(itemDelegate()) == nullptr)
        setItemDelegate(new TCreatureDelegate(this));
    QComboBox::showPopup();
}

// The names that hold the text, offered under the box with the first of them ready for Enter. The offer is drawn
// as the list is, in the page's face.
void TCreatureList::Offer(const QString &text)
{
    Fill();
    if (dynamic_cast<TCreatureDelegate *>(Finder->popup()->itemDelegate()) == nullptr)
        Finder->popup()->setItemDelegate(new TCreatureDelegate(Finder->popup()));
    Finder->popup()->setFont(font());
    Offered->SetText(text, Rules);
    if (text.isEmpty() || !Offered->AnyMatching()) {
        Finder->popup()->hide();
        return;
    }
    Finder->complete(QRect(-lineEdit()->x(), 0, width(), lineEdit()->height()));
    for (int row = 0; row < Offered->rowCount(); ++row) {
        if (CreatureOf(Offered->index(row, 0)) != nullptr) {
            Finder->popup()->setCurrentIndex(Offered->index(row, 0));
            break;
        }
    }
}

// Enter on the text: a creature's whole name chooses it, and firstOffered chooses the first name offered for a
// part of one. Anything else, and leaving the list, brings back the name of the creature chosen, or no text.
void TCreatureList::ChooseTyped(bool firstOffered)
{
    Fill();
    const CreatureRow *typed = FindCreature(currentText().toStdString(), SpokenLanguage(), Rules);
    if (typed == nullptr && firstOffered && !currentText().isEmpty()) {
        const std::vector<const CreatureRow *> offered =
            CreaturesMatching(currentText().toStdString(), SpokenLanguage(), Rules);
        if (!offered.empty())
            typed = offered.front();
    }
    // The creature already chosen, typed again, changes nothing: its figures may have been typed over since.
    if (typed != nullptr && typed != Creature())
        ChooseRow(findData(static_cast<uint>(typed - Creatures().data()), CreatureRole));
    else
        ShowChosen(ChosenRow);
}

void TCreatureList::ChooseRow(int row)
{
    const CreatureRow *creature = CreatureOf(Items->index(row, 0));
    if (creature == nullptr) { // a heading
        ShowChosen(ChosenRow);
        return;
    }
    ChosenRow = row;
    ShowChosen(row);
    emit Chosen(*creature);
}

void TCreatureList::ShowChosen(int row)
{
    Finder->popup()->hide();
    setCurrentIndex(row);
    setEditText(row < 0 ? QString() : itemText(row));
}

// Enter chooses the name offered and marked, or else as the text names one. The offer takes the keys while it is
// open, and passes Enter on here only where the platform sends it to the list itself.
void TCreatureList::focusInEvent(QFocusEvent *event)
{
    Fill();
    QComboBox::focusInEvent(event);
}

void TCreatureList::wheelEvent(QWheelEvent *event)
{
    Fill();
    QComboBox::wheelEvent(event);
}

void TCreatureList::keyPressEvent(QKeyEvent *event)
{
    Fill();
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const CreatureRow *marked = Finder->popup()->isVisible() ? CreatureOf(Finder->popup()->currentIndex()) : nullptr;
    if (marked != nullptr)
        ChooseRow(findData(static_cast<uint>(marked - Creatures().data()), CreatureRole));
    else
        ChooseTyped(true);
}

void TCreatureList::focusOutEvent(QFocusEvent *event)
{
    // The offer opens as a popup, which takes no focus from the text being typed; another window taking the focus
    // leaves the text as it is, for when the player comes back.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        ChooseTyped(false);
    QComboBox::focusOutEvent(event);
}
