#include "verification/tables/VerificateursOrientation.h"

#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TCorrecteurSuppressionDeSpecialite)
TLX_CLASS_IMPL(TVerificateurSpecialite_Base)
TLX_CLASS_IMPL(TVerificateurSpecialite)
TLX_VERIFICATEUR_TABLE(TVerificateurSpecialite, TXiSpecialite)

void TVerificateurSpecialite_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeSpecialite(u"NumeroOrientation"));
    DeclarerModifications({u"NumeroSecteurDActivite"});
}

TLX_CLASS_IMPL(TVerificateurRelationSpecialiteEtablissement_Base)
TLX_CLASS_IMPL(TVerificateurRelationSpecialiteEtablissement)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement)

void TVerificateurRelationSpecialiteEtablissement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSpecialite", u"NumeroEtablissement"});
}

TLX_CLASS_IMPL(TCorrecteurSuppressionDeRelationSpecialiteOption)
TLX_CLASS_IMPL(TVerificateurRelationSpecialiteOption_Base)
TLX_CLASS_IMPL(TVerificateurRelationSpecialiteOption)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSpecialiteOption, TXiRelationSpecialiteOption)

void TVerificateurRelationSpecialiteOption_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationSpecialiteOption(u"NumeroSpecialite"));
    DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationSpecialiteOption(u"NumeroOption"));
}
