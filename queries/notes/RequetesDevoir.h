#pragma once
// The assignments of teaching services and the general coefficient that applies to a
// service's average.

#include "data/xi/BaseXi.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"

#include <cstdint>
#include <vector>

class TXiCoefficientGeneral;
class TXiDevoir;
class TXiPeriodeNotation;
class TXiRelationDevoirService;
class TXiRelationPeriodeNotationClasse;
class TXiService;

// The options of DevoirsDuService.
enum : uint8_t {
    DevoirsDesSousServices = 1,
    DevoirsDesServicesRattaches = 2,
    DevoirsDesPeriodesOuvertes = 4, // leave out the links closed for marks in the class
};

class TRequetesDevoir : public TRequetesXi {
    TLX_CLASS(TRequetesDevoir, TRequetesXi)
public:
    TRequetesDevoir(TXiDevoir* ADevoirs, TXiService* AServices, TXiRelationDevoirService* ARelations,
                    TXiRelationPeriodeNotationClasse* APeriodesClasses)
        : FDevoirs(ADevoirs), FServices(AServices), FRelations(ARelations), FPeriodesClasses(APeriodesClasses) {}

    // A service without class answers for its child services. With APeriodes, a service's own
    // links count only when one of them is in a listed period.
    TypeEnsembleCardinal DevoirsDuService(uint32_t AService, uint8_t AOptions,
                                          const std::vector<uint32_t>* APeriodes = nullptr);
    TypeEnsembleCardinal RelationsDevoirDuService(uint32_t AService, uint8_t AOptions,
                                                  const std::vector<uint32_t>* APeriodes = nullptr);
    TypeEnsembleCardinal DevoirsDuGroupe(uint32_t AGroupe);
    bool ServiceSansDevoir(uint32_t AService);
    // Every assignment dated before the date, whatever its number.
    TypeEnsembleCardinal DevoirsAvantLaDate(TDateTime ADate);

private:
    void Collecter(uint32_t AService, uint8_t AOptions, const std::vector<uint32_t>* APeriodes, bool ARelations,
                   TypeEnsembleCardinal& AResultat);

    TXiDevoir* FDevoirs;
    TXiService* FServices;
    TXiRelationDevoirService* FRelations;
    TXiRelationPeriodeNotationClasse* FPeriodesClasses;
};

class TRequetesCoefficient : public TRequetesXi {
    TLX_CLASS(TRequetesCoefficient, TRequetesXi)
public:
    TRequetesCoefficient(TXiService* AServices, TXiPeriodeNotation* APeriodes, TXiCoefficientGeneral* ACoefficients)
        : FServices(AServices), FPeriodes(APeriodes), FCoefficients(ACoefficients) {}

    // The general-coefficient article that applies to the service: of the simulation when one
    // is given, else of the coefficient set, else of the service's class (for a group service,
    // the one its child services share); 0 when none.
    uint32_t CoefficientGeneral(uint32_t AService, uint32_t ASimulation, uint32_t AJeu, uint32_t APeriode);

private:
    uint32_t Chercher(uint32_t AMatiere, uint32_t AJeu, uint32_t AClasse, uint32_t APeriode) const;

    TXiService* FServices;
    TXiPeriodeNotation* FPeriodes;
    TXiCoefficientGeneral* FCoefficients;
};
