#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Widget.h"

namespace Vantor::Engine {

/// Shows and hides the widget of its entity with an animation; it sits on every <panel> and <popup>.
/// A hidden panel stays active: its components listen and run routines, and it is merely not drawn or touched.
/// From the start of a hide its buttons are dead. The animation does not follow the time scale.
class Panel : public Component {
public:
    /// A panel leaves faster than it comes: its hide takes this share of its show.
    static constexpr float HideShare = 0.65f;

    /// `body` is the part that moves or bounces; the whole widget fades.
    Panel(Entity& entity, Widget& body);

    void Read(const LayoutNode& node);

    /// Does nothing on a visible panel. During a hide it finishes the hide first.
    void Show();
    /// Does nothing on a panel that is not visible. During a show it finishes the show first.
    void Hide();
    /// The instant forms send no signal.
    void ShowInstantly();
    void HideInstantly();

    /// From the start of a show to the start of a hide.
    bool IsVisible() const { return state == State::Showing || state == State::Shown; }
    bool IsFullyShown() const { return state == State::Shown; }
    bool IsFullyHidden() const { return state == State::Hidden; }
    /// Shown over whatever is on the screen, as a pop-up is.
    bool ComesToFront() const { return comesToFront; }
    /// How long a hide takes, from its start to `hideFinished`.
    float HideSeconds() const { return duration * HideShare; }

    Widget& Root() const { return root; }

    Signal<> showStarted;
    Signal<> showFinished;
    Signal<> hideStarted;
    Signal<> hideFinished;

private:
    enum class State { Hidden, Showing, Shown, Hiding };
    enum class Animation { None, Fade, Pop, Left, Right, Top, Bottom };

    void OnUpdate(float dt) override;
    void Enter(State newState);
    void FinishAnimation();
    void Pose(float openness);

    Widget& root;
    Widget& body;
    State state = State::Hidden;
    Animation animation = Animation::Fade;
    float duration = 0.3f;
    float slideDistance = 400;
    float progress = 0;
    bool comesToFront = false;
};

} // namespace Vantor::Engine
