#pragma once

#include <optional>

#include "libs/model/ArenaModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The arena: the arena list, an arena's status, registration, and the static arena sessions. Every status
// "ArenaInfo" accepts (and a JSON null one, as nothing) replaces the stored arena information that the arena
// ranking shows.
class ArenaService : public GameService {
  public:
    // The arena type "ArenaInfo" sends for the arena the player is registered in.
    static constexpr int kRegisteredArena = 255;

    // `arenaInfo` is where the last accepted status is kept (null for nothing).
    ArenaService(const libs::model::ModelContext& context, nlohmann::json& arenaInfo)
        : model_(context), arenaInfo_(arenaInfo) {}

    // "ArenaList" (no values): the reply on success ({List: {Id, TypeId, Remain}}), else the code.
    void arenaList(ServiceCallback callback);
    // "ArenaInfo": arena type (or kRegisteredArena). On ECode 0 the status, after storing it; a JSON null
    // reply clears the stored status and reaches the callback as nothing; else the code (nothing stored).
    void arenaInfo(int arenaType, ServiceCallback callback);
    // "ArenaRegister": arena type, hero id. "ArenaUnregister", "GetRanking": no values. The reply on success,
    // else the code.
    void arenaRegister(int arenaType, int heroId, ServiceCallback callback);
    void arenaUnregister(ServiceCallback callback);
    void getRanking(ServiceCallback callback);

    // The sessions of an arena type (one session when a slot is given), in the order of their begin times.
    platform::Rows getArena(int arenaType, std::optional<int> slot = std::nullopt) const {
        return model_.getArena(arenaType, slot);
    }

  private:
    libs::model::ArenaModel model_;
    nlohmann::json& arenaInfo_;
};

}  // namespace libs::service
