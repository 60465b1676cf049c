/*
 * Builds one hero skill's popup and keeps loose references to its parts. `open` hands the overlay
 * two callbacks: one fills the frame through `build`, the other schedules the caller's function
 * once the popup closes. `build` works downwards from the frame's top, carrying `y` from icon to
 * name to both descriptions. It overwrites the four references, so the accessors answer for the
 * popup built last and return null once its parts are gone.
 */
#include "ui/control/SkillPopup.hpp"

#include "Client.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::control {

SkillPopup::SkillPopup(Client& client)
    : client_(client),
      overlay_(client.controls, "SKILLPOPUP", {.singleInstance = false, .openSound = false}) {}

std::shared_ptr<BasePopup> SkillPopup::open(int skillId, std::function<void()> onClosed) {
    auto& loop = client_.platform.loop;
    return overlay_.open(
        [this, skillId](BasePopup& frame, const std::function<void()>&) { build(frame, skillId); },
        [&loop, onClosed = std::move(onClosed)] {
            // This callback holds the loop and the caller's function but not `this`. An empty
            // function is skipped, so nothing is scheduled for it.
            if (onClosed) loop.transitions().delay(OverlayPopup::kFadeMs, onClosed);
        });
}

void SkillPopup::build(BasePopup& frame, int skillId) {
    const auto& p = frame.getPos();
    const auto& text = client_.text;
    const double centre = p.x + p.w / 2;
    auto bg = client_.imageEx.newImage(kSkillBg, centre - kBgSize / 2, p.y + kIconTop, kBgSize, kBgSize);
    frame.insert(bg);
    auto icon = client_.images.getSkill(skillId);
    icon->setSize(kIconSize, kIconSize);
    // Centres the icon in its backing: (110 - 90) / 2 leaves 10 on each side.
    icon->setPosition(centre - kIconSize / 2, p.y + kIconTop + (kBgSize - kIconSize) / 2);
    frame.insert(icon);
    icon_ = std::static_pointer_cast<platform::DisplayObject>(icon);
    double y = p.y + kIconTop + kBgSize + kGap;
    name_ = frame.add(client_.labels.create({.text = text.getName("HEROSKILL", skillId),
                                             .x = centre,
                                             .y = y,
                                             .size = cls::utils::H1,
                                             .color = libs::enum_::MyColorCode::get("HeroName"),
                                             .align = cls::utils::Align::Center}));
    y += cls::utils::H1 + kGap;
    const double width = p.w - 2 * kSideInset;
    for (auto* slot : {&desc_, &desc2_}) {
        const std::string body =
            slot == &desc_ ? text.getDesc("HEROSKILL", skillId) : text.getDesc2("HEROSKILL", skillId);
        auto label = client_.labels.create({.text = body,
                                            .x = p.x + kSideInset,
                                            .y = y,
                                            .size = kDescSize,
                                            .color = libs::enum_::MyColorCode::get("HeroDesc1"),
                                            .width = width,
                                            .height = 0});
        // The second description starts below the first one's actual height plus 8, so a taller
        // first text pushes it down.
        y += label->height() + kGap / 2;
        *slot = frame.add(label);
    }
}

}  // namespace ui::control
