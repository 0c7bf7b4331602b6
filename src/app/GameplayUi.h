#pragma once

namespace Pellmark {

/// Makes the game's canvas root with every panel and the UI manager. The panels are constructed before the hubs have
/// set up, so their constructors only wire up the layout; what needs the game waits for their start hook.
void BuildGameplayUi();

} // namespace Pellmark
