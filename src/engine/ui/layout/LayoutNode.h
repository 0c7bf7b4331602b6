#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Geometry.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::Engine {

struct Sprite;

/// One element of a layout file, with its styles and includes resolved. Each reader returns `fallback` for an absent
/// attribute, and a wrong one is a DataError such as `ui/Hud.xml:12: <image alpha="x">: expected a number`.
class LayoutNode {
public:
    /// A name and its value as written.
    struct Attribute {
        std::string name;
        std::string value;
        /// A style may hold attributes that its element has no use for; the element itself may not.
        mutable bool isAccountedFor = false;
    };

    /// Pairs an attribute of an element with the one it becomes on a part of that element.
    using Handover = std::pair<std::string_view, std::string_view>;

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    bool Flag(std::string_view name, bool fallback) const;
    float Number(std::string_view name, float fallback) const;
    int Integer(std::string_view name, int fallback) const;
    /// "x,y", or one number for both.
    Vec2 Pair(std::string_view name, Vec2 fallback) const;
    /// A point of a rectangle: "centre", "top", "bottom-left" and so on, or "x,y" from 0 to 1.
    Vec2 Point(std::string_view name, Vec2 fallback) const;
    /// "left,top,right,bottom", "horizontal,vertical" or one number.
    Insets Sides(std::string_view name, Insets fallback) const;
    /// "#RRGGBB", "#RRGGBBAA" or a colour of the theme.
    Color Tint(std::string_view name, Color fallback) const;
    /// Null for "none".
    const Sprite* Picture(std::string_view name, const Sprite* fallback = nullptr) const;
    /// A key of the text tables.
    std::string TextKey(std::string_view name) const;

    /// The position of the value among `choices`.
    template <class T>
    T Choice(std::string_view name, std::initializer_list<std::string_view> choices, T fallback) const
    {
        return Has(name) ? static_cast<T>(IndexAmong(name, choices)) : fallback;
    }

    /// An element that a compound widget makes for itself, in a style of the theme.
    LayoutNode Part(std::string partTag, std::string_view style, std::initializer_list<Handover> handovers = {}) const;

    /// Adds the attribute, or replaces it.
    void Set(Attribute attribute);

    /// Reports the first attribute that no reader has asked for.
    void ExpectAllRead() const;
    [[noreturn]] void Fail(std::string_view attribute, std::string_view expected) const;

    std::string tag;
    /// The file and the line.
    std::string place;
    std::vector<Attribute> attributes;
    std::vector<LayoutNode> children;

private:
    const std::string* Lookup(std::string_view name) const;
    std::vector<float> Numbers(std::string_view name, std::string_view expected) const;
    int IndexAmong(std::string_view name, std::span<const std::string_view> choices) const;
};

} // namespace Vantor::Engine
