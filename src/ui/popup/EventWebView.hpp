#pragma once

#include <functional>

#include "platform/display/Geometry.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/WebView.hpp"
#include "ui/control/PopupScene.hpp"

namespace config {
struct Application;
}
namespace libs::utils {
class MyLink;
}
namespace platform {
class NativeUi;
}

namespace ui::popup {

// Where the parts of the event page lie, in screen content coordinates.
struct EventPageLayout {
    platform::Rect titleBar;
    platform::Rect closeArea;
    platform::Rect page;
};

EventPageLayout eventPageLayout(bool iPad);

// The maker's event page of the build target inside the popup frame; its close, or the page closing itself,
// opens the map the player came from again.
class EventWebView : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.EventWebView";
    static constexpr const char* kTitleBar = "res/image/ui/webview_titlebar.jpg";
    static constexpr double kLift = 20;

    EventWebView(const control::ControlContext& controls, platform::NativeUi& ui,
                 const config::Application& application, libs::utils::MyLink& myLink,
                 std::function<int()> currentMap);

    // The page shown now; empty once it closed.
    std::shared_ptr<platform::WebView> page() const { return page_.lock(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    void closePage();

    platform::NativeUi& ui_;
    const config::Application& application_;
    libs::utils::MyLink& myLink_;
    std::function<int()> currentMap_;
    EventPageLayout layout_;
    platform::Ref<platform::WebView> page_;
    bool closingPage_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // the page's close hook outlives no screen
    platform::Logger log_{"EventWebView"};
};

}  // namespace ui::popup
