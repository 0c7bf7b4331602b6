#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Effects.h"

#include <string_view>

namespace Vantor::Engine {

class QuadList;
struct Viewpoint;

/// A straight ribbon between two points in the world, with a stamp that repeats along it: a beam.
class Line : public Drawable<Line> {
public:
    /// `style` names one of the "lines" in data/effects.json.
    Line(Entity& entity, std::string_view style);

    void SetEnds(Vec3 newFrom, Vec3 newTo);

    /// How many times the stamp fits between the ends.
    void SetRepeats(float count) { repeats = count; }

    /// Shifts the stamp by that many repeats; a negative amount makes it flow from the first end to the second.
    void Scroll(float amount);

    void Draw(QuadList& quads, const Viewpoint& viewpoint) const;

private:
    const LineStyle& style;
    Vec3 from{0};
    Vec3 to{0};
    float repeats = 1;
    float offset = 0;
};

} // namespace Vantor::Engine
