#pragma once

#include <memory>
#include <string>

#include "platform/log/Logger.hpp"
#include "platform/scene/Scene.hpp"
#include "ui/popup/WebPageFrame.hpp"

namespace ui::var {
class TolvarPlatformInfo;
}

namespace ui::popup {

// The account-platform page (sign-up, find account, the platform home) or a given page, chosen by the
// platform record's `webViewType`, in the web page frame. The page is shown afresh on every entry and
// removed on exit; the close area goes back to the scene that was current before, with a 500 ms fade.
class TolvarWebView : public platform::Scene {
  public:
    static constexpr const char* kSceneName = "ui.popup.TolvarWebView";
    static constexpr int64_t kCloseFadeMs = 500;

    TolvarWebView(WebPageContext context, var::TolvarPlatformInfo& info)
        : context_(std::move(context)), info_(info) {}

    void create(platform::Group& view, const platform::SceneParams& params) override;
    void willEnter(platform::Group& view, const platform::SceneParams& params) override;
    void enter(platform::Group& view, const platform::SceneParams& params) override;
    void exit(platform::Group& view) override;

    // The frame, while the scene has its view.
    std::shared_ptr<WebPageFrame> frame() const { return frame_.lock(); }

  private:
    void close();

    WebPageContext context_;
    var::TolvarPlatformInfo& info_;
    platform::Ref<WebPageFrame> frame_;
    std::string returnTo_;
    platform::Logger log_{"TolvarWebView"};
};

}  // namespace ui::popup
