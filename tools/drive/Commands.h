#pragma once

#include <iosfwd>

namespace Pellmark {

class Driver;

/// Runs one command a line and answers each with one line of JSON, until `quit` or the end of the input.
/// False when the last save failed. A FatalError is answered, and then thrown on.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output);

} // namespace Pellmark
