#pragma once

#include <string>

#include "platform/store/Files.hpp"
#include "platform/store/OptionBox.hpp"

namespace platform {

/// The store of option boxes, kept as files in the folder "options/" of the documents directory.
class OptionStore {
  public:
    explicit OptionStore(Files files) : files_(std::move(files)) {}

    /// The box of that name as it is on disk: empty when it has never been saved. A file that cannot be read
    /// as a box loads as an empty box (with a log line) and stays untouched until that box is saved.
    /// A name holding "/" or NUL, or naming "." or "..", gives an empty box that cannot be saved.
    OptionBox load(const std::string& name) const;

    /// Removes every box of the store. False (with a log line) when some could not be removed.
    bool clearAll() const;

  private:
    Files files_;
};

}  // namespace platform
