#include "verification/tables/VerificateurRelationStructureServiceClassePrev.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurRelationStructureServiceClassePrev_Base)
TLX_CLASS_IMPL(TVerificateurRelationStructureServiceClassePrev)
TLX_CLASS_IMPL(TVerificateurServicePrevDeRelationStructureServiceClassePrev)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev)

void TVerificateurRelationStructureServiceClassePrev_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStructure", u"NumeroService"});
}

void TVerificateurRelationStructureServiceClassePrev::AjouterVerificateurs() {
    TVerificateurRelationStructureServiceClassePrev_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurServicePrevDeRelationStructureServiceClassePrev);
}

void TVerificateurServicePrevDeRelationStructureServiceClassePrev::Tester(uint32_t ANumeroArticle,
                                                                          TOptionsVerificationArticle&,
                                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeRelationStructureServiceClassePrev lien{};
    TypeServicePrevisionnel service{};
    // A service that names no row is the reference phase's to report.
    if (FXiObj->TryLireArticle(ANumeroArticle, &lien) &&
        BaseXiBrv()->XiServicePrevisionnel()->TryLireArticle(lien.NumeroService, service) &&
        !TXiServicePrevisionnel::EstPereActifAvecDuree(service))
        AResultat = TMessageVerification::AvecNumero(
            u"NumeroService incorrect pour le RelationStructureServiceClassePrev numéro ", ANumeroArticle);
}
