/*
 * Every refresh requests the researches on offer, and showList turns the reply into rows with
 * their texts, levels and icons. A tap copies its row into the client's shared selectedResearch
 * and then opens the upgrade dialog, which reads its subject from there. The generation counter
 * drops replies to replaced requests, and remembered_ carries the tapped row from one build of the
 * list to the next.
 */
#include "ui/popup/Research.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "ui/popup/DialogOverList.hpp"
#include "ui/popup/LevelUpgrade.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
using cls::utils::jsonInt32;

// ResearchUpgrade tests the same target field for 1, its mark for the specialization tree; 0
// therefore selects the plain research behaviour.
constexpr int kFromResearchList = 0;

}  // namespace

Research::Research(Client& client)
    : PopupScene(client.controls, "RESEARCH", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client), client.var.selectedResearch),
      list_(client, kGap) {
    list_.onTap = [this](std::size_t index) { tapRow(index); };
}

// Nothing to build in advance, because the rows depend on the reply.
void Research::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void Research::refresh(control::BasePopup&, const platform::SceneParams&) {
    const int generation = ++generation_;
    service_.getResearchable(false, [this, generation](const libs::service::ServiceValue& value) {
        if (generation == generation_) showList(value.value());
    });
}

void Research::showList(const nlohmann::json& reply) {
    // The reply may come when the screen has no content to build into.
    control::BasePopup* frame = content();
    if (!frame) return;
    const nlohmann::json& levels = cls::utils::jsonArray(client_.masterData.User, "ResearchLv");
    const auto& hooks = client_.hooks;
    std::vector<LevelRowContent> contents;
    for (const nlohmann::json& entry : cls::utils::jsonArray(reply, "Researchable")) {
        const int id = jsonInt32(entry, "RType", -1);
        const auto text = client_.text.getText("RSCH", id);
        // Skipped entries shift the rows against the reply, so tapRow takes its data from the
        // list's rows and never from the reply by index.
        if (!text) continue;
        LevelRowContent content;
        content.id = id;
        // The id doubles as the index into the user's levels: with levels 3, 0, 5 the id 2 gives 5
        // and the id 4 gives 0. The sign is tested before the cast because an entry without a type
        // has the id -1.
        content.level = id >= 0 && static_cast<std::size_t>(id) < levels.size()
                            ? static_cast<int>(cls::utils::asNumber(levels[static_cast<std::size_t>(id)], 0))
                            : 0;
        content.name = client_.text.getName("RSCH", id);
        content.desc = client_.text.getDesc("RSCH", id);
        content.locked = cls::utils::jsonNumber(entry, "ECode", 0) < 0;
        content.questSparkle = hooks.questHelperCheck && hooks.questHelperCheck("research", id);
        content.icon = client_.images.getResearch(id);
        contents.push_back(std::move(content));
    }
    remembered_ = list_.build(*frame, std::move(contents), remembered_);
    // Cleared first, so that an empty list does not leave the slot of an earlier one in place.
    client_.hooks.tutorial.ResearchSlot = nullptr;
    if (!list_.rows().empty())
        holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.ResearchSlot,
                         [this] { tapRow(0); });
}

void Research::tapRow(std::size_t index) {
    if (index >= list_.rows().size()) return;
    remembered_ = index;
    client_.effects.play(ET::SCROLLVIEW_SEL);
    list_.select(index);
    const LevelRowContent& row = list_.rows()[index].content;
    // The selection must be complete before the dialog is opened below, since that reads id,
    // level, name and target from it.
    auto& selected = client_.var.selectedResearch;
    selected.id = row.id;
    selected.level = row.level;
    selected.name = row.name;
    selected.desc = row.desc;
    selected.data = nullptr;
    selected.target = kFromResearchList;
    // The closing callback captures the client and not this screen, so it does not depend on the
    // screen still existing.
    Client& client = client_;
    client_.myLink.goResearchUpgrade(
        LevelUpgrade::entryHandlerOf(client_, kSceneName),
        [&client, showClose = hideListCloseUnderDialog(client_.platform.loop.scenes(), kSceneName)] {
            showClose();
            client.effects.play(ET::C_OPEN);
        });
}

void Research::goBack() {
    // Leaving by the back button forgets the row; opening the upgrade dialog does not.
    remembered_ = 0;
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
