#pragma once
// The MEF (training programmes) of the school, one per (formation, speciality) code pair, each
// attached to a level and, when built from the national administration's data, to its MEF.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TParametresPrevisionnel;
class TXiMEFGEP;
class TXiNiveau;

struct TypeMEF {
    uint32_t Ident;
    String Matricule;
    String Code;  // formation
    String Code2; // speciality
    String Libelle;
    String LibelleLong;
    uint32_t NumeroNiveau; // 0 for none
    uint32_t NumeroMEFGEP; // 0 for none
    uint32_t EffectifParClasse;
    uint32_t EffectifMEF;
    bool CreationManuelle;
};
TLX_RECORD(TypeMEF, Ident, Matricule, Code, Code2, Libelle, LibelleLong, NumeroNiveau, NumeroMEFGEP,
           EffectifParClasse, EffectifMEF, CreationManuelle)

class TXiMEF_Base : public TXiClientServeur<TypeMEF> {
    TLX_CLASS(TXiMEF_Base, TXiClientServeur<TypeMEF>)
public:
    TXiMEF_Base(TParametresPrevisionnel* APrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeMEF>* IndexCodes; // unique
    TIndexComparaison<TypeMEF>* IndexMEFGEP;
    TIndexComparaison<TypeMEF>* IndexLibelleLong;
    TIndexComparaison<TypeMEF>* IndexNiveauCode;

protected:
    TParametresPrevisionnel* FPrevisionnel;
    TXiMEFGEP* FMEFGEP;
    TXiNiveau* FNiveaux;
};

class TXiMEF : public TXiMEF_Base {
    TLX_CLASS(TXiMEF, TXiMEF_Base)
public:
    using TXiMEF_Base::TXiMEF_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiMEF(FPrevisionnel, FMEFGEP, FNiveaux);
    }
    // The forecast settings' pupils per class, as they are now.
    void RemplirArticleDefaut(TypeMEF& ARecord) override;

    // 0 when none.
    uint32_t ChercherParCodes(const String& ACode, const String& ACode2);
    uint32_t ChercherParMEFGEP(uint32_t AMEFGEP);
    std::vector<uint32_t> NumerosParMEFGEP(uint32_t AMEFGEP) {
        return NumerosParChamp(IndexMEFGEP, &TypeMEF::NumeroMEFGEP, AMEFGEP);
    }
    // In code order.
    std::vector<uint32_t> NumerosParNiveau(uint32_t ANiveau) {
        return NumerosParChamp(IndexNiveauCode, &TypeMEF::NumeroNiveau, ANiveau);
    }
    // 0 for a missing MEF.
    uint32_t NiveauDeMEF(uint32_t ANumero) const { return GetArticle(ANumero, 2)->Contenu().NumeroNiveau; }
};
