#pragma once

#include "engine/ui/Ui.h"
#include "shell/core/Prelude.h"

namespace Pellmark {

/// Secret shop 1's offer as a picture with a star for each troop, or a question mark while the next is awaited.
class SingleOfferView : public View {
public:
    using View::View;

    void Refresh();

private:
    Widget& hoiChamGo = Find("hoiChamGo");
    Widget& offerGo = Find("offerGo");
    Image& soliderImg = Find<Image>("soliderImg");
    std::vector<Widget*> starList = FindAll("star");
};

} // namespace Pellmark
