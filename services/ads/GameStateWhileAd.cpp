#include "services/ads/GameStateWhileAd.h"

#include "core/flow/GameManager.h"
#include "core/media/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"

void GameStateWhileAd::Reflect(engine::Registry& registry) {
    registry.Component<GameStateWhileAd>("GameStateWhileAd");
}

void GameStateWhileAd::PauseGame() {
    engine::Time::set_timeScale(0.0f);
    if (auto audio = Managers::AudioManager::Instance()) audio->SetMuteStatus(true);
}

void GameStateWhileAd::ResumeGame() {
    auto game = Managers::GameManager::Instance();
    const bool paused = game && game->Paused.Value();
    engine::Time::set_timeScale(paused ? 0.0f : 1.0f);
    if (auto audio = Managers::AudioManager::Instance()) audio->SetMuteStatus(Managers::AudioManager::Muted());
}
