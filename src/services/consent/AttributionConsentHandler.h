#pragma once

#include "framework/events/GameEvent.h"
#include "framework/singleton/Singleton.h"
#include "platform/Region.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// The consent dialog is due.
struct ConsentShowEvent : GameEvent {};

/// Decides whether the player must be asked before attribution may collect data, and keeps the answer.
class AttributionConsentHandler : public Singleton<AttributionConsentHandler> {
public:
    explicit AttributionConsentHandler(Entity& entity) : Singleton(entity, Persistence::AcrossScenes) {}

    void CheckAttributionConsent();
    void OnConsentStatusChanged() { CheckAttributionConsent(); }

    /// Stores the player's agreement at once, and for good.
    static void GrantConsent();

    /// Stays set for a dialog that does not exist yet, and is cleared by the dialog as it opens.
    bool ShouldShowConsent = false;

private:
    void OnStart() override;
    void CheckEEARegionCallback(Platform::EeaStatus status);

    static bool IsConsentGranted();

    bool isRegionCheckDone = false;
    Platform::EeaStatus eeaRegionStatus = Platform::EeaStatus::NotInEea;
};

} // namespace Pellmark
