#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ButtonSigns.hpp"
#include "support/RecordFrame.hpp"
#include "support/VisibleButtons.hpp"

namespace testsupport {

// Whether a button's drawing shows what the button does: a caption, an icon or picture of its own, or a
// skin whose art carries the sign (art in res/, or a stand-in the art painter writes a sign on). A picture
// with neither art nor stand-in draws as a box with its file name, which is no sign.
inline bool drawsASign(const platform::RecordingRenderer& drawing) {
    for (const platform::DrawRecord& draw : drawing.records()) {
        if (draw.kind == platform::DrawRecord::Kind::Text &&
            draw.text().find_first_not_of(" \n") != std::string::npos)
            return true;
        if (draw.kind != platform::DrawRecord::Kind::Image || draw.missing) continue;
        if (!draw.path.starts_with(libs::enum_::kButtonImageDir)) return true;
        if (std::filesystem::exists(std::filesystem::path(CLIENT_SOURCE_DIR) / draw.path) ||
            !artpainter::buttonSign(draw.path).text.empty())
            return true;
    }
    return false;
}

// The visible, enabled buttons under `root` that show no sign (see drawsASign): each one's skin image.
inline std::vector<std::string> buttonsWithoutASign(const platform::Group& root) {
    std::vector<std::string> bare;
    for (const ui::control::MyButton* button : visibleButtons(root))
        if (!button->getDisabled() && !drawsASign(*recordFrame(*button)))
            bare.push_back(button->upImage().path());
    return bare;
}

}  // namespace testsupport
