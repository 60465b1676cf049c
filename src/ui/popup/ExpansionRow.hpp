#pragma once

#include <functional>
#include <memory>

#include "platform/db/SqlTypes.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

class Client;

namespace ui::popup {

// One stage of an expansion chain: the NPC's face with the stage's mark over it, the NPC's level, command,
// attack and defence, the stage's reward for the player's race, and its description, on a card coloured by
// the stage's state. Only the open stage answers taps.
class ExpansionRow : public platform::Group {
  public:
    enum class State { Won = -1, Locked = 0, Open = 1 };

    static constexpr double kWidth = 920, kHeight = 142, kGap = 5;
    static constexpr double kPitch = kHeight + kGap;
    static constexpr double kFaceSize = 135, kPadlockSize = 80;
    static constexpr double kTextSize = 25;

    // The state of the 1-based row `index` when the open row is `open`.
    static State stateOf(int index, int open);

    // `stage`: a row of the expansion list; `onTap` runs on a tap on the open row.
    static std::shared_ptr<ExpansionRow> create(Client& client, const platform::Row& stage, State state,
                                                int id, std::function<void()> onTap);

    State state() const { return state_; }
    // The chain's last row has the id 0.
    int id() const { return id_; }
    const platform::Shape& card() const { return *card_; }

  private:
    ExpansionRow() = default;
    State state_ = State::Locked;
    int id_ = 0;
    std::shared_ptr<platform::Shape> card_;
};

}  // namespace ui::popup
