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
    std::vector<LevelRowSpec> specs;
    for (int id = 0; id < kTrainings; ++id) {
        if (!client_.text.getText("TRAIN", id)) continue;
        LevelRowSpec spec;
        spec.id = id;
        const auto at = static_cast<std::size_t>(id);
        spec.level = at < levels.size() ? static_cast<int>(cls::utils::asNumber(levels[at], 0)) : 0;
        spec.name = client_.text.getName("TRAIN", id);
        spec.desc = client_.text.getDesc("TRAIN", id);
        spec.locked = service_.getValidation(id, spec.level + 1);
        spec.questSparkle = hooks.questHelperCheck && hooks.questHelperCheck("training", id);
        spec.icon = client_.images.getTraining(id);
        specs.push_back(std::move(spec));
    }
    list_.build(frame, std::move(specs), 0);  // every build starts at the top
    filled_.reset();
    client_.hooks.tutorial.TrainSlot = nullptr;
    if (!list_.rows().empty()) client_.hooks.tutorial.TrainSlot = [this] { tapRow(0); };
}

void TrainingList::tapRow(std::size_t index) {
    const auto& rows = list_.rows();
    if (index >= rows.size()) return;
    client_.effects.play(ET::SCROLLVIEW_SEL);
    list_.select(index);
    if (filled_ && *filled_ < rows.size())
        rows[*filled_].slot->setFillColor(cls::utils::colorOf(Colors::get("Basic")));
    rows[index].slot->setFillColor(cls::utils::colorOf(Colors::get("SlotSelect")));
    filled_ = index;
    const LevelRowSpec& row = rows[index].spec;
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
