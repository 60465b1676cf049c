/*
 * Fills in the steps that the shared LevelUpgrade dialog leaves open: what is selected, how its
 * cost is asked for, how it is raised and which texts appear. The subject is read from the
 * client's selectedResearch at each call, and its target field separates a specialization node
 * from a plain research.
 */
#include "ui/popup/ResearchUpgrade.hpp"

#include "Client.hpp"
#include "libs/enum/EffectType.hpp"

namespace ui::popup {

namespace {

constexpr int kFromSpecializationTree = 1;

}  // namespace

ResearchUpgrade::ResearchUpgrade(Client& client)
    : LevelUpgrade(client, "RESEARCHUPGRADE"),
      service_(libs::model::ModelContext::of(client), client.var.selectedResearch) {}

bool ResearchUpgrade::fromTree() const {
    return client_.var.selectedResearch.target == kFromSpecializationTree;
}

LevelUpgrade::Selection ResearchUpgrade::selection() const {
    const auto& selected = client_.var.selectedResearch;
    // Missing parts of the selection become id 0, level 0 and an empty name, so the caller gets a
    // complete record in any case.
    return {selected.id.value_or(0), selected.level.value_or(0), selected.name.value_or("")};
}

void ResearchUpgrade::quote(int id, libs::service::ServiceCallback callback) {
    service_.getResourceRsch(id, std::move(callback));
}

void ResearchUpgrade::raise(int id, libs::service::ServiceCallback callback) {
    service_.research(id, std::move(callback));
}

std::string ResearchUpgrade::actionText() const {
    return client_.text.getName("UI", fromTree() ? "TEXT_SPECIALIZ" : "TEXT_RESEARCH");
}

bool ResearchUpgrade::forbidden() const {
    // isRSCH counts only for a node from the tree; a research from the list is not forbidden here,
    // whatever that flag holds.
    return fromTree() && !client_.var.selectedResearch.isRSCH;
}

std::optional<std::vector<std::string>> ResearchUpgrade::requirements(int id, int level) const {
    auto info = service_.getResourceInfo(id, level);
    // A false v yields no list at all, which the caller can tell from an empty list of
    // requirements.
    if (!info.v) return std::nullopt;
    return std::move(info.arr);
}

std::string ResearchUpgrade::effectText(int id, int level) const {
    return "- " + service_.getResearchEffect(id, level);
}

std::string ResearchUpgrade::effectBeforeQuote() const {
    return client_.text.getName("UI", "RESEARCH_UPGRADE_DESC");
}

std::string ResearchUpgrade::conditionBeforeQuote() const {
    return client_.text.getName("UI", "RESEARCH_CONDITION_DESC");
}

void ResearchUpgrade::playRaised() const {
    client_.effects.play(libs::enum_::EffectType::RESEARCH);
}

std::function<void()>& ResearchUpgrade::tutorialClose() {
    // Handed out by reference, so that an assignment by the caller changes the shared tutorial
    // hook itself and not a copy.
    return client_.hooks.tutorial.ResearchClose;
}

}  // namespace ui::popup
