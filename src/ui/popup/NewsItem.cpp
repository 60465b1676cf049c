/*
 * Fills the mail list of the base class with item mail and lets the player take the attached item
 * from a row or from the open panel. Both buttons end in take(), which asks the service and, on
 * success, writes `Accepted` into the entry and disables the buttons. That one field also decides
 * whether a button starts disabled and whether refuseDelete() stops a deletion.
 */
#include "ui/popup/NewsItem.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/service/HeroItemService.hpp"
#include "ui/popup/NewsText.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using libs::enum_::MyButtonType;
using nlohmann::json;

constexpr double kTitleTop = 22;
constexpr double kTitleWidth = 540;
constexpr double kReceiveRight = 250;  // from the row's right edge, clear of the date
constexpr platform::Size kBody{897, 120};
constexpr double kAttachmentTop = 145;
constexpr double kAttachmentTextGap = 15;
constexpr double kLineStep = 30;
constexpr double kLineSize = 22;

}  // namespace

// The final 1 picks the count that NewsList::update() sets to zero. The kind `kItem` makes the
// base class use the news calls of the service, not the letter calls.
NewsItem::NewsItem(Client& client, std::shared_ptr<libs::service::NewsService> service)
    : NewsList(client, std::move(service), libs::enum_::TabType::MAILITEM, "TEXT_ITEM",
               libs::service::NewsService::kItem, 1) {}

bool NewsItem::taken(std::size_t index) const {
    return index < rows().size() && cls::utils::jsonBool(rows()[index].entry, "Accepted");
}

bool NewsItem::untaken(std::size_t index) const {
    return index < rows().size() && !cls::utils::jsonBool(rows()[index].entry, "Accepted", true);
}

void NewsItem::fillRow(std::size_t index, platform::Group& row) {
    row.insert(client_.labels.create({.text = itemMailText(client_.text, rows()[index].entry).title,
                                      .x = kInset,
                                      .y = kTitleTop,
                                      .size = kTextSize,
                                      .color = kTextColor,
                                      .width = kTitleWidth,
                                      .height = kTextSize * 1.2}));
    auto receive =
        control::MyButton::create(context(), MyButtonType::GREEN, client_.text.getName("UI", "TEXT_RECEIVE"));
    receive->setPosition(kView.width - kReceiveRight - receive->buttonWidth(),
                         (kRowHeight - receive->buttonHeight()) / 2);
    receive->setDisable(taken(index));
    // onListTap() checks only the position of the tap, so busy() is tested here; addPanelButton()
    // does that for the panel's button.
    onListTap(*receive, [this, index] {
        if (!taken(index) && !busy()) take(index);
    });
    row.insert(receive);
    // draw() appends a row and then calls fillRow(), so the size here is index + 1: row 0 of a new
    // page cuts the vector to one place, which drops the old page's buttons, and each later row
    // adds a place.
    rowReceive_.resize(rows().size());
    rowReceive_[index] = receive;
}

void NewsItem::fillPanel(std::size_t index, platform::Group& panel) {
    panel.insert(client_.labels.create({.text = itemMailText(client_.text, rows()[index].entry).body,
                                        .x = kInset,
                                        .y = kInset,
                                        .size = kTextSize,
                                        .color = kTextColor,
                                        .width = kBody.width,
                                        .height = kBody.height}));
    addAttachment(index, panel, kAttachmentTop);
    // Slot 1 is the place left of the delete button, which openPanel() puts in slot 0.
    panelReceive_ = addPanelButton(panel, 1, MyButtonType::GREEN, client_.text.getName("UI", "TEXT_RECEIVE"),
                                   [this, index] {
                                       if (!taken(index)) take(index);
                                   });
    panelReceive_->setDisable(taken(index));
}

// The attached item: its picture in a slot frame, its name, slot, wear level and effects. An item the static
// table does not know shows its picture and name only.
void NewsItem::addAttachment(std::size_t index, platform::Group& panel, double top) {
    const std::vector<std::string> factors =
        itemMailFactors(cls::utils::jsonText(rows()[index].entry, "Msg"));
    // The first factor of the message is the item's id; a message without factors gives id 0.
    const int itemId = factors.empty() ? 0 : cls::utils::asInt(json(factors[0]));
    panel.insert(client_.imageEx.newImage(kSlotFrame, kInset, top, kSlotSize, kSlotSize));
    auto picture = client_.images.getItem(itemId, kSlotSize, kSlotSize);
    picture->setPosition(kInset, top);
    panel.insert(picture);
    const double textX = kInset + kSlotSize + kAttachmentTextGap;
    std::vector<std::string> lines{client_.text.getName("ITEM", itemId)};
    if (const auto item =
            libs::service::HeroItemService(libs::model::ModelContext::of(client_)).getItem(itemId)) {
        std::string effects = client_.text.getDesc("EFFECT", jsonInt(*item, "effect1"));
        // The first effect is listed in any case, the second and third only when nonzero. With
        // effect1 = 5, effect2 = 0 and effect3 = 8 the line shows the texts of 5 and 8.
        for (const char* key : {"effect2", "effect3"})
            if (jsonInt(*item, key) != 0)
                effects += ", " + client_.text.getDesc("EFFECT", jsonInt(*item, key));
        lines.push_back(client_.text.getName("UI", "TEXT_SPACING_SLAT") + " : " +
                        client_.text.getName("HEROSLOT", jsonInt(*item, "type")));
        lines.push_back(client_.text.getName("UI", "TEXT_WEAR_LEVER") + " : " +
                        std::to_string(jsonInt(*item, "lv")));
        lines.push_back(client_.text.getName("UI", "TEXT_SPACING_EFFECT") + " : " + effects);
    }
    // With top = 145 the lines are placed at 140, 170, 200 and 230; an unknown item has just the
    // first.
    for (std::size_t i = 0; i < lines.size(); ++i)
        panel.insert(client_.labels.create({.text = lines[i],
                                            .x = textX,
                                            .y = top + kLineStep * static_cast<double>(i) - 5,
                                            .size = kLineSize,
                                            .color = kTextColor}));
}

void NewsItem::take(std::size_t index) {
    const int64_t id = jsonInt(rows()[index].entry, "Id");
    service_->takeItem(id, [this, index, id, alive = aliveToken()](const libs::service::ServiceValue& value) {
        if (alive.expired()) return;
        if (value.isCode() || value.isAbsent()) {
            client_.baseFunction.alert(
                client_.text.getErrorMsg(value.isCode() ? value.code() : libs::service::kNoReplyCode));
            return;
        }
        // The rows may have changed while the request ran, so the index alone is not enough: the
        // row is marked only if it still holds the mail with the requested id.
        if (index >= rows().size() || jsonInt(rows()[index].entry, "Id") != id) return;
        setEntryField(index, "Accepted", true);
        if (rowReceive_[index]) rowReceive_[index]->setDisable(true);
        // closePanel() leaves `panelReceive_` pointing at the last panel's button, so the open row
        // is compared before the button is touched.
        if (openRow() == index && panelReceive_) panelReceive_->setDisable(true);
    });
}

// Returns true to stop the deletion. One untaken item among the indexes is enough, and the message
// is shown once, for the first one found.
bool NewsItem::refuseDelete(const std::vector<std::size_t>& indexes, bool wholePage) {
    for (const std::size_t index : indexes) {
        if (!untaken(index)) continue;
        client_.alert.create(client_.alert.label(wholePage ? kUntakenPage : kUntakenOne));
        return true;
    }
    return false;
}

}  // namespace ui::popup
