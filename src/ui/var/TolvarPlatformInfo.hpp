#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace config {
struct Application;
}
namespace platform {
class DeviceInfo;
}

namespace ui {
class MasterData;
}

namespace ui::var {

// The store-and-platform code sent with "GetUserName" and "LoginCheckVX" for the build's codes.
std::string makeCodeNoFor(int storeType, int platformCode);
// "10" for iOS and Mac OS X, "20" for Android, else empty.
std::string osIdFor(std::string_view platformName);
// The first character of the OS version text: "4.1.2" gives "4", and "10.3" gives "1", as the account
// platform and the login server expect.
std::string osMainVersionOf(std::string_view osVersion);

// The identity the client shows the account platform and the game servers: the device, the build's codes and
// the account and messenger login of this process. One record, shared by reference; it lives as long as the
// client. Tokens in it are never logged.
class TolvarPlatformInfo {
  public:
    // How the page of the platform page scene is made.
    static constexpr int kPlatformPage = 1;           // the address of markRequestUrl
    static constexpr int kAddressWithBackground = 2;  // requestUrl
    static constexpr int kResourcePage = 3;           // requestUrl, relative to the resource directory
    // Pages of the account platform.
    static constexpr int kRequestHome = 1, kRequestFindAccount = 7, kRequestSignUp = 201;

    TolvarPlatformInfo(const config::Application& application, const platform::DeviceInfo& device,
                       const MasterData& masterData);

    std::string gameCode = "405";
    std::string cryptoDeviceID;  // SHA-1 of the device id, 40 lower-case hex digits
    std::string osID;
    std::string osMainVersion;
    std::string model;
    int platformCode = 0;    // the build's code; 6 after an automatic account-platform login
    std::string makeCodeNo;  // fixed from the build's codes
    std::optional<std::string> appId, userId, guid, authToken;
    std::string talpoUserId, talpoAccessToken;
    std::optional<int> requestType;
    int webViewType = kPlatformPage;
    std::optional<std::string> requestUrl;
    std::string reqMessage, smsCode;
    std::string connetServerName;

    // The account-platform page address with this record's values and the character's name, each escaped
    // for a URL query; absent values are empty. It carries the account token: log it only without its query.
    std::string markRequestUrl() const;

    // The page address `webViewType` asks for: markRequestUrl for the platform page, else requestUrl;
    // nothing without one.
    std::optional<std::string> pageAddress() const;

    // What logout forgets of the account login.
    void clearAccountLogin();

  private:
    const config::Application& application_;
    const MasterData& masterData_;
};

}  // namespace ui::var
