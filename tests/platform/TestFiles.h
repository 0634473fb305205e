#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "TempFolder.h"

namespace tholex::testing {

// A fresh, empty folder for one test (the shared TempFolder), with the short
// names the platform tests read best.
class TempFolderTest : public ::testing::Test {
  protected:
    std::string PathOf(const std::string& name) const { return temp_.File(name); }

    static void WriteRaw(const std::string& path, const std::string& content) {
        WriteAll(path, content);
    }

    static std::optional<std::string> ReadRaw(const std::string& path) { return ReadAll(path); }

    // The names in the test folder, hidden ones included.
    std::set<std::string> Names() const { return temp_.Names(); }

    TempFolder temp_{"platform"};
    const std::filesystem::path& folder_ = temp_.Path();
};

}  // namespace tholex::testing
