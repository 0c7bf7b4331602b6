/*
 * Takes a notice from the pool, fills in its words and lets it rise and fade until the end of the
 * move hands its entity back. Each Instantiate needs a SetInfo after it, because the rise that
 * SetInfo starts is what leads to the return.
 */
#include "shell/ui/TextFly.h"

#include "shell/core/GameManager.h"
#include "shell/pool/ObjectPooler.h"

namespace Pellmark {

Prefab TextFly::MakePrefab()
{
    return {"TextFly", [](Entity& entity) {
                Widget& root = entity.Add<Widget>();
                root.SetScopeName("TextFly");
                SpawnLayout("effects/TextFly", root);
                entity.Add<TextFly>();
            }};
}

TextFly& TextFly::Instantiate(Vec2 position, UiParent parent)
{
    return *Manager().Pooler->InstantiateTextFly(position, parent.entity).Find<TextFly>();
}

void TextFly::SetInfo(std::string_view key, float fontSize)
{
    flyTxt.SetKey(key);
    Rise(fontSize, 60, 1.5f);
}

void TextFly::SetInfo(std::string_view text, float fontSize, float duration)
{
    flyTxt.SetText(text);
    Rise(fontSize, 70, duration);
}

void TextFly::Rise(float fontSize, float height, float duration)
{
    flyTxt.SetFontSize(fontSize);
    rect.KillTweens();
    rect.BringToFront();
    // A finished flight leaves the alpha at 0, so a reused notice would stay invisible without
    // this.
    rect.SetAlpha(1);
    rect.FadeTo(0, duration).SetEase(Ease::InQuart);
    rect.MoveOnCanvasTo(rect.CanvasPosition() + Vec2(0, height), duration)
        .OnComplete({this, [this] { Manager().Pooler->DestroyTextFly(GetEntity()); }});
}

} // namespace Pellmark
