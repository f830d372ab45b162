#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"

#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"

#include <utility>

TLX_CLASS_IMPL(TXiRelationSessionDeStageRessource_Base)
TLX_CLASS_IMPL(TXiRelationSessionDeStageRessource)

TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses,
                                                                                 TXiGroupe* AGroupes,
                                                                                 TXiSessionDeStage* ASessions)
    : FClasses(AClasses), FGroupes(AGroupes), FSessions(ASessions) {
    IndexSessionRessource =
        DeclarerIndex(true, {u"NumeroSessionDeStage", u"GenreRessource", u"NumeroRessource"});
    IndexRessourceSession =
        DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroSessionDeStage"});
}

void TXiRelationSessionDeStageRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSessions) DeclarerReferencement(u"NumeroSessionDeStage", FSessions, false);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

void TXiRelationSessionDeStageRessource_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    const std::pair<TypeGenreRessource, uint32_t> reserves[] = {
        {Classe, FClasses ? FClasses->NumeroClasseVide() : 0},
        {Groupe, FGroupes ? FGroupes->NumeroGroupeVide() : 0},
    };
    for (const auto& [genre, numero] : reserves)
        if (numero != 0) DeclarerValeurInterditeParGenre(u"NumeroRessource", genre, numero);
}

uint32_t TXiRelationSessionDeStageRessource::NumeroDeRelation(uint32_t ASession, TypeGenreRessource AGenre,
                                                              uint32_t ARessource) {
    TypeRelationSessionDeStageRessource cle{};
    cle.NumeroSessionDeStage = ASession;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexSessionRessource->Chercher(cle);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::RelationsDeLaRessource(uint32_t ARessource,
                                                                                 TypeGenreRessource AGenre) {
    TypeRelationSessionDeStageRessource cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessourceSession->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::RessourcesDeLaSession(uint32_t ASession,
                                                                                TypeGenreRessource AGenre) {
    TypeRelationSessionDeStageRessource cle{};
    cle.NumeroSessionDeStage = ASession;
    cle.GenreRessource = AGenre;
    std::vector<uint32_t> ressources;
    for (uint32_t relation : IndexSessionRessource->NumerosCorrespondants(cle, 2))
        ressources.push_back(GetArticle(relation, 2)->Contenu().NumeroRessource);
    return ressources;
}
