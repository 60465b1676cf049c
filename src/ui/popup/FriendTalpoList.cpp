/*
 * Lists the player's messenger friends and handles friend requests, daily bonuses and invitations
 * from their rows. A refresh fetches the friends as JSON text, asks the server for its day, then
 * replaces the whole list; scrolling builds further rows and starts further picture downloads.
 * Server replies to a bonus or an invitation update masterData first, then the counter labels, the
 * buttons and the days kept in record_. Two tokens guard late callbacks: alive_ lasts as long as
 * the scene, build_ as long as one set of rows, because a row index has meaning only within its
 * own build.
 */
#include "ui/popup/FriendTalpoList.hpp"

#include <algorithm>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/TalpoUtil.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/Lifetime.hpp"
#include "platform/native/NativeUi.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/popup/FriendTalpoSample.hpp"

namespace ui::popup {

namespace {

using libs::enum_::MyButtonType;
using libs::enum_::TabType;
using libs::service::ServiceValue;
using nlohmann::json;

constexpr double kListLeft = 14, kListTop = 110;
constexpr double kHeaderTop = 28, kIconSize = 40, kExplainLeft = 150, kExplainWidth = 560, kExplainSize = 18;
constexpr double kButtonRight = 14, kButtonGap = 12, kRadius = 8;
// The bonus counter stays clear of the close button on the panel's top right corner.
constexpr double kHeaderRight = 80;
// Counted from 0, so this picks the third entry of the array.
constexpr std::size_t kBonusCounter = 2;  // `CountAct[3]`
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);
const libs::enum_::Rgb kTextColour{74, 42, 12};

// The reward kinds in the order their parts are shown; a null unit marks the stamina icon.
struct RewardKind {
    const char* key;
    const char* name;
    const char* unit;
};
// Both rewardParts and showReward walk this table, so its order is the display order. The first
// three kinds put a counting suffix after the number; stamina has no name and shows as a bare
// number.
constexpr RewardKind kRewardKinds[] = {
    {"Patrol", "순찰령", "개"}, {"Gather", "채집령", "개"}, {"War", "군령", "개"}, {"Gold", "금화", ""},
    {"Lumber", "목재", ""},     {"Stone", "석재", ""},      {"Iron", "철괴", ""},  {"Stamina", nullptr, ""},
};

// Tells whether a picture address starts with one of the two web schemes. The comparison is
// case-sensitive, and an address that fails it is logged by setImage and never requested.
bool fetchable(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

int64_t rewardAmount(const json& reward, const char* key) {
    return cls::utils::jsonInt(reward, key);
}

}  // namespace

// The client is held by reference here and inside the scroll effect callback, so it must outlive
// the scene.
FriendTalpoList::FriendTalpoList(Client& client)
    : PopupScene(client.controls, "FRIENDTALPO", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      vip_(libs::model::ModelContext::of(client)),
      window_(client),
      record_(client.option),
      gains_(client.platform.loop, client.imageEx, client.labels, client.images,
             []() -> std::optional<platform::Rect> { return std::nullopt; }),
      scrollParams_([&client](int effect) { client.effects.play(effect); }) {}

void FriendTalpoList::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    // Loaded before any row exists, because buildRow reads the saved bonus and invitation days to
    // decide which buttons start disabled.
    record_.loadFriendInfo();
    serverName_ = client_.platformInfo.connetServerName;
    window_.build(frame, TabType::FRIENDTALPO, true);
    window_.addTitle(frame, "TEXT_TALPO_FRIEND");
    const auto& p = frame.getPos();
    auto back = control::SlotBg::create(context(), kListWidth + 10, kListHeight + 10);
    back->setPosition(p.x + kListLeft - 5, p.y + kListTop - 5);
    frame.insert(back);
    frame.insert(client_.labels.create({.text = client_.text.getDesc("UI", "TEXT_TALPO_FRIEND_EXPLAIN"),
                                        .x = p.x + kExplainLeft,
                                        .y = p.y + kHeaderTop,
                                        .size = kExplainSize,
                                        .width = kExplainWidth,
                                        .height = 0}));
    // Centres the counter text on the icon beside it: with a 40 high icon and 22 high text it
    // starts 9 below the icon's top.
    const double countTop = p.y + kHeaderTop + (kIconSize - kTextSize) / 2;
    frame.insert(
        client_.imageEx.newImage(kInviteIcon, p.x + kListLeft, p.y + kHeaderTop, kIconSize, kIconSize));
    lbAddCount_ =
        client_.labels.create({.x = p.x + kListLeft + kIconSize + 8, .y = countTop, .size = kTextSize});
    frame.insert(lbAddCount_);
    const double right = p.x + p.w - kHeaderRight;
    lbTPFriendCount_ = client_.labels.create(
        {.x = right, .y = countTop, .size = kTextSize, .align = cls::utils::Align::Right});
    frame.insert(lbTPFriendCount_);
    // The label is right-aligned at this edge, so the icon starts 120 to the left of it, which
    // leaves 80 for the text.
    frame.insert(
        client_.imageEx.newImage(kBonusIcon, right - 80 - kIconSize, p.y + kHeaderTop, kIconSize, kIconSize));
    // The labels are created without text and filled here. Both writers skip a label that does not
    // exist yet.
    writeBonusCount();
    writeInviteCount();
}

void FriendTalpoList::refresh(control::BasePopup&, const platform::SceneParams&) {
    updateView();
}

void FriendTalpoList::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

// Wraps a reply handler so that it runs only while the scene exists. The handlers capture a raw
// this; the weak token expires together with alive_, and a reply arriving later is dropped before
// it touches the scene.
std::function<void(const ServiceValue&)> FriendTalpoList::whileAlive(
    std::function<void(const ServiceValue&)> onReply) {
    std::weak_ptr<char> alive = alive_;
    return [alive, onReply = std::move(onReply)](const ServiceValue& value) {
        if (!alive.expired()) onReply(value);
    };
}

// Reads the count from masterData each time instead of keeping a copy, so masterData must be
// updated before the label is written. Gives 0 when the array is too short to hold the counter.
int FriendTalpoList::bonusCount() const {
    const json& counters = cls::utils::jsonArray(client_.masterData.User, "CountAct");
    return kBonusCounter < counters.size() ? cls::utils::jsonInt32(counters[kBonusCounter], "Count") : 0;
}

void FriendTalpoList::writeBonusCount() {
    if (lbTPFriendCount_)
        lbTPFriendCount_->update(std::to_string(bonusCount()) + "/" + std::to_string(kBonusesPerDay));
}

void FriendTalpoList::writeInviteCount() {
    // The shown number stops at the limit: 73 invitations read as 50/50.
    const int64_t invites =
        std::min<int64_t>(cls::utils::jsonInt(client_.masterData.User, "InviteCnt"), kInviteShown);
    if (lbAddCount_) lbAddCount_->update(std::to_string(invites) + "/" + std::to_string(kInviteShown));
}

void FriendTalpoList::updateView() {
    // A refresh releases the guard, so a bonus request still waiting for its reply does not block
    // the buttons of the new list.
    bonusGuard_ = false;
    window_.updateBadge();
    // Carries its own token check because the messenger returns plain text, which whileAlive does
    // not accept.
    auto answer = [this, alive = std::weak_ptr<char>(alive_)](const std::string& text) {
        if (!alive.expired()) proTalpoFriend(text);
    };
    // On the simulator the sample list is handled at once, without the messenger and without the
    // activity indicator.
    if (client_.platform.device.isSimulator()) {
        answer(simulatorTalpoFriends());
        return;
    }
    // With the messenger out of reach, the list stays as it was and no indicator is started.
    if (!client_.talpo.reachable()) return;
    client_.platform.nativeUi.setActivityIndicator(true);
    client_.talpo.talpoFriend(std::move(answer));
}

void FriendTalpoList::proTalpoFriend(const std::string& text) {
    // Parsing with exceptions turned off yields a discarded value for malformed text, which is no
    // object. Broken text, a missing status (read as -1) and a nonzero status therefore all take
    // the same exit.
    json friends = json::parse(text, nullptr, false);
    if (!friends.is_object() || cls::utils::jsonInt(friends, "status", -1) != 0) {
        // The messenger has no list to give: end the wait so the window stays usable.
        client_.platform.nativeUi.setActivityIndicator(false);
        return;
    }
    // The friends move into the handler and wait there for the server's day. Bonus and invitation
    // limits are judged by that day, not by the device clock.
    service_.getServerTime(whileAlive([this, friends = std::move(friends)](const ServiceValue& reply) {
        setScrollView(friends, serverDay(reply.value()));
    }));
}

// Replaces the list and its rows as a whole. Without a day or a frame it returns before touching
// the list already shown.
void FriendTalpoList::setScrollView(const json& friends, std::optional<int64_t> today) {
    control::BasePopup* frame = content();
    if (!today || !frame) return;
    if (list_) list_->removeSelf();
    rows_.clear();
    builtRows_ = 0;
    today_ = *today;
    // Replacing the token expires the weak copies held by pending downloads and invitations. Their
    // row numbers belong to the old rows and could name a different friend in the new ones.
    build_ = std::make_shared<char>();
    const auto& p = frame->getPos();
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kListWidth,
         .height = kListHeight,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { onScroll(event); },
         .moved = [this] { buildRowsInView(); }});
    list_->setPosition(p.x + kListLeft, p.y + kListTop);
    frame->insert(list_);
    // Friends who play are added first, and this order fixes the row indexes for the whole build.
    for (const json& entry : cls::utils::jsonArray(friends, "app_friends_info")) addRow(entry, true);
    for (const json& entry : cls::utils::jsonArray(friends, "friends_info")) addRow(entry, false);
    // The height covers rows that are not built yet, so the list can scroll to them. Ten rows give
    // 10 + 95 * 10 = 960.
    list_->setScrollSize(std::nullopt,
                         kFirstRowTop + (kRowHeight + kRowGap) * static_cast<double>(rows_.size()));
    buildRowsInView();
    // The list has just been inserted into the frame, so the tabs and the close button are brought
    // to the front again.
    frame->tabToFront();
    frame->toFrontCloseButton();
    // Picture numbers count from 1. Starting over also sets lastImage_ anew when there are rows,
    // so onScroll measures against this list.
    setFriendImage(1);
    client_.platform.nativeUi.setActivityIndicator(false);
}

// Stores the data of a row without any display objects; buildRow makes those later. An entry that
// is no object is skipped here, so later code can read fields from entry directly.
void FriendTalpoList::addRow(const json& entry, bool plays) {
    if (!entry.is_object()) {
        platform::Logger("FriendTalpoList").warn("a friend entry that is no record is left out", entry);
        return;
    }
    Row row{.entry = entry, .plays = plays};
    // An id that cannot be turned into text leaves userId empty, and buildRow then disables the
    // bonus or invite button.
    if (const json* id = cls::utils::jsonField(entry, "user_id"))
        row.userId = libs::utils::messengerUserIdText(*id).value_or("");
    rows_.push_back(std::move(row));
}

// Continues from builtRows_, so repeated calls while the list moves build each row once, in order.
void FriendTalpoList::buildRowsInView() {
    if (!list_) return;
    const double pitch = kRowHeight + kRowGap;
    // The content's y becomes negative as the list scrolls down. At the top this gives 0 + 760 -
    // 10 = 750, and 750 / 95 rounds up to 8 rows; scrolled by 190 it gives 940, so 10 rows.
    const double below = -list_->contentPosition().y + 2 * kListHeight - kFirstRowTop;
    // The lower bound of 0 matters when the content is pulled far down: converting a negative
    // double to an unsigned type is undefined.
    const auto wanted = static_cast<std::size_t>(std::max(0.0, std::ceil(below / pitch)));
    while (builtRows_ < std::min(wanted, rows_.size())) buildRow(builtRows_++);
}

// Creates the display objects of one row. It needs list_ and today_ set, and a player gets request
// and bonus buttons while any other friend gets an invite button.
void FriendTalpoList::buildRow(std::size_t index) {
    Row& row = rows_[index];
    const json& entry = row.entry;
    const int64_t today = today_;
    const bool plays = row.plays;
    row.group = platform::Group::create();
    row.group->setPosition(0, kFirstRowTop + (kRowHeight + kRowGap) * static_cast<double>(index));
    auto back = platform::Shape::roundedRect(0, 0, kRowWidth, kRowHeight, kRadius);
    back->setFillColor(kRowFill);
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    row.group->insert(back);
    row.picture =
        client_.imageEx.newImage(kPlaceholder, kPictureLeft, (kRowHeight - kPicture) / 2, kPicture, kPicture);
    row.group->insert(row.picture);
    row.group->insert(client_.labels.create({.text = cls::utils::jsonText(entry, "nickname"),
                                             .x = kNameLeft,
                                             .y = (kRowHeight - kTextSize) / 2,
                                             .size = kTextSize,
                                             .color = kTextColour}));
    // Places a button by its right edge and centres it in the row's height, so buttons of
    // different widths line up on the right.
    const auto place = [](control::MyButton& button, double right) {
        button.setPosition(right - button.buttonWidth(), (kRowHeight - button.buttonHeight()) / 2);
    };
    const double right = kRowWidth - kButtonRight;
    if (plays) {
        row.request = control::MyButton::create(context(), MyButtonType::LOGO_TALPO);
        place(*row.request, right);
        row.bonus = control::MyButton::create(context(), MyButtonType::FRIEND_BONUS);
        // Measured from the request button's left edge, so that button has to be placed first.
        place(*row.bonus, row.request->x() - kButtonGap);
        const auto last = record_.getFriendInfo(row.userId, FriendBonusRecord::kTradeTime);
        // The bonus is off without a usable id, when the saved bonus day is today or later, or
        // once the daily count has reached 30.
        row.bonus->setDisable(row.userId.empty() || (last && *last >= today) ||
                              bonusCount() >= kBonusesPerDay);
        // Listeners keep the index rather than the Row reference, because rows_ is cleared and
        // refilled when the list is rebuilt.
        onRowTap(*row.request, [this, index] { askFriendRequest(index); });
        onRowTap(*row.bonus, [this, index] { takeBonus(index); });
        row.group->insert(row.request);
        row.group->insert(row.bonus);
    } else {
        row.invite = control::MyButton::create(context(), MyButtonType::PLUS);
        place(*row.invite, right);
        const auto last = record_.getFriendInfo(row.userId, FriendBonusRecord::kInviteTime);
        const auto days = last ? daysBetween(*last, today) : std::nullopt;
        const bool blocked = cls::utils::jsonBool(entry, "message_blocked");
        // Six days after the last invitation the button is still disabled; at seven it is enabled.
        // With no saved day, or one daysBetween gives no result for, the waiting time does not
        // block it.
        row.invite->setDisable(row.userId.empty() || blocked || (days && *days < kInviteBlockDays));
        onRowTap(*row.invite, [this, index] { askInvite(index); });
        row.group->insert(row.invite);
    }
    list_->content().insert(row.group);
    // The download finished before the row was built and left its file name behind, so the picture
    // can replace the placeholder now.
    if (!row.pictureFile.empty()) showPicture(row, row.pictureFile);
}

// Needs a built row: the new picture takes its position from the one it replaces. Setting loaded
// keeps setImage and later download replies from replacing it again.
void FriendTalpoList::showPicture(Row& row, const std::string& file) {
    auto picture = client_.imageEx.newImage(file, platform::BaseDir::Temporary, row.picture->x(),
                                            row.picture->y(), kPicture, kPicture);
    row.picture->removeSelf();
    row.picture = picture;
    row.group->insert(1, picture);
    row.loaded = true;
}

// Requests one batch of pictures, numbered from 1: a start of 1 covers rows 1 to 50, a start of 51
// rows 51 to 100, or fewer at the end of the list.
void FriendTalpoList::setFriendImage(std::size_t start) {
    startImage_ = start;
    for (std::size_t number = start; number <= rows_.size() && number < start + kPictureBatch; ++number)
        setImage(number);
}

void FriendTalpoList::setImage(std::size_t number) {
    // Recorded before the early returns, so a row without a usable picture still counts as asked
    // for and the next batch starts after it.
    lastImage_ = number;
    Row& row = rows_[number - 1];
    if (row.loaded) return;
    const std::string url = cls::utils::jsonText(row.entry, "profile_image_url");
    const auto fileName = libs::utils::profilePictureFileName(row.entry.value("user_id", json()));
    if (url.empty() || !fileName) return;
    if (!fetchable(url)) {
        platform::Logger("FriendTalpoList").warn("profile picture address refused", url);
        return;
    }
    std::weak_ptr<char> build = build_;
    client_.platform.http.send(
        platform::HttpRequest::downloadTo(url, platform::DirectoryKind::Temporary, *fileName),
        [this, build, number, file = *fileName](const platform::HttpResponse& response) {
            // The token is a member of the scene, so it expires on destruction as well as on a
            // rebuild. This check therefore has to come before any use of this or of the row
            // number.
            if (build.expired()) return;
            if (!response.succeeded()) {
                platform::Logger("FriendTalpoList").warn("Network error - download failed");
                return;
            }
            // The row may have been built while the download ran. If it was not, the file name is
            // kept for buildRow to pick up.
            Row& shown = rows_[number - 1];
            if (shown.loaded) return;
            if (shown.group)
                showPicture(shown, file);
            else
                shown.pictureFile = file;
        });
}

void FriendTalpoList::onScroll(const platform::ScrollEvent& event) {
    scrollParams_.listener(event.phase);
    if (!list_ || lastImage_ == 0 || lastImage_ >= rows_.size()) return;
    // After 50 pictures the next batch starts at a scroll of 89 * 50 = 4450. The list's lower edge
    // is then at 4830, inside row 51, the first one without a requested picture.
    if (-list_->contentPosition().y >= kPictureStep * static_cast<double>(lastImage_))
        setFriendImage(lastImage_ + 1);
}

// Compares the tap with the list's rectangle in stage coordinates. Built rows extend beyond the
// visible part, so a button can lie outside it, and a tap there must not trigger its action.
bool FriendTalpoList::insideList(const platform::TapEvent& event) const {
    if (!list_) return false;
    const platform::Point at = list_->stageTransform().apply({0, 0});
    return platform::Rect{at.x, at.y, kListWidth, kListHeight}.contains({event.x, event.y});
}

void FriendTalpoList::onRowTap(control::MyButton& button, std::function<void()> onTap) {
    // The button is captured by reference, which works because its own listener holds it. The
    // listener returns true for ignored taps too.
    button.addTapListener([this, &button, onTap = std::move(onTap)](const platform::TapEvent& event) {
        if (!button.getDisabled() && insideList(event)) onTap();
        return true;
    });
}

void FriendTalpoList::askFriendRequest(std::size_t index) {
    // Nickname and id are copied before the dialog opens, since a rebuild could replace the rows
    // while it waits for an answer.
    const std::string nickname = cls::utils::jsonText(rows_[index].entry, "nickname");
    const std::string userId = rows_[index].userId;
    client_.alert.create(
        client_.alert.label(client_.text.getDesc("UI", "TEXT_FRIENDREQMSG_INSTALLED", {nickname})),
        client_.alert.confirmCancel(), [this, userId, alive = std::weak_ptr<char>(alive_)](int button) {
            if (button != 1 || alive.expired()) return;
            service_.frRequestTalpo(
                userId, whileAlive([this](const ServiceValue& reply) {
                    // A code reply is shown as its error text; any other reply changes nothing on
                    // the screen.
                    if (reply.isCode()) client_.baseFunction.alert(client_.text.getErrorMsg(reply.value()));
                }));
        });
}

// Lets one bonus request run at a time for the whole list. The guard is set before sending and
// released in bonusAnswered or by a refresh.
void FriendTalpoList::takeBonus(std::size_t index) {
    if (bonusGuard_) return;
    bonusGuard_ = true;
    rows_[index].bonus->setDisable(true);
    // The server hands the bonus out as it answers, so the reply is taken even when the screen was left
    // meanwhile: it is for this friend, wherever a rebuild of the list has put them.
    const platform::LifeScopes::Scope anyScreen(client_.platform.loop.lifetimes(), {});
    // Although the reply is taken on any screen, whileAlive still drops it once the scene object
    // itself is gone.
    service_.tpFriendGet(whileAlive(
        [this, userId = rows_[index].userId](const ServiceValue& reply) { bonusAnswered(userId, reply); }));
}

// Rows not built yet and rows with an invite button have no bonus button and are passed over, so a
// non-null result has a bonus button to use.
FriendTalpoList::Row* FriendTalpoList::rowOf(const std::string& userId) {
    for (Row& row : rows_)
        if (row.userId == userId && row.bonus) return &row;
    return nullptr;
}

void FriendTalpoList::bonusAnswered(const std::string& userId, const ServiceValue& reply) {
    bonusGuard_ = false;
    Row* row = rowOf(userId);
    // Enabled first so that a refusal leaves the button usable for another try; a success disables
    // it again below.
    if (row) row->bonus->setDisable(false);
    if (reply.isCode()) {
        client_.baseFunction.alert(client_.text.getErrorMsg(reply.value()));
        return;
    }
    const json& value = reply.value();
    if (row) row->bonus->setDisable(true);
    // Must precede the two counter writes and the limit check, which read their numbers from
    // masterData.
    client_.masterData.update(cls::utils::jsonObject(value, "User"));
    writeBonusCount();
    writeInviteCount();
    // The bonus day is the second argument; invited() passes the invitation day as the third.
    if (const auto day = serverDay(value.value("ServerTime", json())))
        record_.setFriendInfo(userId, *day, {});
    // The last bonus of the day switches off the buttons built so far. Rows built afterwards make
    // the same check in buildRow.
    if (bonusCount() >= kBonusesPerDay)
        for (Row& other : rows_)
            if (other.bonus) other.bonus->setDisable(true);
    if (row) showReward(cls::utils::jsonObject(value, "Reward"), *row->bonus);
}

// Amounts of 0 or less are left out. Patrol 2, Gold 500 and Stamina 10 give "순찰령 2개", "금화 500" and
// "10".
std::vector<std::string> FriendTalpoList::rewardParts(const json& reward) {
    std::vector<std::string> parts;
    for (const RewardKind& kind : kRewardKinds) {
        const int64_t amount = rewardAmount(reward, kind.key);
        if (amount <= 0) continue;
        const std::string number = std::to_string(amount);
        parts.push_back(kind.name ? std::string(kind.name) + " " + number + kind.unit : number);
    }
    return parts;
}

void FriendTalpoList::showReward(const json& reward, const control::MyButton& button) {
    constexpr libs::enum_::Rgb green = libs::enum_::MyColorCode::get("GREEN");
    auto text = platform::Group::create();
    double x = 0;
    // Puts each part at the running width x and then advances it, so x ends as the width of the
    // whole text.
    const auto add = [&text, &x](const std::shared_ptr<platform::DisplayObject>& part) {
        part->setX(x);
        text->insert(part);
        x += part->contentBounds().width;
    };
    bool first = true;
    for (const RewardKind& kind : kRewardKinds) {
        const int64_t amount = rewardAmount(reward, kind.key);
        if (amount <= 0) continue;
        if (!first) add(client_.labels.create({.text = ", ", .size = kRewardSize, .color = green}));
        first = false;
        // Stamina gets its icon in place of a name, and the number follows as a separate part.
        if (!kind.name) {
            auto icon = client_.images.getResIcon("stamina");
            icon->setSize(kRewardSize, kRewardSize);
            add(icon);
        }
        const std::string part = kind.name ? std::string(kind.name) + " " + std::to_string(amount) + kind.unit
                                           : std::to_string(amount);
        add(client_.labels.create({.text = part, .size = kRewardSize, .color = green}));
    }
    // Still true when no amount was above 0, in which case nothing is put on the stage.
    if (first) return;
    const platform::Point at = button.stageTransform().apply({0, 0});
    const double screenRight = client_.platform.loop.stage().contentWidth() - kRewardRightInset;
    // The text ends at the button's left edge, but at least 10 short of the stage's right edge. A
    // text 200 wide for a button at 700 starts at 500.
    const double right = std::min(at.x, screenRight);
    text->setPosition(right - x, at.y);
    client_.platform.loop.stage().root().insert(text);
    gains_.object(text);
}

void FriendTalpoList::askInvite(std::size_t index) {
    client_.alert.create(client_.alert.label(client_.text.getDesc("UI", "TEXT_TALPO_FRIEND_INVITE")),
                         client_.alert.confirmCancel(),
                         [this, index, alive = std::weak_ptr<char>(alive_)](int button) {
                             if (button == 1 && !alive.expired()) invite(index);
                         });
}

void FriendTalpoList::invite(std::size_t index) {
    if (index >= rows_.size()) return;
    // The reply handler uses the index again, so it runs only if the rows are still those of the
    // build that sent the invitation.
    std::weak_ptr<char> build = build_;
    vip_.invite(rows_[index].userId, whileAlive([this, index, build](const ServiceValue& reply) {
                    if (!build.expired()) invited(index, reply.value());
                }));
}

void FriendTalpoList::invited(std::size_t index, const json& reply) {
    if (!reply.is_object()) return;
    // A negative code means the invitation was not accepted: a notice appears, and no message is
    // sent and no day saved.
    if (cls::utils::jsonInt(reply, "ECode") < 0) {
        client_.alert.create(
            client_.alert.label(client_.text.getDesc("UI", "TEXT_TALPO_FRIEND_ALREADY_SPENT")),
            {client_.text.getName("UI", "BUTTON_CONFIRM")}, [](int) {});
        return;
    }
    Row& row = rows_[index];
    const std::string message =
        client_.text.getDesc("UI", "TEXT_TALPO_FRIEND_JOINNOW",
                             {cls::utils::jsonText(client_.masterData.User, "Name"), serverName_});
    // The message goes out only after the server's reply. Its callback just logs the result and
    // captures nothing, so it needs no token.
    client_.talpo.talpoSendMessage(row.userId, message, [](bool success, const std::string& result) {
        platform::Logger("FriendTalpoList")
            .info("invitation message", {{"success", success}, {"result", result}});
    });
    if (const json* user = cls::utils::jsonField(reply, "User"); user && user->is_object())
        client_.masterData.update(*user);
    writeInviteCount();
    row.invite->setDisable(true);
    // Copied because the server's time arrives later, when a rebuild may have removed the row.
    const std::string userId = row.userId;
    service_.getServerTime(whileAlive([this, userId](const ServiceValue& time) {
        // Saves the server's day of the invitation, from which buildRow counts the seven days.
        if (const auto day = serverDay(time.value())) record_.setFriendInfo(userId, {}, *day);
    }));
}

}  // namespace ui::popup
