#include "cli/HelpText.h"

#include "cli/CommandReader.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// East Asian Wide and Fullwidth characters, which a terminal gives two columns: the Hangul and CJK blocks, the
// fullwidth forms and the ideographs beyond the Basic Multilingual Plane.
bool Wide(char32_t point)
{
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
        {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
    };
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [point](const auto &range) { return point >= range.first && point <= range.second; });
}

// Marks that a line may not start with, and marks that it may not end with.
bool Closing(char32_t point)
{
    return std::u32string_view(U",.;:!?)]}%、。，．：；！？）」』】〉》〕”’％…").find(point) !=
           std::u32string_view::npos;
}

bool Opening(char32_t point)
{
    return std::u32string_view(U"([{（「『【〈《〔“‘").find(point) != std::u32string_view::npos;
}

int Columns(char32_t point)
{
    return Wide(point) ? 2 : 1;
}

int Columns(const std::u32string &text)
{
    int columns = 0;
    for (const char32_t point : text)
        columns += Columns(point);
    return columns;
}

// One line of the text, which has no line break, filled word by word: a word is what no break may fall inside, and
// carries the space before it, if any.
void Fill(const std::u32string &text, int firstColumns, int columns, QStringList &lines)
{
    struct Word
    {
        bool Spaced;
        std::u32string Text;
    };
    std::size_t start = 0;
    while (start < text.size() && text[start] == U' ')
        ++start;
    std::u32string line = text.substr(0, start); // the text's own indent
    std::vector<Word> words;
    bool spaced = false;
    for (std::size_t at = start; at < text.size(); ++at) {
        const char32_t point = text[at];
        if (point == U' ') {
            spaced = true;
            continue;
        }
        const bool breaks =
            words.empty() || spaced ||
            ((Wide(point) || Wide(words.back().Text.back())) && !Closing(point) && !Opening(words.back().Text.back()));
        if (breaks)
            words.push_back({spaced, {}});
        words.back().Text += point;
        spaced = false;
    }
    const auto add = [&lines](const std::u32string &done) {
        lines << QString::fromUcs4(done.data(), static_cast<qsizetype>(done.size()));
    };
    const qsizetype firstLine = lines.size();
    int used = Columns(line);
    bool first = true;
    for (const Word &word : words) {
        const int needed = Columns(word.Text) + (word.Spaced && !first ? 1 : 0);
        if (!first && used + needed > (lines.size() == firstLine ? firstColumns : columns)) {
            add(line);
            line.clear();
            used = 0;
            first = true;
        }
        if (!first && word.Spaced)
            line += U' ';
        line += word.Text;
        used += first ? Columns(word.Text) : needed;
        first = false;
    }
    add(line);
}

} // namespace

int TextColumns(QStringView text)
{
    int columns = 0;
    for (const char32_t point : text.toUcs4())
        columns += Columns(point);
    return columns;
}

QStringList WrappedLines(const QString &text, int columns, int firstColumns)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        Fill(line.toStdU32String(), lines.isEmpty() && firstColumns > 0 ? firstColumns : columns, columns, lines);
    return lines;
}

QString HelpParagraph(const QString &text)
{
    return WrappedLines(text, HelpColumns).join(u'\n') + u'\n';
}

QString HelpRows(const QList<std::pair<QString, QString>> &rows, int nameColumns, int firstColumns)
{
    const QString indent(2, u' ');
    QString help;
    for (const auto &[name, text] : rows) {
        const int room = HelpColumns - indent.size() - nameColumns;
        const QStringList lines = WrappedLines(text, room, room - (HelpColumns - firstColumns));
        for (qsizetype line = 0; line < lines.size(); ++line)
            help += indent + (line == 0 ? name : QString()).leftJustified(nameColumns) + lines[line] + u'\n';
    }
    return help;
}

QString OptionsHelp(const QList<QCommandLineOption> &options)
{
    QList<std::pair<QString, QString>> rows;
    int longest = 0;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << Dashed(name);
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QStringLiteral(" <%1>").arg(option.valueName());
        longest = std::max(longest, TextColumns(shown));
        rows.append({shown, option.description()});
    }
    // Qt's own layout, which the English help has always had: the names' column one wider than the longest, a
    // blank, then the descriptions, their first lines within 79 columns.
    return HelpRows(rows, longest + 2, HelpColumns - 1);
}
