#include "cli/HelpText.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "language/CatalogTranslator.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// The wide characters of Chinese, Japanese and Korean and the full-width forms, which a terminal draws two columns
// wide; any other takes one.
int Columns(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
                      (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                      (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// Marks that a line never begins with, and those it never ends with.
constexpr std::u32string_view Closing = U"，。、；：？！）」』》〉”’…,.;:!?)]}»";
constexpr std::u32string_view Opening = U"（「『《〈“‘([{«";

bool IsClosing(char32_t c)
{
    return Closing.find(c) != std::u32string_view::npos;
}

bool IsOpening(char32_t c)
{
    return Opening.find(c) != std::u32string_view::npos;
}

// Whether a line may end before text[at]: at a blank, but for French's blank before a mark ("Maître ;") or after
// one, or between two characters one of which is wide, as Chinese is written without blanks.
bool BreaksBefore(const std::u32string &text, std::size_t at)
{
    const char32_t before = text[at - 1], after = text[at];
    if (after == U' ')
        return !IsOpening(before) && (at + 1 == text.size() || !IsClosing(text[at + 1]));
    return before != U' ' && (Columns(before) == 2 || Columns(after) == 2) && !IsClosing(after) && !IsOpening(before);
}

QString Text(const std::u32string &text, std::size_t from, std::size_t to)
{
    while (to > from && text[to - 1] == U' ')
        --to;
    return QString::fromUcs4(text.data() + from, static_cast<qsizetype>(to - from));
}

// One paragraph in lines of at most width columns, its first of firstWidth.
void WrapParagraph(const std::u32string &text, int width, int firstWidth, QStringList &lines)
{
    std::size_t start = 0;
    while (start < text.size() && text[start] == U' ')
        ++start;
    if (start == text.size()) {
        lines << QString();
        return;
    }
    for (int lineWidth = firstWidth; start < text.size(); lineWidth = width) {
        std::size_t end = start, breakAt = 0;
        for (int columns = 0; end < text.size(); ++end) {
            if (end > start && BreaksBefore(text, end))
                breakAt = end;
            columns += Columns(text[end]);
            if (columns > lineWidth)
                break;
        }
        if (end < text.size() && breakAt > start)
            end = breakAt;
        end = std::max(end, start + 1); // a line narrower than a character still takes one
        lines << Text(text, start, end);
        for (start = end; start < text.size() && text[start] == U' ';)
            ++start;
    }
}

} // namespace

QStringList WrapText(const QString &text, int width, int firstWidth)
{
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n'))
        WrapParagraph(paragraph.toStdU32String(), width, firstWidth < 0 ? width : firstWidth, lines);
    return lines;
}

QString OptionList(const QList<QCommandLineOption> &options)
{
    struct Listed
    {
        QString Names;
        QString Help;
    };
    std::vector<Listed> listed;
    qsizetype widest = 0;
    for (const QCommandLineOption &option : options) {
        if (option.flags() & QCommandLineOption::HiddenFromHelp)
            continue;
        QStringList names, others;
        bool hasLong = false;
        for (const QString &name : option.names()) {
            (name.size() > 1 && hasLong ? others : names) << Dashed(name);
            hasLong = hasLong || name.size() > 1;
        }
        QString help = option.description();
        if (!others.isEmpty())
            help = Spoken("%1 Also written %2.").arg(help, JoinChoices(others));
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QStringLiteral(" <%1>").arg(option.valueName());
        widest = std::max(widest, shown.size());
        listed.push_back({shown, help});
    }
    // The names' column, as wide as the widest names and a blank, or 50 at most; a longer name has lines of its own.
    // As Qt's parser lays it out, an option's first line of help is a column short of the lines after it.
    const qsizetype column = std::min<qsizetype>(widest + 1, 50);
    const int width = HelpColumns - 3 - static_cast<int>(column);
    QString text;
    for (const Listed &option : listed) {
        QStringList names;
        for (qsizetype at = 0; at < option.Names.size(); at += column)
            names << option.Names.mid(at, column);
        const QStringList help = WrapText(option.Help, width, width - 1);
        for (qsizetype line = 0; line < std::max(names.size(), help.size()); ++line) {
            const QString name = line < names.size() ? names[line] : QString();
            text += line < help.size() ? QStringLiteral("  %1 %2\n").arg(name, -column).arg(help[line])
                                       : QStringLiteral("  %1\n").arg(name);
        }
    }
    return text;
}

QString HelpText(const QString &usage, const QString &description, const QList<QCommandLineOption> &options)
{
    QString text = usage + u'\n';
    if (!description.isEmpty())
        text += WrapText(description, HelpColumns).join(u'\n') + u'\n';
    // Qt's own word, in Qt's translation.
    return text + u'\n' + QCoreApplication::translate("QCommandLineParser", "Options:") + u'\n' + OptionList(options);
}
