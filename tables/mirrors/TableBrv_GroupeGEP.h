#pragma once
// The national administration's groups of each establishment of the base, one per
// (establishment, name).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiContrat;
class TXiEtablissementBase;

struct TypeGroupeGEP {
    uint32_t Ident;
    String Nom;
    uint32_t Effectif;
    bool Traite;
    String ANFF;
    uint32_t NumeroEtablissementBase;
    uint32_t NumeroContrat;
};
TLX_RECORD(TypeGroupeGEP, Ident, Nom, Effectif, Traite, ANFF, NumeroEtablissementBase, NumeroContrat)

class TXiGroupeGEP_Base : public TXiClientServeur<TypeGroupeGEP> {
    TLX_CLASS(TXiGroupeGEP_Base, TXiClientServeur<TypeGroupeGEP>)
public:
    TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeGroupeGEP>* IndexEtablissementNom; // unique
    TIndexComparaison<TypeGroupeGEP>* IndexContrat;

protected:
    TXiContrat* FContrats;
    TXiEtablissementBase* FEtablissementsBase;
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
    TLX_CLASS(TXiGroupeGEP, TXiGroupeGEP_Base)
public:
    using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiGroupeGEP(FContrats, FEtablissementsBase);
    }
    // On the base's principal establishment and default contract.
    void RemplirArticleDefaut(TypeGroupeGEP& ARecord) override;

    // 0 when none.
    uint32_t ChercherParEtablissementEtNom(uint32_t AEtablissement, const String& ANom);
    // In name order.
    std::vector<uint32_t> NumerosParEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementNom, &TypeGroupeGEP::NumeroEtablissementBase,
                               AEtablissement);
    }
    std::vector<uint32_t> NumerosParContrat(uint32_t AContrat) {
        return NumerosParChamp(IndexContrat, &TypeGroupeGEP::NumeroContrat, AContrat);
    }
};
