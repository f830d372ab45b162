#pragma once
// The tree of next year's forecast services: one article makes a service the child of another;
// a service has one father at most. An active father exists, is a father and is no grouping.
//
// Nothing here refuses a link that makes a service its own ancestor, and a base file can carry
// one: the descending walk visits each service once, so it ends on such a cycle with what it
// gathered.

#include "data/valuetypes/Duree.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiServicePrevisionnel;

struct TypeRelationServicesPrevisionnels {
    uint32_t Ident;
    uint32_t NumeroServicePere;
    uint32_t NumeroServiceFils;
};
TLX_RECORD(TypeRelationServicesPrevisionnels, Ident, NumeroServicePere, NumeroServiceFils)

class TXiRelationServicesPrevisionnels_Base : public TXiClientServeur<TypeRelationServicesPrevisionnels> {
    TLX_CLASS(TXiRelationServicesPrevisionnels_Base, TXiClientServeur<TypeRelationServicesPrevisionnels>)
public:
    explicit TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* AServices);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeRelationServicesPrevisionnels>* IndexPereFils;
    TIndexComparaison<TypeRelationServicesPrevisionnels>* IndexFils; // unique

protected:
    TXiServicePrevisionnel* FServices;
};

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
    TLX_CLASS(TXiRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels_Base)
public:
    using TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiRelationServicesPrevisionnels(FServices); }

    std::vector<uint32_t> NumerosRelationsDuPere(uint32_t APere) {
        return NumerosParChamp(IndexPereFils, &TypeRelationServicesPrevisionnels::NumeroServicePere, APere);
    }
    // The child's link; 0 when none.
    uint32_t RelationDuFils(uint32_t AFils);
    // 0 when the service has no father.
    uint32_t ServicePere(uint32_t AService);
    // The children of the service, with ARecursif all its descendants.
    void ServicesFils(uint32_t AService, bool ARecursif, TypeEnsembleCardinal& AFils);
    // The total duration of kind AGenre (0 to 2) of the children of an active father that are
    // not fathers themselves; zero for any other service.
    TypeDuree DureeDesFils(uint32_t AService, uint32_t AGenre);
    // The first child (ascending) of an active father not made by hand with a positive
    // duration of the kind.
    bool PremierFilsAutomatiqueAvecDuree(uint32_t AService, uint32_t AGenre, uint32_t& AFils);
    // An active father none of whose children was made by hand (also without children).
    bool EstPereSansFilsManuel(uint32_t AService);

private:
    bool EstPereActif(uint32_t AService) const;
    TypeDuree DureeDuFils(uint32_t AService, uint32_t AGenre) const;
};
