#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/store/Files.hpp"

namespace libs::utils {

// A version as a number: a finite number, or a text holding exactly one; nothing for anything else.
std::optional<double> versionNumber(const nlohmann::json& version);

// True when the server's newest version is numerically greater than the client's. A version that is not a
// number, on either side, is never newer: the player is not sent away on a value nobody can compare.
bool isNewerVersion(const nlohmann::json& serverVersion, const nlohmann::json& clientVersion);

// The client's version: the text of "data/ver.txt" in the resource directory without surrounding blanks,
// read once; the number 0 when the file is missing or empty.
class VerUtil {
  public:
    static constexpr std::string_view kFileName = "data/ver.txt";

    explicit VerUtil(const platform::Files& files);

    const nlohmann::json& version() const { return version_; }
    // The version as the server choice shows it after "C - v.".
    std::string text() const;

  private:
    nlohmann::json version_;
};

}  // namespace libs::utils
