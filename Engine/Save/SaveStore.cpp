#include "Engine/Save/SaveStore.h"

#include "Engine/Save/Database.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Time.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

namespace Engine::SaveStore {

namespace {

namespace fs = std::filesystem;

constexpr float kRetrySeconds = 5;

struct State {
    Database::Entries values;
    /// What the file does not have yet. It outlasts a failed commit, so a later one still writes a whole state.
    Database::Entries unwritten;
    std::optional<Database> database;
    float nextTry = 0;
    bool hasWarned = false;
    /// Held on a file beside the save for as long as it is open. The kernel lets go of it however the process ends, so
    /// a crash blocks no later start. It is a file of its own, so that it and SQLite's locks on the save leave each
    /// other alone.
    int lock = -1;
};
State g_state;

void WarnOnce(std::string_view reason) {
    if (!std::exchange(g_state.hasWarned, true))
        Log::Error("Progress cannot be saved (", reason, "); playing on from memory.");
}

void Read(const std::string& file) {
    Database database(file);
    g_state.values = database.ReadAll();
    g_state.database = std::move(database);
}

/// Returns false while another process holds the lock. A lock file that cannot be made stops nothing: the store goes on
/// unguarded, and says so once if the save cannot be written either, as in a folder that is not the player's.
bool Lock(const std::string& file) {
    const int lock = open(Concat(file, ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0)
        return true;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
        g_state.lock = lock;
        return true;
    }
    const bool isHeld = errno == EWOULDBLOCK;
    close(lock);
    return !isHeld;
}

void MoveAside(const std::string& file, std::string_view reason) {
    std::string aside = file + ".damaged";
    for (int number = 2; fs::exists(aside); ++number)
        aside = Concat(file, ".damaged", number);
    fs::rename(file, aside);
    Log::Error("The save file cannot be read (", reason, "); it was moved to ", aside, " and a new one begun.");
}

void Put(std::string_view key, const Database::Entries::mapped_type& value) {
    if (const auto old = g_state.values.find(key); old != g_state.values.end() && old->second == value)
        return;
    g_state.values[std::string(key)] = value;
    g_state.unwritten[std::string(key)] = value;
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = g_state.values.find(key);
    return found == g_state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

bool Open(const std::string& file) {
    Close();
    if (file.empty()) {
        WarnOnce("there is no folder to write to");
        return true;
    }
    try {
        fs::create_directories(fs::absolute(file).parent_path());
        if (!Lock(file))
            return false;
        try {
            Read(file);
        } catch (const Database::Error& error) {
            if (!error.isDamage)
                throw;
            MoveAside(file, error.what());
            Read(file);
        }
    } catch (const std::runtime_error& error) {
        WarnOnce(error.what());
    }
    return true;
}

void Close() {
    g_state.nextTry = 0;
    Commit();
    const int lock = g_state.lock;
    // The connection goes before the lock, so that the next holder finds the file let go of.
    g_state = {};
    if (lock >= 0)
        close(lock);
}

int LoadInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? int(*value) : fallback;
}

bool LoadFlag(std::string_view key, bool fallback) {
    const int value = LoadInt(key, -1);
    return value == 0 || value == 1 ? value == 1 : fallback;
}

std::string LoadText(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SaveInt(std::string_view key, int value) {
    Put(key, value);
}

void SaveFlag(std::string_view key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

void SaveText(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Commit() {
    if (!g_state.database || g_state.unwritten.empty() || Time::Real() < g_state.nextTry)
        return;
    try {
        g_state.database->Write(g_state.unwritten);
        g_state.unwritten.clear();
    } catch (const Database::Error& error) {
        WarnOnce(error.what());
        g_state.nextTry = Time::Real() + kRetrySeconds;
    }
}

} // namespace Engine::SaveStore
