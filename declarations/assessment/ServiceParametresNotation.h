#pragma once
// The declaration of the service that changes the marks and averages settings of a school base.
// GUID and operation order are the wire contract.

#include "data/settings/ParametresBrv_Notation.h"
#include "declarations/ServiceBrv.h"

TLX_SERVICE(IServiceParametresNotation, "{9BB47BCC-C42B-4BE0-A691-3802D9705B43}",
    (void, ModifierGenreHyperNoteParDefaut, (Entree, TypeGenreHyperNote, AGenre)),
    (void, ModifierEcartHyperNoteHaut, (Entree, uint32_t, AEcart)),
    (void, ModifierEcartHyperNoteBas, (Entree, uint32_t, AEcart)),
    (void, ModifierAfficherMoyenneGenerale, (Entree, bool, AAfficher)),
    (void, ModifierResultatAfficherRegroupement, (Entree, bool, AAfficher)),
    (void, ModifierNotationParDefaut, (Entree, TypeGenreNotation, ANotationParDefaut)),
    (void, ModifierBaremeServiceNotation, (Entree, uint32_t, ABaremeServiceNotation)),
    (void, ModifierTailleMaxAppreciation, (Entree, TypeGenreAppreciation, AGenreAppreciation),
        (Entree, uint32_t, ATailleMax)),
    (void, ModifierAfficherMoyenneAnnuelleDesServices, (Entree, bool, AAfficher)),
    (void, ModifierAfficherMoyenneGeneraleSuiviPluriannuel, (Entree, bool, AAfficher)),
    (void, ModifierAfficherAbbreviationNiveauDAcquisition, (Entree, bool, AAfficher)),
    (void, ModifierVerrouValidationsAnneesPrecedentes, (Entree, bool, AVerrouiller)),
    (void, ModifierVerrouValidationsAnneesEnCours, (Entree, bool, AVerrouiller)),
    (void, ModifierVerrouApresNbJours, (Entree, int32_t, AApresNbJours)))
TLX_GETTER_SERVICE(ParametresNotation)
