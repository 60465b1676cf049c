#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "libs/model/BaseModel.hpp"
#include "libs/model/StaticDatabase.hpp"
#include "libs/model/Wire.hpp"

class Client;
namespace libs::utils {
class MyText;
}
namespace ui {
class MasterData;
}

namespace libs::model {

// What every game model is made from: the request layer, the static database and the name of its connection,
// the user-record store (for readers that depend on the player's race or buildings) and the texts, and
// whose code handles the replies.
struct ModelContext {
    RequestLayer& requests;
    StaticDatabase& db;
    std::string dbName;
    const ui::MasterData& masterData;
    const libs::utils::MyText& text;
    ReplyOwner owner = ReplyOwner::CurrentScreen;

    static ModelContext of(Client& client);
    // The same context for the models of an owner that outlives every screen.
    ModelContext lasting() const {
        ModelContext context = *this;
        context.owner = ReplyOwner::Lasting;
        return context;
    }
};

// One command as it goes on the wire: its name and its values in order.
struct Command {
    std::string name;
    CommandValues values;
};

// A model of one family of commands and static tables. Its command builders give the wire form of each
// command; its readers run one query each on the static database, with every outside value bound.
class GameModel : public BaseModel {
  public:
    explicit GameModel(const ModelContext& context);

  protected:
    platform::Rows select(const Select& query) const;
    std::optional<platform::Row> selectFirst(const Select& query) const;
    // One column of the first row; null when there is no row or the column is NULL.
    nlohmann::json selectValue(const Select& query, const std::string& column) const;

    const ui::MasterData& masterData() const { return context_.masterData; }
    const libs::utils::MyText& text() const { return context_.text; }
    // The race of the stored user record (0 before the first record).
    int userRace() const;

  private:
    ModelContext context_;
};

}  // namespace libs::model
