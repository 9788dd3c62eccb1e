#pragma once
// The store's purchase sheet in the window: the product's title and price over the game, with a
// confirm and a cancel button. The store waits for the player's answer (SimulatedStore's sheet
// presenter); confirm takes the store's configured outcome, cancel cancels the purchase. The
// sheet is the template "UI/Economy/PurchaseSheet", drawn above every other canvas (order 110).
//
// Headless runs and tests that do not install it never see a sheet: the store then answers by
// itself. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Registry;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine
namespace Purchasing {
class Product;
class SimulatedStore;
}  // namespace Purchasing

namespace Controller {

class PurchaseSheet : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/Economy/PurchaseSheet";

    // Registers "Controller.PurchaseSheet".
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> price;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Button> cancelButton;

    // Makes STORE show this sheet for every purchase it starts.
    static void InstallOn(Purchasing::SimulatedStore& store);
    // Opens a sheet for PRODUCT; ANSWER runs once with the player's choice. A missing template
    // is logged and answered as a cancel, so a purchase never hangs.
    static void Present(const Purchasing::Product& product, std::function<void(bool)> answer);

    void Confirm() { Close(true); }
    void Cancel() { Close(false); }

    void OnDestroy() override;

private:
    void Close(bool confirmed);
    std::function<void(bool)> answer_;
};

}  // namespace Controller
