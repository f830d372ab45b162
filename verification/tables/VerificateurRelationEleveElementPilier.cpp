#include "verification/tables/VerificateurRelationEleveElementPilier.h"

#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/NiveauDAcquisitionActif.h"

TLX_CLASS_IMPL(TVerificateurRelationEleveElementPilier_Base)
TLX_CLASS_IMPL(TVerificateurRelationEleveElementPilier)
TLX_CLASS_IMPL(TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEleveElementPilier, TXiRelationEleveElementPilier)

void TVerificateurRelationEleveElementPilier_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroElementPilier", u"NumeroRelationElevePilier"});
    DeclarerModifications({u"NumeroNiveauDAcquisition"});
}

void TVerificateurRelationEleveElementPilier::AjouterVerificateurs() {
    TVerificateurRelationEleveElementPilier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier);
}

void TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TNiveauDAcquisitionActif::Tester(*this, Article<TypeRelationEleveElementPilier>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Item,
                                     u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveElementPilier = %d)", ANumeroArticle, AResultat);
}

void TVerificateurNiveauDAcquisitionDeRelationEleveElementPilier::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TNiveauDAcquisitionActif::Corriger(*this, Article<TypeRelationEleveElementPilier>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Item);
}
