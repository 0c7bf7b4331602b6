#include "platform/desktop/SaveFile.h"

#include "platform/desktop/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>
#include <utility>

namespace Vantor::Platform::SaveFile {

namespace fs = std::filesystem;

namespace {

/// Long enough for a backup tool to finish reading.
constexpr int BusyMilliseconds = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// One connection. Closing it rolls back a transaction that was not committed.
class Database {
public:
    Database(const fs::path& file, int flags) : file(file)
    {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, BusyMilliseconds);
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Whether there is a row to read.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    int Check(int result) const
    {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
            return result;
        const std::string message = fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection.get()));
        // The statements are fixed, so a plain error means that the table is not what it should be.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
            throw Damaged(message);
        throw std::runtime_error(message);
    }

private:
    fs::path file;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::string TextAt(const Statement& row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))) : "";
}

/// What the game cannot have written is kept as text, for the key's reader to find wrong.
PreferenceValue ValueAt(const Statement& row, int column)
{
    if (sqlite3_column_type(row.get(), column) == SQLITE_INTEGER) {
        if (const sqlite3_int64 number = sqlite3_column_int64(row.get(), column); std::in_range<int>(number))
            return static_cast<int>(number);
    }
    return TextAt(row, column);
}

int Bind(const Statement& statement, int index, int number)
{
    return sqlite3_bind_int(statement.get(), index, number);
}

int Bind(const Statement& statement, int index, const std::string& text)
{
    return sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Store(Database& database, const PreferenceMap& values)
{
    database.Run("BEGIN IMMEDIATE;"
                 "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;"
                 "DELETE FROM preferences");
    const Statement insert = database.Prepare("INSERT INTO preferences VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        database.Check(Bind(insert, 1, key));
        database.Check(std::visit([&](const auto& held) { return Bind(insert, 2, held); }, value));
        database.Step(insert);
        sqlite3_reset(insert.get());
    }
    database.Run("COMMIT");
}

void CheckWhole(Database& database, const fs::path& file)
{
    const Statement check = database.Prepare("SELECT integrity_check, page_count * page_size "
                                             "FROM pragma_integrity_check, pragma_page_count, pragma_page_size");
    if (!database.Step(check) || TextAt(check, 0) != "ok")
        throw Damaged(fmt::format("{}: its pages do not fit together", file.string()));
    // SQLite reads the missing end of a last page as zeros, which can pass for a value.
    if (std::cmp_less(fs::file_size(file), sqlite3_column_int64(check.get(), 1)))
        throw Damaged(fmt::format("{}: it is cut short", file.string()));
}

fs::path JournalOf(const fs::path& file)
{
    return Files::WithSuffix(file, "-journal");
}

} // namespace

PreferenceMap Read(const fs::path& file)
{
    // Writable, so that a transaction cut off by a crash is rolled back.
    Database database(file, SQLITE_OPEN_READWRITE);
    CheckWhole(database, file);

    PreferenceMap values;
    const Statement rows = database.Prepare("SELECT key, value FROM preferences");
    while (database.Step(rows))
        values.emplace(TextAt(rows, 0), ValueAt(rows, 1));
    return values;
}

void Update(const fs::path& file, const PreferenceMap& values)
{
    Database database(file, SQLITE_OPEN_READWRITE);
    database.Run("PRAGMA synchronous = EXTRA");
    Store(database, values);
}

void Create(const fs::path& file, const PreferenceMap& values)
{
    const fs::path draft = Files::WithSuffix(file, ".new");
    fs::remove(draft);
    {
        Database database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.Run("PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL");
        Store(database, values);
    }
    // A journal left by an earlier file of this name would be played into the new one.
    fs::remove(JournalOf(file));
    fs::rename(draft, file);
    Files::Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void Move(const fs::path& from, const fs::path& to)
{
    fs::rename(from, to);
    if (fs::exists(JournalOf(from)))
        fs::rename(JournalOf(from), JournalOf(to));
}

} // namespace Vantor::Platform::SaveFile
