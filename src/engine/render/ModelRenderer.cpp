/*
 * Keeps the look of one entity's model and turns it, on request, into node matrices and shadow
 * quads. A held pose wins over the animator's, and without either the model is sampled with a
 * default Pose. The animator is looked up on enabling and again on start.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/render/QuadList.h"
#include "engine/scene/Entity.h"

namespace Vantor::Engine {

namespace {

/// Just clear of the ground and of what is painted on it.
constexpr float ShadowHeight = 0.025f;

constexpr Color Ice = Color::Rgb(0xE0F7FF);

} // namespace

ModelRenderer::ModelRenderer(Entity& entity, std::string_view model)
    : ModelRenderer(entity, World::Use<Models>().Get(model))
{
}

void ModelRenderer::OnEnable()
{
    Drawable::OnEnable();
    FindAnimator();
}

void ModelRenderer::FindAnimator()
{
    const Animator* found = GetEntity().Find<Animator>();
    // An animator that plays another model is passed over, since its poses are meant for that
    // model's nodes.
    animator = found && &found->GetModel() == &model ? found : nullptr;
}

Color ModelRenderer::Coat() const
{
    // A silhouette replaces the ice entirely. Otherwise whiteness is the alpha, so 0 covers
    // nothing.
    return silhouette.value_or(Ice.WithAlpha(whiteness));
}

void ModelRenderer::SetNodeVisible(std::string_view node, bool isVisible)
{
    if (const auto index = model.FindNode(node))
        isHidden[*index] = !isVisible;
}

bool ModelRenderer::IsNodeVisible(std::string_view node) const
{
    const auto index = model.FindNode(node);
    return index && !isHidden[*index];
}

void ModelRenderer::SampleNodes(std::span<Mat4> matrices) const
{
    model.Sample(heldPose.value_or(animator ? animator->CurrentPose() : Pose{}), matrices);

    const Mat4 collapsed(0);
    // One pass hides whole branches only because parents come before their children in the list: a
    // parent's matrix is already zero when its child is reached. A zero matrix shrinks triangles
    // to a point, so nothing of them is drawn.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const int parent = model.nodes[i].parent;
        if (isHidden[i] || (parent >= 0 && matrices[static_cast<std::size_t>(parent)] == collapsed))
            matrices[i] = collapsed;
    }
}

void ModelRenderer::DrawShadow(QuadList& quads, Color shade) const
{
    if (shadow.radius <= 0)
        return;

    const Vec3 centre = Flattened(GetEntity().Position()) + Axis::Up * ShadowHeight;
    const float radius = shadow.radius * GetEntity().Scale().x;
    const auto add = [&](Stamp stamp, Color color) {
        quads.Add(stamp, centre, {radius, 0, 0}, {0, 0, radius}, Ink(color.WithAlpha(color.a * opacity)));
    };
    add(shadowStamp, shade);
    if (shadow.ring)
        add(ringStamp, *shadow.ring);
}

} // namespace Vantor::Engine
