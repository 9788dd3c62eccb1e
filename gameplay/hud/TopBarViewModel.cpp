/*
 * Connects the top bar's model to its widgets. Bind subscribes one handler to each model value and
 * hooks the buttons to the model's actions; from then on a write to the model reaches its handler,
 * which updates the widget. Some handlers write back to the model and so set off others, which
 * makes the order of subscription matter. The level timer is the exception: Update polls it from
 * the level manager every frame.
 */
#include "gameplay/hud/TopBarViewModel.h"

#include "core/data/PlayerData.h"
#include "core/media/LocalizationManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/player/PlayerController.h"
#include "engine/data/Registry.h"

namespace ViewModels {

// The base's ReflectFields takes the component registration and returns it, so this class's own
// entries are chained onto the same one.
void TopBarViewModel::Reflect(engine::Registry& registry) {
    ViewModel<Views::TopBarView, Models::TopBarModel>::ReflectFields(
        registry.Component<TopBarViewModel>("ViewModels.TopBarViewModel"))
        .Field("sceneNoAds", &TopBarViewModel::sceneNoAds)
        .Method("UpdataLocalizationString", &TopBarViewModel::UpdataLocalizationString);
}

int TopBarViewModel::MoneyIndicatorReset() {
    // The function-local static hashes the name once, on the first call; later calls return the
    // stored id.
    static const int id = engine::Animator::StringToHash("reset");
    return id;
}
int TopBarViewModel::MoneyIndicatorOpen() {
    static const int id = engine::Animator::StringToHash("open");
    return id;
}
// Both indicators' animators use the same parameter names, so the ids are shared.
int TopBarViewModel::NoadsIndicatorReset() { return MoneyIndicatorReset(); }
int TopBarViewModel::NoadsIndicatorOpen() { return MoneyIndicatorOpen(); }

// The limits are whole divisions and the comparisons are strict. With a full clip of 30, 0 to 9 is
// red, 10 to 14 yellow and 15 upward white. With 5 the limits are 1 and 2: 0 is red, 1 yellow, 2
// white. With a full clip of 0 both limits are 0, so a count of 0 is white.
engine::Color TopBarViewModel::BulletColor(int value, int full) {
    if (value < full / 3) return kBulletRed;
    if (value < full / 2) return kBulletYellow;
    return kBulletWhite;
}

void TopBarViewModel::HealthMaxValue(float /*maxValue*/) {}

namespace {
// Bind and Unbind build their delegates through this one helper, so both name a handler by the
// same object and method pair. T is deduced from the method's second parameter.
template <class T, class VM>
engine::Delegate<bool, T> Handler(VM* vm, void (VM::*method)(bool, T)) {
    return engine::Delegate<bool, T>(vm, method);
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

template <class W>
void ShowWidget(const engine::Ref<W>& widget, bool shown) {
    if (W* w = widget.get()) w->gameObject().SetActive(shown);
}
}  // namespace

// Subscribing calls each handler at once with the current value, so the order below is the order
// the bar is first drawn in; the money and diamond counters must exist before their values come.
void TopBarViewModel::Bind() {
    Views::TopBarView* view = View();
    Models::TopBarModel* model = Model();
    // Without a view or a model nothing is subscribed at all.
    if (!view || !model) return;
    // Each counter writes to the label it was built on, so every Bind makes new ones for the
    // current view. If a label is missing, that counter is not created here.
    if (engine::ui::Label* money = view->moneyIndicator.get())
        moneyAnimator = std::make_unique<Utilities::ZelNumberAnimator>(*money, kCounterSeconds);
    if (engine::ui::Label* diamonds = view->diamondIndicator.get())
        diamondAnimator = std::make_unique<Utilities::ZelNumberAnimator>(*diamonds, kCounterSeconds);
    // The flags must be set before the ShowMoney and ShowNoads subscriptions below, whose
    // immediate first calls read and clear them.
    showMoneyFirst_ = true;
    showNoadsFirst_ = true;

    model->Money.Subscribe(Handler(this, &TopBarViewModel::OnMoneyChanged));
    model->Diamond.Subscribe(Handler(this, &TopBarViewModel::OnDiamondChanged));
    model->Bullet.Subscribe(Handler(this, &TopBarViewModel::OnBulletChanged));
    model->Shoot.Subscribe(Handler(this, &TopBarViewModel::OnShoot));
    model->VisionButtonState.Subscribe(Handler(this, &TopBarViewModel::VisionButtonState));
    model->VisionText.Subscribe(Handler(this, &TopBarViewModel::VisionText));
    model->Health.Subscribe(Handler(this, &TopBarViewModel::HealthChanged));
    // The ammunition block belongs to the clip rule.
    ShowObject(view->clipObj, Controller::PlayerController::ClipRule());
    model->Level.Subscribe(Handler(this, &TopBarViewModel::OnLevelChanged));
    // The level text is built when it is written, so a change of string table has to write it
    // again.
    if (auto localization = Managers::LocalizationManager::Instance())
        localization->TableChanged.Add(engine::Delegate<const Localization::StringTable&>(
            this, [this](const Localization::StringTable&) { UpdataLocalizationString(); }));
    model->ShowMoney.Subscribe(Handler(this, &TopBarViewModel::OnShowMoneyChanged));
    model->ShowNoads.Subscribe(Handler(this, &TopBarViewModel::OnNoadsShow));
    // This handler writes ShowNoads and ShowMoney, so it comes after their subscriptions. Its
    // immediate call replaces the values they have just been drawn with: SettingsButtonState
    // starts as true, so ShowMoney, which starts as false, is true once this line has run.
    model->SettingsButtonState.Subscribe(Handler(this, &TopBarViewModel::OnSettingsButtonStateChanged));
    model->LevelIndicatorVisible.Subscribe(Handler(this, &TopBarViewModel::OnLevelIndicatorVisibleChanged));
    model->BundleButtonState.Subscribe(Handler(this, &TopBarViewModel::OnBundleButtonState));
    // Both lines share one handler, which reads the two values from the model itself.
    model->RightTouchLine.Subscribe(Handler(this, &TopBarViewModel::TouchLine));
    model->LeftTouchLine.Subscribe(Handler(this, &TopBarViewModel::TouchLine));
    ShowObject(view->leftTouchLine, model->LeftTouchLine.Value());
    // The bar is opened again each time the level map goes away: a button keeps one listener, or
    // the shop button's toggle would run twice and cancel itself.
    auto listen = [](engine::ui::Button* button, engine::Delegate<> action) {
        if (!button) return;
        // The removal matters even on the first Bind: the two touch-line subscriptions above have
        // each called TouchLine, which already added these listeners.
        button->onClick.Remove(action);
        button->onClick.Add(action);
    };
    // The listeners call the model directly, not this view-model.
    listen(view->settingsButton.get(), engine::Delegate<>(model, &Models::TopBarModel::OpenSettingsPopup));
    listen(view->noadsBuyButton.get(), engine::Delegate<>(model, &Models::TopBarModel::SceneNoAds));
    listen(view->moneyIndicatorShopButton.get(), engine::Delegate<>(model, &Models::TopBarModel::OpenShop));
}

// The subscriptions are taken back with delegates rebuilt from the same object and methods. A
// handler added in Bind needs its counterpart here, or the model would go on calling it after the
// bar is closed.
void TopBarViewModel::Unbind() {
    Models::TopBarModel* model = Model();
    if (!model) return;
    model->Money.Unsubscribe(Handler(this, &TopBarViewModel::OnMoneyChanged));
    model->Diamond.Unsubscribe(Handler(this, &TopBarViewModel::OnDiamondChanged));
    model->Bullet.Unsubscribe(Handler(this, &TopBarViewModel::OnBulletChanged));
    model->Shoot.Unsubscribe(Handler(this, &TopBarViewModel::OnShoot));
    model->VisionButtonState.Unsubscribe(Handler(this, &TopBarViewModel::VisionButtonState));
    model->VisionText.Unsubscribe(Handler(this, &TopBarViewModel::VisionText));
    model->Health.Unsubscribe(Handler(this, &TopBarViewModel::HealthChanged));
    model->Level.Unsubscribe(Handler(this, &TopBarViewModel::OnLevelChanged));
    if (auto localization = Managers::LocalizationManager::Instance())
        localization->TableChanged.Remove(
            engine::Delegate<const Localization::StringTable&>(this, [](const Localization::StringTable&) {}));
    model->ShowMoney.Unsubscribe(Handler(this, &TopBarViewModel::OnShowMoneyChanged));
    model->ShowNoads.Unsubscribe(Handler(this, &TopBarViewModel::OnNoadsShow));
    model->SettingsButtonState.Unsubscribe(Handler(this, &TopBarViewModel::OnSettingsButtonStateChanged));
    model->LevelIndicatorVisible.Unsubscribe(Handler(this, &TopBarViewModel::OnLevelIndicatorVisibleChanged));
    model->BundleButtonState.Unsubscribe(Handler(this, &TopBarViewModel::OnBundleButtonState));
    model->RightTouchLine.Unsubscribe(Handler(this, &TopBarViewModel::TouchLine));
    model->LeftTouchLine.Unsubscribe(Handler(this, &TopBarViewModel::TouchLine));
    // The view is tested apart from the model, so the subscriptions above are released even when
    // no view is left.
    if (Views::TopBarView* view = View()) {
        if (engine::ui::Button* settings = view->settingsButton.get())
            settings->onClick.Remove(engine::Delegate<>(model, &Models::TopBarModel::OpenSettingsPopup));
        if (engine::ui::Button* noAds = view->noadsBuyButton.get())
            noAds->onClick.Remove(engine::Delegate<>(model, &Models::TopBarModel::SceneNoAds));
    }
}

// The first value is shown at once; later ones count up over kCounterSeconds.
void TopBarViewModel::OnMoneyChanged(bool init, int value) {
    // Without a counter, which needs the money label, the value is not shown.
    if (!moneyAnimator) return;
    if (init) moneyAnimator->InitializeValue(value);
    else moneyAnimator->UpdateValue(value);
}

void TopBarViewModel::OnDiamondChanged(bool init, int value) {
    if (!diamondAnimator) return;
    if (init) diamondAnimator->InitializeValue(value);
    else diamondAnimator->UpdateValue(value);
}

void TopBarViewModel::OnBulletChanged(bool /*init*/, int value) {
    Views::TopBarView* view = View();
    engine::ui::Label* label = view ? view->bulletIndicator.get() : nullptr;
    if (!label) return;
    label->set_text(engine::text::Concat({"x", std::to_string(value)}));
    const Controller::PlayerController* player = Controller::PlayerController::player.get();
    // The full clip comes from the weapon held at this moment, so currentWeapon has to be up to
    // date before Bullet is written. With no player the full clip counts as 0, and any count from
    // 0 upward is drawn white.
    const int full = player ? Controller::PlayerController::AmmunitionOf(player->currentWeapon) : 0;
    label->color = BulletColor(value, full);
}

void TopBarViewModel::OnShoot(bool /*init*/, bool value) {
    if (Views::TopBarView* view = View()) ShowWidget(view->hitImage, value);
}

void TopBarViewModel::VisionButtonState(bool /*init*/, bool value) {
    // The same label carries the vision text, so this switch hides the text without clearing it.
    if (Views::TopBarView* view = View()) ShowWidget(view->visionButton, value);
}

void TopBarViewModel::VisionText(bool /*init*/, std::string value) {
    Views::TopBarView* view = View();
    // The string arrives by value, so it can be moved into the label instead of copied again.
    if (engine::ui::Label* label = view ? view->visionButton.get() : nullptr) label->set_text(std::move(value));
}

void TopBarViewModel::HealthChanged(bool /*init*/, float /*value*/) {}

void TopBarViewModel::OnLevelChanged(bool /*init*/, int value) {
    Views::TopBarView* view = View();
    if (engine::ui::Label* label = view ? view->levelIndicator.get() : nullptr)
        label->set_text(Managers::LevelManager::GetlevelText(value));
}

void TopBarViewModel::UpdataLocalizationString() {
    // Replays the current level through its normal handler, which looks the text up anew. The
    // number itself does not change.
    if (Models::TopBarModel* model = Model()) OnLevelChanged(false, model->Level.Value());
}

// The indicator's animation is reset once, on the first value, before its "open" state is set.
void TopBarViewModel::OnShowMoneyChanged(bool /*init*/, bool value) {
    Views::TopBarView* view = View();
    engine::Animator* animator = view ? view->moneyIndicatorAnimator.get() : nullptr;
    if (!animator) return;
    if (showMoneyFirst_) animator->SetTrigger(MoneyIndicatorReset());
    showMoneyFirst_ = false;
    // The state comes from the argument, not from the model: a direct call from elsewhere moves
    // the animation and leaves ShowMoney as it was.
    animator->SetBool(MoneyIndicatorOpen(), value);
}

void TopBarViewModel::OnNoadsShow(bool /*init*/, bool value) {
    Views::TopBarView* view = View();
    if (!view) return;
    // The buy button follows the stored purchase, not the value passed in, and is checked again at
    // every notification. This stands before the animator test, so the button is kept right even
    // without an animator.
    if (engine::ui::Button* buy = view->noadsBuyButton.get())
        buy->gameObject().SetActive(!Datas::PlayerData::NoAdsPurchased());
    engine::Animator* animator = view->noadsIndicatorAnimator.get();
    if (!animator) return;
    if (showNoadsFirst_) animator->SetTrigger(NoadsIndicatorReset());
    showNoadsFirst_ = false;
    animator->SetBool(NoadsIndicatorOpen(), value);
}

void TopBarViewModel::OnSettingsButtonStateChanged(bool /*init*/, bool value) {
    Views::TopBarView* view = View();
    Models::TopBarModel* model = Model();
    if (!view || !model) return;
    ShowWidget(view->settingsButton, value);
    // Switching the shop button's parent takes everything beneath that parent along, not just the
    // button.
    if (engine::ui::Button* shop = view->moneyIndicatorShopButton.get())
        if (engine::Transform* parent = shop->transform().parent()) parent->gameObject().SetActive(value);
    // Both indicators are driven through the model, so their own handlers do the animating and
    // other subscribers see the same state. The earlier values are not restored: true opens both
    // indicators, even one that was closed before the settings button was hidden.
    model->ShowNoads.set_Value(value);
    model->ShowMoney.set_Value(value);
}

void TopBarViewModel::OnLevelIndicatorVisibleChanged(bool /*init*/, bool value) {
    if (Views::TopBarView* view = View()) ShowWidget(view->levelIndicator, value);
}

void TopBarViewModel::OnBundleButtonState(bool /*init*/, bool /*value*/) {}

// The arguments do not tell which line changed, so both are ignored and both lines are redrawn
// from the model. Calling this for either side, or twice, gives the same picture.
void TopBarViewModel::TouchLine(bool /*init*/, bool /*value*/) {
    Views::TopBarView* view = View();
    Models::TopBarModel* model = Model();
    if (!view || !model) return;
    ShowObject(view->rightTouchLine, model->RightTouchLine.Value());
    ShowObject(view->leftTouchLine, model->LeftTouchLine.Value());
    // The bar is opened again each time the level map goes away: a button keeps one listener, or
    // the shop button's toggle would run twice and cancel itself.
    auto listen = [](engine::ui::Button* button, engine::Delegate<> action) {
        if (!button) return;
        button->onClick.Remove(action);
        button->onClick.Add(action);
    };
    // Every touch-line change also renews the button listeners, the same three that Bind sets.
    // Because each is removed before it is added, repeated changes do not pile them up.
    listen(view->settingsButton.get(), engine::Delegate<>(model, &Models::TopBarModel::OpenSettingsPopup));
    listen(view->noadsBuyButton.get(), engine::Delegate<>(model, &Models::TopBarModel::SceneNoAds));
    listen(view->moneyIndicatorShopButton.get(), engine::Delegate<>(model, &Models::TopBarModel::OpenShop));
}

// "F0": the timer rounds to whole seconds (59.6 shows 60).
void TopBarViewModel::Update() {
    Views::TopBarView* view = View();
    engine::ui::Label* label = view ? view->timerText.get() : nullptr;
    if (!label) return;
    auto manager = Managers::LevelManager::Instance();
    // With no level manager the label keeps its last text.
    if (manager) label->set_text(engine::text::FormatFixed(manager->Timer, 0));
}

}  // namespace ViewModels
