#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace libs::enum_ {

enum class TextField { Name, Desc };

// The static texts the tables read: the name or first description of the text (type, id) with its
// placeholders
// "{0}", "{1}", ... filled from the values in order, or " " when the text is missing.
class TextSource {
  public:
    using Lookup = std::function<std::string(TextField field, std::string_view type, std::string_view id,
                                             std::span<const std::string> values)>;

    explicit TextSource(Lookup lookup) : lookup_(std::move(lookup)) {}

    std::string getName(std::string_view type, std::string_view id,
                        std::span<const std::string> values = {}) const {
        return lookup_(TextField::Name, type, id, values);
    }
    std::string getDesc(std::string_view type, std::string_view id,
                        std::span<const std::string> values = {}) const {
        return lookup_(TextField::Desc, type, id, values);
    }

  private:
    Lookup lookup_;
};

}  // namespace libs::enum_
