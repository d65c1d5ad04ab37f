/// One file of content/tables.
#pragma once

#include <fmt/format.h>

#include "Classes/comm/TableColumns.h"
#include "tools/bake/core/TableRow.h"

#include "tools/bake/core/BlockFile.h"
#include "tools/bake/core/Plan.h"

namespace bake {

inline constexpr int kHighestLevel = 50;  ///< Of the hero and of his equipment.

class TableSource {
public:
    TableSource(const Plan& plan, const std::string& name)
        : where_{plan.sources() / "tables" / name}, blocks_(readBlocks(where_.file)) {}

    const Location& where() const { return where_; }
    const std::vector<Block>& blocks() const { return blocks_; }

    const Block& block(const std::string& name) const { return block(name, where_); }
    /// A missing block is an error at `usedAt`.
    const Block& block(const std::string& name, const Location& usedAt) const {
        for (const Block& candidate : blocks_) {
            if (candidate.name == name) {
                return candidate;
            }
        }
        throw BakeError(usedAt, fmt::format("there is no [{}] in {}", name, where_.file));
    }

private:
    Location where_;
    std::vector<Block> blocks_;
};

}  // namespace bake
