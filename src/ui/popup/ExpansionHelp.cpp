/*
 * Builds a help overlay with a picture, a scrolling text and a confirm button. The race and
 * expansion count in the user record are joined into one key, and that key finds both the
 * picture's name and the text. The layout is done in a callback handed to the overlay, so nothing
 * is kept here between openings.
 */
#include "ui/popup/ExpansionHelp.hpp"

#include <array>
#include <cstdio>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/widget/ScrollView.hpp"

namespace ui::popup {

namespace {

constexpr const char* kTextType = "EXPASION_HELP";
constexpr std::array<const char*, 3> kRaceCodes{"EU", "ARAB", "CHINA"};

}  // namespace

ExpansionHelp::ExpansionHelp(Client& client)
    : client_(client), overlay_(client.controls, "EXPANSIONHELP", {.singleInstance = false}) {}

// Race 1 with 3 expansions gives "ARAB_03". A race outside 0 to 2 leaves the race part empty, as
// in "_03", instead of reading past the table.
std::string ExpansionHelp::helpKey(int raceId, int expansions) {
    const char* race = raceId >= 0 && raceId < static_cast<int>(kRaceCodes.size())
                           ? kRaceCodes[static_cast<std::size_t>(raceId)]
                           : "";
    // Sixteen bytes hold any 32-bit count with its sign and terminator. "%02d" sets a minimum
    // width, so 12 stays "12" and 100 becomes "100".
    char count[16];
    std::snprintf(count, sizeof count, "%02d", expansions);
    return std::string(race) + "_" + count;
}

void ExpansionHelp::open() {
    const nlohmann::json& user = client_.masterData.User;
    const std::string key =
        helpKey(cls::utils::jsonInt32(user, "RaceId"), cls::utils::jsonInt32(user, "ExpCnt"));
    overlay_.open([this, key](control::BasePopup& frame, const std::function<void()>& close) {
        const auto& controls = client_.controls;
        const auto& p = frame.getPos();
        const double left = p.x + (p.w - kPictureWidth) / 2;
        frame.insert(client_.imageEx.newImage("res/img/cs/cs" + client_.text.getName(kTextType, key) + ".png",
                                              left, p.y + kTop, kPictureWidth, kPictureHeight));

        // The view's top is 30 + 220 + 12 = 262 below the frame's top. The label inside uses the
        // view's own coordinates, hence x = (324 - 310) / 2 = 7 without the frame's position.
        auto view = platform::ScrollView::create(
            client_.platform.loop,
            {.width = kViewWidth,
             .height = kViewHeight,
             .horizontalScrollDisabled = true,
             .friction = libs::enum_::svParam::friction(client_.platform.device.platformName())});
        view->content().insert(controls.labels.create({.text = client_.text.getDesc(kTextType, key),
                                                       .x = (kViewWidth - kTextWidth) / 2,
                                                       .size = kTextSize,
                                                       .color = libs::enum_::MyColorCode::get("BROWN"),
                                                       .width = kTextWidth,
                                                       .height = 0}));
        view->setPosition(p.x + (p.w - kViewWidth) / 2, p.y + kTop + kPictureHeight + kGap);
        frame.insert(view);

        auto confirm =
            control::MyButton::create(controls, control::MyButtonType::GREEN_NORMAL, kConfirmCaption);
        confirm->setPosition(p.x + (p.w - confirm->buttonWidth()) / 2,
                             p.y + p.h - kButtonBottom - confirm->buttonHeight());
        // `close` is captured by copy because the parameter is a reference that may end with the
        // builder call, while the tap comes later.
        confirm->addTapListener([close](const platform::TapEvent&) {
            close();
            return true;
        });
        frame.insert(confirm);
    });
}

}  // namespace ui::popup
