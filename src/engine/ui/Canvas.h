#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace Vantor::Engine {

class TextField;

/// The orders of the canvas's roots; a higher one is in front.
namespace SortOrder {
inline constexpr int Game = 0;
inline constexpr int Splash = 100;
inline constexpr int Adverts = 200;
} // namespace SortOrder

enum class EditKey { Backspace, Enter };

/// The surface that all widgets lie on, and the finger that touches them: World::Use<Canvas>().
/// It is always 900 units wide and as high as the screen's shape makes it, y up from the lower left corner.
/// Pixels count from the screen's upper left corner.
class Canvas : public System {
public:
    static constexpr float Width = 900;

    /// A root and its place among the others.
    struct Root {
        Handle<Widget> widget;
        int sortOrder = 0;
    };

    Canvas() : System(Phase::Input) {}

    Vec2 Size() const;
    float PixelsPerUnit() const;
    Vec2 FromPixels(Vec2 pixel) const;
    Vec2 ToPixels(Vec2 canvasPoint) const;

    /// Gives an entity a widget that covers the canvas. What is spawned under it is drawn and can be touched.
    Widget& AddRoot(Entity& entity, int sortOrder = SortOrder::Game);
    Widget& CreateRoot(std::string name, int sortOrder = SortOrder::Game);
    /// From back to front. A handle may be empty.
    const std::vector<Root>& Roots() const { return roots; }

    /// Draws every root over what the current framebuffer holds. Nothing else here needs a GL context.
    void Draw() const;

    // Input, in pixels. It is queued, and handled at the start of the next step.

    void PointerDown(Vec2 pixel) { queue.push_back({Input::Down, pixel}); }
    void PointerMove(Vec2 pixel) { queue.push_back({Input::Move, pixel}); }
    void PointerUp(Vec2 pixel) { queue.push_back({Input::Up, pixel}); }
    /// Positive notches scroll towards the start of a list.
    void PointerWheel(Vec2 pixel, float notches) { queue.push_back({Input::Wheel, pixel, notches}); }
    void TypeText(std::string utf8) { queue.push_back({.kind = Input::Typing, .text = std::move(utf8)}); }
    void PressKey(EditKey key) { queue.push_back({key == EditKey::Enter ? Input::Enter : Input::Backspace}); }

    /// The frontmost widget that catches a touch at that canvas point, or null.
    Widget* HitTest(Vec2 canvasPoint) const;
    /// Whether a touch at that canvas point lands on the widget or on one of its children, and would be answered.
    bool Reaches(Vec2 canvasPoint, const Widget& widget) const;

    bool IsPointerDown() const { return isDown; }
    /// On the canvas.
    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerOverUi() const { return HitTest(pointer) != nullptr; }
    /// Whether the finger that is down now came down on that widget or one of its children.
    bool IsHolding(const Widget& widget) const { return touched && touched->IsWithin(widget); }

    /// The field that typing goes to, or null.
    TextField* FocusedField() const { return focused.Get(); }
    void Focus(TextField* field);

    /// The finger itself, in canvas points, before any widget hears of it.
    Signal<Vec2> fingerDown;
    Signal<Vec2> fingerMoved;
    Signal<Vec2> fingerUp;

private:
    /// One queued input.
    struct Input {
        enum Kind { Down, Move, Up, Wheel, Typing, Backspace, Enter } kind;
        Vec2 pixel{0};
        float notches = 0;
        std::string text;
    };

    void Step(float dt) override;
    void Dispatch(const Input& input);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Lift(Vec2 point);
    void LetGo();

    static Widget* HitTest(Widget& widget, Vec2 pointInParent);
    static bool Answers(const Widget& widget);
    template <class Offer>
    static Widget* FirstTaker(Widget* touchedWidget, Offer offer);

    std::vector<Root> roots;
    std::vector<Input> queue;
    Vec2 pointer{-1};
    Vec2 pressPoint{0};
    bool isDown = false;
    Handle<Widget> touched;
    Handle<Widget> pressed;
    Handle<Widget> dragged;
    Handle<TextField> focused;
};

} // namespace Vantor::Engine
