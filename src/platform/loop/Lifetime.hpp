#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A look at a lifetime that does not keep it: what code captured while the life was current asks it before it
// acts. A life begun inside another one is alive only while both are. A watch of no life at all (the maps,
// the loop's own work) never ends.
class LifeWatch {
  public:
    LifeWatch() = default;

    bool bound() const { return node_ != nullptr; }
    bool ended() const;
    // Work run when the innermost life of this watch ends (a slot the screen filled is emptied); false, and
    // nothing kept, for a watch of no life or of a life that has ended.
    bool atEnd(std::function<void()> work) const;
    // The innermost life of this chain that has not ended; a watch of no life when every one has (code that
    // runs after its screen ended, as a close followed by a send, acts for whoever opened the screen).
    LifeWatch innermostAlive() const;

  private:
    friend class Lifetime;
    struct Node {
        std::weak_ptr<const int> token;
        std::shared_ptr<const Node> outer;
        mutable std::vector<std::function<void()>> atEnd;
    };
    explicit LifeWatch(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    std::shared_ptr<const Node> node_;
};

// The life of a screen shown once: begun when it is shown, ended when it is left, closed or purged. What was
// started under it (requests, taps, dialogs, tutorial slots) sees the end; a later `begin` is a new life that
// the old watches never see.
class Lifetime {
  public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    // The end's own work (clearing slots) runs only from `end`: a destructor may run after what it clears.
    ~Lifetime() = default;

    // A fresh life inside `outer` (ends when `outer` ends).
    void begin(const LifeWatch& outer = {});
    // Ends the life (once): its watches see it ended, then the work held for the end runs.
    void end();
    bool alive() const { return token_ != nullptr; }
    LifeWatch watch() const;

  private:
    std::shared_ptr<const int> token_;
    std::shared_ptr<const LifeWatch::Node> node_;
};

// The life the loop's code runs under now: a tap runs under the life of the screen it landed on, a reply
// under the life its request was sent from.
class LifeScopes {
  public:
    const LifeWatch& current() const { return current_; }

    // Runs `work` under `life`; false, and nothing run, when that life has ended.
    bool runUnder(const LifeWatch& life, const std::function<void()>& work);

    // Makes a life current until the scope closes.
    class Scope {
      public:
        Scope(LifeScopes& scopes, LifeWatch life) : scopes_(scopes), saved_(std::move(scopes.current_)) {
            scopes_.current_ = std::move(life);
        }
        ~Scope() { scopes_.current_ = std::move(saved_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        LifeScopes& scopes_;
        LifeWatch saved_;
    };

  private:
    LifeWatch current_;
};

}  // namespace platform
