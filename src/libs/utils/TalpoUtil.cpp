/*
 * Sends messenger calls to the Messenger that applies on this device, and turns user ids from JSON
 * into digit texts. Each talpo call asks messenger() anew and drops its callback when the answer
 * is null, so a caller that waits for a reply should ask reachable() first. messengerUserIdText is
 * the single check behind both picture file names and friend map keys, so loosening it changes
 * both.
 */
#include "libs/utils/TalpoUtil.hpp"

#include <algorithm>

#include "libs/enum/Platform.hpp"
#include "libs/factory/StoreTypeFactory.hpp"
#include "platform/bridge/NativeBridge.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace libs::utils {

namespace {

constexpr std::size_t kMaxIdDigits = 20;  // the digits of the largest 64-bit number

}  // namespace

std::optional<std::string> messengerUserIdText(const nlohmann::json& userId) {
    // Unsigned comes first because is_number_integer is true for it as well: an id above the
    // int64_t maximum would turn negative in the branch below and be rejected.
    if (userId.is_number_unsigned()) return std::to_string(userId.get<uint64_t>());
    if (userId.is_number_integer()) {
        const int64_t id = userId.get<int64_t>();
        if (id >= 0) return std::to_string(id);
        return std::nullopt;
    }
    if (!userId.is_string()) return std::nullopt;
    const std::string& text = userId.get_ref<const std::string&>();
    // Only length and characters are checked, not the value. The text is kept as written, so "007"
    // and the number 7 are different ids. Since only digits pass, no dot or slash can reach a file
    // name.
    const bool digits = !text.empty() && text.size() <= kMaxIdDigits &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::optional(text) : std::nullopt;
}

std::optional<std::string> profilePictureFileName(const nlohmann::json& userId) {
    auto id = messengerUserIdText(userId);
    if (!id) return std::nullopt;
    return *id + ".png";
}

TalpoUtil::TalpoUtil(const platform::DeviceInfo& device, int storeType, platform::Messenger* library,
                     platform::NativeBridge* nativeCode)
    : device_(device),
      library_(library),
      nativeCode_(nativeCode),
      messengerEdition_(libs::factory::StoreTypeFactory::isGoogleMarket(storeType)) {}

platform::Messenger* TalpoUtil::messenger() const {
    if (device_.isSimulator()) return nullptr;
    // On iOS the library pointer is returned as it is, so a null one means the calls go nowhere,
    // whatever the store type.
    if (device_.platformName() == libs::enum_::Platform::IOS) return library_;
    if (nativeCode_ && messengerEdition_) return &nativeCode_->talpo();
    return nullptr;
}

void TalpoUtil::talpoLogin(bool flag, platform::Messenger::LoginCallback callback) {
    if (auto* to = messenger()) to->talpoLogin(flag, std::move(callback));
}

void TalpoUtil::talpoLogout(platform::Messenger::ResultCallback callback) {
    if (auto* to = messenger()) to->talpoLogout(std::move(callback));
}

void TalpoUtil::talpoUnregister(platform::Messenger::ResultCallback callback) {
    if (auto* to = messenger()) to->talpoUnregister(std::move(callback));
}

void TalpoUtil::talpoLocalUser(platform::Messenger::TextCallback callback) {
    if (auto* to = messenger()) to->talpoLocalUser(std::move(callback));
}

void TalpoUtil::talpoFriend(platform::Messenger::TextCallback callback) {
    if (auto* to = messenger()) to->talpoFriend(std::move(callback));
}

void TalpoUtil::talpoSendMessage(const std::string& userId, const std::string& message,
                                 platform::Messenger::SendCallback callback) {
    if (auto* to = messenger()) to->talpoSendMessage(userId, message, std::move(callback));
}

void TalpoUtil::talpoPlusFriend() {
    if (auto* to = messenger()) to->talpoPlusFriend();
}

void TalpoUtil::setTalpoFriendMap(const nlohmann::json& entries) {
    // The map is created before the list is checked, so even a malformed answer leaves an empty
    // map instead of an absent one. Later calls add to it or overwrite; friends missing from a
    // newer list stay.
    if (!friendMap_) friendMap_.emplace();
    if (!entries.is_array()) {
        log_.warn("the friend list is not a list");
        return;
    }
    for (const auto& entry : entries) {
        // value() throws on anything but an object, hence the test before it. A missing user_id
        // becomes null, which yields no id.
        const auto id =
            entry.is_object() ? messengerUserIdText(entry.value("user_id", nlohmann::json())) : std::nullopt;
        if (!id) {
            log_.warn("a friend entry without a messenger user id was skipped");
            continue;
        }
        // Entries that are not objects have been skipped by now. A missing or non-text nickname is
        // stored as empty text, replacing an earlier one.
        const auto nickname = entry.find("nickname");
        (*friendMap_)[*id] =
            nickname != entry.end() && nickname->is_string() ? nickname->get<std::string>() : "";
    }
}

}  // namespace libs::utils
