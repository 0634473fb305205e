// Prints the language whose catalogue the program would pick in this
// process's environment ("none" for none): the languages test runs it with
// the locale variables of each case, since the system locale is read once
// per process.

#include <QCoreApplication>

#include <cstdio>

#include "app/Catalogues.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString language = tholex::SystemCatalogueLanguage();
    std::puts(language.isEmpty() ? "none" : qPrintable(language));
    return 0;
}
