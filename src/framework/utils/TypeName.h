#pragma once

#include <string>
#include <typeinfo>

namespace Vantor::Core::Runtime {

/// A class's name as it is written in the source, without its namespaces. For log lines.
std::string TypeName(const std::type_info& type);

} // namespace Vantor::Core::Runtime
