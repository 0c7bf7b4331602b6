/*
 * Adds the component to the TickManager and takes it out again, with isAdded keeping it to one
 * entry however often the hooks run.
 */
#include "framework/tick/TickableBehaviour.h"

#include "framework/tick/TickManager.h"

#include <utility>

namespace Vantor::Core::Runtime {

void TickableBehaviour::OnTickableEnabled()
{
    if (isAdded)
        return;
    TickManager::Instance->AddTickable(*this);
    isAdded = true;
}

void TickableBehaviour::OnTickableDisabled()
{
    if (std::exchange(isAdded, false) && TickManager::Instance)
        TickManager::Instance->RemoveTickable(*this);
}

} // namespace Vantor::Core::Runtime
