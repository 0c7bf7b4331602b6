/*
 * Gathers model instances during a frame and draws those of one model together. Add files each
 * instance under its model as solid or see-through; Draw then decides on outlines, writes every
 * instance into the table texture, draws the solid ones, draws the see-through ones twice and
 * empties the lists. Meshes stay on the GPU for later frames. The lists hold plain pointers, so an
 * instance must outlive the Draw that follows its Add, and a model must outlive the painter's use
 * of its batch.
 */
#include "engine/render/ModelPainter.h"

#include "engine/render/Light.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/QuadList.h"
#include "engine/scene/Entity.h"

namespace Vantor::Engine {

namespace {

// The table's layout, which shaders/model.vert shares.
constexpr std::size_t TableWidth = 1024;
// The team paint, the crown paint with the opacity as its alpha, and the coat, in the order
// Tabulate writes them.
constexpr std::size_t PaintTexels = 3;
// The fourth row of an affine matrix is 0, 0, 0, 1, so it is not stored.
constexpr std::size_t NodeTexels = 3;

// Outlines double the triangles, so a great crowd goes without. The gap keeps them from flickering on and off.
constexpr std::size_t CrowdThatLosesOutlines = 360;
constexpr std::size_t CrowdThatRegainsOutlines = 260;

Vec4 Texel(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

} // namespace

ModelPainter::Batch::Batch(const Model& model) : model(model)
{
    using Vertex = PackedMesh::Vertex;
    // The outline's indices follow the model's own. Drawing only the first model.indices.size() of
    // them therefore leaves the outline out.
    const PackedMesh mesh(model);
    indexCountWithOutline = mesh.indices.size();
    // Describe leaves the vertex array bound, which the index upload below relies on to attach its
    // buffer. The last attribute reads node, slot and isOutline together as one input of three
    // numbers.
    layout.Describe(vertices, sizeof(Vertex),
                    {{3, GL_FLOAT, offsetof(Vertex, position)},
                     {3, GL_FLOAT, offsetof(Vertex, normal)},
                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                     {3, GL_UNSIGNED_SHORT, offsetof(Vertex, node)}});
    vertices.Upload(mesh.vertices);
    indices.Upload(mesh.indices);
}

ModelPainter::ModelPainter()
{
    glBindTexture(GL_TEXTURE_2D, tableTexture);
    // GL ES 3.0 cannot filter 32-bit float textures linearly, and blending neighbouring texels
    // would mix unrelated values anyway.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void ModelPainter::Add(const ModelRenderer& instance)
{
    // The mesh is built and uploaded only when a model first appears. A map never moves its
    // elements, so the pointers in `listed` stay valid as more models arrive.
    Batch& batch = batches.try_emplace(&instance.GetModel(), instance.GetModel()).first->second;
    // Checked before the instance is added, so a batch is listed once however many instances it
    // gets.
    if (batch.solid.members.empty() && batch.seeThrough.members.empty())
        listed.push_back(&batch);
    (instance.Opacity() < 1 ? batch.seeThrough : batch.solid).members.push_back(&instance);
}

void ModelPainter::Draw(const Viewpoint& viewpoint, const Lighting& lighting)
{
    if (listed.empty())
        return;

    ChooseDetail();
    // Has to precede the drawing, because it sets each group's firstTexel.
    UploadTable();
    shader.Use();
    shader.Set("viewProjection", viewpoint.viewProjection);
    shader.Set("outlineWidth", lighting.outlineWidth * viewpoint.spread);
    shader.Set("eye", viewpoint.eye);
    shader.Set("towardsKey", Normalized(lighting.towardsKey));
    shader.Set("key", lighting.key);
    shader.Set("fill", lighting.fill);
    shader.Set("rim", lighting.rim);

    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawAll(&Batch::solid);

    // Depth goes first, so that a see-through model shows its outside only.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawAll(&Batch::seeThrough);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    // The shader's colour is added unscaled, so it has to come already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawAll(&Batch::seeThrough);

    // Emptying the lists also lets Add list these batches again next frame.
    for (Batch* batch : listed) {
        batch->solid.members.clear();
        batch->seeThrough.members.clear();
    }
    listed.clear();
}

void ModelPainter::ChooseDetail()
{
    std::size_t crowd = 0;
    // Counts solid instances of models with clips, as only those models have outlines.
    for (const Batch* batch : listed)
        crowd += batch->model.clips.empty() ? 0 : batch->solid.members.size();
    // Between the two limits the last choice stands: with 300 figures, 300 < 360 keeps outlines
    // on, while 300 < 260 fails and keeps them off.
    drawsOutlines = crowd < (drawsOutlines ? CrowdThatLosesOutlines : CrowdThatRegainsOutlines);
}

void ModelPainter::UploadTable()
{
    table.clear();
    for (Batch* batch : listed) {
        for (Instances* instances : {&batch->solid, &batch->seeThrough}) {
            instances->firstTexel = table.size();
            for (const ModelRenderer* instance : instances->members)
                Tabulate(*instance);
        }
    }

    // The upload reads whole rows, so the table is padded: 2500 texels take 3 rows. An exact
    // multiple such as 2048 also gets 3, and an empty table would still get one.
    const std::size_t rows = table.size() / TableWidth + 1;
    table.resize(rows * TableWidth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tableTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, TableWidth, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT,
                 table.data());
}

void ModelPainter::Tabulate(const ModelRenderer& instance)
{
    table.push_back(Texel(instance.Paint(PaintSlot::Team)));
    table.push_back(Texel(instance.Paint(PaintSlot::Crown).WithAlpha(instance.Opacity())));
    table.push_back(Texel(instance.Coat()));

    nodeMatrices.resize(instance.GetModel().nodes.size());
    instance.SampleNodes(nodeMatrices);
    const Mat4 toWorld = instance.GetEntity().WorldMatrix();
    for (const Mat4& toModel : nodeMatrices) {
        // glm indexes matrices by column, so after transposing, rows[0] is the first row.
        const Mat4 rows = glm::transpose(toWorld * toModel);
        table.insert(table.end(), {rows[0], rows[1], rows[2]});
    }
}

void ModelPainter::DrawAll(Instances Batch::*kind) const
{
    for (const Batch* batch : listed) {
        const Instances& instances = batch->*kind;
        if (instances.members.empty())
            continue;
        shader.Set("firstTexel", static_cast<int>(instances.firstTexel));
        // The distance between instances: with 20 nodes it is 3 + 3 * 20 = 63 texels, so the third
        // instance starts 126 after firstTexel.
        shader.Set("texelsPerInstance", static_cast<int>(PaintTexels + NodeTexels * batch->model.nodes.size()));
        batch->layout.Bind();
        Gpu::DrawIndexed(0, drawsOutlines ? batch->indexCountWithOutline : batch->model.indices.size(),
                         instances.members.size());
    }
}

} // namespace Vantor::Engine
