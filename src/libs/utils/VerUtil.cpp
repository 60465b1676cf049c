/*
 * Reads the client's version once and compares versions as numbers, not part by part: "1.10" is
 * 1.1 and therefore older than "1.9".
 */
#include "libs/utils/VerUtil.hpp"

#include <cmath>
#include <cstdlib>

#include "cls/utils/NumberText.hpp"
#include "cls/utils/StringEx.hpp"

namespace libs::utils {

std::optional<double> versionNumber(const nlohmann::json& version) {
    double value = 0;
    if (version.is_number()) {
        value = version.get<double>();
    } else if (version.is_string()) {
        const std::string text = cls::utils::StringEx::trim(version.get_ref<const std::string&>());
        if (text.empty()) return std::nullopt;
        char* end = nullptr;
        // strtod stops at the first character it cannot use, so the end must be the text's end:
        // "1.2.3" stops before ".3" and is no version.
        value = std::strtod(text.c_str(), &end);
        if (!end || *end != '\0') return std::nullopt;
    } else {
        return std::nullopt;
    }
    // strtod also accepts "inf" and "nan", and returns infinity for "1e999"; none of these can be
    // compared usefully.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool isNewerVersion(const nlohmann::json& serverVersion, const nlohmann::json& clientVersion) {
    const auto server = versionNumber(serverVersion);
    const auto client = versionNumber(clientVersion);
    return server && client && *server > *client;
}

VerUtil::VerUtil(const platform::Files& files) {
    const std::string text =
        cls::utils::StringEx::trim(files.read(platform::DirectoryKind::Resource, kFileName).value_or(""));
    version_ = text.empty() ? nlohmann::json(0) : nlohmann::json(text);
}

std::string VerUtil::text() const {
    return cls::utils::scalarText(version_);
}

}  // namespace libs::utils
