#pragma once
// The homework-book entries: one course's entry for one set of its weeks, with its
// publication flag and private comment. The table allows two entries of one course and week
// set; the homework-book service looks the pair up before it creates one.

#include "tables/pattern/TablePattern.h"
#include "tables/pedagogy/TypeCahierDeTexte.h"

#include <vector>

class TXiCours;

class TXiCahierDeTexte_Base : public TXiClientServeur<TypeCahierDeTexte> {
    TLX_CLASS(TXiCahierDeTexte_Base, TXiClientServeur<TypeCahierDeTexte>)
public:
    explicit TXiCahierDeTexte_Base(TXiCours* ACours);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeCahierDeTexte>* IndexCoursDomaine;

protected:
    TXiCours* FCours;
};

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
    TLX_CLASS(TXiCahierDeTexte, TXiCahierDeTexte_Base)
public:
    using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiCahierDeTexte(FCours); }

    std::vector<uint32_t> CahiersDeTexteDuCours(uint32_t ACours) {
        return NumerosParChamp(IndexCoursDomaine, &TypeCahierDeTexte::NumeroCours, ACours);
    }
    // The first entry of the course whose weeks are exactly ADomaine; 0 when none.
    uint32_t CahierDeTexteDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
};
