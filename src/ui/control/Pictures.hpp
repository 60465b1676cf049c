#pragma once

#include <iterator>
#include <string>
#include <vector>

namespace ui::control {

// Adds the pictures a part is built with to those of the whole it is built into.
inline void appendPictures(std::vector<std::string>& pictures, std::vector<std::string> more) {
    pictures.insert(pictures.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
}

}  // namespace ui::control
