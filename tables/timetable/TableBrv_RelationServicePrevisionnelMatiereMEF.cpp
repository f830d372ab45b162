#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"

#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

TLX_CLASS_IMPL(TXiRelationServicePrevisionnelMatiereMEF_Base)
TLX_CLASS_IMPL(TXiRelationServicePrevisionnelMatiereMEF)

TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base(
    TXiRelationMatiereMEF* ARelations, TXiServicePrevisionnel* AServices)
    : FRelations(ARelations), FServices(AServices) {
    IndexServiceRelation = DeclarerIndex(true, {u"NumeroServicePrev", u"NumeroRelationMatiereMEF"});
    IndexRelationService = DeclarerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroServicePrev"});
}

void TXiRelationServicePrevisionnelMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FRelations) DeclarerReferencement(u"NumeroRelationMatiereMEF", FRelations, false);
    if (FServices) DeclarerReferencement(u"NumeroServicePrev", FServices, false);
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::ChercherLienServiceRelation(uint32_t AService,
                                                                              uint32_t ARelation) {
    TypeRelationServicePrevisionnelMatiereMEF cle{0, AService, ARelation};
    return IndexServiceRelation->Chercher(cle);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::NumerosRelationsMatiereMEFDuService(uint32_t AService) {
    std::vector<uint32_t> relations;
    for (uint32_t lien : NumerosLiensDuServicePrev(AService))
        relations.push_back(GetArticleExistant(lien)->Contenu().NumeroRelationMatiereMEF);
    return relations;
}

std::vector<uint32_t>
TXiRelationServicePrevisionnelMatiereMEF::NumerosServicesPrevDeLaRelationMatiereMEF(uint32_t ARelation) {
    std::vector<uint32_t> services;
    for (uint32_t lien : NumerosLiensDeLaRelationMatiereMEF(ARelation))
        services.push_back(GetArticleExistant(lien)->Contenu().NumeroServicePrev);
    return services;
}

TypeEnsembleCardinal TXiRelationServicePrevisionnelMatiereMEF::EnsembleMEFsDuServicePrev(uint32_t AService) {
    TypeEnsembleCardinal mefs;
    TArticle<TypeRelationMatiereMEF>* relation;
    for (uint32_t numero : NumerosRelationsMatiereMEFDuService(AService))
        if (FRelations && FRelations->TryGetArticle(numero, relation)) mefs.Add(relation->Contenu().NumeroMEF);
    return mefs;
}

namespace {

bool LireServiceEtRelation(const TXiServicePrevisionnel* AServices, const TXiRelationMatiereMEF* ARelations,
                           uint32_t AService, uint32_t ARelation, const TypeServicePrevisionnel*& S,
                           const TypeRelationMatiereMEF*& R) {
    TArticle<TypeServicePrevisionnel>* service;
    TArticle<TypeRelationMatiereMEF>* relation;
    if (!AServices || !ARelations || !AServices->TryGetArticle(AService, service) ||
        !ARelations->TryGetArticle(ARelation, relation))
        return false;
    S = &service->Contenu();
    R = &relation->Contenu();
    return true;
}

bool DureesConformes(const TypeServicePrevisionnel& S, const TypeRelationMatiereMEF& R) {
    return S.DureeClasse == R.DureeClasseEtablissement && S.DureeReduite == R.DureeReduiteEtablissement &&
           S.DureeDedoublee == R.DureeDedoubleeEtablissement;
}

} // namespace

bool TXiRelationServicePrevisionnelMatiereMEF::ServiceConformeALaRelation(uint32_t AService,
                                                                         uint32_t ARelation) const {
    const TypeServicePrevisionnel* s;
    const TypeRelationMatiereMEF* r;
    if (!LireServiceEtRelation(FServices, FRelations, AService, ARelation, s, r)) return false;
    return s->EstPere && !s->EstRegroupement && s->NumeroMatiere == r->NumeroMatiere &&
           s->NumeroDiscipline == r->NumeroDiscipline && s->NumeroPonderation == r->NumeroPonderation &&
           DureesConformes(*s, *r);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::NumerosServicesConformesDeLaRelation(uint32_t ARelation) {
    std::vector<uint32_t> services = NumerosServicesPrevDeLaRelationMatiereMEF(ARelation);
    std::erase_if(services, [&](uint32_t s) { return !ServiceConformeALaRelation(s, ARelation); });
    return services;
}

bool TXiRelationServicePrevisionnelMatiereMEF::DureesServiceConformesALaRelation(uint32_t ARelation,
                                                                                uint32_t AService) const {
    const TypeServicePrevisionnel* s;
    const TypeRelationMatiereMEF* r;
    return LireServiceEtRelation(FServices, FRelations, AService, ARelation, s, r) && DureesConformes(*s, *r);
}

bool TXiRelationServicePrevisionnelMatiereMEF::ServiceCorrespondALaRelation(uint32_t AService,
                                                                           uint32_t ARelation) const {
    const TypeServicePrevisionnel* s;
    const TypeRelationMatiereMEF* r;
    if (!LireServiceEtRelation(FServices, FRelations, AService, ARelation, s, r)) return false;
    return FServices->EstServiceRacine(AService) && s->NumeroMatiere == r->NumeroMatiere &&
           s->ModaliteDElection == r->ModaliteDElection && s->NumeroPonderation == r->NumeroPonderation &&
           s->NumeroDiscipline == r->NumeroDiscipline && DureesConformes(*s, *r);
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::ServicePrevPourRelationMatiereMEF(uint32_t AClassePrev,
                                                                                    uint32_t ARelation) {
    TArticle<TypeRelationMatiereMEF>* relation;
    if (!FServices || !FRelations || !FRelations->TryGetArticle(ARelation, relation)) return 0;
    const uint32_t mere = relation->Contenu().NumeroRelationMere;
    const uint32_t mef = relation->Contenu().NumeroMEF;
    TypeEnsembleCardinal candidats;
    for (uint32_t service : FServices->NumerosServicesPrevDeLaClassePrev(AClassePrev))
        if (ServiceCorrespondALaRelation(service, ARelation)) candidats.Add(service);
    for (uint32_t service : candidats)
        if (ChercherLienServiceRelation(service, mere) != 0) return service;
    for (uint32_t service : candidats)
        if (!EnsembleMEFsDuServicePrev(service).Contains(mef)) return service;
    return 0;
}

bool TXiRelationServicePrevisionnelMatiereMEF::EstServiceRacine(uint32_t AService) const {
    return FServices && FServices->EstServiceRacine(AService);
}
