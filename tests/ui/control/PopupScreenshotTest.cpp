/*
 * Draws one popup with tabs, buttons, a check box, a combo box and a gauge twice from the same
 * stage: through a headless SDL renderer into a PNG, then as a recorded frame whose texts can be
 * searched. The picture is only checked for having been written and not being empty, while the
 * captions are checked in the recorded frame. The loop holds the renderer just for the first of
 * the two passes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/RecordFrame.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/CheckBox.hpp"
#include "ui/control/ComboBox.hpp"
#include "ui/control/ControlFixture.hpp"
#include "ui/control/MyGage.hpp"

namespace {

using namespace ui::control;

using PopupScreenshotTest = uitest::ControlFixture;

// A framed popup with the kit's widgets, drawn headless into a PNG (into $UI_SCREENSHOT_DIR when set, to be
// looked at).
TEST_F(PopupScreenshotTest, PopupWithWidgetsRendersHeadless) {
    auto renderer = platform::SdlRenderer::headless(fonts, {960, 640});
    ASSERT_NE(renderer, nullptr);
    loop.setRenderer(renderer.get());

    auto popup = BasePopup::create(*context, *libs::enum_::PopupType::make("HEROESLIST"), [] {});
    loop.stage().root().insert(popup);
    popup->addTab(TabType::TROOP);
    popup->addTab(TabType::ITEM, [] {})->addNotice(3);
    popup->addTab(TabType::EXPANSIONWAR, [] {});
    const auto& p = popup->getPos();

    const struct {
        MyButtonType kind;
        const char* caption;
        double x, y;
    } buttons[] = {{MyButtonType::GREEN_NORMAL, uitest::kConfirm, 60, 440},
                   {MyButtonType::GREEN, uitest::kCancel, 250, 440},
                   {MyButtonType::RED, "Upgrade", 380, 440},
                   {MyButtonType::PLUS, "", 580, 435},
                   {MyButtonType::VIP, "VIP", 700, 380}};
    for (const auto& b : buttons) {
        auto button = popup->add(MyButton::create(*context, b.kind, b.caption));
        // The offsets in the table count from the popup's own position, so p is added to each of
        // them, as it is for the widgets below.
        button->setPosition(p.x + b.x, p.y + b.y);
    }
    auto disabled = popup->add(MyButton::create(*context, MyButtonType::GREEN_COMMON, "Off"));
    disabled->setPosition(p.x + 60, p.y + 360);
    disabled->setDisable(true);

    auto check = popup->add(CheckBox::create(*context, std::string("Music"), 24));
    check->setPosition(p.x + 60, p.y + 60);
    check->setActivity(true);

    auto combo = popup->add(ComboBox::create(*context, p.x + 60, p.y + 130, 154, 42, 4));
    for (int i = 0; i < 3; ++i) combo->addCombo("Choice " + std::to_string(i + 1), i, {});

    auto gauge = popup->add(MyGage::create(
        *context, {.value = 40, .maxValue = 100, .maxWidth = 300, .maxHeight = 24, .color = "green"}));
    gauge->setPosition(p.x + 400, p.y + 80);
    // Both calls come after the last add, so that the tabs and the close button end up above the
    // widgets.
    popup->tabToFront();
    popup->toFrontCloseButton();

    loop.draw();
    const char* outDir = std::getenv("UI_SCREENSHOT_DIR");
    const std::filesystem::path file =
        (outDir ? std::filesystem::path(outDir) : dir.path()) / "popup_widgets.png";
    // Stops the test when no file was written, since file_size() throws on a missing one.
    ASSERT_TRUE(platform::saveScreenshot(*renderer, file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // The renderer is a local of this test and the loop belongs to the fixture, which lives
    // longer, so the loop must not keep the pointer.
    loop.setRenderer(nullptr);

    const auto drawn = testsupport::recordFrame(loop.stage().root());
    // Of the combo's three entries only the first is expected, without a choice having been made.
    for (const char* caption :
         {uitest::kConfirm, uitest::kCancel, "Upgrade", "VIP", "Off", "Music", "Choice 1"})
        EXPECT_TRUE(drawn->findText(caption)) << caption;
}

}  // namespace
