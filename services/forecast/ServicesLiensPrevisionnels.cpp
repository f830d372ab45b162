#include "services/forecast/ServicesLiensPrevisionnels.h"

#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/forecast/ServiceServicePrevisionnel.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

TLX_CLASS_IMPL(TServiceRelationServicesPrevisionnels)
TLX_CLASS_IMPL(TServiceRelationServicePrevisionnelMatiereMEF)
TLX_CLASS_IMPL(TServiceRelationStructureServiceClassePrev)
TLX_CLASS_IMPL(TServiceRelationClassePrevMEF)

namespace {
ComPtr<IServiceServicePrevisionnel> ServicesPrevDesLiens(const TServiceBrivel& AService) {
    ComPtr<IServiceServicePrevisionnel> s;
    GetServiceDeListe(AService.GetListeProxiesServices(), s);
    return s;
}
} // namespace

// Fathers and children -----------------------------------------------------------------------

void TServiceRelationServicesPrevisionnels::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationServicesPrevisionnels* t = b->XiRelationServicesPrevisionnels();
    EnregistrerService(IServiceRelationServicesPrevisionnels::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationServicesPrevisionnels::Declaration(),
                                                {{u"ANumeroRelationServicesPrevisionnels", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroServicePere", b->XiServicePrevisionnel()},
                                                 {u"ANumeroServiceFils", b->XiServicePrevisionnel()}},
                                                {{u"ARelationServicesPrevisionnels", t}}));
}

void TServiceRelationServicesPrevisionnels::Lier(TypeRelationServicesPrevisionnels& ARelation,
                                                 uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiServicePrevisionnel* services = b->XiServicePrevisionnel();
    services->VerifierArticle(ARelation.NumeroServicePere, false);
    services->VerifierArticle(ARelation.NumeroServiceFils, false);
    // A child that is the father or one of its ancestors would close a cycle.
    std::set<uint32_t> vus;
    for (uint32_t n = ARelation.NumeroServicePere; n != 0 && vus.insert(n).second;
         n = b->XiRelationServicesPrevisionnels()->ServicePere(n)) {
        if (n == ARelation.NumeroServiceFils)
            throw EArgumentInvalide(u"Ce lien fermerait un cycle de services");
    }
    EnTransaction([&] {
        ANumeroCree = b->XiRelationServicesPrevisionnels()->CreerArticle(ARelation);
        ComPtr<IServiceServicePrevisionnel> s = ServicesPrevDesLiens(*this);
        TypeServicePrevisionnel pere, fils;
        services->LireArticle(ARelation.NumeroServicePere, pere);
        s->ModifierPere(ARelation.NumeroServicePere, true,
                        pere.NumeroServicePere != 0 ? pere.NumeroServicePere : ARelation.NumeroServicePere);
        services->LireArticle(ARelation.NumeroServiceFils, fils);
        s->ModifierPere(ARelation.NumeroServiceFils, fils.EstPere, ARelation.NumeroServicePere);
    });
}

void TServiceRelationServicesPrevisionnels::CreerSurModele(
    TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels, uint32_t& ANumeroCree) {
    Lier(ARelationServicesPrevisionnels, ANumeroCree);
}

void TServiceRelationServicesPrevisionnels::Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils,
                                                  uint32_t& ANumeroCree) {
    TypeRelationServicesPrevisionnels r{};
    Base()->XiRelationServicesPrevisionnels()->RemplirArticleDefaut(r);
    r.NumeroServicePere = ANumeroServicePere;
    r.NumeroServiceFils = ANumeroServiceFils;
    Lier(r, ANumeroCree);
}

void TServiceRelationServicesPrevisionnels::Supprimer(uint32_t ANumeroRelationServicesPrevisionnels) {
    TXiRelationServicesPrevisionnels* t = Base()->XiRelationServicesPrevisionnels();
    t->VerifierArticle(ANumeroRelationServicesPrevisionnels, false);
    TypeRelationServicesPrevisionnels r;
    t->LireArticle(ANumeroRelationServicesPrevisionnels, r);
    EnTransaction([&] {
        if (Base()->XiServicePrevisionnel()->Existe(r.NumeroServiceFils))
            ServicesPrevDesLiens(*this)->ModifierPere(r.NumeroServiceFils, true, r.NumeroServiceFils);
        t->Supprimer(ANumeroRelationServicesPrevisionnels);
    });
}

ComPtr<IResultat>
TServiceRelationServicesPrevisionnels::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationServicesPrevisionnels(), true, ATableauRelations,
                                  AOption, false, [&](uint32_t n) { Supprimer(n); });
}

// Services and subject-MEF links -------------------------------------------------------------

void TServiceRelationServicePrevisionnelMatiereMEF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationServicePrevisionnelMatiereMEF* t = b->XiRelationServicePrevisionnelMatiereMEF();
    EnregistrerService(IServiceRelationServicePrevisionnelMatiereMEF::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationServicePrevisionnelMatiereMEF::Declaration(),
                                                {{u"ANumeroRelationServicePrevisionnelMatiereMEF", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroServicePrev", b->XiServicePrevisionnel()},
                                                 {u"ANumeroService", b->XiServicePrevisionnel()},
                                                 {u"ANumeroRelationMatiereMEF", b->XiRelationMatiereMEF()}},
                                                {}));
}

void TServiceRelationServicePrevisionnelMatiereMEF::Creer(uint32_t ANumeroServicePrev,
                                                          uint32_t ANumeroRelationMatiereMEF,
                                                          uint32_t& ANumeroCree) {
    TXiRelationServicePrevisionnelMatiereMEF* t = Base()->XiRelationServicePrevisionnelMatiereMEF();
    TypeRelationServicePrevisionnelMatiereMEF r{};
    t->RemplirArticleDefaut(r);
    r.NumeroServicePrev = ANumeroServicePrev;
    r.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierServicePrev(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroService) {
    Base()->XiServicePrevisionnel()->VerifierArticle(ANumeroService, false);
    ModifierLigneLue<TypeRelationServicePrevisionnelMatiereMEF>(
        Base()->XiRelationServicePrevisionnelMatiereMEF(), ANumeroRelationServicePrevisionnelMatiereMEF,
        [&](TypeRelationServicePrevisionnelMatiereMEF& r) { r.NumeroServicePrev = ANumeroService; });
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierRelationMatiereMEF(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroRelationMatiereMEF) {
    Base()->XiRelationMatiereMEF()->VerifierArticle(ANumeroRelationMatiereMEF, false);
    ModifierLigneLue<TypeRelationServicePrevisionnelMatiereMEF>(
        Base()->XiRelationServicePrevisionnelMatiereMEF(), ANumeroRelationServicePrevisionnelMatiereMEF,
        [&](TypeRelationServicePrevisionnelMatiereMEF& r) {
            r.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF;
        });
}

void TServiceRelationServicePrevisionnelMatiereMEF::Supprimer(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) {
    TXiRelationServicePrevisionnelMatiereMEF* t = Base()->XiRelationServicePrevisionnelMatiereMEF();
    t->VerifierArticle(ANumeroRelationServicePrevisionnelMatiereMEF, false);
    t->Supprimer(ANumeroRelationServicePrevisionnelMatiereMEF);
}

ComPtr<IResultat>
TServiceRelationServicePrevisionnelMatiereMEF::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationServicePrevisionnelMatiereMEF(), true,
                                  ATableauRelations, AOption, false, [&](uint32_t n) { Supprimer(n); });
}

// Structures and services --------------------------------------------------------------------

void TServiceRelationStructureServiceClassePrev::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationStructureServiceClassePrev* t = b->XiRelationStructureServiceClassePrev();
    EnregistrerService(IServiceRelationStructureServiceClassePrev::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationStructureServiceClassePrev::Declaration(),
                                                {{u"ANumeroRelationStructureServiceClassePrev", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelationsStructureServiceClassePrev", t},
                                                 {u"ANumeroStructure", b->XiStructureClassePrev()},
                                                 {u"ANumeroService", b->XiServicePrevisionnel()}},
                                                {{u"ARelationStructureServiceClassePrev", t}}));
}

void TServiceRelationStructureServiceClassePrev::CreerSurModele(
    TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev, uint32_t& ANumeroCree) {
    ANumeroCree =
        Base()->XiRelationStructureServiceClassePrev()->CreerArticle(ARelationStructureServiceClassePrev);
}

void TServiceRelationStructureServiceClassePrev::Creer(uint32_t ANumeroStructure, uint32_t ANumeroService,
                                                       uint32_t& ANumeroCree) {
    TXiRelationStructureServiceClassePrev* t = Base()->XiRelationStructureServiceClassePrev();
    TypeRelationStructureServiceClassePrev r{};
    t->RemplirArticleDefaut(r);
    r.NumeroStructure = ANumeroStructure;
    r.NumeroService = ANumeroService;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationStructureServiceClassePrev::Supprimer(
    uint32_t ANumeroRelationStructureServiceClassePrev) {
    TXiRelationStructureServiceClassePrev* t = Base()->XiRelationStructureServiceClassePrev();
    t->VerifierArticle(ANumeroRelationStructureServiceClassePrev, false);
    t->Supprimer(ANumeroRelationStructureServiceClassePrev);
}

ComPtr<IResultat> TServiceRelationStructureServiceClassePrev::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsStructureServiceClassePrev,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationStructureServiceClassePrev(), true,
                                  ATableauRelationsStructureServiceClassePrev, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Forecast classes and MEF -------------------------------------------------------------------

void TServiceRelationClassePrevMEF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationClassePrevMEF* t = b->XiRelationClassePrevMEF();
    EnregistrerService(IServiceRelationClassePrevMEF::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationClassePrevMEF::Declaration(),
                                                {{u"ANumeroRelationClassePrevMEF", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauRelationsClassePrevMEF", t},
                                                 {u"ANumeroClassePrev", b->XiClassePrev()},
                                                 {u"ANumeroMEF", b->XiMEF()}},
                                                {{u"ARelationClassePrevMEF", t}}));
}

void TServiceRelationClassePrevMEF::CreerSurModele(TypeRelationClassePrevMEF& ARelationClassePrevMEF,
                                                   uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationClassePrevMEF()->CreerArticle(ARelationClassePrevMEF);
}

void TServiceRelationClassePrevMEF::Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF, uint32_t AEffectif,
                                          uint32_t& ANumeroCree) {
    TXiRelationClassePrevMEF* t = Base()->XiRelationClassePrevMEF();
    TypeRelationClassePrevMEF r{};
    t->RemplirArticleDefaut(r);
    r.NumeroClassePrev = ANumeroClassePrev;
    r.NumeroMEF = ANumeroMEF;
    r.Effectif = AEffectif;
    EnTransaction([&] {
        ANumeroCree = t->CreerArticle(r);
        ServicesPrevDesLiens(*this)->CreerDeMEFPourClassePrev(ANumeroMEF, ANumeroClassePrev);
    });
}

void TServiceRelationClassePrevMEF::ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF,
                                                     uint32_t AEffectif) {
    TBaseXiBrv* b = Base();
    TXiRelationClassePrevMEF* t = b->XiRelationClassePrevMEF();
    TypeRelationClassePrevMEF r;
    t->LireArticle(ANumeroRelationClassePrevMEF, r);
    r.Effectif = AEffectif;
    EnTransaction([&] {
        TRequetesPrevisionnels* q = b->RequetesPrevisionnels();
        const TypeEnsembleCardinal calcules = q->ServicesAEffectifMEFDeLaClasse(r.NumeroClassePrev);
        TypeEnsembleCardinal peres = q->ServicesPeresAEffectifDeLaClasse(r.NumeroClassePrev);
        peres.Remove(calcules);
        t->ModifierArticle(ANumeroRelationClassePrevMEF, r);
        ComPtr<IServiceServicePrevisionnel> s = ServicesPrevDesLiens(*this);
        if (calcules.Count() != 0)
            s->ModifierEffectifTableau(calcules.GetItems(), TServiceServicePrevisionnel::EffectifCalcule,
                                       OOT_AnnulerSiErreur);
        if (peres.Count() != 0)
            s->ModifierEffectifTableau(peres.GetItems(), t->EffectifTotalDeLaClassePrev(r.NumeroClassePrev),
                                       OOT_AnnulerSiErreur);
    });
}

ComPtr<IResultat> TServiceRelationClassePrevMEF::ModifierEffectifTableau(
    std::span<const uint32_t> ATableauRelationsClassePrevMEF, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationClassePrevMEF(), false,
                                  ATableauRelationsClassePrevMEF, AOption, false,
                                  [&](uint32_t n) { ModifierEffectif(n, AEffectif); });
}

void TServiceRelationClassePrevMEF::Supprimer(uint32_t ANumeroRelationClassePrevMEF) {
    TBaseXiBrv* b = Base();
    TXiRelationClassePrevMEF* t = b->XiRelationClassePrevMEF();
    TypeRelationClassePrevMEF r;
    t->LireArticle(ANumeroRelationClassePrevMEF, r);
    EnTransaction([&] {
        TXiServicePrevisionnel* services = b->XiServicePrevisionnel();
        TXiRelationServicePrevisionnelMatiereMEF* liens = b->XiRelationServicePrevisionnelMatiereMEF();
        const TypeEnsembleCardinal calcules =
            b->RequetesPrevisionnels()->ServicesAEffectifMEFDeLaClasse(r.NumeroClassePrev);
        ComPtr<IServiceServicePrevisionnel> s = ServicesPrevDesLiens(*this);
        TypeRelationServicePrevisionnelMatiereMEF l;
        TypeRelationMatiereMEF m;
        for (uint32_t service :
             services->NumerosServicesPrevDeLaClassePrevFiltres(r.NumeroClassePrev, true)) {
            if (!services->Existe(service)) continue;
            std::vector<uint32_t> duMEF;
            bool seulementCeMEF = true;
            for (uint32_t lien : liens->NumerosLiensDuServicePrev(service)) {
                if (!liens->TryLireArticle(lien, l)) continue;
                const bool deCeMEF =
                    b->XiRelationMatiereMEF()->TryLireArticle(l.NumeroRelationMatiereMEF, m) &&
                    m.NumeroMEF == r.NumeroMEF;
                if (deCeMEF)
                    duMEF.push_back(lien);
                else
                    seulementCeMEF = false;
            }
            SupprimerParLeurService<IServiceRelationServicePrevisionnelMatiereMEF>(*this, duMEF);
            if (seulementCeMEF) s->Supprimer(service);
        }
        t->Supprimer(ANumeroRelationClassePrevMEF);
        std::vector<uint32_t> restants;
        for (uint32_t n : calcules)
            if (services->Existe(n)) restants.push_back(n);
        if (!restants.empty())
            s->ModifierEffectifTableau(restants, TServiceServicePrevisionnel::EffectifCalcule,
                                       OOT_AnnulerSiErreur);
    });
}

ComPtr<IResultat>
TServiceRelationClassePrevMEF::SupprimerTableau(std::span<const uint32_t> ATableauRelationsClassePrevMEF,
                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationClassePrevMEF(), true,
                                  ATableauRelationsClassePrevMEF, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}
