#include "tables/competences/TableBrv_RelationEleveCompetence.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationEleveCompetence_Base)
TLX_CLASS_IMPL(TXiRelationEleveCompetence)

TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base(
    TXiClientServeur_* ACompetences, TXiClientServeur_* AEleves, TXiClientServeur_* ANiveaux,
    TXiClientServeur_* APersonnels, TXiClientServeur_* APersonnelsHistoriques,
    TXiClientServeur_* AProfesseurs, TXiClientServeur_* AProfesseursHistoriques,
    TXiClientServeur_* AValidations)
    : FCompetences(ACompetences), FEleves(AEleves), FNiveaux(ANiveaux), FPersonnels(APersonnels),
      FPersonnelsHistoriques(APersonnelsHistoriques), FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques), FValidations(AValidations) {
    IndexEleveCompetenceValidation =
        DeclarerIndex(true, {u"NumeroEleve", u"NumeroCompetence", u"NumeroRelationElevePilier"});
    IndexCompetenceEleve = DeclarerIndex(false, {u"NumeroCompetence", u"NumeroEleve"});
    IndexValidationEleveCompetence =
        DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroEleve", u"NumeroCompetence"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiRelationEleveCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCompetences) DeclarerReferencement(u"NumeroCompetence", FCompetences, false);
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FValidations) DeclarerReferencement(u"NumeroRelationElevePilier", FValidations, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveauDAcquisition", FNiveaux, true);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

uint32_t TXiRelationEleveCompetence::ChercherResultat(uint32_t AEleve, uint32_t ACompetence,
                                                      uint32_t AValidation) {
    TypeRelationEleveCompetence cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroCompetence = ACompetence;
    cle.NumeroRelationElevePilier = AValidation;
    return IndexEleveCompetenceValidation->Chercher(cle);
}

std::vector<uint32_t> TXiRelationEleveCompetence::NumerosResultatsDeLIndividu(uint32_t AIndividu,
                                                                              TypeGenreIndividu AGenre) {
    TypeRelationEleveCompetence cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return IndexIndividu->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiRelationEleveCompetence::NumerosResultatsDeLIndividuEntre(uint32_t AIndividu,
                                                                                   TypeGenreIndividu AGenre,
                                                                                   TDateTime ADebut,
                                                                                   TDateTime AFin) {
    std::vector<uint32_t> numeros;
    for (uint32_t r : NumerosResultatsDeLIndividu(AIndividu, AGenre)) {
        const TDateTime date = GetArticle(r, 2)->Contenu().DateEvaluation;
        if (date >= ADebut && date <= AFin) numeros.push_back(r);
    }
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}
