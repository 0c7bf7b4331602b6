/*
 * Builds views from XML under one root widget and plays pointer gestures on the canvas, stepping
 * the world so that the interface can react.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layouts.h"
#include "support/WorldTest.h"

namespace Vantor::Engine {

/// An empty canvas of 900 x 1600 units, to fill from XML and touch in canvas points.
class UiTest : public WorldTest {
protected:
    const View& Build(std::string_view xml)
    {
        World::Use<Layouts>().Define("test", xml);
        return SpawnFrom<View>("test", root);
    }

    // With no steps there is no move, only press, release and one world step.
    void Tap(Vec2 point) { Drag(point, point, 0); }

    void Drag(Vec2 from, Vec2 to, int steps = 10)
    {
        canvas.PointerDown(canvas.ToPixels(from));
        for (int i = 1; i <= steps; ++i) {
            // The last fraction is 1, so the final move lands exactly on `to` before the release.
            canvas.PointerMove(canvas.ToPixels(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
            Step();
        }
        canvas.PointerUp(canvas.ToPixels(to));
        Step();
    }

    // Declared before `root`, whose initialiser uses it. The base class has built the world by
    // then.
    Canvas& canvas = World::Use<Canvas>();
    Widget& root = canvas.CreateRoot("root");
};

} // namespace Vantor::Engine
