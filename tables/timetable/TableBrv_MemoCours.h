#pragma once
// Text memos attached to a course, each valid over a set of its weeks; a course carries at most
// one memo on exactly the same weeks.

#include "foundation/calendar/Domaine.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCours;

struct TypeMemoCours {
    uint32_t Ident;
    String Libelle;
    uint32_t NumeroCours;
    TypeDomaine Domaine;
};
TLX_RECORD(TypeMemoCours, Ident, Libelle, NumeroCours, Domaine)

class TXiMemoCours_Base : public TXiClientServeur<TypeMemoCours> {
    TLX_CLASS(TXiMemoCours_Base, TXiClientServeur<TypeMemoCours>)
public:
    explicit TXiMemoCours_Base(TXiCours* ACours);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMemoCours>* IndexCoursDomaine; // unique
    TIndexComparaison<TypeMemoCours>* IndexCoursLibelle;

protected:
    TXiCours* FCours;
};

class TXiMemoCours : public TXiMemoCours_Base {
    TLX_CLASS(TXiMemoCours, TXiMemoCours_Base)
public:
    using TXiMemoCours_Base::TXiMemoCours_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiMemoCours(FCours); }

    // By text, then article number.
    std::vector<uint32_t> MemosDeCours(uint32_t ACours) {
        return NumerosParChamp(IndexCoursLibelle, &TypeMemoCours::NumeroCours, ACours);
    }
    // The course's memos that apply on at least one of the weeks (1 to 52), by article number.
    std::vector<uint32_t> MemosDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
};
