#include "services/teaching/ServicesPeriodesNotationServices.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServiceECTSEleve.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_ECTSEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TServiceRelationPeriodeNotationService)
TLX_CLASS_IMPL(TServiceRelationEleveService)

namespace {

using GN = TypeGenreNotation;

bool EstGenrePeriodique(GN AGenre) {
    return AGenre == GN::Trimestrielle || AGenre == GN::Semestrielle || AGenre == GN::Annuelle;
}

// The slot of the whole year among the official periods.
constexpr uint32_t IndiceAnneeContinue = 5;

} // namespace

// Services' period settings ---------------------------------------------------------------------

void TServiceRelationPeriodeNotationService::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationPeriodeNotationService* t = b->XiRelationPeriodeNotationService();
    EnregistrerService(IServiceRelationPeriodeNotationService::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationPeriodeNotationService::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroRelationPeriodeNotationService", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()},
                                                 {u"ANumeroService", b->XiService()}},
                                                {{u"ARelationPeriodeNotationService", t}}));
}

void TServiceRelationPeriodeNotationService::CreerSurModele(
    TypeRelationPeriodeNotationService& ARelationPeriodeNotationService, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationPeriodeNotationService()->CreerArticle(ARelationPeriodeNotationService);
}

void TServiceRelationPeriodeNotationService::Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService,
                                                   uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiPeriodeNotation()->VerifierArticle(ANumeroPeriodeNotation, true);
    TXiRelationPeriodeNotationService* t = b->XiRelationPeriodeNotationService();
    TypeRelationPeriodeNotationService r{};
    t->RemplirArticleDefaut(r);
    r.NumeroService = ANumeroService;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationPeriodeNotationService::Modifier(uint32_t ANumeroRelationPeriodeNotationService,
                                                      TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) {
    TXiRelationPeriodeNotationService* t = Base()->XiRelationPeriodeNotationService();
    VerifierModificationAutorisee(t, ANumeroRelationPeriodeNotationService);
    TypeRelationPeriodeNotationService r = ARelationPeriodeNotationService;
    r.Ident = t->GetArticleExistant(ANumeroRelationPeriodeNotationService)->Contenu().Ident;
    t->ModifierArticle(ANumeroRelationPeriodeNotationService, r);
}

void TServiceRelationPeriodeNotationService::ModifierLien(
    uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationService&)>& AChangement) {
    TXiRelationPeriodeNotationService* t = Base()->XiRelationPeriodeNotationService();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeRelationPeriodeNotationService>(t, ANumero, AChangement);
}

void TServiceRelationPeriodeNotationService::ModifierPeriodeActive(uint32_t ANumeroRelationPeriodeNotationService,
                                                                   bool APeriodeActive) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.PeriodeActive = APeriodeActive; });
}

void TServiceRelationPeriodeNotationService::ModifierMoyenneParSousMatiere(
    uint32_t ANumeroRelationPeriodeNotationService, bool AMoyenneParSousMatiere) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.MoyenneParSousMatiere = AMoyenneParSousMatiere; });
}

void TServiceRelationPeriodeNotationService::ModifierRefBulletinSurLaClasse(
    uint32_t ANumeroRelationPeriodeNotationService, bool ARefBulletinSurLaClasse) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.RefBulletinSurLaClasse = ARefBulletinSurLaClasse; });
}

void TServiceRelationPeriodeNotationService::ModifierAvecBonus(uint32_t ANumeroRelationPeriodeNotationService,
                                                               bool AAvecBonus) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.AvecBonus = AAvecBonus; });
}

void TServiceRelationPeriodeNotationService::ModifierUniquementNotesSupA10(
    uint32_t ANumeroRelationPeriodeNotationService, bool AUniquementNotesSupA10) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.UniquementNotesSupA10 = AUniquementNotesSupA10; });
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientService(
    uint32_t ANumeroRelationPeriodeNotationService, uint16_t ACoefficientService) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.CoefficientService = ACoefficientService; });
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientNoteHaute(
    uint32_t ANumeroRelationPeriodeNotationService, uint16_t ACoefficientNoteHaute) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.CoefficientNoteHaute = ACoefficientNoteHaute; });
}

void TServiceRelationPeriodeNotationService::ModifierCoefficientNoteBasse(
    uint32_t ANumeroRelationPeriodeNotationService, uint16_t ACoefficientNoteBasse) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.CoefficientNoteBasse = ACoefficientNoteBasse; });
}

void TServiceRelationPeriodeNotationService::ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationService,
                                                             Type_Arrondi::TypeArrondi AArrondi) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.Arrondi = AArrondi; });
}

void TServiceRelationPeriodeNotationService::ModifierArrondiMoyClasseGroupe(
    uint32_t ANumeroRelationPeriodeNotationService, Type_Arrondi::TypeArrondi AArrondi) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.ArrondiMoyClasseGroupe = AArrondi; });
}

void TServiceRelationPeriodeNotationService::ModifierNombreECTS(uint32_t ANumeroRelationPeriodeNotationService,
                                                                int32_t ANombreECTS) {
    ModifierLien(ANumeroRelationPeriodeNotationService,
                 [&](TypeRelationPeriodeNotationService& r) { r.NombreECTS = ANombreECTS; });
}

bool TServiceRelationPeriodeNotationService::EstCloture(uint32_t AService,
                                                        const TypeRelationPeriodeNotationService& ALien) {
    if (!ALien.PeriodeActive) return false;
    TBaseXiBrv* b = Base();
    TXiService* services = b->XiService();
    TXiRelationPeriodeNotationClasse* classes = b->XiRelationPeriodeNotationClasse();
    const uint32_t p = ALien.NumeroPeriodeNotation;
    auto fermee = [&](uint32_t c) { return classes->NotesCloturees(p, c) || classes->AppreciationsCloturees(p, c); };
    const uint32_t classe = services->NumeroClasseDuService(AService);
    if (classe != 0) return fermee(classe);
    for (uint32_t partie : services->NumerosServicesFils(AService))
        if (fermee(services->NumeroClasseDuService(partie))) return true;
    return false;
}

bool TServiceRelationPeriodeNotationService::EstActif(uint32_t AService, uint32_t APeriode) {
    TXiRelationPeriodeNotationService* t = Base()->XiRelationPeriodeNotationService();
    const uint32_t lien = t->NumeroDeRelation(APeriode, AService);
    return lien != 0 && t->GetArticleExistant(lien)->Contenu().PeriodeActive;
}

void TServiceRelationPeriodeNotationService::Activer(uint32_t ALien, bool AActive) {
    TXiRelationPeriodeNotationService* t = Base()->XiRelationPeriodeNotationService();
    TypeRelationPeriodeNotationService r;
    t->LireArticle(ALien, r);
    if (r.PeriodeActive == AActive) return;
    r.PeriodeActive = AActive;
    t->ModifierArticle(ALien, r);
}

void TServiceRelationPeriodeNotationService::PropagerDansLeService(uint32_t AService, GN AGenre, bool AActive) {
    TBaseXiBrv* b = Base();
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    TXiRelationPeriodeNotationService* t = b->XiRelationPeriodeNotationService();
    const TypeService service = b->XiService()->GetArticleExistant(AService)->Contenu();
    const GN schema = service.NumeroGroupe == 0 ? b->XiClasse()->GetGenreNotation(service.NumeroClasse)
                                                : b->XiGroupe()->GetArticleExistant(service.NumeroGroupe)->Contenu().GenreNotation;
    const std::vector<uint32_t> liens = t->RelationsDuService(AService);

    auto anneeA = [&](bool x) {
        const uint32_t lien = t->NumeroDeRelation(periodes->GetPeriodeOfficielle(IndiceAnneeContinue), AService);
        if (lien != 0 && !EstCloture(AService, t->GetArticleExistant(lien)->Contenu())) Activer(lien, x);
    };
    auto autresGenresA = [&](bool x) {
        for (uint32_t lien : liens) {
            const TypeRelationPeriodeNotationService r = t->GetArticleExistant(lien)->Contenu();
            const GN k = periodes->GenreNotationDePeriode(r.NumeroPeriodeNotation);
            if (EstGenrePeriodique(k) && k != schema && k != AGenre && !EstCloture(AService, r)) Activer(lien, x);
        }
    };
    auto actifDuGenre = [&](GN k) {
        for (uint32_t lien : liens) {
            const TypeRelationPeriodeNotationService& r = t->GetArticleExistant(lien)->Contenu();
            if (r.NumeroPeriodeNotation != 0 && r.PeriodeActive &&
                periodes->GenreNotationDePeriode(r.NumeroPeriodeNotation) == k)
                return true;
        }
        return false;
    };

    if (service.NumeroGroupe == 0 || schema != GN::Multiple) {
        if (schema != AGenre) return;
        if (AActive) {
            if (AGenre != GN::Annuelle) anneeA(true);
            autresGenresA(true);
        } else if (AGenre != GN::Annuelle) {
            if (actifDuGenre(schema)) return;
            anneeA(false);
            autresGenresA(false);
        } else {
            autresGenresA(false);
        }
        return;
    }
    // A group over classes of several schemes: a trimester and a semester may both stand.
    if (!EstGenrePeriodique(AGenre)) return;
    if (!AActive) {
        if (AGenre == GN::Annuelle || !actifDuGenre(AGenre)) autresGenresA(false);
        return;
    }
    if (AGenre == GN::Annuelle) {
        autresGenresA(true);
        return;
    }
    anneeA(true);
    const TParametresAnnee* annee = b->ParametresAnnee();
    const TypeGenresNotation presents =
        b->RequetesGroupe()->GenresNotationDesElevesDuGroupe(service.NumeroGroupe, annee->PremiereDate(),
                                                             annee->DerniereDate());
    const GN autre = AGenre == GN::Trimestrielle ? GN::Semestrielle : GN::Trimestrielle;
    if (presents.Contains(autre) && actifDuGenre(autre)) return;
    autresGenresA(true);
}

void TServiceRelationPeriodeNotationService::VerifierRattachements(uint32_t AServiceGroupe) {
    TBaseXiBrv* b = Base();
    TXiService* services = b->XiService();
    TXiPeriodeNotation* periodes = b->XiPeriodeNotation();
    std::vector<uint32_t> verifies = services->NumerosServicesFils(AServiceGroupe);
    for (uint32_t sousService : services->EnsembleSousServices(AServiceGroupe))
        for (uint32_t partie : services->NumerosServicesFils(sousService)) verifies.push_back(partie);
    std::vector<uint32_t> aDetacher;
    for (uint32_t e : verifies) {
        const uint32_t rattachement = services->NumeroServiceRattachement(e);
        if (rattachement == 0) continue;
        const uint32_t pere = services->NumeroServicePere(e);
        const GN schema = b->XiClasse()->GetGenreNotation(services->NumeroClasseDuService(e));
        std::vector<uint32_t> candidates =
            EstGenrePeriodique(schema) ? periodes->PeriodesOfficiellesDuGenre(schema) : std::vector<uint32_t>{};
        for (uint32_t p : periodes->PeriodesNonOfficielles()) candidates.push_back(p);
        bool garde = false;
        for (uint32_t p : candidates)
            if (EstActif(pere, p) && EstActif(rattachement, p)) {
                garde = true;
                break;
            }
        if (!garde) aDetacher.push_back(e);
    }
    // Detaching is the teaching services' own operation.
    AppelerSiReferencants<IServiceService>(*this, aDetacher, [&](IServiceService* AServices) {
        for (uint32_t e : aDetacher) AServices->AffecterRattachement(e, 0);
    });
}

void TServiceRelationPeriodeNotationService::InverserActivitePeriode(uint32_t ANumeroRelationPeriodeNotationService) {
    TBaseXiBrv* b = Base();
    TXiRelationPeriodeNotationService* t = b->XiRelationPeriodeNotationService();
    TXiService* services = b->XiService();
    // One commit: a refused step of the cascade takes the switch back with it.
    EnTransaction([&] {
        VerifierModificationAutorisee(t, ANumeroRelationPeriodeNotationService);
        TypeRelationPeriodeNotationService lien;
        t->LireArticle(ANumeroRelationPeriodeNotationService, lien);
        lien.PeriodeActive = !lien.PeriodeActive;
        t->ModifierArticle(ANumeroRelationPeriodeNotationService, lien);
        const bool active = lien.PeriodeActive;
        const uint32_t periode = lien.NumeroPeriodeNotation;
        const GN genre = b->XiPeriodeNotation()->GenreNotationDePeriode(periode);
        const uint32_t s = lien.NumeroService;
        PropagerDansLeService(s, genre, active);

        auto eteindre = [&](uint32_t AService) {
            const uint32_t l = t->NumeroDeRelation(periode, AService);
            if (l == 0) return;
            Activer(l, active);
            PropagerDansLeService(AService, genre, active);
        };
        if (services->EstServiceDeMatiere(s))
            for (uint32_t sousService : services->EnsembleSousServices(s)) {
                const uint32_t l = t->NumeroDeRelationEffective(periode, sousService);
                if (l == 0) continue;
                Activer(l, active);
                PropagerDansLeService(t->GetArticleExistant(l)->Contenu().NumeroService, genre, active);
            }
        if (active) return;
        if (services->NumeroGroupeDuService(s) != 0) {
            VerifierRattachements(s);
            return;
        }
        for (uint32_t partie : services->NumerosServicesRattaches(s)) {
            const uint32_t pere = services->NumeroServicePere(partie);
            if (pere == 0 || pere == partie) continue;
            eteindre(pere);
            for (uint32_t sousService : services->EnsembleSousServices(pere)) eteindre(sousService);
            VerifierRattachements(pere);
        }
    });
}

void TServiceRelationPeriodeNotationService::Supprimer(uint32_t ANumeroRelationPeriodeNotationService) {
    TBaseXiBrv* b = Base();
    TXiRelationPeriodeNotationService* t = b->XiRelationPeriodeNotationService();
    EnTransaction([&] {
        VerifierSuppressionAutorisee(t, ANumeroRelationPeriodeNotationService);
        const std::vector<uint32_t> bonus =
            b->XiRelationEleveService()->RelationsDeLaRelationPeriodeService(ANumeroRelationPeriodeNotationService);
        AppelerSiReferencants<IServiceRelationEleveService>(
            *this, bonus, [&](auto* AEleves) { AEleves->SupprimerTableau(bonus, OOT_ContinuerSiErreur); });
        const std::vector<uint32_t> credits = b->XiECTSEleve()->ECTSDeLaRelation(ANumeroRelationPeriodeNotationService);
        AppelerSiReferencants<IServiceECTSEleve>(
            *this, credits, [&](auto* ACredits) { ACredits->SupprimerTableau(credits, OOT_ContinuerSiErreur); });
        t->Supprimer(ANumeroRelationPeriodeNotationService);
    });
}

ComPtr<IResultat> TServiceRelationPeriodeNotationService::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                           TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationPeriodeNotationService(), true, ATableauRelations, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

// Pupils' bonuses -------------------------------------------------------------------------------

void TServiceRelationEleveService::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationEleveService* t = b->XiRelationEleveService();
    EnregistrerService(IServiceRelationEleveService::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationEleveService::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroRelationEleveService", t},
                                                 {u"ATableauRelationsEleveService", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroRelationPeriodeNotationService",
                                                  b->XiRelationPeriodeNotationService()}},
                                                {}));
}

void TServiceRelationEleveService::Creer(uint32_t ANumeroEleve, uint32_t ANumeroRelationPeriodeNotationService,
                                         uint16_t ABonus, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    b->XiRelationPeriodeNotationService()->VerifierArticle(ANumeroRelationPeriodeNotationService, false);
    TXiRelationEleveService* t = b->XiRelationEleveService();
    TypeRelationEleveService r{};
    t->RemplirArticleDefaut(r);
    r.NumeroEleve = ANumeroEleve;
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    r.Bonus = ABonus;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationEleveService::ModifierBonus(uint32_t ANumeroRelationEleveService, uint16_t ABonus) {
    TXiRelationEleveService* t = Base()->XiRelationEleveService();
    VerifierModificationAutorisee(t, ANumeroRelationEleveService);
    TypeRelationEleveService r;
    t->LireArticle(ANumeroRelationEleveService, r);
    r.Bonus = ABonus;
    t->ModifierArticle(ANumeroRelationEleveService, r);
}

void TServiceRelationEleveService::ModifierRelationPeriodeNotationService(
    uint32_t ANumeroRelationEleveService, uint32_t ANumeroRelationPeriodeNotationService) {
    TBaseXiBrv* b = Base();
    b->XiRelationPeriodeNotationService()->VerifierArticle(ANumeroRelationPeriodeNotationService, false);
    TXiRelationEleveService* t = b->XiRelationEleveService();
    VerifierModificationAutorisee(t, ANumeroRelationEleveService);
    TypeRelationEleveService r;
    t->LireArticle(ANumeroRelationEleveService, r);
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    t->ModifierArticle(ANumeroRelationEleveService, r);
}

void TServiceRelationEleveService::Supprimer(uint32_t ANumeroRelationEleveService) {
    TXiRelationEleveService* t = Base()->XiRelationEleveService();
    VerifierSuppressionAutorisee(t, ANumeroRelationEleveService);
    t->Supprimer(ANumeroRelationEleveService);
}

ComPtr<IResultat> TServiceRelationEleveService::SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveService,
                                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationEleveService(), true, ATableauRelationsEleveService, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
