#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::Engine {

/// A named place in the world's tree, with a transform and any number of components.
class Entity final : public Tracked {
    struct Key {};

public:
    /// A root entity. It belongs to the scene being built, or else to the scene last loaded in single mode.
    static Entity& Create(std::string name);
    Entity& CreateChild(std::string name);

    Entity(Key, std::string name) : name(std::move(name)) {}
    ~Entity();

    /// Destroys it with its children at the end of the frame.
    void Destroy();

    /// Makes this entity's root survive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // Components

    /// Builds a T from this entity and `args`.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Find() const
    {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Activity

    /// Enable and disable hooks run inside this call.
    void SetActive(bool isActive);
    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }

    // The tree

    Entity* Parent() const { return parent; }
    const std::vector<Entity*>& Children() const { return children; }

    /// Keeps the local transform and goes last among the new siblings. Null makes it a root.
    void SetParent(Entity* newParent);
    /// Like SetParent, but stays where it is in the world.
    void SetParentInPlace(Entity* newParent);
    /// An index past the end means last.
    void SetSiblingIndex(std::size_t index);

    /// The first descendant of that name, depth first, or null.
    Entity* FindDescendant(std::string_view descendantName) const;

    // The transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { localPosition = position; }
    void SetLocalRotation(Quat rotation) { localRotation = rotation; }
    void SetLocalScale(Vec3 scale) { localScale = scale; }
    void SetLocalScale(float scale) { localScale = Vec3(scale); }

    Vec3 Position() const { return parent ? parent->ToWorld(localPosition) : localPosition; }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position) { localPosition = parent ? parent->ToLocal(position) : position; }
    void SetRotation(Quat rotation);

    /// A zero direction changes nothing.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void Unlink();

    /// Runs the disable and destroy hooks of the subtree, then empties every handle into it.
    void RunDestroyHooks();
    void ExpireSubtree();

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    Entity* parent = nullptr;
    bool active = true;
    bool activeInTree = true;
    /// The scene that unloads this entity while it is a root; 0 for none.
    int scene = 0;
    std::vector<Entity*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

} // namespace Vantor::Engine
