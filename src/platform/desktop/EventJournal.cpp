/*
 * Appends each event to a file as one line of JSON and turns event parameters into a JSON object.
 */
#include "platform/desktop/EventJournal.h"

#include "engine/core/Log.h"
#include "platform/Clock.h"
#include "platform/desktop/Files.h"

#include <fcntl.h>

namespace Vantor::Platform {

using Engine::Json;
namespace fs = std::filesystem;

void EventJournal::Append(std::string_view service, const std::vector<Json::Member>& details)
{
    std::vector<Json::Member> members{{"time", FormatLocalTime(Clock().DeviceNow())}, {"service", service}};
    members.insert(members.end(), details.begin(), details.end());
    const std::string line = Json::Object(members).Dump() + '\n';
    try {
        // The new line counts towards the limit: at 1,048,576 bytes, a file of 1,048,500 still
        // takes a line of 76 bytes, while one of 77 starts a new file.
        if (fs::exists(file) && fs::file_size(file) + line.size() > largestSize)
            fs::rename(file, Files::WithSuffix(file, ".old"));
        // Opened afresh for each line, so no descriptor still points at a file that was renamed.
        Files::Descriptor(file, O_WRONLY | O_CREAT | O_APPEND).Write(line);
    } catch (const std::runtime_error& failure) {
        if (!std::exchange(hasWarned, true))
            Engine::Log::Warning("Events are not being recorded: {}", failure.what());
    }
}

Json ToJson(EventParameters parameters)
{
    std::vector<Json::Member> members;
    for (const auto& [name, value] : parameters)
        members.emplace_back(name, std::visit([](const auto& held) { return Json(held); }, value));
    return Json::Object(members);
}

} // namespace Vantor::Platform
