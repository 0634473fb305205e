#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tholex {

// The language of the catalogue that a list of preferred languages picks, as
// the system locale lists them ("fr-FR", "pt_BR.UTF-8", "en", ...): the code
// of kCatalogueLanguages ("fr", "pt_BR") that the first entry with a
// catalogue asks for; empty when none has, or when the list reaches the C
// locale first. A code with a territory answers only that territory: "pt-PT"
// does not pick "pt_BR". Without a catalogue the windows show their
// source texts, exactly as written in the code.
QString CatalogueLanguage(const QStringList& preferredLanguages);

// The language the person's locale picks: none when the messages' locale
// (LC_ALL, else LC_MESSAGES, else LANG) is the C or POSIX locale, whatever
// LANGUAGE says, as the C library decides; otherwise the pick of the system
// locale's list of languages.
QString SystemCatalogueLanguage();

// The catalogues of one language installed on the application for as long as
// this lives: ours, embedded in the program, and Qt's own of that language
// where the system has it (the standard buttons of message boxes and file
// dialogs). Install before the windows are built: they take their captions
// once, when they are made.
class Catalogues {
  public:
    // An empty language installs nothing.
    explicit Catalogues(const QString& language);
    ~Catalogues();
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // The language whose catalogue of ours is installed; empty for none.
    const QString& Language() const { return language_; }

    // The resource path of our catalogue of a language.
    static QString OursOf(const QString& language);

  private:
    QString language_;
    QTranslator ours_;
    QTranslator qt_;
    bool qtInstalled_ = false;
};

}  // namespace tholex
