/*
 * Computes the matrix of every node of a model at a moment of its clips, and caches loaded models
 * by name. Sample builds local poses from the clip tracks, mixes in the fading clip, and then
 * multiplies down the tree. Models::Get reads and parses a file the first time its name is asked
 * for and returns the stored model after that.
 */
#include "engine/assets/Model.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Vantor::Engine {
namespace {

using LocalPoses = std::array<NodePose, Model::MaxAnimatedNodes>;

Vec3 Mix(Vec3 from, Vec3 to, float t)
{
    return Lerp(from, to, t);
}

Quat Mix(Quat from, Quat to, float t)
{
    return Blend(from, to, t);
}

template <class Value>
Value ValueAt(const ClipTrack<Value>& track, float time)
{
    // Finds the first key later than the time. With keys at 0, 0.5 and 1, the time 0.75 gives next
    // = 2 and t = 0.5. Outside the keys the nearest end value holds.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
    if (next == 0)
        return track.values.front();
    if (next == track.times.size())
        return track.values.back();
    // The next key is strictly later than the previous one here, so even keys that share a time
    // cannot cause a division by zero.
    const float t = (time - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    return Mix(track.values[next - 1], track.values[next], t);
}

void SampleLocal(const Model& model, ClipMoment moment, LocalPoses& poses)
{
    // Starts from the rest pose, which nodes and properties without a track keep.
    std::ranges::transform(model.nodes, poses.begin(), &ModelNode::rest);
    if (!moment.clip)
        return;
    for (const auto& track : moment.clip->translations)
        poses[track.node].translation = ValueAt(track, moment.time);
    for (const auto& track : moment.clip->rotations)
        poses[track.node].rotation = ValueAt(track, moment.time);
    for (const auto& track : moment.clip->scales)
        poses[track.node].scale = ValueAt(track, moment.time);
}

Mat4 ToMatrix(const NodePose& pose)
{
    // Scaling the columns of the rotation applies scale first, then rotation, then translation.
    const glm::mat3 turn = glm::mat3_cast(pose.rotation);
    return {Vec4(turn[0] * pose.scale.x, 0), Vec4(turn[1] * pose.scale.y, 0), Vec4(turn[2] * pose.scale.z, 0),
            Vec4(pose.translation, 1)};
}

template <class PoseOfNode>
void Compose(const Model& model, PoseOfNode poseOf, std::span<Mat4> matrices)
{
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const int parent = model.nodes[i].parent;
        const Mat4 local = ToMatrix(poseOf(i));
        // The parent's matrix must already be final, which holds because nodes are listed after
        // their parents.
        matrices[i] = parent < 0 ? local : matrices[static_cast<std::size_t>(parent)] * local;
    }
}

} // namespace

std::optional<std::size_t> Model::FindNode(std::string_view nodeName) const
{
    const auto node = std::ranges::find(nodes, nodeName, &ModelNode::name);
    if (node == nodes.end())
        return std::nullopt;
    return static_cast<std::size_t>(node - nodes.begin());
}

const Clip* Model::FindClip(std::string_view clipName) const
{
    const auto clip = std::ranges::find(clips, clipName, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

void Model::Sample(const Pose& pose, std::span<Mat4> matrices) const
{
    // Needs no fixed array, so a model without clips may have more than MaxAnimatedNodes nodes.
    if (!pose.current.clip && !pose.fading.clip) {
        const auto restOf = [this](std::size_t i) { return nodes[i].rest; };
        Compose(*this, restOf, matrices);
        return;
    }

    LocalPoses poses;
    SampleLocal(*this, pose.current, poses);
    if (const float weight = pose.fadingWeight; weight > 0) {
        LocalPoses fading;
        SampleLocal(*this, pose.fading, fading);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The weight belongs to the fading side: 0.25 leaves three quarters of the current
            // clip.
            poses[i] = {Mix(poses[i].translation, fading[i].translation, weight),
                        Mix(poses[i].rotation, fading[i].rotation, weight),
                        Mix(poses[i].scale, fading[i].scale, weight)};
        }
    }
    const auto poseOf = [&poses](std::size_t i) { return poses[i]; };
    Compose(*this, poseOf, matrices);
}

const Model& Models::Get(std::string_view name)
{
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const std::string file = fmt::format("models/{}.glb", name);
    // A map does not move its elements, so references given out earlier survive later loads. If
    // reading or parsing throws, nothing is stored.
    return loaded.emplace(name, Model::Parse(Assets::Read(file), file)).first->second;
}

} // namespace Vantor::Engine
