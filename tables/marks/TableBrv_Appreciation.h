#pragma once
// The comments of report cards: per pupil (0 for a class comment), class, teaching service (0
// for none) and marking period (0 for none), ranked, with the trend of the pupil's results.

#include "tables/marks/Type_Evolution.h"
#include "tables/pattern/TablePattern.h"

class TXiClasse;
class TXiEleve;
class TXiPeriodeNotation;
class TXiService;

struct TypeAppreciation {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroClasse;
    uint32_t NumeroService;
    uint32_t NumeroPeriodeNotation;
    uint32_t Rang; // among the comments of the same pupil, class, service and period
    String Intitule;
    Type_Evolution::TypeEvolution Evolution;
};
TLX_RECORD(TypeAppreciation, Ident, NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang,
           Intitule, Evolution)

class TXiAppreciation_Base : public TXiClientServeur<TypeAppreciation> {
    TLX_CLASS(TXiAppreciation_Base, TXiClientServeur<TypeAppreciation>)
public:
    TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodes,
                         TXiService* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeAppreciation>* IndexCle; // unique
    TIndexComparaison<TypeAppreciation>* IndexService;
    TIndexComparaison<TypeAppreciation>* IndexEleveService;
    TIndexComparaison<TypeAppreciation>* IndexPeriode;
    TIndexComparaison<TypeAppreciation>* IndexClassePeriodeRang;

protected:
    TXiClasse* FClasses;
    TXiEleve* FEleves;
    TXiPeriodeNotation* FPeriodes;
    TXiService* FServices;
};

class TXiAppreciation : public TXiAppreciation_Base {
    TLX_CLASS(TXiAppreciation, TXiAppreciation_Base)
public:
    using TXiAppreciation_Base::TXiAppreciation_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiAppreciation(FClasses, FEleves, FPeriodes, FServices);
    }

    uint32_t ChercherAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                                  uint32_t ARang);
    // By period, then rank.
    std::vector<uint32_t> AppreciationsDeLaClasse(uint32_t AClasse) {
        return NumerosParChamp(IndexClassePeriodeRang, &TypeAppreciation::NumeroClasse, AClasse);
    }
    // By service.
    std::vector<uint32_t> AppreciationsDeLEleve(uint32_t AEleve) {
        return NumerosParChamp(IndexEleveService, &TypeAppreciation::NumeroEleve, AEleve);
    }
    std::vector<uint32_t> AppreciationsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriode, &TypeAppreciation::NumeroPeriodeNotation, APeriode);
    }
    std::vector<uint32_t> AppreciationsDuService(uint32_t AService) {
        return NumerosParChamp(IndexService, &TypeAppreciation::NumeroService, AService);
    }
};
