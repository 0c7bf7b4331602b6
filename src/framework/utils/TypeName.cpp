/*
 * Demangles a type's name and cuts off its scopes, falling back to the raw name.
 */
#include "framework/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vantor::Core::Runtime {

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searches back from the first '<', so scopes inside template arguments don't count:
    // "A::B<C::D>" gives "B<C::D>".
    const std::size_t lastScope = name.rfind(':', name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 1);
}

} // namespace Vantor::Core::Runtime
