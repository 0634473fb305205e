#include "app/Catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "languages/Languages.h"

namespace tholex {

namespace {

bool IsCLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C.")) || name.startsWith(QLatin1String("C@"));
}

// Whether a preferred language ("pt-BR", "pt_BR.UTF-8", "de") asks for
// the catalogue of code ("pt_BR", "de"): the same language, and the same
// territory when the code names one.
bool Asks(const QString& entry, std::string_view code) {
    // The encoding and the modifier say nothing of the language.
    QString name = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = name.split(QLatin1Char('_'));
    const QString wanted = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    const QString language = wanted.section(QLatin1Char('_'), 0, 0);
    const QString territory = wanted.section(QLatin1Char('_'), 1, 1);
    if (parts.first().compare(language, Qt::CaseInsensitive) != 0) return false;
    if (territory.isEmpty()) return true;
    // "pt_BR", "pt-Latn-BR": the territory follows the language, maybe after a script.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].compare(territory, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

QString CatalogueLanguage(const QStringList& preferredLanguages) {
    for (const QString& entry : preferredLanguages) {
        if (IsCLocale(entry)) return {};
        for (const std::string_view code : kCatalogueLanguages) {
            if (Asks(entry, code)) {
                return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
            }
        }
    }
    return {};
}

QString SystemCatalogueLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty()) continue;
        if (IsCLocale(value)) return {};
        break;
    }
    return CatalogueLanguage(QLocale::system().uiLanguages());
}

QString Catalogues::OursOf(const QString& language) {
    return QStringLiteral(":/i18n/tholex_%1.qm").arg(language);
}

Catalogues::Catalogues(const QString& language) {
    if (language.isEmpty()) return;
    // A catalogue that does not load leaves the texts as they are.
    if (!ours_.load(OursOf(language)) || !QCoreApplication::installTranslator(&ours_)) return;
    language_ = language;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qt_.load(QStringLiteral("qtbase_%1").arg(language), qtFolder)) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
}

Catalogues::~Catalogues() {
    if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
    if (!language_.isEmpty()) QCoreApplication::removeTranslator(&ours_);
}

}  // namespace tholex
