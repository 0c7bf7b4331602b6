/*
 * Keeps the preferences in one locked folder, as a main save and a spare copy of the last one
 * written. Construction claims the folder, then starts from the main save, else from the spare,
 * else from nothing. Each write goes to the main save first and to the spare after it. A file
 * found damaged is renamed, not deleted, which frees its name for a fresh one.
 */
#include "platform/desktop/SqlitePreferences.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "platform/desktop/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Vantor::Platform {

namespace fs = std::filesystem;
namespace Log = Engine::Log;

SqlitePreferences::SqlitePreferences(const fs::path& saveFolder)
{
    try {
        // An absolute path keeps pointing at the same folder if the working directory changes
        // later.
        folder = fs::absolute(saveFolder);
        // The claim comes before loading, because loading may already rename or create files.
        ClaimFolder();
        StartFrom(Load());
    } catch (const std::runtime_error& failure) {
        throw Engine::FatalError(
            fmt::format("the save folder {} cannot be used: {}", saveFolder.string(), failure.what()));
    }
}

void SqlitePreferences::ClaimFolder()
{
    std::error_code failure;
    fs::create_directories(folder, failure);
    // Creating a folder that already exists is no error, so whether it can be written is asked
    // separately.
    if (!failure && access(folder.c_str(), W_OK) != 0)
        failure.assign(errno, std::generic_category());
    if (failure)
        throw std::system_error(failure);

    // The descriptor stays in the member, so the lock file remains open after this function
    // returns.
    if (!lock.emplace(folder / "save.lock", O_RDWR | O_CREAT).TryLock())
        throw std::runtime_error("another copy of the game is already running on it");
}

PreferenceMap SqlitePreferences::Load()
{
    if (std::optional<PreferenceMap> saved = TryRead(SaveName))
        return std::move(*saved);

    const std::optional<PreferenceMap> lastGood = TryRead(LastGoodName);
    if (lastGood)
        Log::Warning("Carrying on from the last good copy of the save");
    PreferenceMap restored = lastGood.value_or(PreferenceMap());
    // The main save is made again at once, from the spare or empty, so a folder that cannot take
    // it fails here and not at the first write.
    SaveFile::Create(folder / SaveName, restored);
    return restored;
}

// Only damage leads to an empty result. Other failures, such as a file that cannot be opened, pass
// to the caller; otherwise a readable save could be taken for a missing one and replaced.
std::optional<PreferenceMap> SqlitePreferences::TryRead(const char* name)
{
    const fs::path file = folder / name;
    try {
        if (fs::exists(file))
            return SaveFile::Read(file);
    } catch (const SaveFile::Damaged& damage) {
        SetAsideDamaged(file, damage.what());
    }
    return std::nullopt;
}

void SqlitePreferences::Write(const PreferenceMap& all)
{
    const fs::path file = folder / SaveName;
    try {
        if (fs::exists(file))
            SaveFile::Update(file, all);
    } catch (const SaveFile::Damaged& damage) {
        SetAsideDamaged(file, damage.what());
    }
    // True when there was no save to begin with, and also when the update found it damaged and its
    // name was freed just above.
    if (!fs::exists(file))
        SaveFile::Create(file, all);

    // Reached only once the main save is written, so a failure there leaves the older spare alone.
    // A failure here is logged and not thrown, since the main save already holds the values.
    try {
        SaveFile::Create(folder / LastGoodName, all);
    } catch (const std::runtime_error& failure) {
        Log::Error("Your progress is saved, but its spare copy is not: {}", failure.what());
    }
}

void SqlitePreferences::WriteCopy(const PreferenceMap& all)
{
    const fs::path copy = UnusedName("as-found");
    SaveFile::Create(copy, all);
    Log::Warning("The save as it was found is kept as {}", copy.string());
}

void SqlitePreferences::SetAsideDamaged(const fs::path& file, const char* damage)
{
    const fs::path aside = UnusedName("damaged");
    SaveFile::Move(file, aside);
    Log::Error("A save file is damaged ({}) and has been set aside as {}", damage, aside.filename().string());
}

fs::path SqlitePreferences::UnusedName(std::string_view label) const
{
    // Takes the first free number, so earlier files are kept: with save.damaged-1.db present, the
    // next is save.damaged-2.db.
    for (int number = 1;; ++number) {
        fs::path name = folder / fmt::format("save.{}-{}.db", label, number);
        if (!fs::exists(name))
            return name;
    }
}

} // namespace Vantor::Platform
