#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Scene.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/ControlContext.hpp"

namespace ui::control {

// A popup screen that is a scene of the scene manager. It builds its frame and content once (again only after
// a purge), lifts its view above the map and the HUD and brings itself up to date on every entry, plays the
// open sound when it is shown, and closes with the close sound and a scene change back.
//
// Each showing is one life: it begins when the scene is made or entered and ends when the scene is left. The
// screen's code (its build, refresh, taps and the replies to what it sent) runs under that life, so nothing
// it started acts once the player has left it.
class PopupScene : public platform::Scene {
  public:
    enum class OpenSound { OnEnter, OnWillEnter, None };

    struct Options {
        bool closeButton = true;
        // The close shrinks the frame into its size row's point before changing scene.
        bool shrinkOnClose = false;
        OpenSound openSound = OpenSound::OnEnter;
    };

    // Names the screen's size row of PopupType.
    PopupScene(const ControlContext& context, std::string popupTypeName, Options options);

    void create(platform::Group& view, const platform::SceneParams& params) final;
    void willEnter(platform::Group& view, const platform::SceneParams& params) final;
    void enter(platform::Group& view, const platform::SceneParams& params) final;
    void exit(platform::Group& view) final;

    // The frame, while the scene has a view.
    BasePopup* content() const { return content_.get(); }
    // The close function of the close button and of any back button: the close sound, then back.
    void close();

  protected:
    const ControlContext& context() const { return context_; }
    // Titles, labels, buttons and lists, built into the frame once.
    virtual void buildContent(BasePopup& frame, const platform::SceneParams& params) = 0;
    // Every entry, once the view is lifted: re-read the records, restart countdowns, rebuild lists.
    virtual void refresh(BasePopup& frame, const platform::SceneParams& params) {
        (void)frame;
        (void)params;
    }
    // Every entry, once its transition has ended: the lists a screen loads only when it stands.
    virtual void entered(BasePopup& frame, const platform::SceneParams& params) {
        (void)frame;
        (void)params;
    }
    // On leaving: stop countdowns and timers, release text fields and web views.
    virtual void stopRunning(BasePopup& frame) { (void)frame; }
    // The scene change back: to the town, by the current map, or to the hero screens' origin.
    virtual void goBack() = 0;
    // False while the screen must not be closed: the close then does nothing, not even its sound.
    virtual bool mayClose() const { return true; }
    // The life of this showing of the screen.
    const platform::Lifetime& life() const { return life_; }

  private:
    // Begins a life unless one is running, and marks the view with it.
    void beginLife(platform::Group& view);
    void runInLife(const std::function<void()>& work);

    const ControlContext& context_;
    std::string popupTypeName_;
    Options options_;
    platform::Ref<BasePopup> content_;
    platform::Lifetime life_;
};

// Brings a scene's view to the front of the layers that hold the scene views and the HUD.
void liftView(const std::shared_ptr<platform::Group>& view);

}  // namespace ui::control
