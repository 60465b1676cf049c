/*
 * Builds a hero's panel from an image, a face, three labels and a skill icon, all placed in
 * content coordinates. create measures insets from the outer edge, so one set of constants serves
 * both sides; images are flipped through mirroredAt, while labels are only right-aligned so that
 * their text stays readable. addCorpsFace adds captioned faces to a finished panel.
 */
#include "ui/popup/BattleHeroPanel.hpp"

#include "libs/utils/MyImage.hpp"
#include "platform/display/Shapes.hpp"

namespace ui::popup {

namespace {

// A child drawn mirrored in the right panel, about the given x.
std::shared_ptr<platform::Group> mirroredAt(const std::shared_ptr<platform::DisplayObject>& child, double x,
                                            double y, bool mirrored) {
    // The holder flips about its own origin, so a mirrored child reaches left from x instead of
    // right: the 440 wide background at the right edge of a 960 wide screen covers 520 to 960.
    auto holder = platform::Group::create();
    holder->insert(child);
    holder->setPosition(x, y);
    if (mirrored) holder->setXScale(-1);
    return holder;
}

}  // namespace

std::shared_ptr<BattleHeroPanel> BattleHeroPanel::create(
    const control::ControlContext& context, const libs::utils::MyImage& images, libs::model::BattleSide side,
    const Content& content, std::function<void(control::BattleSkillIcon&)> onSkillTap) {
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<BattleHeroPanel> panel(new BattleHeroPanel(context));
    const bool right = side == libs::model::BattleSide::Right;
    panel->rev_ = right;
    const double width = context.contentWidth();
    // x of a point `inset` in from the panel's outer edge.
    const auto fromEdge = [&](double inset) { return right ? width - inset : inset; };
    panel->insert(
        mirroredAt(context.images.newImage(kBackground, 0, 0, kWidth, kHeight), fromEdge(0), 0, right));
    auto face = images.getHero(content.faceId);
    panel->heroFace_ = mirroredAt(face, fromEdge(kFaceInset), kFaceTop, right);
    panel->insert(panel->heroFace_);
    const cls::utils::Align align = right ? cls::utils::Align::Right : cls::utils::Align::Left;
    const auto label = [&](const std::string& text, double top) {
        auto made = context.labels.create(
            {.text = text, .x = fromEdge(kTextInset), .y = top, .size = kTextSize, .align = align});
        panel->insert(made);
        return made;
    };
    panel->lbName_ = label(content.name, kNameTop);
    panel->lbLeadership_ =
        label(std::to_string(content.leadership) + "/" + std::to_string(content.leadership), kLeadershipTop);
    panel->lbStatus_ = label(content.status, kStatusTop);
    panel->skillData_ =
        control::BattleSkillIcon::create(context, images, content.skillId, std::move(onSkillTap));
    if (content.skillCharge) panel->skillData_->useGage(0, *content.skillCharge);
    panel->insert(mirroredAt(panel->skillData_, fromEdge(0), kHeight, right));
    return panel;
}

void BattleHeroPanel::addCorpsFace(const libs::utils::MyImage& images, std::optional<int> faceId,
                                   const std::string& text, int position) {
    constexpr double kScale = 0.65;
    if (!faceId) {
        caption(*heroFace_, 135, 135, text);
        return;
    }
    auto face = images.getHero(*faceId);
    auto holder = platform::Group::create();
    holder->insert(face);
    holder->setScale(kScale, kScale);
    // Each position is 0.65 * 135 = 87.75 further right, so the two faces start at 150 and 237.75.
    // The x is counted from the left without regard to rev_, which suits the left panel that
    // BattleScreen passes.
    holder->setPosition(kTextInset + kScale * 135 * position, 100);
    caption(*holder, 135, 135, text);
    insert(holder);
}

// A caption centred on the lower edge of a face, on a black rounded box 14 wider and 10 higher.
void BattleHeroPanel::caption(platform::Group& face, double faceWidth, double faceHeight,
                              const std::string& text) {
    // The label is made first because its measured size sets the box: a label of 80 by 26 gives a
    // box of 94 by 36 that starts at y 117 on a 135 high face, half of it below the edge.
    auto label = context_.labels.create({.text = text, .x = 0, .y = 0, .size = 23});
    const double w = label->width() + 14, h = label->height() + 10;
    auto box = platform::Shape::roundedRect(faceWidth / 2 - w / 2, faceHeight - h / 2, w, h, 5);
    box->setFillColor(platform::Color{0, 0, 0, 1});
    box->setAlpha(0.5);
    face.insert(box);
    label->setPosition(faceWidth / 2 - label->width() / 2, faceHeight - label->height() / 2);
    face.insert(label);
}

}  // namespace ui::popup
