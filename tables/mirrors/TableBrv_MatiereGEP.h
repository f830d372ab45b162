#pragma once
// The national administration's subjects of each establishment of the base: one per
// (establishment, management code) and per (establishment, national code).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEtablissementBase;

struct TypeMatiereGEP {
    uint32_t Ident;
    String Matricule; // national subject code
    String Code;      // management code
    String Libelle;
    String LibelleLong;
    bool ETP;
    bool Traite;
    uint32_t NumeroEtablissementBase;
};
TLX_RECORD(TypeMatiereGEP, Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite, NumeroEtablissementBase)

class TXiMatiereGEP_Base : public TXiClientServeur<TypeMatiereGEP> {
    TLX_CLASS(TXiMatiereGEP_Base, TXiClientServeur<TypeMatiereGEP>)
public:
    explicit TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissementsBase);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMatiereGEP>* IndexEtablissementCode;      // unique
    TIndexComparaison<TypeMatiereGEP>* IndexEtablissementMatricule; // unique
    TIndexComparaison<TypeMatiereGEP>* IndexLibelleLong;
    TIndexComparaison<TypeMatiereGEP>* IndexLibelle;

protected:
    TXiEtablissementBase* FEtablissementsBase;
};

class TXiMatiereGEP : public TXiMatiereGEP_Base {
    TLX_CLASS(TXiMatiereGEP, TXiMatiereGEP_Base)
public:
    using TXiMatiereGEP_Base::TXiMatiereGEP_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiMatiereGEP(FEtablissementsBase); }
    // On the base's principal establishment.
    void RemplirArticleDefaut(TypeMatiereGEP& ARecord) override;

    // 0 when none.
    uint32_t ChercherParEtablissementEtCode(uint32_t AEtablissement, const String& ACode);
    uint32_t ChercherParEtablissementEtMatricule(uint32_t AEtablissement, const String& AMatricule);
    // In national code order.
    std::vector<uint32_t> NumerosParEtablissement(uint32_t AEtablissement);
    // Empty when the subject does not exist.
    String CodeMatiere(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().Code; }
    String MatriculeMatiere(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().Matricule; }
    // With AAvecRepli, the long label when the short one is empty.
    String LibelleMatiere(uint32_t ANumero, bool AAvecRepli) const;
};
