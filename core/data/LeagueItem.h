#pragma once
// The league record that the leaderboard's league table holds; it adds nothing to LeagueData.

#include "core/data/LeagueData.h"

namespace Items {

class LeagueItem : public Datas::LeagueData {
public:
    static void Reflect(engine::Registry& registry);
};

}  // namespace Items
