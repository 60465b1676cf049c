/*
 * Builds the panel in one pass from a registration record: badge, then face, then two centred text
 * lines, then the button. The later pieces are inserted after the badge so that they lie over it.
 * Nothing is refreshed afterwards, so a changed standing or result needs a new panel.
 */
#include "ui/popup/ModeHeroPanel.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonObject;
namespace Colors = libs::enum_::MyColorCode;

constexpr double kFaceTop = 24, kFace = 135;
constexpr double kNameTop = 166, kResultsTop = 222, kTextSize = 20, kButtonBottom = 12;

}  // namespace

std::shared_ptr<ModeHeroPanel> ModeHeroPanel::create(Client& client, const nlohmann::json& army,
                                                     const Lines& lines, std::function<void()> onChallenge) {
    // The constructor is private, which rules out `std::make_shared`; `new` works here because
    // `create` is a member.
    std::shared_ptr<ModeHeroPanel> panel(new ModeHeroPanel());
    // Only an `AState` of 2 gives the champion badge; any other value shows the challenger's.
    const bool champion = jsonInt(army, "AState") == kChampion;
    panel->insert(client.imageEx.newImage(champion ? kChampionBadge : kChallengerBadge, 0, 0, kSize.width,
                                          kSize.height));
    const nlohmann::json& hero = jsonObject(army, "h");
    auto face = client.images.getHero(cls::utils::jsonInt32(hero, "FaceId"));
    face->setPosition((kSize.width - kFace) / 2, kFaceTop);
    panel->insert(face);
    const auto centred = [&](const std::string& text, double top) {
        panel->insert(client.labels.create({.text = text,
                                            .x = kSize.width / 2,
                                            .y = top,
                                            .size = kTextSize,
                                            .color = Colors::get("WHITE"),
                                            .align = cls::utils::Align::Center}));
    };
    centred(lines.name, kNameTop);
    centred(lines.results, kResultsTop);
    panel->challenge_ = control::MyButton::create(client.controls, control::MyButtonType::GREEN_NORMAL,
                                                  client.text.getName("UI", "BUTTON_CHALLENGE"));
    // Centring needs the real button width, so the button is created with its text first. Its top
    // is at 300 + 12 = 312, below the badge and outside `kSize`; callers must leave room for it.
    panel->challenge_->setPosition((kSize.width - panel->challenge_->buttonWidth()) / 2,
                                   kSize.height + kButtonBottom);
    panel->challenge_->addTapListener([onChallenge = std::move(onChallenge)](const platform::TapEvent&) {
        if (onChallenge) onChallenge();
        return true;
    });
    panel->insert(panel->challenge_);
    return panel;
}

}  // namespace ui::popup
