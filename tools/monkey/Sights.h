/// What a player has come across.
#pragma once

#include <set>
#include <string>

#include "engine/scene/Node.h"

namespace monkey {

class Sights {
public:
    void look(engine::Node& scene);
    /// Lists the layers and the guide steps.
    std::string report() const;

    /// The class names of the screens and dialogs.
    std::set<std::string> layers;
    /// The keys of the texts that guides and tutorials have shown.
    std::set<std::string> guideSteps;
    /// The texts that were clipped, or came to rest partly off the screen.
    std::set<std::string> misfits;

private:
    void noteGuideText(const std::string& text);

    std::string lastGuideText_;
};

}  // namespace monkey
