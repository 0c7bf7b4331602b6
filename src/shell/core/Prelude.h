#pragma once

namespace Vantor::Engine {
}
namespace Vantor::Platform {
}
namespace Vantor::Core::Runtime {
}
namespace Vantor::Ads {
}
namespace Vantor::Tracking {
}

/// The game speaks the vocabulary of the engine, the framework and its services without prefixes.
namespace Pellmark {

using namespace Vantor::Engine;
using namespace Vantor::Core::Runtime;
using namespace Vantor::Ads;
using namespace Vantor::Tracking;
namespace Platform = Vantor::Platform;

} // namespace Pellmark
