#pragma once
// The kind of an enemy soldier. Stored in templates: values never change. The enemy rocket takes
// its damage from the first rocket enemy of the scene.

enum class EnemyType : int {
    RifleEnemy = 0,
    RocketEnemy = 1,
    CowardEnemy = 2,
    CowardAndStop = 3,
};
