#pragma once

#include "engine/assets/Model.h"
#include "engine/core/Color.h"
#include "engine/core/Enums.h"
#include "engine/render/Drawable.h"
#include "engine/render/Stamps.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Vantor::Engine {

class Animator;
class QuadList;

/// A soft dark disc on the ground under a model.
struct BlobShadow {
    /// Before the entity's scale; 0 for no shadow.
    float radius = 0;
    /// The colour of a thin ring around it.
    std::optional<Color> ring{};
};

/// Shows a model at its entity, posed by that entity's Animator if it has one. Disable it to hide the model.
class ModelRenderer : public Drawable<ModelRenderer> {
public:
    /// `Add<ModelRenderer>("soldiers/archer_1")`.
    ModelRenderer(Entity& entity, std::string_view model);
    ModelRenderer(Entity& entity, const Model& model) : Drawable(entity), model(model) {}

    const Model& GetModel() const { return model; }

    /// Multiplies the colours of the Team or the Crown slot; the other slots keep theirs.
    void SetPaint(PaintSlot slot, Color color) { paints[slot] = color; }
    Color Paint(PaintSlot slot) const { return paints[slot]; }

    /// From 0 for its own colours to 1 for ice all over.
    void SetWhiteness(float amount) { whiteness = amount; }
    float Whiteness() const { return whiteness; }

    /// Shows nothing but its shape in that colour, as for something not yet discovered.
    void SetSilhouette(std::optional<Color> color) { silhouette = color; }
    /// The colour that covers its own; the alpha says how much.
    Color Coat() const;

    /// Below 1 it is see-through, and its shadow fades with it.
    void SetOpacity(float amount) { opacity = amount; }
    float Opacity() const { return opacity; }

    /// Hides a node with all that hangs from it. A name that the model lacks is ignored, and reads as not visible.
    void SetNodeVisible(std::string_view node, bool isVisible);
    bool IsNodeVisible(std::string_view node) const;

    void SetShadow(const BlobShadow& newShadow) { shadow = newShadow; }

    /// Holds a pose of its own, whatever the animator does.
    void HoldPose(const Pose& pose) { heldPose = pose; }

    /// Writes every node's matrix, from its own space to the model's. A hidden node's is zero.
    void SampleNodes(std::span<Mat4> matrices) const;
    void DrawShadow(QuadList& quads, Color shade) const;

private:
    void OnEnable() override;
    void OnStart() override { FindAnimator(); }
    void FindAnimator();

    const Model& model;
    const Animator* animator = nullptr;
    std::optional<Pose> heldPose;
    EnumArray<PaintSlot, Color> paints{};
    float whiteness = 0;
    std::optional<Color> silhouette;
    float opacity = 1;
    std::vector<bool> isHidden = std::vector<bool>(model.nodes.size());
    BlobShadow shadow;
    Stamp shadowStamp = World::Use<Stamps>().Find("shadow");
    Stamp ringStamp = World::Use<Stamps>().Find("team_ring");
};

} // namespace Vantor::Engine
