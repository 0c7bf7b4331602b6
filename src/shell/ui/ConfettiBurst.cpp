/*
 * Flings each piece along its own tweened path, keeping it transparent from construction until it
 * is thrown. Playing again restarts every piece, since a throw first drops the tweens still
 * running on it.
 */
#include "shell/ui/ConfettiBurst.h"

#include "engine/core/Random.h"

namespace Pellmark {

ConfettiBurst::ConfettiBurst(Entity& entity) : View(entity)
{
    for (Widget* piece : pieces)
        piece->SetAlpha(0);
}

void ConfettiBurst::Play()
{
    for (Widget* piece : pieces)
        Throw(*piece);
}

void ConfettiBurst::Throw(Widget& piece)
{
    Random& random = Random::Effects();
    const float angle = glm::radians(random.Range(-30.0f, 210.0f));
    const Vec2 reach = Vec2(std::cos(angle), 1.3f * std::sin(angle)) * random.Range(260.0f, 520.0f);
    const float fall = random.Range(260.0f, 460.0f);
    const float spin = random.Range(-720.0f, 720.0f);

    piece.KillTweens();
    Tweens::Progress(piece.GetEntity(), random.Range(1.2f, 1.8f), [=, &piece](float t) {
        piece.SetPosition(reach * Eased(Ease::OutQuart, t) - Vec2(0, fall * t * t));
        piece.SetRotation(spin * t);
        // Stays opaque until t = 0.75, then falls to 0 at t = 1, so a landed piece is invisible
        // though still active.
        piece.SetAlpha(std::min(1.0f, 4 * (1 - t)));
    }).SetEase(Ease::Linear);
}

} // namespace Pellmark
