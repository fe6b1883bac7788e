/*
 * Keeps keys and values in a SQLite table through one connection. Work goes through Statement, and
 * Check turns a failing status into an Error that says whether the file itself is at fault.
 * ReadAll also creates the table, so on a new file it has to come before Write.
 */
#include "Engine/Save/Database.h"

#include <sqlite3.h>

namespace Engine {

// Owns one prepared statement and finalizes it at the end of its scope. A copy would finalize the
// same handle twice. It refers to the database and must not outlive it.
class Database::Statement {
public:
    Statement(const Database& database, const char* sql) : m_database(database) {
        database.Check(sqlite3_prepare_v2(database.m_connection.get(), sql, -1, &m_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::int64_t value) { m_database.Check(sqlite3_bind_int64(m_handle, index, value)); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the string must stay
        // alive and unchanged while it is bound. In Write the entries outlive the statement.
        m_database.Check(sqlite3_bind_text(m_handle, index, value.data(), int(value.size()), SQLITE_STATIC));
    }

    /// Runs up to the next row; false, and ready to run again, when there is none.
    bool Step() {
        const int status = sqlite3_step(m_handle);
        if (status == SQLITE_ROW)
            return true;
        // Without the reset after the last row, the next Bind on this statement would be refused.
        m_database.Check(status == SQLITE_DONE ? sqlite3_reset(m_handle) : status);
        return false;
    }

    int Type(int column) const { return sqlite3_column_type(m_handle, column); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(m_handle, column); }
    std::string Text(int column) const {
        // The text is fetched before its length, because fetching may convert the value. A NULL
        // gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
        return text ? std::string(text, std::size_t(sqlite3_column_bytes(m_handle, column))) : "";
    }

private:
    const Database& m_database;
    sqlite3_stmt* m_handle = nullptr;
};

Database::Database(const std::string& file) : m_connection(nullptr, sqlite3_close) {
    constexpr int kLockPatienceMs = 200;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Ownership is taken before the check, as SQLite usually hands out a connection even when
    // opening fails: it must be closed, and Check reads the message from it.
    m_connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, kLockPatienceMs);
}

Database::Entries Database::ReadAll() {
    if (Statement check(*this, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw Error("the database is damaged", true);
    Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    // A table of that name but of another shape must show now, not at the first purchase.
    const Statement writable(*this, "INSERT INTO entries(key, value) VALUES(1, 1) ON CONFLICT(key) DO NOTHING");

    Entries entries;
    for (Statement rows(*this, "SELECT key, value FROM entries"); rows.Step();) {
        if (rows.Type(1) == SQLITE_INTEGER)
            entries[rows.Text(0)] = rows.Integer(1);
        else if (rows.Type(1) == SQLITE_TEXT)
            entries[rows.Text(0)] = rows.Text(1);
    }
    return entries;
}

void Database::Write(const Entries& entries) {
    // IMMEDIATE takes the write lock now, so a busy file fails here, before anything is put. It
    // stands outside the try because there is no transaction to roll back yet.
    Run("BEGIN IMMEDIATE");
    try {
        Statement put(*this, "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
        for (const auto& [key, value] : entries) {
            put.Bind(1, key);
            std::visit([&put](const auto& held) { put.Bind(2, held); }, value);
            put.Step();
        }
        Run("COMMIT");
    } catch (const Error&) {
        // The result is ignored: SQLite may have rolled back by itself, and the first error is the
        // one to pass on.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Run(const char* sql) {
    Statement(*this, sql).Step();
}

void Database::Check(int status) const {
    // Our statements are fixed, so a plain SQL error also means that the file is not what we wrote.
    if (status != SQLITE_OK)
        throw Error(sqlite3_errmsg(m_connection.get()),
                    status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR);
}

} // namespace Engine
