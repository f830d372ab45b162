#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"

#include "tables/timetable/TableBrv_ServicePrevisionnel.h"

TLX_CLASS_IMPL(TXiRelationServicesPrevisionnels_Base)
TLX_CLASS_IMPL(TXiRelationServicesPrevisionnels)

TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* AServices)
    : FServices(AServices) {
    IndexPereFils = DeclarerIndex(false, {u"NumeroServicePere", u"NumeroServiceFils"});
    IndexFils = DeclarerIndex(true, {u"NumeroServiceFils"});
}

void TXiRelationServicesPrevisionnels_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (!FServices) return;
    DeclarerReferencement(u"NumeroServiceFils", FServices, false);
    DeclarerReferencement(u"NumeroServicePere", FServices, false);
}

uint32_t TXiRelationServicesPrevisionnels::RelationDuFils(uint32_t AFils) {
    TypeRelationServicesPrevisionnels cle{};
    cle.NumeroServiceFils = AFils;
    return IndexFils->Chercher(cle);
}

uint32_t TXiRelationServicesPrevisionnels::ServicePere(uint32_t AService) {
    const uint32_t relation = RelationDuFils(AService);
    return relation ? GetArticleExistant(relation)->Contenu().NumeroServicePere : 0;
}

void TXiRelationServicesPrevisionnels::ServicesFils(uint32_t AService, bool ARecursif, TypeEnsembleCardinal& AFils) {
    AFils.Clear();
    // The services whose children remain to be read, each taken once: a cycle of fathers
    // brings the walk back to a service already taken, where it stops.
    std::vector<uint32_t> aLire{AService};
    TypeEnsembleCardinal lus;
    lus.Add(AService);
    while (!aLire.empty()) {
        const uint32_t pere = aLire.back();
        aLire.pop_back();
        TypeRelationServicesPrevisionnels cle{};
        cle.NumeroServicePere = pere;
        auto parcours = IndexPereFils->ParcoursDepuisCle(cle, 1);
        while (parcours.Suivant() && parcours.Article().NumeroServicePere == pere) {
            const uint32_t fils = parcours.Article().NumeroServiceFils;
            AFils.Add(fils);
            if (ARecursif && lus.Add(fils)) aLire.push_back(fils);
        }
    }
}

bool TXiRelationServicesPrevisionnels::EstPereActif(uint32_t AService) const {
    TArticle<TypeServicePrevisionnel>* service;
    return FServices && FServices->TryGetArticle(AService, service) && service->Contenu().EstPere &&
           !service->Contenu().EstRegroupement;
}

TypeDuree TXiRelationServicesPrevisionnels::DureeDuFils(uint32_t AService, uint32_t AGenre) const {
    if (AGenre > uint32_t(gdpReduite)) return TypeDuree(0);
    return FServices->DureeDuGenre(TypeGenreDureePrev(AGenre), AService);
}

TypeDuree TXiRelationServicesPrevisionnels::DureeDesFils(uint32_t AService, uint32_t AGenre) {
    TypeDuree total(0);
    if (!EstPereActif(AService)) return total;
    TypeEnsembleCardinal fils;
    ServicesFils(AService, false, fils);
    for (uint32_t numero : fils) {
        TArticle<TypeServicePrevisionnel>* service;
        if (FServices->TryGetArticle(numero, service) && !service->Contenu().EstPere)
            total.Inc(DureeDuFils(numero, AGenre));
    }
    return total;
}

bool TXiRelationServicesPrevisionnels::PremierFilsAutomatiqueAvecDuree(uint32_t AService, uint32_t AGenre,
                                                                       uint32_t& AFils) {
    AFils = 0;
    if (!EstPereActif(AService)) return false;
    TypeEnsembleCardinal fils;
    ServicesFils(AService, false, fils);
    for (uint32_t numero : fils) {
        TArticle<TypeServicePrevisionnel>* service;
        if (FServices->TryGetArticle(numero, service) && !service->Contenu().CreationManuelle &&
            DureeDuFils(numero, AGenre) > 0.0) {
            AFils = numero;
            return true;
        }
    }
    return false;
}

bool TXiRelationServicesPrevisionnels::EstPereSansFilsManuel(uint32_t AService) {
    if (!EstPereActif(AService)) return false;
    TypeRelationServicesPrevisionnels cle{};
    cle.NumeroServicePere = AService;
    auto parcours = IndexPereFils->ParcoursDepuisCle(cle, 1);
    while (parcours.Suivant() && parcours.Article().NumeroServicePere == AService) {
        TArticle<TypeServicePrevisionnel>* service;
        if (FServices->TryGetArticle(parcours.Article().NumeroServiceFils, service) &&
            service->Contenu().CreationManuelle)
            return false;
    }
    return true;
}
