#pragma once

#include <cstdint>

namespace Pellmark::Bench {

/// How many times the heap has been asked for memory since the program began.
std::uint64_t AllocationCount();

} // namespace Pellmark::Bench
