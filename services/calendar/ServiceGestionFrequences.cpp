#include "services/calendar/ServiceGestionFrequences.h"

#include "data/xi/TransactionBase.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "engine/constraints/AnalyseurSuperposition.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceGestionFrequences)

namespace {

constexpr TypeFrequencePlace FrequencesGestionFrequences[] = {H, QZ1, QZ2};

} // namespace

TypeDomainesFrequences DomainesFrequencesApresSemainesFeriees(const TypeDomainesFrequences& ADomaines,
                                                              const TypeDomaine& AAnciennes,
                                                              const TypeDomaine& ANouvelles, bool ARepercuter) {
    TypeDomainesFrequences d = ADomaines;
    const TypeDomaine anciennes = AAnciennes * CMasqueDomaine, nouvelles = ANouvelles * CMasqueDomaine;
    const TypeDomaine fermees = nouvelles - anciennes, rouvertes = anciennes - nouvelles;
    for (TypeFrequencePlace f : FrequencesGestionFrequences) d[f] = (d[f] - fermees) * CMasqueDomaine;
    for (uint32_t i = 1; i <= 52; ++i) {
        if (!rouvertes.Contient(i)) continue;
        uint32_t precedente = 0;
        for (uint32_t n = i - 1; n >= 1 && precedente == 0; --n)
            if (d[H].Contient(n)) precedente = n;
        const uint32_t f = precedente == 0 ? 1 : TParametresAnnee::AutreQuinzaine(
                                                     uint32_t(TParametresAnnee::FrequenceDeSemaine(d, precedente)));
        d[f == 1 ? QZ1 : QZ2].AjouterSemaine(i);
    }
    d[H].AjouterDomaine(rouvertes);
    for (uint32_t i = 1; i <= 52; ++i) {
        if (ARepercuter) {
            if ((fermees + rouvertes).Contient(i)) TParametresAnnee::AlternerFrequencesDepuis(d, i, 52, nouvelles);
        } else if (rouvertes.Contient(i)) {
            uint32_t j = i + 1;
            while (j <= 52 && anciennes.Contient(j)) ++j;
            TParametresAnnee::AlternerFrequencesDepuis(d, i, j - 1, nouvelles);
        }
    }
    return d;
}

void TServiceGestionFrequences::DeclarerProxies() {
    EnregistrerService(IServiceGestionFrequences::Declaration(), 10);
}

int32_t
TServiceGestionFrequences::VerifierCoursSurChangementFrequences(const TypeDomainesFrequences& AAnciens,
                                                                const TypeDomainesFrequences& ANouveaux,
                                                                bool ASupprimerCoursDeDomaineVide) {
    const TypeDomaine qz1 = ANouveaux[QZ1] - AAnciens[QZ1], qz2 = ANouveaux[QZ2] - AAnciens[QZ2];
    TXiPeriodeCalendrier* t = Base()->XiPeriodeCalendrier();
    std::vector<uint32_t> periodes;
    for (uint32_t p : t->TousLesNumeros()) {
        const TypeDomaine d = t->GetArticleExistant(p)->Contenu().DomainePeriode;
        if (!d.EstDisjoint(qz1) || !d.EstDisjoint(qz2)) periodes.push_back(p);
    }
    return periodes.empty() ? 0 : VerifierCoursDesPeriodes(periodes, ASupprimerCoursDeDomaineVide);
}

int32_t TServiceGestionFrequences::VerifierCoursDesPeriodes(const std::vector<uint32_t>& APeriodes,
                                                            bool ASupprimerCoursDeDomaineVide) {
    TBaseXiBrv* b = Base();
    TXiCours* table = b->XiCours();
    const auto estPlace = [](const TypeCours& c) { return c.Etat == Impose || c.Etat == Pose; };
    std::vector<uint32_t> candidats;
    for (uint32_t n : table->TousLesNumeros()) {
        const TypeCours& c = table->GetArticleExistant(n)->Contenu();
        if (c.StatutCours != EnseignementNormal || c.Parente == CoursFils || !estPlace(c) ||
            c.Periode != SemaineAB)
            continue;
        if (b->RequetesCours()->CoursAlignesSurCalendrier(n, 0)) continue;
        const bool concerne = std::any_of(APeriodes.begin(), APeriodes.end(), [&](uint32_t p) {
            const TypeDomaine d = b->XiPeriodeCalendrier()->GetArticleExistant(p)->Contenu().DomainePeriode;
            return b->RequetesCours()->CoursActifALaDate(n, p) && (d - c.DomainePotentiel).EstVide();
        });
        if (concerne) candidats.push_back(n);
    }
    if (candidats.empty()) return 0;
    ComPtr<IServiceCours> api;
    GetServiceCours(GetListeProxiesServices(), api);
    int32_t nombre = 0;
    for (uint32_t n : candidats) {
        TypeCours c{};
        if (!table->TryLireArticle(n, c) || !estPlace(c)) continue;
        // The course taken off its weeks in a trial that is always rolled back: what then stands
        // at its place on those weeks is in its way.
        bool genants = false;
        {
            ComPtr<ITransactionBase> essai;
            CreerTransaction(essai, true);
            try {
                api->DeposerCours(n, c.DomaineCours, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
                TAnalyseurSuperposition analyseur(b, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
                genants = analyseur.GenantsExistent(
                    n, InitPlaceEtDuree(c.Place, c.Duree, c.Periode, c.DomaineCours),
                    {rasGenantsCollectifs, rasGenantsSimples});
            } catch (...) {
                essai->Annuler();
                throw;
            }
            essai->Annuler();
        }
        if (!genants) continue;
        // A course the course service refuses to let go stays as it is and is not counted, so
        // that the caller is not told of courses taken off that were not.
        const TypeRefus refus =
            ASupprimerCoursDeDomaineVide
                ? api->SupprimerCours(n, TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles,
                                                                     cSupprimerAussiSurDomaineCloture})
                : api->DeposerCours(n, c.DomaineCours, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
        if (refus.Empty()) ++nombre;
    }
    return nombre;
}

void TServiceGestionFrequences::AffecterDomainesFrequences(const TypeDomainesFrequences& ADomaineFrequences,
                                                           bool ASupprimerCoursAdomaineCoursVide,
                                                           bool& ACoursDepositionnes) {
    ACoursDepositionnes = false;
    TBaseXiBrv* b = Base();
    const TypeDomainesFrequences anciens = b->ParametresAnnee()->DomainesFrequences();
    // A client's domains may hold weeks 53 to 55: the year's frequencies never do.
    TypeDomainesFrequences nouveaux = ADomaineFrequences;
    for (TypeFrequencePlace f : FrequencesGestionFrequences) nouveaux[f] = nouveaux[f] * CMasqueDomaine;
    EnTransaction([&] {
        ComPtr<IServiceDisponibilite> disponibilites;
        GetServiceDisponibilite(GetListeProxiesServices(), disponibilites);
        disponibilites->MettreAJourIndisponibilitesSurChangementDomainesFrequences(anciens, nouveaux);
        ComPtr<IServiceParametresAnnee> annee;
        for (TypeFrequencePlace f : FrequencesGestionFrequences) {
            if (anciens[f] == nouveaux[f]) continue;
            if (!annee) GetServiceDeListe(GetListeProxiesServices(), annee);
            annee->ModifierDomainesFrequences(f, nouveaux[f], true);
        }
        GetNotifieurCSCache(b)->ApresModificationPeriodes();
        ComPtr<IServiceCalendrier> calendriers;
        GetServiceCalendrier(GetListeProxiesServices(), calendriers);
        calendriers->MettreAJourHebdomadaireSurChangementFrequences();
        ACoursDepositionnes =
            VerifierCoursSurChangementFrequences(anciens, nouveaux, ASupprimerCoursAdomaineCoursVide) > 0;
        ComPtr<IServiceAbsenceRessource> absences;
        GetServiceAbsenceRessource(GetListeProxiesServices(), absences);
        absences->CreerLesAnnulationsCoursManquantesDues();
        TypeDomaine ajoutees;
        for (TypeFrequencePlace f : FrequencesGestionFrequences) ajoutees.AjouterDomaine(nouveaux[f] - anciens[f]);
        std::vector<uint32_t> substitutions;
        b->XiRelationCoursSubstitut()->TousLesNumeros(substitutions);
        AppelerSiReferencants<IServiceSubstitut>(*this, substitutions,
                                                 [&](IServiceSubstitut* s) { s->FairePlaceTousSubstituts(ajoutees); });
    });
}

void TServiceGestionFrequences::MajDomainesFrequencesApresModifSemainesFeriees(
    const TypeDomaine& AOldSemainesCompletesFeriees, const TypeDomaine& ANewSemainesCompletesFeriees,
    bool AAvecRepercussionAlternanceFrequences, bool ASupprimerCoursAdomaineCoursVide, bool& ACoursDepositionnes) {
    ACoursDepositionnes = false;
    EnTransaction([&] {
        const TypeDomainesFrequences d = DomainesFrequencesApresSemainesFeriees(
            Base()->ParametresAnnee()->DomainesFrequences(), AOldSemainesCompletesFeriees,
            ANewSemainesCompletesFeriees, AAvecRepercussionAlternanceFrequences);
        AffecterDomainesFrequences(d, ASupprimerCoursAdomaineCoursVide, ACoursDepositionnes);
    });
}
