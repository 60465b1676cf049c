#pragma once

#include <memory>
#include <string>

#include "platform/log/Logger.hpp"
#include "platform/scene/Scene.hpp"
#include "ui/popup/WebPageFrame.hpp"

namespace config {
struct Application;
}
namespace libs::utils {
class AuthCheck;
}

namespace ui::popup {

// Decides a request of the event-notice page: the close scheme is refused; a store link ("market://") is
// handed to the system and refused; a page error is logged and refused; anything else loads.
platform::WebRequestListener noticeRequestListener(platform::NativeUi& ui, const platform::Logger& log);

// The event-notice page of the build's store and target, in the web page frame. Its first close runs the
// login check; the close area of one page instance acts once.
class CheckOutWebView : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.popup.CheckOutWebView";

    CheckOutWebView(WebPageContext context, const config::Application& application,
                    libs::utils::AuthCheck& authCheck)
        : context_(std::move(context)), application_(application), authCheck_(authCheck) {}

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;

    std::shared_ptr<WebPageFrame> frame() const { return frame_.lock(); }

  private:
    void close();

    WebPageContext context_;
    const config::Application& application_;
    libs::utils::AuthCheck& authCheck_;
    platform::Ref<WebPageFrame> frame_;
    bool closed_ = false;
    platform::Logger log_{"CheckOutWebView"};
};

}  // namespace ui::popup
