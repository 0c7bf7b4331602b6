/*
 * Converts the bytes of a .glb file into a Model and rejects whatever the rest of the engine could
 * not use. The constructor parses the container, then Read walks the scene from its roots, reads
 * the clips and measures the rest pose. Nodes come first because clip channels find their targets
 * through nodeOf, which the walk fills. Indices into the file go through At, and accessor data
 * through ReadElements, so bounds are checked in those two places. The place text gives errors
 * their context.
 */
#include "engine/assets/Model.h"
#include "engine/core/Enums.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace Vantor::Engine {
namespace {

/// Turns a glTF document into a Model, trusting none of its indices or sizes.
class ModelReader {
public:
    ModelReader(std::string_view bytes, std::string source)
    {
        model.source = std::move(source);
        std::string error;
        std::string warning;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        // The parser's message may span several lines; the first one is kept.
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data,
                                                       static_cast<unsigned>(bytes.size())))
            Fail(fmt::format("binary glTF ({})", error.substr(0, error.find('\n'))));
    }

    // Moves the finished model out, so it runs on a temporary reader and only once.
    Model Read() &&
    {
        nodeOf.resize(file.nodes.size());
        // A file without a default scene has -1 there, which becomes scene 0. Nodes outside the
        // chosen scene are left out.
        for (const int root : At(file.scenes, std::max(file.defaultScene, 0), "scene").nodes)
            ReadNode(root, -1);
        Expect(!model.indices.empty(), "at least one triangle");
        // Model::Sample keeps the poses of animated models in arrays of this size.
        Expect(file.animations.empty() || model.nodes.size() <= Model::MaxAnimatedNodes,
               fmt::format("at most {} nodes in a model with clips", Model::MaxAnimatedNodes));
        for (const tinygltf::Animation& animation : file.animations)
            ReadClip(animation);
        MeasureRestPose();
        return std::move(model);
    }

private:
    [[noreturn]] void Fail(std::string_view expected) const
    {
        throw DataError(fmt::format("{}: {}expected {}", model.source, place, expected));
    }

    void Expect(bool holds, std::string_view expected) const
    {
        if (!holds)
            Fail(expected);
    }

    // Also covers the -1 that glTF readers use for an absent reference, so a missing material or
    // accessor fails here.
    template <class T>
    const T& At(const std::vector<T>& table, int index, std::string_view what) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= table.size())
            Fail(fmt::format("an existing {}", what));
        return table[static_cast<std::size_t>(index)];
    }

    /// Copies the leading bytes of each of an accessor's elements into a T.
    template <class T>
    std::vector<T> ReadElements(const tinygltf::Accessor& accessor) const
    {
        const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& data = At(file.buffers, view.buffer, "buffer").data;
        const int signedStride = accessor.ByteStride(view);
        // ByteStride is negative for a layout it cannot use, so it is compared while still signed.
        // A count above zero keeps count - 1 from wrapping and lets callers use back() and max().
        Expect(signedStride >= static_cast<int>(sizeof(T)) && accessor.count > 0, "an accessor with elements");
        const auto stride = static_cast<std::size_t>(signedStride);
        // Each number is first held to the size of the buffer, so that the sum cannot wrap. The
        // last element needs only its own bytes: 3 elements of 12 bytes at a stride of 16 take 2 *
        // 16 + 12 = 44.
        Expect(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size() &&
                   view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + sizeof(T) <= data.size(),
               "an accessor that stays inside its buffer");

        std::vector<T> elements(accessor.count);
        // Copies bytes because the data may not be aligned for T.
        for (std::size_t i = 0; i < elements.size(); ++i)
            std::memcpy(&elements[i], &data[view.byteOffset + accessor.byteOffset + i * stride], sizeof(T));
        return elements;
    }

    template <int Width>
    std::vector<glm::vec<Width, float>> ReadVectors(int index) const
    {
        const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
        Expect(accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT, "floating-point values");
        auto vectors = ReadElements<glm::vec<Width, float>>(accessor);
        // One infinity or NaN spoils the sum of squares, so a single test covers all components.
        // It also refuses values whose square overflows a float, such as 1e20.
        const auto isFinite = [](auto vector) { return std::isfinite(glm::dot(vector, vector)); };
        Expect(std::ranges::all_of(vectors, isFinite), "finite numbers");
        return vectors;
    }

    std::vector<Vec3> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name) const
    {
        Expect(primitive.attributes.contains(name), "the attribute " + name);
        return ReadVectors<3>(primitive.attributes.at(name));
    }

    std::vector<std::uint32_t> ReadIndices(int index) const
    {
        // Narrow indices are widened, so the model has a single index type.
        const auto widened = [](const auto& list) { return std::vector<std::uint32_t>(list.begin(), list.end()); };
        const tinygltf::Accessor& accessor = At(file.accessors, index, "list of indices");
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return widened(ReadElements<std::uint8_t>(accessor));
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return widened(ReadElements<std::uint16_t>(accessor));
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadElements<std::uint32_t>(accessor);
        default:
            Fail("unsigned indices");
        }
    }

    NodePose ReadRestPose(const tinygltf::Node& node) const
    {
        // Clips replace translation, rotation and scale separately, which a ready-made matrix does
        // not offer.
        Expect(node.matrix.empty(), "translation, rotation and scale in place of a matrix");
        NodePose pose;
        // A property that the file leaves out has an empty list, and the default of NodePose
        // stays.
        if (const auto& v = node.translation; v.size() == 3)
            pose.translation = Vec3(v[0], v[1], v[2]);
        // glTF stores x, y, z, w, while the constructor takes w first.
        if (const auto& v = node.rotation; v.size() == 4)
            pose.rotation = Quat(glm::dquat(v[3], v[0], v[1], v[2]));
        if (const auto& v = node.scale; v.size() == 3)
            pose.scale = Vec3(v[0], v[1], v[2]);
        return pose;
    }

    // Adds a node and then its subtree, depth first, so a parent always has a lower index than its
    // children.
    void ReadNode(int index, int parent)
    {
        const tinygltf::Node& node = At(file.nodes, index, "node");
        place = fmt::format("node \"{}\": ", node.name);
        const std::size_t own = model.nodes.size();
        // The slot is claimed before the children are visited. A node with two parents, or one
        // that is its own ancestor, finds it taken, which also ends the recursion on a cycle.
        Expect(!std::exchange(nodeOf[static_cast<std::size_t>(index)], own), "one place in the tree");
        // Vertices store the node in 16 bits, so 65535 is the last index that fits.
        Expect(own <= std::numeric_limits<std::uint16_t>::max(), "fewer nodes");

        // The triangles of this node are added before those of its children, so they form one
        // unbroken run of indices.
        const auto firstIndex = static_cast<std::uint32_t>(model.indices.size());
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : At(file.meshes, node.mesh, "mesh").primitives)
                ReadPrimitive(primitive, static_cast<std::uint16_t>(own));
        }
        const auto indexCount = static_cast<std::uint32_t>(model.indices.size()) - firstIndex;
        model.nodes.push_back({node.name, parent, ReadRestPose(node), firstIndex, indexCount});
        for (const int child : node.children)
            ReadNode(child, static_cast<int>(own));
        place.clear();
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, std::uint16_t node)
    {
        // The material's name alone selects the slot; nothing else of the material is read.
        const auto slot = EnumFromName<PaintSlot>(At(file.materials, primitive.material, "material").name);
        Expect(slot.has_value(), "a material named base, team, crown or glow");
        const std::vector<Vec3> positions = ReadAttribute(primitive, "POSITION");
        const std::vector<Vec3> normals = ReadAttribute(primitive, "NORMAL");
        const std::vector<Vec3> colors = ReadAttribute(primitive, "COLOR_0");
        const std::vector<std::uint32_t> indices = ReadIndices(primitive.indices);
        Expect(normals.size() == positions.size() && colors.size() == positions.size(), "attributes of one length");
        Expect(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0, "triangles");
        // The list cannot be empty here, which max requires.
        Expect(std::ranges::max(indices) < positions.size(), "indices of existing vertices");

        const auto firstVertex = static_cast<std::uint32_t>(model.vertices.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            model.vertices.push_back({positions[i], normals[i], colors[i], node, *slot});
        // Indices count from the start of their primitive. With 24 vertices already in the model,
        // index 2 becomes 26.
        for (const std::uint32_t index : indices)
            model.indices.push_back(firstVertex + index);
    }

    void ReadClip(const tinygltf::Animation& animation)
    {
        place = fmt::format("clip \"{}\": ", animation.name);
        // The reference stays valid because no other clip is added until this one is done.
        Clip& clip = model.clips.emplace_back(Clip{.name = animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            ReadChannel(channel, At(animation.samplers, channel.sampler, "sampler"), clip);
        Expect(clip.length > 0, "a length above zero");
        // Events come after the channels, since they are checked against the length that the
        // channels set.
        if (animation.extras.Has("events"))
            ReadEvents(animation.extras.Get("events"), clip);
    }

    void ReadChannel(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler, Clip& clip)
    {
        // Translates the file's node index into the model's. It is empty for a node that the scene
        // does not reach.
        const std::optional<std::size_t> node = At(nodeOf, channel.target_node, "node");
        Expect(node.has_value(), "a node of the scene");
        Expect(sampler.interpolation == "LINEAR", "linear interpolation");
        std::vector<float> times;
        for (const auto time : ReadVectors<1>(sampler.input))
            times.push_back(time.x);
        Expect(std::ranges::is_sorted(times), "ascending key times");
        // ValueAt uses one index for both times and values, so the lists must match in length.
        Expect(At(file.accessors, sampler.output, "accessor").count == times.size(), "a value for every key");
        // The clip lasts until the latest key of any channel: channels that end at 0.8 and 1.2
        // give 1.2.
        clip.length = std::max(clip.length, times.back());

        if (channel.target_path == "translation") {
            clip.translations.push_back({*node, std::move(times), ReadVectors<3>(sampler.output)});
        } else if (channel.target_path == "scale") {
            clip.scales.push_back({*node, std::move(times), ReadVectors<3>(sampler.output)});
        } else {
            Expect(channel.target_path == "rotation", "a translation, rotation or scale channel");
            auto& track = clip.rotations.emplace_back(ClipTrack<Quat>{*node, std::move(times)});
            // Stored at unit length, as a rotation needs; w goes first here too.
            for (const Vec4 v : ReadVectors<4>(sampler.output))
                track.values.push_back(glm::normalize(Quat(v.w, v.x, v.y, v.z)));
        }
    }

    void ReadEvents(const tinygltf::Value& events, Clip& clip) const
    {
        for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
            const tinygltf::Value& event = events.Get(i);
            Expect(event.Has("name") && event.Get("name").IsString() && event.Has("time") &&
                       event.Get("time").IsNumber(),
                   "events with a name and a time");
            const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
            Expect(time >= 0 && time <= clip.length, "events inside the clip");
            clip.events.push_back({event.Get("name").Get<std::string>(), time});
        }
        // Events at the same time keep the order of the file.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    }

    void MeasureRestPose()
    {
        model.restMatrices.resize(model.nodes.size());
        // An empty pose has no clip, so this gives the rest matrices whatever the number of nodes.
        model.Sample({}, model.restMatrices);
        // Starts inside out, so the first point sets both corners. Read has already made sure that
        // there is a triangle.
        model.bounds = {Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
        for (const ModelVertex& vertex : model.vertices) {
            // Vertices are in the space of their node, so each is moved into the model's space
            // before it is measured.
            const Vec3 point = model.restMatrices[vertex.node] * Vec4(vertex.position, 1);
            model.bounds = {glm::min(model.bounds.min, point), glm::max(model.bounds.max, point)};
        }
    }

    tinygltf::Model file;
    Model model;
    /// Where each of the file's nodes went in the model.
    std::vector<std::optional<std::size_t>> nodeOf;
    /// What is being read, for messages.
    std::string place;
};

} // namespace

Model Model::Parse(std::string_view bytes, std::string source)
{
    return ModelReader(bytes, std::move(source)).Read();
}

} // namespace Vantor::Engine
