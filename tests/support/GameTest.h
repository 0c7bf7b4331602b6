#pragma once

#include "drive/Driver.h"
#include "engine/assets/Json.h"
#include "support/Printers.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace Pellmark {

/// The whole game on a save folder of its own. An error that was logged and not taken fails the test.
///
///     SetPref("Gem", 50);
///     SetRemote("is_talent_view", false);
///     Start();
///     Game().Tap("MainBottomUIPanel.OnFightClick");
class GameTest : public testing::Test {
protected:
    GameTest()
    {
        for (const auto& [key, value] : Vantor::Engine::Json::Load("config/remote.json").Members())
            remoteValues[key] = value;
    }

    void TearDown() override
    {
        if (!driver)
            return;
        driver->Quit();
        EXPECT_THAT(driver->Errors(), testing::IsEmpty());
    }

    /// Made at its first use, so change `options` before that.
    Driver& Game()
    {
        if (!driver) {
            options.saveFolder = folder / "save";
            options.remote = WriteRemoteValues();
            driver.emplace(options);
        }
        return *driver;
    }

    /// Only while the game is not running.
    void SetPref(std::string_view key, Vantor::Platform::PreferenceValue value) { Game().Set(key, std::move(value)); }

    /// Changes one of the shipped remote values, from the next start on.
    void SetRemote(const std::string& key, Vantor::Engine::Json value)
    {
        remoteValues[key] = std::move(value);
        WriteRemoteValues();
    }

    void Start() { Game().Start(); }
    void Restart(double secondsAway = 0) { Game().Restart(secondsAway); }

    /// What the last flush stored. A missing key, or one of the other type, throws.
    int SavedInt(const std::string& key) { return std::get<int>(Game().Prefs().at(key)); }
    std::string SavedString(const std::string& key) { return std::get<std::string>(Game().Prefs().at(key)); }

    /// The analytics events since the last look.
    std::vector<std::string> TakeEventNames()
    {
        std::vector<std::string> names;
        for (Vantor::Platform::ReportedEvent& event : Game().Events())
            names.push_back(std::move(event.name));
        return names;
    }

    Vantor::TemporaryFolder folder;
    DriverOptions options;

private:
    std::filesystem::path WriteRemoteValues() const
    {
        return folder.Write("remote.json",
                            Vantor::Engine::Json::Object({remoteValues.begin(), remoteValues.end()}).Dump());
    }

    std::map<std::string, Vantor::Engine::Json> remoteValues;
    std::optional<Driver> driver;
};

} // namespace Pellmark
