#pragma once

#include "engine/assets/Json.h"
#include "framework/utils/Pair.h"
#include "shell/core/Prelude.h"

#include <vector>

/// Pairs as a list of one-member objects, `[{"3":"250"}]`. The value is text, so that no reader rounds it.
namespace Pellmark::ListKeyValuePairConverter {

Json Write(const std::vector<PairIntLong>& pairs);
std::vector<PairIntLong> Read(const Json& json);

} // namespace Pellmark::ListKeyValuePairConverter
