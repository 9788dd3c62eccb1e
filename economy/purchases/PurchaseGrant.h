#pragma once
// The player-data changes one purchase grants, written as absolute values (the value each key
// holds before the grant and the value it holds after), so that applying them again after an
// interruption gives the same result instead of adding twice.
//
// Each change names its player-data key (the key text of the Datas::PlayerData property) and
// the property's setter, which is what applies it in a normal run (so the property's change
// events are raised). Build it from the current values right before the grant:
//   PurchaseGrant g;
//   g.Int("Diamond", PlayerData::Diamond(), PlayerData::Diamond() + 100, &PlayerData::SetDiamond);

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Controller {

class PurchaseGrant {
public:
    enum class Kind { Int, Text };
    struct Change {
        std::string key;
        Kind kind = Kind::Int;
        // Int changes hold the decimal text of the value (bools as 1 and 0, as player data stores them).
        std::string before;
        std::string after;
        std::function<void()> apply;
    };

    PurchaseGrant& Int(std::string key, int before, int after, void (*set)(int));
    PurchaseGrant& Bool(std::string key, bool before, bool after, void (*set)(bool));
    PurchaseGrant& Text(std::string key, std::string before, std::string after, void (*set)(std::string_view));

    const std::vector<Change>& changes() const { return changes_; }
    bool empty() const { return changes_.empty(); }

private:
    std::vector<Change> changes_;
};

}  // namespace Controller
