/*
 * Reads texts and named constants by switching the shared StaticDatabase to this model's
 * connection, fetching one row and filling numbered placeholders into the text found. The name,
 * description and error getters all go through column, which turns each kind of miss into
 * kMissing, so callers get a string either way. getDb comes before each query because the current
 * connection is shared state that another user of the same database object may have switched.
 */
#include "libs/model/TextModel.hpp"

#include "cls/utils/NumberText.hpp"

namespace libs::model {

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a value that contains its own placeholder is
    // not expanded again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string TextModel::fill(std::string text, const TextValues& values) {
    // With the values "a", null and "x", the text "{0}/{1}/{2}" becomes "a/{1}/x". Values go in by
    // index over the whole text, so a "{1}" brought in by value 0 is filled by value 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].is_null())
            replaceAll(text, "{" + std::to_string(i) + "}", cls::utils::scalarText(values[i]));
    return text;
}

std::optional<platform::Row> TextModel::getText(const std::string& type, const nlohmann::json& id) const {
    return db_.getDb(dbName_).selectFirst({.from = "t_SDText", .equal = {{"type", type}, {"id", id}}});
}

std::string TextModel::column(const std::string& type, const nlohmann::json& id, const char* name,
                              const TextValues& values) const {
    const auto row = getText(type, id);
    // A missing row, a column the row lacks and a value that is null or not a string all count as
    // a miss.
    if (!row || !row->contains(name) || !(*row)[name].is_string()) return kMissing;
    return fill((*row)[name].get<std::string>(), values);
}

std::string TextModel::getName(const std::string& type, const nlohmann::json& id,
                               const TextValues& values) const {
    return column(type, id, "name", values);
}

std::string TextModel::getDesc(const std::string& type, const nlohmann::json& id,
                               const TextValues& values) const {
    return column(type, id, "desc1", values);
}

std::string TextModel::getDesc2(const std::string& type, const nlohmann::json& id,
                                const TextValues& values) const {
    return column(type, id, "desc2", values);
}

std::string TextModel::getErrorText(const nlohmann::json& code) const {
    return column("ERROR", code, "desc1", {});
}

nlohmann::json TextModel::getScalar(const std::string& name) const {
    const auto row =
        db_.getDb(dbName_).selectFirst({.from = "t_SDScalar", .columns = "val", .equal = {{"name", name}}});
    // A stored null and a missing row look the same to the caller.
    return row && row->contains("val") ? (*row)["val"] : nlohmann::json();
}

}  // namespace libs::model
