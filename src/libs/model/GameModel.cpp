/*
 * Gives the models their common path to the static database and the user record. A context is
 * built from the client and copied into each model, and the query helpers name the connection
 * before every read.
 */
#include "libs/model/GameModel.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"

namespace libs::model {

// The context holds references into the client, so the client must outlive every model made from
// it; only the connection name is copied.
ModelContext ModelContext::of(Client& client) {
    return {client.requests, client.staticDb, client.application.db.staticName, client.masterData,
            client.text};
}

GameModel::GameModel(const ModelContext& context)
    : BaseModel(context.requests, context.db, context.owner), context_(context) {}

// The database object keeps one current connection for all its users, so the connection is chosen
// again for each query.
platform::Rows GameModel::select(const Select& query) const {
    return context_.db.getDb(context_.dbName).select(query);
}

std::optional<platform::Row> GameModel::selectFirst(const Select& query) const {
    return context_.db.getDb(context_.dbName).selectFirst(query);
}

// A missing row, a missing column and a stored NULL all come back as JSON null, so callers cannot
// tell them apart.
nlohmann::json GameModel::selectValue(const Select& query, const std::string& column) const {
    const auto row = selectFirst(query);
    if (!row) return nullptr;
    const nlohmann::json* value = cls::utils::jsonField(*row, column);
    return value ? *value : nlohmann::json();
}

int GameModel::userRace() const {
    return cls::utils::jsonInt32(context_.masterData.User, "RaceId", 0);
}

}  // namespace libs::model
