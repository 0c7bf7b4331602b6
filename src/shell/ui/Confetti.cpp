/*
 * Moves a set of confetti pieces by hand, without tweens. The constructor colours the widgets
 * once, and each switch-on puts them back at the centre with new random motion. Updates then carry
 * them along until their shared age runs out and the view switches itself off.
 */
#include "shell/ui/Confetti.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Pellmark {

namespace {

constexpr std::array Tints{Color::Rgb(0xFFD84A), Color::Rgb(0xFF5648), Color::Rgb(0x3AA0FF),
                           Color::Rgb(0x9BF05A), Color::Rgb(0xFF8AD8), Colors::White};
constexpr float LifeSeconds = 4;
constexpr float Gravity = 900;
/// How quickly the air slows a piece, per second.
constexpr float Drag = 3;
constexpr float SwaySpeed = 70;

} // namespace

Confetti::Confetti(Entity& entity) : View(entity)
{
    for (Widget* widget : FindAll("piece")) {
        // The size before the push is this piece's index, so with six tints the seventh piece
        // takes the first one again.
        widget->SetColor(Tints[pieces.size() % Tints.size()]);
        pieces.push_back({widget});
    }
}

void Confetti::OnEnable()
{
    Random& random = Random::Effects();
    age = 0;
    for (Piece& piece : pieces) {
        piece.widget->SetPosition({0, 0});
        piece.velocity = {random.Range(-1400.0f, 1400.0f), random.Range(-300.0f, 2000.0f)};
        piece.spin = random.Range(-300.0f, 300.0f);
        piece.phase = random.Range(0.0f, 6.28f);
    }
}

void Confetti::OnUpdate(float dt)
{
    age += dt;
    // Full alpha holds until one second is left: at age 3.25 the clamp gives 0.75.
    Root().SetAlpha(std::clamp(LifeSeconds - age, 0.0f, 1.0f));
    if (age >= LifeSeconds) {
        SetActive(false);
        return;
    }
    for (Piece& piece : pieces) {
        // Drag balances gravity at a fall of 900 / 3 = 300 units a second, which every piece tends
        // towards however it was thrown.
        piece.velocity -= (piece.velocity * Drag + Vec2(0, Gravity)) * dt;
        const Vec2 sway{SwaySpeed * std::sin(piece.phase + 3 * age), 0};
        piece.widget->SetPosition(piece.widget->Position() + (piece.velocity + sway) * dt);
        piece.widget->SetRotation(piece.spin * age);
        piece.widget->SetScale(Vec2(1, 0.6f + 0.4f * std::cos(piece.phase + 9 * age)));
    }
}

} // namespace Pellmark
