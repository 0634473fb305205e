#pragma once

#include <optional>
#include <set>
#include <string>

#include "PlayFolder.h"

namespace tholex::launcher {

// Brings the play folder's level folders (every folder under skinz: the
// levels, and the high-contrast look, which has pictures and no preset) and
// the choosers' picture folders up to date from the shipped copy, all by the
// same rules, in one pass:
//  - A shipped picture is not copied: the play folder gets a symbolic link
//    to it, so that the pictures are stored once however many people play,
//    and follow the shipment. A link is made where there is no file yet,
//    where a link we made last time points elsewhere (the shipped folder
//    moved), and in place of a copy an earlier launcher made that nobody
//    changed since. Anything else the person put in a picture's place (a
//    file, a link of their own) stays theirs and is never replaced. Each
//    link made is noted under .shipped with the path it points to; an
//    earlier launcher noted there the checksum of each picture it copied.
//  - A level preset is copied when it is missing, and replaced by the
//    shipped one when it is still a preset we shipped for its place, as
//    listed in shipped-presets.sha256; a preset the person changed stays,
//    and so does anything in a preset's place that is no regular file. The
//    picture paths the game writes into a preset's [global] at every quit do
//    not count as a change. The presets are copies, never links: the game
//    writes them.
//  - The configuration and the experience files are never touched.
class Refresh {
  public:
    // shipped: the shipped folder, by a path without links.
    Refresh(PlayFolder& play, std::string shipped) : play_(play), shipped_(std::move(shipped)) {}

    void Run();

  private:
    void RefreshFolder(const std::string& from, const std::string& relative);
    void LinkPicture(const std::string& source, int folder, const std::string& relative,
                     const std::string& name);
    bool IsOurs(const std::string& source, int folder, const std::string& relative,
                const std::string& name);
    void RefreshPreset(const std::string& source, int folder, const std::string& relative,
                       const std::string& name);
    bool Listed(const std::string& line);

    PlayFolder& play_;
    std::string shipped_;
    std::optional<std::set<std::string>> list_;  // read at its first use
    bool listRead_ = false;
};

}  // namespace tholex::launcher
