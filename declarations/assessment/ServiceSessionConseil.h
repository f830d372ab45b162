#pragma once
// The declaration of the service of council sessions: ranges of dates with a daily window of
// places in which class councils are placed. GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_SessionConseil.h"

#include <span>

TLX_SERVICE(IServiceSessionConseil, "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}",
    (void, CreerSurModele, (Var, TypeSessionConseil, ASessionConseil), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Entree, TDateTime, ADateDebut), (Entree, TDateTime, ADateFin),
        (Entree, uint32_t, APlaceRelativeATlx), (Entree, uint32_t, APlacesParSequence),
        (Entree, uint32_t, ADureeParJour), (Entree, uint32_t, AJoursDansSession), (Entree, uint32_t, APlacesDansSession),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroSessionConseil), (Var, TypeSessionConseil, ASessionConseil)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSessionConseil), (Const, String, ALibelle)),
    (void, ModifierDates, (Entree, uint32_t, ANumeroSessionConseil), (Entree, TDateTime, ADateDebut),
        (Entree, TDateTime, ADateFin)),
    (void, ModifierJoursEtPlaces, (Entree, uint32_t, ANumeroSessionConseil), (Entree, uint32_t, AJoursDansSession),
        (Entree, uint32_t, APlacesDansSession)),
    (void, ModifierPeriodeNotation, (Entree, uint32_t, ANumeroSessionConseil),
        (Entree, uint32_t, ANumeroPeriodeNotation)),
    (ComPtr<IResultat>, ModifierPeriodeNotationTableau, (Const, std::span<const uint32_t>, ATableauSessionsConseil),
        (Entree, uint32_t, ANumeroPeriodeNotation), (Entree, TypeOptionOperationTableau, AOption)),
    (void, TraiterSurModificationPlageDates, (Entree, uint32_t, ANumeroSessionConseil), (Entree, TDateTime, ADateDebut),
        (Entree, TDateTime, ADateFin), (Entree, bool, ASansVerificationVerrouillage)),
    (void, TraiterSurModificationPlageHoraire, (Entree, uint32_t, ANumeroSessionConseil),
        (Entree, uint32_t, ANouvellePlaceDebut), (Entree, uint32_t, ANouvellePlaceFin),
        (Entree, uint32_t, ANouvellePlaceParSequence)),
    (ComPtr<IResultat>, TraiterTableauSurModificationPlageHoraire,
        (Const, std::span<const uint32_t>, ATableauSessionConseil), (Entree, uint32_t, ANouvellePlaceDebut),
        (Entree, uint32_t, ANouvellePlaceFin), (Entree, uint32_t, ANouvellePlaceParSequence),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, TraiterSurChangementAnneeScolaire, (Entree, uint32_t, ANumeroSessionConseil),
        (Entree, bool, AConserverLesConseils), (Entree, bool, ADepositionnerLesConseils),
        (Entree, TDateTime, AAnciennePremiereDate)),
    (ComPtr<IResultat>, TraiterTableauSurChangementAnneeScolaire,
        (Const, std::span<const uint32_t>, ATableauSessionConseil), (Entree, bool, AConserverLesConseils),
        (Entree, bool, ADepositionnerLesConseils), (Entree, TDateTime, AAnciennePremiereDate),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, TraiterSurModification, (Entree, uint32_t, ANumeroSessionConseil),
        (Const, TypeSessionConseil, ASessionConseil), (Entree, int32_t, APlaceDebut), (Entree, int32_t, APlaceFin)),
    (void, Dupliquer, (Entree, uint32_t, ANumeroSessionConseil), (Const, String, ANouveauLibelle),
        (Entree, TDateTime, ANouvelleDate), (Entree, bool, ASupprimerIndispos), (Entree, bool, ADepositionnerConseils),
        (Sortie, uint32_t, ANoSessionCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSessionConseil)),
    (void, ModifierProfsObligatoiresSurAjoutConseil, (Entree, uint32_t, ANumeroSessionConseil),
        (Entree, bool, AProfsObligatoiresSurAjoutConseil)))
TLX_GETTER_SERVICE(SessionConseil)
