#pragma once
// The one line a start prints on the standard output, which is all an administrator reads of
// it: where the server listens, or the one cause that left no base in service. Under systemd
// the same line is the unit's status.

#include "foundation/rtl/String.h"

// "tlxserveur : aucune base en service : <AMotif>, données dans <ADonnees>", the motif's final
// full stop left out.
String LigneHorsService(const String& AMotif, const String& ADonnees);
// Written with its line feed, and kept as the status text the service reports; the remarks
// made so far follow it, each after ", ".
void EcrireLigneLancement(const String& ALigne);
// What the start met before its line is written that the line must carry whatever it says (a
// settings file set aside): ", " + ARemarque at its end, once however often it is made.
void AjouterRemarqueLigneLancement(const String& ARemarque);
void OublierRemarquesLigneLancement();
