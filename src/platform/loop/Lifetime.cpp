/*
 * Implements a life as a token that its owner alone holds strongly and watches hold weakly, so
 * dropping the token is what ends the life. Nodes link each life to its outer one, and a check for
 * the end walks that chain.
 */
#include "platform/loop/Lifetime.hpp"

namespace platform {

bool LifeWatch::ended() const {
    for (const Node* node = node_.get(); node; node = node->outer.get())
        if (node->token.expired()) return true;
    return false;
}

LifeWatch LifeWatch::innermostAlive() const {
    for (auto node = node_; node; node = node->outer)
        if (!LifeWatch(node).ended()) return LifeWatch(node);
    return {};
}

bool LifeWatch::atEnd(std::function<void()> work) const {
    if (!node_ || ended()) return false;
    node_->atEnd.push_back(std::move(work));
    return true;
}

void Lifetime::begin(const LifeWatch& outer) {
    end();
    token_ = std::make_shared<const int>(0);
    node_ = std::make_shared<const LifeWatch::Node>(LifeWatch::Node{token_, outer.node_});
}

void Lifetime::end() {
    if (!token_) return;
    // The token goes before the work runs, so that work already sees this life as ended and
    // `atEnd` refuses additions meanwhile.
    token_.reset();
    auto work = std::move(node_->atEnd);
    node_->atEnd.clear();
    node_.reset();
    for (auto& fn : work) fn();
}

LifeWatch Lifetime::watch() const {
    return LifeWatch(node_);
}

bool LifeScopes::runUnder(const LifeWatch& life, const std::function<void()>& work) {
    if (life.ended()) return false;
    Scope scope(*this, life);
    work();
    return true;
}

}  // namespace platform
