/*
 * Builds the banner as a group holding a band and a name, and runs it as a chain of transitions in
 * which each stage starts the next on completion. The callbacks hold weak pointers, so removing
 * the banner early ends the chain quietly instead of keeping its objects alive. The stages take
 * 750, 600, 1500 and 375 ms, and BattleAni::kBannerMs must keep the same sum because the replay
 * pauses for that long.
 */
#include "ui/popup/BattleBanner.hpp"

#include "platform/display/Shapes.hpp"

namespace ui::popup {

std::shared_ptr<platform::Group> BattleBanner::show(const control::ControlContext& context,
                                                    platform::Group& parent, libs::model::BattleSide side,
                                                    const std::string& name) {
    const double width = context.contentWidth(), height = context.contentHeight();
    // The band lies kBandTop from both edges, so the content must be higher than 560: a height of
    // 640 gives a band of 80 centred at 320.
    const double bandHeight = height - 2 * kBandTop;
    const double middle = kBandTop + bandHeight / 2;
    auto banner = platform::Group::create();
    parent.insert(banner);
    banner->toFront();

    // The band is drawn about its centre line so that it opens and closes there.
    auto bandGroup = platform::Group::create();
    bandGroup->setPosition(0, middle);
    auto band = platform::Shape::rect(0, -bandHeight / 2, width, bandHeight);
    band->setFillColor(platform::Color{0, 0, 0, 1});
    bandGroup->insert(band);
    // Starts invisible and stretched to 30 times its height, then collapses to a thin line before
    // it opens.
    bandGroup->setYScale(30);
    bandGroup->setAlpha(0);
    banner->insert(bandGroup);

    const bool fromLeft = side == libs::model::BattleSide::Left;
    auto label = context.labels.create({.text = name,
                                        .x = 0,
                                        .y = middle - 20 - kNameSize / 2,
                                        .size = kNameSize,
                                        .color = cls::utils::Rgb{255, 245, 104},
                                        .align = cls::utils::Align::Center,
                                        .width = kNameWidth,
                                        .height = 0});
    // The name moves by its centre.
    auto nameGroup = platform::Group::create();
    nameGroup->insert(label);
    // From the left the name starts centred on the edge, from the right half its width beyond it.
    nameGroup->setX(fromLeft ? 0 : width + kNameWidth / 2);
    nameGroup->setAlpha(0.1);
    banner->insert(nameGroup);

    auto& transitions = context.loop.transitions();
    std::weak_ptr<platform::Group> weakBanner = banner;
    std::weak_ptr<platform::Group> weakBand = bandGroup;
    std::weak_ptr<platform::Group> weakLabel = nameGroup;
    const double direction = fromLeft ? 1 : -1;
    const auto slideName = [&transitions, weakLabel, width, direction] {
        auto name = weakLabel.lock();
        if (!name) return;
        name->setAlpha(1);
        // Two halves of D, as long as the delay before fadeOut. At a width of 960 a name from the
        // left goes from 0 to 480 and fades on its way to 864; one from the right goes from 1110
        // to 480 and on to 96.
        transitions.to(
            name,
            {.timeMs = D / 2, .x = width / 2, .onComplete = [&transitions, weakLabel, width, direction] {
                 if (auto moving = weakLabel.lock())
                     transitions.to(
                         moving, {.timeMs = D / 2, .alpha = 0.0, .x = width / 2 + direction * 0.4 * width});
             }});
    };
    const auto fadeOut = [&transitions, weakBanner] {
        auto whole = weakBanner.lock();
        if (!whole) return;
        transitions.to(whole, {.timeMs = D / 4, .alpha = 0.0, .onComplete = [weakBanner] {
                                   // The parent holds the banner too, so it has to be taken out
                                   // explicitly.
                                   if (auto done = weakBanner.lock()) done->removeSelf();
                               }});
    };
    // slideName and fadeOut are captured by value because show() has long returned when the later
    // stages run.
    transitions.to(bandGroup, {.timeMs = D / 2,
                               .alpha = 0.5,
                               .yScale = 0.1,
                               .onComplete = [&transitions, weakBand, slideName, fadeOut] {
                                   auto opening = weakBand.lock();
                                   if (!opening) return;
                                   transitions.to(opening, {.timeMs = D * 4 / 10,
                                                            .yScale = 1.0,
                                                            .onComplete = [&transitions, slideName, fadeOut] {
                                                                slideName();
                                                                transitions.delay(D, fadeOut);
                                                            }});
                               }});
    return banner;
}

}  // namespace ui::popup
