#pragma once

namespace Vantor::Engine {
}
namespace Vantor::Platform {
}
namespace Vantor::Core::Runtime {
}

/// The game speaks the engine's and the framework's vocabulary without prefixes.
namespace Pellmark {

using namespace Vantor::Engine;
using namespace Vantor::Core::Runtime;
namespace Platform = Vantor::Platform;

} // namespace Pellmark
