/*
 * Asks the player to confirm a dismissal, sends it, and on success stores the reply's records
 * before the caller's roster is refreshed.
 */
#include "ui/popup/HeroFire.hpp"

#include <algorithm>

#include "Client.hpp"

namespace ui::popup {

using nlohmann::json;

HeroFire::HeroFire(Client& client)
    : client_(client),
      battles_(libs::model::ModelContext::of(client)),
      heroList_(libs::model::ModelContext::of(client), battles_) {}

// The dialogue and the request both call back into this object, so it must outlive them.
void HeroFire::open(int64_t heroId, std::function<void()> refreshRoster) {
    const auto& text = client_.text;
    auto content = client_.alert.label(text.getName("UI", "TEXT_IS_DISMISSAL"));
    client_.alert.create(content, {text.getName("UI", "TEXT_DISMISSAL"), text.getName("UI", "BUTTON_CANCEL")},
                         [this, heroId, refreshRoster = std::move(refreshRoster)](int button) {
                             // Buttons count from 1 in the order listed above, so 1 is the
                             // dismissal and anything else leaves the hero alone.
                             if (button != 1) return;
                             heroList_.fireHero(
                                 static_cast<int>(heroId),
                                 [this, refreshRoster](const libs::service::ServiceValue& value) {
                                     onReply(value, refreshRoster);
                                 });
                         });
}

void HeroFire::onReply(const libs::service::ServiceValue& value, const std::function<void()>& refreshRoster) {
    if (value.isCode() || !value.value().is_object()) {
        client_.baseFunction.alert(client_.text.getErrorMsg(value.value()));
        return;
    }
    const json& reply = value.value();
    client_.masterData.update(reply.value("User", json()));
    if (reply.contains("Heroes") && reply["Heroes"].is_array())
        client_.masterData.updateHeroes(reply["Heroes"]);
    auto& selected = client_.var.selectedHero;
    // The selection moves one place back but not below 1: 5 becomes 4, while 1 or an unset number
    // gives 1. This comes before refreshRoster, so the roster can read the new place.
    selected.ListNumber = std::max(1, selected.ListNumber.value_or(1) - 1);
    if (refreshRoster) refreshRoster();
}

}  // namespace ui::popup
