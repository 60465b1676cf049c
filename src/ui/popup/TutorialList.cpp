/*
 * Shows the reached tutorial lines as buttons in an overlay and restarts the tutorial at the
 * chosen one. open makes the overlay and clears the old topics, a timer then lets build fill the
 * list once the fade time has passed, and a tap sends its index to choose. That index points into
 * topics_, which build fills in the same order as the buttons.
 */
#include "ui/popup/TutorialList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/svParam.hpp"
#include "libs/model/TutorialModel.hpp"
#include "libs/service/TutorialService.hpp"
#include "platform/device/DeviceInfo.hpp"

namespace ui::popup {

namespace {

constexpr double kListInset = 20;
constexpr int kStepsPerLine = 100;

}  // namespace

TutorialList::TutorialList(Client& client, Tutorial& tutorial, Tutorial::StepSource steps)
    : client_(client),
      tutorial_(tutorial),
      steps_(std::move(steps)),
      overlay_(client.controls, "TUTORIALLIST",
               {.singleInstance = false, .closeSound = false, .shrinkOnClose = true}) {
    if (!steps_)
        steps_ = [&client](int tutid) {
            return libs::service::TutorialService(libs::model::ModelContext::of(client)).getTutorial(tutid);
        };
    client.myLink.goTutorialList.bind([this] { open(); });
}

// Stops the timer and unbinds the link, as both callbacks hold this.
TutorialList::~TutorialList() {
    buildTimer_.cancel();
    client_.myLink.goTutorialList.bind({});
}

// Until the timer fires, topics() is empty and list() is null. When no frame comes back, the
// earlier topics and list stay.
void TutorialList::open() {
    auto frame = overlay_.open({});
    if (!frame) return;
    frame_ = frame;
    topics_.clear();
    list_.reset();
    buildTimer_.cancel();
    platform::Ref<control::BasePopup> opened = frame;
    buildTimer_ = client_.platform.loop.timers().after(control::OverlayPopup::kFadeMs, [this, opened] {
        opened.with([this](control::BasePopup& shown) { build(shown); });
    });
}

void TutorialList::build(control::BasePopup& frame) {
    tutorial_.setting();
    const int race = cls::utils::jsonInt32(client_.masterData.User, "RaceId");
    const int userLevel = cls::utils::jsonInt32(client_.masterData.User, "Lv", 1);
    const auto& p = frame.getPos();
    const double width = p.w - 2 * kListInset;
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = width,
         .height = p.h - 2 * kListInset,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName())});
    list_->setPosition(p.x + kListInset, p.y + kListInset);
    double y = 0;
    for (int level = 1; level <= userLevel; ++level) {
        for (int line = 0; line < kLines; ++line) {
            const int tutid = libs::model::TutorialModel::stepId(race, level, line, 0);
            const auto step = steps_(tutid);  // the step row joined with its "TUTORIAL" text
            // The first missing line ends its level, not the whole list; lines after a gap are not
            // looked up.
            if (!step) break;
            auto button =
                control::MyButton::create(client_.controls, control::MyButtonType::LIST,
                                          cls::utils::jsonText(*step, "name"), control::CaptionAlign::Left);
            button->setPosition((width - button->buttonWidth()) / 2, y);
            if (level == tutorial_.tutoLv) button->setActivity(true);
            const std::size_t index = topics_.size();
            button->addTapListener([this, index](const platform::TapEvent&) {
                choose(index);
                return true;
            });
            list_->content().insert(button);
            y += button->buttonHeight() + kRowGap;
            // The line is the hundreds digit of the id: one ending in 305 gives 305 / 100 = 3.
            topics_.push_back({level, (tutid % 1000) / kStepsPerLine, tutid, button});
        }
    }
    list_->setScrollSize(std::nullopt, y);
    frame.insert(list_);
    list_->scrollToBottom();
    // The list was inserted after the close button, so the button is raised to stay reachable.
    frame.toFrontCloseButton();
}

void TutorialList::choose(std::size_t index) {
    if (index >= topics_.size()) return;
    // A copy, so the values still hold if topics_ is cleared while the tutorial starts.
    const TutorialTopic topic = topics_[index];
    frame_.with([this](control::BasePopup& frame) {
        // A transition still running on the frame would work against the fade-out started next.
        client_.platform.loop.transitions().cancelFor(&frame);
        platform::Ref<control::BasePopup> fading =
            std::static_pointer_cast<control::BasePopup>(frame.shared_from_this());
        client_.platform.loop.transitions().to(
            frame.shared_from_this(),
            {.timeMs = control::OverlayPopup::kFadeMs, .alpha = 0.0, .onComplete = [fading] {
                 fading.with([](control::BasePopup& f) { f.removeSelf(); });
             }});
    });
    // Reset before setting and next run, so that no step of an earlier line carries over into the
    // chosen one.
    tutorial_.stepId = 0;
    tutorial_.setting(topic.level, topic.line);
    tutorial_.next();
}

}  // namespace ui::popup
