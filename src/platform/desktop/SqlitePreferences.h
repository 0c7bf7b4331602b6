#pragma once

#include "platform/Preferences.h"
#include "platform/desktop/Files.h"

#include <filesystem>
#include <optional>

namespace Vantor::Platform {

/// The preferences in a save folder, which this object keeps to itself for as long as it lives.
class SqlitePreferences final : public PreferenceStore {
public:
    static constexpr const char* SaveName = "save.db";
    static constexpr const char* LastGoodName = "save.last-good.db";

    /// Makes the folder if need be. A FatalError when it cannot be written, or another copy of the game has it.
    explicit SqlitePreferences(const std::filesystem::path& saveFolder);

private:
    void Write(const PreferenceMap& all) override;
    void WriteCopy(const PreferenceMap& all) override;

    void ClaimFolder();
    PreferenceMap Load();
    /// Empty when the file is missing, or was damaged and has been set aside.
    std::optional<PreferenceMap> TryRead(const char* name);
    void SetAsideDamaged(const std::filesystem::path& file, const char* damage);
    std::filesystem::path UnusedName(std::string_view label) const;

    std::filesystem::path folder;
    std::optional<Files::Descriptor> lock;
};

} // namespace Vantor::Platform
