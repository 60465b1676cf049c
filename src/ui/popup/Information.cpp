/*
 * Lays out a titled text panel and fills it from the frame's building. buildContent creates the
 * title and description labels with a blank text and keeps them in title_ and desc_. refresh
 * writes into those same labels, so it needs buildContent to have run first. Leaving is handed to
 * the callback given at construction.
 */
#include "ui/popup/Information.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/MasterData.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;

namespace {

constexpr double kPlateWidth = 354;
constexpr double kPlateHeight = 46;
constexpr double kTitleSize = 24;
constexpr double kTitleTop = 10;

}  // namespace

Information::Information(const control::ControlContext& context, const ui::MasterData& masterData,
                         const libs::model::ModelContext& models, std::function<void()> goTown)
    : PopupScene(context, "INFORMATION", {}),
      masterData_(masterData),
      service_(models),
      goTown_(std::move(goTown)) {}

void Information::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const auto& c = context();
    // Half of the spare width goes on each side: in a frame 390 wide the plate starts 18 from the
    // left edge.
    frame.add(c.images.newImage(kTitlePlate, p.x + (p.w - kPlateWidth) / 2, p.y, kPlateWidth, kPlateHeight));
    title_ = frame.add(c.labels.create({.text = " ",
                                        .x = p.x + p.w / 2.0,
                                        .y = p.y + kTitleTop,
                                        .size = kTitleSize,
                                        .align = cls::utils::Align::Center}));
    auto box = frame.add(platform::Shape::roundedRect(p.x + 14, p.y + 54, 362, 204, 10));
    box->setFillColor(platform::Color::rgb255(245, 236, 189));
    box->setStrokeColor(platform::Color::rgb255(170, 128, 81));
    box->setStrokeWidth(1);
    // The text is inset 10 from the box: it starts at 24 against 14, and 342 is 362 less both
    // insets.
    desc_ = frame.add(c.labels.create({.text = " ",
                                       .x = p.x + 24,
                                       .y = p.y + 64,
                                       .size = 22,
                                       .color = libs::enum_::MyColorCode::get("BROWN"),
                                       .width = 342,
                                       .height = 214}));
}

void Information::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    const nlohmann::json& building = frame.building();
    const int id = jsonInt32(building, "id");
    const std::string name = cls::utils::jsonText(building, "name");
    int level = 0;
    std::string text;
    // The palace's level comes from the user, not from the building's MainLv, so its title and
    // text both follow userLevel.
    if (id == kPalace) {
        level = masterData_.userLevel();
        text = context().text.getDesc("GRADE", level);
    } else {
        level = jsonInt32(building, "MainLv");
        text = service_.getEffect(id, level);
    }
    title_->update("Lv. " + std::to_string(level) + " " + name);
    desc_->update(text);
}

void Information::goBack() {
    // With an empty callback going back does nothing; calling it unchecked would throw
    // std::bad_function_call.
    if (goTown_) goTown_();
}

}  // namespace ui::popup
