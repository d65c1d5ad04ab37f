/// What a won fight pays.
#pragma once

#include "Classes/comm/DataTable.h"
#include "Classes/results/FightOutcome.h"

struct Rewards {
    int iExperience = 0;
    int iJinbiGet = 0;    ///< coins
    int iZuanshiGet = 0;  ///< diamonds

    bool operator==(const Rewards&) const = default;
};

/// The rewards of an area's fight by its row. Experience and coins are paid at `tenths` of their
/// worth; the diamonds are those of a win that brings any.
Rewards levelRewards(const DataRow& row, int difficulty, int tenths);

/// The rewards of a dungeon's task by its row. They shrink as the hero outgrows the dungeon.
Rewards dungeonRewards(const DataRow& row, int dungeonLevel, int heroLevel);

/// Works out this win's rewards from the fight's row (`arrLevelItem`), and lowers those of the next
/// replay. Pays nothing out. A fight without a row is worth nothing.
Rewards settleRewards(const FightOutcome& fight);
