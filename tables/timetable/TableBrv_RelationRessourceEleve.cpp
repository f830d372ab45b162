#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TXiRelationRessourceEleve_Base)
TLX_CLASS_IMPL(TXiRelationRessourceEleve)

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                                               TXiGroupe* AGroupes, TXiPartieDeClasse* AParties)
    : FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes), FParties(AParties) {
    IndexRessourceEleveFin =
        DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroEleve", u"DateFin"});
    IndexEleveRessourceFin =
        DeclarerIndex(false, {u"NumeroEleve", u"GenreRessource", u"NumeroRessource", u"DateFin"});
    IndexGenreEleve = DeclarerIndex(false, {u"GenreRessource", u"NumeroEleve"});
    IndexRessourceFinEleve =
        DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"DateFin", u"NumeroEleve"});
    IndexEleveFinRessource =
        DeclarerIndex(false, {u"NumeroEleve", u"GenreRessource", u"DateFin", u"NumeroRessource"});
}

void TXiRelationRessourceEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

uint32_t TXiRelationRessourceEleve_Base::ChercherRelation(TypeGenreRessource AGenre, uint32_t ARessource,
                                                          uint32_t AEleve, TDateTime ADateFin) {
    TypeRelationRessourceEleve cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.NumeroEleve = AEleve;
    cle.DateFin = ADateFin;
    return IndexRessourceEleveFin->Chercher(cle);
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::NumerosRelationsDeLaRessource(uint32_t ARessource,
                                                                                   TypeGenreRessource AGenre) {
    TypeRelationRessourceEleve cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessourceFinEleve->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::RelationsSurPeriode(
    TIndexComparaison<TypeRelationRessourceEleve>* AIndex, const TypeRelationRessourceEleve& ACle, int32_t N,
    TDateTime ADebut, TDateTime AFin, bool APremierSeulement) {
    std::vector<uint32_t> relations;
    for (uint32_t numero : AIndex->NumerosCorrespondants(ACle, N)) {
        if (!RencontreIntervalle(GetArticleExistant(numero)->Contenu(), ADebut, AFin)) continue;
        relations.push_back(numero);
        if (APremierSeulement) break;
    }
    return relations;
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::NumerosRelationsDeLEleveSurPeriode(uint32_t AEleve,
                                                                                        TypeGenreRessource AGenre,
                                                                                        TDateTime ADebut,
                                                                                        TDateTime AFin) {
    TypeRelationRessourceEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.GenreRessource = AGenre;
    return RelationsSurPeriode(IndexEleveFinRessource, cle, 2, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::NumerosRelationsDeLEleveSurPeriodeParParcours(
    uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin) {
    std::vector<uint32_t> relations;
    TypeRelationRessourceEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.GenreRessource = AGenre;
    auto parcours = IndexEleveFinRessource->ParcoursDepuisCle(cle, 2);
    while (parcours.Suivant() && parcours.Article().NumeroEleve == AEleve && parcours.Article().GenreRessource == AGenre)
        if (RencontreIntervalle(parcours.Article(), ADebut, AFin)) relations.push_back(parcours.Numero());
    return relations;
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::NumerosRelationsDeLaRessourceSurPeriode(
    TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return RelationsSurPeriode(IndexRessourceFinEleve, cle, 2, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve_Base::NumerosRelationsEleveRessourceSurPeriode(
    uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.NumeroEleve = AEleve;
    return RelationsSurPeriode(IndexRessourceEleveFin, cle, 3, ADebut, AFin);
}

std::vector<TypeRelationRessourceEleve> TXiRelationRessourceEleve_Base::RelationsDeLEleve(uint32_t AEleve) {
    std::vector<TypeRelationRessourceEleve> relations;
    TypeRelationRessourceEleve cle{};
    cle.NumeroEleve = AEleve;
    auto parcours = IndexEleveFinRessource->ParcoursDepuisCle(cle, 1);
    while (parcours.Suivant() && parcours.Article().NumeroEleve == AEleve) relations.push_back(parcours.Article());
    return relations;
}

// The rows ending before the interval are skipped by positioning the walk on (..., Debut).
TypeEnsembleCardinal TXiRelationRessourceEleve_Base::NumerosRessourcesDeLEleve(TypeGenreRessource AGenre,
                                                                               uint32_t AEleve, TDateTime ADebut,
                                                                               TDateTime AFin) {
    TypeEnsembleCardinal ressources;
    TypeRelationRessourceEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.GenreRessource = AGenre;
    cle.DateFin = ADebut;
    auto parcours = IndexEleveFinRessource->ParcoursDepuisCle(cle, 3);
    while (parcours.Suivant() && parcours.Article().NumeroEleve == AEleve && parcours.Article().GenreRessource == AGenre)
        if (RencontreIntervalle(parcours.Article(), ADebut, AFin)) ressources.Add(parcours.Article().NumeroRessource);
    return ressources;
}

TypeEnsembleCardinal TXiRelationRessourceEleve_Base::NumerosElevesDeLaRessource(uint32_t ARessource,
                                                                                TypeGenreRessource AGenre,
                                                                                TDateTime ADebut, TDateTime AFin) {
    TypeEnsembleCardinal eleves;
    TypeRelationRessourceEleve cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    cle.DateFin = ADebut;
    auto parcours = IndexRessourceFinEleve->ParcoursDepuisCle(cle, 3);
    while (parcours.Suivant() && parcours.Article().GenreRessource == AGenre &&
           parcours.Article().NumeroRessource == ARessource)
        if (RencontreIntervalle(parcours.Article(), ADebut, AFin)) eleves.Add(parcours.Article().NumeroEleve);
    return eleves;
}

void TXiRelationRessourceEleve::RemplirArticleDefaut(TypeRelationRessourceEleve& ARecord) {
    TXiRelationRessourceEleve_Base::RemplirArticleDefaut(ARecord);
    ARecord.GenreRessource = Classe;
    ARecord.DateFin = TDateTime(DateFinOuverte);
}
