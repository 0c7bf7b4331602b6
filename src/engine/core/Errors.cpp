/*
 * Sorts the exception in flight by rethrowing it: fatal ones travel on, the rest become log lines.
 */
#include "engine/core/Errors.h"

#include "engine/core/Log.h"

namespace Vantor::Engine {

void ReportCurrentException()
{
    try {
        // With no exception in flight, this ends the program through std::terminate.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception: {}", error.what());
    } catch (...) {
        Log::Error("Exception of an unknown type");
    }
}

} // namespace Vantor::Engine
