/*
 * Shows the card of the region point held in the client's selected region and starts the fight
 * from it. open() copies the target and hands build() to the overlay, which calls it with the new
 * frame and a close function. build() takes its wording from npcCard() or townCard(), lays out the
 * labels and wires the buttons. The close function is kept in `close_`, so the tutorial, the
 * cancel button and battle() all end in the same close. battle() has to store the ids for the hero
 * list before it leaves the map.
 */
#include "ui/popup/EnemyAlert.hpp"

#include <array>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/RegionPoints.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonText;
using nlohmann::json;

namespace {

struct RaceLook {
    // A key of the "UI" texts, looked up in townCard(), not the words shown.
    const char* text;
    const char* picture;
};
// The position is the `RaceId` of a town: 0 crusade, 1 arab, 2 china. Reordering the rows changes
// the look of the towns, and the length is the upper bound townCard() checks against.
constexpr std::array<RaceLook, 3> kRaces{{
    {"TEXT_RACE_CRUSADE", "res/image/ui/common/town_icon_crusade.png"},
    {"TEXT_RACE_ARAB", "res/image/ui/common/town_icon_arab.png"},
    {"TEXT_RACE_CHINA", "res/image/ui/common/town_icon_china.png"},
}};

}  // namespace

EnemyAlert::EnemyAlert(Client& client, MapShared& shared)
    : client_(client), shared_(shared), overlay_(client.controls, "ENEMYALERT") {}

EnemyAlert::~EnemyAlert() {
    // The published function captures `this`, so the slot is emptied here; otherwise the tutorial
    // could still call into a destroyed card.
    client_.hooks.tutorial.EnemyClose = nullptr;
}

bool EnemyAlert::open() {
    if (overlay_.activity()) return true;
    // A copy, so the card is built from one state of the target even if the selected region
    // changes meanwhile.
    const json target = client_.var.selectedRegion().targetEnemy;
    if (!target.is_object() || !target.contains("PType")) {
        log_.warn("no map point to show");
        return false;
    }
    auto frame =
        overlay_.open([this, &target](control::BasePopup& built,
                                      const std::function<void()>& close) { build(built, close, target); },
                      [this] { close_ = nullptr; });
    return frame == nullptr;
}

void EnemyAlert::close() {
    // With no card open `close_` is empty and the call does nothing, so closing twice is harmless.
    const auto close = close_;  // the close clears `close_` while it runs
    if (close) close();
}

void EnemyAlert::build(control::BasePopup& frame, const std::function<void()>& close, const json& target) {
    close_ = close;
    // `this->close()` is spelled out because the parameter `close` hides the method of the same
    // name.
    holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.EnemyClose,
                     [this] { this->close(); });
    const auto& controls = client_.controls;
    const auto& p = frame.getPos();
    const Card card =
        jsonInt(target, "PType") >= RegionPoints::kFirstNpcType ? npcCard(target) : townCard(target);
    if (card.picture) {
        card.picture->setPosition(p.x + kInset, p.y + kTop);
        frame.insert(card.picture);
        picture_ = card.picture;
    }
    // The name starts right of the picture, at 24 + 135 + 20 = 179 from the frame's left edge, and
    // its width ends 24 before the right edge. The place is kept free even when the card has no
    // picture.
    const double nameX = p.x + kInset + kPictureSize + kNameGap;
    name_ = frame.add(controls.labels.create({.text = card.name,
                                              .x = nameX,
                                              .y = p.y + kTop,
                                              .size = kNameSize,
                                              .color = libs::enum_::MyColorCode::get("HeroName"),
                                              .width = p.x + p.w - kInset - nameX,
                                              .height = 0}));
    desc_ = frame.add(controls.labels.create({.text = card.desc,
                                              .x = p.x + kInset,
                                              .y = p.y + kTop + kPictureSize + kNameGap,
                                              .size = kDescSize,
                                              .color = libs::enum_::MyColorCode::get("YELLOW"),
                                              .width = kDescWidth,
                                              .height = 0}));

    auto battle = control::MyButton::create(controls, control::MyButtonType::GREEN_NORMAL,
                                            client_.text.getName("UI", "BUTTON_BATTLE"));
    auto cancel = control::MyButton::create(controls, control::MyButtonType::GREEN_NORMAL,
                                            client_.text.getName("UI", "BUTTON_CANCEL"));
    // The free width is split into three equal gaps. In a frame 420 wide with two buttons of 120
    // the gap is 60: battle starts at 60, cancel at 240, and 60 remain on the right.
    const double gap = (p.w - battle->buttonWidth() - cancel->buttonWidth()) / 3;
    const double buttonY = p.y + p.h - kButtonBottom - battle->buttonHeight();
    battle->setPosition(p.x + gap, buttonY);
    cancel->setPosition(p.x + 2 * gap + battle->buttonWidth(), buttonY);
    if (jsonInt(target, "State") == RegionPoints::kBeaten) {
        // A beaten point gets no tap listener either, so the button leads nowhere even if it were
        // enabled again.
        battle->setDisable(true);
    } else {
        // The listener holds its own copy of the target, as the reference passed to build() ends
        // with open().
        battle->addTapListener([this, target](const platform::TapEvent&) {
            this->battle(target);
            return true;
        });
    }
    cancel->addTapListener([close](const platform::TapEvent&) {
        close();
        return true;
    });
    battle_ = frame.add(battle);
    cancel_ = frame.add(cancel);
}

EnemyAlert::Card EnemyAlert::npcCard(const json& target) const {
    const auto& text = client_.text;
    return {client_.images.getHero(jsonInt32(target, "faceid")),
            jsonText(target, "name") + "\n(Lv. " + std::to_string(jsonInt(target, "lv")) + ", " +
                text.getName("UI", "TEXT_COMMAND") + std::to_string(jsonInt(target, "leadership")) + ")",
            jsonText(target, "desc")};
}

EnemyAlert::Card EnemyAlert::townCard(const json& target) const {
    // A missing `RaceId` reads as -1, which fails the range check below: such a town has no
    // picture and shows just the influence text.
    const int64_t race = jsonInt(target, "RaceId", -1);
    // The line break and blank give the name the same two lines as an NPC card.
    Card card{nullptr, jsonText(target, "name") + "\n ", ""};
    if (race >= 0 && race < static_cast<int64_t>(kRaces.size())) {
        const RaceLook& look = kRaces[static_cast<std::size_t>(race)];
        card.picture = client_.imageEx.newImage(look.picture, 0, 0, kPictureSize, kPictureSize);
        card.desc = client_.text.getName("UI", look.text);
    }
    card.desc += client_.text.getName("UI", "ENEMY_INFLUENCE");
    return card;
}

void EnemyAlert::battle(const json& target) {
    auto& selected = client_.var.selectedRegion();
    selected.NPCId = jsonInt32(target, "id");
    selected.mapPointId = jsonInt32(target, "mapPointId");
    // Tells the hero list where it was opened from, so it must come before the scene change at the
    // end.
    callHook(client_.hooks.heroPopupOrigin, MapShared::kOriginRegionEnemy);
    close();
    client_.myLink.goHerosListFade();
}

}  // namespace ui::popup
