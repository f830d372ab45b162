#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiRelationMatiereEleve_Base)
TLX_CLASS_IMPL(TXiRelationMatiereEleve)

TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
    IndexAnneeEleveMatiere = DeclarerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"});
    IndexAnneeEleveOrdre = DeclarerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"Ordre"});
    IndexAnneeMatiereEleve = DeclarerIndex(false, {u"GenreAnnee", u"NumeroMatiere", u"NumeroEleve"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere", u"GenreAnnee", u"NumeroEleve", u"Ordre"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
}

void TXiRelationMatiereEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
}

void TXiRelationMatiereEleve_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FMatieres ? FMatieres->NumeroMatiereVide() : 0)
        DeclarerValeurInterdite(u"NumeroMatiere", vide);
}

uint32_t TXiRelationMatiereEleve_Base::ChercherRelation(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AMatiere) {
    TypeRelationMatiereEleve cle{};
    cle.GenreAnnee = AAnnee;
    cle.NumeroEleve = AEleve;
    cle.NumeroMatiere = AMatiere;
    return IndexAnneeEleveMatiere->Chercher(cle);
}

uint32_t TXiRelationMatiereEleve_Base::ChercherParOrdre(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AOrdre) {
    TypeRelationMatiereEleve cle{};
    cle.GenreAnnee = AAnnee;
    cle.NumeroEleve = AEleve;
    cle.Ordre = AOrdre;
    return IndexAnneeEleveOrdre->Chercher(cle);
}

std::vector<uint32_t> TXiRelationMatiereEleve_Base::RelationsMatieresDeLEleve(uint32_t AEleve, TypeGenreAnnee AAnnee,
                                                                             uint32_t AOrdreMin) {
    std::vector<uint32_t> relations;
    TypeRelationMatiereEleve cle{};
    cle.GenreAnnee = AAnnee;
    cle.NumeroEleve = AEleve;
    cle.Ordre = AOrdreMin;
    auto parcours = IndexAnneeEleveOrdre->ParcoursDepuisCle(cle);
    while (parcours.Suivant() && parcours.Article().NumeroEleve == AEleve && parcours.Article().GenreAnnee == AAnnee)
        relations.push_back(parcours.Numero());
    return relations;
}

std::vector<uint32_t> TXiRelationMatiereEleve_Base::NumerosMatieresDeLEleve(uint32_t AEleve, TypeGenreAnnee AAnnee,
                                                                           uint32_t AOrdreMin) {
    std::vector<uint32_t> matieres;
    for (uint32_t relation : RelationsMatieresDeLEleve(AEleve, AAnnee, AOrdreMin))
        matieres.push_back(GetArticleExistant(relation)->Contenu().NumeroMatiere);
    return matieres;
}
