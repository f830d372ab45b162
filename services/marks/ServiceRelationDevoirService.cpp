#include "services/marks/ServiceRelationDevoirService.h"

#include "declarations/assessment/ServicesConseils.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/marks/DroitNotes.h"
#include "services/marks/SommesProfesseur.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TServiceRelationDevoirService)

void TServiceRelationDevoirService::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationDevoirService::Declaration();
    TBaseXiBrv* b = Base();
    TXiRelationDevoirService* t = b->XiRelationDevoirService();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationDevoirService", t},
                                                 {u"ATableauRelationsDevoirService", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroDevoir", b->XiDevoir()},
                                                 {u"ANumeroService", b->XiService()},
                                                 {u"ATableauServices", b->XiService()},
                                                 {u"ANumeroPeriodePrincipale", b->XiPeriodeNotation()},
                                                 {u"ANumeroPeriodeSecondaire", b->XiPeriodeNotation()},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()},
                                                 {u"ATableauPeriodesNotation1", b->XiPeriodeNotation()},
                                                 {u"ATableauPeriodesNotation2", b->XiPeriodeNotation()}},
                                                {{u"ARelationDevoirService", t}}));
}

void TServiceRelationDevoirService::AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService,
                                                            uint32_t ANumeroPeriodePrincipale,
                                                            uint32_t ANumeroPeriodeSecondaire, uint32_t& ANumeroCree) {
    TDroitNotes::VerifierService(Base(), ANumeroService);
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiDevoir(), ANumeroDevoir);
    VerifierReferenceObligatoire(b->XiService(), ANumeroService);
    VerifierReferenceObligatoire(b->XiPeriodeNotation(), ANumeroPeriodePrincipale);
    VerifierReferenceOuZero(b->XiPeriodeNotation(), ANumeroPeriodeSecondaire);
    TypeRelationDevoirService r{};
    b->XiRelationDevoirService()->RemplirArticleDefaut(r);
    r.NumeroDevoir = ANumeroDevoir;
    r.NumeroService = ANumeroService;
    r.NumeroPeriodeNotationPrincipale = ANumeroPeriodePrincipale;
    r.NumeroPeriodeNotationSecondaire = ANumeroPeriodeSecondaire;
    // The first service the assignment is given in decides its share of the teacher's sums.
    EnTransaction([&] {
        const uint32_t avant = TSommesProfesseur::LienDuDevoir(*this, ANumeroDevoir, false);
        ANumeroCree = b->XiRelationDevoirService()->CreerArticle(r);
        TSommesProfesseur::Reporter(*this, ANumeroDevoir, avant);
    });
}

void TServiceRelationDevoirService::Modifier(uint32_t ANumeroRelationDevoirService,
                                             TypeRelationDevoirService& ARelationDevoirService) {
    TDroitNotes::VerifierService(Base(), ARelationDevoirService.NumeroService);
    // Nor is the link handed to a colleague's assignment.
    TDroitNotes::VerifierDevoir(Base(), ARelationDevoirService.NumeroDevoir);
    const TDroitNotes::TAccord accord = TDroitNotes::Lien(Base(), ANumeroRelationDevoirService);
    TXiRelationDevoirService* t = Base()->XiRelationDevoirService();
    TypeRelationDevoirService stocke{};
    t->LireArticle(ANumeroRelationDevoirService, stocke);
    ARelationDevoirService.Ident = stocke.Ident;
    EnTransaction([&] {
        const uint32_t devoir = ARelationDevoirService.NumeroDevoir;
        const uint32_t avant = TSommesProfesseur::LienDuDevoir(*this, stocke.NumeroDevoir, false);
        const uint32_t avantNouveau = TSommesProfesseur::LienDuDevoir(*this, devoir, false);
        t->ModifierArticle(ANumeroRelationDevoirService, ARelationDevoirService);
        TSommesProfesseur::Reporter(*this, stocke.NumeroDevoir, avant);
        if (devoir != stocke.NumeroDevoir) TSommesProfesseur::Reporter(*this, devoir, avantNouveau);
    });
}

void TServiceRelationDevoirService::ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
    const TDroitNotes::TAccord accord = TDroitNotes::Lien(Base(), ANumeroRelationDevoirService);
    VerifierReferenceObligatoire(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation);
    ModifierLigneLue<TypeRelationDevoirService>(Base()->XiRelationDevoirService(), ANumeroRelationDevoirService,
                                                [&](TypeRelationDevoirService& r) {
                                                    r.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation;
                                                    if (r.NumeroPeriodeNotationSecondaire == ANumeroPeriodeNotation)
                                                        r.NumeroPeriodeNotationSecondaire = 0;
                                                });
}

void TServiceRelationDevoirService::ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService,
                                                              uint32_t ANumeroPeriodeNotation) {
    const TDroitNotes::TAccord accord = TDroitNotes::Lien(Base(), ANumeroRelationDevoirService);
    TXiRelationDevoirService* t = Base()->XiRelationDevoirService();
    VerifierReferenceOuZero(Base()->XiPeriodeNotation(), ANumeroPeriodeNotation);
    TypeRelationDevoirService r{};
    t->LireArticle(ANumeroRelationDevoirService, r);
    if (r.NumeroPeriodeNotationPrincipale == ANumeroPeriodeNotation) return;
    r.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation;
    t->ModifierArticle(ANumeroRelationDevoirService, r);
}

void TServiceRelationDevoirService::ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) {
    TDroitNotes::VerifierService(Base(), ANumeroService);
    const TDroitNotes::TAccord accord = TDroitNotes::Lien(Base(), ANumeroRelationDevoirService);
    VerifierReferenceObligatoire(Base()->XiService(), ANumeroService);
    TXiRelationDevoirService* t = Base()->XiRelationDevoirService();
    TypeRelationDevoirService r{};
    t->LireArticle(ANumeroRelationDevoirService, r);
    EnTransaction([&] {
        const uint32_t avant = TSommesProfesseur::LienDuDevoir(*this, r.NumeroDevoir, false);
        r.NumeroService = ANumeroService;
        t->ModifierArticle(ANumeroRelationDevoirService, r);
        TSommesProfesseur::Reporter(*this, r.NumeroDevoir, avant);
    });
}

ComPtr<IResultat> TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(
    std::span<const uint32_t> ATableauServices, uint32_t ANumeroDevoir,
    std::span<const uint32_t> ATableauPeriodesNotation1, std::span<const uint32_t> ATableauPeriodesNotation2,
    TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces || ATableauPeriodesNotation1.size() < ATableauServices.size() ||
        ATableauPeriodesNotation2.size() < ATableauServices.size())
        LeverContexteIncorrect();
    const TDroitNotes::TAccord accord = TDroitNotes::Devoir(Base(), ANumeroDevoir);
    TXiRelationDevoirService* t = Base()->XiRelationDevoirService();
    std::vector<uint32_t> liens, positions;
    for (size_t i = 0; i < ATableauServices.size(); ++i)
        if (const uint32_t lien = t->NumeroDeRelation(ANumeroDevoir, ATableauServices[i]); lien != 0) {
            liens.push_back(lien);
            positions.push_back(uint32_t(i));
        }
    size_t suivant = 0;
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            t, false, liens, AOption, CT_ToutesExceptions,
            [&](uint32_t lien) {
                const uint32_t i = positions[suivant++];
                ModifierPeriodePrincipale(lien, ATableauPeriodesNotation1[i]);
                ModifierPeriodeSecondaire(lien, ATableauPeriodesNotation2[i]);
            },
            false);
    });
    return r;
}

void TServiceRelationDevoirService::Detruire(uint32_t ANumeroRelationDevoirService) {
    const TDroitNotes::TAccord accord = TDroitNotes::Lien(Base(), ANumeroRelationDevoirService);
    TXiRelationDevoirService* t = Base()->XiRelationDevoirService();
    VerifierReferenceObligatoire(t, ANumeroRelationDevoirService);
    TypeRelationDevoirService lien{};
    t->LireArticle(ANumeroRelationDevoirService, lien);
    EnTransaction([&] {
        const uint32_t avant = TSommesProfesseur::LienDuDevoir(*this, lien.NumeroDevoir, false);
        t->Supprimer(ANumeroRelationDevoirService);
        TSommesProfesseur::Reporter(*this, lien.NumeroDevoir, avant);
    });
}

void TServiceRelationDevoirService::Supprimer(uint32_t ANumeroRelationDevoirService) {
    const TDroitNotes::TAccord accord = TDroitNotes::Lien(Base(), ANumeroRelationDevoirService);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiRelationDevoirService* t = b->XiRelationDevoirService();
        VerifierReferenceObligatoire(t, ANumeroRelationDevoirService);
        TypeRelationDevoirService lien{};
        t->LireArticle(ANumeroRelationDevoirService, lien);
        TypeService service{};
        TypeDevoir devoir{};
        if (b->XiService()->TryLireArticle(lien.NumeroService, service) && service.NumeroClasse != 0 &&
            b->XiDevoir()->TryLireArticle(lien.NumeroDevoir, devoir)) {
            // A pupil of a class the assignment is still given to through another of its services
            // keeps his mark: it is that link's now.
            bool donneAilleurs = false;
            TypeRelationDevoirService autre{};
            for (uint32_t n : t->RelationsDuDevoir(lien.NumeroDevoir))
                if (n != ANumeroRelationDevoirService && t->TryLireArticle(n, autre) &&
                    b->XiService()->Existe(autre.NumeroService) &&
                    b->XiService()->NumeroClasseDuService(autre.NumeroService) == service.NumeroClasse)
                    donneAilleurs = true;
            std::vector<uint32_t> notes;
            TypeNoteDEleve note{};
            if (!donneAilleurs)
                for (uint32_t n : b->XiNoteDEleve()->NotesDuDevoir(lien.NumeroDevoir)) {
                    b->XiNoteDEleve()->LireArticle(n, note);
                    if (b->RequetesEleve()->ClasseDeLEleveALaDate(note.NumeroEleve, devoir.DateDevoir) ==
                        service.NumeroClasse)
                        notes.push_back(n);
                }
            ComPtr<IServiceNoteDEleve> s;
            if (!notes.empty()) GetServiceDeListe(GetListeProxiesServices(), s);
            for (uint32_t n : notes) s->Supprimer(n, false);
            ComPtr<IServiceDevoir> devoirs;
            GetServiceDeListe(GetListeProxiesServices(), devoirs);
            devoirs->CalculerMoyenneEtEcartType(lien.NumeroDevoir);
        }
        // What the marks left of the average goes to the service that decides it once the link
        // is gone.
        const uint32_t avant = TSommesProfesseur::LienDuDevoir(*this, lien.NumeroDevoir, false);
        t->Supprimer(ANumeroRelationDevoirService);
        TSommesProfesseur::Reporter(*this, lien.NumeroDevoir, avant);
    });
}

ComPtr<IResultat> TServiceRelationDevoirService::SupprimerTableau(std::span<const uint32_t> ATableauRelationsDevoirService,
                                                                  TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationDevoirService(), true, ATableauRelationsDevoirService, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
