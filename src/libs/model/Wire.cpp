/*
 * Turns a command and its values into the request body, and classifies commands by name for
 * routing and for logging. buildBody flattens each value with valueText and only then escapes it,
 * so a comma inside a value cannot be taken for the one between fields.
 */
#include "libs/model/Wire.hpp"

#include <algorithm>
#include <array>

#include "cls/utils/NumberText.hpp"

namespace libs::model {

std::string escapeValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Going through unsigned char keeps bytes from 0x80 up positive; a negative value would
        // make the shift below index outside kHex.
        const auto byte = static_cast<unsigned char>(ch);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '_';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // The high half comes first: byte 0x2F gives 2 and 15, written as "%2f".
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string valueText(const nlohmann::json& value) {
    if (value.is_array()) {
        std::string joined;
        // A nested list is joined with the same "|", so [1, [2, 3]] reads as 1|2|3. An empty list
        // gives an empty text, which still takes a field, unlike a null.
        for (std::size_t i = 0; i < value.size(); ++i) joined += (i ? "|" : "") + valueText(value[i]);
        return joined;
    }
    return cls::utils::scalarText(value);
}

std::string buildBody(const std::string& command, const CommandValues& values) {
    std::string fields;
    bool first = true;
    for (const auto& value : values) {
        if (value.is_null()) continue;
        if (!first) fields += ',';
        // The "|" of a joined list is escaped too, so the list [1, 2] is sent as "1%7c2".
        fields += escapeValue(valueText(value));
        // A flag is kept instead of testing whether fields is empty, because an empty first value
        // still counts: "" and "a" give ",a".
        first = false;
    }
    // The comma after the command stays even when there are no fields, as in "c=ArenaList,".
    return "c=" + command + "," + fields;
}

bool isMessageCommand(std::string_view command) {
    static constexpr std::array<std::string_view, 6> kMessageCommands = {
        "SendMsg", "SendMsgName", "CoinCharge", "CoinCharge2", "CoinChargeFriend", "CoinChargeName"};
    for (const auto name : kMessageCommands)
        if (name == command) return true;
    return false;
}

bool isSecretCommand(std::string_view command) {
    // Passwords, account tokens, the account guid, purchase proofs (the T store's transaction id among
    // them) and the device's store account.
    static constexpr std::array<std::string_view, 11> kSecret = {
        "Login",         "LoginVX",    "LoginCheckVX", "Register",         "GetUserName",   "GetTId",
        "CoinChargeTry", "CoinCharge", "CoinCharge2",  "CoinChargeFriend", "CoinChargeName"};
    // The comparison is exact and case-sensitive, so a new command with sensitive content must be
    // added to the list under its full name.
    return std::find(kSecret.begin(), kSecret.end(), command) != kSecret.end();
}

}  // namespace libs::model
