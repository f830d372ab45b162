#pragma once
// The national administration's divisions (classes) of each establishment of the base, and
// their class parts: a part is a division row with Partie set, the pupils of one division who
// follow one group. One division or part per (establishment, part flag, name).

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiContrat;
class TXiEtablissementBase;
class TXiProfesseurGEP;

struct TypeDivisionGEP {
    uint32_t Ident;
    String Nom; // the administration's structure code
    uint32_t Effectif;
    bool Partie;                  // a class part
    uint32_t NumeroProfPrincipal; // in the teachers' mirror, 0 for none
    bool Traite;
    String ANFF;
    uint32_t NumeroEtablissementBase;
    uint32_t NumeroContrat;
};
TLX_RECORD(TypeDivisionGEP, Ident, Nom, Effectif, Partie, NumeroProfPrincipal, Traite, ANFF,
           NumeroEtablissementBase, NumeroContrat)

class TXiDivisionGEP_Base : public TXiClientServeur<TypeDivisionGEP> {
    TLX_CLASS(TXiDivisionGEP_Base, TXiClientServeur<TypeDivisionGEP>)
public:
    TXiDivisionGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase,
                        TXiProfesseurGEP* AProfesseursGEP);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDivisionGEP>* IndexEtablissementPartieNom; // unique
    TIndexComparaison<TypeDivisionGEP>* IndexPartieNom;
    TIndexComparaison<TypeDivisionGEP>* IndexContrat;
    TIndexComparaison<TypeDivisionGEP>* IndexProfPrincipal;

protected:
    TXiContrat* FContrats;
    TXiEtablissementBase* FEtablissementsBase;
    TXiProfesseurGEP* FProfesseursGEP;
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
    TLX_CLASS(TXiDivisionGEP, TXiDivisionGEP_Base)
public:
    using TXiDivisionGEP_Base::TXiDivisionGEP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiDivisionGEP(FContrats, FEtablissementsBase, FProfesseursGEP);
    }
    // On the base's principal establishment and default contract.
    void RemplirArticleDefaut(TypeDivisionGEP& ARecord) override;

    // 0 when none.
    uint32_t ChercherParEtablissementPartieEtNom(uint32_t AEtablissement, bool APartie, const String& ANom);
    // The first in any establishment (the lowest number among equals); 0 when none.
    uint32_t PremiereDivisionParNomEtPartie(const String& ANom, bool APartie);
    // In (part flag, name) order.
    std::vector<uint32_t> NumerosParEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementPartieNom, &TypeDivisionGEP::NumeroEtablissementBase,
                               AEtablissement);
    }
    std::vector<uint32_t> NumerosParContrat(uint32_t AContrat) {
        return NumerosParChamp(IndexContrat, &TypeDivisionGEP::NumeroContrat, AContrat);
    }
    std::vector<uint32_t> NumerosParProfPrincipal(uint32_t AProfesseurGEP) {
        return NumerosParChamp(IndexProfPrincipal, &TypeDivisionGEP::NumeroProfPrincipal, AProfesseurGEP);
    }
    // Empty when the division does not exist.
    String NomDivision(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().Nom; }
};
