/*
 * Checks the one-time attribution request from the form text up to the posted request and its
 * reply. The form tests call the free functions directly; the fixture tests run the whole check
 * against a fake transport and a recording bridge. A request is recorded as soon as the check
 * runs, but its reply arrives only when the test queues one and advances the loop.
 */
#include "libs/utils/CPICheckUtil.hpp"

#include <gtest/gtest.h>

#include "config.hpp"
#include "core/account/QueryFields.hpp"
#include "doubles/FakeHttpTransport.hpp"
#include "libs/utils/DeviceUtil.hpp"
#include "libs/utils/MyAuth.hpp"
#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/loop/EventLoop.hpp"
#include "support/TempDir.hpp"
#include "support/TestClient.hpp"

namespace {

using accounttest::fieldNames;
using accounttest::queryFields;
using libs::utils::AttributionKeys;
using libs::utils::CPICheckUtil;

const AttributionKeys kKeys{"123456789", "0123456789abcdef"};
// The order counts: the tests compare it with the field names in the order they were sent.
const std::vector<std::string> kFormKeys = {"appkey",     "puid",   "version",
                                            "activityid", "vendor", "signedvalue"};

TEST(AttributionFormTest, TheFormIsSignedWithHmacMd5OverTheJoinedValues) {
    // HMAC-MD5 keyed "0123456789abcdef" of "123456789test-puid1.7.01google" and of "1234567891.7.01appstore".
    EXPECT_EQ(libs::utils::attributionForm(kKeys, "test-puid", "google"),
              "appkey=123456789&puid=test-puid&version=1.7.0&activityid=1&vendor=google"
              "&signedvalue=81c62453e02dc9ea73d6b5ed0aec5b76");
    // An empty puid keeps its key in the form but adds nothing to the signed text.
    EXPECT_EQ(libs::utils::attributionForm(kKeys, "", "appstore"),
              "appkey=123456789&puid=&version=1.7.0&activityid=1&vendor=appstore"
              "&signedvalue=0d087ba52b52c8ee6c9cb775657e71c7");
}

TEST(AttributionFormTest, KeysComeFromTheBuildSettings) {
    const auto development = libs::utils::attributionKeysFrom(testsupport::developmentSettings().extra);
    ASSERT_TRUE(development);
    EXPECT_EQ(development->appKey.size(), 9u);
    EXPECT_EQ(development->signingKey.size(), 16u);
    // A missing block, a block of the wrong type, a missing signing key and a numeric app key each
    // give no keys at all; the number is not converted to text.
    for (const char* text : {R"({})", R"({"attribution": "x"})", R"({"attribution": {"appKey": "1"}})",
                             R"({"attribution": {"appKey": 1, "signingKey": "k"}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(libs::utils::attributionKeysFrom(nlohmann::json::parse(text)));
    }
}

// The members are declared in the order they depend on each other: the directories need the
// temporary folder, the loop needs the clock and the transport needs the loop.
class CPICheckUtilTest : public ::testing::Test {
  protected:
    CPICheckUtilTest() {
        application.target = 2;
        // One address for each target. Target 2 must pick the second, so using the target as a
        // plain index, or always taking the first, would be noticed.
        application.server.cpiCheckOutUrl = {"http://127.0.0.1:1/t1", "http://127.0.0.1:1/t2",
                                             "http://127.0.0.1:1/t3", "http://127.0.0.1:1/t4"};
        // Store type 5 on Android leads to the vendor "google" in the form, while the iOS test
        // switches to type 1 for "appstore".
        application.constant.STORE_TYPE = 5;
        device.setPlatformName("Android");
        bridge.puid = "test-puid";
    }
    // Built at first use and then kept, so an app id set by a test is still there at its next
    // check.
    libs::utils::MyAuth& auth() {
        if (!auth_) auth_.emplace(platform::Files(directories), nlohmann::json::object());
        return *auth_;
    }
    // The checker and its device helper are gone when this returns, while the reply is still to
    // come. The reply handler must therefore not depend on either of them.
    void check(std::optional<AttributionKeys> keys = kKeys) {
        const libs::utils::DeviceUtil deviceUtil(device, &bridge);
        CPICheckUtil cpi(application, auth(), deviceUtil, libs::model::posterFor(http), std::move(keys));
        cpi.check();
    }

    testsupport::TempDir dir;
    platform::Directories directories{dir.path() / "res", dir.path() / "documents", dir.path() / "tmp"};
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::FakeHttpTransport http{loop};
    platform::DeviceInfo device;
    platform::RecordingNativeBridge bridge;
    config::Application application;
    std::optional<libs::utils::MyAuth> auth_;
};

TEST_F(CPICheckUtilTest, AnInstallWithoutAppIdPostsTheSignedFormToItsTargetsAddress) {
    platform::LogCapture logs;
    check();
    ASSERT_EQ(http.requests().size(), 1u);
    const platform::HttpRequest& request = http.lastRequest();
    EXPECT_EQ(request.method, platform::HttpMethod::Post);
    EXPECT_EQ(request.url, "http://127.0.0.1:1/t2");
    EXPECT_EQ(request.timeoutMs, CPICheckUtil::kTimeoutMs);
    EXPECT_TRUE(request.headers.empty());
    const auto fields = queryFields(request.body);
    // Names and order are compared at once, so an extra, missing or moved key fails.
    EXPECT_EQ(fieldNames(fields), kFormKeys);
    EXPECT_EQ(fields[5].second, "81c62453e02dc9ea73d6b5ed0aec5b76");

    // The request is already waiting here; the loop has to run before the handler sees the reply
    // and logs it.
    http.queueReply(200, "{\"Result\":true}");
    loop.advance(0);
    EXPECT_TRUE(logs.contains("attribution reply"));
    // The signing key may go into the signature only, never into a log line.
    for (const auto& line : logs.lines())
        EXPECT_EQ(line.line.find(kKeys.signingKey), std::string::npos) << line.line;
}

// The fixture's bridge still holds "test-puid", so the empty puid and the empty call list together
// show that the bridge was not asked.
TEST_F(CPICheckUtilTest, AnIosInstallSendsAnEmptyPuidAndTheAppStoreVendor) {
    device.setPlatformName("iPhone OS");
    application.constant.STORE_TYPE = 1;
    check();
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(http.lastRequest().body, libs::utils::attributionForm(kKeys, "", "appstore"));
    EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(CPICheckUtilTest, ABridgePuidCannotAddFormKeys) {
    bridge.puid = "p&vendor=forged&signedvalue=0";
    check();
    ASSERT_EQ(http.requests().size(), 1u);
    // Unescaped, the puid would split at its '&' signs and give eight fields instead of six.
    // Decoding must return it whole as the second value.
    const auto fields = queryFields(http.lastRequest().body);
    EXPECT_EQ(fieldNames(fields), kFormKeys);
    EXPECT_EQ(fields[1].second, "p&vendor=forged&signedvalue=0");
    EXPECT_EQ(fields[4].second, "google");
}

// The request count adds up over the three checks: the first one sends, and the other two must
// leave it at 1.
TEST_F(CPICheckUtilTest, NothingIsSentOnceAnAppIdIsStoredOrWithoutKeys) {
    auth().setAPPID("");
    check();
    EXPECT_EQ(http.requests().size(), 1u) << "an empty app id is no app id";

    auth().setAPPID("AB12CD34-1111-2222-3333-444455556666");
    check();
    EXPECT_EQ(http.requests().size(), 1u);

    // The app id is removed again, so only the absent keys can hold the request back.
    auth().setAPPID(std::nullopt);
    check(std::nullopt);
    EXPECT_EQ(http.requests().size(), 1u);
}

TEST_F(CPICheckUtilTest, AFailedRequestIsOnlyLogged) {
    check();
    http.queueTransportFailure();
    // Capturing starts after the request was made, so the warning found can come only from
    // handling the failure.
    platform::LogCapture logs;
    loop.advance(0);
    EXPECT_TRUE(logs.contains("attribution request failed", platform::LogLevel::Warn));
    // No app id is stored on failure, so a later check is still free to send.
    EXPECT_FALSE(auth().APPID());
    EXPECT_EQ(http.requests().size(), 1u) << "no retry";
}

}  // namespace
