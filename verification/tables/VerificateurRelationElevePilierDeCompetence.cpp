#include "verification/tables/VerificateurRelationElevePilierDeCompetence.h"

#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/NiveauDAcquisitionActif.h"

TLX_CLASS_IMPL(TVerificateurRelationElevePilierDeCompetence_Base)
TLX_CLASS_IMPL(TVerificateurRelationElevePilierDeCompetence)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeRelationElevePilierDeCompetence)
TLX_CLASS_IMPL(TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence)

void TVerificateurRelationElevePilierDeCompetence_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroEleve", u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroService"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationElevePilierDeCompetence(champ));
    DeclarerModifications({u"NumeroNiveauDAcquisition"});
}

void TVerificateurRelationElevePilierDeCompetence::AjouterVerificateurs() {
    TVerificateurRelationElevePilierDeCompetence_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence);
}

void TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TNiveauDAcquisitionActif::Tester(*this, Article<TypeRelationElevePilierDeCompetence>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Competence,
                                     u"NiveauDAcquisition (%d) non actif pour une compétence (RelationElevePilierDeCompetence = %d)", ANumeroArticle, AResultat);
}

void TVerificateurNiveauDAcquisitionDeRelationElevePilierDeCompetence::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TNiveauDAcquisitionActif::Corriger(*this, Article<TypeRelationElevePilierDeCompetence>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Competence);
}
