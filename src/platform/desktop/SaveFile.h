#pragma once

#include "platform/Preferences.h"

#include <filesystem>
#include <stdexcept>

/// The SQLite file that holds a set of preferences. Whatever fails throws a std::runtime_error that names the file.
namespace Vantor::Platform::SaveFile {

/// The file can be reached, but it is not a whole save.
class Damaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Checks the whole file on the way.
PreferenceMap Read(const std::filesystem::path& file);

/// Replaces the content of an existing file in one durable transaction.
void Update(const std::filesystem::path& file, const PreferenceMap& values);

/// Builds a new file beside `file`, and gives it that name only once it is whole and durable.
void Create(const std::filesystem::path& file, const PreferenceMap& values);

/// Renames the file together with the journal of an unfinished transaction.
void Move(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace Vantor::Platform::SaveFile
