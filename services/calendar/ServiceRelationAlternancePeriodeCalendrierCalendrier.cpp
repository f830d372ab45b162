#include "services/calendar/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"

#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceRelationAlternancePeriodeCalendrierCalendrier)

using TRelationAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;

void TServiceRelationAlternancePeriodeCalendrierCalendrier::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    TXiClientServeur_* periodes = b->XiPeriodeCalendrier();
    TXiClientServeur_* calendriers = b->XiCalendrier();
    const TDeclarationService& declaration = IServiceRelationAlternancePeriodeCalendrierCalendrier::Declaration();
    EnregistrerService(declaration, 10,
                       ParametresArticlesParNom(declaration,
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroRelationAlternancePeriodeCalendrierCalendrier", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroAlternance", b->XiAlternance()},
                                                 {u"ANumeroPeriodeCalendrier", periodes},
                                                 {u"ANumeroPeriodeARemplacer", periodes},
                                                 {u"ANumeroPeriodeRemplacante", periodes},
                                                 {u"ADepuisPeriode", periodes},
                                                 {u"AVersPeriode", periodes},
                                                 {u"ANumeroCalendrier", calendriers},
                                                 {u"ACalendrier", calendriers}},
                                                {{u"ARelationAlternancePeriodeCalendrierCalendrier", t}}));
}

uint32_t TServiceRelationAlternancePeriodeCalendrierCalendrier::AlternanceVide() const {
    return Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerSurModele(
    TRelationAPCC& ARelationAlternancePeriodeCalendrierCalendrier, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        ANumeroCree = Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(
            ARelationAlternancePeriodeCalendrierCalendrier);
    });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Creer(TypeOrigineCreationRAPCC AOrigineCreation,
                                                                  uint32_t ANumeroAlternance,
                                                                  uint32_t ANumeroPeriodeCalendrier,
                                                                  uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) {
    TRelationAPCC r{};
    Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
    r.OrigineCreation = AOrigineCreation;
    r.NumeroAlternance = ANumeroAlternance;
    r.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    r.NumeroCalendrier = ANumeroCalendrier;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerSiAbsente(TypeOrigineCreationRAPCC AOrigine,
                                                                           uint32_t AAlternance, uint32_t APeriode,
                                                                           uint32_t ACalendrier) {
    if (Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->ChercherRelationAPCC(AAlternance, ACalendrier,
                                                                                        APeriode) != 0)
        return;
    uint32_t cree = 0;
    Creer(AOrigine, AAlternance, APeriode, ACalendrier, cree);
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrier(
    uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier, uint32_t ANumeroPeriodeCalendrier) {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    b->XiPeriodeCalendrier()->VerifierArticle(ANumeroPeriodeCalendrier, false);
    VerifierModificationAutorisee(t, ANumeroRelationAlternancePeriodeCalendrierCalendrier);
    TRelationAPCC r = t->GetArticleExistant(ANumeroRelationAlternancePeriodeCalendrierCalendrier)->Contenu();
    r.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    EnTransaction([&] { t->ModifierArticle(ANumeroRelationAlternancePeriodeCalendrierCalendrier, r); });
}

ComPtr<IResultat> TServiceRelationAlternancePeriodeCalendrierCalendrier::ModifierPeriodeCalendrierTableau(
    std::span<const uint32_t> ATableauRelations, uint32_t ANumeroPeriodeCalendrier, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationAlternancePeriodeCalendrierCalendrier(), false, ATableauRelations, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { ModifierPeriodeCalendrier(n, ANumeroPeriodeCalendrier); });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::CreerAnnuellesCalendrier(uint32_t ANumeroCalendrier) {
    TBaseXiBrv* b = Base();
    b->XiCalendrier()->VerifierArticle(ANumeroCalendrier, true);
    auto* t = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    const uint32_t annee = b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    const TypeDomaine semaines = b->ParametresAnnee()->DomaineAnnee();
    EnTransaction([&] {
        CreerSiAbsente(ANumeroCalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle : OCRAPCC_Vide, AlternanceVide(), annee,
                       ANumeroCalendrier);
        for (TypeOrigineCreationAlternance o : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2}) {
            const uint32_t alternance = b->XiAlternance()->NumeroAlternancePredefinie(o);
            if (alternance == 0) continue;
            const TypeDomaine domaine = t->DomaineDeLAlternance(alternance) * semaines;
            if (domaine.EstVide() || domaine == semaines)
                CreerSiAbsente(OCRAPCC_Expl_AltAnnuellesPeAnnuelle, alternance, annee, ANumeroCalendrier);
        }
    });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::DetacherPeriodeCalendrierDuCalendrier(
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
    TBaseXiBrv* b = Base();
    b->XiCalendrier()->VerifierArticle(ANumeroCalendrier, false);
    b->XiPeriodeCalendrier()->VerifierArticle(ANumeroPeriodeCalendrier, false);
    auto* t = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    EnTransaction([&] {
        const std::vector<uint32_t> liens =
            t->NumerosRelationsDeLaPeriodeDansLeCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier);
        if (liens.empty()) return;
        const TypeEnsembleCardinal calendriers = t->NumerosCalendriersDeLaPeriode(ANumeroPeriodeCalendrier);
        if (calendriers.Count() == 1) {
            ComPtr<IServicePeriodeCalendrier> periodes;
            GetServiceDeListe(GetListeProxiesServices(), periodes);
            periodes->Supprimer(ANumeroPeriodeCalendrier);
        } else {
            SupprimerTableau(liens, OOT_ContinuerSiErreur);
        }
    });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(
    uint32_t ANumeroPeriodeARemplacer, uint32_t ANumeroCalendrier, uint32_t ANumeroPeriodeRemplacante,
    bool AGarderDansCalendrier) {
    TBaseXiBrv* b = Base();
    b->XiCalendrier()->VerifierArticle(ANumeroCalendrier, false);
    b->XiPeriodeCalendrier()->VerifierArticle(ANumeroPeriodeARemplacer, false);
    b->XiPeriodeCalendrier()->VerifierArticle(ANumeroPeriodeRemplacante, false);
    auto* t = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    EnTransaction([&] {
        ModifierPeriodeCalendrierTableau(
            t->NumerosRelationsDeLaPeriodeDansLeCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier),
            ANumeroPeriodeRemplacante, OOT_ContinuerSiErreur);
        // Kept, the old period stays in the calendar through the empty alternation alone.
        if (AGarderDansCalendrier)
            CreerSiAbsente(OCRAPCC_Pre_AltVidePeriode, AlternanceVide(), ANumeroPeriodeARemplacer, ANumeroCalendrier);
        else
            DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
        CreerSiAbsente(OCRAPCC_Pre_AltVidePeriode, AlternanceVide(), ANumeroPeriodeRemplacante, ANumeroCalendrier);
    });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::NettoyerAlternanceDansCalendrier(uint32_t AAlternance,
                                                                                           uint32_t ACalendrier) {
    auto* t = Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    const std::vector<uint32_t> restants = t->NumerosRelationsDeLAlternanceDansLeCalendrier(AAlternance, ACalendrier);
    if (restants.size() != 1) return;
    const uint32_t dernier = restants.front();
    const uint32_t periode = t->GetArticleExistant(dernier)->Contenu().NumeroPeriodeCalendrier;
    const uint32_t vide = AlternanceVide();
    // Every link of the period in the calendar is read; the empty alternation only keeps periods
    // in calendars and covers nothing the alternation would repeat.
    for (uint32_t l : t->NumerosRelationsDeLaPeriodeDansLeCalendrier(periode, ACalendrier)) {
        const uint32_t autre = t->GetArticleExistant(l)->Contenu().NumeroAlternance;
        if (autre == AAlternance || autre == vide) continue;
        if (t->NombreRelationsDeLAlternanceDansLeCalendrier(autre, ACalendrier) == 1) {
            t->Supprimer(dernier);
            return;
        }
    }
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Supprimer(
    uint32_t ANumeroRelationAlternancePeriodeCalendrierCalendrier) {
    TBaseXiBrv* b = Base();
    auto* t = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    VerifierSuppressionAutorisee(t, ANumeroRelationAlternancePeriodeCalendrierCalendrier);
    const TRelationAPCC r = t->GetArticleExistant(ANumeroRelationAlternancePeriodeCalendrierCalendrier)->Contenu();
    const uint32_t vide = AlternanceVide();
    EnTransaction([&] {
        t->Supprimer(ANumeroRelationAlternancePeriodeCalendrierCalendrier);
        if (r.NumeroAlternance != vide) NettoyerAlternanceDansCalendrier(r.NumeroAlternance, r.NumeroCalendrier);
        const TypeDomaine domaine = r.NumeroAlternance == vide ? TypeDomaine{} : t->DomaineDeLAlternance(r.NumeroAlternance);
        ComPtr<IServiceAlternance> alternances;
        GetServiceDeListe(GetListeProxiesServices(), alternances);
        alternances->ModifierDomaineAlternance(r.NumeroAlternance, domaine);
    });
}

ComPtr<IResultat> TServiceRelationAlternancePeriodeCalendrierCalendrier::SupprimerTableau(
    std::span<const uint32_t> ATableauRelations, TypeOptionOperationTableau AOption) {
    auto* t = Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    // Deleting a link may take the last link of its alternation in the calendar with it: when
    // that one comes later in the array it is already done. A link that was not there is refused.
    std::vector<uint32_t> presents;
    for (uint32_t n : ATableauRelations)
        if (t->Existe(n)) presents.push_back(n);
    std::ranges::sort(presents);
    return ExecuterTableau(t, true, ATableauRelations, AOption, CT_ToutesExceptions, [&](uint32_t n) {
        if (!t->Existe(n) && std::ranges::binary_search(presents, n)) return;
        Supprimer(n);
    });
}

void TServiceRelationAlternancePeriodeCalendrierCalendrier::Copier(uint32_t ACalendrier, uint32_t ADepuisPeriode,
                                                                   uint32_t AVersPeriode) {
    auto* t = Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    for (uint32_t l : t->NumerosRelationsDeLaPeriodeDansLeCalendrier(ADepuisPeriode, ACalendrier)) {
        TRelationAPCC copie = t->GetArticleExistant(l)->Contenu();
        if (t->ChercherRelationAPCC(copie.NumeroAlternance, ACalendrier, AVersPeriode) != 0) continue;
        copie.OrigineCreation = OCRAPCC_Utilisateur;
        copie.NumeroPeriodeCalendrier = AVersPeriode;
        uint32_t cree = 0;
        CreerSurModele(copie, cree);
    }
}
