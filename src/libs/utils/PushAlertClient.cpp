/*
 * Fills the planner's source callbacks with lambdas that read the client when they are called, so
 * a plan sees the values of that moment. The lambdas hold the client and the attendance by
 * reference, so both must outlive the returned sources and whoever keeps them.
 */
#include "libs/utils/PushAlertClient.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/model/ArenaModel.hpp"
#include "ui/popup/AttendanceEvent.hpp"

namespace libs::utils {
namespace {
constexpr int kArenaTypeForReminder = 0;
}

PushAlertSources pushAlertSources(Client& client, const ui::popup::AttendanceEvent& attendance) {
    PushAlertSources sources;
    sources.user = [&client]() -> const nlohmann::json* {
        return client.masterData.hasUser() ? &client.masterData.User : nullptr;
    };
    sources.scalar = [&client](const std::string& name) { return client.text.getScalarNumber(name); };
    sources.text = [&client](const std::string& type, const std::string& id) {
        return client.text.getName(type, id);
    };
    sources.pushOn = [&client] { return client.option.getPUSH(); };
    // Takes a copy of the default clock: replacing `now` in the returned sources later does not
    // change the time used here.
    sources.attendedToday = [&attendance, now = sources.now] { return attendance.getPushAlert(now()); };
    sources.arenaStarts = [&client] {
        const libs::model::ArenaModel arena(libs::model::ModelContext::of(client));
        std::vector<int> starts;
        // A row with beginhour 12 and beginminute 30 gives 3600 * 12 + 60 * 30 = 45000.
        for (const auto& row : arena.getArena(kArenaTypeForReminder))
            starts.push_back(static_cast<int>(3600 * cls::utils::jsonInt(row, "beginhour") +
                                              60 * cls::utils::jsonInt(row, "beginminute")));
        return starts;
    };
    return sources;
}

}  // namespace libs::utils
