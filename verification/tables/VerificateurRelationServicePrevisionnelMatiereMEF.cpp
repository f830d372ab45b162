#include "verification/tables/VerificateurRelationServicePrevisionnelMatiereMEF.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurRelationServicePrevisionnelMatiereMEF_Base)
TLX_CLASS_IMPL(TVerificateurRelationServicePrevisionnelMatiereMEF)
TLX_CLASS_IMPL(TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF)
TLX_CLASS_IMPL(TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF)
TLX_CLASS_IMPL(TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationServicePrevisionnelMatiereMEF,
                       TXiRelationServicePrevisionnelMatiereMEF)

void TVerificateurRelationServicePrevisionnelMatiereMEF_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroServicePrev", u"NumeroRelationMatiereMEF"});
}

void TVerificateurRelationServicePrevisionnelMatiereMEF::AjouterVerificateurs() {
    TVerificateurRelationServicePrevisionnelMatiereMEF_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF);
    AjouterVerificationArticle(new TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF);
    AjouterVerificationArticle(new TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme);
}

void TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF::Tester(
    uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeRelationServicePrevisionnelMatiereMEF lien{};
    if (FXiObj->TryLireArticle(ANumeroArticle, &lien) &&
        !BaseXiBrv()->XiServicePrevisionnel()->EstServiceRacine(lien.NumeroServicePrev))
        AResultat =
            TMessageVerification::AvecNumero(u"ServicePrev incorrect (ne doit pas avoir de relations) pour "
                                             u"la RelationServicePrevisionnelMatiereMef "
                                             u"numéro ",
                                             ANumeroArticle);
}

void TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                                          TOptionsVerificationArticle&,
                                                                          ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    const auto lien = Article<TypeRelationServicePrevisionnelMatiereMEF>(ANumeroArticle);
    if (ArticleDe<TypeRelationMatiereMEF>(BaseXiBrv()->XiRelationMatiereMEF(), lien.NumeroRelationMatiereMEF)
            .Desactivee)
        AResultat = TMessageVerification::AvecNumero(
            u"RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro ",
            ANumeroArticle);
}

void TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme::Tester(uint32_t ANumeroArticle,
                                                                           TOptionsVerificationArticle&,
                                                                           ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeRelationServicePrevisionnelMatiereMEF lien{};
    TypeServicePrevisionnel service{};
    TypeRelationMatiereMEF relation{};
    // A service or a relation that names no row is the reference phase's to report.
    if (!FXiObj->TryLireArticle(ANumeroArticle, &lien) ||
        !base->XiServicePrevisionnel()->TryLireArticle(lien.NumeroServicePrev, service) ||
        !base->XiRelationMatiereMEF()->TryLireArticle(lien.NumeroRelationMatiereMEF, relation))
        return;
    if (base->XiRelationClassePrevMEF()->ChercherRelationClassePrevMEF(service.NumeroClassePrev,
                                                                       relation.NumeroMEF) == 0)
        AResultat = TMessageVerification::AvecNumero(u"RelationServicePrevisionnelMatiereMef non conforme au "
                                                     u"MEFs de la classePrev du ServicePrev numéro ",
                                                     ANumeroArticle);
}
