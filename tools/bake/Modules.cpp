#include "tools/bake/Modules.h"

#include <map>

#include "tools/bake/characters/Characters.h"
#include "tools/bake/effects/Effects.h"
#include "tools/bake/fonts/Fonts.h"
#include "tools/bake/particles/Particles.h"
#include "tools/bake/pictures/Pictures.h"
#include "tools/bake/sound/Sounds.h"
#include "tools/bake/tables/Tables.h"
#include "tools/bake/texts/LanguageTables.h"

namespace bake {
namespace {

struct Module {
    const char* folder;  ///< Where its code lies, below tools/bake.
    void (*plan)(Plan&);
};

/// A module that offers generated parts comes before those that draw with them.
constexpr Module kModules[] = {
    {"sound", planSounds},        {"texts", planLanguageTables}, {"fonts", planFonts},
    {"tables", planTables},       {"pictures", planPictures},    {"characters", planCharacters},
    {"particles", planParticles}, {"effects", planEffects},
};

}  // namespace

void planEverything(Plan& plan) {
    const std::map<std::string, std::string> codeVersions = {
#include "CodeVersions.inc"
    };
    for (const Module& module : kModules) {
        plan.setCodeVersion(codeVersions.at("core") + codeVersions.at(module.folder));
        plan.errors().attempt([&] { module.plan(plan); });
    }
}

}  // namespace bake
