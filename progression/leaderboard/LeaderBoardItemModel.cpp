/*
 * Registers the board row's fields by name and reads and writes its texts straight through the
 * labels, so a label is the only store of the name or XP text. An unset label reads as an empty
 * string and drops what is written to it.
 */
#include "progression/leaderboard/LeaderBoardItemModel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace Models {

void LeaderBoardItemModel::Reflect(engine::Registry& registry) {
    registry.Component<LeaderBoardItemModel>("Models.LeaderBoardItemModel")
        .Field("leaderBoardPosId", &LeaderBoardItemModel::leaderBoardPosId)
        .Field("leaderBoardItemName", &LeaderBoardItemModel::leaderBoardItemName)
        .Field("leaderBoardOrder", &LeaderBoardItemModel::leaderBoardOrder)
        .Field("xpPoint", &LeaderBoardItemModel::xpPoint)
        .Field("xpUpIndicator", &LeaderBoardItemModel::xpUpIndicator)
        .Field("xpDownIndicator", &LeaderBoardItemModel::xpDownIndicator);
}

std::string LeaderBoardItemModel::LeaderBoardItemName() const {
    return leaderBoardItemName ? leaderBoardItemName->text() : std::string();
}

void LeaderBoardItemModel::set_LeaderBoardItemName(std::string value) {
    if (leaderBoardItemName) leaderBoardItemName->set_text(std::move(value));
}

// InsertPlayer copies this text from the opponent it replaces, so XP passes between rows as text,
// not as a number.
std::string LeaderBoardItemModel::XpPoint() const { return xpPoint ? xpPoint->text() : std::string(); }

void LeaderBoardItemModel::set_XpPoint(std::string value) {
    if (xpPoint) xpPoint->set_text(std::move(value));
}

// Each image is checked by itself, so a row with just one of the arrows still switches that one.
void LeaderBoardItemModel::ShowArrow(bool up) {
    if (xpUpIndicator) xpUpIndicator->gameObject().SetActive(up);
    if (xpDownIndicator) xpDownIndicator->gameObject().SetActive(!up);
}

}  // namespace Models

namespace Elements {

void LeaderBoardItemElement::Reflect(engine::Registry& registry) {
    registry.Component<LeaderBoardItemElement>("Elements.LeaderBoardItemElement")
        .Base<Models::LeaderBoardItemModel>()
        .Field("leagueItem", &LeaderBoardItemElement::leagueItem);
}

}  // namespace Elements
