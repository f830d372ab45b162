#pragma once
// The resources (classes and groups) an internship session concerns, each once per session.
// The resource is named by genre through the base's association of resource genres; the empty
// class and the empty group are refused.

#include "data/valuetypes/GenreRessource.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiClasse;
class TXiGroupe;
class TXiSessionDeStage;

struct TypeRelationSessionDeStageRessource {
    uint32_t Ident;
    uint32_t NumeroSessionDeStage;
    TypeGenreRessource GenreRessource;
    uint32_t NumeroRessource;
};
TLX_RECORD(TypeRelationSessionDeStageRessource, Ident, NumeroSessionDeStage, GenreRessource, NumeroRessource)

class TXiRelationSessionDeStageRessource_Base : public TXiClientServeur<TypeRelationSessionDeStageRessource> {
    TLX_CLASS(TXiRelationSessionDeStageRessource_Base, TXiClientServeur<TypeRelationSessionDeStageRessource>)
public:
    TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                            TXiSessionDeStage* ASessions);

    void DeclarerReferencements() override;
    void DeclarerValeursInterdites() override;

    TIndexComparaison<TypeRelationSessionDeStageRessource>* IndexSessionRessource; // unique
    TIndexComparaison<TypeRelationSessionDeStageRessource>* IndexRessourceSession;

protected:
    TXiClasse* FClasses;
    TXiGroupe* FGroupes;
    TXiSessionDeStage* FSessions;
};

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
    TLX_CLASS(TXiRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource_Base)
public:
    using TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationSessionDeStageRessource(FClasses, FGroupes, FSessions);
    }

    // 0 when none.
    uint32_t NumeroDeRelation(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource);
    // By genre and resource.
    std::vector<uint32_t> RelationsDeLaSession(uint32_t ASession) {
        return NumerosParChamp(IndexSessionRessource,
                               &TypeRelationSessionDeStageRessource::NumeroSessionDeStage, ASession);
    }
    // By session.
    std::vector<uint32_t> RelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
    // The resources of the genre that the session's links name, by resource number.
    std::vector<uint32_t> RessourcesDeLaSession(uint32_t ASession, TypeGenreRessource AGenre);
};
