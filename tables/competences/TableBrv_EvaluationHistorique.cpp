#include "tables/competences/TableBrv_EvaluationHistorique.h"

TLX_CLASS_IMPL(TXiEvaluationHistorique_Base)
TLX_CLASS_IMPL(TXiEvaluationHistorique)

TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base(TXiClientServeur_* AMatieres,
                                                           TXiClientServeur_* ANiveaux,
                                                           TXiClientServeur_* APersonnels,
                                                           TXiClientServeur_* APersonnelsHistoriques,
                                                           TXiClientServeur_* AProfesseurs,
                                                           TXiClientServeur_* AProfesseursHistoriques)
    : FMatieres(AMatieres), FNiveaux(ANiveaux), FPersonnels(APersonnels),
      FPersonnelsHistoriques(APersonnelsHistoriques), FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques) {
    IndexGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
    IndexIndividuLibelle = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"});
    IndexExtraitLibelle = DeclarerIndex(false, {u"!EstExtrait", u"Libelle"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
    IndexMatiereLVE = DeclarerIndex(false, {u"NumeroMatiereLVE"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiEvaluationHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) {
        DeclarerReferencement(u"NumeroMatiere", FMatieres, false);
        DeclarerReferencement(u"NumeroMatiereLVE", FMatieres, true);
    }
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveau", FNiveaux, false);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", false);
}

std::vector<uint32_t> TXiEvaluationHistorique::NumerosEvaluationsDeLIndividu(uint32_t AIndividu,
                                                                             TypeGenreIndividu AGenre) {
    TypeEvaluationHistorique cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return IndexIndividuLibelle->NumerosCorrespondants(cle, 2);
}
