/*
 * Asks before hiring a visitor, sends the request once the first button is chosen, and on success
 * stores the reply's records before the caller's refresh runs.
 */
#include "ui/popup/HeroHire.hpp"

#include "Client.hpp"

namespace ui::popup {

using nlohmann::json;

HeroHire::HeroHire(Client& client, libs::service::HeroHireListService& service)
    : client_(client), service_(service) {}

void HeroHire::open(int64_t visitorId, std::function<void()> refreshList) {
    const auto& text = client_.text;
    client_.alert.create(client_.alert.label(text.getName("UI", "HELO_APPOINTMENT_DESC")),
                         {text.getName("UI", "TEXT_APPOINTMENT"), text.getName("UI", "BUTTON_CANCEL")},
                         [this, visitorId, refreshList = std::move(refreshList)](int button) {
                             // Buttons count from 1 in the order of the labels, so 1 is the hire
                             // button and cancelling sends nothing.
                             if (button != 1) return;
                             service_.hireHero(
                                 static_cast<int>(visitorId),
                                 [this, refreshList](const libs::service::ServiceValue& value) {
                                     if (client_.baseFunction.alertFailure(value)) return;
                                     // Both updates come before refreshList because the hiring
                                     // screen reads the hero count and gold from masterData when
                                     // it redraws.
                                     client_.masterData.update(value.value().value("User", json()));
                                     client_.masterData.updateHeroesFrom(value.value());
                                     if (refreshList) refreshList();
                                 });
                         });
}

}  // namespace ui::popup
