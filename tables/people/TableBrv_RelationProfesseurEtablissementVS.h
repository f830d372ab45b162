#pragma once
// The establishments a teacher works in, for school life: one article per teacher and
// establishment. The first reserved teacher may not be named.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiEtablissement;
class TXiProfesseur;

struct TypeRelationProfesseurEtablissementVS {
    uint32_t Ident;
    uint32_t NumeroProfesseur;
    uint32_t NumeroEtablissement;
};
TLX_RECORD(TypeRelationProfesseurEtablissementVS, Ident, NumeroProfesseur, NumeroEtablissement)

class TXiRelationProfesseurEtablissementVS_Base : public TXiClientServeur<TypeRelationProfesseurEtablissementVS> {
    TLX_CLASS(TXiRelationProfesseurEtablissementVS_Base, TXiClientServeur<TypeRelationProfesseurEtablissementVS>)
public:
    TXiRelationProfesseurEtablissementVS_Base(TXiEtablissement* AEtablissements, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationProfesseurEtablissementVS>* IndexProfesseurEtablissement; // unique
    TIndexComparaison<TypeRelationProfesseurEtablissementVS>* IndexEtablissementProfesseur;

protected:
    TXiEtablissement* FEtablissements;
    TXiProfesseur* FProfesseurs;
};

class TXiRelationProfesseurEtablissementVS : public TXiRelationProfesseurEtablissementVS_Base {
    TLX_CLASS(TXiRelationProfesseurEtablissementVS, TXiRelationProfesseurEtablissementVS_Base)
public:
    using TXiRelationProfesseurEtablissementVS_Base::TXiRelationProfesseurEtablissementVS_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationProfesseurEtablissementVS(FEtablissements, FProfesseurs);
    }

    // 0 when none.
    uint32_t ChercherLienProfesseurEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
    // By establishment.
    std::vector<uint32_t> EtablissementsDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurEtablissement, &TypeRelationProfesseurEtablissementVS::NumeroProfesseur,
                               AProfesseur);
    }
    // By teacher.
    std::vector<uint32_t> ProfesseursDeLEtablissement(uint32_t AEtablissement) {
        return NumerosParChamp(IndexEtablissementProfesseur,
                               &TypeRelationProfesseurEtablissementVS::NumeroEtablissement, AEtablissement);
    }
};
