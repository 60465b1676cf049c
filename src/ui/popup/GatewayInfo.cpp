/*
 * Lays out one chosen ladder stage beside a 3 x 3 troop grid and starts the way into its battle.
 * buildContent makes the parts that stay, the grid cells and the challenge button. refresh
 * replaces what depends on the stage, read from client_.var.selectedGateway, which must therefore
 * be set before the screen is shown. tapChallenge records the origin and battle type in shared
 * state before it navigates.
 */
#include "ui/popup/GatewayInfo.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/LadderPosition.hpp"
#include "ui/var/SelectedHero.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

constexpr double kInset = 40, kTop = 40, kFace = 135, kTextX = 190, kLineSize = 21, kNameSize = 24;
constexpr double kGridX = 560, kGridTop = 90, kTroopSize = 58, kCountSize = 18, kButtonBottom = 30;
const platform::Color kCellFill = platform::Color::rgb255(222, 205, 160);

}  // namespace

GatewayInfo::GatewayInfo(Client& client, MapShared& shared, const GatewayLadder& ladder)
    : PopupScene(client.controls, "GATEWAYINFO", {}), client_(client), shared_(shared), ladder_(ladder) {}

void GatewayInfo::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    // Cells sit 90 apart (84 plus a gap of 6), so columns start at 560, 650 and 740 from the
    // frame's left edge.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            auto cell = platform::Group::create();
            cell->setPosition(p.x + kGridX + column * (kCell + kCellGap),
                              p.y + kGridTop + row * (kCell + kCellGap));
            auto back = cell->add(platform::Shape::roundedRect(0, 0, kCell, kCell, 6));
            back->setFillColor(kCellFill);
            frame.insert(cell);
            // Column-major, matching cell(): column 2, row 1 is index 7.
            cells_[static_cast<std::size_t>(column * 3 + row)] = cell;
        }
    }
    challenge_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                           context().text.getName("UI", "BUTTON_CHALLENGE"));
    challenge_->setPosition(p.x + p.w - kInset - challenge_->buttonWidth(),
                            p.y + p.h - kButtonBottom - challenge_->buttonHeight());
    challenge_->addTapListener([this](const platform::TapEvent&) {
        tapChallenge();
        return true;
    });
    frame.insert(challenge_);
}

void GatewayInfo::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    // The face and the stage labels hang in this one group, so removing it clears the last stage
    // in one step.
    if (detail_) detail_->removeSelf();
    detail_ = platform::Group::create();
    frame.insert(detail_);
    // Child 0 is the cell's background and is kept; icons and counts added by an earlier refresh
    // are taken off from the back.
    for (const auto& cell : cells_)
        while (cell->numChildren() > 1) cell->children().back()->removeSelf();

    const json& stage = client_.var.selectedGateway.info;
    const json& difficulty = client_.var.selectedGateway.difData;
    const auto& p = frame.getPos();
    const auto& labels = context().labels;
    auto face = client_.images.getHero(static_cast<int>(jsonInt(stage, "faceid")));
    face->setPosition(p.x + kInset, p.y + kTop);
    detail_->insert(face);
    // The line break puts the values under the name. The text starts at 190 and is 340 wide, so it
    // ends at 530, short of the grid at 560.
    detail_->insert(labels.create({.text = StageTexts::npcLine(client_, stage, difficulty, "\n"),
                                   .x = p.x + kTextX,
                                   .y = p.y + kTop,
                                   .size = kNameSize,
                                   .color = get("HeroName"),
                                   .width = 340,
                                   .height = 0}));
    detail_->insert(labels.create(
        {.text = StageTexts::rewardLine(client_, stage, jsonInt(client_.masterData.User, "RaceId")),
         .x = p.x + kInset,
         .y = p.y + kTop + kFace + 20,
         .size = kLineSize,
         .color = get("content")}));
    detail_->insert(labels.create({.text = jsonText(stage, "desc", " "),
                                   .x = p.x + kInset,
                                   .y = p.y + kTop + kFace + 56,
                                   .size = kLineSize,
                                   .color = get("contentSub"),
                                   .width = 460,
                                   .height = 0}));

    // The lap's multiplier falls back to 1 when the row has no milcnt.
    const double multiplier = jsonNumber(difficulty, "milcnt", 1);
    for (const ladder::FormationTroop& troop : ladder::formation(jsonText(stage, "milformed"))) {
        // cell() does no range check, so column and row must each be 0 to 2.
        platform::Group& cell = *this->cell(troop.column, troop.row);
        auto icon = client_.images.getTroop(troop.type);
        // (84 - 58) / 2 = 13 centres the icon across the cell; it covers 3 to 61 downwards, and
        // the count is placed at 64.
        const double inset = (kCell - kTroopSize) / 2;
        icon->setPosition(inset, 3);
        icon->setSize(kTroopSize, kTroopSize);
        cell.insert(icon);
        cell.insert(labels.create({.text = std::to_string(ladder::scaled(troop.count, multiplier)),
                                   .x = kCell / 2,
                                   .y = kCell - kCountSize - 2,
                                   .size = kCountSize,
                                   .color = get("HeroName"),
                                   .align = cls::utils::Align::Center}));
    }
    // The detail group was inserted just now, so the close button is raised above it again.
    frame.toFrontCloseButton();
}

void GatewayInfo::tapChallenge() {
    // Origin and battle type form a matching pair for each ladder, and both are set before
    // navigation so the next screen can read them.
    if (ladder_.isHardcore()) {
        client_.var.selectedMilPopup.popupList = var::ORIGIN_HARDCORE_CORPS;
        shared_.battleType = libs::enum_::BattleType::HARDCORECHALLENGE;
        client_.myLink.goHardcoreGatewayForm();
    } else {
        client_.var.selectedMilPopup.popupList = var::ORIGIN_GATEWAY;
        shared_.battleType = libs::enum_::BattleType::CHALLENGE;
        client_.myLink.goHerosListFade();
    }
}

void GatewayInfo::goBack() {
    client_.myLink.go(ladder_.goList);
}

}  // namespace ui::popup
