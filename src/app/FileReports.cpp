#include "app/FileReports.h"

#include <QCoreApplication>
#include <QStringList>

namespace tholex {

QString FileProblemsMessage(const std::vector<FileProblem>& problems) {
    QStringList lines;
    lines << QCoreApplication::translate("tholex::FileReports",
                                         "These files could not be saved or loaded:");
    for (const FileProblem& problem : problems) {
        lines << QStringLiteral("%1: %2").arg(QString::fromStdString(problem.path),
                                              QString::fromStdString(problem.reason));
    }
    return lines.join(QLatin1Char('\n'));
}

std::string FileProblemsLines(const std::vector<FileProblem>& problems) {
    std::string lines;
    for (const FileProblem& problem : problems) {
        lines += "tholex: " + problem.path + ": " + problem.reason + "\n";
    }
    return lines;
}

QString FolderBusyMessage(const std::string& folder, std::optional<pid_t> holder) {
    const QString who =
        holder
            ? QCoreApplication::translate("tholex::FileReports", "Another Tholex x4 (process %1)")
                  .arg(*holder)
            : QCoreApplication::translate("tholex::FileReports", "Another Tholex x4");
    return QCoreApplication::translate(
               "tholex::FileReports",
               "%1 is already playing in the folder %2. Close it first: two "
               "programs on one folder would save over each other's learning.")
        .arg(who, QString::fromStdString(folder));
}

}  // namespace tholex
