#include "queries/calendrier/RequetesDomaines.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

TLX_CLASS_IMPL(TRequetesDomaines)
TLX_CLASS_IMPL(TRequetesAlternance)

// Weeks without school ---------------------------------------------------------------------------

TypeDomaine TRequetesDomaines::DomaineAnneeScolaire() {
    return FSemainesSansCours.Valeur([this] {
        TypeDomaine d;
        CalculerSemainesSansCours(d, FAnnee->PremiereDate(), FAnnee->DateDebutPremiereSemaine(),
                                  FAnnee->DerniereDate(), FAnnee->DateFinDerniereSemaine());
        return d;
    });
}

void TRequetesDomaines::RecalculerDomaineAnnee(TypeDomaine& AAncien, TypeDomaine& ANouveau) {
    AAncien = FSemainesSansCours.EstCalcule() ? FSemainesSansCours.ValeurTenue() : CDomaineVide;
    FSemainesSansCours.Invalider();
    ANouveau = DomaineAnneeScolaire();
}

void TRequetesDomaines::CalculerSemainesSansCours(TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                  TDateTime ADebutPremiereSemaine, TDateTime ADerniereDate,
                                                  TDateTime AFinDerniereSemaine) {
    uint8_t ouverts = 0;
    const TypeJoursOuvres& jours = FGrille->JoursOuvres();
    for (uint32_t i = 0; i < 7; ++i)
        if (jours[i]) ouverts |= uint8_t(1u << i);

    // Days of weeks 1 to 52, a bit per grid day.
    std::array<uint8_t, 53> semaines{};
    const double w = std::nearbyint(double(AFinDerniereSemaine) - double(ADebutPremiereSemaine));
    const int64_t nombre = int64_t(w) / 7 + 1;
    for (int64_t s = 1; s <= std::min<int64_t>(nombre, 52); ++s) semaines[size_t(s)] = ouverts;

    const double debut = double(ADebutPremiereSemaine);
    const auto enlever = [&](double ADe, double AA) {
        // Only days 0 to 52 weeks on matter: a range reaching far out is cut to them.
        ADe = std::max(ADe, debut - 1);
        AA = std::min(AA, debut + 52 * 7 + 1);
        for (double d = ADe; d <= AA; d += 1) {
            const double k = std::nearbyint(d - debut);
            if (k < 0) continue;
            const int64_t jour = int64_t(k);
            const int64_t semaine = jour / 7 + 1;
            if (semaine > 52) continue;
            semaines[size_t(semaine)] &= uint8_t(~(1u << (jour % 7)));
        }
    };
    enlever(debut, double(APremiereDate) - 1);
    enlever(double(ADerniereDate) + 1, double(AFinDerniereSemaine));
    for (uint32_t n : *FJoursFeries) {
        const TypeJourFerie* f = static_cast<const TypeJourFerie*>(FJoursFeries->RecordDe(n));
        enlever(double(f->DateDebut), double(f->DateFin));
    }

    ADomaine.Vider();
    for (uint32_t s = 1; s <= 52; ++s)
        if (semaines[s] == 0) ADomaine.AjouterSemaine(s);
}

int32_t TRequetesDomaines::NombreSemainesAvecCours(const TypeDomaine& ADomaine) {
    return (ADomaine - DomaineAnneeScolaire()).NombreSemaines();
}

// Periods ------------------------------------------------------------------------------------------

TypeDomaine TRequetesDomaines::DomaineDeLaPeriode(uint32_t APeriode) const {
    TypePeriodeCalendrier p;
    FPeriodes->LireArticle(APeriode, p);
    return p.DomainePeriode;
}

TypeDomaine TRequetesDomaines::DomainePeriodesCalendrier(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    TypeDomaine r;
    if (ADomaine.EstVide()) return r;
    const uint32_t anneeComplete = FPeriodes->NumeroPeriodeAnneeComplete();
    const bool avecAnneeComplete = FPeriodes->Existe(anneeComplete);
    const auto ajouter = [&](uint32_t APeriode, const TypePeriodeCalendrier& P) {
        if (APeriode != anneeComplete && !P.DomainePeriode.EstDisjoint(ADomaine))
            r.AjouterDomaine(P.DomainePeriode);
    };
    if (ACalendrier == 0) {
        if (FPeriodes->NombreArticles() == 1) {
            if (avecAnneeComplete) r = CDomainePlein;
        } else {
            TParcoursIndex<TypePeriodeCalendrier> p;
            p.Debut(FPeriodes->IndexDomaineLibelle);
            while (p.Suivant()) ajouter(p.Numero(), p.Article());
        }
    } else {
        const TypeEnsembleCardinal periodes = FRelations->NumerosPeriodesDuCalendrier(ACalendrier, mpcToutes);
        if (periodes.Count() == 1) {
            if (avecAnneeComplete) r = CDomainePlein;
        } else {
            TypePeriodeCalendrier p;
            for (uint32_t n : periodes)
                if (FPeriodes->TryLireArticle(n, p)) ajouter(n, p);
        }
    }
    // A year without weeks is in every domain: only a non-empty widening becomes the whole year.
    if (!r.EstVide() && FAnnee->DomaineAnnee() <= r) r = CDomainePlein;
    return r;
}

TypeDomaine TRequetesDomaines::DomaineClotures(uint32_t ARang) const {
    return ARang < FDomainesClotures.size() ? FDomainesClotures[ARang] : CDomaineVide;
}

TypeDomaine TRequetesDomaines::DomainePeriodesHorsClotures(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                                           bool AAvecClotures) {
    const TypeDomaine r = DomainePeriodesCalendrier(ADomaine, ACalendrier);
    TypeDomaine x;
    if (AAvecClotures) {
        if (ACalendrier != 0) {
            x = DomaineClotures(FCalendriers->GetRang(ACalendrier));
        } else {
            const uint32_t nombre = FCalendriers->NombreArticles();
            if (nombre >= 1) {
                x = DomaineClotures(1);
                for (uint32_t i = 2; i <= nombre; ++i) x = x * DomaineClotures(i);
            }
        }
    }
    return r - x;
}

void TRequetesDomaines::CalculerDomainesClotures() {
    const uint32_t nombre = FCalendriers->NombreArticles();
    FDomainesClotures.assign(std::max<size_t>(3, size_t(nombre) + 1), CDomaineVide);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        const uint32_t calendrier = FCalendriers->CalendrierDeRang(rang);
        if (calendrier == 0) continue;
        TypePeriodeCalendrier p;
        for (uint32_t n : FRelations->NumerosPeriodesDuCalendrier(calendrier, mpcSansAnneeCompleteSiAutres))
            if (FPeriodes->TryLireArticle(n, p) && p.EstCloturee)
                FDomainesClotures[rang].AjouterDomaine(p.DomainePeriode);
        FDomainesClotures[0].AjouterDomaine(FDomainesClotures[rang]);
    }
}

// Fortnights -----------------------------------------------------------------------------------

void TRequetesDomaines::DecalerQuinzaines(int32_t AN, const TypeDomaine& ASansCours, const TypeDomaine& AH,
                                          const TypeDomaine& AQ1, const TypeDomaine& AQ2,
                                          const TypeDomaine& AR1, const TypeDomaine& AR2,
                                          TypeDomaine& ANouvelleQ1, TypeDomaine& ANouvelleQ2) {
    ANouvelleQ1.Vider();
    ANouvelleQ2.Vider();
    const TypeDomaine e = CDomainePlein - ASansCours;
    const int32_t absN = std::abs(AN);
    // Weeks ADe..AA of E alternate between AF1 (true: QZ1) and AF2, each fortnight kept only
    // when the fortnight to move holds its reference week.
    const auto alterner = [&](int32_t ADe, int32_t AA, bool AF1EstQ1, uint32_t ARef1, uint32_t ARef2) {
        bool premier = true;
        for (int32_t w = std::max(ADe, 1); w <= AA; ++w) {
            if (!e.Contient(uint32_t(w))) continue;
            const bool versQ1 = premier == AF1EstQ1;
            if (versQ1) {
                if (ARef1 != 0 && AR1.Contient(ARef1)) ANouvelleQ1.AjouterSemaine(uint32_t(w));
            } else {
                if (ARef2 != 0 && AR2.Contient(ARef2)) ANouvelleQ2.AjouterSemaine(uint32_t(w));
            }
            premier = !premier;
        }
    };
    const auto poursuivre = [&](int32_t AB, uint32_t ARef1, uint32_t ARef2) {
        if (AB == 1) return (ARef1 != 0 && AR1.Contient(ARef1)) || (AR1.EstVide() && AR2 == AQ2);
        return (ARef2 != 0 && AR2.Contient(ARef2)) || (AR2.EstVide() && AR1 == AQ1);
    };

    // Leading weeks.
    if (AN <= 0) {
        const uint32_t p1 = AQ1.PremiereSemaine(), p2 = AQ2.PremiereSemaine();
        int32_t b = (p1 != 0 && p1 < p2) ? 1 : 2;
        if (p1 == 0 && p2 == 0) b = absN % 2 + 1;
        if (poursuivre(b, p1, p2)) {
            const int32_t k = AH.Contient(1) ? absN : absN + 1;
            alterner(1, std::min(k, 52), k % 2 == (b - 1) % 2, p1, p2);
        }
    }
    // Trailing weeks.
    const int32_t lh = int32_t(AH.DerniereSemaine()), le = int32_t(e.DerniereSemaine());
    if (le >= lh) {
        const uint32_t d1 = AQ1.DerniereSemaine(), d2 = AQ2.DerniereSemaine();
        const int32_t b = ((d1 != 0 && d1 < d2) || (d1 == 0 && d2 == 0)) ? 2 : 1;
        if (poursuivre(b, d1, d2)) alterner(std::max(lh - AN, 0) + 1, std::min(le, 52), b == 2, d1, d2);
    }
    // Moved weeks.
    for (int32_t w = 1; w <= lh; ++w) {
        const int32_t t = w - AN;
        if (t < 1 || t > 52 || !e.Contient(uint32_t(t))) continue;
        if (AR1.Contient(uint32_t(w))) ANouvelleQ1.AjouterSemaine(uint32_t(t));
        if (AR2.Contient(uint32_t(w))) ANouvelleQ2.AjouterSemaine(uint32_t(t));
    }
}

TypeEnsembleCardinal TRequetesDomaines::PeriodesCandidates(uint32_t ACalendrier) {
    if (ACalendrier != 0) return FRelations->NumerosPeriodesDuCalendrier(ACalendrier, mpcToutes);
    TypeEnsembleCardinal s;
    for (uint32_t n : *FPeriodes) s.Add(n);
    return s;
}

bool TRequetesDomaines::EstPeriodeDUneQuinzaine(uint32_t APeriode) {
    const TypeDomaine d = DomaineDeLaPeriode(APeriode);
    const TypeDomainesFrequences& f = FAnnee->DomainesFrequences();
    return d <= f[QZ1] || d <= f[QZ2];
}

bool TRequetesDomaines::PeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier) {
    APeriodes.Clear();
    for (uint32_t n : PeriodesCandidates(ACalendrier))
        if (EstPeriodeDUneQuinzaine(n)) APeriodes.Add(n);
    return APeriodes.Count() != 0;
}

TypeDomaine TRequetesDomaines::DomainePeriodesDeQuinzaine(uint32_t ACalendrier) {
    TypeEnsembleCardinal periodes;
    PeriodesDeQuinzaine(periodes, ACalendrier);
    TypeDomaine d;
    for (uint32_t n : periodes) d.AjouterDomaine(DomaineDeLaPeriode(n));
    return d;
}

bool TRequetesDomaines::EstPeriodeSansCours(uint32_t APeriode) {
    return DomaineDeLaPeriode(APeriode) <= DomaineAnneeScolaire();
}

bool TRequetesDomaines::PeriodesSansCours(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier) {
    APeriodes.Clear();
    for (uint32_t n : PeriodesCandidates(ACalendrier))
        if (EstPeriodeSansCours(n)) APeriodes.Add(n);
    return APeriodes.Count() != 0;
}

// Alternations -------------------------------------------------------------------------------

bool TRequetesAlternance::EstLieeAuCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
    TypeRelationAlternancePeriodeCalendrierCalendrier cle{};
    cle.NumeroAlternance = AAlternance;
    cle.NumeroCalendrier = ACalendrier;
    TParcoursIndex<TypeRelationAlternancePeriodeCalendrierCalendrier> p;
    p.DepuisCle(FRelations->IndexAlternanceCalendrierPeriode, cle);
    return p.Suivant() && p.Article().NumeroAlternance == AAlternance &&
           p.Article().NumeroCalendrier == ACalendrier;
}

uint32_t TRequetesAlternance::AlternanceDuCours(const TypeCours& ACours) {
    return AlternanceDuDomaine(ACours, ACours.DomainePotentiel);
}

uint32_t TRequetesAlternance::AlternanceDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
    uint32_t resultat = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
    if (!(ADomaine == CDomainePlein || ACours.Periode == SemaineAB)) return resultat;

    TypeChoixFrequencePlace voulues;
    if (ACours.Etat == Impose || ACours.Etat == Pose || ACours.Periode == SemaineAB) {
        voulues.Include(GenrePeriodeEnFrequencePlace(ACours.Periode));
    } else {
        if (ACours.Periode == SemaineA || (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contains(S1)))
            voulues.Include(QZ1);
        if (ACours.Periode == SemaineB || (ACours.Periode == SemaineQ && ACours.ChoixSemaine.Contains(S2)))
            voulues.Include(QZ2);
    }

    TypeAlternance cle{};
    cle.DomaineAlternance = ADomaine;
    int32_t meilleurCommun = 0, meilleureTaille = 2147483646;
    for (TParcoursCle<TypeAlternance> p(FAlternances->IndexDomaineCode, cle, 1); p.Suivant();) {
        const TypeAlternance& a = p.Article();
        if (!EstLieeAuCalendrier(p.Numero(), ACours.NumeroCalendrier)) continue;
        if (a.ChoixFrequence == voulues) return p.Numero();
        const int32_t commun = (a.ChoixFrequence * voulues).Count();
        const int32_t taille = a.ChoixFrequence.Count();
        if (commun > meilleurCommun || (commun == meilleurCommun && taille < meilleureTaille)) {
            meilleurCommun = commun;
            meilleureTaille = taille;
            if (commun > 0) resultat = p.Numero();
        }
    }
    return resultat;
}

uint32_t TRequetesAlternance::NumerateurDuDomaine(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    TypeAlternance cle{};
    cle.DomaineAlternance = ADomaine;
    const TypeChoixFrequencePlace hebdomadaire{H};
    for (TParcoursCle<TypeAlternance> p(FAlternances->IndexDomaineCode, cle, 1); p.Suivant();)
        if (p.Article().ChoixFrequence == hebdomadaire && EstLieeAuCalendrier(p.Numero(), ACalendrier))
            return p.Article().Numerateur;
    return 0;
}
