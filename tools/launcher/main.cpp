// tholex-launcher: prepares the play folder, which keeps the person's
// configuration, presets and experience files between runs (by default
// $XDG_DATA_HOME/tholex, ~/.local/share/tholex), from the shipped level and
// picture folders, then becomes the program, started in that folder. The
// command "tholex" runs it with the shipped folder and the program beside
// it as arguments:
//   tholex-launcher SHIPPED_FOLDER PROGRAM
// THOLEX_PLAY_DIR, THOLEX_SHIPPED_DIR and THOLEX_PROGRAM override the play
// folder, the shipped folder and the program (the build's scripts/play uses
// them); THOLEX_SETUP_ONLY=1 prepares the folder without starting the game.
// The whole preparation is one pass in this one process: a start forks
// nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "PlayFolder.h"
#include "Refresh.h"

namespace {

using tholex::launcher::LaunchError;
using tholex::launcher::PlayFolder;

// The variable's value, or fallback when it is unset or empty, as the
// shell's ${NAME:-fallback}.
std::string Variable(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

std::string CurrentFolder() {
    std::vector<char> buffer(PATH_MAX);
    return getcwd(buffer.data(), buffer.size()) != nullptr ? buffer.data() : ".";
}

// The path, when relative, behind the current folder (its ".." are left to
// the system, which follows the links before them).
std::string Rooted(const std::string& path) {
    return path[0] == '/' ? path : CurrentFolder() + "/" + path;
}

// The path made absolute against the current folder, with "." and ".."
// taken away by name, as the shell's "cd" names the folder it went to.
std::string Absolute(const std::string& path) {
    const std::string whole = Rooted(path);
    std::vector<std::string> names;
    for (std::size_t at = 0; at < whole.size();) {
        std::size_t end = whole.find('/', at);
        if (end == std::string::npos) end = whole.size();
        const std::string name = whole.substr(at, end - at);
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        at = end + 1;
    }
    std::string result;
    for (const std::string& name : names) result += "/" + name;
    return result.empty() ? "/" : result;
}

std::string PlayPath() {
    const char* home = std::getenv("HOME");
    const std::string data =
        Variable("XDG_DATA_HOME", home ? std::string(home) + "/.local/share" : "");
    if (Variable("THOLEX_PLAY_DIR", "").empty() && data.empty())
        throw LaunchError("tholex: no play folder: neither HOME nor XDG_DATA_HOME is set");
    return Variable("THOLEX_PLAY_DIR", data + "/tholex");
}

// Starts the program in the play folder, in place of this process.
int Start(const PlayFolder& play, const std::string& playPath, const std::string& program) {
    const std::string logical = Absolute(playPath);  // before the move, for a relative path
    if (fchdir(play.Descriptor()) != 0) {
        std::fprintf(stderr, "tholex: cannot go into %s: %s\n", playPath.c_str(),
                     std::strerror(errno));
        return 1;
    }
    setenv("PWD", logical.c_str(), 1);
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    execvp(program.c_str(), arguments);
    const int error = errno;
    std::fprintf(stderr, "tholex: cannot start %s: %s\n", program.c_str(), std::strerror(error));
    return error == ENOENT ? 127 : 126;
}

int Launch(const std::string& shippedDefault, const std::string& programDefault) {
    const std::string shippedGiven = Variable("THOLEX_SHIPPED_DIR", shippedDefault);
    struct stat status {};
    if (stat((shippedGiven + "/skinz").c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        std::fprintf(stderr, "tholex: no level folders in %s\n", shippedGiven.c_str());
        return 1;
    }
    // The links name the shipped pictures by a path that holds from any folder.
    char* resolved = realpath(shippedGiven.c_str(), nullptr);
    if (resolved == nullptr) throw LaunchError("tholex: cannot resolve " + shippedGiven);
    const std::string shipped = resolved;
    std::free(resolved);
    // The program beside the command is named before the start moves into
    // the play folder; THOLEX_PROGRAM is taken as the shell's exec takes it
    // there (a name without a slash is looked for in PATH).
    const std::string program = Variable("THOLEX_PROGRAM", Rooted(programDefault));
    const std::string playPath = PlayPath();
    std::optional<PlayFolder> play = PlayFolder::Open(playPath);
    if (!play) return 1;  // another user's, told
    tholex::launcher::Refresh(*play, shipped).Run();
    if (Variable("THOLEX_SETUP_ONLY", "0") == "1") return 0;
    return Start(*play, playPath, program);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHIPPED_FOLDER PROGRAM (run by the command tholex)\n",
                     argc > 0 ? argv[0] : "tholex-launcher");
        return 2;
    }
    try {
        return Launch(argv[1], argv[2]);
    } catch (const LaunchError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {  // out of memory, at worst
        std::fprintf(stderr, "tholex: %s\n", error.what());
        return 1;
    }
}
