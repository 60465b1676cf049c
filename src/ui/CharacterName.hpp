#pragma once

#include <string>

#include "platform/db/SqlTypes.hpp"

namespace ui {

// Whether any forbidden word (`txt` of the rows) occurs anywhere in the name, compared byte for byte; rows
// without a word or with an empty one forbid nothing.
bool containsForbiddenWord(const std::string& name, const platform::Rows& forbiddenWords);

}  // namespace ui
