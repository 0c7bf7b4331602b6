/*
 * Gives a bottom-bar button one of three looks by setting its parts together in a single helper.
 * The public methods differ only in the look and the button sprite they pass, and the sprite is
 * read from the shared collection at each call.
 */
#include "shell/home/PurchaseButton.h"

#include "shell/core/GameManager.h"
#include "shell/data/SpriteCollection.h"

namespace Pellmark {

namespace {

constexpr Color DisableColor = Color::Rgb(0xCDD1DC);

enum class Look { Affordable, Unaffordable, Video };

void Draw(const PurchaseButton& parts, Look look, std::string_view sprite)
{
    // Every look sets every part, so a button can go from any look to any other without a reset.
    const Color tint = look == Look::Unaffordable ? DisableColor : Colors::White;
    parts.button.SetSprite(sprite);
    parts.icon.SetGreyed(look == Look::Unaffordable);
    parts.coin.SetColor(tint);
    parts.price.SetColor(tint);
    parts.goldBar.SetActive(look != Look::Video);
    parts.videoBar.SetActive(look == Look::Video);
}

} // namespace

void PurchaseButton::ShowAffordable() const
{
    Draw(*this, Look::Affordable, Manager().spriteCollection->blueHomeButton);
}

void PurchaseButton::ShowUnaffordable() const
{
    Draw(*this, Look::Unaffordable, Manager().spriteCollection->disableBlueHomeButton);
}

void PurchaseButton::ShowVideo() const
{
    Draw(*this, Look::Video, Manager().spriteCollection->yellowHomeButton);
}

} // namespace Pellmark
