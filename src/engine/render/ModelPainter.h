#pragma once

#include "engine/render/Gpu.h"

#include <map>
#include <vector>

namespace Vantor::Engine {

class ModelRenderer;
struct Lighting;
struct Model;
struct Viewpoint;

/// Draws all instances of a model in one call. The vertex shader poses and lights them from a table, a float texture
/// in which each instance has a run of texels: its paints, and then three rows of a matrix for each node.
class ModelPainter {
public:
    ModelPainter();

    /// Lists an instance for the next Draw.
    void Add(const ModelRenderer& instance);
    void Draw(const Viewpoint& viewpoint, const Lighting& lighting);

private:
    struct Instances {
        std::vector<const ModelRenderer*> members;
        std::size_t firstTexel = 0;
    };

    /// A model's mesh on the GPU, and who shows it in this frame.
    struct Batch {
        explicit Batch(const Model& model);

        const Model& model;
        Gpu::Buffer vertices{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
        Gpu::Buffer indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
        Gpu::VertexArray layout;
        std::size_t indexCountWithOutline;
        Instances solid;
        Instances seeThrough;
    };

    void ChooseDetail();
    void UploadTable();
    void Tabulate(const ModelRenderer& instance);
    void DrawAll(Instances Batch::*kind) const;

    Gpu::Shader shader{"model"};
    Gpu::Name tableTexture{glGenTextures, glDeleteTextures};
    std::vector<Vec4> table;
    std::vector<Mat4> nodeMatrices;
    std::map<const Model*, Batch> batches;
    /// Those with instances in this frame.
    std::vector<Batch*> listed;
    bool drawsOutlines = true;
};

} // namespace Vantor::Engine
