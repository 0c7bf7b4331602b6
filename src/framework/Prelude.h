#pragma once

namespace Vantor::Engine {
}

/// The framework speaks the engine's vocabulary without qualification.
namespace Vantor::Core::Runtime {
using namespace Engine;
} // namespace Vantor::Core::Runtime
