/*
 * Takes a popup through create, willEnter, enter and exit, and hands its frame to the subclass's
 * hook at each stage. The hooks run under life_, which beginLife starts and exit ends. Closing
 * plays its sound and leaves through the subclass's goBack, with or without a shrink first.
 */
#include "ui/control/PopupScene.hpp"

#include "libs/enum/EffectType.hpp"
#include "platform/log/Logger.hpp"
#include "ui/control/MyEffect.hpp"

namespace ui::control {

namespace EffectType = libs::enum_::EffectType;

// Moves the view up into its grandparent. With no grandparent it is raised among its siblings
// instead, and a null view is ignored.
void liftView(const std::shared_ptr<platform::Group>& view) {
    if (!view) return;
    platform::Group* parent = view->parent();
    if (parent && parent->parent())
        parent->parent()->insert(view);
    else
        view->toFront();
}

PopupScene::PopupScene(const ControlContext& context, std::string popupTypeName, Options options)
    : context_(context), popupTypeName_(std::move(popupTypeName)), options_(options) {}

void PopupScene::beginLife(platform::Group& view) {
    // On a first showing willEnter finds the life that create began and keeps it; after an exit it
    // begins a new one.
    if (life_.alive()) return;
    life_.begin();
    view.setLife(life_.watch());
}

void PopupScene::runInLife(const std::function<void()>& work) {
    context_.loop.lifetimes().runUnder(life_.watch(), work);
}

void PopupScene::create(platform::Group& view, const platform::SceneParams& params) {
    beginLife(view);
    auto popupType = libs::enum_::PopupType::make(popupTypeName_);
    if (!popupType) {
        platform::Logger("PopupScene").error("no popup size row", popupTypeName_);
        // A missing size row is logged and replaced by a default record, so the frame is still
        // built.
        popupType = libs::enum_::PopupRecord{};
    }
    std::function<void()> onClose;
    if (options_.closeButton) onClose = [this] { close(); };
    auto frame = BasePopup::create(context_, *popupType, std::move(onClose));
    view.insert(frame);
    // Stored before buildContent runs, so content() already gives the frame while the subclass
    // builds.
    content_ = frame;
    runInLife([&] { buildContent(*frame, params); });
}

void PopupScene::willEnter(platform::Group& view, const platform::SceneParams& params) {
    beginLife(view);
    liftView(this->view());
    if (options_.openSound == OpenSound::OnWillEnter) context_.effects.play(EffectType::C_OPEN);
    runInLife([&] { content_.with([&](BasePopup& frame) { refresh(frame, params); }); });
}

void PopupScene::enter(platform::Group&, const platform::SceneParams& params) {
    if (options_.openSound == OpenSound::OnEnter) context_.effects.play(EffectType::C_OPEN);
    runInLife([&] {
        content_.with([&](BasePopup& frame) {
            frame.tabToFront();
            frame.toFrontCloseButton();
            entered(frame, params);
        });
    });
}

void PopupScene::exit(platform::Group&) {
    // stopRunning has to come before life_.end(), since it runs under the life that ends there.
    runInLife([this] { content_.with([this](BasePopup& frame) { stopRunning(frame); }); });
    life_.end();
}

void PopupScene::close() {
    if (!mayClose()) return;
    context_.effects.play(EffectType::C_CLOSE);
    auto frame = content_.lock();
    // The scene change is handed to closeAni as its callback; without a frame there is nothing to
    // shrink and it happens at once.
    if (options_.shrinkOnClose && frame)
        frame->closeAni([this] { goBack(); });
    else
        goBack();
}

}  // namespace ui::control
