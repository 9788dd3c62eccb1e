/*
 * Stops game time and sound for a full-screen ad, and works out the state to return to from the
 * game's own pause and mute settings.
 */
#include "services/ads/GameStateWhileAd.h"

#include "core/flow/GameManager.h"
#include "core/media/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Registry.h"

void GameStateWhileAd::Reflect(engine::Registry& registry) {
    registry.Component<GameStateWhileAd>("GameStateWhileAd");
}

void GameStateWhileAd::PauseGame() {
    engine::Time::set_timeScale(0.0f);
    if (auto audio = Managers::AudioManager::Instance()) audio->SetMuteStatus(true);
}

void GameStateWhileAd::ResumeGame() {
    // Looked up, not made: only a game scene's own game manager pauses the game.
    auto* game = world().FindObjectOfType<Managers::GameManager>();
    // With no game manager in the scene, paused is false and the time scale returns to 1.
    const bool paused = game && game->Paused.Value();
    engine::Time::set_timeScale(paused ? 0.0f : 1.0f);
    if (auto audio = Managers::AudioManager::Instance()) audio->SetMuteStatus(Managers::AudioManager::Muted());
}
