/*
 * Fills the remote values twice: the constructor sets the initial ones, and the fetch signal
 * replaces them with what the service answers. Each answer is also tracked and logged. Regional
 * overrides come last, and then the event tells the rest of the game.
 */
#include "shell/data/RemoteConfigManager.h"

#include "platform/Device.h"
#include "services/tracking/TrackingManager.h"
#include "shell/data/RemoteKeys.h"

namespace Pellmark {

namespace {

template <class Value>
void Track(std::string_view key, const Value& value)
{
    // The value is part of the event's name, as in "shop_type_1".
    TrackingManager::TrackEvent(fmt::format("{0}_{1}", key, value));
    Log::Info("<color=cyan>{0} = {1}</color>", key, value);
}

Platform::RemoteValue GetAndTrack(const RemoteKey& key)
{
    const Platform::RemoteConfigService& service = Platform::RemoteConfig();
    // The alternative that `initial` holds picks the getter, and `assign` expects the same one
    // back.
    if (std::holds_alternative<bool>(key.initial)) {
        const bool flag = service.GetBool(key.name);
        Track(key.name, flag ? "True" : "False");
        return flag;
    }
    if (std::holds_alternative<std::string>(key.initial)) {
        std::string text = service.GetString(key.name);
        Track(key.name, text);
        return text;
    }
    const std::int64_t number = service.GetLong(key.name);
    Track(key.name, number);
    return number;
}

bool ReadGroup(const RemoteKeyGroup& group, RemoteValues& values)
{
    // The first bad value ends the group: keys before it keep what was read, keys after it keep
    // their earlier values. Other exceptions pass through.
    try {
        for (const RemoteKey& key : group.keys)
            key.assign(values, GetAndTrack(key));
        return true;
    } catch (const std::invalid_argument& error) {
        Log::Error("{}", group.failure);
        Log::Error("{}", error.what());
        return false;
    }
}

} // namespace

const RemoteValues& Remote()
{
    return *RemoteConfigManager::Instance;
}

RemoteConfigManager::RemoteConfigManager(Entity& entity, bool isRemoteConfig)
    : Singleton(entity, Persistence::AcrossScenes), isRemoteConfig(isRemoteConfig)
{
    // Done here so that Remote() has usable values before any fetch completes.
    for (const RemoteKeyGroup& group : RemoteKeyGroups()) {
        for (const RemoteKey& key : group.keys)
            key.assign(*this, key.initial);
    }
}

void RemoteConfigManager::Init()
{
    TrackingManager::TrackUserProperty(TrackingUserProperty::IS_DEVELOPER, "false");
    initializer.InitRemoteConfig();
    // Without isRemoteConfig the fetch is still made, but its result is not read.
    if (isRemoteConfig)
        initializer.OnRemoteConfigFetchSuccess.Add(this, &RemoteConfigManager::OnRemoteConfigFetched);
}

void RemoteConfigManager::OnRemoteConfigFetched()
{
    initializer.OnRemoteConfigFetchSuccess.Remove(this);
    bool wasLastGroupRead = false;
    // Each pass overwrites the flag, so only the last group, which holds is_china, decides about
    // the overrides. They must follow the loop, or the reads would undo them.
    for (const RemoteKeyGroup& group : RemoteKeyGroups())
        wasLastGroupRead = ReadGroup(group, *this);
    if (wasLastGroupRead)
        ApplyRegionalOverrides();
    EventManager::Instance().Raise(RemoteConfigFetched{});
}

void RemoteConfigManager::ApplyRegionalOverrides()
{
    using enum Platform::SystemLanguage;
    const auto language = Platform::Device().Language();
    if (language == Chinese || language == ChineseSimplified || language == ChineseTraditional)
        IsChina = true;
    // Either the server or the device language can set IsChina; the language never clears it.
    if (IsChina) {
        shopType = 1;
        isSpecialOfferView = false;
    }
}

} // namespace Pellmark
