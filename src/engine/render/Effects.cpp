/*
 * Reads the effects file into three tables keyed by name and hands out entries from them. The
 * constructor fills the tables through ReadTable, and the FromJson functions check values as they
 * read, so mistakes come to light on loading and not when an effect is played. The Find methods
 * return references into the tables, which no method changes after construction, so they hold as
 * long as the Effects object does.
 */
#include "engine/render/Effects.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/Errors.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <limits>

namespace Vantor::Engine {

namespace {

constexpr std::string_view File = "data/effects.json";
constexpr int MaxCount = 1000;

Stamp ReadStamp(const Json& json)
{
    // The name is checked while the JSON value is at hand, before Find is asked for the stamp.
    const auto name = json.Get<std::string>();
    json.Expect(Assets::Exists(Stamps::AssetOf(name)), "the name of a picture in sprites/stamps");
    return World::Use<Stamps>().Find(name);
}

template <class T>
OverLife<T> ReadOverLife(const Json& json)
{
    // A lone value becomes a single key, which OverLife::At blends with itself and so keeps
    // constant. With three keys, 0.75 of a life gives place 1.5, halfway between the second and
    // the third.
    OverLife<T> value{json.IsArray() ? json.Get<std::vector<T>>() : std::vector{json.Get<T>()}};
    // At subtracts one from the number of keys, which would wrap around for an empty list.
    json.Expect(!value.keys.empty(), "at least one value");
    return value;
}

/// Zero when it is absent.
template <class T>
T ReadUpTo(const Json& json, std::string_view key, T max)
{
    // T follows from `max`: 1.0f reads a float and MaxCount an int. The rate names float
    // explicitly, or fractions of a particle per unit of time would be lost to an int.
    return json.Has(key) ? json[key].GetInRange<T>(0, max) : 0;
}

Spread ReadPositiveSpread(const Json& json)
{
    const auto spread = json.Get<Spread>();
    // Spread::FromJson has made sure that min is not above max, so this test covers both ends.
    json.Expect(spread.min > 0, "numbers above zero");
    return spread;
}

template <class T>
Effects::Table<T> ReadTable(const Json& json)
{
    Effects::Table<T> table;
    // Should a name occur twice among the members, emplace keeps the first.
    for (const Json::Member& member : json.Members())
        table.emplace(member.first, member.second.Get<T>());
    return table;
}

template <class T>
const T& Find(const Effects::Table<T>& table, std::string_view section, std::string_view name)
{
    // The table's std::less<> lets a string_view be looked up without building a string. The
    // section serves only the error message, so callers must pass the one that belongs to the
    // table.
    const auto entry = table.find(name);
    if (entry == table.end())
        throw DataError(fmt::format("{}: {}: expected a member \"{}\"", File, section, name));
    return entry->second;
}

} // namespace

Spread Spread::FromJson(const Json& json)
{
    // A lone number fills both ends, so 2 becomes 2 to 2. Equal ends pass the check below, while
    // [3, 1] is refused.
    const Vec2 ends = json.IsArray() ? json.Get<Vec2>() : Vec2(json.Get<float>());
    json.Expect(ends.x <= ends.y, "the smaller number first");
    return {ends.x, ends.y};
}

ParticleLayer ParticleLayer::FromJson(const Json& json)
{
    // Both are read as zero when absent, so a layer with neither would have no source of
    // particles.
    json.Expect(json.Has("burst") || json.Has("rate"), R"(a "burst" or a "rate")");
    // Designated initialisers must follow the order in which ParticleLayer declares its fields, so
    // a new field goes to the same place in both. Stamp, life, size and color are read without a
    // fallback; the others may be left out.
    return {
        .stamp = ReadStamp(json["stamp"]),
        .facing = json.GetOr("facing", ParticleFacing::Camera),
        .additive = ReadUpTo(json, "additive", 1.0f),
        .forward = ReadUpTo(json, "forward", 5.0f),
        .delay = ReadUpTo(json, "delay", 60.0f),
        .burst = ReadUpTo(json, "burst", MaxCount),
        .rate = ReadUpTo<float>(json, "rate", MaxCount),
        .shape = json.GetOr("shape", EmitterShape::Ball),
        .offset = json.GetOr("offset", Vec3(0)),
        .extent = json.GetOr("extent", Vec3(0)),
        .life = ReadPositiveSpread(json["life"]),
        .speed = json.GetOr("speed", Spread{}),
        .velocity = json.GetOr("velocity", Vec3(0)),
        .gravity = json.GetOr("gravity", 0.0f),
        .drag = ReadUpTo(json, "drag", 100.0f),
        .size = ReadPositiveSpread(json["size"]),
        .stretch = json.GetOr("stretch", 1.0f),
        .angle = json.GetOr("angle", Spread{}),
        .spin = json.GetOr("spin", Spread{}),
        .growth = json.Has("growth") ? ReadOverLife<float>(json["growth"]) : OverLife<float>{{1}},
        .color = ReadOverLife<Color>(json["color"]),
    };
}

ParticleEffect ParticleEffect::FromJson(const Json& json)
{
    // For a looping effect any "duration" in the file is not even read.
    const bool loops = json.GetOr("loop", false);
    return {loops ? std::numeric_limits<float>::infinity() : ReadUpTo(json, "duration", 60.0f),
            json["layers"].Get<std::vector<ParticleLayer>>()};
}

TrailStyle TrailStyle::FromJson(const Json& json)
{
    // The values are matched by position. `additive` and `life` are both floats, so swapping them
    // would still compile.
    return {ReadStamp(json["stamp"]), ReadUpTo(json, "additive", 1.0f), json["life"].GetPositive<float>(),
            ReadOverLife<float>(json["width"]), ReadOverLife<Color>(json["color"])};
}

LineStyle LineStyle::FromJson(const Json& json)
{
    return {ReadStamp(json["stamp"]), ReadUpTo(json, "additive", 1.0f), json["width"].GetPositive<float>(),
            json.GetOr("color", Colors::White)};
}

Effects::Effects()
{
    // Filling the tables calls World::Use<Stamps>() through ReadStamp, so stamps must be
    // obtainable by the time Effects is built.
    const Json json = Json::Load(File);
    particles = ReadTable<ParticleEffect>(json["particles"]);
    trails = ReadTable<TrailStyle>(json["trails"]);
    lines = ReadTable<LineStyle>(json["lines"]);
}

const ParticleEffect& Effects::FindParticles(std::string_view name) const
{
    return Find(particles, "particles", name);
}

const TrailStyle& Effects::FindTrail(std::string_view name) const
{
    return Find(trails, "trails", name);
}

const LineStyle& Effects::FindLine(std::string_view name) const
{
    return Find(lines, "lines", name);
}

} // namespace Vantor::Engine
