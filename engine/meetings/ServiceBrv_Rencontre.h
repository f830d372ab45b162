#pragma once
// The write-back of the meetings calculator: each change of a meeting goes through the meeting
// service of the base's list of services, so that it is an ordinary committed modification.
// Every call is guarded: True when the service returned, False when anything raised (no
// service, a refusal); the base is left as the service left it.

#include "data/valuetypes/AvisEtVoeux.h"
#include "data/valuetypes/EnumerationsCours.h"

#include <cstdint>

class TBaseXiBrv;

bool ModifierPlaceRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, uint32_t APlace);
bool ModifierMeilleurePlaceRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, uint32_t AMeilleurePlace);
bool ModifierNonUrgenceRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, int32_t ANonUrgence);
bool ModifierEtatRencontre(TBaseXiBrv* ABase, uint32_t ANumeroRencontre, TypeEtatCours AEtat);
// The same for the current meeting of the base's meetings table.
bool ModifierPlaceRencontreCourante(TBaseXiBrv* ABase, uint32_t APlace);
bool ModifierMeilleurePlaceRencontreCourante(TBaseXiBrv* ABase, uint32_t AMeilleurePlace);
bool ModifierNonUrgenceRencontreCourante(TBaseXiBrv* ABase, int32_t ANonUrgence);
bool ModifierEtatRencontreCourante(TBaseXiBrv* ABase, TypeEtatCours AEtat);

bool MAJDElevePourSessionRencontre(TBaseXiBrv* ABase, uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                   uint32_t AChoixResponsable);
bool ReunirResponsablesDElevePourSessionRencontre(TBaseXiBrv* ABase, uint32_t ANumeroEleve, uint32_t ANumeroSession);
bool RemplacerResponsableAVenirDEleveRencontre(TBaseXiBrv* ABase, uint32_t ANumeroEleve,
                                               uint32_t ANumeroAncienResponsable, uint32_t ANumeroNouveauResponsable);
