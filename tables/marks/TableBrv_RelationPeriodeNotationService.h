#pragma once
// The settings of a marking period for a teaching service: whether it is marked, its
// coefficients, rounding, bonus, hours and credits.

#include "data/valuetypes/Type_Arrondi.h"
#include "tables/pattern/TablePattern.h"

class TXiPeriodeNotation;
class TXiService;

struct TypeRelationPeriodeNotationService {
    uint32_t Ident;
    uint32_t NumeroService;
    uint32_t NumeroPeriodeNotation;
    bool PeriodeActive;
    bool MoyenneParSousMatiere;
    bool AvecBonus;
    bool UniquementNotesSupA10;
    bool RefBulletinSurLaClasse;
    uint16_t CoefficientService; // fixed point, 256 = 1.00
    uint16_t CoefficientNoteHaute;
    uint16_t CoefficientNoteBasse;
    Type_Arrondi::TypeArrondi Arrondi;
    Type_Arrondi::TypeArrondi ArrondiMoyClasseGroupe;
    uint32_t VolumeHoraire;
    int32_t NombreECTS;
};
TLX_RECORD(TypeRelationPeriodeNotationService, Ident, NumeroService, NumeroPeriodeNotation, PeriodeActive,
           MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse,
           CoefficientService, CoefficientNoteHaute, CoefficientNoteBasse, Arrondi, ArrondiMoyClasseGroupe,
           VolumeHoraire, NombreECTS)

class TXiRelationPeriodeNotationService_Base : public TXiClientServeur<TypeRelationPeriodeNotationService> {
    TLX_CLASS(TXiRelationPeriodeNotationService_Base, TXiClientServeur<TypeRelationPeriodeNotationService>)
public:
    TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodes, TXiService* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationPeriodeNotationService>* IndexPeriodeService; // unique
    TIndexComparaison<TypeRelationPeriodeNotationService>* IndexServicePeriode;

protected:
    TXiPeriodeNotation* FPeriodes;
    TXiService* FServices;
};

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
    TLX_CLASS(TXiRelationPeriodeNotationService, TXiRelationPeriodeNotationService_Base)
public:
    using TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationPeriodeNotationService(FPeriodes, FServices);
    }
    // Active, coefficients 1.00, no rounding.
    void RemplirArticleDefaut(TypeRelationPeriodeNotationService& ARecord) override;

    uint32_t NumeroDeRelation(uint32_t APeriode, uint32_t AService);
    std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) {
        return NumerosParChamp(IndexPeriodeService,
                               &TypeRelationPeriodeNotationService::NumeroPeriodeNotation, APeriode);
    }
    std::vector<uint32_t> RelationsDuService(uint32_t AService) {
        return NumerosParChamp(IndexServicePeriode, &TypeRelationPeriodeNotationService::NumeroService,
                               AService);
    }
    // A service of a class's group counts with the settings of the group's own service.
    uint32_t NumeroDeRelationEffective(uint32_t APeriode, uint32_t AService);
};
