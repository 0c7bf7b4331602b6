#pragma once

namespace Vantor::Engine {

class Entity;
class LayoutNode;
class Widget;

/// Makes the entity and widget of an element, and of everything inside it, under `parent`.
Widget& BuildWidget(const LayoutNode& node, Entity& parent);

} // namespace Vantor::Engine
