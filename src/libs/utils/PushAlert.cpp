/*
 * Plans the player's reminders and hands them to NotificationUtil. The entry point is setting,
 * which cancels what it scheduled before, then schedules afresh from plan; plan asks four steps,
 * each giving at most one reminder with its delay in minutes. The handles in pushIds_ link one run
 * to the next. Most sources may be unset, but scalar and now are called without a test and must be
 * there.
 */
#include "libs/utils/PushAlert.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "cls/utils/JsonRead.hpp"

namespace libs::utils {
namespace {

using cls::utils::jsonArray;
using cls::utils::jsonNumber;
using cls::utils::jsonObject;

constexpr int kMinutesPerDay = 1440;
constexpr int kSecondsPerDay = 86'400;
constexpr int kReminderMinuteOfDay = 600;  // 10:00

// Here val and max are paths for getUserData, rph names a constant for the scalar source, and type
// in upper case is the text's id ("Gather" asks for "GATHER").
struct OrderRow {
    PushAlert::Id id;
    const char* type;
    const char* val;
    const char* max;
    const char* rph;
};

constexpr std::array kOrderRows = {
    OrderRow{PushAlert::Gather, "Gather", "Res/Gather", "Res/GatherMax", "GatherIncTick"},
    OrderRow{PushAlert::War, "War", "Res/War", "Res/WarMax", "WarIncTick"},
    OrderRow{PushAlert::Patrol, "Patrol", "Res/Patrol", "Res/PatrolMax", "PatrolIncTick"},
};

// `ResPerHour` entries: gold, lumber, stone, iron, stamina.
constexpr std::size_t kStaminaRate = 4;
// Pairs the path of an amount with the index of its rate in ResPerHour, so the indices must follow
// the order of that array.
struct StoredResource {
    const char* amount;
    std::size_t rate;
};
constexpr std::array kStoredResources = {StoredResource{"Res/Lumber", 1}, StoredResource{"Res/Stone", 2},
                                         StoredResource{"Res/Iron", 3}};

std::string upper(std::string text) {
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// A rate missing from a short list reads as 0, which the callers take as "never fills" and skip
// before dividing.
double hourlyRate(const nlohmann::json& user, std::size_t entry) {
    const auto& rates = jsonArray(jsonObject(user, "Res"), "ResPerHour");
    return entry < rates.size() ? jsonNumber(rates[entry], "Value") : 0;
}

// Keeps the candidate only when it is strictly later than the current winner.
void keepLater(std::optional<PushAlert::Planned>& winner, std::optional<PushAlert::Planned> candidate) {
    if (candidate && (!winner || candidate->minutes > winner->minutes)) winner = std::move(candidate);
}

// Drops what is already full or due. Applied to the winner, it loses nothing: the winner has the
// largest delay, so if it is not above 0 no other candidate is.
std::optional<PushAlert::Planned> aboveZero(std::optional<PushAlert::Planned> planned) {
    if (planned && planned->minutes > 0) return planned;
    return std::nullopt;
}

}  // namespace

int64_t localTimeNumber() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // Packs the local time into decimal digits, year first and two digits for each later part, so
    // 09:07:30 ends in 090730. tm_year counts from 1900 and tm_mon from 0, hence the additions;
    // the LL factors keep the products out of 32-bit overflow.
    return (local.tm_year + 1900) * 10'000'000'000LL + (local.tm_mon + 1) * 100'000'000LL +
           local.tm_mday * 1'000'000LL + local.tm_hour * 10'000LL + local.tm_min * 100LL + local.tm_sec;
}

PushAlert::PushAlert(NotificationUtil& notifications, PushAlertSources sources)
    : notifications_(notifications), sources_(std::move(sources)) {}

// A number stands for itself and is returned unrounded. A string is a key of the user record, or a
// key inside one of its objects: "Res/Gather" reads Gather within Res. Values from the record are
// rounded down, so 7.9 gives 7; a missing or non-numeric one gives nothing.
std::optional<double> PushAlert::getUserData(const nlohmann::json& path) const {
    if (path.is_number()) return path.get<double>();
    if (!path.is_string()) return std::nullopt;
    const nlohmann::json* user = sources_.user ? sources_.user() : nullptr;
    if (!user) return std::nullopt;
    const std::string text = path.get<std::string>();
    const auto slash = text.find('/');
    const nlohmann::json* value =
        slash == std::string::npos
            ? cls::utils::jsonField(*user, text)
            : cls::utils::jsonField(jsonObject(*user, text.substr(0, slash)), text.substr(slash + 1));
    if (!value || !value->is_number()) return std::nullopt;
    return std::floor(value->get<double>());
}

std::string PushAlert::message(const std::string& type, const std::string& id) const {
    return sources_.text ? sources_.text(type, id) : std::string();
}

// Gives one reminder for the order type that fills last. With 4 of 10 and a rate of 12 an hour, 6
// * 60 / 12 gives 30 minutes; another type needing 50 would win. On a tie the earlier row stays.
std::optional<PushAlert::Planned> PushAlert::ordersFull() const {
    std::optional<Planned> winner;
    for (const auto& row : kOrderRows) {
        const auto value = getUserData(row.val), max = getUserData(row.max);
        const double rate = sources_.scalar(row.rph);
        if (!value || !max || rate <= 0) continue;
        keepLater(winner,
                  Planned{row.id, (*max - *value) * 60 / rate, message("PUSHALERT", upper(row.type))});
    }
    return aboveZero(winner);
}

// The rates come from the user passed in, the amounts through getUserData, so both must be the
// same record, as plan ensures.
std::optional<PushAlert::Planned> PushAlert::staminaOrStorageFull(const nlohmann::json& user) const {
    std::optional<Planned> winner;
    const auto stamina = getUserData("Res/Stamina"), staminaMax = getUserData("Res/StaminaMax");
    const double staminaRate = hourlyRate(user, kStaminaRate);
    if (stamina && staminaMax && staminaRate > 0)
        winner = Planned{Stamina, std::floor((*staminaMax - *stamina) * 60 / staminaRate),
                         message("PUSHALERT", "STAMINA")};

    std::optional<double> storageMinutes;
    if (const auto capacity = getUserData("Res/ResCapa")) {
        for (const auto& resource : kStoredResources) {
            const auto amount = getUserData(resource.amount);
            const double rate = hourlyRate(user, resource.rate);
            if (!amount || rate <= 0) continue;
            const double minutes = (*capacity - *amount) / rate * 60;
            // Keeps the time of the slowest resource. The first one is compared with itself, not
            // with 0, so a negative time for an overfull store is kept too. At a capacity of 1000,
            // 400 growing by 200 an hour gives 180 minutes and 900 growing by 50 gives 120, so 180
            // stays.
            storageMinutes = std::max(storageMinutes.value_or(minutes), minutes);
        }
    }
    if (storageMinutes)
        keepLater(winner, Planned{Resource, std::floor(*storageMinutes), message("PUSHALERT", "RESOURCE")});
    return aboveZero(winner);
}

std::optional<PushAlert::Planned> PushAlert::attendanceReminder(int hour, int minute) const {
    const int minuteOfDay = 60 * hour + minute;
    const bool attended = sources_.attendedToday && sources_.attendedToday();
    // Aims at today's reminder only if it is still ahead and attendance is open, otherwise at
    // tomorrow's. At 09:15 that is 600 - 555 = 45 minutes; at 11:00, or exactly 10:00, it is
    // tomorrow's.
    const int target = !attended && minuteOfDay < kReminderMinuteOfDay
                           ? kReminderMinuteOfDay
                           : kReminderMinuteOfDay + kMinutesPerDay;
    return aboveZero(
        Planned{Attendance, static_cast<double>(target - minuteOfDay), message("UI", "ATTENDANCE_EVENT")});
}

std::optional<PushAlert::Planned> PushAlert::arenaStart(const nlohmann::json& user, int secondOfDay) const {
    if (jsonNumber(user, "Lv") < sources_.scalar("GR_Arena")) return std::nullopt;
    const std::vector<int> starts = sources_.arenaStarts ? sources_.arenaStarts() : std::vector<int>{};
    if (starts.empty()) return std::nullopt;
    // The starts are seconds of the day and must be in ascending order, since the first later one
    // is taken as the next and the front one as tomorrow's earliest. At 20:00 (72000) with a
    // single start at 43200, the wait is 86400 - 72000 + 43200 = 57600 seconds, or 960 minutes.
    const auto next =
        std::find_if(starts.begin(), starts.end(), [&](int start) { return start > secondOfDay; });
    const int wait =
        next != starts.end() ? *next - secondOfDay : kSecondsPerDay - secondOfDay + starts.front();
    // Whole minutes are kept, and a wait under a minute is raised to 1 so the delay never becomes
    // 0.
    return Planned{Arena, static_cast<double>(std::max(1, wait / 60)), message("PUSHALARM", "ARENA")};
}

std::vector<PushAlert::Planned> PushAlert::plan() const {
    const nlohmann::json* user = sources_.user ? sources_.user() : nullptr;
    if (!user || !user->is_object()) return {};
    const int64_t now = sources_.now();
    // Cuts the clock out of the packed number: one ending in 090730 gives 9, 7 and 30. The time is
    // read once, so the steps that use it agree.
    const int hour = static_cast<int>(now / 10'000 % 100), minute = static_cast<int>(now / 100 % 100),
              second = static_cast<int>(now % 100);
    std::vector<Planned> planned;
    for (auto step : {ordersFull(), staminaOrStorageFull(*user), attendanceReminder(hour, minute),
                      arenaStart(*user, 3600 * hour + 60 * minute + second)})
        if (step) planned.push_back(std::move(*step));
    return planned;
}

void PushAlert::setting() {
    // Must run before the list is cleared, because it cancels by the handles in it. It also comes
    // before the switch is tested, so turning push off removes what was scheduled.
    allCancle();
    pushIds_.clear();
    if (!sources_.pushOn || !sources_.pushOn()) return;
    const std::string title = message("UI", "TEXT_APP_NAME");
    for (const auto& step : plan()) {
        const auto handle = notifications_.notify(step.id, 1, step.minutes, title, title, step.message);
        // A handle of 0 means the notification was refused, so there is nothing to cancel later.
        if (handle != 0) pushIds_.push_back(handle);
    }
}

// Leaves pushIds_ as it is; setting clears it afterwards. With no handles held it cancels nothing,
// even on the path that would drop all notifications at once.
void PushAlert::allCancle() {
    if (pushIds_.empty()) return;
    if (notifications_.usesLocalNotifications()) {
        notifications_.allCancel();
        return;
    }
    for (const auto handle : pushIds_) notifications_.cancel(handle);
}

}  // namespace libs::utils
