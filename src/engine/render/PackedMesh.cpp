/*
 * Converts a model's vertices to the GPU layout and, for models with clips, appends the outline's
 * vertices and triangles after the model's own.
 */
#include "engine/render/PackedMesh.h"

#include "engine/assets/Model.h"

#include <map>
#include <tuple>

namespace Vantor::Engine {

namespace {

PackedMesh::Vertex Pack(const ModelVertex& vertex)
{
    const Pixel color = Pixel::From({vertex.color.r, vertex.color.g, vertex.color.b});
    return {vertex.position, vertex.normal, color, vertex.node, static_cast<std::uint16_t>(vertex.slot), 0};
}

} // namespace

PackedMesh::PackedMesh(const Model& model) : indices(model.indices)
{
    for (const ModelVertex& vertex : model.vertices)
        vertices.push_back(Pack(vertex));
    if (!model.clips.empty())
        AddOutline(model);
}

void PackedMesh::AddOutline(const Model& model)
{
    // Vertices in one place become one, or the outline would tear open at every hard edge as it swells.
    std::map<std::tuple<int, float, float, float>, std::uint32_t> welded;
    std::vector<std::uint32_t> twins;
    for (const ModelVertex& vertex : model.vertices) {
        // The node is part of the key because vertices that coincide at rest move apart when their
        // nodes do. vertices.size() is the index a new twin is about to get.
        const auto [twin, isNew] =
            welded.try_emplace({vertex.node, vertex.position.x, vertex.position.y, vertex.position.z}, vertices.size());
        if (isNew)
            vertices.emplace_back(Pack(vertex)).isOutline = 1;
        else
            vertices[twin->second].normal += vertex.normal;
        twins.push_back(twin->second);
    }

    // Swapping the last two corners reverses the winding, so back-face culling keeps only the
    // outline's far side. The first corner's slot decides for the whole triangle, and glowing ones
    // get no outline.
    for (std::size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        const std::uint32_t* corners = &model.indices[i];
        if (model.vertices[corners[0]].slot != PaintSlot::Glow)
            indices.insert(indices.end(), {twins[corners[0]], twins[corners[2]], twins[corners[1]]});
    }
}

} // namespace Vantor::Engine
