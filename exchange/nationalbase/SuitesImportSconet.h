#pragma once
// What follows a national pupil import that switched the base to managing pupils, on the side of
// the windows: the column rights of the resource lists brought up to date and the pupil list
// shown. The administration window sets them; headless, none is set and nothing follows.

#include <functional>

struct TSuitesImportSconet {
    std::function<void()> AppliquerDroitsColonnes;
    // The display "TLXANNUEL" / "ELEVE" in its "LISTE" view, the display redrawn first.
    std::function<void()> AfficherListeEleves;
};
TSuitesImportSconet& SuitesImportSconet();
