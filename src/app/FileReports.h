#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "game/TableView.h"

namespace tholex {

// The one box that tells the files an operation could not save or load:
// a first line, then one line per file with its reason.
QString FileProblemsMessage(const std::vector<FileProblem>& problems);

// The same report for stderr, when no box may be shown (the program ends on
// a signal): one line per file, each naming the program.
std::string FileProblemsLines(const std::vector<FileProblem>& problems);

// What a second program on a play folder says before it gives up: the
// folder and, where the lock file told it, the running program's pid.
QString FolderBusyMessage(const std::string& folder, std::optional<pid_t> holder);

}  // namespace tholex
