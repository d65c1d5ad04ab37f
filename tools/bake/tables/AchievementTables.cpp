/// The achievement table of each language.
#include "tools/bake/core/Strings.h"
#include "tools/bake/tables/TableSource.h"
#include "tools/bake/tables/Tables.h"

namespace bake {
namespace {

// The texts depend on the language, while reward and goal are the same in each. The slash
// separates title from description, so neither can contain one; spaces around it are trimmed.
std::string achievementRow(const Block& block, const char* language) {
    block.allowOnly({"goal", "reward", "en", "zh", "ja"});
    const std::vector<std::string> words = split(parseText(block).in(language), '/');
    if (words.size() != 2) {
        // Points at the entry of the language whose text is wrong, not at the block.
        throw BakeError(block.at(language).where, "expected \"title / description\"");
    }
    namespace column = columns::achievement;
    return Row<column::kCount>()
        .set(column::kTitle, trim(words[0]))
        .set(column::kDescription, trim(words[1]))
        .set(column::kReward, block.at("reward").integer())
        .set(column::kTarget, block.at("goal").integer())
        .text("/");
}

}  // namespace

void planAchievementTables(Plan& plan) {
    const TableSource source(plan, "achievements.txt");
    // The same blocks are gone through once per language, so the tables have the same keys,
    // \"level_\" and the block's name, and differ in their texts.
    for (const char* language : kLanguages) {
        PropertyList table = PropertyList::dictionary();
        for (const Block& block : source.blocks()) {
            table.set("level_" + block.name, achievementRow(block, language));
        }
        plan.addFile(fmt::format("stormhollow_achieve_{}.plist", language), table.toXml(),
                     source.where());
    }
}

}  // namespace bake
