#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Stamps.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

class Json;

/// A value that passes through evenly spaced keys over a life.
template <class T>
struct OverLife {
    std::vector<T> keys;

    /// `spent` runs from 0 to 1.
    T At(float spent) const
    {
        const float place = spent * static_cast<float>(keys.size() - 1);
        const auto key = static_cast<std::size_t>(place);
        return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
    }
};

/// A number that each particle draws for itself. A file gives one number or [min, max].
struct Spread {
    float min = 0;
    float max = 0;

    static Spread FromJson(const Json& json);
};

/// Where particles are born, within the layer's `extent` around its `offset`.
enum class EmitterShape { Ball, Ring, Box };
constexpr auto EnumNames(EmitterShape)
{
    return std::array{"ball", "ring", "box"};
}

/// How a particle's quad is turned: to the camera, flat on the ground, or to the camera and along its motion.
enum class ParticleFacing { Camera, Ground, Motion };
constexpr auto EnumNames(ParticleFacing)
{
    return std::array{"camera", "ground", "motion"};
}

/// One kind of particle within an effect. docs/effects.md explains each field.
struct ParticleLayer {
    Stamp stamp{};
    ParticleFacing facing{};
    float additive = 0;
    float forward = 0;

    float delay = 0;
    int burst = 0;
    float rate = 0;

    EmitterShape shape{};
    Vec3 offset{0};
    Vec3 extent{0};

    Spread life;
    Spread speed;
    Vec3 velocity{0};
    float gravity = 0;
    float drag = 0;

    Spread size;
    float stretch = 1;
    Spread angle;
    Spread spin;
    OverLife<float> growth;
    OverLife<Color> color;

    static ParticleLayer FromJson(const Json& json);
};

/// What a ParticleEmitter plays.
struct ParticleEffect {
    /// How long the layers with a rate go on; infinite for an effect that loops until it is stopped.
    float duration = 0;
    std::vector<ParticleLayer> layers;

    static ParticleEffect FromJson(const Json& json);
};

/// The look of a Trail, from its head to its tail.
struct TrailStyle {
    Stamp stamp{};
    float additive = 0;
    float life = 0;
    OverLife<float> width;
    OverLife<Color> color;

    static TrailStyle FromJson(const Json& json);
};

/// The look of a Line.
struct LineStyle {
    Stamp stamp{};
    float additive = 0;
    float width = 0;
    Color color;

    static LineStyle FromJson(const Json& json);
};

/// The content of data/effects.json: World::Use<Effects>(). An unknown name is a DataError.
class Effects {
public:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Effects();

    const ParticleEffect& FindParticles(std::string_view name) const;
    const TrailStyle& FindTrail(std::string_view name) const;
    const LineStyle& FindLine(std::string_view name) const;

    const Table<ParticleEffect>& AllParticles() const { return particles; }
    const Table<TrailStyle>& AllTrails() const { return trails; }
    const Table<LineStyle>& AllLines() const { return lines; }

private:
    Table<ParticleEffect> particles;
    Table<TrailStyle> trails;
    Table<LineStyle> lines;
};

} // namespace Vantor::Engine
