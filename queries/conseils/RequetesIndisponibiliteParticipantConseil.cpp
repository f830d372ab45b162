#include "queries/conseils/RequetesIndisponibiliteParticipantConseil.h"

#include "data/valuetypes/BitSet.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesIndisponibiliteParticipantConseil)

void TRequetesIndisponibiliteParticipantConseil::PlacesIndisponiblesDuParticipant(
    uint32_t ASession, TypeParticipantConseil AGenre, uint32_t AParticipant, uint32_t* APlaces) const {
    for (uint32_t numero : FIndisponibilites->IndisponibilitesDuParticipant(AParticipant, AGenre)) {
        TypeIndisponibiliteParticipantConseil indisponibilite;
        if (!FIndisponibilites->TryLireArticle(numero, indisponibilite)) continue;
        if (ASession != 0 && indisponibilite.NumeroSession != ASession) continue;
        // The set ends at the last place it covers: a place beyond it is never written.
        const uint32_t fin = std::min(indisponibilite.PlaceFin, NombrePlaces - 1);
        for (uint32_t p = indisponibilite.PlaceDebut; p <= fin; ++p)
            TMethodesBitSet::IncludeBit(APlaces, uint16_t(p));
    }
}
