#pragma once
// A league of the leaderboard ladder.

#include <string>

namespace engine {
class Registry;
}

namespace Datas {

class LeagueData {
public:
    virtual ~LeagueData() = default;

    static void Reflect(engine::Registry& registry);

    int leagueOrder = 0;       // 0-based place in the ladder; the promotion reward derives from it
    std::string leagueName;    // localization key of the league's name
    int leagueTresholdXp = 0;  // XP needed inside this league to be promoted
    std::string leagueImage;   // league badge (sprite asset name)
};

}  // namespace Datas
