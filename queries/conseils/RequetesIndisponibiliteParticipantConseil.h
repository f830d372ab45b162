#pragma once
// The places of class-council sessions at which a participant cannot attend, gathered into a
// bit set of places (place p is bit p mod 32 of word p div 32, places 0 to 65535) that the
// caller sizes and clears: places are only ever added.

#include "data/xi/BaseXi.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"

#include <cstdint>

class TRequetesIndisponibiliteParticipantConseil : public TRequetesXi {
    TLX_CLASS(TRequetesIndisponibiliteParticipantConseil, TRequetesXi)
public:
    explicit TRequetesIndisponibiliteParticipantConseil(
        TXiIndisponibiliteParticipantConseil* AIndisponibilites)
        : FIndisponibilites(AIndisponibilites) {}

    // Every place from the first to the last of each unavailability of the participant in the
    // session (in every session when ASession is 0); none for a span that ends before it
    // starts.
    void PlacesIndisponiblesDuParticipant(uint32_t ASession, TypeParticipantConseil AGenre,
                                          uint32_t AParticipant, uint32_t* APlaces) const;

    // The places a bit set of places covers.
    static constexpr uint32_t NombrePlaces = 65536;

private:
    TXiIndisponibiliteParticipantConseil* FIndisponibilites;
};
