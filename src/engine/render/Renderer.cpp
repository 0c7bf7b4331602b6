/*
 * Draws the world through a camera, either as the current frame or as a separate picture. Both
 * ways build a Viewpoint and run the same Pipeline: models first, then blended quads, then bars
 * with the depth test off. The scene and the bars share one QuadList, so each pass clears it
 * before filling it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/EdgeSmoother.h"
#include "engine/render/Light.h"
#include "engine/render/Line.h"
#include "engine/render/ModelPainter.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/QuadPainter.h"
#include "engine/render/Trail.h"
#include "engine/scene/Entity.h"

namespace Vantor::Engine {

namespace {

Viewpoint ViewpointOf(const Camera& camera, PixelSize size)
{
    const Mat4 view = camera.View();
    // The rows of a view matrix hold the camera's axes in world space. Transposing makes them
    // columns, so axes[0] is its right and axes[1] its up.
    const Mat4 axes = glm::transpose(view);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const Mat4 projection = camera.Projection(aspect);
    // At distance d the picture reaches d / projection[0][0] to either side, so a value of 2 there
    // means a width of 1 at a distance of one.
    return {camera.GetEntity().Position(), axes[0], axes[1], projection * view, 2 / projection[0][0]};
}

bool IsInView(const ModelRenderer& instance, const Viewpoint& viewpoint)
{
    const Model& model = instance.GetModel();
    // A clip may swing a weapon or lay a body down well outside the rest pose.
    const float reach = model.clips.empty() ? 0 : glm::length(model.bounds.Size()) / 2;
    // With clips, a box of 2 by 2 by 1 has a diagonal of 3, so each half size grows by 1.5, to
    // 2.5, 2.5 and 2.
    const Vec3 halfSize = model.bounds.Size() / 2.0f + reach;

    // The rows of the combined matrix give the six planes of the view in the model's own space,
    // where its box is still aligned to the axes. The planes need no normalising, as both sides of
    // the comparison scale alike.
    const Mat4 rows = glm::transpose(viewpoint.viewProjection * instance.GetEntity().WorldMatrix());
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // The box is outside only if even its corner nearest to the inside lies behind the
            // plane. A box beyond a corner of the view may still pass, which merely costs a
            // needless draw.
            if (glm::dot(plane, Vec4(model.bounds.Centre(), 1)) < -glm::dot(glm::abs(Vec3(plane)), halfSize))
                return false;
        }
    }
    return true;
}

void Clear(Color color)
{
    // A clear obeys the scissor test and the depth mask, so either could leave parts of the last
    // picture standing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Averages squares of premultiplied pixels into single ones with straight alpha.
Bitmap Develop(const Bitmap& samples, int factor)
{
    Bitmap picture(samples.size / factor);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            Color sum{0, 0, 0, 0};
            for (int i = 0; i < factor * factor; ++i)
                sum = sum + samples.At(x * factor + i % factor, y * factor + i / factor).ToColor();
            // Dividing by the summed alpha undoes the premultiplying. With a factor of 2, one
            // opaque red sample and three clear ones give pure red at alpha 0.25. The test keeps
            // fully clear squares from dividing by zero.
            if (sum.a > 0)
                picture.At(x, y) = Pixel::From((sum * (1 / sum.a)).WithAlpha(sum.a / float(factor * factor)));
        }
    }
    return picture;
}

} // namespace

/// All that the renderer keeps on the GPU, and the order of its passes.
class Renderer::Pipeline {
public:
    void DrawScene(const Viewpoint& viewpoint, Color background)
    {
        Clear(background);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);

        const Lighting lighting = Light::Current();
        quads.Clear();
        for (const ModelRenderer* instance : ModelRenderer::Running()) {
            if (instance->Opacity() > 0 && IsInView(*instance, viewpoint)) {
                modelPainter.Add(*instance);
                // Shadows enter the list ahead of trails, lines and particles, and so are blended
                // beneath them.
                instance->DrawShadow(quads, lighting.shadow);
            }
        }
        // Models have to be drawn before the quads, which are tested against their depth.
        modelPainter.Draw(viewpoint, lighting);

        AddQuadsOf<Trail>(viewpoint);
        AddQuadsOf<Line>(viewpoint);
        World::Use<Particles>().Draw(quads, viewpoint);
        quadPainter.Draw(quads, viewpoint);

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }

    void DrawBars(const Viewpoint& viewpoint)
    {
        quads.Clear();
        AddQuadsOf<Billboard>(viewpoint);
        quadPainter.Draw(quads, viewpoint);
    }

    EdgeSmoother smoother;

private:
    template <class T>
    void AddQuadsOf(const Viewpoint& viewpoint)
    {
        for (const T* drawable : T::Running())
            drawable->Draw(quads, viewpoint);
    }

    ModelPainter modelPainter;
    QuadPainter quadPainter;
    QuadList quads;
};

Renderer::Renderer() = default;
// Defined here because the unique_ptr can only delete a Pipeline whose definition is known.
Renderer::~Renderer() = default;

Renderer::Pipeline& Renderer::GetPipeline()
{
    // The pipeline's GPU objects need a context, so they are made on first drawing and not with
    // the Renderer.
    if (!pipeline)
        pipeline = std::make_unique<Pipeline>();
    return *pipeline;
}

void Renderer::Draw()
{
    const Camera* camera = Camera::Main();
    if (!camera) {
        Clear(Colors::Black);
        return;
    }

    const Screen& screen = World::Use<Screen>();
    const PixelSize size{screen.width, screen.height};
    const Viewpoint viewpoint = ViewpointOf(*camera, size);

    Pipeline& passes = GetPipeline();
    passes.smoother.Begin(size);
    passes.DrawScene(viewpoint, camera->clearColor);
    passes.smoother.Finish();
    // Drawn after Finish, so the bars stay out of the edge smoothing.
    passes.DrawBars(viewpoint);
}

Bitmap Renderer::Photograph(const Camera& camera, PixelSize size, int supersampling)
{
    Pipeline& passes = GetPipeline();
    const Viewpoint viewpoint = ViewpointOf(camera, size);
    // The film is larger in both directions: a supersampling of 2 takes four samples for each
    // pixel.
    const Gpu::RenderTarget film(size * supersampling);
    film.Bind();
    passes.DrawScene(viewpoint, camera.clearColor);
    passes.DrawBars(viewpoint);
    return Develop(film.Read(), supersampling);
}

} // namespace Vantor::Engine
