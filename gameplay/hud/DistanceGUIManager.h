#pragma once
// The kill-distance record: every enemy death reports its score value and the distance of the
// killing hit. The shown distance is twice the measured one; the best of them is kept in player
// data for the victory popup. A head-shot kill shows "<hit type> <whole metres> m." in the top
// bar's head-distance text for one second of game time.
//
// The hit dispatch writes hitType before the death is reported; the screen manager clears
// showdistance when the rank-up popup opens, which leaves the text as it is.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
}

class DistanceGUIManager : public engine::Component {
public:
    static void Reflect(engine::Registry& registry);

    // The instance started last.
    static engine::Ref<DistanceGUIManager> distanceGUI;

    int Score = 0;
    float BestDistance = 0.0f;
    // The last kill distance as shown: twice the measured one.
    float lastestDistance = 0.0f;
    // Game time of the last kill.
    float timeTemp = 0.0f;
    // A kill line is pending.
    bool showdistance = false;
    // Score of the last kill.
    int scorePlus = 0;
    // Kind of the last hit: the localized "Head Shot" for a head hit.
    std::string hitType;

    // SCORE is the enemy's score value, DISTANCE the measured distance of the killing hit; the
    // third argument is unused. A distance that is not a finite number of metres is logged and
    // the kill left unrecorded, so the best distance can never become infinite or NaN.
    void AddScore(int score, float distance, int suffix);

    // The score of a kill: SCORE x m x (the whole part of DISTANCE x 0.1, plus one), with m = 10 beyond 1500 m, 5 beyond 1000, 2 beyond 500, else 1;
    // clamped to the int range.
    static int KillScore(int score, float distance);
    // The head-distance line for HITTYPE and a shown DISTANCE.
    static std::string DistanceLine(const std::string& hitType, float distance);

    // The localized "Head Shot"; the English words without a localization manager.
    static std::string HeadShotText();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowHeadDistance(bool shown) const;

    std::string headShotText_;
};
