#pragma once

namespace ui::var {

// The quest whose slot the quest list tapped last, for its detail.
struct SelectedQuest {
    int quest_id = 0;
    int quest_list = 0;  // the slot's place in the shown list, from 1
    bool completed = false;
};

}  // namespace ui::var
