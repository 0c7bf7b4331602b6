#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace Vantor::Engine {

struct Model;

/// A model's triangles as shaders/model.vert reads them. One with clips also gets an outline, which keeps the figures
/// of a crowd apart: a copy of its surface turned inside out, which the shader swells and darkens.
struct PackedMesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Pixel color;
        std::uint16_t node;
        std::uint16_t slot;
        std::uint16_t isOutline;
    };

    explicit PackedMesh(const Model& model);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    void AddOutline(const Model& model);
};

} // namespace Vantor::Engine
