/*
 * Prints a reported event with its parameters on one line, such as start {level = 3, mode =
 * "easy"} summing 2.5.
 */
#include "platform/scripted/ScriptedReporting.h"

#include <ostream>

namespace Vantor::Platform {

void PrintTo(const EventParameter& parameter, std::ostream* out)
{
    *out << parameter.name << " = ";
    // Text is quoted and numbers are not, so the number 5 can be told from the text "5".
    if (const int* number = std::get_if<int>(&parameter.value))
        *out << *number;
    else
        *out << '"' << std::get<std::string>(parameter.value) << '"';
}

void PrintTo(const ReportedEvent& event, std::ostream* out)
{
    *out << event.name << " {";
    for (std::size_t i = 0; i < event.parameters.size(); ++i) {
        *out << (i > 0 ? ", " : "");
        PrintTo(event.parameters[i], out);
    }
    *out << "}";
    if (event.valueToSum)
        *out << " summing " << *event.valueToSum;
}

} // namespace Vantor::Platform
