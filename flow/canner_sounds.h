#pragma once

// Gives canners their sounds from the "sounds" volume ("can\<name>"), played like every other
// sound effect. Called once at start-up.
void UseSoundEffectsForCanners();
