#include "tables/history/TableBrv_Historique.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TXiHistorique)

TXiHistorique::TXiHistorique(const TypeTablesHistorique& ATables) : FTables(ATables) {
    IndexCle = DeclarerIndex(true, {u"Annee", u"NumeroNiveau", u"!GenreEleveHistorique", u"NumeroEleve",
                                    u"NumeroMetaMatiere", u"NumeroMatiere", u"!GenreProfesseurHistorique",
                                    u"NumeroProfesseur", u"!GenreClasseHistorique", u"NumeroClasse"});
    IndexEleveCombinaison =
        DeclarerIndex(false, {u"!GenreEleveHistorique", u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere",
                              u"NumeroMatiere", u"!GenreProfesseurHistorique", u"NumeroProfesseur",
                              u"!GenreClasseHistorique", u"NumeroClasse", u"!Annee"});
    IndexPere = DeclarerIndex(false, {u"IdentHistoriquePere", u"!EstPere", u"Ident"});
    IndexEleveAnnee = DeclarerIndex(false, {u"!GenreEleveHistorique", u"NumeroEleve", u"!Annee"});
    IndexClasseAnnee = DeclarerIndex(false, {u"!GenreClasseHistorique", u"NumeroClasse", u"Annee"});
    IndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
    IndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
    IndexProfesseur = DeclarerIndex(false, {u"GenreProfesseurHistorique", u"NumeroProfesseur"});
}

void TXiHistorique::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FTables.Etablissements) DeclarerReferencement(u"NumeroEtablissement", FTables.Etablissements, true);
    DeclarerReferencementParIdent(u"IdentHistoriquePere", this, true);
    if (FTables.Matieres) DeclarerReferencement(u"NumeroMatiere", FTables.Matieres, true);
    if (FTables.MetaMatieres) DeclarerReferencement(u"NumeroMetaMatiere", FTables.MetaMatieres, true);
    if (FTables.Niveaux) DeclarerReferencement(u"NumeroNiveau", FTables.Niveaux, true);
    DeclarerReferencementParGenre<TypeGenreClasseHistorique>(u"NumeroClasse", u"GenreClasseHistorique", true);
    DeclarerReferencementParGenre<TypeGenreEleveHistorique>(u"NumeroEleve", u"GenreEleveHistorique", false);
    DeclarerReferencementParGenre<TypeGenreProfesseurHistorique>(u"NumeroProfesseur",
                                                                 u"GenreProfesseurHistorique", true);
}

uint32_t TXiHistorique::ChercherHistorique(uint32_t AAnnee, uint32_t ANiveau, TypeGenreEleveHistorique AGenreEleve,
                                           uint32_t AEleve, uint32_t AMetaMatiere, uint32_t AMatiere,
                                           TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t AProfesseur,
                                           TypeGenreClasseHistorique AGenreClasse, uint32_t AClasse) {
    TypeHistorique cle{};
    cle.Annee = AAnnee;
    cle.NumeroNiveau = ANiveau;
    cle.GenreEleveHistorique = AGenreEleve;
    cle.NumeroEleve = AEleve;
    cle.NumeroMetaMatiere = AMetaMatiere;
    cle.NumeroMatiere = AMatiere;
    cle.GenreProfesseurHistorique = AGenreProfesseur;
    cle.NumeroProfesseur = AProfesseur;
    cle.GenreClasseHistorique = AGenreClasse;
    cle.NumeroClasse = AClasse;
    return IndexCle->Chercher(cle);
}

// The index sorts a pupil's (or class's) entries together, so the walk ends at the first
// entry of another one: nothing after it could match.
std::vector<uint32_t> TXiHistorique::NumerosHistoriquesDeLEleve(TypeGenreEleveHistorique AGenre, uint32_t AEleve,
                                                                uint32_t AAnnee, bool AAvecFils) {
    const bool toutes = AAnnee == ToutesLesAnnees;
    TypeHistorique cle{};
    cle.GenreEleveHistorique = AGenre;
    cle.NumeroEleve = AEleve;
    cle.Annee = AAnnee;
    std::vector<uint32_t> numeros;
    for (auto p = IndexEleveAnnee->ParcoursDepuisCle(cle, toutes ? 2 : 3); p.Suivant();) {
        const TypeHistorique& h = p.Article();
        if (h.GenreEleveHistorique != AGenre || h.NumeroEleve != AEleve) break;
        if (!toutes && h.Annee != AAnnee) break;
        if (h.EstPere || AAvecFils) numeros.push_back(p.Numero());
    }
    return numeros;
}

std::vector<uint32_t> TXiHistorique::NumerosHistoriquesDeLaClasseParAnnee(TypeGenreClasseHistorique AGenre,
                                                                        uint32_t AClasse, uint32_t AAnnee,
                                                                        bool AAvecFils) {
    const bool toutes = AAnnee == ToutesLesAnnees;
    TypeHistorique cle{};
    cle.GenreClasseHistorique = AGenre;
    cle.NumeroClasse = AClasse;
    cle.Annee = toutes ? 0 : AAnnee;
    std::vector<uint32_t> numeros;
    for (auto p = IndexClasseAnnee->ParcoursDepuisCle(cle, 3); p.Suivant();) {
        const TypeHistorique& h = p.Article();
        if (h.GenreClasseHistorique != AGenre || h.NumeroClasse != AClasse) break;
        if (!toutes && h.Annee != AAnnee) break;
        if (h.EstPere || AAvecFils) numeros.push_back(p.Numero());
    }
    return numeros;
}

std::vector<uint32_t> TXiHistorique::NumerosHistoriquesDeLaClasse(uint32_t AClasse,
                                                                 TypeGenreClasseHistorique AGenre) {
    TypeHistorique cle{};
    cle.GenreClasseHistorique = AGenre;
    cle.NumeroClasse = AClasse;
    return IndexClasseAnnee->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiHistorique::NumerosHistoriquesDuProfesseur(uint32_t AProfesseur,
                                                                   TypeGenreProfesseurHistorique AGenre) {
    TypeHistorique cle{};
    cle.GenreProfesseurHistorique = AGenre;
    cle.NumeroProfesseur = AProfesseur;
    return IndexProfesseur->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiHistorique::NumerosHistoriquesFils(uint32_t APere) {
    const uint32_t ident = GetArticleExistant(APere)->Contenu().Ident;
    TypeHistorique cle{};
    cle.IdentHistoriquePere = ident;
    cle.EstPere = false;
    std::vector<uint32_t> numeros;
    for (auto p = IndexPere->ParcoursDepuisCle(cle, 2); p.Suivant();) {
        const TypeHistorique& h = p.Article();
        if (h.IdentHistoriquePere != ident || h.EstPere) break;
        numeros.push_back(p.Numero());
    }
    return numeros;
}
