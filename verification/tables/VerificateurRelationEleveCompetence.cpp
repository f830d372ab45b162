#include "verification/tables/VerificateurRelationEleveCompetence.h"

#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/correcteurs/CorrecteurValeurIndividu.h"
#include "verification/rules/NiveauDAcquisitionActif.h"

TLX_CLASS_IMPL(TVerificateurRelationEleveCompetence_Base)
TLX_CLASS_IMPL(TVerificateurRelationEleveCompetence)
TLX_CLASS_IMPL(TVerificateurNiveauDAcquisitionDeRelationEleveCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEleveCompetence, TXiRelationEleveCompetence)

void TVerificateurRelationEleveCompetence_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroCompetence", u"NumeroRelationElevePilier"});
    DeclarerModifications({u"NumeroNiveauDAcquisition"});
    DeclarerCorrecteur(new TCorrecteurValeurIndividu);
}

void TVerificateurRelationEleveCompetence::AjouterVerificateurs() {
    TVerificateurRelationEleveCompetence_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNiveauDAcquisitionDeRelationEleveCompetence);
}

void TVerificateurNiveauDAcquisitionDeRelationEleveCompetence::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TNiveauDAcquisitionActif::Tester(*this, Article<TypeRelationEleveCompetence>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Item,
                                     u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveCompetence = %d)", ANumeroArticle, AResultat);
}

void TVerificateurNiveauDAcquisitionDeRelationEleveCompetence::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TNiveauDAcquisitionActif::Corriger(*this, Article<TypeRelationEleveCompetence>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Item);
}
