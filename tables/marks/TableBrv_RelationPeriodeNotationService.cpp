#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"

#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TXiRelationPeriodeNotationService_Base)
TLX_CLASS_IMPL(TXiRelationPeriodeNotationService)

TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodes,
                                                                               TXiService* AServices)
    : FPeriodes(APeriodes), FServices(AServices) {
    IndexPeriodeService = DeclarerIndex(true, {u"NumeroPeriodeNotation", u"NumeroService"});
    IndexServicePeriode = DeclarerIndex(false, {u"NumeroService", u"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPeriodes) DeclarerReferencement(u"NumeroPeriodeNotation", FPeriodes, true);
    if (FServices) DeclarerReferencement(u"NumeroService", FServices, false);
}

void TXiRelationPeriodeNotationService::RemplirArticleDefaut(TypeRelationPeriodeNotationService& ARecord) {
    TXiRelationPeriodeNotationService_Base::RemplirArticleDefaut(ARecord);
    ARecord.PeriodeActive = true;
    ARecord.CoefficientService = 256;
    ARecord.CoefficientNoteHaute = 256;
    ARecord.CoefficientNoteBasse = 256;
    ARecord.Arrondi = Type_Arrondi::PasDArrondi;
    ARecord.ArrondiMoyClasseGroupe = Type_Arrondi::PasDArrondi;
}

uint32_t TXiRelationPeriodeNotationService::NumeroDeRelation(uint32_t APeriode, uint32_t AService) {
    TypeRelationPeriodeNotationService cle{};
    cle.NumeroPeriodeNotation = APeriode;
    cle.NumeroService = AService;
    return IndexPeriodeService->Chercher(cle);
}

uint32_t TXiRelationPeriodeNotationService::NumeroDeRelationEffective(uint32_t APeriode, uint32_t AService) {
    TArticle<TypeService>* service;
    if (FServices && FServices->TryGetArticle(AService, service) && service->Contenu().NumeroClasse != 0 &&
        service->Contenu().NumeroGroupe != 0) {
        const TypeService& s = service->Contenu();
        const uint32_t duGroupe = FServices->ChercherService(s.GenreService, s.NumeroMatiere, 0,
                                                             s.NumeroGroupe, s.NumeroProfesseur);
        return NumeroDeRelation(APeriode, duGroupe);
    }
    return NumeroDeRelation(APeriode, AService);
}
