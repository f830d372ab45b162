#include "verification/tables/VerificateurRelationEvaluationEleve.h"

#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/NiveauDAcquisitionActif.h"

TLX_CLASS_IMPL(TVerificateurRelationEvaluationEleve_Base)
TLX_CLASS_IMPL(TVerificateurRelationEvaluationEleve)
TLX_CLASS_IMPL(TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEvaluationEleve, TXiRelationEvaluationEleve)

void TVerificateurRelationEvaluationEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRelationEvaluationSousItem", u"NumeroEleve"});
    DeclarerModifications({u"NumeroNiveauDAcquisition"});
}

void TVerificateurRelationEvaluationEleve::AjouterVerificateurs() {
    TVerificateurRelationEvaluationEleve_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve);
}

void TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TNiveauDAcquisitionActif::Tester(*this, Article<TypeRelationEvaluationEleve>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Evaluation,
                                     u"NiveauDAcquisition (%d) non actif pour une évaluation (RelationEvaluationEleve = %d)", ANumeroArticle, AResultat);
}

void TVerificateurNiveauDAcquisitionDeRelationEvaluationEleve::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TNiveauDAcquisitionActif::Corriger(*this, Article<TypeRelationEvaluationEleve>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Evaluation);
}
