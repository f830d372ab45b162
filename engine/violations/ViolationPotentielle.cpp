#include "engine/violations/ViolationPotentielle.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinRelationCoursRessource.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TViolationPotentielle)

namespace {

enum class TypeFamilleQuantite { Aucune, PlacesPlafonnees, Places, DemiJours, LimitesAuPlus, Services };

TypeFamilleQuantite FamilleQuantite(TypeDiagnostic D) {
    if ((D >= DiagMaximumHoraireRessourceJourneeAB && D <= DiagMaximumHoraireRessourceMatinOuSoirQ) ||
        (D >= DiagMatieresIncompatiblesJournee && D <= DiagMatieresIncompatiblesDeuxJours) ||
        (D >= DiagMaximumHoraireMatiereJourneeAB && D <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
        (D >= DiagPoidsPedagogiquesJournee && D <= DiagPoidsPedagogiquesMatinOuSoir) || D == DiagPicOccupation)
        return TypeFamilleQuantite::PlacesPlafonnees;
    switch (D) {
    case DiagSuccessionMatiere:
    case DiagSitesIncompatiblesHeureTransition:
    case DiagSitesIncompatiblesDureeTrajet:
    case DiagOrdreHebdo:
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee: return TypeFamilleQuantite::Places;
    case DiagPlageHoraireGarantie:
    case DiagDemiJourneeTravaillee: return TypeFamilleQuantite::DemiJours;
    case DiagJoursEcourtesGarantis: return TypeFamilleQuantite::LimitesAuPlus;
    case DiagDemiPensionPasDeService: return TypeFamilleQuantite::Services;
    default: return TypeFamilleQuantite::Aucune;
    }
}

int8_t SommePlafonnee(int8_t A, int8_t B) { return int8_t(std::clamp(int32_t(A) + int32_t(B), -128, 127)); }
int8_t Somme8(int8_t A, int8_t B) { return int8_t(uint8_t(uint8_t(A) + uint8_t(B))); }
int8_t Difference8(int8_t A, int8_t B) { return int8_t(uint8_t(uint8_t(A) - uint8_t(B))); }

// The place-counting thresholds compared and written through their places field.
bool SeuilEnPlaces(TypeDiagnostic D) {
    return FamilleQuantite(D) == TypeFamilleQuantite::PlacesPlafonnees && D != DiagPicOccupation;
}

String GenreEnMot(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur: return u"Professeur";
    case Groupe: return u"Groupe";
    case Classe: return u"Classe";
    case PartieDivision: return u"Partie";
    case Salle: return u"Salle";
    }
    return u"???";
}

// The resource family of a resource, as the violation Parts walk it.
template <class F>
void ParcourirFamille(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, F AVisiter) {
    auto proc = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        return AVisiter(r->Genre, r->Numero);
    };
    ParcourirRessourceEtLieesNumero(ABase, AGenre, ANumero, proc, nullptr, true, true, false, false);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TViolationPotentielle

TViolationPotentielle::TViolationPotentielle(const TypePreViolation& APreViolation)
    : FIdentite(APreViolation.FIdentite), FDomaine(APreViolation.FDomaine), FDebutDP(APreViolation.FDebutDP),
      FDureeDP(APreViolation.FDureeDP), FDebutComplicite(APreViolation.FDebutComplicite),
      FDureeComplicite(APreViolation.FDureeComplicite) {}

String TViolationPotentielle::FormatViolation() const {
    return Format(u"diag %s ress %u [%s] jours %u-%u plage %s dom %s complicite %u-%u",
                  DiagnosticEnChaineCourte(FIdentite.FDiagnostic), FIdentite.FNumeroRessource,
                  GenreEnMot(FIdentite.FGenreRessource), uint32_t(FIdentite.FPremierJour),
                  uint32_t(FIdentite.FDernierJour), NomPlageViolation(FIdentite.FPlage), FDomaine.ToString(),
                  FDebutComplicite, uint32_t(FDebutComplicite + FDureeComplicite - 1));
}

TypeContributionViolation TViolationPotentielle::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                          bool /*AEstCoursEvalue*/,
                                                                          uint32_t& ANumeroMaitre) {
    ANumeroMaitre = 0;
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t cours = base->XiCours()->GestionCourant()->NumeroArticleCourant();
    return ContributionDeBase(base, *this, AInfosPose, cours, base->ParametresGrille()->PlacesParSemaine());
}

bool TViolationPotentielle::EstFusionnableAvec(const TViolationPotentielle& AViolation) const {
    return ComparerIdentitesViolations(&FIdentite, &AViolation.FIdentite) == 0;
}

bool TViolationPotentielle::ConcerneLaMemeRessourceQue(const TypeIdentiteViolation& AIdentite) const {
    bool trouve = false;
    ParcourirFamille(BaseXiMoteur(), AIdentite.FGenreRessource, AIdentite.FNumeroRessource,
                     [&](TypeGenreRessource AGenre, uint32_t ANumero) {
                         trouve = AGenre == FIdentite.FGenreRessource && ANumero == FIdentite.FNumeroRessource;
                         return trouve;
                     });
    return trouve;
}

// ---------------------------------------------------------------------------------------------
// Contribution

bool PlagesSeChevauchent(uint32_t ADebut1, uint32_t ADuree1, uint32_t ADebut2, uint32_t ADuree2) {
    return ADuree1 != 0 && ADuree2 != 0 && uint64_t(ADebut1) < uint64_t(ADebut2) + ADuree2 &&
           uint64_t(ADebut2) < uint64_t(ADebut1) + ADuree1;
}

TypeContributionViolation ContributionDeBase(TBaseXiBrv* ABase, const TViolationPotentielle& AViolation,
                                             TypeInfosPoseViolation& AInfosPose, uint32_t ANumeroCours,
                                             uint32_t APlacesParSemaine) {
    TypeContributionViolation resultat{};
    TXiCours* xiCours = ABase->XiCours();
    TypeCours lu;
    if (!ANumeroCours || !xiCours->TryLireArticle(ANumeroCours, lu)) return resultat;
    const TypeCours* cours = &lu;
    if (!AInfosPose.PereEstDepose) AInfosPose.PlaceTestee = xiCours->PlaceEffective(*cours);
    const uint32_t debut = AInfosPose.PlaceTestee, duree = cours->Duree;
    if (!PlagesSeChevauchent(debut, duree, AViolation.DebutComplicite(), AViolation.DureeComplicite()))
        return resultat;

    // The weeks in which some member of the violation's resource family is a resource of the
    // course, through the links joining them.
    TypeDomaine semainesRessources;
    {
        TSauvegardeCourant sl(ABase->XiRelationCoursRessource());
        const TypeIdentiteViolation& id = AViolation.Identite();
        ParcourirFamille(ABase, id.FGenreRessource, id.FNumeroRessource,
                         [&](TypeGenreRessource AGenre, uint32_t ANumero) {
                             for (int32_t rang = 1; TRelationCoursRessource::AccederNiemeRelationDeRessourceDuCours(
                                      ABase, AGenre, ANumero, ANumeroCours, CDomainePlein, rang);
                                  ++rang)
                                 semainesRessources.AjouterDomaine(
                                     ABase->XiRelationCoursRessource()->Courant().Contenu.DomaineRelation);
                             return false;
                         });
    }
    const TypeDomaine semaines = AViolation.Domaine() * semainesRessources;
    resultat.FDomaineContribue =
        AInfosPose.PereEstDepose
            ? semaines * cours->DomainePotentiel * DomaineDuGenrePeriode(AInfosPose.FrequenceTestee, ABase)
            : semaines * cours->DomaineCours;
    if (resultat.FDomaineContribue.EstVide()) return resultat;

    const uint32_t finCours = debut + duree, finFenetre = AViolation.DebutComplicite() + AViolation.DureeComplicite();
    int32_t places = int32_t(std::min(finCours, finFenetre) - std::max(debut, AViolation.DebutComplicite()));
    if (AViolation.Identite().FPlage == pvMatinOuSoir && AViolation.DebutDP() != APlacesParSemaine &&
        PlagesSeChevauchent(debut, duree, AViolation.DebutDP(), AViolation.DureeDP()))
        places = places * 2 - 1;
    resultat.FQuantiteContribuee.SetPlaces(int8_t(std::min(places, 127)));
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// Quantities

void AjouterQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                     const TypeQuantiteViolation& AAjout) {
    switch (FamilleQuantite(ADiagnostic)) {
    case TypeFamilleQuantite::PlacesPlafonnees:
    case TypeFamilleQuantite::Places:
        AQuantite.SetPlaces(SommePlafonnee(AQuantite.Places(), AAjout.Places()));
        break;
    case TypeFamilleQuantite::DemiJours:
        for (TypeJourViole j = 0; j < 7; ++j) {
            const TypeTotauxDemiJours a = AQuantite.DemiJours(j), b = AAjout.DemiJours(j);
            AQuantite.SetDemiJours(j, {Somme8(a.TotalMatin, b.TotalMatin), Somme8(a.TotalMidi, b.TotalMidi),
                                       Somme8(a.TotalSoir, b.TotalSoir)});
        }
        break;
    case TypeFamilleQuantite::LimitesAuPlus:
        for (TypeJourViole j = 0; j < 7; ++j) {
            const TypeTotauxLimitesAuPlus a = AQuantite.LimitesAuPlus(j), b = AAjout.LimitesAuPlus(j);
            AQuantite.SetLimitesAuPlus(j, {Somme8(a.TotalAuPlusTot, b.TotalAuPlusTot),
                                           Somme8(a.TotalAuPlusTard, b.TotalAuPlusTard)});
        }
        break;
    case TypeFamilleQuantite::Services:
        AQuantite.SetServicesOqp(AQuantite.ServicesOqp() + AAjout.ServicesOqp());
        break;
    case TypeFamilleQuantite::Aucune: break;
    }
}

void SoustraireQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                        const TypeQuantiteViolation& ARetrait) {
    switch (FamilleQuantite(ADiagnostic)) {
    case TypeFamilleQuantite::PlacesPlafonnees:
    case TypeFamilleQuantite::Places:
        AQuantite.SetPlaces(Difference8(AQuantite.Places(), ARetrait.Places()));
        break;
    case TypeFamilleQuantite::DemiJours:
        for (TypeJourViole j = 0; j < 7; ++j) {
            const TypeTotauxDemiJours a = AQuantite.DemiJours(j), b = ARetrait.DemiJours(j);
            AQuantite.SetDemiJours(j, {Difference8(a.TotalMatin, b.TotalMatin),
                                       Difference8(a.TotalMidi, b.TotalMidi), Difference8(a.TotalSoir, b.TotalSoir)});
        }
        break;
    case TypeFamilleQuantite::LimitesAuPlus:
        for (TypeJourViole j = 0; j < 7; ++j) {
            const TypeTotauxLimitesAuPlus a = AQuantite.LimitesAuPlus(j), b = ARetrait.LimitesAuPlus(j);
            AQuantite.SetLimitesAuPlus(j, {Difference8(a.TotalAuPlusTot, b.TotalAuPlusTot),
                                           Difference8(a.TotalAuPlusTard, b.TotalAuPlusTard)});
        }
        break;
    case TypeFamilleQuantite::Services:
        AQuantite.SetServicesOqp(AQuantite.ServicesOqp() - ARetrait.ServicesOqp());
        break;
    case TypeFamilleQuantite::Aucune: break;
    }
}

String QuantiteEnChaine(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& AQuantite) {
    String s;
    switch (FamilleQuantite(ADiagnostic)) {
    case TypeFamilleQuantite::PlacesPlafonnees:
    case TypeFamilleQuantite::Places: return IntToStr(int32_t(AQuantite.Places()));
    case TypeFamilleQuantite::DemiJours:
        for (TypeJourViole j = 0; j < 7; ++j) {
            const TypeTotauxDemiJours t = AQuantite.DemiJours(j);
            s += Format(u"%d.%d.%d/", int32_t(t.TotalMatin), int32_t(t.TotalMidi), int32_t(t.TotalSoir));
        }
        return s;
    case TypeFamilleQuantite::LimitesAuPlus:
        for (TypeJourViole j = 0; j < 7; ++j) {
            const TypeTotauxLimitesAuPlus t = AQuantite.LimitesAuPlus(j);
            s += Format(u"%d.%d/", int32_t(t.TotalAuPlusTot), int32_t(t.TotalAuPlusTard));
        }
        return s;
    case TypeFamilleQuantite::Services: {
        s = u"[";
        const BitSet services = AQuantite.ServicesOqp();
        for (uint32_t b = 0; b < 32; ++b)
            if (services.Contains(b)) s += IntToStr(int32_t(b));
        return s + u"]";
    }
    case TypeFamilleQuantite::Aucune: break;
    }
    return s;
}

bool DeltaDansSeuilForce(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADeltaNormal,
                         const TypeDeltaSeuilViolation& ADeltaForce) {
    if (SeuilEnPlaces(ADiagnostic)) return ADeltaForce.FPlacesSupp >= ADeltaNormal.FPlacesSupp;
    const auto& n = ADeltaNormal.FDJT;
    const auto& f = ADeltaForce.FDJT;
    switch (ADiagnostic) {
    case DiagPlageHoraireGarantie:
    case DiagJoursEcourtesGarantis:
        return f.FDeltaMatinsTravailles >= n.FDeltaMatinsTravailles &&
               f.FDeltaSoirsTravailles >= n.FDeltaSoirsTravailles;
    case DiagDemiJourneeTravaillee:
        return f.FDeltaMatinsTravailles >= n.FDeltaMatinsTravailles &&
               f.FDeltaSoirsTravailles >= n.FDeltaSoirsTravailles &&
               f.FDeltaDemiJoursTravailles >= n.FDeltaDemiJoursTravailles &&
               f.FDeltaJoursPleinsTravailles >= n.FDeltaJoursPleinsTravailles;
    default: return true;
    }
}

String DeltaSeuilEnChaine(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADelta) {
    String s = ADelta.FRespecte ? u"respecté" : u"violé";
    if (SeuilEnPlaces(ADiagnostic)) s += IntToStr(int32_t(ADelta.FPlacesSupp));
    return s;
}

String NomPlageViolation(TypePlageViolation APlage) {
    switch (APlage) {
    case pvMatin: return u"matin";
    case pvSoir: return u"soir";
    case pvMatinOuSoir: return u"joker";
    case pvJournee: return u"journée";
    case pvSemaine: return u"semaine";
    case pvTransitoire: return u"<transitoire>";
    case pvInvalide: break;
    }
    return u"BUG!";
}
