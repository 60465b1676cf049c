/*
 * Sends off a request for the region map and lays out a scroll view without waiting for the
 * answer, so the view holds the selection frame whether or not a reply comes. Going back leads to
 * the region screen.
 */
#include "ui/popup/OtherPCList.hpp"

#include "libs/utils/myLink.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/MasterData.hpp"

namespace ui::popup {

OtherPCList::OtherPCList(const control::ControlContext& controls, const libs::model::ModelContext& models,
                         const MasterData& masterData, libs::utils::MyLink& myLink)
    : control::PopupScene(controls, "OTHERPCLIST", {}),
      region_(models),
      masterData_(masterData),
      myLink_(myLink) {}

void OtherPCList::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    // Without a start region no request is made and regionMap() stays empty, as it does when the
    // reply is a bare code.
    if (const auto start = masterData_.getStartRegion()) {
        region_.getRegionMap(*start, [this](const libs::service::ServiceValue& reply) {
            if (!reply.isCode()) regionMap_ = reply.value();
        });
    }
    const auto& p = frame.getPos();
    auto list = platform::ScrollView::create(context().loop, {.width = kListWidth,
                                                              .height = kListHeight,
                                                              .scrollHeight = kListExtra,
                                                              .horizontalScrollDisabled = true});
    list->setPosition(p.x, p.y);
    list->content().insert(context().images.newImage(kSelectFrame, 0, 0, kSelectSize, kSelectSize));
    frame.insert(list);
}

void OtherPCList::goBack() {
    myLink_.goRegionFade();
}

}  // namespace ui::popup
