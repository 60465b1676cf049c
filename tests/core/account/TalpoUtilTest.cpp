#include "libs/utils/TalpoUtil.hpp"

#include <gtest/gtest.h>

#include "platform/bridge/RecordingNativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/log/LogCapture.hpp"

namespace {

using libs::utils::TalpoUtil;
using nlohmann::json;

// Every operation once, in table order.
void callEveryOperation(TalpoUtil& talpo, int& callbacks) {
    talpo.talpoLogin(false, [&](const json&, const std::string&, const std::string&) { ++callbacks; });
    talpo.talpoLogout([&](const json&) { ++callbacks; });
    talpo.talpoUnregister([&](const json&) { ++callbacks; });
    talpo.talpoLocalUser([&](const std::string&) { ++callbacks; });
    talpo.talpoFriend([&](const std::string&) { ++callbacks; });
    talpo.talpoSendMessage("1000000000002", "join us", [&](bool, const std::string&) { ++callbacks; });
    talpo.talpoPlusFriend();
}

const std::vector<std::string> kEveryCall = {"talpoLogin",     "talpoLogout", "talpoUnregister",
                                             "talpoLocalUser", "talpoFriend", "talpoSendMessage",
                                             "talpoPlusFriend"};

TEST(TalpoUtilTest, CallsGoToTheLibraryOnIosAndToTheBridgeOnlyInTheMessengerEdition) {
    struct Case {
        const char* name;
        const char* platformName;
        const char* environment;
        int storeType;
        bool withBridge;
        bool toLibrary, toBridge;
    };
    for (const Case& c : {Case{"iOS", "iPhone OS", "device", 1, false, true, false},
                          Case{"Android, messenger edition", "Android", "device", 5, true, false, true},
                          Case{"Android, T store", "Android", "device", 2, true, false, false},
                          Case{"Android without bridge", "Android", "device", 5, false, false, false},
                          Case{"simulator", "iPhone OS", "simulator", 5, true, false, false}}) {
        SCOPED_TRACE(c.name);
        platform::DeviceInfo device;
        device.setPlatformName(c.platformName);
        device.setEnvironment(c.environment);
        platform::RecordingMessenger library;
        platform::RecordingNativeBridge bridge;
        TalpoUtil talpo(device, c.storeType, &library, c.withBridge ? &bridge : nullptr);
        int callbacks = 0;
        callEveryOperation(talpo, callbacks);
        EXPECT_EQ(library.calls(), c.toLibrary ? kEveryCall : std::vector<std::string>{});
        EXPECT_EQ(bridge.talpo().calls(), c.toBridge ? kEveryCall : std::vector<std::string>{});

        platform::RecordingMessenger& answering = c.toLibrary ? library : bridge.talpo();
        answering.answerLogin(0, "access", "refresh");
        answering.answerLogout(0);
        answering.answerUnregister(0);
        answering.answerLocalUser("0");
        answering.answerFriend("{}");
        answering.answerSendMessage(true, "");
        EXPECT_EQ(callbacks, c.toLibrary || c.toBridge ? 6 : 0);
    }
}

TEST(TalpoUtilTest, TheArgumentsReachTheMessengerUnchanged) {
    platform::DeviceInfo device;
    device.setPlatformName("Android");
    platform::RecordingNativeBridge bridge;
    TalpoUtil talpo(device, 5, nullptr, &bridge);
    json code;
    std::string token;
    talpo.talpoLogin(false, [&](const json& result, const std::string& access, const std::string&) {
        code = result;
        token = access;
    });
    talpo.talpoSendMessage("1000000000002", "join us", {});
    bridge.talpo().answerLogin("-2", "access-1", "refresh-1");
    EXPECT_EQ(bridge.talpo().loginFlags(), std::vector<bool>{false});
    EXPECT_EQ(code, "-2");
    EXPECT_EQ(token, "access-1");
    ASSERT_EQ(bridge.talpo().sentMessages().size(), 1u);
    EXPECT_EQ(bridge.talpo().sentMessages()[0].userId, "1000000000002");
    EXPECT_EQ(bridge.talpo().sentMessages()[0].message, "join us");
}

TEST(TalpoUtilTest, TheFriendMapIsAbsentUntilSetAndKeepsTheLaterNicknameOfAnId) {
    platform::DeviceInfo device;
    TalpoUtil talpo(device, 5, nullptr, nullptr);
    EXPECT_FALSE(talpo.talpoFriendMap());
    platform::LogCapture logs;
    talpo.setTalpoFriendMap(json::array({{{"user_id", "1000000000002"}, {"nickname", "first"}},
                                         {{"user_id", 1000000000003}, {"nickname", "numeric"}},
                                         {{"user_id", "../../auth"}, {"nickname", "path"}},
                                         {{"nickname", "no id"}},
                                         "not an entry",
                                         {{"user_id", "1000000000002"}, {"nickname", "later"}}}));
    ASSERT_TRUE(talpo.talpoFriendMap());
    const std::map<std::string, std::string> expected = {{"1000000000002", "later"},
                                                         {"1000000000003", "numeric"}};
    EXPECT_EQ(*talpo.talpoFriendMap(), expected);
    EXPECT_TRUE(logs.contains("skipped", platform::LogLevel::Warn));

    talpo.setTalpoFriendMap(json::array({{{"user_id", "7"}, {"nickname", "added"}}}));
    EXPECT_EQ(talpo.talpoFriendMap()->size(), 3u) << "a later list adds to the map";
}

TEST(TalpoUtilTest, OnlyDigitIdsNameProfilePictureFiles) {
    struct Case {
        json id;
        std::optional<std::string> file;
    };
    for (const Case& c :
         {Case{"1000000000002", "1000000000002.png"}, Case{1000000000002, "1000000000002.png"},
          Case{json(18446744073709551615u), "18446744073709551615.png"}, Case{"../../vkt_auth", std::nullopt},
          Case{"12a", std::nullopt}, Case{"", std::nullopt}, Case{"-5", std::nullopt}, Case{-5, std::nullopt},
          Case{1.5, std::nullopt}, Case{"123456789012345678901", std::nullopt}, Case{"１２", std::nullopt},
          Case{nullptr, std::nullopt}}) {
        SCOPED_TRACE(c.id.dump());
        EXPECT_EQ(libs::utils::profilePictureFileName(c.id), c.file);
    }
}

}  // namespace
