#pragma once
// The teachers asked to replace a cancelled course in a week, with the letter sent to each:
// one article per cancellation, week and teacher.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAnnulationCours;
class TXiLettreEnvoyee;
class TXiProfesseur;

struct TypeInfosDemandeRemplacement {
    uint32_t Ident;
    uint32_t NumeroAnnulation;
    uint32_t SemaineRemplacement;
    uint32_t NumeroProfesseur;
    bool EstProfesseurExclu;
    uint32_t NumeroLettreEnvoyee; // 0 for none
};
TLX_RECORD(TypeInfosDemandeRemplacement, Ident, NumeroAnnulation, SemaineRemplacement, NumeroProfesseur,
           EstProfesseurExclu, NumeroLettreEnvoyee)

class TXiInfosDemandeRemplacement_Base : public TXiClientServeur<TypeInfosDemandeRemplacement> {
    TLX_CLASS(TXiInfosDemandeRemplacement_Base, TXiClientServeur<TypeInfosDemandeRemplacement>)
public:
    TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations, TXiLettreEnvoyee* ALettres,
                                     TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeInfosDemandeRemplacement>* IndexAnnulationSemaineProfesseur; // unique
    TIndexComparaison<TypeInfosDemandeRemplacement>* IndexLettreEnvoyee;
    TIndexComparaison<TypeInfosDemandeRemplacement>* IndexProfesseur;

protected:
    TXiAnnulationCours* FAnnulations;
    TXiLettreEnvoyee* FLettres;
    TXiProfesseur* FProfesseurs;
};

class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
    TLX_CLASS(TXiInfosDemandeRemplacement, TXiInfosDemandeRemplacement_Base)
public:
    using TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiInfosDemandeRemplacement(FAnnulations, FLettres, FProfesseurs);
    }

    // By week, then teacher.
    std::vector<uint32_t> DemandesDeLAnnulation(uint32_t AAnnulation) {
        return NumerosParChamp(IndexAnnulationSemaineProfesseur, &TypeInfosDemandeRemplacement::NumeroAnnulation,
                               AAnnulation);
    }
    std::vector<uint32_t> DemandesDeLaLettre(uint32_t ALettre) {
        return NumerosParChamp(IndexLettreEnvoyee, &TypeInfosDemandeRemplacement::NumeroLettreEnvoyee, ALettre);
    }
    std::vector<uint32_t> DemandesDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseur, &TypeInfosDemandeRemplacement::NumeroProfesseur, AProfesseur);
    }
};
