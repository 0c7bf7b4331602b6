#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

/// How a vertex is coloured. A model chooses by the name of the material.
enum class PaintSlot : std::uint8_t { Base, Team, Crown, Glow };
constexpr auto EnumNames(PaintSlot)
{
    return std::array{"base", "team", "crown", "glow"};
}

/// Position and normal are in the space of the vertex's node; the colour is sRGB.
struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
    std::uint16_t node;
    PaintSlot slot;
};

/// A node's place relative to its parent.
struct NodePose {
    Vec3 translation{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
};

/// A rigid part or a marker, with the run of the model's indices that draws it.
struct ModelNode {
    std::string name;
    /// Always listed before its children; -1 for none.
    int parent = -1;
    NodePose rest;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The keys of one property of one node. Times ascend.
template <class Value>
struct ClipTrack {
    std::size_t node = 0;
    std::vector<float> times;
    std::vector<Value> values;
};

/// A named moment of a clip, such as the blow of an attack.
struct ClipEvent {
    std::string name;
    float time = 0;
};

/// One movement of a model's nodes.
struct Clip {
    std::string name;
    float length = 0;
    std::vector<ClipTrack<Vec3>> translations;
    std::vector<ClipTrack<Quat>> rotations;
    std::vector<ClipTrack<Vec3>> scales;
    /// Earliest first.
    std::vector<ClipEvent> events;
};

/// A moment of a clip. Without a clip it is the rest pose.
struct ClipMoment {
    const Clip* clip = nullptr;
    float time = 0;

    bool operator==(const ClipMoment&) const = default;
};

/// A moment of a clip, mixed with what is left of the one before it.
struct Pose {
    ClipMoment current;
    ClipMoment fading;
    float fadingWeight = 0;

    bool operator==(const Pose&) const = default;
};

/// A glTF file in memory: a tree of rigid parts, their triangles merged into one mesh, and the clips that move them.
struct Model {
    /// The most nodes that a model with clips may have.
    static constexpr std::size_t MaxAnimatedNodes = 24;

    /// Reads the bytes of a .glb file; whatever is wrong with them is a DataError that names `source`.
    static Model Parse(std::string_view bytes, std::string source);

    std::optional<std::size_t> FindNode(std::string_view nodeName) const;
    const Clip* FindClip(std::string_view clipName) const;

    /// Writes every node's matrix, from its own space to the model's. `matrices` has room for them all.
    void Sample(const Pose& pose, std::span<Mat4> matrices) const;

    /// The file it came from.
    std::string source;
    std::vector<ModelNode> nodes;
    /// What Sample gives for the rest pose.
    std::vector<Mat4> restMatrices;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Around the rest pose.
    Bounds bounds;
    std::vector<Clip> clips;
};

/// The models read so far, which stay where they are until the world ends: World::Use<Models>().
class Models {
public:
    /// "soldiers/archer_1" is models/soldiers/archer_1.glb.
    const Model& Get(std::string_view name);

private:
    std::map<std::string, Model, std::less<>> loaded;
};

} // namespace Vantor::Engine
