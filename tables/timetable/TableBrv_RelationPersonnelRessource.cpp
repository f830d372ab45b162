#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"

#include "tables/people/TableBrv_Personnel.h"

TLX_CLASS_IMPL(TXiRelationPersonnelRessource_Base)
TLX_CLASS_IMPL(TXiRelationPersonnelRessource)

TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                       TXiPartieDeClasse* AParties,
                                                                       TXiPersonnel* APersonnels)
    : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties), FPersonnels(APersonnels) {
    IndexPersonnelRessource = DeclarerIndex(true, {u"NumeroPersonnel", u"GenreRessource", u"NumeroRessource"});
    IndexPersonnelGenre = DeclarerIndex(false, {u"NumeroPersonnel", u"GenreRessource"});
    IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
    IndexRessource = DeclarerIndex(false, {u"NumeroRessource", u"GenreRessource"});
}

void TXiRelationPersonnelRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPersonnels) DeclarerReferencement(u"NumeroPersonnel", FPersonnels, false);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

uint32_t TXiRelationPersonnelRessource_Base::ChercherRelation(uint32_t APersonnel, TypeGenreRessource AGenre,
                                                              uint32_t ARessource) {
    TypeRelationPersonnelRessource cle{};
    cle.NumeroPersonnel = APersonnel;
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexPersonnelRessource->Chercher(cle);
}

std::vector<uint32_t> TXiRelationPersonnelRessource_Base::NumerosRelationsDeLaRessource(uint32_t ARessource,
                                                                                       TypeGenreRessource AGenre) {
    TypeRelationPersonnelRessource cle{};
    cle.NumeroRessource = ARessource;
    cle.GenreRessource = AGenre;
    return IndexRessource->NumerosCorrespondants(cle, 2);
}

TypeEnsembleCardinal TXiRelationPersonnelRessource_Base::RessourcesDuPersonnel(uint32_t APersonnel,
                                                                              TypeGenreRessource AGenre) {
    TypeEnsembleCardinal ressources;
    TypeRelationPersonnelRessource cle{};
    cle.NumeroPersonnel = APersonnel;
    cle.GenreRessource = AGenre;
    for (uint32_t relation : IndexPersonnelGenre->NumerosCorrespondants(cle, 2))
        ressources.Add(GetArticleExistant(relation)->Contenu().NumeroRessource);
    return ressources;
}
