/*
 * Fills the friends page: a header with the day's trade count, and a row per friend with names,
 * last access, a gift button and a trade button. Messenger nicknames are fetched before the rows
 * are inserted, because `fillRow` reads them while it builds. Buttons carry the row's index, and
 * their handlers look the record up in `rows_` when tapped. The trade count lives in the user
 * record, so a reply is written there first and the counter and buttons are then set from it.
 */
#include "ui/popup/FriendList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/popup/FriendRecord.hpp"
#include "ui/popup/FriendTalpoSample.hpp"

namespace ui::popup {

namespace {

using libs::enum_::MyButtonType;
using libs::enum_::TabType;
using libs::service::ServiceValue;
using nlohmann::json;

constexpr double kHeaderTop = 28, kCounterIconSize = 40, kCounterLeft = 14;
constexpr double kExplainLeft = 150, kExplainWidth = 480, kExplainSize = 18;
constexpr double kLineGap = 24;
constexpr std::size_t kTradeCounter = 0;  // `CountAct[1]`

// A counter missing from the user record counts as 0, so a new day or a short array reads as no
// trades made.
int countAct(const json& user, std::size_t index) {
    const json& counters = cls::utils::jsonArray(user, "CountAct");
    return index < counters.size() ? cls::utils::jsonInt32(counters[index], "Count") : 0;
}

}  // namespace

FriendList::FriendList(Client& client)
    : FriendPages(client, TabType::FRIEND, libs::model::FriendModel::kTabFriends, kListHeight),
      gains_(client.platform.loop, client.imageEx, client.labels, client.images,
             []() -> std::optional<platform::Rect> { return std::nullopt; }) {}

int FriendList::tradeCount() const {
    return countAct(client_.masterData.User, kTradeCounter);
}

// Null for an index past the rows, and also for a row whose button has not been made yet.
control::MyButton* FriendList::tradeButton(std::size_t index) const {
    return index < rows_.size() ? rows_[index].action.get() : nullptr;
}

control::MyButton* FriendList::giftButton(std::size_t index) const {
    return index < gifts_.size() ? gifts_[index].get() : nullptr;
}

void FriendList::buildTabs(FriendWindow& window, control::BasePopup& frame) {
    window.build(frame, TabType::FRIEND, true);
    window.addTitle(frame, "TEXT_FRIEND");
}

void FriendList::beforeUpdate() {
    window().updateBadge();
}

void FriendList::fillHeader(platform::Group& header, const control::BasePopup& frame) {
    const auto& p = frame.getPos();
    header.insert(client_.imageEx.newImage(kCounterIcon, p.x + kCounterLeft, p.y + kHeaderTop,
                                           kCounterIconSize, kCounterIconSize));
    // Kept as a member because `setCounter` rewrites it after each trade; its first text is set
    // just below.
    counter_ = client_.labels.create({.text = "",
                                      .x = p.x + kCounterLeft + kCounterIconSize + 8,
                                      .y = p.y + kHeaderTop + (kCounterIconSize - kTextSize) / 2,
                                      .size = kTextSize});
    header.insert(counter_);
    setCounter(tradeCount());
    header.insert(client_.labels.create({.text = client_.text.getDesc("UI", "TEXT_FRIEND_EXPLAIN"),
                                         .x = p.x + kExplainLeft,
                                         .y = p.y + kHeaderTop,
                                         .size = kExplainSize,
                                         .width = kExplainWidth,
                                         .height = 0}));
    addColumnBar(header, frame, kColumns,
                 {{kNameLeft + 100, "TEXT_FRIENDNAME"},
                  {kRaceCentre, "TEXT_RACE"},
                  {kAccessCentre, "TEXT_LASTACCESS"},
                  {kPresentCentre, "TEXT_PRESENT"},
                  {kRegionCentre, "TEXT_REGIONCOUNT"}});
}

void FriendList::setCounter(int count) {
    if (counter_) counter_->update(std::to_string(count) + "/" + std::to_string(kTradesPerDay));
}

// Each path runs `insert` once, either at once or from the messenger's answer, because the rows
// wait for it. `gifts_` is emptied first, since `fillRow` appends to it and `giftButton` expects
// the same order as the rows.
void FriendList::beforeRows(std::function<void()> insert) {
    gifts_.clear();
    if (!FriendWindow::hasMessengerTab(client_)) {
        insert();
        return;
    }
    auto& talpo = client_.talpo;
    const auto setMap = [&talpo](const std::string& text) {
        // Parsing without exceptions turns bad text into a discarded value, which is not an object
        // and is ignored. A missing status reads as -1, so it counts as a failure and the map
        // stays as it was.
        const json list = json::parse(text, nullptr, false);
        if (list.is_object() && cls::utils::jsonInt(list, "status", -1) == 0)
            talpo.setTalpoFriendMap(cls::utils::jsonArray(list, "app_friends_info"));
    };
    if (client_.platform.device.isSimulator()) {
        setMap(simulatorTalpoFriends());
        insert();
        return;
    }
    // A map fetched earlier is used again, and without a reachable messenger the rows appear
    // without nicknames.
    if (talpo.talpoFriendMap() || !talpo.reachable()) {
        insert();
        return;
    }
    // `insert` runs whatever the answer holds, so a failed fetch costs the nicknames but not the
    // list.
    talpo.talpoFriend([setMap, insert = std::move(insert)](const std::string& text) {
        setMap(text);
        insert();
    });
}

void FriendList::fillRow(std::size_t index, Row& row) {
    const json& record = row.record;
    platform::Group& group = *row.group;
    const std::string name =
        FriendRecord::levelText(record) + "  " + cls::utils::jsonText(record, "LordName");
    // Centres a single line in the row; the branch below moves it up when a nickname line has to
    // fit beneath.
    double nameTop = (kRowHeight - kTextSize) / 2;
    const auto& map = client_.talpo.talpoFriendMap();
    const json* talpoId = cls::utils::jsonField(record, "TalpoId");
    const auto idText = talpoId ? libs::utils::messengerUserIdText(*talpoId) : std::nullopt;
    // The `contains` test also protects the `at` below, which throws for an unknown id.
    if (FriendWindow::hasMessengerTab(client_) && map && idText && map->contains(*idText)) {
        nameTop -= kNicknameShift;
        // The nickname sits 24 + 10 = 34 below the raised name, and its icon starts 6 higher than
        // the text.
        const double lineTop = nameTop + kLineGap + 10;
        group.insert(client_.imageEx.newImage(kMessengerIcon, kNameLeft, lineTop - 6, kMessengerIconSize,
                                              kMessengerIconSize));
        group.insert(client_.labels.create({.text = map->at(*idText),
                                            .x = kNameLeft + kMessengerIconSize + 6,
                                            .y = lineTop,
                                            .size = kTextSize,
                                            .color = libs::enum_::Rgb{74, 42, 12}}));
    }
    group.insert(client_.labels.create({.text = name,
                                        .x = kNameLeft,
                                        .y = nameTop,
                                        .size = kTextSize,
                                        .color = libs::enum_::Rgb{74, 42, 12}}));
    const std::string race = FriendRecord::raceKey(record);
    addColumnText(group, kRaceCentre, race.empty() ? "" : client_.text.getName("UI", race));
    const FriendDate date =
        FriendDate::decodeDate(cls::utils::jsonField(record, "LastAccess") ? record["LastAccess"] : json());
    // Date and time are stacked around the row's middle, one starting 24 above it and the other 2
    // below.
    addColumnText(group, kAccessCentre, date.dayText(), kRowHeight / 2 - kLineGap);
    addColumnText(group, kAccessCentre, date.timeText(), kRowHeight / 2 + 2);
    auto gift = control::MyButton::create(context(), MyButtonType::JAM_PRESENT);
    gift->setPosition(kPresentCentre - gift->buttonWidth() / 2, (kRowHeight - gift->buttonHeight()) / 2);
    onRowTap(*gift, [this, index] { giveGems(index); });
    group.insert(gift);
    gifts_.push_back(gift);
    addColumnText(group, kRegionCentre, std::to_string(FriendRecord::regionCount(record)));
    row.action =
        control::MyButton::create(context(), MyButtonType::NEXT, client_.text.getName("UI", "TEXT_TRADE"));
    row.action->setPosition(kActionCentre - row.action->buttonWidth() / 2,
                            (kRowHeight - row.action->buttonHeight()) / 2);
    // The daily limit is checked here too, so rows made after the last trade start out disabled.
    row.action->setDisable(!cls::utils::jsonBool(record, "Tradable") || tradeCount() >= kTradesPerDay);
    onRowTap(*row.action, [this, index] { trade(index); });
    group.insert(row.action);
}

// The charge scene is opened with empty parameters; the friend and the purpose travel in the
// shared `chargeInfo`, which must be filled first.
void FriendList::giveGems(std::size_t index) {
    if (index >= rows_.size()) return;
    auto& info = client_.var.chargeInfo;
    info.type = ui::var::ChargeInfo::kForFriend;
    info.friendId = FriendRecord::friendId(rows_[index].record);
    info.friendName = cls::utils::jsonText(rows_[index].record, "LordName");
    client_.myLink.goCharge({});
}

void FriendList::trade(std::size_t index) {
    if (index >= rows_.size()) return;
    // Holding the button itself, not the index, lets the reply reach the same button even if
    // `rows_` has changed by then.
    std::shared_ptr<control::MyButton> button = rows_[index].action;
    // Disabled before the request goes out, so a second tap cannot send another trade while the
    // first is pending.
    button->setDisable(true);
    // The position is taken at the tap, so the gain icon starts there even if the list is scrolled
    // before the reply.
    const platform::Point at = onScreen(*button);
    service_->frTrade(
        FriendRecord::friendId(rows_[index].record),
        whileAlive([this, button, at](const ServiceValue& reply) { tradeAnswered(button, at, reply); }));
}

void FriendList::tradeAnswered(const std::shared_ptr<control::MyButton>& button, platform::Point at,
                               const ServiceValue& reply) {
    // Enabled again for the error path, where the friend can be retried after the alert. A
    // successful reply disables it once more at the end.
    button->setDisable(false);
    if (reply.isCode()) {
        client_.baseFunction.alert(client_.text.getErrorMsg(reply.value()));
        return;
    }
    const json& value = reply.value();
    // The reply may bring a user record or just the counters, and the record wins when both are
    // present. This must precede `setCounter`, because `tradeCount` reads the stored user.
    if (const json* user = cls::utils::jsonField(value, "User"); user && user->is_object())
        client_.masterData.update(*user);
    else if (const json* counters = cls::utils::jsonField(value, "CountAct");
             counters && counters->is_array())
        client_.masterData.User["CountAct"] = *counters;
    // Either form brings the day's count: the counter follows it, and the last trade of the day closes the
    // others.
    setCounter(tradeCount());
    // Rows without a button yet are skipped; `fillRow` applies the same limit when it makes one.
    if (tradeCount() >= kTradesPerDay)
        for (Row& row : rows_)
            if (row.action) row.action->setDisable(true);
    // A reply without an item still counts as a trade; it merely shows no gain icon.
    if (cls::utils::jsonField(value, "ItemId"))
        gains_.create({.pos = at,
                       .imgType = control::GainIcon::item(cls::utils::jsonInt32(value, "ItemId")),
                       .amount = cls::utils::jsonInt(value, "Amount")});
    // This friend has been traded with, so the button stays off even when the day's limit leaves
    // trades for others.
    button->setDisable(true);
}

}  // namespace ui::popup
