#pragma once
// What a user does in the messaging profiles form, each run over the form's driver
// (GererProfilsMessagerie) on the service given; the checks of the form itself inside. Declared
// without the windows' headers, for the tests that hold the server's.

#include "declarations/messaging/ParametresSmtp.h"

#include <functional>
#include <vector>

struct IServiceProfilsMessagerie;


// Creates a profile and deletes one, then cancels.
void GererProfilsPuisAnnuler(IServiceProfilsMessagerie* AService);
// Of "Lycée" and "Académie": creates "Rectorat" (and refuses "ACADÉMIE"), changes Académie's
// time-out to 45 seconds, deletes Lycée, creates and deletes "Temporaire", renames Académie
// "Académie de Lyon", checks that ANomsVusAilleurs still gives ANomsAvant, then validates.
void GererProfilsPuisValider(IServiceProfilsMessagerie* AService, const std::function<std::vector<String>()>& ANomsVusAilleurs,
                             const std::vector<String>& ANomsAvant, const std::vector<String>& AMessages);
// Creates "Pirate" and "Corsaire", then validates.
void GererProfilsCreerDeux(IServiceProfilsMessagerie* AService);
