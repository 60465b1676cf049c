#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Group.hpp"
#include "platform/time/Transitions.hpp"

namespace ui::control {

// A row: each object added starts where the row ends, followed by a transparent spacer of the gap. The row
// folds its objects together at its right end and unfolds them back, one after another.
class HGroup : public platform::Group {
  public:
    static constexpr double kDefaultGap = 5;
    static constexpr double kSpacerAlpha = 0.01;
    static constexpr int64_t kStaggerMs = 40;
    static constexpr int64_t kMoveMs = 200;

    static std::shared_ptr<HGroup> create(platform::Transitions& transitions, double gap = kDefaultGap);

    void add(const std::shared_ptr<platform::DisplayObject>& object);
    std::size_t getMaxn() const { return list_.size(); }
    const std::vector<std::shared_ptr<platform::DisplayObject>>& list() const { return list_; }
    // True: object i (from 0) starts 40·i ms later and moves in 200 ms to the right end of the row, less the
    // gaps of the objects after it. False: back, with the same stagger, to where the last fold found it. A
    // fold stops the moves of the one before.
    void fold(bool folded);

  private:
    HGroup(platform::Transitions& transitions, double gap) : transitions_(transitions), gap_(gap) {}

    platform::Transitions& transitions_;
    double gap_;
    std::vector<std::shared_ptr<platform::DisplayObject>> list_;
    std::vector<double> unfoldedX_;
    bool folded_ = false;
    double foldWidth_ = 0;  // the row's width when it was folded
    std::vector<platform::TransitionHandle> moves_;
};

}  // namespace ui::control
