#pragma once
// The declaration of the service of the participants' unavailabilities in a council session:
// ranges of session places on which a teacher, pupil, guardian or staff member cannot attend.
// GUID and operation order are the wire contract.

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"

#include <span>

TLX_SERVICE(IServiceIndisponibiliteParticipantConseil, "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}",
    (void, Creer, (Entree, uint32_t, ANumeroSession), (Entree, uint32_t, APlaceDebut), (Entree, uint32_t, APlaceFin),
        (Entree, TypeParticipantConseil, AGenreParticipant), (Entree, uint32_t, ANumeroParticipant),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPlaces, (Entree, uint32_t, ANumeroIndisponibiliteParticipantConseil),
        (Entree, uint32_t, APlaceDebut), (Entree, uint32_t, APlaceFin)),
    (void, DecalerSurModification, (Entree, uint32_t, ANumeroIndisponibiliteParticipantConseil),
        (Entree, int32_t, AOffSetDateDebut), (Entree, int32_t, ADureeParJourSession)),
    (ComPtr<IResultat>, DecalerTableauSurModification, (Const, std::span<const uint32_t>, ATableauIndisposParticipant),
        (Entree, int32_t, AOffSetDateDebut), (Entree, int32_t, ADureeParJourSession),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, EnleverAuParticipantConseil, (Entree, uint32_t, ANumeroSession),
        (Entree, TypeParticipantConseil, AGenreParticipant), (Entree, uint32_t, ANumeroParticipant),
        (Entree, uint32_t, AEffaceDebut), (Entree, uint32_t, AEffaceFin)),
    (void, AjouterAuParticipantConseil, (Entree, uint32_t, ANumeroSession),
        (Entree, TypeParticipantConseil, AGenreParticipant), (Entree, uint32_t, ANumeroParticipant),
        (Entree, uint32_t, AAjoutDebut), (Entree, uint32_t, AAjoutFin)),
    (void, Supprimer, (Entree, uint32_t, ANumeroIndisponibiliteParticipantConseil)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauIndisponibilitesParticipantConseil),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(IndisponibiliteParticipantConseil)
