#pragma once
// The review window of the parts with pupils in common, as the engine's check of the switch to
// pupil management reaches it. Window-free: the program's start installs it.

// The window becomes the engine's review procedure; nullptr-safe to call again.
void InstallerFichePartieElevesEnCommun();
