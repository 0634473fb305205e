#include "app/Catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <array>

namespace tholex {

namespace {

// The languages we have a catalogue of.
constexpr std::array<const char*, 2> kLanguages = {"en", "fr"};

bool IsCLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C.")) || name.startsWith(QLatin1String("C@"));
}

}  // namespace

QString CatalogueLanguage(const QStringList& preferredLanguages) {
    for (const QString& entry : preferredLanguages) {
        if (IsCLocale(entry)) return {};
        // "fr-FR", "fr_FR.UTF-8", "fr": the language is the part before any
        // territory, script or encoding.
        const QString language =
            entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        for (const char* ours : kLanguages) {
            if (language == QLatin1String(ours)) return language;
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
