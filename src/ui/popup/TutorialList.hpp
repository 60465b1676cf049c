#pragma once

#include <memory>
#include <vector>

#include "platform/widget/ScrollView.hpp"
#include "ui/Tutorial.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// A topic of the list: a line of a level, by its first step.
struct TutorialTopic {
    int level = 0, line = 0, tutid = 0;
    std::shared_ptr<control::MyButton> button;
};

// The tutorial's topic list: every line of the levels reached so far, the lines of the tutorial's level in
// their pressed look, the highest level at the bottom where it opens. A choice closes the list and starts
// that line at its first step. Every opening makes its own overlay; it binds `goTutorialList` while it lives.
class TutorialList {
  public:
    static constexpr double kRowGap = 5;
    static constexpr int kLines = 10;

    // Steps from the shipped static data unless a source is given.
    TutorialList(Client& client, Tutorial& tutorial, Tutorial::StepSource steps = {});
    ~TutorialList();
    TutorialList(const TutorialList&) = delete;
    TutorialList& operator=(const TutorialList&) = delete;

    void open();

    // The topics of the last opening, top to bottom.
    const std::vector<TutorialTopic>& topics() const { return topics_; }
    platform::ScrollView* list() const { return list_.get(); }
    void choose(std::size_t index);

  private:
    void build(control::BasePopup& frame);

    Client& client_;
    Tutorial& tutorial_;
    Tutorial::StepSource steps_;
    control::OverlayPopup overlay_;
    std::vector<TutorialTopic> topics_;
    std::shared_ptr<platform::ScrollView> list_;
    platform::Ref<control::BasePopup> frame_;
    platform::TimerHandle buildTimer_;
};

}  // namespace ui::popup
