#include "cli/LanguageOption.h"

#include "cli/Choice.h"
#include "cli/Excerpt.h"
#include "language/CatalogTranslator.h"
#include "language/LanguageChoice.h"

#include <QCoreApplication>
#include <QLocale>

#include <ostream>
#include <string>
#include <vector>

namespace {

const QString Name = QStringLiteral("--language");

// Windows keeps the user's preferred display languages rather than locale variables.
Language EnvironmentLanguage()
{
#ifdef Q_OS_WIN
    std::vector<std::string> preferred;
    for (const QString &tag : QLocale::system().uiLanguages())
        preferred.push_back(tag.toStdString());
    return FirstSpoken(preferred);
#else
    return LanguageOfEnvironment();
#endif
}

} // namespace

LanguageOption TakeLanguageOption(const QStringList &arguments)
{
    LanguageOption option;
    option.Rest = arguments.mid(0, 1);
    const auto read = [&option](const QString &value) {
        option.Repeated = option.Repeated || option.Asked || option.Unknown;
        if (const std::optional<Language> language = LanguageOfCode(value.toStdString()))
            option.Asked = language;
        else
            option.Unknown = value;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QStringLiteral("--")) {
            option.Rest.append(arguments.mid(i));
            break;
        }
        if (argument == Name)
            read(i + 1 < arguments.size() ? arguments[++i] : QString());
        else if (argument.startsWith(Name + u'='))
            read(argument.mid(Name.size() + 1));
        else
            option.Rest.append(argument);
    }
    // A fault is told in the environment's language, as if the option were left out.
    if (option.Unknown || option.Repeated)
        option.Asked.reset();
    return option;
}

bool InstallLanguageOption(const LanguageOption &option, std::ostream &err)
{
    InstallLanguage(option.Asked.value_or(EnvironmentLanguage()));
    QString fault;
    if (option.Repeated)
        fault = Spoken("--language: given more than once.");
    else if (option.Unknown && option.Unknown->isEmpty())
        fault = Spoken("--language needs a language's code: %1.").arg(LanguageCodeList());
    else if (option.Unknown)
        fault =
            Spoken("--language: '%1' is not a language; choose %2.").arg(Excerpt(*option.Unknown), LanguageCodeList());
    if (fault.isEmpty())
        return true;
    err << (QCoreApplication::applicationName() + QStringLiteral(": ") + fault).toStdString() << '\n';
    return false;
}

QString LanguageCodeList()
{
    QStringList codes;
    for (const std::string_view code : LanguageCodes)
        codes.append(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    return JoinChoices(codes);
}

QCommandLineOption LanguageHelpOption()
{
    return {QStringLiteral("language"),
            Spoken("The language to answer in: %1; the environment's when left out.").arg(LanguageCodeList()),
            QStringLiteral("code")};
}
