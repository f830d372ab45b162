#pragma once
// The box in which the administrator gives the account the window logs in with when it pilots
// a server that another process runs on this machine: an identifier, a password (never shown
// nor kept past the call), the reason of the previous refusal when there was one. The box stays
// shown while each account typed is tried ("Connexion au serveur en cours..."), then shows why
// the try failed, until one logs in or the administrator cancels. It is a rounded skinned form
// as the other password windows, centred on the screen (it shows before the main window).

#include "foundation/rtl/String.h"

#include <functional>
#include <memory>

class QWidget;

// The box itself, not shown (the gallery pictures it).
std::unique_ptr<QWidget> CreerBoiteConnexionPilotage(const String& AServeur, const String& ARefus,
                                                     const String& AIdentifiant, QWidget* AParent = nullptr);

// A try of the account typed: 1 logged in, 0 refused with ARefus (another may be typed), -1
// refused with ARefus for good (the box then only closes).
using TEssaiConnexionPilotage =
    std::function<int(const String& AIdentifiant, const String& AMotDePasse, String& ARefus)>;

// True when an account typed logged in (AIdentifiant is then its identifier); false when
// cancelled.
bool DemanderIdentifiantsPilotage(const String& AServeur, const String& ARefus, String& AIdentifiant,
                                  const TEssaiConnexionPilotage& AEssayer, QWidget* AParent = nullptr);

inline constexpr const char16_t* SConnexionPilotageEnCours = u"Connexion au serveur en cours...";
