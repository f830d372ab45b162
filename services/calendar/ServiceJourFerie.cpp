#include "services/calendar/ServiceJourFerie.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_Retard.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TServiceJourFerie)

void TServiceJourFerie::DeclarerProxies() {
    EnregistrerService(IServiceJourFerie::Declaration(), 10,
                       {{u"ModifierLibelle", u"ANumeroJourFerie", Base()->XiJourFerie()}});
}

TypeJourFerie TServiceJourFerie::Lire(uint32_t ANumeroJourFerie) const {
    TypeJourFerie j{};
    if (!Base()->XiJourFerie()->TryLireArticle(ANumeroJourFerie, j)) LeverArticleInexistant(Base()->XiJourFerie());
    return j;
}

void TServiceJourFerie::Ecrire(uint32_t ANumeroJourFerie, const TypeJourFerie& AFerie) {
    TypeJourFerie j = AFerie;
    Base()->XiJourFerie()->ModifierArticle(ANumeroJourFerie, j);
}

uint32_t TServiceJourFerie::CreerFerie(TDateTime ADebut, TDateTime AFin, const String& ALibelle) {
    TypeJourFerie j{};
    Base()->XiJourFerie()->RemplirArticleDefaut(j);
    j.DateDebut = ADebut;
    j.DateFin = AFin;
    if (!ALibelle.empty()) j.Libelle = ALibelle;
    return Base()->XiJourFerie()->CreerArticle(j);
}

TypeDomaine TServiceJourFerie::SemainesFermees() const {
    Base()->RequetesDomaines()->InvaliderDomaineAnnee();
    return Base()->RequetesDomaines()->DomaineAnneeScolaire();
}

TIntervalDatetimeDynArray TServiceJourFerie::IntervallesVerrouilles() const {
    const TParametresAnnee* annee = Base()->ParametresAnnee();
    TIntervalDatetimeDynArray intervalles;
    for (const TypeDomaine& suite :
         IntervallesDomaine(Base()->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage)) {
        const TDateTime debut = annee->DateDeSemaine(int32_t(suite.PremiereSemaine()));
        const TDateTime fin = double(annee->DateDeSemaine(int32_t(suite.DerniereSemaine()))) + 6.0;
        intervalles.push_back(InitIntervalDateTime(debut, fin));
    }
    return intervalles;
}

void TServiceJourFerie::ModifierLibelle(uint32_t ANumeroJourFerie, const String& ALibelle) {
    EnTransaction([&] {
        TypeJourFerie j = Lire(ANumeroJourFerie);
        j.Libelle = ALibelle;
        Ecrire(ANumeroJourFerie, j);
    });
}

void TServiceJourFerie::Regrouper() {
    EnTransaction([&] {
        std::vector<TypeJourFerie> feries;
        for (uint32_t n : Base()->XiJourFerie()->TousLesNumeros()) {
            TypeJourFerie j{};
            if (Base()->XiJourFerie()->TryLireArticle(n, j)) feries.push_back(j);
        }
        std::sort(feries.begin(), feries.end(),
                  [](const TypeJourFerie& A, const TypeJourFerie& B) { return A.DateDebut < B.DateDebut; });
        TXiJourFerie* table = Base()->XiJourFerie();
        for (size_t k = 0, absorbant = 0; k < feries.size(); ++k) {
            if (k == 0) continue;
            TypeJourFerie& a = feries[absorbant];
            const TypeJourFerie& j = feries[k];
            if (double(j.DateDebut) > double(a.DateFin) + 1.0) {
                absorbant = k;
                continue;
            }
            // Deleted first: the absorbing holiday may take its end, which is a unique key.
            table->Supprimer(table->NumeroDeIdent(j.Ident));
            bool change = false;
            if (j.DateFin > a.DateFin) {
                a.DateFin = j.DateFin;
                change = true;
            }
            // A span typed before or after a named holiday joins it unnamed: the name stays.
            if (a.Libelle.empty() && !j.Libelle.empty()) {
                a.Libelle = j.Libelle;
                change = true;
            }
            if (change) Ecrire(table->NumeroDeIdent(a.Ident), a);
        }
    });
}

void TServiceJourFerie::VerifierPourAnnee(bool AMettreAJourFrequences, bool ASupprimerCoursADomaineCoursVide,
                                          const TypeDomaine& AAnciennesSemainesFeriees) {
    const TParametresAnnee* annee = Base()->ParametresAnnee();
    const TDateTime premiere = annee->PremiereDate(), derniere = annee->DerniereDate();
    EnTransaction([&] {
        TXiJourFerie* table = Base()->XiJourFerie();
        for (uint32_t n : table->TousLesNumeros()) {
            TypeJourFerie j{};
            if (!table->TryLireArticle(n, j)) continue;
            if (j.DateFin < premiere || j.DateDebut > derniere) {
                table->Supprimer(n);
            } else if (j.DateDebut < premiere) {
                j.DateDebut = premiere;
                Ecrire(n, j);
            } else if (j.DateFin > derniere) {
                j.DateFin = derniere;
                Ecrire(n, j);
            }
        }
        if (!AMettreAJourFrequences) return;
        const TypeDomaine fermees = SemainesFermees();
        if (fermees == AAnciennesSemainesFeriees * CMasqueDomaine) return;
        ComPtr<IServiceGestionFrequences> frequences;
        GetServiceGestionFrequences(GetListeProxiesServices(), frequences);
        bool depositionnes = false;
        frequences->MajDomainesFrequencesApresModifSemainesFeriees(AAnciennesSemainesFeriees, fermees, false,
                                                                   ASupprimerCoursADomaineCoursVide, depositionnes);
    });
}

void TServiceJourFerie::SubstitutsEntreDates(TDateTime APremier, TDateTime ADernier,
                                             TAssociationCardinalDomaine& ASubstituts) const {
    TypeAssociationCoursDomaine substituts, remplaces;
    Base()->RequetesSubstituts()->DomainesTouchesEntreDates(&substituts, nullptr, &remplaces, {}, APremier,
                                                            ADernier);
    for (const auto& [s, d] : remplaces) substituts[s].AjouterDomaine(d);
    for (const auto& [s, d] : substituts) ASubstituts.UnirValeur(s, d);
}

TServiceJourFerie::TBilanChangementFeries TServiceJourFerie::ChangerDates(std::span<const TypeIntervalDateTime> AASupprimer,
                                                                        std::span<const TypeIntervalDateTime> AAAjouter,
                                                                        const TOptionsChangementFeries& AOptions) {
    TBilanChangementFeries bilan;
    TBaseXiBrv* b = Base();
    const TIntervalDatetimeDynArray verrouilles = IntervallesVerrouilles();
    bilan.PartielVerrouille = !IntersecterListesIntervalles(AASupprimer, verrouilles).empty() ||
                              !IntersecterListesIntervalles(AAAjouter, verrouilles).empty();
    if (bilan.PartielVerrouille && !AOptions.AccepterPartiel && !AOptions.ForcerVerrouillees) return bilan;

    const TypeIntervalDateTime anneeScolaire =
        InitIntervalDateTime(b->ParametresAnnee()->PremiereDate(), b->ParametresAnnee()->DerniereDate());
    TIntervalDatetimeDynArray aAjouter = IntersecterListesIntervalles(AAAjouter, std::span(&anneeScolaire, 1));
    TIntervalDatetimeDynArray aSupprimer(AASupprimer.begin(), AASupprimer.end());
    if (!AOptions.ForcerVerrouillees) {
        aAjouter = SoustraireListesIntervalles(aAjouter, verrouilles);
        aSupprimer = SoustraireListesIntervalles(aSupprimer, verrouilles);
    }

    const TypeDomaine anciennesFermees = SemainesFermees();
    try {
        EnTransaction([&] {
            TXiJourFerie* table = b->XiJourFerie();
            for (const TypeIntervalDateTime& i : SoustraireListesIntervalles(aSupprimer, aAjouter)) {
                const double d = i.DateDebut, f = i.DateFin;
                for (uint32_t n : table->NumerosJoursFeriesDansIntervalle(d, f)) {
                    TypeJourFerie j = Lire(n);
                    if (j.DateDebut >= d) {
                        if (j.DateFin <= f) {
                            table->Supprimer(n);
                        } else {
                            j.DateDebut = f + 1;
                            Ecrire(n, j);
                        }
                    } else {
                        const TDateTime fin = j.DateFin;
                        j.DateFin = d - 1;
                        Ecrire(n, j);
                        // The part after the span given back keeps the holiday's name.
                        if (fin > f) CreerFerie(f + 1, fin, j.Libelle);
                    }
                }
            }
            const bool substitutions = b->XiRelationCoursSubstitut()->NombreArticles() != 0 ||
                                       b->XiAnnulationCours()->NombreArticles() != 0;
            for (const TypeIntervalDateTime& i : aAjouter) {
                const double debut = std::floor(double(i.DateDebut)), fin = std::floor(double(i.DateFin));
                double premier = debut, dernier = fin;
                while (premier <= fin && table->ChercherJourFerieParDebut(premier) != 0) premier += 1;
                while (dernier >= debut && table->ChercherJourFerieParFin(dernier) != 0) dernier -= 1;
                if (premier > fin || dernier < debut || premier > dernier) continue;
                CreerFerie(premier, dernier);
                if (!AOptions.AvecConsequences || !substitutions) continue;
                ComPtr<IServiceSubstitut> substitut;
                GetServiceDeListe(GetListeProxiesServices(), substitut);
                if (AOptions.ConserverSubstituts) {
                    // Made exceptional first, a substitute no longer goes with the course it
                    // replaced on those days.
                    TAssociationCardinalDomaine exceptionnels;
                    SubstitutsEntreDates(premier, dernier, exceptionnels);
                    if (exceptionnels.NombreCles() != 0)
                        substitut->TransformerCoursDeSubstitutionEnExceptionnels(&exceptionnels);
                }
                substitut->SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
                    premier, dernier, TypeCausesAnnulationCours{cacAbsence, cacManuelle});
            }
            Regrouper();
            const TypeDomaine nouvellesFermees = SemainesFermees();
            bilan.SemainesChangees = !(nouvellesFermees == anciennesFermees);
            if (AOptions.AvecConsequences && bilan.SemainesChangees) {
                GetNotifieurCSCache(b)->ApresModificationPeriodes();
                ComPtr<IServiceGestionFrequences> frequences;
                GetServiceGestionFrequences(GetListeProxiesServices(), frequences);
                frequences->MajDomainesFrequencesApresModifSemainesFeriees(
                    anciennesFermees, nouvellesFermees, AOptions.RepercuterFrequences, AOptions.SupprimerCoursVides,
                    bilan.CoursDepositionnes);
            }
            if (!AOptions.AvecConsequences) return;
            const std::vector<uint32_t> absences = b->XiAbsenceEleve()->TousLesNumeros();
            AppelerSiReferencants<IServiceAbsenceEleve>(
                *this, absences, [](IServiceAbsenceEleve* s) { s->ConvertirSuivantJoursOuvresEtFeries(true); });
            const std::vector<uint32_t> retards = b->XiRetard()->TousLesNumeros();
            AppelerSiReferencants<IServiceRetard>(*this, retards,
                                                  [](IServiceRetard* s) { s->ConvertirSuivantJoursOuvresEtFeries(); });
            const std::vector<uint32_t> internat = b->XiAbsenceInternat()->TousLesNumeros();
            AppelerSiReferencants<IServiceAbsenceInternat>(*this, internat, [](IServiceAbsenceInternat* s) {
                s->ConvertirSuivantJoursOuvresEtFeries();
            });
            if (!aSupprimer.empty()) {
                ComPtr<IServiceAbsenceRessource> ressources;
                GetServiceAbsenceRessource(GetListeProxiesServices(), ressources);
                ressources->CreerLesAnnulationsCoursManquantesDues();
            }
        });
    } catch (...) {
        // The weeks computed inside the rolled-back change must not outlive it.
        b->RequetesDomaines()->InvaliderDomaineAnnee();
        throw;
    }
    return bilan;
}

void TServiceJourFerie::AjouterUnFerie(const TDateTime& ADatedebut, const TDateTime& ADatefin, bool ARepercuterSurAlternanceFrequences,
                                       bool ASupprimerCoursADomaineCoursVide, bool& ADesCoursDepositionnes) {
    TOptionsChangementFeries o;
    o.AvecConsequences = true;
    o.RepercuterFrequences = ARepercuterSurAlternanceFrequences;
    o.SupprimerCoursVides = ASupprimerCoursADomaineCoursVide;
    const TypeIntervalDateTime ajout = InitIntervalDateTime(ADatedebut, ADatefin);
    ADesCoursDepositionnes = ChangerDates({}, std::span(&ajout, 1), o).CoursDepositionnes;
}

void TServiceJourFerie::ModifierLesDatesFeriees(std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
                                                std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter,
                                                bool AAccepterModifiPartiellesPourSemainesverrouillees,
                                                bool ARepercuterSurAlternanceFrequences,
                                                bool ASupprimerCoursADomaineCoursVide,
                                                bool AConserverSubstitutCommeExceptionnel, bool& ADesCoursDepositionnes) {
    TOptionsChangementFeries o;
    o.AccepterPartiel = AAccepterModifiPartiellesPourSemainesverrouillees;
    o.AvecConsequences = true;
    o.ConserverSubstituts = AConserverSubstitutCommeExceptionnel;
    o.RepercuterFrequences = ARepercuterSurAlternanceFrequences;
    o.SupprimerCoursVides = ASupprimerCoursADomaineCoursVide;
    ADesCoursDepositionnes = ChangerDates(ADatesFerieesASupprimer, ADatesFerieesAAjouter, o).CoursDepositionnes;
}

void TServiceJourFerie::ModifierLesDatesFerieesSansRepercutionBase(
    std::span<const TypeIntervalDateTime> ADatesFerieesASupprimer,
    std::span<const TypeIntervalDateTime> ADatesFerieesAAjouter, bool AForcerSemainesVerrouillees,
    bool& AModifPartiellePourSemainesVerrouillees, bool& ASemainesFerieesModifiees) {
    TOptionsChangementFeries o;
    o.AccepterPartiel = true;
    o.ForcerVerrouillees = AForcerSemainesVerrouillees;
    const TBilanChangementFeries bilan = ChangerDates(ADatesFerieesASupprimer, ADatesFerieesAAjouter, o);
    AModifPartiellePourSemainesVerrouillees = bilan.PartielVerrouille;
    ASemainesFerieesModifiees = bilan.SemainesChangees;
}
