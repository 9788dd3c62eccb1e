#pragma once
// The showroom's model: the close sequence. The showroom stands in for the shop popup while it is
// up, so it also carries the shop opener's close callback across (see ShowAnimViewModel).

#include <functional>

namespace Models {

class ShowAnimModel {
public:
    // Kept for the screen's openers; the showroom itself never runs it.
    std::function<void()> CloseAction;
    // The close callback of whoever opened the shop (a loot box, the map): taken from the shop
    // when the showroom replaces it and handed back when the shop reopens, so the player's way
    // back out of the shop survives a visit to the showroom.
    std::function<void()> shopCloseAction;

    void Initialize() {}
    // Closes the showroom (its unbinding reopens the shop), hides the 3D showroom and its models
    // and shows the shop's preview rig again.
    void Close();
};

}  // namespace Models
