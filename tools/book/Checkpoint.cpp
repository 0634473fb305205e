#include "Checkpoint.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/FileChecks.h"
#include "search/BoardRules.h"

namespace tholex::book {

using search::BookEntry;
using search::Outcome;
using search::Position;
using search::Value;

namespace {

// More than any checkpoint of the game's book (a few MB) ever holds.
constexpr std::uint64_t kMostCheckpointBytes = std::uint64_t{1} << 32;

std::mutex appendMutex;

std::optional<Value> ParseValue(const std::string& text) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    int plies = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        plies = plies * 10 + (text[i] - '0');
    }
    switch (text[0]) {
        case 'W':
            return Value{Outcome::Win, plies, 0};
        case 'L':
            return Value{Outcome::Loss, plies, 0};
        case 'D':
            if (plies == 0) return Value{Outcome::Draw, 0, 0};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<std::uint64_t> ParseKey(const std::string& text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::uint64_t key = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        key = key << 4 | static_cast<std::uint64_t>(digit);
    }
    return key;
}

std::optional<unsigned> ParseColumns(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(kColumns)) return std::nullopt;
    unsigned columns = 0;
    for (const char digit : text) {
        if (digit < '0' || digit >= '0' + kColumns) return std::nullopt;
        columns |= 1u << (digit - '0');
    }
    return columns;
}

// The position of a key when the key is its book key and the game is under
// way there.
std::optional<Position> PositionOfKey(std::uint64_t key) {
    const Position p = search::BookPosition(key);
    if (p.Key() != key || search::BookKey(p) != key) return std::nullopt;
    if (HasLine(p.Own()) || HasLine(p.Enemy()) || p.PlayableCells() == 0) return std::nullopt;
    return p;
}

bool ColumnsFit(const Position& p, unsigned columns) {
    for (int c = 0; c < kColumns; ++c)
        if (((columns >> c) & 1u) != 0 && !p.CanPlay(c)) return false;
    return columns != 0 &&
           (search::Mirrored(p).Key() != p.Key() || search::MirrorColumns(columns) == columns);
}

enum class Line : std::uint8_t { Unreadable, Unsound, Value, Entry };

// One line: what it is, with its key and proof.
Line ReadLine(const std::string& text, std::uint64_t& key, BookEntry& entry) {
    std::istringstream fields(text);
    std::string kind, keyText, valueText, columnsText, end;
    if (!(fields >> kind >> keyText >> valueText)) return Line::Unreadable;
    const bool isEntry = kind == "E";
    if (kind != "V" && !isEntry) return Line::Unreadable;
    if (isEntry && !(fields >> columnsText)) return Line::Unreadable;
    if (fields >> end) return Line::Unreadable;
    const std::optional<std::uint64_t> parsedKey = ParseKey(keyText);
    const std::optional<Value> value = ParseValue(valueText);
    const std::optional<unsigned> columns = isEntry ? ParseColumns(columnsText) : 0u;
    if (!parsedKey || !value || !columns) return Line::Unreadable;
    const std::optional<Position> p = PositionOfKey(*parsedKey);
    if (!p || !ValueFits(*p, *value) || (isEntry && !ColumnsFit(*p, *columns)))
        return Line::Unsound;
    key = *parsedKey;
    entry = {*value, *columns};
    return isEntry ? Line::Entry : Line::Value;
}

bool Same(const Value& a, const Value& b) {
    return a == b;
}
bool Same(const BookEntry& a, const BookEntry& b) {
    return a.best == b.best && a.columns == b.columns;
}

// Takes a proof under its key unless the key was given another one: then
// the key is left aside (true), and stays so.
template <typename Proof>
bool Take(std::map<std::uint64_t, Proof>& taken, std::map<std::uint64_t, bool>& conflicted,
          std::uint64_t key, const Proof& proof) {
    if (conflicted.count(key) != 0) return false;
    const auto [at, inserted] = taken.emplace(key, proof);
    if (inserted || Same(at->second, proof)) return false;
    taken.erase(at);
    conflicted[key] = true;
    return true;
}

}  // namespace

bool ValueFits(const Position& position, const Value& value) {
    const int room = kCells - position.Tokens();
    switch (value.outcome) {
        case Outcome::Win:
            return value.plies >= 1 && value.plies <= room && value.plies % 2 == 1;
        case Outcome::Loss:
            return value.plies >= 2 && value.plies <= room && value.plies % 2 == 0;
        case Outcome::Draw:
            return value.plies == 0;
        case Outcome::Heuristic:
            break;
    }
    return false;
}

CheckpointRead ReadCheckpoint(const std::string& path) {
    CheckpointRead read;
    const ReadFile file = ReadRegularFile(path, kMostCheckpointBytes);
    switch (file.result) {
        case ReadResult::Read:
            break;
        case ReadResult::Missing:
            return read;
        case ReadResult::NotRegular:
            read.problem = path + ": " + KindOf(file.mode) + ", not a checkpoint";
            return read;
        case ReadResult::TooLarge:
            read.problem = path + ": larger than any checkpoint";
            return read;
        case ReadResult::CannotOpen:
        case ReadResult::ReadError:
            read.problem = path + ": " + std::strerror(file.error != 0 ? file.error : EIO);
            return read;
    }
    std::map<std::uint64_t, bool> conflictedEntries;
    std::map<std::uint64_t, bool> conflictedValues;
    std::istringstream lines(file.content);
    for (std::string text; std::getline(lines, text);) {
        std::uint64_t key = 0;
        BookEntry entry;
        switch (ReadLine(text, key, entry)) {
            case Line::Unreadable:
                ++read.unreadable;
                break;
            case Line::Unsound:
                ++read.unsound;
                break;
            case Line::Value:
                read.conflicts += Take(read.proofs.values, conflictedValues, key, entry.best);
                break;
            case Line::Entry:
                read.conflicts += Take(read.proofs.entries, conflictedEntries, key, entry);
                break;
        }
    }
    return read;
}

CheckpointWriter::~CheckpointWriter() {
    Close();
}

bool CheckpointWriter::Open(const std::string& path, std::string& why) {
    const int fd = ::open(
        path.c_str(),
        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ELOOP ? "a symbolic link" : std::strerror(errno);
        if (errno == ENXIO) why = "a FIFO";  // with no reader: never waited on
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink > 1 ||
        !OwnedByThisUser(info.st_uid)) {
        why = !S_ISREG(info.st_mode) ? KindOf(info.st_mode)
              : info.st_nlink > 1    ? "more than one link"
                                     : "owned by another user";
        ::close(fd);
        return false;
    }
    // Appends that wait on nothing: the file is a regular one.
    ::fcntl(fd, F_SETFL, O_APPEND);
    file_ = ::fdopen(fd, "a");
    if (file_ == nullptr) {
        why = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // A line cut short by a stop is ended, so that the next one stays whole.
    char last = '\n';
    if (info.st_size > 0) {
        const int reader = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (reader >= 0 && ::pread(reader, &last, 1, info.st_size - 1) != 1) last = '\n';
        if (reader >= 0) ::close(reader);
    }
    if (last != '\n') Append("\n");
    return true;
}

void CheckpointWriter::Append(const std::string& line) {
    const std::lock_guard lock(appendMutex);
    if (file_ == nullptr) return;
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
}

void CheckpointWriter::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace tholex::book
