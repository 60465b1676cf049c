/*
 * Draws the specialization tree from the user's data and handles node taps, the way to the upgrade
 * screen and the reset. The fixed parts are placed at build time, while icons, level badges and
 * connectors are replaced together on each redraw. Nodes are numbered from 1 and index the cached
 * levels and icons directly; their research ids also depend on the race. A reset runs from the
 * count of reset items through a dialog and the service call back to a redraw.
 */
#include "ui/popup/Specialization.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/model/InventoryPage.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/LevelUpgrade.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;
namespace tree = specialization;

constexpr int kFromSpecializationTree = 1;
constexpr double kDimAlpha = 0.5;
constexpr platform::Size kBadge{60, 22};
constexpr double kBadgeAlpha = 0.6;
constexpr double kBadgeText = 16;
constexpr double kSelectPad = 6;
constexpr double kNoteTop = 502;
constexpr double kNoteInset = 24;
constexpr double kNoteSize = 18;
constexpr double kResetRight = 20;
constexpr const char* kResetCaption = "특화리셋";

// The suffix is both the key compared with the result of tree::connector and the end of the
// image's file name.
struct ConnectorLook {
    const char* suffix;
    platform::Size size;
    bool runsRight;  // begins 1 px left of the upper centre; else ends 2 px right of it
};

// A connector whose suffix has no entry here is not drawn; placeConnector returns without an
// error.
constexpr std::array<ConnectorLook, 5> kLooks{{
    {"_left", {61, 37}, true},
    {"_right", {61, 37}, false},
    {"_height", {4, 37}, true},
    {"2_left", {118, 37}, true},
    {"2_right", {118, 37}, false},
}};

}  // namespace

Specialization::Specialization(Client& client)
    : PopupScene(client.controls, "SPECIALIZATION", {}),
      client_(client),
      research_(libs::model::ModelContext::of(client)),
      items_(libs::model::ModelContext::of(client)) {}

int Specialization::raceId() const {
    return cls::utils::jsonInt32(client_.masterData.User, "RaceId", 0);
}

// Columns and tiers count from 1, so column 1 of tier 1 lies exactly at kFirstNode and column 3
// two steps to its right. origin_ must have been set by buildContent first.
platform::Point Specialization::nodeAt(int node) const {
    const tree::Node& n = tree::node(node);
    return {origin_.x + kFirstNode.x + (n.column - 1) * kColumnStep,
            origin_.y + kFirstNode.y + (n.tier - 1) * kRowStep};
}

void Specialization::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    origin_ = {p.x + kTreeAt.x, p.y + kTreeAt.y};
    auto picture = client_.imageEx.newImage(kTreeImage, origin_.x, origin_.y, kTree.width, kTree.height);
    // The tree picture lies behind the icons, so a tap beside the nodes clears the selection.
    picture->addTapListener([this](const platform::TapEvent&) {
        deselect();
        return true;
    });
    frame.insert(picture);
    auto reset = control::MyButton::create(client_.controls, control::MyButtonType::RESET);
    reset->setPosition(p.x + p.w - kResetRight - reset->buttonWidth(), p.y + kNoteTop);
    // Starts disabled; redraw enables it once it finds something to reset.
    reset->setDisable(true);
    reset->addTapListener([this](const platform::TapEvent&) {
        // Reaches the button through reset_ instead of capturing the shared pointer, which would
        // let the button's own listener keep it alive. The check makes a tap on the disabled
        // button do nothing.
        if (auto* button = reset_.get(); button && !button->getDisabled()) tapReset();
        return true;
    });
    reset_ = frame.add(reset);
    // The width leaves room for the reset button on the same line: both insets, the button and its
    // right margin are taken off the frame's width.
    note_ =
        frame.add(client_.labels.create({.text = "",
                                         .x = p.x + kNoteInset,
                                         .y = p.y + kNoteTop,
                                         .size = kNoteSize,
                                         .width = p.w - 2 * kNoteInset - kResetRight - reset->buttonWidth(),
                                         .height = 0}));
    // The frame is kSelectPad larger than an icon on every side; tapNode shifts it by the same
    // amount to centre it.
    auto select =
        control::SlotSelect::create(client_.controls, kIcon + 2 * kSelectPad, kIcon + 2 * kSelectPad);
    select->setVisible(false);
    selectFrame_ = frame.add(select);
}

void Specialization::refresh(control::BasePopup&, const platform::SceneParams&) {
    redraw();
}

// Replaces everything that depends on levels. The old group is removed as a whole, so no icon,
// badge or connector of the previous state remains.
void Specialization::redraw() {
    control::BasePopup* frame = content();
    if (!frame) return;
    if (drawing_) drawing_->removeSelf();
    connectors_.clear();
    drawing_ = platform::Group::create();
    frame->insert(drawing_);
    // The levels are cached here and tapNode uses this copy, so a change in the user data shows
    // only after another redraw.
    levels_ = tree::levels(client_.masterData.User, raceId());
    for (int n = 1; n <= tree::kNodes; ++n) {
        const platform::Point at = nodeAt(n);
        auto icon = client_.images.getResearch(tree::specializationId(n, raceId()));
        icon->setPosition(at.x, at.y);
        icon->addTapListener([this, n](const platform::TapEvent&) {
            tapNode(n);
            return true;
        });
        drawing_->insert(icon);
        icons_[static_cast<std::size_t>(n)] = icon;
        const int level = levels_[static_cast<std::size_t>(n)];
        // A node without a level is tinted and dimmed and gets no badge. Its listener is already
        // attached, so it can still be tapped.
        if (level < 1) {
            icon->setTint(platform::Color{0.5, 0.5, 0.5, 1});
            icon->setAlpha(kDimAlpha);
            continue;
        }
        // Centred on the icon and flush with its lower edge.
        auto badge = platform::Shape::rect(at.x + (kIcon - kBadge.width) / 2, at.y + kIcon - kBadge.height,
                                           kBadge.width, kBadge.height);
        badge->setFillColor({0, 0, 0, 1});
        badge->setAlpha(kBadgeAlpha);
        drawing_->insert(badge);
        drawing_->insert(client_.labels.create({.text = "Lv." + std::to_string(level),
                                                .x = at.x + kIcon / 2,
                                                .y = at.y + kIcon - kBadge.height + 2,
                                                .size = kBadgeText,
                                                .color = Colors::get("GREEN"),
                                                .align = cls::utils::Align::Center}));
    }
    for (const auto& [upper, lower] : tree::path(levels_)) placeConnector(upper, lower);
    if (auto* reset = reset_.get()) {
        // Entry 0 belongs to no node and is skipped. Non-zero numbers in ResearchLvT also count as
        // something to reset, even if the tree shows no level.
        const bool anyLevel = std::any_of(levels_.begin() + 1, levels_.end(), [](int l) { return l != 0; });
        const auto& list = cls::utils::jsonArray(client_.masterData.User, "ResearchLvT");
        const bool anyEntry = std::any_of(list.begin(), list.end(), [](const nlohmann::json& l) {
            return cls::utils::asNumber(l, 0) != 0;
        });
        if ((anyLevel || anyEntry) && reset->getDisabled()) reset->setDisable(false);
        // The drawing group was inserted after the button and would otherwise cover it.
        reset->toFront();
    }
    countResetItems();
    deselect();
}

// Draws the line from the upper node down to the lower one, or nothing when the pair has no
// connector.
void Specialization::placeConnector(int upper, int lower) {
    const auto suffix = tree::connector(upper, lower);
    if (!suffix) return;
    const auto look = std::find_if(kLooks.begin(), kLooks.end(),
                                   [&](const ConnectorLook& l) { return *suffix == l.suffix; });
    if (look == kLooks.end()) return;
    const platform::Point at = nodeAt(upper);
    const double centre = at.x + kIcon / 2;
    // For a width of 61, a line running right spans centre - 1 to centre + 60, and one running
    // left spans centre - 59 to centre + 2, so both meet the upper icon at its middle.
    const double left = look->runsRight ? centre - 1 : centre + 2 - look->size.width;
    auto line = client_.imageEx.newImage(std::string(kConnectorBase) + *suffix + ".png", left,
                                         at.y + kIcon + kConnectorDrop, look->size.width, look->size.height);
    drawing_->insert(line);
    // Connectors are placed after the icons and badges, so each is sent behind them.
    line->toBack();
    connectors_.push_back(line);
}

// The count is 0 until the inventory answers, which keeps the dialog's reset choice disabled
// meanwhile. Each call raises the generation: if two redraws follow each other, the answer to the
// first no longer matches and is dropped.
void Specialization::countResetItems() {
    resetSpecialCount_ = 0;
    const int generation = ++generation_;
    items_.getInventory(libs::model::InventoryCategory::Consumables, 0,
                        [this, generation](const libs::service::ServiceValue& value) {
                            if (generation != generation_) return;
                            for (const auto& item : libs::model::InventoryPage(value.value()).items()) {
                                if (item.itemId() == kResetItem && item.amount() > 0) {
                                    resetSpecialCount_ = item.amount();
                                    return;
                                }
                            }
                        });
}

void Specialization::deselect() {
    if (auto* select = selectFrame_.get()) select->setVisible(false);
    if (auto* note = note_.get())
        note->update(client_.text.getName("UI", "SPECIALIZATION_NOTE_DESC"), Colors::get("YELLOW"));
}

// Node numbers start at 1, so 0 and anything above kNodes give null instead of reading the wrong
// slot.
const platform::Image* Specialization::nodeIcon(int node) const {
    if (node < 1 || node > tree::kNodes) return nullptr;
    return icons_[static_cast<std::size_t>(node)].get();
}

void Specialization::tapNode(int node) {
    const int id = tree::specializationId(node, raceId());
    const int level = levels_[static_cast<std::size_t>(node)];
    const std::string name = client_.text.getName("RSCH", id);
    if (auto* note = note_.get())
        note->update("Lv. " + std::to_string(level) + " " + name + "\n" + client_.text.getDesc("RSCH", id),
                     Colors::get("WHITE"));
    // The frame may be gone or lie below a newer drawing group, so it is locked first and raised
    // after it is placed.
    if (auto select = selectFrame_.lock()) {
        const platform::Point at = nodeAt(node);
        select->setPosition(at.x - kSelectPad, at.y - kSelectPad);
        select->setVisible(true);
        select->toFront();
    }
    // The first tap on a node only shows its note and frame; the next tap on the same node goes on
    // to the upgrade. deselect leaves remembered_ as it is.
    if (node != remembered_) {
        remembered_ = node;
        return;
    }
    // Everything the upgrade screen is given about the node is written here, so it has to be
    // complete before goResearchUpgrade.
    auto& selected = client_.var.selectedResearch;
    selected.id = id;
    selected.level = level;
    selected.name = name;
    nlohmann::json effect;
    // The description shows the effect of the next level: at level 2 the row of level 3 is read,
    // and an efvalue1 of 0.05 becomes 5. Without such a row or number, effect stays null.
    if (const auto row = research_.getRSCHLv(raceId(), id, level + 1)) {
        const auto* value = cls::utils::jsonField(*row, "efvalue1");
        if (value && value->is_number()) effect = value->get<double>() * 100;
    }
    selected.desc = client_.text.getDesc2("RSCH", id, {effect});
    selected.data = nullptr;
    selected.target = kFromSpecializationTree;
    selected.isRSCH = tree::mayRaise(node, levels_);
    client_.myLink.goResearchUpgrade(LevelUpgrade::entryHandlerOf(client_, kSceneName), {});
}

// The dialog states how many reset items are held. Button 1, the reset, is disabled when there are
// none, and its number matches the index the callback tests.
void Specialization::tapReset() {
    auto& alert = client_.alert;
    const std::string text =
        client_.text.getName("UI", "SPECIALIZATION_RESET_DESC", {nlohmann::json(resetSpecialCount_)});
    auto dialog = alert.create(
        alert.label(text), {kResetCaption, client_.text.getName("UI", "BUTTON_CANCEL")}, [this](int index) {
            if (index == 1) sendReset();
        });
    if (resetSpecialCount_ <= 0) dialog->disableButton(1);
    resetDialog_ = dialog;
}

void Specialization::sendReset() {
    // Disabled before the request goes out, so no second reset can be started while it runs; the
    // redraw after the reply enables it again if anything is left to reset.
    if (auto* reset = reset_.get()) reset->setDisable(true);
    if (resetSpecialCount_ <= 0) return;
    research_.resetSpecial([this](const libs::service::ServiceValue& value) {
        const nlohmann::json& reply = value.value();
        const nlohmann::json& user = cls::utils::jsonObject(reply, "User");
        // User data in the reply is taken over even when ECode reports an error; an empty object
        // leaves the local data alone.
        if (!user.empty()) client_.masterData.update(user);
        const double code = cls::utils::jsonNumber(reply, "ECode", 0);
        if (code < 0) client_.baseFunction.alert(client_.text.getErrorMsg(code));
        // Runs after the update because it reads the levels from masterData.User; it also counts
        // the remaining reset items again.
        redraw();
    });
}

void Specialization::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
