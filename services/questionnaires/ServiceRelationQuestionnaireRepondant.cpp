#include "services/questionnaires/ServiceRelationQuestionnaireRepondant.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/questionnaires/CorrectionQuestionnaire.h"
#include "services/questionnaires/ServiceQuestionnaire.h"
#include "services/teaching/LiensModifies.h"

TLX_CLASS_IMPL(TServiceRelationQuestionnaireRepondant)

void TServiceRelationQuestionnaireRepondant::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiRelationQuestionnaireRepondant();
    const TDeclarationService& d = IServiceRelationQuestionnaireRepondant::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationQuestionnaireRepondant", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"ARelation", t}}));
}

void TServiceRelationQuestionnaireRepondant::CreerSurModele(TypeRelationQuestionnaireRepondant& ARelation,
                                                       uint32_t& ANumeroCree) {
    VerifierEnumeration(ARelation.GenreRepondant, GRQ_Responsable);
    VerifierEnumeration(ARelation.EtatQuestionnaire, EQR_DureeMaxDepassee);
    TCorrectionQuestionnaire::VerifierDocument(ARelation.Reponses);
    TServiceQuestionnaire::VerifierLienRepondant(Base(), ARelation.NumeroQuestionnaire);
    ANumeroCree = Base()->XiRelationQuestionnaireRepondant()->CreerArticle(ARelation);
}

void TServiceRelationQuestionnaireRepondant::Supprimer(uint32_t ANumero) {
    TXiRelationQuestionnaireRepondant* t = Base()->XiRelationQuestionnaireRepondant();
    VerifierSuppressionAutorisee(t, ANumero);
    TypeRelationQuestionnaireRepondant l{};
    if (t->TryLireArticle(ANumero, l)) TServiceQuestionnaire::VerifierLienRepondant(Base(), l.NumeroQuestionnaire);
    t->Supprimer(ANumero);
}

ComPtr<IResultat> TServiceRelationQuestionnaireRepondant::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationQuestionnaireRepondant(), true, ANumeros, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}
