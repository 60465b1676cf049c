/*
 * Builds one card of the expansion list and decides how a row's position maps to a state. The
 * state given to `create` drives the card's colour, the mark drawn over the face and whether a tap
 * listener is attached. Texts come from the stage row, apart from the reward, whose column is
 * picked by the race in the user record. The finished row keeps its state, id and card for its
 * accessors.
 */
#include "ui/popup/ExpansionRow.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonText;

namespace {

// The face is centred in the card's height: (142 - 135) / 2 = 3.5. Text starts 20 to the right of
// the face's edge at 145.
constexpr double kFaceX = 10, kFaceY = 3.5;
constexpr double kTextX = 165, kTextRight = 20;
constexpr double kLineY[] = {14, 54, 94};
constexpr double kRadius = 10;
constexpr const char* kWonMark = "res/img/icon/rp/win.png";
constexpr const char* kPadlock = "res/image/ui/icon/padlock.png";

// Locked leaves the switch and takes the grey at the end, which also serves any value outside the
// enum.
platform::Color fillOf(ExpansionRow::State state) {
    switch (state) {
        case ExpansionRow::State::Won:
            return platform::Color::rgb255(216, 254, 102);
        case ExpansionRow::State::Open: {
            const auto beige = libs::enum_::MyColorCode::get("BEIGE");
            return platform::Color::rgb255(beige.r, beige.g, beige.b);
        }
        case ExpansionRow::State::Locked:
            break;
    }
    return platform::Color::rgb255(183, 183, 183);
}

}  // namespace

// With `open` at 3, rows 1 and 2 are Won, row 3 is Open and row 4 onwards is Locked.
ExpansionRow::State ExpansionRow::stateOf(int index, int open) {
    if (index < open) return State::Won;
    return index == open ? State::Open : State::Locked;
}

std::shared_ptr<ExpansionRow> ExpansionRow::create(Client& client, const platform::Row& stage, State state,
                                                   int id, std::function<void()> onTap) {
    // The constructor is private, so `std::make_shared` could not reach it; `new` inside this
    // member can.
    auto row = std::shared_ptr<ExpansionRow>(new ExpansionRow());
    row->state_ = state;
    row->id_ = id;
    row->card_ = platform::Shape::roundedRect(0, 0, kWidth, kHeight, kRadius);
    row->card_->setFillColor(fillOf(state));
    // The card goes in first so that the face, mark and labels are drawn over it.
    row->insert(row->card_);

    auto face = client.images.getHero(jsonInt32(stage, "faceid"));
    face->setPosition(kFaceX, kFaceY);
    row->insert(face);
    if (state == State::Won) {
        row->insert(client.imageEx.newImage(kWonMark, kFaceX, kFaceY, kFaceSize, kFaceSize));
    } else if (state == State::Locked) {
        // Centres the smaller padlock on the face: (135 - 80) / 2 = 27.5 on both axes. The won
        // mark has the face's full size and needs no inset.
        const double inset = (kFaceSize - kPadlockSize) / 2;
        row->insert(
            client.imageEx.newImage(kPadlock, kFaceX + inset, kFaceY + inset, kPadlockSize, kPadlockSize));
    }

    const auto& text = client.text;
    const int race = jsonInt32(client.masterData.User, "RaceId");
    // The column name ends in the race id, so race 1 reads "rew1". A reward of 0 means no item and
    // is shown with its own text rather than looked up among the items.
    const int64_t reward = jsonInt(stage, "rew" + std::to_string(race));
    const std::string lines[] = {
        jsonText(stage, "name") + "(Lv." + std::to_string(jsonInt(stage, "lv")) + "," +
            text.getName("UI", "TEXT_COMMAND") + std::to_string(jsonInt(stage, "leadership")) + "," +
            text.getName("UI", "TEXT_ATTACK") + std::to_string(jsonInt(stage, "stat0")) + "," +
            text.getName("UI", "TEXT_DEFENCE") + std::to_string(jsonInt(stage, "stat1")) + ")",
        text.getName("UI", "TEXT_GAIN_ITEM") + " : " +
            (reward == 0 ? text.getName("UI", "TEXT_NOT_EXIST") : text.getName("ITEM", reward)),
        jsonText(stage, "desc"),
    };
    constexpr libs::enum_::Rgb colours[] = {libs::enum_::MyColorCode::get("DARK_BROWN"),
                                            libs::enum_::MyColorCode::get("DARK_BROWN"),
                                            libs::enum_::MyColorCode::get("BROWN")};
    // `lines`, `colours` and `kLineY` run in parallel, so a fourth line needs an entry in each of
    // them.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        cls::utils::LabelParams params{
            .text = lines[i], .x = kTextX, .y = kLineY[i], .size = kTextSize, .color = colours[i]};
        if (i + 1 == std::size(lines)) {  // the description wraps
            // 920 - 165 - 20 = 735 is left for the description beside the face.
            params.width = kWidth - kTextX - kTextRight;
            params.height = 0;
        }
        row->insert(client.labels.create(params));
    }
    if (state == State::Open) {
        row->addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
            if (onTap) onTap();
            return true;
        });
    }
    return row;
}

}  // namespace ui::popup
