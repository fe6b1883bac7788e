#pragma once

// Private to this folder.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace Engine {

/// The save file: one SQLite table of keys and values.
class Database {
public:
    using Entries = std::map<std::string, std::variant<std::int64_t, std::string>, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}
        /// The file's content is at fault, not the disk or the right to use it.
        bool isDamage;
    };

    /// These throw an Error.
    explicit Database(const std::string& file);
    /// Entries of any other type than integer and text are left out, and left alone.
    Entries ReadAll();
    /// All or nothing.
    void Write(const Entries& entries);

private:
    class Statement;

    void Run(const char* sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace Engine
