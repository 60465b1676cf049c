/*
 * Fills the mail list of the base class with letters, received or sent according to `kind_`. Title
 * and body both come out of the `Msg` text through titleAndBody(). Received letters also get a
 * reply button, which leaves the new title and the name in the client's shared state and then
 * moves to the writing scene.
 */
#include "ui/popup/NewsLetters.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"

namespace ui::popup {

namespace {

using libs::service::NewsService;

constexpr double kFirstLineTop = 10;
constexpr double kSecondLineTop = 44;
constexpr double kLineWidth = 620;

// The title and body of a letter's `Msg`; a missing part is empty, parts after the body are not shown.
std::pair<std::string, std::string> titleAndBody(const nlohmann::json& entry) {
    auto [title, body] = NewsService::splitLetter(cls::utils::jsonText(entry, "Msg"));
    // Without a further separator find() gives npos, and substr() then keeps the whole body.
    return {std::move(title), body.substr(0, body.find(NewsService::kLetterSeparator))};
}

}  // namespace

// Any box but `kReceived` is set up as the sent box. That one has no count tab, so update() zeroes
// no count for it.
NewsLetters::NewsLetters(Client& client, std::shared_ptr<NewsService> service, int box)
    : NewsList(client, std::move(service),
               box == NewsService::kReceived ? libs::enum_::TabType::RECEIVE : libs::enum_::TabType::SEND,
               box == NewsService::kReceived ? "TEXT_MAIL_BOX_RECEIVE" : "TEXT_MAIL_BOX_SEND", box,
               box == NewsService::kReceived ? std::optional<std::size_t>(2) : std::nullopt) {}

void NewsLetters::fillRow(std::size_t index, platform::Group& row) {
    const nlohmann::json& entry = rows()[index].entry;
    // Only the label differs between the boxes; the name is read from `SenderName` in both.
    const std::string party = kind_ == NewsService::kReceived ? "TEXT_SENDER" : "TEXT_RECEIVER";
    const std::string lines[] = {
        client_.text.getName("UI", "TEXT_TITLE") + " : " + titleAndBody(entry).first,
        client_.text.getName("UI", party) + " : " + cls::utils::jsonText(entry, "SenderName")};
    const double tops[] = {kFirstLineTop, kSecondLineTop};
    for (int i = 0; i < 2; ++i)
        row.insert(client_.labels.create({.text = lines[i],
                                          .x = kInset,
                                          .y = tops[i],
                                          .size = kTextSize,
                                          .color = kTextColor,
                                          .width = kLineWidth,
                                          .height = kTextSize * 1.2}));
}

void NewsLetters::fillPanel(std::size_t index, platform::Group& panel) {
    panel.insert(client_.labels.create({.text = titleAndBody(rows()[index].entry).second,
                                        .x = (kPanel.width - kBody.width) / 2,
                                        .y = kInset,
                                        .size = kBodySize,
                                        .color = kTextColor,
                                        .width = kBody.width,
                                        .height = kBody.height}));
    // The previous panel's button is dropped first, so the panel of a sent letter leaves
    // replyButton() null.
    reply_.reset();
    if (kind_ == NewsService::kReceived)
        reply_ = addPanelButton(panel, 1, libs::enum_::MyButtonType::GREEN, kReplyCaption,
                                [this, index] { replyTo(index); });
}

void NewsLetters::replyTo(std::size_t index) {
    if (index >= rows().size()) return;
    const nlohmann::json& entry = rows()[index].entry;
    // The prefix is added at each answer: "Hi" becomes "Re: Hi", and answering that gives "Re: Re:
    // Hi".
    client_.var.selectedReply = {kReplyPrefix + titleAndBody(entry).first,
                                 cls::utils::jsonText(entry, "SenderName"), true};
    client_.myLink.goNewsWrite();
}

}  // namespace ui::popup
