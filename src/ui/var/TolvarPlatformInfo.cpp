/*
 * Gathers the device and build values once at construction, while other code fills in the login
 * fields later. The page address is built afresh on each call from whatever the fields hold then,
 * so they must be set before it is asked for.
 */
#include "ui/var/TolvarPlatformInfo.hpp"

#include <utility>

#include "cls/utils/JsonRead.hpp"
#include "config.hpp"
#include "libs/enum/Platform.hpp"
#include "platform/crypto/Sha1.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/net/UrlEncoding.hpp"
#include "ui/MasterData.hpp"

namespace ui::var {

namespace {

constexpr int kTStore = 2;

std::string orEmpty(const std::optional<std::string>& value) {
    return value.value_or("");
}

}  // namespace

std::string makeCodeNoFor(int storeType, int platformCode) {
    // The store type is tested first and wins over the platform code: store type 2 with platform
    // code 7 gives "100416", not "100415".
    if (storeType == kTStore) return "100416";
    switch (platformCode) {
        case 5:
        case 6:
        case 9:
            return "100413";
        case 7:
            return "100415";
        default:
            return "";
    }
}

std::string osIdFor(std::string_view platformName) {
    if (platformName == libs::enum_::Platform::IOS || platformName == "Mac OS X") return "10";
    if (platformName == libs::enum_::Platform::ANDROID) return "20";
    return "";
}

std::string osMainVersionOf(std::string_view osVersion) {
    if (osVersion.empty()) return "";
    // One whole UTF-8 character: the lead byte and its continuation bytes.
    std::size_t length = 1;
    // Continuation bytes have the form 10xxxxxx. For the bytes C3 A9 31 the loop stops at 31 with
    // length 2; the size test ends it when the text stops early.
    while (length < osVersion.size() && (static_cast<unsigned char>(osVersion[length]) & 0xC0) == 0x80)
        ++length;
    return std::string(osVersion.substr(0, length));
}

// The application and the master data are kept by reference and must outlive this record. The
// device is read only here, so later changes to it do not show.
TolvarPlatformInfo::TolvarPlatformInfo(const config::Application& application,
                                       const platform::DeviceInfo& device, const MasterData& masterData)
    : cryptoDeviceID(platform::crypto::sha1Hex(device.deviceId())),
      osID(osIdFor(device.platformName())),
      osMainVersion(osMainVersionOf(device.osVersion())),
      model(device.model()),
      platformCode(application.constant.PLATFORM_CODE),
      makeCodeNo(makeCodeNoFor(application.constant.STORE_TYPE, application.constant.PLATFORM_CODE)),
      application_(application),
      masterData_(masterData) {}

std::string TolvarPlatformInfo::markRequestUrl() const {
    // The name is read at each call, so it follows the current user; with no user it is empty.
    const std::string nick = masterData_.hasUser() ? cls::utils::jsonText(masterData_.User, "Name") : "";
    const std::pair<const char*, std::string> query[] = {
        {"gameCode", gameCode},       {"authToken", orEmpty(authToken)},
        {"userNo", orEmpty(guid)},    {"appID", orEmpty(appId)},
        {"deviceID", cryptoDeviceID}, {"osID", osID},
        {"osVersion", osMainVersion}, {"requestType", requestType ? std::to_string(*requestType) : ""},
        {"reqMessage", reqMessage},   {"platformCode", std::to_string(platformCode)},
        {"smsCode", smsCode},         {"nick", nick},
    };
    std::string url = application_.server.platform;
    // The first pair gets '?' and the later ones '&', so the configured address must not bring a
    // query of its own.
    char separator = '?';
    for (const auto& [key, value] : query) {
        url += separator;
        url += key;
        url += '=';
        url += platform::formEncodeComponent(value);
        separator = '&';
    }
    return url;
}

// An unknown `webViewType` gives nothing, even when `requestUrl` is set.
std::optional<std::string> TolvarPlatformInfo::pageAddress() const {
    if (webViewType == kPlatformPage) return markRequestUrl();
    if (webViewType == kAddressWithBackground || webViewType == kResourcePage) return requestUrl;
    return std::nullopt;
}

// The user id and the messenger login stay; a page address built afterwards carries an empty
// authToken and userNo.
void TolvarPlatformInfo::clearAccountLogin() {
    guid.reset();
    authToken.reset();
}

}  // namespace ui::var
