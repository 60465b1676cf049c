#include "ui/var/TolvarPlatformInfo.hpp"

#include <gtest/gtest.h>

#include "ClientHooks.hpp"
#include "config.hpp"
#include "core/account/QueryFields.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/MasterData.hpp"

namespace {

using accounttest::fieldNames;
using accounttest::queryFields;
using ui::var::TolvarPlatformInfo;

class TolvarPlatformInfoTest : public ::testing::Test {
  protected:
    TolvarPlatformInfoTest() {
        application.server.platform = "https://platform.example/page";
        application.constant.STORE_TYPE = 5;
        application.constant.PLATFORM_CODE = 5;
        device.setPlatformName("Android");
        device.setOsVersion("4.1.2");
        device.setDeviceId("abc");
        device.setModel("Phone X");
    }
    std::string field(const std::string& url, const std::string& name) {
        for (const auto& [key, value] : queryFields(url))
            if (key == name) return value;
        ADD_FAILURE() << "no field " << name;
        return "";
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    ClientHooks hooks;
    ui::MasterData masterData{loop.timers(), clock, hooks};
    config::Application application;
    platform::DeviceInfo device;
};

const std::vector<std::string> kPageKeys = {"gameCode",   "authToken",    "userNo",    "appID",
                                            "deviceID",   "osID",         "osVersion", "requestType",
                                            "reqMessage", "platformCode", "smsCode",   "nick"};

TEST_F(TolvarPlatformInfoTest, BeforeAnyLoginThePageAddressCarriesEmptyLoginValues) {
    TolvarPlatformInfo info(application, device, masterData);
    info.requestType = TolvarPlatformInfo::kRequestSignUp;
    const std::string url = info.markRequestUrl();
    EXPECT_TRUE(
        url.starts_with("https://platform.example/page?gameCode=405&authToken=&userNo=&appID=&deviceID="))
        << url;
    const auto fields = queryFields(url);
    EXPECT_EQ(fieldNames(fields), kPageKeys);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"gameCode", "405"},
        {"authToken", ""},
        {"userNo", ""},
        {"appID", ""},
        {"deviceID", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"osID", "20"},
        {"osVersion", "4"},
        {"requestType", "201"},
        {"reqMessage", ""},
        {"platformCode", "5"},
        {"smsCode", ""},
        {"nick", ""}};
    EXPECT_EQ(fields, expected);
}

TEST_F(TolvarPlatformInfoTest, EveryValueIsEscapedSoNoneAddsQueryKeys) {
    TolvarPlatformInfo info(application, device, masterData);
    info.requestType = TolvarPlatformInfo::kRequestHome;
    info.authToken = "tok en+/=&";
    info.guid = "g-1";
    info.appId = "AB12CD34-1111-2222-3333-444455556666";
    masterData.update({{"Name", "Kim&authToken=stolen&x=y 기사"}, {"Lv", 3}});
    const std::string url = info.markRequestUrl();
    EXPECT_EQ(fieldNames(queryFields(url)), kPageKeys);
    EXPECT_EQ(field(url, "nick"), "Kim&authToken=stolen&x=y 기사");
    EXPECT_EQ(field(url, "authToken"), "tok en+/=&");
    EXPECT_EQ(field(url, "userNo"), "g-1");
    EXPECT_EQ(field(url, "appID"), "AB12CD34-1111-2222-3333-444455556666");
}

TEST_F(TolvarPlatformInfoTest, ThePageAddressFollowsTheWebViewType) {
    TolvarPlatformInfo info(application, device, masterData);
    info.requestType = 1;
    EXPECT_EQ(info.pageAddress(), info.markRequestUrl());
    info.webViewType = TolvarPlatformInfo::kAddressWithBackground;
    EXPECT_EQ(info.pageAddress(), std::nullopt);
    info.requestUrl = "https://event.example/page";
    EXPECT_EQ(info.pageAddress(), "https://event.example/page");
    info.webViewType = 9;
    EXPECT_EQ(info.pageAddress(), std::nullopt);
}

TEST_F(TolvarPlatformInfoTest, TheStoreAndPlatformCodeIsFixedFromTheBuildCodes) {
    struct Case {
        int storeType, platformCode;
        const char* code;
    };
    for (const Case& c :
         {Case{2, 5, "100416"}, Case{2, 1, "100416"}, Case{5, 5, "100413"}, Case{1, 6, "100413"},
          Case{5, 9, "100413"}, Case{5, 7, "100415"}, Case{5, 1, ""}, Case{3, 8, ""}}) {
        SCOPED_TRACE(std::to_string(c.storeType) + "/" + std::to_string(c.platformCode));
        EXPECT_EQ(ui::var::makeCodeNoFor(c.storeType, c.platformCode), c.code);
    }
    TolvarPlatformInfo info(application, device, masterData);
    info.platformCode = 6;  // the automatic login
    EXPECT_EQ(info.makeCodeNo, "100413");
    EXPECT_EQ(field(info.markRequestUrl(), "platformCode"), "6");
}

TEST_F(TolvarPlatformInfoTest, DeviceValuesAreTakenAsTheAccountPlatformReadsThem) {
    EXPECT_EQ(ui::var::osMainVersionOf("10.3"), "1");
    EXPECT_EQ(ui::var::osMainVersionOf("4.1.2"), "4");
    EXPECT_EQ(ui::var::osMainVersionOf(""), "");
    EXPECT_EQ(ui::var::osIdFor("iPhone OS"), "10");
    EXPECT_EQ(ui::var::osIdFor("Mac OS X"), "10");
    EXPECT_EQ(ui::var::osIdFor("Android"), "20");
    EXPECT_EQ(ui::var::osIdFor("Linux"), "");

    device.setPlatformName("iPhone OS");
    device.setOsVersion("10.3");
    TolvarPlatformInfo info(application, device, masterData);
    EXPECT_EQ(info.osID, "10");
    EXPECT_EQ(info.osMainVersion, "1");
    EXPECT_EQ(info.model, "Phone X");
}

}  // namespace
