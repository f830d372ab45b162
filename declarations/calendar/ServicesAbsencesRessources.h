#pragma once
// The declarations of the services of the absences of resources and their reasons.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "declarations/ServiceBrv.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/CollectionDe.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

#include <span>

TLX_SERVICE(IServiceAbsenceRessource, "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}",
    (void, Ajouter, (Const, TypeAbsenceRessource, AAbsence), (Sortie, uint32_t, ANumeroCree)),
    (void, Trouer, (Entree, uint32_t, ANumeroAbsenceRessource), (Entree, uint32_t, APlaceTlxTrouDebut),
        (Entree, uint32_t, APlaceTlxTrouFin), (Const, TypeDomaineHebdomadaire, ADomaineTrou),
        (Entree, bool, ASupprimerSubstituts), (Entree, bool, ASupprimerSubstitutsStd)),
    (void, ModifierLesPlaces, (Entree, uint32_t, ANumeroAbsenceRessource), (Entree, uint32_t, APlaceDebut),
        (Entree, uint32_t, APlaceFin)),
    (void, ModifierPlaceFin, (Entree, uint32_t, ANumeroAbsenceRessource), (Entree, uint32_t, APlaceFin)),
    (void, ModifierMemo, (Entree, uint32_t, ANumeroAbsenceRessource), (Const, String, AMemo)),
    (void, AffecterAccompagnateursANumero, (Entree, uint32_t, ANumeroAbsenceRessource),
        (Const, std::span<const uint32_t>, AAccompagnateurs),
        (Entree, bool, ASuppressionTotaleAnciensAccompagnateurs),
        (Entree, bool, AAnnulerAussiExceptionnelsSiAnnulation), (Sortie, TCardinalDynArray, AProfsModifies)),
    (ComPtr<IResultat>, TrouerTableau, (Const, std::span<const uint32_t>, ATableauAbsences),
        (Entree, uint32_t, APlaceTlxTrouDebut), (Entree, uint32_t, APlaceTlxTrouFin),
        (Const, TypeDomaineHebdomadaire, ADomaineTrou), (Entree, bool, ASupprimerSubstituts),
        (Entree, bool, ASupprimerSubstitutsStd), (Entree, TypeOptionOperationTableau, AOption)),
    (void, RegrouperContinues, (Entree, uint32_t, ANumeroRessource),
        (Entree, TypeGenreRessource, AGenreRessource), (Entree, uint32_t, ANumeroAConserver)),
    (void, CreerLesAnnulationsCoursManquantesDues),
    (void, CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre, (Entree, uint32_t, ANumeroRessource),
        (Entree, TypeGenreRessource, AGenreRessource)),
    (void, RegrouperDeTouslesProfesseurs),
    (void, TraiterSaisieDeRessourceNumeroDuGenre, (Entree, uint32_t, ANumeroRessource),
        (Entree, TypeGenreRessource, AGenreRessource), (Entree, uint32_t, ANumeroMotif),
        (Entree, uint32_t, APlaceTlxDebut), (Entree, uint32_t, APlaceTlxFin), (Const, TypeDomaine, ADomaine),
        (Entree, bool, ASuppression), (Entree, bool, ASupprimerAccompagnateurs),
        (Entree, bool, AAnnulerAussiExceptionnelsSiAnnulation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroAbsenceRessource)),
    (void, TraiterSuppression, (Entree, uint32_t, ANumeroAbsenceRessource),
        (Entree, bool, ASupprimerSubstitutsStandard), (Entree, bool, AGererSubstitutsLies),
        (Entree, bool, AConserverAbsencesAccompagnateursLiees)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauAbsences),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, TraiterSuppressionTableau, (Const, std::span<const uint32_t>, ATableauAbsences),
        (Entree, bool, ASupprimerSubstitutsStandard), (Entree, bool, AGererSubstitutsLies),
        (Entree, bool, AConserverAbsencesAccompagnateursLiees), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes, (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, CreerSurModele, (Var, TypeAbsenceRessource, AAbsenceRessource),
        (Sortie, uint32_t, ANumeroCree)))
TLX_GETTER_SERVICE(AbsenceRessource)

TLX_SERVICE(IServiceMotifAbsenceRessource, "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}",
    (void, CreerSurModele, (Var, TypeMotifAbsenceRessource, AMotifAbsence), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TColor, ACouleurMotif), (Const, TypeTableauStatutsMotifs, AStatutMotif),
        (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierCouleurMotif, (Entree, uint32_t, ANumeroMotifAbsenceRessource),
        (Entree, TColor, ACouleurMotif)),
    (void, ModifierStatutMotifDeGenre, (Entree, uint32_t, ANumeroMotifAbsenceRessource),
        (Entree, TypeGenreRessource, AGenre), (Entree, TypeStatutMotif, AStatutMotif)),
    (void, ModifierStatutDEP, (Entree, uint32_t, ANumeroMotifAbsenceRessource),
        (Entree, TypeStatutDEP, AStatutDEP)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroMotifAbsenceRessource), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroMotifAbsenceRessource)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauMotifs),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(MotifAbsenceRessource)
