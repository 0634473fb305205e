#pragma once

// One shape for every table of .ini keys: a key, the field of a record that
// it holds, what a missing key reads as and when the key is written. The
// presets' sides, their [global] section and the statistics all read and
// write through it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "platform/IniFile.h"

namespace tholex {

// What a read of the key gives when the key is missing, or holds nothing of
// the field's type (no integer; for a text, an empty value).
enum class KeyMissing : std::uint8_t {
    KeepsValue,    // the field keeps the value it had
    TakesDefault,  // the field takes the row's default
};

// When a save writes the key.
enum class KeyWrite : std::uint8_t {
    Always,
    // Only once it was read (the file held it), is set (differs from its
    // default), or the file written already holds it, which would otherwise
    // bring the old value back at the next read: a file without it stays
    // as it was.
    OnceReadOrSet,
};

// A key of a section and the field of Record it holds: an integer, or a
// text (exactly one of the two).
template <class Record>
struct IniKey {
    std::string_view key{};
    std::int32_t Record::*integer = nullptr;
    std::string Record::*text = nullptr;
    KeyMissing missing = KeyMissing::KeepsValue;
    KeyWrite write = KeyWrite::Always;
    std::int32_t defaultValue = 0;  // an integer's default
    // An integer stored below it counts as none (a damaged count).
    std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // An integer is written within these, whatever the field holds (a value
    // read from a file may lie outside what the side can use).
    std::int32_t writtenLowest = std::numeric_limits<std::int32_t>::min();
    std::int32_t writtenHighest = std::numeric_limits<std::int32_t>::max();
};

// Reads the key of the section into its field; true when the file holds the
// key at all (whatever its value). prefix goes before the key's name.
template <class Record>
bool ReadKey(const IniFile& file, const std::string& section, const IniKey<Record>& row,
             Record& record, std::string_view prefix = {}) {
    const std::string key = std::string(prefix) + std::string(row.key);
    const bool held = file.HasKey(section, key);
    if (row.integer != nullptr) {
        std::int32_t& field = record.*row.integer;
        const std::int32_t fallback =
            row.missing == KeyMissing::TakesDefault ? row.defaultValue : field;
        const std::int32_t value = file.ReadInteger(section, key, fallback);
        field = value < row.lowest ? fallback : value;
    } else {
        std::string& field = record.*row.text;
        std::string value = file.ReadString(section, key, field);
        if (!value.empty()) {
            field = std::move(value);
        } else if (row.missing == KeyMissing::TakesDefault) {
            field.clear();
        }
    }
    return held;
}

// Writes the field under the key by the row's rule; read tells whether the
// file held the key when it was read.
template <class Record>
void WriteKey(IniBatch& batch, const std::string& section, const IniKey<Record>& row,
              const Record& record, bool read = false, std::string_view prefix = {}) {
    const std::string key = std::string(prefix) + std::string(row.key);
    if (row.write == KeyWrite::OnceReadOrSet) {
        const bool set = row.integer != nullptr ? record.*row.integer != row.defaultValue
                                                : !(record.*row.text).empty();
        if (!read && !set && !batch.HasKey(section, key)) return;
    }
    if (row.integer != nullptr) {
        batch.WriteInteger(section, key,
                           std::clamp(record.*row.integer, row.writtenLowest, row.writtenHighest));
    } else {
        batch.WriteString(section, key, record.*row.text);
    }
}

// Copies the row's field from one record to another.
template <class Record>
void CopyKey(const IniKey<Record>& row, const Record& from, Record& to) {
    if (row.integer != nullptr) {
        to.*row.integer = from.*row.integer;
    } else {
        to.*row.text = from.*row.text;
    }
}

}  // namespace tholex
