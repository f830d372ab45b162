#pragma once
// The travel time from one site to another. The pair is ordered: from A to B and from B to A
// are two articles; one journey per ordered pair.

#include "data/valuetypes/Duree.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiSite;

struct TypeTrajetSite {
    uint32_t Ident;
    uint32_t NumeroSiteA; // departure
    uint32_t NumeroSiteB; // arrival
    TypeDuree DureeTrajet;
};
TLX_RECORD(TypeTrajetSite, Ident, NumeroSiteA, NumeroSiteB, DureeTrajet)

class TXiTrajetSite_Base : public TXiClientServeur<TypeTrajetSite> {
    TLX_CLASS(TXiTrajetSite_Base, TXiClientServeur<TypeTrajetSite>)
public:
    explicit TXiTrajetSite_Base(TXiSite* ASites);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeTrajetSite>* IndexSitesAB; // unique
    TIndexComparaison<TypeTrajetSite>* IndexSitesBA;

protected:
    TXiSite* FSites;
};

class TXiTrajetSite : public TXiTrajetSite_Base {
    TLX_CLASS(TXiTrajetSite, TXiTrajetSite_Base)
public:
    using TXiTrajetSite_Base::TXiTrajetSite_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiTrajetSite(FSites); }

    std::vector<uint32_t> NumerosTrajetsDepuisSite(uint32_t ASite) {
        return NumerosParChamp(IndexSitesAB, &TypeTrajetSite::NumeroSiteA, ASite);
    }
    std::vector<uint32_t> NumerosTrajetsVersSite(uint32_t ASite) {
        return NumerosParChamp(IndexSitesBA, &TypeTrajetSite::NumeroSiteB, ASite);
    }
};
