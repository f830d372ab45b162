#pragma once
// The box in which the administrator gives the account the window logs in with when it pilots
// a server that another process runs on this machine: an identifier, a password (never shown
// nor kept past the call), the reason of the previous refusal when there was one.

#include "foundation/rtl/String.h"

#include <memory>

class QDialog;
class QWidget;

// The box itself, not shown (the gallery pictures it).
std::unique_ptr<QDialog> CreerBoiteConnexionPilotage(const String& AServeur, const String& ARefus,
                                                     const String& AIdentifiant, QWidget* AParent = nullptr);

// True when validated, the two texts filled; false when cancelled.
bool DemanderIdentifiantsPilotage(const String& AServeur, const String& ARefus, String& AIdentifiant,
                                  String& AMotDePasse, QWidget* AParent = nullptr);
