#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/FolderLock.h"

namespace tholex {

class Game;
class LinkOpener;
class MainWindow;
class UserPrompts;

// The exit status of a program that did not start because another one
// plays in its folder.
inline constexpr int kFolderBusyExitStatus = 1;

// Takes the play folder for this program. When another program holds it,
// tells so on stderr and in one message box naming its pid, and returns
// nothing: the caller must not start. A folder that takes no lock file (a
// read-only folder, say) is said on stderr and played without a lock, since
// refusing it would leave such a folder unplayable; the returned lock then
// holds nothing.
std::optional<FolderLock> ClaimPlayFolder(const std::string& folder, UserPrompts& prompts);

// Called once the main window is shown, before the event loop runs.
using ProgramStarted = std::function<void(Game& game, MainWindow& mainWindow)>;

// The whole run of the game program in the current directory: the
// application, the folder lock, the signals that end the run as "&Quit"
// does, the table and its windows, the event loop. Returns the exit status:
// 0, or kFolderBusyExitStatus when another program plays in the folder.
int RunProgram(int& argc, char** argv, UserPrompts& prompts, LinkOpener& links,
               const ProgramStarted& started = {});

}  // namespace tholex
