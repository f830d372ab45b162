#include "services/internships/ServiceRelationStagePeriodeNotation.h"

#include "declarations/assessment/ServicesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/stages/RequetesStage.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceRelationStagePeriodeNotation)

void TServiceRelationStagePeriodeNotation::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationStagePeriodeNotation* t = b->XiRelationStagePeriodeNotation();
    const TDeclarationService& d = IServiceRelationStagePeriodeNotation::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationStagePeriodeNotation", t},
                                                 {u"ATableauRelationsStagePeriodeNotation", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroStage", b->XiStage()},
                                                 {u"ATableauNumeroStage", b->XiStage()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()},
                                                 {u"ATableauPeriodesNotation", b->XiPeriodeNotation()}},
                                                {{u"ARelationStagePeriodeNotation", t}}));
}

void TServiceRelationStagePeriodeNotation::CreerSurModele(
    TypeRelationStagePeriodeNotation& ARelationStagePeriodeNotation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationStagePeriodeNotation()->CreerArticle(ARelationStagePeriodeNotation);
}

void TServiceRelationStagePeriodeNotation::Creer(uint32_t ANumeroStage, uint32_t ANumeroPeriodeNotation,
                                                 uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiRelationStagePeriodeNotation* t = b->XiRelationStagePeriodeNotation();
    VerifierReferenceObligatoire(b->XiStage(), ANumeroStage);
    VerifierReferenceObligatoire(b->XiPeriodeNotation(), ANumeroPeriodeNotation);
    if (t->NumeroDeRelation(ANumeroStage, ANumeroPeriodeNotation) != 0) return;
    EnTransaction([&] {
        TypeRelationStagePeriodeNotation r{};
        t->RemplirArticleDefaut(r);
        r.NumeroStage = ANumeroStage;
        r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
        ANumeroCree = t->CreerArticle(r);
        TypeBulletin bulletin;
        const uint32_t n = b->RequetesStage()->BulletinDuStage(ANumeroStage, ANumeroPeriodeNotation);
        if (n == 0 || !b->XiBulletin()->TryLireArticle(n, bulletin)) return;
        if (bulletin.AfficherInfosGeneralesStages || bulletin.AfficherEntrepriseStage ||
            bulletin.AfficherAppreciationsProfReferents || bulletin.AfficherAppreciationsMDS)
            return;
        bulletin.AfficherInfosGeneralesStages = bulletin.AfficherEntrepriseStage =
            bulletin.AfficherAppreciationsProfReferents = bulletin.AfficherAppreciationsMDS = true;
        Fournisseur<IServiceBulletin>()->Modifier(n, bulletin);
    });
}

void TServiceRelationStagePeriodeNotation::CreerTableau(std::span<const uint32_t> ATableauNumeroStage,
                                                        std::span<const uint32_t> ATableauPeriodesNotation,
                                                        TypeOptionOperationTableau AOption) {
    TBaseXiBrv* b = Base();
    TXiRelationStagePeriodeNotation* t = b->XiRelationStagePeriodeNotation();
    const std::vector<uint32_t> voulues(ATableauPeriodesNotation.begin(), ATableauPeriodesNotation.end());
    ExecuterTableauParElement(
        b->XiStage(), false, ATableauNumeroStage, AOption, CT_ToutesExceptions, [&](uint32_t stage) {
            EnTransaction([&] {
                b->XiStage()->VerifierArticle(stage, false);
                const std::vector<uint32_t> actuelles = t->PeriodesDuStage(stage);
                std::vector<uint32_t> enTrop;
                for (uint32_t p : actuelles)
                    if (std::find(voulues.begin(), voulues.end(), p) == voulues.end())
                        enTrop.push_back(t->NumeroDeRelation(stage, p));
                if (!enTrop.empty()) SupprimerTableau(enTrop, OOT_AnnulerSiErreur);
                for (uint32_t p : voulues)
                    if (std::find(actuelles.begin(), actuelles.end(), p) == actuelles.end()) {
                        uint32_t cree = 0;
                        Creer(stage, p, cree);
                    }
            });
        });
}

void TServiceRelationStagePeriodeNotation::Supprimer(uint32_t ANumeroRelationStagePeriodeNotation) {
    TXiRelationStagePeriodeNotation* t = Base()->XiRelationStagePeriodeNotation();
    VerifierSuppressionAutorisee(t, ANumeroRelationStagePeriodeNotation);
    t->Supprimer(ANumeroRelationStagePeriodeNotation);
}

ComPtr<IResultat> TServiceRelationStagePeriodeNotation::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsStagePeriodeNotation, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationStagePeriodeNotation(), true,
                            ATableauRelationsStagePeriodeNotation, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
