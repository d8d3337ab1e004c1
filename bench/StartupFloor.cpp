// The floor that the program's start-up is measured against: the least a Qt Widgets window like ours costs. The
// same size, a tab widget of three pages and as many controls of each kind, at the same places and with the same
// texts, but only Qt's own classes, no form, no pictures and the default font.
//   StartupFloor            in the default font
//   StartupFloor --faces    in the faces and sizes that the program draws with here, named directly: what drawing
//                           those texts costs the toolkit, with no look-up of the Windows faces that the form names
//   StartupFloor --language ru [--faces]
//                           its texts in another language, read from the program's catalog as the program reads them:
//                           what drawing that language's texts costs the toolkit
#include "language/Catalog.h"
#include "language/CatalogSources.h"
#include "language/LanguageChoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

enum class Kind { Label, WrappedLabel, CheckBox, ComboBox, TypedComboBox, SpinBox, Button, LineEdit, TextEdit };

// The program's fonts: the window's face, in bold or underlined, the help texts' size and the title's face.
enum class Look { Plain, Bold, Underlined, Help, Title };

// Page -1 is the window above the tabs; a combo box's text is its number of items, and a typed one takes text, as the
// creature lists do (their 141 creatures under 10 towns). A button of no look is disabled, as "Show working" starts.
struct Control
{
    Kind Type;
    int Page;
    QRect Geometry;
    const char *Text;
    Look Face = Look::Plain;
};

const char *const Pages[] = {"Spell Effect", "Skill Effect", "Damage"};

const Control Controls[] = {
    {Kind::Label, -1, {16, 16, 32, 32}, ""},
    {Kind::Label, -1, {24, 32, 32, 32}, ""},
    {Kind::Label, -1, {253, 32, 206, 31}, "Korvath Calculator", Look::Title},
    {Kind::WrappedLabel,
     -1,
     {64, 72, 593, 49},
     "Welcome to the Korvath Calculator! It is designed to help calculating on common Heroes III formulas, like "
     "damage caused by a spell or effect of a skill with a specialist of a certain level, etc. It is very simple to "
     "use.",
     Look::Help},
    {Kind::WrappedLabel,
     -1,
     {64, 128, 593, 33},
     "Choose the tab you need (Spell Effect, Skill Effect or Damage) from below. Enter all the requested "
     "information and click \"Calculate\". The result will appear in the appropriate box. Enjoy!",
     Look::Help},

    {Kind::Label, 0, {16, 16, 391, 13}, "This mode allows you to calculate damage caused by a certain spell.", Look::Bold},
    {Kind::Label, 0, {16, 40, 164, 13}, "1. What skills does the hero have?"},
    {Kind::Label, 0, {32, 59, 64, 13}, "Water Magic:"},
    {Kind::Label, 0, {32, 82, 52, 13}, "Fire Magic:"},
    {Kind::Label, 0, {32, 105, 47, 13}, "Air Magic:"},
    {Kind::Label, 0, {32, 129, 60, 13}, "Earth Magic:"},
    {Kind::Label, 0, {32, 153, 39, 13}, "Sorcery:"},
    {Kind::ComboBox, 0, {104, 56, 145, 22}, "4"},
    {Kind::ComboBox, 0, {104, 80, 145, 22}, "4"},
    {Kind::ComboBox, 0, {104, 104, 145, 22}, "4"},
    {Kind::ComboBox, 0, {104, 128, 145, 22}, "4"},
    {Kind::ComboBox, 0, {104, 152, 145, 22}, "4"},
    {Kind::Label, 0, {16, 192, 246, 13}, "2. Does the hero have any of the following artifacts?"},
    {Kind::CheckBox, 0, {32, 208, 113, 17}, "Orb of Driving Rain"},
    {Kind::CheckBox, 0, {32, 224, 137, 17}, "Orb of Tempestuous Fire"},
    {Kind::CheckBox, 0, {32, 240, 105, 17}, "Orb of Firmament"},
    {Kind::CheckBox, 0, {32, 256, 65, 17}, "Orb of Silt"},
    {Kind::Label, 0, {336, 40, 243, 13}, "3. Is your hero a specialist in the spell or in Sorcery?"},
    {Kind::CheckBox, 0, {352, 56, 177, 17}, "Yes, he is a specialist in the spell"},
    {Kind::Label, 0, {368, 76, 142, 13}, "What's the level of the target?"},
    {Kind::SpinBox, 0, {520, 72, 41, 22}, ""},
    {Kind::CheckBox, 0, {352, 104, 193, 17}, "Yes, he is a specialist in Sorcery"},
    {Kind::Label, 0, {336, 144, 304, 13}, "4. Some additional information about the hero, if you don't mind..."},
    {Kind::Label, 0, {352, 163, 84, 13}, "Enter hero's level:"},
    {Kind::SpinBox, 0, {480, 160, 41, 22}, ""},
    {Kind::Label, 0, {352, 187, 118, 13}, "Enter hero's Spell Power:"},
    {Kind::SpinBox, 0, {480, 184, 41, 22}, ""},
    {Kind::Label, 0, {336, 224, 99, 13}, "5. Choose the spell..."},
    {Kind::ComboBox, 0, {344, 240, 145, 22}, "22"},
    {Kind::Label, 0, {336, 280, 192, 13}, "Now click this button and get the results!", Look::Underlined},
    {Kind::Button, 0, {336, 296, 75, 25}, "Calculate", Look::Bold},
    {Kind::LineEdit, 0, {424, 298, 257, 21}, ""},
    {Kind::Button, 0, {600, 272, 81, 23}, "Show working"},

    {Kind::Label,
     1,
     {16, 16, 621, 13},
     "This mode allows you to calculate the bonus which a specialist adds to the secondary skill on a certain "
     "level.",
     Look::Bold},
    {Kind::Label, 1, {16, 40, 151, 13}, "1. What is the level of the hero?"},
    {Kind::SpinBox, 1, {16, 56, 49, 22}, ""},
    {Kind::Label, 1, {16, 96, 155, 13}, "2. What skill is he a specialist in?"},
    {Kind::ComboBox, 1, {16, 112, 161, 19}, "13"},
    {Kind::Label, 1, {16, 152, 230, 13}, "3. What level does he currently have in this skill?"},
    {Kind::ComboBox, 1, {16, 168, 145, 22}, "3"},
    {Kind::Label, 1, {336, 280, 192, 13}, "Now click this button and get the results!", Look::Underlined},
    {Kind::Button, 1, {336, 296, 75, 25}, "Calculate", Look::Bold},
    {Kind::LineEdit, 1, {424, 298, 257, 21}, ""},
    {Kind::Button, 1, {600, 272, 81, 23}, "Show working"},

    {Kind::Label,
     2,
     {16, 16, 478, 13},
     "This mode allows you to calculate damage caused by your stack to an enemy stack.",
     Look::Bold},
    {Kind::Label, 2, {16, 40, 200, 13}, "1. Enter information about your creatures..."},
    {Kind::Label, 2, {32, 64, 34, 13}, "Attack:"},
    {Kind::SpinBox, 2, {104, 60, 57, 22}, ""},
    {Kind::Label, 2, {32, 88, 63, 13}, "Min Damage:"},
    {Kind::SpinBox, 2, {104, 84, 57, 22}, ""},
    {Kind::Label, 2, {32, 112, 66, 13}, "Max Damage:"},
    {Kind::SpinBox, 2, {104, 108, 57, 22}, ""},
    {Kind::Label, 2, {32, 136, 42, 13}, "Quantity:"},
    {Kind::SpinBox, 2, {104, 132, 57, 22}, ""},
    {Kind::Label, 2, {32, 168, 69, 13}, "Your creature:"},
    {Kind::TypedComboBox, 2, {32, 184, 185, 22}, "151"},
    {Kind::Label, 2, {344, 40, 200, 13}, "2. Enter information about enemy's stack..."},
    {Kind::Label, 2, {360, 64, 43, 13}, "Defense:"},
    {Kind::SpinBox, 2, {416, 60, 57, 22}, ""},
    {Kind::Label, 2, {360, 88, 48, 13}, "Hit Points:"},
    {Kind::SpinBox, 2, {416, 84, 57, 22}, ""},
    {Kind::Label, 2, {360, 116, 86, 13}, "Enemy's creature:"},
    {Kind::TypedComboBox, 2, {360, 132, 185, 22}, "151"},
    {Kind::Label, 2, {344, 240, 192, 13}, "Now click this button and get the results!", Look::Underlined},
    {Kind::Button, 2, {344, 256, 75, 25}, "Calculate", Look::Bold},
    {Kind::TextEdit, 2, {424, 256, 273, 81}, ""},
    {Kind::Button, 2, {616, 230, 81, 23}, "Show working"},
};

QWidget *Create(const Control &control, const QString &text, QWidget *parent)
{
    switch (control.Type) {
    case Kind::Label:
        return new QLabel(text, parent);
    case Kind::WrappedLabel: {
        auto *label = new QLabel(text, parent);
        label->setWordWrap(true);
        return label;
    }
    case Kind::CheckBox:
        return new QCheckBox(text, parent);
    case Kind::ComboBox:
    case Kind::TypedComboBox: {
        auto *list = new QComboBox(parent);
        list->setEditable(control.Type == Kind::TypedComboBox);
        for (int item = 1; item <= text.toInt(); ++item)
            list->addItem(QStringLiteral("Choice %1").arg(item));
        list->setCurrentIndex(-1);
        return list;
    }
    case Kind::SpinBox: {
        auto *field = new QSpinBox(parent);
        field->setRange(1, 99);
        return field;
    }
    case Kind::Button: {
        auto *button = new QPushButton(text, parent);
        button->setEnabled(control.Face != Look::Plain);
        return button;
    }
    case Kind::LineEdit: {
        auto *line = new QLineEdit(parent);
        line->setReadOnly(true);
        return line;
    }
    case Kind::TextEdit: {
        auto *box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        return box;
    }
    }
    return nullptr;
}

// The face that the program draws a control of this look with where the Windows faces are missing.
QFont FaceOf(Look look, const QFont &window)
{
    QFont face = window;
    switch (look) {
    case Look::Plain:
        break;
    case Look::Bold:
        face.setBold(true);
        break;
    case Look::Underlined:
        face.setUnderline(true);
        break;
    case Look::Help:
        face.setPointSize(10);
        break;
    case Look::Title:
        face = QFont(QStringLiteral("Liberation Serif"), 20);
        face.setItalic(true);
        break;
    }
    return face;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool faces = arguments.contains(QStringLiteral("--faces"));
    const qsizetype languageAt = arguments.indexOf(QStringLiteral("--language"));
    const Language language =
        languageAt < 0 ? Language::English
                       : LanguageOfCode(arguments.value(languageAt + 1).toStdString()).value_or(Language::English);
    const Catalog catalog = language == Language::English ? Catalog() : Catalog::Read(language, CatalogSource(language));
    const auto spoken = [&catalog](const char *text) { return QString::fromStdString(catalog.Translate(text)); };
    QWidget window;
    window.setWindowTitle(QStringLiteral("Start-up floor"));
    window.setFixedSize(711, 559);
    // Before any control, so that each lays its text out once, in its own face.
    if (faces)
        window.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 186, 711, 373);
    QWidget *pages[std::size(Pages)];
    for (std::size_t page = 0; page < std::size(Pages); ++page) {
        pages[page] = new QWidget;
        tabs->addTab(pages[page], spoken(Pages[page]));
    }
    for (const Control &control : Controls) {
        QWidget *widget = Create(control, spoken(control.Text), control.Page < 0 ? &window : pages[control.Page]);
        widget->setGeometry(control.Geometry);
        if (faces && control.Face != Look::Plain)
            widget->setFont(FaceOf(control.Face, window.font()));
    }
    window.show();
    return application.exec();
}
