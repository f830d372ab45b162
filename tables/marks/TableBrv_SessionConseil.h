#pragma once
// The council sessions: a named span of days tied to a marking period, with its own small
// timetable, during which class councils are held. A new session starts today (within the
// school year, else on its first day), lasts a week and belongs to the whole year.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

class TParametresAnnee;
class TParametresGrille;
class TXiPeriodeNotation;

struct TypeSessionConseil {
    uint32_t Ident;
    String Libelle; // unique
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t PlaceRelativeATlx;
    uint32_t PlacesParSequence;
    uint32_t DureeParJour;
    uint32_t JoursDansSession;
    uint32_t PlacesDansSession;
    uint32_t DureeParDefaut;
    uint32_t NumeroPeriodeNotation;
    uint32_t NbMaxConseils; // 0 when none is set
    bool ProfsObligatoiresSurAjoutConseil;
};
TLX_RECORD(TypeSessionConseil, Ident, Libelle, DateDebut, DateFin, PlaceRelativeATlx, PlacesParSequence,
           DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut, NumeroPeriodeNotation,
           NbMaxConseils, ProfsObligatoiresSurAjoutConseil)

class TXiSessionConseil_Base : public TXiClientServeur<TypeSessionConseil> {
    TLX_CLASS(TXiSessionConseil_Base, TXiClientServeur<TypeSessionConseil>)
public:
    TXiSessionConseil_Base(TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                           TXiPeriodeNotation* APeriodes);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeSessionConseil>* IndexLibelle; // unique
    TIndexComparaison<TypeSessionConseil>* IndexFin;     // latest end first
    TIndexComparaison<TypeSessionConseil>* IndexPeriode;

protected:
    TParametresAnnee* FAnnee;
    TParametresGrille* FGrille;
    TXiPeriodeNotation* FPeriodes;
};

class TXiSessionConseil : public TXiSessionConseil_Base {
    TLX_CLASS(TXiSessionConseil, TXiSessionConseil_Base)
public:
    using TXiSessionConseil_Base::TXiSessionConseil_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiSessionConseil(FAnnee, FGrille, FPeriodes);
    }
    void RemplirArticleDefaut(TypeSessionConseil& ARecord) override;

    std::vector<uint32_t> SessionsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriode, &TypeSessionConseil::NumeroPeriodeNotation, APeriode);
    }
};
