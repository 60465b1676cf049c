/*
 * Turns the shared friend pages of FriendPages into a list of received requests by supplying the
 * tab, the column titles, the row contents and the step before each update. A row is filled from
 * its JSON record, and its accept button carries the row's index back to accept(). Accepting
 * disables the button, sends the friend id through service_ and reloads the page from the reply.
 */
#include "ui/popup/FriendRequestedList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "ui/popup/FriendRecord.hpp"

namespace ui::popup {

namespace {

using libs::enum_::MyButtonType;
using libs::enum_::TabType;
using libs::service::ServiceValue;
using nlohmann::json;

// The level text starts 26 above the middle of the row and the name 2 below it, so the two lines
// share the left column.
constexpr double kLineGap = 26;

}  // namespace

FriendRequestedList::FriendRequestedList(Client& client)
    : FriendPages(client, TabType::FRIENDREQUESTED, libs::model::FriendModel::kTabRequests, kListHeight) {}

// Null for an index past the end. The pointer is borrowed from the row, so it must not be kept
// across a reload.
control::MyButton* FriendRequestedList::acceptButton(std::size_t index) const {
    return index < rows_.size() ? rows_[index].action.get() : nullptr;
}

void FriendRequestedList::buildTabs(FriendWindow& window, control::BasePopup& frame) {
    window.build(frame, TabType::FRIENDREQUESTED, false);
    window.addTitle(frame, "TEXT_REQUESTED");
}

void FriendRequestedList::beforeUpdate() {
    json& user = client_.masterData.User;
    if (user.is_object()) {
        // Indexing with a missing key inserts null, so an absent counter and a malformed one both
        // become an empty array. An array of two entries is then padded with zeros until the
        // request counter's index exists.
        json& counts = user["NewsCnt"];
        if (!counts.is_array()) counts = json::array();
        while (counts.size() <= FriendWindow::kRequestCount) counts.push_back(0);
        counts[FriendWindow::kRequestCount] = 0;
    }
    // Called even when User is no object, so the badge is cleared without depending on the
    // counter.
    callHook(client_.hooks.hudFriendBadgeClear);
}

void FriendRequestedList::fillHeader(platform::Group& header, const control::BasePopup& frame) {
    addColumnBar(header, frame, kColumns,
                 {{kNameLeft + 100, "TEXT_FRIENDNAME"},
                  {kRaceCentre, "TEXT_RACE"},
                  {kAccessCentre, "TEXT_LASTACCESS"},
                  {kRegionCentre, "TEXT_REGIONCOUNT"}});
}

void FriendRequestedList::fillRow(std::size_t index, Row& row) {
    const json& record = row.record;
    platform::Group& group = *row.group;
    const libs::enum_::Rgb colour{74, 42, 12};
    group.insert(client_.labels.create({.text = FriendRecord::levelText(record),
                                        .x = kNameLeft,
                                        .y = kRowHeight / 2 - kLineGap,
                                        .size = kTextSize,
                                        .color = colour}));
    group.insert(client_.labels.create({.text = cls::utils::jsonText(record, "LordName"),
                                        .x = kNameLeft,
                                        .y = kRowHeight / 2 + 2,
                                        .size = kTextSize,
                                        .color = colour}));
    const std::string race = FriendRecord::raceKey(record);
    addColumnText(group, kRaceCentre, race.empty() ? "" : client_.text.getName("UI", race));
    // The field is tested first because indexing a const object with a missing key is undefined in
    // nlohmann::json. Without the field, decodeDate gets a null value.
    const FriendDate date =
        FriendDate::decodeDate(cls::utils::jsonField(record, "LastAccess") ? record["LastAccess"] : json());
    addColumnText(group, kAccessCentre, date.dayText() + " " + date.timeText());
    addColumnText(group, kRegionCentre, std::to_string(FriendRecord::regionCount(record)));
    row.action =
        control::MyButton::create(context(), MyButtonType::NEXT, client_.text.getName("UI", "TEXT_ACCEPT"));
    // kActionCentre is the middle of the button: one 100 wide starts 50 to the left of it.
    row.action->setPosition(kActionCentre - row.action->buttonWidth() / 2,
                            (kRowHeight - row.action->buttonHeight()) / 2);
    // The index is captured rather than the Row reference, and accept() checks it against the rows
    // present at the time of the tap.
    onRowTap(*row.action, [this, index] { accept(index); });
    group.insert(row.action);
}

void FriendRequestedList::accept(std::size_t index) {
    if (index >= rows_.size()) return;
    // The callbacks share ownership of the button, so it can still be enabled after the row that
    // held it has been dropped.
    std::shared_ptr<control::MyButton> button = rows_[index].action;
    button->setDisable(true);
    service_->frAccept(FriendRecord::friendId(rows_[index].record),
                       whileAlive([this, button](const ServiceValue&) {
                           reloadAfterRemoval([button] { button->setDisable(false); });
                       }));
}

}  // namespace ui::popup
