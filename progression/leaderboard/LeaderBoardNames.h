#pragma once
// The fixed first names the leaderboard gives its simulated opponents. Design-time content:
// content/records/Leaderboard/OpponentNames.json.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Registry;
}

namespace Datas {

class LeaderBoardNames {
public:
    // The asset the leaderboard reads.
    static constexpr std::string_view AssetPath = "Leaderboard/OpponentNames";

    virtual ~LeaderBoardNames() = default;
    static void Reflect(engine::Registry& registry);

    std::vector<std::string> names;
};

}  // namespace Datas
