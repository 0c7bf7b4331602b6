/*
 * Write stores nothing and can be made to fail through isDiskFull, while WriteCopy keeps its
 * latest copy where it can be inspected.
 */
#pragma once

#include "platform/Preferences.h"

#include <optional>
#include <stdexcept>

namespace Vantor::Platform {

/// Preferences that never leave memory.
class ScriptedPreferences final : public PreferenceStore {
public:
    using PreferenceStore::StartFrom;

    bool isDiskFull = false;
    std::optional<PreferenceMap> copySetAside;

private:
    void Write(const PreferenceMap& /*all*/) override
    {
        if (isDiskFull)
            throw std::runtime_error("the disk is full");
    }

    // Does not look at isDiskFull, so a copy succeeds even while Write throws.
    void WriteCopy(const PreferenceMap& all) override { copySetAside = all; }
};

} // namespace Vantor::Platform
