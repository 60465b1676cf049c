/*
 * Sends the mail commands and splits stored letters into title and body. Every request passes
 * through sendTracked, which counts it until its reply arrives; getActive reads that count. The
 * public methods differ only in the command they build and the delivery they choose.
 */
#include "libs/service/NewsService.hpp"

namespace libs::service {

using libs::model::TownModel;

std::pair<std::string, std::string> NewsService::splitLetter(const std::string& msg) {
    const std::size_t at = msg.find(kLetterSeparator);
    if (at == std::string::npos) return {msg, ""};
    // Splits at the first separator, so later ones stay in the body. For "Hi::s::Bye" the
    // separator is found at 2 and is 5 long, so the title is "Hi" and the body starts at 7 with
    // "Bye".
    return {msg.substr(0, at), msg.substr(at + std::char_traits<char>::length(kLetterSeparator))};
}

// The count falls only when the wrapped callback runs, so a delivery made with skipWhenAbsent must
// not be used here: one undecodable reply would leave getActive true for good. The wrapper
// captures this, so the service must outlive its requests.
void NewsService::sendTracked(const libs::model::Command& command, Delivery delivery,
                              ServiceCallback callback) {
    // Counted before sending, so the count is right even if the reply is delivered during the
    // call.
    ++waiting_;
    send(model_, command, std::move(delivery),
         [this, callback = std::move(callback)](const ServiceValue& value) {
             // Lowered before the callback runs, so the callback no longer sees its own request as
             // active and may send another. It is lowered for an empty callback too.
             --waiting_;
             if (callback) callback(value);
         });
}

void NewsService::getNews(int kind, int64_t anchorId, int direction, ServiceCallback callback) {
    sendTracked(TownModel::getNews(kind, anchorId, direction), Delivery::asItCame(), std::move(callback));
}

void NewsService::deleteNews(int kind, const std::vector<int64_t>& ids, ServiceCallback callback) {
    sendTracked(TownModel::deleteNews(kind, ids), Delivery::asItCame(), std::move(callback));
}

void NewsService::takeItem(int64_t mailId, ServiceCallback callback) {
    // No fields are named, so a success reply is delivered without a look at its contents.
    sendTracked(TownModel::takeItem(mailId), Delivery::replyOrCode(), std::move(callback));
}

void NewsService::getLetter(int kind, int64_t anchorId, int direction, ServiceCallback callback) {
    sendTracked(TownModel::getLetter(kind, anchorId, direction), Delivery::asItCame(), std::move(callback));
}

void NewsService::deleteLetter(int kind, const std::vector<int64_t>& ids, ServiceCallback callback) {
    sendTracked(TownModel::deleteLetter(kind, ids), Delivery::asItCame(), std::move(callback));
}

void NewsService::SendMsgName(const std::string& name, const std::string& text, ServiceCallback callback) {
    sendTracked(TownModel::SendMsgName(name, text), Delivery::codeOnly(), std::move(callback));
}

void NewsService::SendMsg(const std::string& first, const std::string& second, ServiceCallback callback) {
    sendTracked(TownModel::SendMsg(first, second), Delivery::codeOnly(), std::move(callback));
}

void NewsService::getNewsCount(int kind, ServiceCallback callback) {
    sendTracked(TownModel::getNewsCount(kind), Delivery::asItCame(), std::move(callback));
}

void NewsService::getLetterCount(int kind, ServiceCallback callback) {
    sendTracked(TownModel::getLetterCount(kind), Delivery::asItCame(), std::move(callback));
}

}  // namespace libs::service
