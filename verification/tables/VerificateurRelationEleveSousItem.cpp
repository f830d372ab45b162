#include "verification/tables/VerificateurRelationEleveSousItem.h"

#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/correcteurs/CorrecteurValeurIndividu.h"
#include "verification/rules/NiveauDAcquisitionActif.h"

TLX_CLASS_IMPL(TVerificateurRelationEleveSousItem_Base)
TLX_CLASS_IMPL(TVerificateurRelationEleveSousItem)
TLX_CLASS_IMPL(TVerificateurNiveauDAcquisitionDeRelationEleveSousItem)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEleveSousItem, TXiRelationEleveSousItem)

void TVerificateurRelationEleveSousItem_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroSousItem", u"NumeroRelationElevePilier"});
    DeclarerModifications({u"NumeroNiveauDAcquisition"});
    DeclarerCorrecteur(new TCorrecteurValeurIndividu);
}

void TVerificateurRelationEleveSousItem::AjouterVerificateurs() {
    TVerificateurRelationEleveSousItem_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNiveauDAcquisitionDeRelationEleveSousItem);
}

void TVerificateurNiveauDAcquisitionDeRelationEleveSousItem::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    TNiveauDAcquisitionActif::Tester(*this, Article<TypeRelationEleveSousItem>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Item,
                                     u"NiveauDAcquisition (%d) non actif pour un item (RelationEleveSousItem = %d)", ANumeroArticle, AResultat);
}

void TVerificateurNiveauDAcquisitionDeRelationEleveSousItem::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TNiveauDAcquisitionActif::Corriger(*this, Article<TypeRelationEleveSousItem>(ANumeroArticle).NumeroNiveauDAcquisition, tGVC_Item);
}
