#include "language/CatalogTranslator.h"

#include "language/Catalog.h"
#include "language/CatalogSources.h"

#include "rules/GameNames.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>

namespace {

// Qt asks the translator for every text it translates: a .ui form's, a tr() call's, Spoken()'s.
class TCatalogTranslator : public QTranslator
{
public:
    explicit TCatalogTranslator(Catalog catalog) : Texts(std::move(catalog)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const std::string_view english(sourceText);
        const std::string translated = Texts.Translate(english);
        return translated == english ? QString() : QString::fromStdString(translated);
    }

private:
    Catalog Texts;
};

Language Installed = Language::English;

// Qt names its Chinese catalogs by territory; the program speaks Simplified Chinese.
QString QtCatalogName(Language language)
{
    const QString code = QString::fromUtf8(CodeOf(language).data(), static_cast<qsizetype>(CodeOf(language).size()));
    return QStringLiteral("qtbase_") + (language == Language::Chinese ? QStringLiteral("zh_CN") : code);
}

} // namespace

void InstallLanguage(Language language)
{
    Installed = language;
    if (language == Language::English)
        return;
    auto *own = new TCatalogTranslator(Catalog::Read(language, CatalogSource(language)));
    own->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(own);

    auto *qt = new QTranslator(QCoreApplication::instance());
#ifdef Q_OS_WIN
    const QString folder = QStringLiteral(":/translations");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    // Without Qt's translations its buttons stay in English; the program's own texts are translated all the same.
    if (qt->load(QtCatalogName(language), folder))
        QCoreApplication::installTranslator(qt);
}

Language SpokenLanguage()
{
    return Installed;
}

QString Spoken(std::string_view english)
{
    const std::string text(english);
    return QCoreApplication::translate("Korvath", text.c_str());
}

QString SpokenName(std::string_view english)
{
    const std::string_view name = NameIn(Installed, english);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
