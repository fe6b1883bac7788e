#pragma once

#include <string>
#include <string_view>

/// The player's progress, as values under keys. Loads and saves work on memory; the frame loop writes what a frame has
/// changed to the file in one transaction. A key that is absent or holds another type loads as its default.
namespace Engine::SaveStore {

/// Reads the file, creating it and its folder if need be. A file that is not a sound database is moved aside. Until
/// this is called, and where nothing can be written, progress is kept in memory only. Returns false, having read and
/// written nothing, while another process has the file open: each would write its own progress over the other's.
bool Open(const std::string& file);
/// Commits, lets go of the file and forgets all values.
void Close();

int LoadInt(std::string_view key, int fallback);
/// A flag is stored as the integer 0 or 1.
bool LoadFlag(std::string_view key, bool fallback);
std::string LoadText(std::string_view key, std::string_view fallback = {});

void SaveInt(std::string_view key, int value);
void SaveFlag(std::string_view key, bool value);
void SaveText(std::string_view key, std::string_view value);

/// For the frame loop.
void Commit();

} // namespace Engine::SaveStore
