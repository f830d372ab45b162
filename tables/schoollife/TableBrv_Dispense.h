#pragma once
// The exemptions of pupils from a subject over a span of days, at most one per pupil, subject
// and pair of dates.

#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEleve;
class TXiMatiere;

struct TypeDispense {
    uint32_t Ident;
    uint32_t NumeroEleve;   // required
    uint32_t NumeroMatiere; // required
    TDateTime DateDebut;    // first day
    TDateTime DateFin;      // last day
    String Commentaire;
};
TLX_RECORD(TypeDispense, Ident, NumeroEleve, NumeroMatiere, DateDebut, DateFin, Commentaire)

class TXiDispense_Base : public TXiClientServeur<TypeDispense> {
    TLX_CLASS(TXiDispense_Base, TXiClientServeur<TypeDispense>)
public:
    TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDispense>* IndexEleveMatiereDates; // unique
    TIndexComparaison<TypeDispense>* IndexMatiere;
    TIndexComparaison<TypeDispense>* IndexDates;

protected:
    TXiEleve* FEleves;
    TXiMatiere* FMatieres;
};

class TXiDispense : public TXiDispense_Base {
    TLX_CLASS(TXiDispense, TXiDispense_Base)
public:
    using TXiDispense_Base::TXiDispense_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiDispense(FEleves, FMatieres); }

    // By subject, then dates.
    std::vector<uint32_t> DispensesDEleve(uint32_t ANumeroEleve) {
        return NumerosParChamp(IndexEleveMatiereDates, &TypeDispense::NumeroEleve, ANumeroEleve);
    }
    std::vector<uint32_t> DispensesDeMatiere(uint32_t ANumeroMatiere) {
        return NumerosParChamp(IndexMatiere, &TypeDispense::NumeroMatiere, ANumeroMatiere);
    }
    // The exemptions that start or end in ADebut..AFin (bounds included); one that starts
    // before and ends after is not among them.
    TypeEnsembleCardinal DispensesCommencantOuFinissantEntre(TDateTime ADebut, TDateTime AFin);
};
