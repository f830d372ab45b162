#pragma once
// The clock times of a council session's timetable: for each place of the day, when it starts
// and when it ends, and whether the time is shown on screen and in print.

#include "data/settings/ParametresBrv_Libelle.h"
#include "tables/pattern/TablePattern.h"

class TXiSessionConseil;

using TBooleanArraySortie = TTableauIndexe<TypeSortie, bool>;

struct TypeHoraireSession {
    uint32_t Ident;
    uint32_t NumeroSession;
    uint32_t PlaceDansJour; // from 0
    TypePositionPlage PositionPlage;
    TDateTime Horaire; // a time of day
    TBooleanArraySortie AffichageHeure;
};
TLX_RECORD(TypeHoraireSession, Ident, NumeroSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure)

class TXiHoraireSession_Base : public TXiClientServeur<TypeHoraireSession> {
    TLX_CLASS(TXiHoraireSession_Base, TXiClientServeur<TypeHoraireSession>)
public:
    explicit TXiHoraireSession_Base(TXiSessionConseil* ASessions);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeHoraireSession>* IndexSessionPlacePosition; // unique

protected:
    TXiSessionConseil* FSessions;
};

class TXiHoraireSession : public TXiHoraireSession_Base {
    TLX_CLASS(TXiHoraireSession, TXiHoraireSession_Base)
public:
    using TXiHoraireSession_Base::TXiHoraireSession_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiHoraireSession(FSessions); }
    // Shown on both outputs.
    void RemplirArticleDefaut(TypeHoraireSession& ARecord) override;

    // By place, then start before end.
    std::vector<uint32_t> HorairesDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionPlacePosition, &TypeHoraireSession::NumeroSession, ASession);
    }
};
