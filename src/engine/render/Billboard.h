#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Stamps.h"

namespace Vantor::Engine {

class QuadList;
struct Viewpoint;

/// A rounded bar in a dark frame, centred on its entity. It faces the camera and is drawn over the whole scene.
class Billboard : public Drawable<Billboard> {
public:
    /// `size` is that of the full bar without its frame, before the entity's scale.
    Billboard(Entity& entity, Vec2 size) : Drawable(entity), size(size) {}

    /// How much of the bar is filled from the left, from 0 to 1.
    void SetFill(float share);
    float Fill() const { return fill; }

    void SetColor(Color newColor) { color = newColor; }
    Color GetColor() const { return color; }
    void SetFrameColor(Color newColor) { frameColor = newColor; }

    void Draw(QuadList& quads, const Viewpoint& viewpoint) const;

private:
    Vec2 size;
    float fill = 1;
    Color color;
    Color frameColor = Color::Rgb(0x1B2440);
    Stamp frameStamp = World::Use<Stamps>().Find("disc");
    Stamp fillStamp = World::Use<Stamps>().Find("bar");
};

} // namespace Vantor::Engine
