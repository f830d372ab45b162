#pragma once
// The placement violations the timetable engine records: one article per violation identity,
// with the weeks it occurs in, its quantity and number of accomplice courses week by week, and
// the range of places of the day it concerns. The resource is named by genre and number; the
// reserved class, class part, teacher and room are refused (groups have none).

#include "tables/pattern/TablePattern.h"
#include "tables/timetable/Type_IdentiteViolation.h"

#include <vector>

class TXiClasse;
class TXiContrainteMatiereClasse;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypeViolation {
    uint32_t Ident;
    TypeIdentiteViolation FIdentite;
    TypeDomaine FDomaineViole;
    TypeQuantiteViolationHebdo FQuantiteHebdo;
    TypeValeursHebdomadaires FNbComplicesHebdo;
    uint32_t FDebutDP; // first place of the day concerned
    uint32_t FDureeDP; // in places
};
TLX_RECORD(TypeViolation, Ident, FIdentite, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo, FDebutDP, FDureeDP)

class TXiViolation_Base : public TXiClientServeur<TypeViolation> {
    TLX_CLASS(TXiViolation_Base, TXiClientServeur<TypeViolation>)
public:
    TXiViolation_Base(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintes, TXiPartieDeClasse* AParties,
                      TXiProfesseur* AProfesseurs, TXiSalle* ASalles);

    void DeclarerReferencements() override;
    // The reserved article of each resource genre's table, as that table holds it now.
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeViolation>* IndexIdentite; // unique
    TIndexComparaison<TypeViolation>* IndexRessourceDiagnostic;
    TIndexComparaison<TypeViolation>* IndexDiagnostic;
    TIndexComparaison<TypeViolation>* IndexContrainteMatiere;

protected:
    TXiClasse* FClasses;
    TXiContrainteMatiereClasse* FContraintes;
    TXiPartieDeClasse* FParties;
    TXiProfesseur* FProfesseurs;
    TXiSalle* FSalles;
};

class TXiViolation : public TXiViolation_Base {
    TLX_CLASS(TXiViolation, TXiViolation_Base)
public:
    using TXiViolation_Base::TXiViolation_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiViolation(FClasses, FContraintes, FParties, FProfesseurs, FSalles);
    }

    // By diagnostic.
    std::vector<uint32_t> NumerosViolationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
    std::vector<uint32_t> NumerosViolationsDeContrainteMatiere(uint32_t AContrainte);
};
