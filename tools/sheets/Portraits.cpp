/*
 * Photographs each figure, the castle and the chests on a transparent backdrop, and saves them as
 * square PNGs with a dark outline. For each subject a trial picture measures how much of the view
 * it fills, the camera is tightened to that, and the outline is drawn around the final picture.
 * The transparency matters throughout, as alpha tells subject from background.
 */
#include "Portraits.h"

#include "Cast.h"
#include "Collage.h"
#include "engine/render/Light.h"

#include <algorithm>

namespace Pellmark::Sheets {

namespace {

constexpr int Size = 320;
constexpr int Supersampling = 4;
constexpr int OutlineWidth = 5;
constexpr int Margin = OutlineWidth + 3;
constexpr Color OutlineColor = Color::Rgb(0x1A1C38);

/// A card is seen from the front, and brighter than the field.
const Lighting PortraitLighting{.towardsKey = {-0.9f, 0.85f, 0.45f},
                                .key = {1.05f, 1.03f, 0.98f},
                                .fill = {0.77f, 0.73f, 0.86f},
                                .outlineWidth = 1.0f / 140};

/// Where a picture has something in it, from 0 to 1 across and down.
Rect Coverage(const Bitmap& picture)
{
    // Starts inside out, so the first filled pixel sets both corners; a picture with nothing in it
    // returns it that way round.
    Rect covered{Vec2(picture.size), Vec2(0)};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.At(x, y).a > 0)
                covered = {glm::min(covered.min, Vec2(x, y)), glm::max(covered.max, Vec2(x + 1, y + 1))};
        }
    }
    return {covered.min / Vec2(picture.size), covered.max / Vec2(picture.size)};
}

/// Takes a trial picture from afar, and then turns and zooms the camera until the subject fills the frame.
void FrameTightly(Studio& studio, const Bounds& bounds, Vec3 towardsEye)
{
    constexpr float TrialFov = 30;
    const float width = glm::length(bounds.Size()) * 1.5f;
    const Vec3 eye = bounds.Centre() + towardsEye * (width / 2 / std::tan(glm::radians(TrialFov / 2)));
    studio.Aim(eye, bounds.Centre(), TrialFov);
    const Rect covered = Coverage(studio.Shoot(PixelSize(Size * 2), 1));

    // Picture axes in world space, needed to turn the shift into a new target. They are undefined
    // if towardsEye points straight up or down.
    const Vec3 right = Normalized(glm::cross(Axis::Up, towardsEye));
    const Vec3 down = glm::cross(right, towardsEye);
    const Vec2 shift = (covered.Centre() - 0.5f) * width;
    // A subject over half the trial view gives 0.5 * 320 / 304, about 0.53. That scales the
    // tangent of the half angle, because the visible width grows with the tangent, and turns 30
    // degrees into about 16.
    const float zoom = std::max(covered.Size().x, covered.Size().y) * Size / (Size - 2 * Margin);
    const float fov = 2 * glm::degrees(std::atan(zoom * std::tan(glm::radians(TrialFov / 2))));
    studio.Aim(eye, bounds.Centre() + right * shift.x + down * shift.y, fov);
}

float OutlineAlpha(const Bitmap& picture, PixelSize point)
{
    const PixelSize first = glm::max(point - (OutlineWidth + 1), 0);
    const PixelSize last = glm::min(point + (OutlineWidth + 1), picture.size - 1);
    float alpha = 0;
    for (int y = first.y; y <= last.y && alpha < 1; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // An opaque pixel gives full outline up to a distance of 5 and none from 6 on; 5
            // across and 2 down is 5.39 away and gives 0.61.
            if (const Pixel near = picture.At(x, y); near.a > 0)
                alpha = std::max(alpha, OutlineWidth + near.ToColor().a - glm::distance(Vec2(x, y), Vec2(point)));
        }
    }
    return std::min(alpha, 1.0f);
}

Bitmap Outlined(const Bitmap& picture)
{
    // Written to a second bitmap, since the outline of later pixels still needs the untouched
    // alpha of their neighbours.
    Bitmap outlined(picture.size);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Color outline = OutlineColor.WithAlpha(OutlineAlpha(picture, {x, y}));
            outlined.At(x, y) = Pixel::From(Over(picture.At(x, y).ToColor(), outline));
        }
    }
    return outlined;
}

} // namespace

void WritePortraits(const std::filesystem::path& folder)
{
    Studio studio(Colors::Black.WithAlpha(0));
    const auto write = [&](const ModelRenderer& subject, const std::string& name, Vec3 towardsEye) {
        // The light stands on the stage too, so Clear removes it with the subject and each
        // portrait needs a new one.
        studio.Place().Add<Light>(PortraitLighting);
        FrameTightly(studio, subject.GetModel().bounds, towardsEye);
        Outlined(studio.Shoot(PixelSize(Size), Supersampling)).SavePng(folder / (name + ".png"));
        studio.Clear();
    };

    for (const Figure& figure : AllFigures())
        write(PlaceFigure(studio, figure), figure.name, SeenFrom(-25, 12));
    write(studio.PlaceModel("castles/ally"), "castle", SeenFrom(-30, 24));
    write(studio.PlaceModel("chests/normal"), "chest_normal", SeenFrom(-25, 20));
    write(studio.PlaceModel("chests/epic"), "chest_epic", SeenFrom(-25, 20));
}

} // namespace Pellmark::Sheets
