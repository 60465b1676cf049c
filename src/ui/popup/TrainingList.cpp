/*
 * Fills a popup with up to four training rows and hands a tapped one to the upgrade dialog.
 * refresh reads the levels from the user record, makes a content for each id that has a text and
 * lets the row list build them. tapRow then marks the row, writes it to the client's shared
 * selection and opens the dialog, which reads that selection.
 */
#include "ui/popup/TrainingList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/LevelUpgrade.hpp"
#include "ui/popup/TrainingListUpgrade.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
namespace Colors = libs::enum_::MyColorCode;

}  // namespace

TrainingList::TrainingList(Client& client)
    : PopupScene(client.controls, "TRAININGLIST", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client), townBuildingsOf(client)),
      list_(client, kGap) {
    list_.onTap = [this](std::size_t index) { tapRow(index); };
}

void TrainingList::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void TrainingList::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    const nlohmann::json& levels = cls::utils::jsonArray(client_.masterData.User, "TrainingLv");
    const auto& hooks = client_.hooks;
    std::vector<LevelRowContent> contents;
    for (int id = 0; id < kTrainings; ++id) {
        if (!client_.text.getText("TRAIN", id)) continue;
        LevelRowContent content;
        content.id = id;
        const auto at = static_cast<std::size_t>(id);
        // A level array that is too short, or an entry that is no number, counts as level 0.
        content.level = at < levels.size() ? static_cast<int>(cls::utils::asNumber(levels[at], 0)) : 0;
        content.name = client_.text.getName("TRAIN", id);
        content.desc = client_.text.getDesc("TRAIN", id);
        content.locked = service_.getValidation(id, content.level + 1);
        content.questSparkle = hooks.questHelperCheck && hooks.questHelperCheck("training", id);
        content.icon = client_.images.getTraining(id);
        contents.push_back(std::move(content));
    }
    list_.build(frame, std::move(contents), 0);  // every build starts at the top
    // The rows are new, so an old index must not be used to reset a colour.
    filled_.reset();
    client_.hooks.tutorial.TrainSlot = nullptr;
    if (!list_.rows().empty())
        holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.TrainSlot,
                         [this] { tapRow(0); });
}

void TrainingList::tapRow(std::size_t index) {
    const auto& rows = list_.rows();
    if (index >= rows.size()) return;
    client_.effects.play(ET::SCROLLVIEW_SEL);
    list_.select(index);
    // The old row is reset before the new one is coloured; the other way round, a second tap on
    // the same row would leave it in the basic colour.
    if (filled_ && *filled_ < rows.size())
        rows[*filled_].slot->setFillColor(cls::utils::colorOf(Colors::get("Basic")));
    rows[index].slot->setFillColor(cls::utils::colorOf(Colors::get("SlotSelect")));
    filled_ = index;
    const LevelRowContent& row = rows[index].content;
    // Written before the link call, since TrainingListUpgrade takes its id, level and name from
    // here.
    auto& selected = client_.var.selectedTraining;
    selected.id = row.id;
    selected.level = row.level;
    selected.name = row.name;
    selected.desc = row.desc;
    client_.myLink.goTrainingListUpgrade(LevelUpgrade::entryHandlerOf(client_, kSceneName));
}

void TrainingList::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
