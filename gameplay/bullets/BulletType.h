#pragma once
// The kind of a bullet template. Sniper and grenade bullets ask the kill cam for a preset;
// grenades and cockpit rockets explode on impact. Values are stored in templates: never change.

enum class BulletType : int {
    AssaultBullet = 0,
    SniperBullet = 1,
    GrenadeBullet = 2,
    CockpitRocket = 3,
};
