#include "core/flow/GameManager.h"

#include "core/data/PlayerData.h"
#include "core/flow/UIManager.h"
#include "core/media/AudioManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"

namespace Managers {

void GameManager::Reflect(engine::Registry& registry) {
    registry.Enum<Managers::EndControl>(
        "Managers.EndControl",
        {{"None", Managers::EndControl::None}, {"Health", Managers::EndControl::Health}, {"Clip", Managers::EndControl::Clip}});
    registry.Component<GameManager>("Managers.GameManager")
        .Field("EndControl", &GameManager::EndControl)
        .Field("debugMode", &GameManager::debugMode)
        .Field("levelGoToInput", &GameManager::levelGoToInput)
        .Field("saveLevelButton", &GameManager::saveLevelButton);
}

void GameManager::Awake() {
    engine::Time::set_targetFrameRate(kTargetFrameRate);
    InitializeGame();
}

void GameManager::OnDestroy() { DisposeGame(); }

void GameManager::InitializeGame() {
    if (auto* input = levelGoToInput.get()) input->gameObject().SetActive(debugMode);
    if (auto* button = saveLevelButton.get()) button->gameObject().SetActive(debugMode);
    engine::log::Info("SHOWBANNER");
    // Subscribing calls the handler at once with false: the scene starts with a resume.
    Paused.Subscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &GameManager::OnPauseStateChanged));
    subscribed_ = true;
    if (auto ui = UIManager::Instance()) ui->InitializeUi();
    RecoverFromFalsePauseAtLevelStart();
    if (!Datas::PlayerData::NextShowIntersDate())
        Datas::PlayerData::SetNextShowIntersDate(
            engine::DateTime::Now().Add(engine::TimeSpan::FromSeconds(kFirstInterstitialDateSeconds)));
}

void GameManager::DisposeGame() {
    if (!subscribed_) return;
    Paused.Unsubscribe(Utilities::Subject<bool>::SubscriptionCallback(this, &GameManager::OnPauseStateChanged));
    subscribed_ = false;
}

void GameManager::OnPauseStateChanged(bool /*init*/, bool value) {
    StopCoroutine(_pauseRoutine);
    _pauseRoutine = {};
    if (gameObject().activeInHierarchy()) _pauseRoutine = StartCoroutine(PauseRoutine(value));
}

engine::Routine GameManager::PauseRoutine(bool value) {
    // Sound first, in the frame of the change; time one frame later, so the frame that opened a
    // popup still finishes its animation step. "Wait one frame" passes also at time scale 0.
    if (auto audio = AudioManager::Instance()) audio->SetMuteStatus(value ? true : AudioManager::Muted());
    co_await engine::NextFrame{};
    engine::Time::set_timeScale(value ? 0.0f : 1.0f);
    _pauseRoutine = {};
}

void GameManager::RecoverFromFalsePauseAtLevelStart() {
    StopCoroutine(_recoverFromFalsePauseRoutine);
    _recoverFromFalsePauseRoutine = StartCoroutine(RecoverFromFalsePause());
}

engine::Routine GameManager::RecoverFromFalsePause() {
    co_await engine::WaitForFixedUpdate{};
    auto ui = UIManager::Instance();
    Paused.set_Value(ui && ui->AnyPopupActive());
    _recoverFromFalsePauseRoutine = {};
}

}  // namespace Managers
