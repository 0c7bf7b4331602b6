#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Geometry.h"

namespace Vantor::Engine {

struct Sprite;

/// What a widget draws with, in its own local coordinates.
class Painter {
public:
    struct Scope {
        explicit Scope(Painter&) {}
        ~Scope() {}
    };
    void Transform(const Affine&) {}
    void ClipTo(const Rect&) {}
    void ExpectResizing() {}
    bool Shows(const Rect&) const { return true; }
    void FillRect(const Rect&, Color) {}
    void FillTriangle(Vec2, Vec2, Vec2, Color) {}
    void DrawLine(Vec2, Vec2, float, Color) {}
    void DrawSprite(const Sprite&, const Rect&, Color) {}
    void DrawGlint(const Sprite&, const Rect&, Vec2, Vec2, float) {}
    void DrawGlyph(char32_t, Vec2, float, float, Color) {}
};

} // namespace Vantor::Engine
