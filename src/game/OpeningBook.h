#pragma once

// The opening book the sides that prove their moves read: loaded once, for
// the whole process, the first time such a side needs it, read-only, from
// the installed data or the build tree. It is never copied into a play
// folder and never written.

#include <atomic>
#include <mutex>
#include <string>

#include "search/Book.h"

namespace tholex {

// share/tholex/book/opening.book beside the program's folder: installed
// (bin/.. or libexec/tholex/../..) or in the build tree (build/tools/train/../..,
// build/src/app/../..). Empty when there is none.
std::string FindOpeningBookPath();

// One book and what became of loading it: a missing or damaged file is no
// book, and its reason is handed out once.
class OpeningBookLoader {
  public:
    // path: the file to load; empty for no file at all.
    explicit OpeningBookLoader(std::string path) : path_(std::move(path)) {}

    // The book, loaded at the first call; an empty one when it could not be.
    const search::Book& Get();

    // Once for the loader's life, after a Get that loaded nothing: why, as a
    // path and a reason. False every other time.
    bool TakeProblem(std::string& path, std::string& reason);

  private:
    std::string path_;
    std::once_flag loaded_;
    search::Book book_;
    std::atomic<bool> told_{false};
};

// The process's loader, on FindOpeningBookPath().
OpeningBookLoader& ProcessOpeningBook();

}  // namespace tholex
