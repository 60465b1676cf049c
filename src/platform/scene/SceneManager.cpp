/*
 * Runs scene changes one at a time from a queue. gotoScene makes the scene's view, still hidden,
 * and queues the change; startNext, run from the defer queue, places the view and starts the
 * effect; finish, called directly or when the entering view's transition completes, runs exit and
 * enter and posts startNext again if more is waiting. changing_ is set from startNext to finish,
 * which keeps a second change from beginning under a running effect. Purging drops a view but
 * keeps the scene object, so ensureCreated then builds only the view anew.
 */
#include "platform/scene/SceneManager.hpp"

#include <cmath>

#include "platform/input/Stage.hpp"
#include "platform/log/Logger.hpp"
#include "platform/loop/DeferQueue.hpp"

namespace platform {

SceneManager::SceneManager(Stage& stage, Transitions& transitions, DeferQueue& defer)
    : stage_(stage), transitions_(transitions), defer_(defer) {}

std::vector<std::string> SceneManager::registeredNames() const {
    std::vector<std::string> names;
    for (const auto& entry : factories_) names.push_back(entry.first);
    return names;
}

void SceneManager::registerScene(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

Scene* SceneManager::scene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

Scene* SceneManager::ensureCreated(const std::string& name, const SceneParams& params) {
    auto& instance = scenes_[name];
    if (!instance) {
        instance = factories_.at(name)();
        instance->name_ = name;
    }
    if (!instance->view_) {
        instance->view_ = Group::create();
        instance->view_->setName(name);
        instance->view_->setVisible(false);
        stage_.root().insert(0, instance->view_);
        instance->create(*instance->view_, params);
    }
    return instance.get();
}

bool SceneManager::gotoScene(const std::string& name, SceneEffect effect, int64_t ms, SceneParams params) {
    if (!isRegistered(name)) {
        static const Logger log("SceneManager");
        log.warn("no scene named", name);
        return false;
    }
    if (observer_.asked) observer_.asked(name);
    ensureCreated(name, params);
    pending_.push_back({name, effect, ms, std::move(params)});
    // Only the first change in an idle manager posts startNext; later ones are reached from
    // startNext or finish.
    if (!changing_ && pending_.size() == 1) defer_.post([this] { startNext(); });
    return true;
}

void SceneManager::resetView(Group& view) const {
    view.setVisible(false);
    view.setAlpha(1);
    view.setPosition(0, 0);
}

void SceneManager::startNext() {
    // A spare post finds nothing to do here, as when the entered observer asks for a change and
    // finish posts as well.
    if (changing_ || pending_.empty()) return;
    Change change = std::move(pending_.front());
    pending_.pop_front();
    Scene* next = scene(change.name);
    if (!next || !next->view_) next = ensureCreated(change.name, change.params);  // purged while queued
    const std::string from = current_;
    // Already on this scene: the request is dropped without willEnter, exit or enter, and the next
    // in the queue gets its turn.
    if (from == change.name) {
        startNext();
        return;
    }
    changing_ = true;
    entering_ = change.name;
    Scene* old = scene(from);
    auto newView = next->view_;
    auto oldView = old ? old->view_ : nullptr;

    // The entering view goes to the bottom of the stage, under the HUD; a popup scene lifts itself on entry.
    stage_.root().insert(0, newView);
    resetView(*newView);
    newView->setVisible(true);
    next->willEnter(*newView, change.params);

    const double w = stage_.contentWidth(), h = stage_.contentHeight();
    // Holds copies, since the transition may call it after this function's locals are gone.
    const auto done = [this, from, to = change.name, params = change.params] { finish(from, to, params); };
    const int64_t ms = change.effect == SceneEffect::None ? 0 : change.ms;
    // With no old view, as at the first scene, any effect with a time becomes a plain fade-in;
    // with no time the change finishes within this call.
    if (ms <= 0 || !oldView) {
        if (ms > 0 && change.effect != SceneEffect::None) {
            newView->setAlpha(0);
            transitions_.to(newView, {.timeMs = ms, .alpha = 1.0, .onComplete = done});
        } else {
            done();
        }
        return;
    }
    TransitionParams in{.timeMs = ms}, out{.timeMs = ms};
    switch (change.effect) {
        case SceneEffect::Fade:
            // Out, then in, each for half the time.
            newView->setAlpha(0);
            // For 301 ms the old view fades during the first 150, and the new one waits 150 and
            // then takes 151, so the halves add up to the whole.
            out = {.timeMs = ms / 2, .alpha = 0.0};
            in = {.timeMs = ms - ms / 2, .delayMs = ms / 2, .alpha = 1.0};
            break;
        case SceneEffect::CrossFade:
            newView->setAlpha(0);
            out.alpha = 0.0;
            in.alpha = 1.0;
            break;
        case SceneEffect::SlideLeft:
        case SceneEffect::SlideRight: {
            // On a stage 800 wide, SlideLeft starts the new view at x 800 and moves it to 0 while
            // the old one goes to -800; SlideRight mirrors this.
            const double dir = change.effect == SceneEffect::SlideLeft ? 1 : -1;
            newView->setX(dir * w);
            in.x = 0.0;
            out.x = -dir * w;
            break;
        }
        default: {
            const double dir = change.effect == SceneEffect::SlideUp ? 1 : -1;
            newView->setY(dir * h);
            in.y = 0.0;
            out.y = -dir * h;
            break;
        }
    }
    // Only the entering view reports the end, so finish is not called for the leaving one too.
    in.onComplete = done;
    transitions_.to(oldView, out);
    transitions_.to(newView, in);
}

void SceneManager::finish(const std::string& from, const std::string& to, const SceneParams& params) {
    previous_ = from;
    current_ = to;
    // The scene left exits first, so what the entering one switches on (multi-touch, music, native fields)
    // stays on.
    if (Scene* old = scene(from); old && old->view_) {
        resetView(*old->view_);
        old->exit(*old->view_);
    }
    if (Scene* next = scene(to); next && next->view_) {
        next->view_->setAlpha(1);
        next->view_->setPosition(0, 0);
        next->enter(*next->view_, params);
    }
    // Cleared after enter, so a gotoScene made inside exit or enter only queues; the post below
    // then starts it.
    changing_ = false;
    if (observer_.entered) observer_.entered(to);
    if (!pending_.empty()) defer_.post([this] { startNext(); });
}

bool SceneManager::enteringShown() const {
    if (!changing_) return true;
    const Scene* next = scene(entering_);
    if (!next || !next->view_) return false;
    const Group& view = *next->view_;
    // A slide begins exactly one stage size away, which is still off screen: x 800 on a width of
    // 800 is not shown, 799 is.
    return view.isVisible() && view.alpha() > 0 && std::abs(view.x()) < stage_.contentWidth() &&
           std::abs(view.y()) < stage_.contentHeight();
}

void SceneManager::purgeScene(const std::string& name) {
    Scene* s = scene(name);
    if (!s || !s->view_ || name == current_) return;
    auto view = s->view_;
    s->destroy(*view);
    view->removeSelf();
    s->view_.reset();
}

void SceneManager::removeScene(const std::string& name) {
    if (name == current_) return;
    purgeScene(name);
    scenes_.erase(name);
}

void SceneManager::purgeAll() {
    for (auto& [name, s] : scenes_) purgeScene(name);
}

void SceneManager::removeAll() {
    // removeScene erases from scenes_, so the names are gathered before the removals; purgeAll can
    // loop directly because purging leaves the entries in place.
    std::vector<std::string> names;
    for (auto& [name, s] : scenes_)
        if (name != current_) names.push_back(name);
    for (const auto& name : names) removeScene(name);
}

}  // namespace platform
