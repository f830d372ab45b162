#include "services/calendar/ServiceGestionFrequences.h"

#include "declarations/NotifieurCSCache.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/calendar/MiseAJourCoursAnnee.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <vector>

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
            VerifierCoursSurChangementFrequences(*this, anciens, nouveaux, ASupprimerCoursAdomaineCoursVide) > 0;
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
