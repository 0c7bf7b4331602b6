#pragma once

#include <stdexcept>

namespace Vantor::Engine {

/// A failure the program cannot run on from. It passes every guard and ends the program with its message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file or stored text is missing or wrong. The message names it, the place in it and what was expected.
class DataError : public FatalError {
public:
    using FatalError::FatalError;
};

/// Inside a catch block: logs the exception in flight, or throws it on if it is a FatalError.
void ReportCurrentException();

/// Runs a hook, routine or callback so that an exception ends that call only.
template <class Call>
void Guarded(Call&& call)
{
    try {
        call();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace Vantor::Engine
