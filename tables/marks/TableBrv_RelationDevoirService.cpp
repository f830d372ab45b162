#include "tables/marks/TableBrv_RelationDevoirService.h"

#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TXiRelationDevoirService_Base)
TLX_CLASS_IMPL(TXiRelationDevoirService)

TXiRelationDevoirService_Base::TXiRelationDevoirService_Base(TXiDevoir* ADevoirs,
                                                             TXiPeriodeNotation* APeriodes,
                                                             TXiService* AServices)
    : FDevoirs(ADevoirs), FPeriodes(APeriodes), FServices(AServices) {
    IndexDevoirService = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroService"});
    IndexServiceDevoir = DeclarerIndex(false, {u"NumeroService", u"NumeroDevoir"});
    IndexServicePrincipale = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationPrincipale"});
    IndexServiceSecondaire = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationSecondaire"});
    IndexPrincipale = DeclarerIndex(false, {u"NumeroPeriodeNotationPrincipale"});
    IndexSecondaire = DeclarerIndex(false, {u"NumeroPeriodeNotationSecondaire"});
}

void TXiRelationDevoirService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDevoirs) DeclarerReferencement(u"NumeroDevoir", FDevoirs, false);
    if (FPeriodes) {
        DeclarerReferencement(u"NumeroPeriodeNotationPrincipale", FPeriodes, false);
        DeclarerReferencement(u"NumeroPeriodeNotationSecondaire", FPeriodes, true);
    }
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, false);
}

void TXiRelationDevoirService::RemplirArticleDefaut(TypeRelationDevoirService& ARecord) {
    TXiRelationDevoirService_Base::RemplirArticleDefaut(ARecord);
    if (FPeriodes)
        ARecord.NumeroPeriodeNotationPrincipale = FPeriodes->GetPeriodeOfficielle(PremierTrimestre);
}

uint32_t TXiRelationDevoirService::NumeroDeRelation(uint32_t ADevoir, uint32_t AService) {
    TypeRelationDevoirService cle{};
    cle.NumeroDevoir = ADevoir;
    cle.NumeroService = AService;
    return IndexDevoirService->Chercher(cle);
}

std::vector<uint32_t> TXiRelationDevoirService::ServicesDuDevoir(uint32_t ADevoir) {
    std::vector<uint32_t> services;
    for (uint32_t relation : RelationsDuDevoir(ADevoir))
        services.push_back(GetArticle(relation, 2)->Contenu().NumeroService);
    return services;
}

uint32_t TXiRelationDevoirService::PremierServiceDuDevoir(uint32_t ADevoir) {
    const std::vector<uint32_t> services = ServicesDuDevoir(ADevoir);
    return services.empty() ? 0 : services.front();
}
