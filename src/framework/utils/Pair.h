#pragma once

namespace Vantor::Core::Runtime {

/// A key with its value.
template <class K, class V>
struct Pair {
    K Key{};
    V Value{};

    bool operator==(const Pair&) const = default;
};

using PairIntLong = Pair<int, long long>;

} // namespace Vantor::Core::Runtime
