#pragma once
// The pupils a piece of work to do is given to, each once, with the date at which the pupil
// did it.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiTravailAFaire;

struct TypeRelationTravailAFaireEleve {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroTravailAFaire;
    TDateTime DateRealisation;
};
TLX_RECORD(TypeRelationTravailAFaireEleve, Ident, NumeroEleve, NumeroTravailAFaire, DateRealisation)

class TXiRelationTravailAFaireEleve_Base : public TXiClientServeur<TypeRelationTravailAFaireEleve> {
    TLX_CLASS(TXiRelationTravailAFaireEleve_Base, TXiClientServeur<TypeRelationTravailAFaireEleve>)
public:
    TXiRelationTravailAFaireEleve_Base(TXiEleve* AEleves, TXiTravailAFaire* ATravaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationTravailAFaireEleve>* IndexTravailEleve; // unique
    TIndexComparaison<TypeRelationTravailAFaireEleve>* IndexEleveTravail;
    TIndexComparaison<TypeRelationTravailAFaireEleve>* IndexDateRealisation;

protected:
    TXiEleve* FEleves;
    TXiTravailAFaire* FTravaux;
};

class TXiRelationTravailAFaireEleve : public TXiRelationTravailAFaireEleve_Base {
    TLX_CLASS(TXiRelationTravailAFaireEleve, TXiRelationTravailAFaireEleve_Base)
public:
    using TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationTravailAFaireEleve(FEleves, FTravaux);
    }

    // The pupil's links, by work number.
    std::vector<uint32_t> TravauxDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveTravail, &TypeRelationTravailAFaireEleve::NumeroEleve, AEleve);
    }
    // The work's links, by pupil number.
    std::vector<uint32_t> ElevesDuTravail(uint32_t ATravail) {
        return NumerosParChamp(IndexTravailEleve, &TypeRelationTravailAFaireEleve::NumeroTravailAFaire,
                               ATravail);
    }
};
