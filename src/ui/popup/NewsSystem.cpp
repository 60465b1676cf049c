/*
 * Turns one system mail entry into labels for the list base, which calls in for a row's content
 * and again for the detail panel's. Both calls look the entry up by index in the base's rows and
 * render it anew through the same text function, one using the title and the other the body.
 * Nothing is kept here between the calls.
 */
#include "ui/popup/NewsSystem.hpp"

#include "Client.hpp"
#include "ui/popup/NewsText.hpp"

namespace ui::popup {

namespace {
constexpr double kTitleTop = 18;
constexpr double kTitleWidth = 620;
// The width is the panel's 927 less the inset of 15 on both sides: 927 - 30 = 897.
constexpr platform::Size kBody{897, 210};
}  // namespace

NewsSystem::NewsSystem(Client& client, std::shared_ptr<libs::service::NewsService> service)
    : NewsList(client, std::move(service), libs::enum_::TabType::SYSTEM, "TEXT_SYSTEM",
               libs::service::NewsService::kSystem, 0) {}

void NewsSystem::fillRow(std::size_t index, platform::Group& row) {
    row.insert(client_.labels.create({.text = systemNewsText(client_.text, rows()[index].entry).title,
                                      .x = kInset,
                                      .y = kTitleTop,
                                      .size = kTextSize,
                                      .color = kTextColor,
                                      .width = kTitleWidth,
                                      .height = kTextSize * 1.2}));
}

void NewsSystem::fillPanel(std::size_t index, platform::Group& panel) {
    panel.insert(client_.labels.create({.text = systemNewsText(client_.text, rows()[index].entry).body,
                                        .x = kInset,
                                        .y = kInset,
                                        .size = kTextSize,
                                        .color = kTextColor,
                                        .width = kBody.width,
                                        .height = kBody.height}));
}

}  // namespace ui::popup
