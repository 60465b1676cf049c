/*
 * Builds a row of labels inside an inner group, while the outer group is what gets moved to keep
 * the row on its anchor. One member keeps the keys in display order and another maps each key to
 * its label; adding a piece fills both. Adding appends at the right edge and realigns. Updating
 * changes labels in place and then rebuilds the inner group, since a new text can change the width
 * of a piece and shift those after it.
 */
#include "cls/utils/MultiColorText.hpp"

#include "platform/display/Shapes.hpp"

namespace cls::utils {

std::shared_ptr<MultiColorText> MultiColorText::create(const MyLabel& labels, double x, double y, double size,
                                                       std::optional<Rgb> color, Align align) {
    auto row = std::shared_ptr<MultiColorText>(new MultiColorText(labels));
    row->size_ = size;
    row->color_ = color;
    row->orgX_ = x;
    row->orgY_ = y;
    row->align_ = align;
    row->hGroup_ = platform::Group::create();
    row->insert(row->hGroup_);
    row->setPosition(x, y);
    return row;
}

void MultiColorText::append(const std::shared_ptr<Label>& label) {
    // Each piece starts at the group's right edge and is followed by an invisible spacer centred on its own
    // right edge.
    const platform::Rect bounds = hGroup_->localBounds();
    // An empty group has no edge to continue from, so the first piece starts at 0.
    const double right = hGroup_->numChildren() ? bounds.right() : 0;
    label->setX(right);
    hGroup_->insert(label);
    const double edge = right + label->width();
    // For a label that ends at 40, the spacer starts at 37.5 and is 5 wide, so it reaches 42.5.
    auto spacer = platform::Shape::rect(edge - kGap / 2, 0, kGap, 1);
    spacer->setVisible(false);
    hGroup_->insert(spacer);
}

void MultiColorText::realign() {
    // Works from the original x and not the current one, so repeated calls do not drift. With an
    // anchor of 200 and a width of 100, the row's x becomes 150 for Center and 100 for Right.
    const double width = localBounds().width;
    switch (align_) {
        case Align::Center:
            setX(orgX_ - width / 2);
            break;
        case Align::Right:
            setX(orgX_ - width);
            break;
        case Align::Left:
            setX(orgX_);
            break;
    }
}

void MultiColorText::add(const std::string& key, const std::string& text, std::optional<double> size,
                         std::optional<Rgb> color) {
    auto label =
        labels_.create({.text = text, .size = size.value_or(size_), .color = color ? color : color_});
    keys_.push_back(key);
    textData_[key] = label;
    append(label);
    realign();
}

void MultiColorText::add(const std::map<std::string, Piece>& pieces) {
    // The map is walked in sorted key order, which becomes the order of the pieces on screen and
    // of their indexes.
    for (const auto& [key, piece] : pieces) add(key, piece.text, piece.size, piece.color);
}

std::shared_ptr<Label> MultiColorText::piece(const std::string& key) const {
    const auto it = textData_.find(key);
    return it == textData_.end() ? nullptr : it->second;
}

void MultiColorText::change(const std::string& key, const Change& change) {
    if (const auto label = piece(key)) {
        label->update(change.text, change.color);
    } else {
        log_.warn("update of a key the row does not have: " + key, keys_);
    }
}

void MultiColorText::update(const std::string& key, const std::string& text, std::optional<Rgb> color) {
    // The layout is rebuilt even when the key is unknown; the row then comes out as it was.
    change(key, {text, color});
    relayout();
}

void MultiColorText::update(const std::map<std::size_t, Change>& byKeyIndex) {
    for (const auto& [index, item] : byKeyIndex) {
        if (index < keys_.size()) {
            change(keys_[index], item);
        } else {
            log_.warn("update of a piece the row does not have", index);
        }
    }
    // One rebuild after all changes is enough, as the changes themselves do not touch positions.
    relayout();
}

void MultiColorText::relayout() {
    // Keeps the old group alive until its pieces have moved over and it can be removed from the
    // row.
    const auto old = hGroup_;
    hGroup_ = platform::Group::create();
    insert(hGroup_);
    for (const auto& key : keys_) append(textData_.at(key));  // moves the pieces out of the old group
    old->removeSelf();
    realign();
}

}  // namespace cls::utils
