#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "platform/log/Logger.hpp"

namespace cls::utils {

// A row of one-line labels, each under a key and in its own size and colour, laid out left to right with a
// spacing of 5 and kept aligned on its anchor point.
class MultiColorText : public platform::Group {
  public:
    static constexpr double kGap = 5;

    struct Piece {
        std::string text;
        std::optional<double> size;
        std::optional<Rgb> color;
    };
    struct Change {
        std::string text;
        std::optional<Rgb> color;
    };

    static std::shared_ptr<MultiColorText> create(const MyLabel& labels, double x, double y, double size,
                                                  std::optional<Rgb> color, Align align = Align::Left);

    void add(const std::string& key, const std::string& text, std::optional<double> size = std::nullopt,
             std::optional<Rgb> color = std::nullopt);
    void add(const std::map<std::string, Piece>& pieces);
    // A key the row does not have changes nothing and is logged.
    void update(const std::string& key, const std::string& text, std::optional<Rgb> color = std::nullopt);
    // Pieces by their index in `keys()`.
    void update(const std::map<std::size_t, Change>& byKeyIndex);

    const std::vector<std::string>& keys() const { return keys_; }
    std::size_t dataCount() const { return keys_.size(); }
    // The piece under a key, or null.
    std::shared_ptr<Label> piece(const std::string& key) const;
    double orgX() const { return orgX_; }
    double orgY() const { return orgY_; }

  private:
    MultiColorText(const MyLabel& labels) : labels_(labels) {}
    void append(const std::shared_ptr<Label>& label);
    void relayout();
    void realign();
    void change(const std::string& key, const Change& change);

    const MyLabel& labels_;
    double size_ = kLabelSize;
    std::optional<Rgb> color_;
    double orgX_ = 0, orgY_ = 0;
    Align align_ = Align::Left;
    std::shared_ptr<platform::Group> hGroup_;
    std::map<std::string, std::shared_ptr<Label>> textData_;
    std::vector<std::string> keys_;
    platform::Logger log_{"MultiColorText"};
};

}  // namespace cls::utils
