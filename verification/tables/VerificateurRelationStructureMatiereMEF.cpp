#include "verification/tables/VerificateurRelationStructureMatiereMEF.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurRelationStructureMatiereMEF_Base)
TLX_CLASS_IMPL(TVerificateurRelationStructureMatiereMEF)
TLX_CLASS_IMPL(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF)

void TVerificateurRelationStructureMatiereMEF_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStructure", u"NumeroRelationMatiereMEF"});
}

void TVerificateurRelationStructureMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationStructureMatiereMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF);
}

void TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF::Tester(
    uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto lien = Article<TypeRelationStructureMatiereMEF>(ANumeroArticle);
    if (ArticleDe<TypeRelationMatiereMEF>(BaseXiBrv()->XiRelationMatiereMEF(), lien.NumeroRelationMatiereMEF)
            .Desactivee)
        AResultat = TMessageVerification::AvecNumero(
            u"La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF numéro ",
            ANumeroArticle);
}
