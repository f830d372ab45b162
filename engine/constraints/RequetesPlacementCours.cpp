// The placement questions of the course constraint set and the marking of phantom class parts
// (declared in JeuContraintesCours.h). Each question runs the set's steps (PreparerContexte,
// levels, resources, TerminerEvaluation) with its own mode and weeks on a grid, and reads the
// answer back from the grid or from the engine's diagnostics collectors.

#include "engine/constraints/JeuContraintesCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/complexcourses/WinRepartitionCoursComplexe.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/collections/Associations.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

const TypeDiagnostics CDiagnosticsSites{DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                                        DiagSitesIncompatiblesNbTransitions};

// What blocks a resource for good at a place: its sites, its occupation, a closed period.
const TypeDiagnostics CDiagnosticsBloquants = CDiagnosticsSites + TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleDure,
                                                                                 DiagPeriodeCloturee};

// The diagnostics that decide the sites of a placed course: the hard ones of its place.
const TypeDiagnostics CDiagnosticsActifsSites = CDiagnosticsSites + TypeDiagnostics{DiagAucun,
                                                                                    DiagRepartitionQuinzaine,
                                                                                    DiagIndisponibiliteCours,
                                                                                    DiagChoixSemaineCours,
                                                                                    DiagIndisponibiliteDureRessource,
                                                                                    DiagOccupeCoursPrioritaire,
                                                                                    DiagOccupe,
                                                                                    DiagOccupeVerrouilleDure,
                                                                                    DiagPeriodeCloturee,
                                                                                    DiagIndisponibiliteEtablissement,
                                                                                    DiagHorsGrille};

// A minimal course is creatable when nothing but wishes stands against it.
const TypeDiagnostics CDiagnosticsVoeux{DiagAucun, DiagVoeuCours, DiagVoeuRessource};

const TypeDiagnostics CTousLesDiagnostics = TypeDiagnostics::Range(
    TypeDiagnostic(TEnumInfo<TypeDiagnostic>::Min), TypeDiagnostic(TEnumInfo<TypeDiagnostic>::Max));

const TypeEnsembleStatut CTousLesStatuts = TypeEnsembleStatut::Range(
    TypeStatutCours(TEnumInfo<TypeStatutCours>::Min), TypeStatutCours(TEnumInfo<TypeStatutCours>::Max));

// Runs a step on every way out.
template <class F>
struct TEtapeALaSortie {
    F Etape;
    ~TEtapeALaSortie() { Etape(); }
};
template <class F>
TEtapeALaSortie(F) -> TEtapeALaSortie<F>;

// The engine's two collectors replaced for the life of the object, and put back.
class TCollecteursTemporaires {
public:
    TCollecteursTemporaires(TBaseXiBrv* ABase, uint32_t APlaces, const TypeDomaine& ADomaine, bool AAssouplis)
        : FDiagnostics(std::move(G_Diagnostics)), FAssouplis(AAssouplis) {
        G_Diagnostics = std::make_unique<TDiagnostics>(ABase, APlaces, ADomaine);
        if (FAssouplis) {
            FDiagnosticsAssouplis = std::move(G_DiagnosticsAssouplis);
            G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(ABase, APlaces, ADomaine);
        }
    }
    ~TCollecteursTemporaires() {
        G_Diagnostics = std::move(FDiagnostics);
        if (FAssouplis) G_DiagnosticsAssouplis = std::move(FDiagnosticsAssouplis);
    }
    TCollecteursTemporaires(const TCollecteursTemporaires&) = delete;
    TCollecteursTemporaires& operator=(const TCollecteursTemporaires&) = delete;

private:
    std::unique_ptr<TDiagnostics> FDiagnostics, FDiagnosticsAssouplis;
    bool FAssouplis;
};

uint32_t NumeroCoursCourant(TBaseXiBrv* ABase) { return ABase->XiCours()->GestionCourant()->NumeroArticleCourant(); }

// The year's weeks of a week kind: the first fortnight, the second, or every week.
TypeDomaine SemainesDeLaFrequence(TBaseXiBrv* ABase, TypeGenrePeriode APeriode) {
    return ABase->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(APeriode)];
}

// The course's evaluation weeks over the whole year.
TypeDomaine SemainesEvaluationSurLAnnee(TBaseXiBrv* ABase, uint32_t ANumeroCours) {
    return DomaineEvaluationCours(ANumeroCours, ABase->ParametresAnnee()->DomaineAnnee(), true);
}

// The cumulated resource diagnostics at a place; none for a place the collector does not hold.
TypeDiagnostics CumulALaPlace(const TypeDomaine& ADomaine, uint32_t APlace) {
    if (!G_Diagnostics || APlace >= G_Diagnostics->NombrePlaces()) return {};
    return G_Diagnostics->DiagnosticsCumulRessources(ADomaine, APlace);
}

// The room whose occurrences bound the course's: the room itself when it is a room of several
// occurrences that is no group, else the group that holds it (0 when none).
uint32_t SalleAContenance(TBaseXiBrv* ABase, uint32_t ASalle) {
    TXiRelationSalles* groupes = ABase->XiRelationSalles();
    if (ABase->XiSalle()->EstMultiOccurrence(ASalle) && groupes->NumerosSallesDirectesDuGroupe(ASalle).empty())
        return ASalle;
    return groupes->GroupeDeLaSalle(ASalle);
}

// The course under evaluation as its record gives it (no single place, no mask yet).
void CoursDansLeContexte(TContexteContraintesCours& AContexte, uint32_t ANumero, const TypeCours& ACours) {
    AContexte.CoursAEvaluer.Numero = ANumero;
    AContexte.CoursAEvaluer.Duree = ACours.Duree;
    AContexte.CoursAEvaluer.NonUrgence = 0;
    AContexte.CoursAEvaluerPlus.Parente = ACours.Parente;
    AContexte.CoursAEvaluerPlus.Frequence = ACours.Periode;
    AContexte.CoursAEvaluerPlus.NumeroPere = ACours.NumeroCoursPere;
    AContexte.CoursAEvaluerPlus.Masque = nullptr;
    AContexte.NumerosCousinsAIgnorer = nullptr;
    AContexte.NbOccurrencesSallesNecessairesPrecalculees.reset();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A course at a place

void TJeuDeContraintesCours::DiagnosticCoursASaPlace(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                     TValeursPlaces& AValeursPlaces,
                                                     const TypeDiagnostics& ADiagnosticInactifs) {
    TypeCours c;
    FBaseXiBrv->XiCours()->LireArticle(ANumeroCours, c);
    DiagnosticCoursAPlaceUnique(ANumeroCours, ADomaine * c.DomaineCours, FBaseXiBrv->XiCours()->PlaceEffective(c),
                                c.Periode, AValeursPlaces, ADiagnosticInactifs, false, nullptr);
}

void TJeuDeContraintesCours::DiagnosticCoursAPlaceUnique(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t APlace, TypeGenrePeriode,
    TValeursPlaces& AValeursPlaces, const TypeDiagnostics& ADiagnosticInactifs, bool AAvecDiagnostic,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
    TContexteContraintesCours& contexte = *ContexteCours();
    contexte.CoursAEvaluer.PlaceUnique = APlace;
    contexte.CoursAEvaluerPlus.JourUnique =
        contexte.InfoBase.PlacesParJour ? APlace / contexte.InfoBase.PlacesParJour : 0;
    contexte.CoursAEvaluerPlus.DomaineUnique = ADomaine;
    TypeDomaine semaines;
    if (FPourSubstitut) {
        TypeCours c;
        FBaseXiBrv->XiCours()->LireArticle(ANumeroCours, c);
        semaines = ADomaine * c.DomainePotentiel;
    } else {
        semaines = DomaineEvaluationCours(ANumeroCours, ADomaine, true);
    }
    AppliquerContraintesCoursNumero(ANumeroCours, semaines, meEvaluerCoursPlaceUnique, AAvecDiagnostic,
                                    ADiagnosticInactifs, AValeursPlaces, 0, TypeDomaine(),
                                    std::move(ANbOccurrencesSallesNecessairesPrecalculees));
}

void TJeuDeContraintesCours::RemplirDiagnosticPlacesCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineDiagnostic, TValeursPlaces& AValeursPlaces, uint32_t ADuree,
    TTableauIndices* ACousinsAIgnorer, const TypeDomaine& ADomaineCousinAIgnorer, uint32_t APlaceUnique,
    const TypeDiagnostics& ADiagnosticInactifs,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
    TContexteContraintesCours& contexte = *ContexteCours();
    TypeCours c;
    FBaseXiBrv->XiCours()->LireArticle(ANumeroCours, c);
    CoursDansLeContexte(contexte, ANumeroCours, c);
    // Evaluated as a simple course of ADuree places.
    contexte.CoursAEvaluer.Duree = ADuree;
    contexte.CoursAEvaluerPlus.Parente = CoursSimple;
    // The site of this course, not the one the previous evaluation left.
    contexte.CoursAEvaluerPlus.Site = FBaseXiBrv->RequetesCours()->PremierSiteDuCours(ANumeroCours, ADomaineDiagnostic);
    contexte.RessourceAEvaluer = {Groupe, 0};
    FCousinsAIgnorer.Vider();
    contexte.NumerosCousinsAIgnorer = ACousinsAIgnorer;
    contexte.DomaineCousinAIgnorer = ADomaineCousinAIgnorer;
    contexte.NbOccurrencesSallesNecessairesPrecalculees = std::move(ANbOccurrencesSallesNecessairesPrecalculees);

    TEtapeALaSortie terminer{[this] { TerminerEvaluation(); }};
    PreparerContexte(meEvaluerCoursPlacesPossibles, true, ADiagnosticInactifs);
    // A course that splits into two pieces of ADuree or more is not tried at one place.
    if (APlaceUnique < contexte.InfoBase.PlacesParSemaine && ADuree != 0 && c.Duree / ADuree < 2) {
        contexte.OptionsEvaluation.Include(oeAvecPlaceUnique);
        contexte.CoursAEvaluer.PlaceUnique = APlaceUnique;
        contexte.CoursAEvaluerPlus.JourUnique =
            contexte.InfoBase.PlacesParJour ? APlaceUnique / contexte.InfoBase.PlacesParJour : 0;
        contexte.CoursAEvaluerPlus.DomaineUnique = ADomaineDiagnostic;
    }
    AValeursPlaces.Initialiser(&contexte, G_Diagnostics.get(), ADomaineDiagnostic, true);
    AppliquerContraintesDuCours(ADomaineDiagnostic * c.DomainePotentiel, AValeursPlaces);
}

// ---------------------------------------------------------------------------------------------
// Resources that could join the current course

void TJeuDeContraintesCours::ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, TValeursPlaces& AValeursPlaces,
    const TypeDomaine& ADomaine, TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
    bool AAvecDiagnostic) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t numero = NumeroCoursCourant(FBaseXiBrv);
    TypeCours c;
    FBaseXiBrv->XiCours()->LireArticle(numero, c);
    CoursDansLeContexte(contexte, numero, c);
    contexte.CoursAEvaluerPlus.Site = FBaseXiBrv->RequetesCours()->PremierSiteDuCours(
        numero, ADomaine * SemainesEvaluationSurLAnnee(FBaseXiBrv, numero));
    if (c.Parente == CoursPere && ANumeroRessourceRemplacee == 0) {
        contexte.CoursAEvaluerPlus.Parente = CoursSimple;
        contexte.CoursAEvaluer.Duree = 1;
    }
    FCousinsAIgnorer.Vider();

    TEtapeALaSortie terminer{[this] {
        FValeursPlacesPourParcours = nullptr;
        TerminerEvaluation();
    }};
    PreparerContexte(meEvaluerCoursRessourcePossible, AAvecDiagnostic, {});
    if (AAvecDiagnostic)
        AValeursPlaces.Initialiser(&contexte, G_Diagnostics.get(), ADomaine,
                                   !contexte.OptionsEvaluation.Contains(oeAvecPermutations));
    else
        AValeursPlaces.Initialiser(&contexte, nullptr, ADomaine, false);
    contexte.RessourceARemplacer = {AGenreRessourceRemplacee, ANumeroRessourceRemplacee};
    AppliquerNiveau(0, AValeursPlaces, ADomaine);
    contexte.RessourceAEvaluer = {AGenreRessource, ANumeroRessource};
    FValeursPlacesPourParcours = &AValeursPlaces;
    FDomaineEvalue = ADomaine;
    if (AGenreRessource == Groupe) {
        // A group stands for its classes and parts.
        auto composante = [&](TBaseXiBrv*, void* AParametre) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AParametre);
            EvaluerRessourceDuCours(r->Genre, r->Numero, ADomaine);
            return false;
        };
        ParcourirComposantesDuGroupe(FBaseXiBrv, ANumeroRessource, composante, nullptr);
    } else {
        EvaluerRessourceDuCours(AGenreRessource, ANumeroRessource, ADomaine);
    }
    AValeursPlaces.ValiderSurContexte();
}

TypeEnsembleCardinal TJeuDeContraintesCours::SitesImpossiblesPourCoursCourant(TypeEnsembleCardinal& AListeSites,
                                                                              bool AAvecRaisonStructurelle,
                                                                              bool APourSelectionSalle,
                                                                              const TypeDomaine& ADomaine) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t numero = NumeroCoursCourant(FBaseXiBrv);
    TypeCours c;
    FBaseXiBrv->XiCours()->LireArticle(numero, c);
    const TypeDomaine semaines = ADomaine * c.DomainePotentiel;
    TypeEnsembleCardinal resultat;

    if (AAvecRaisonStructurelle) {
        // When the rooms are what is being chosen, theirs do not count: only the course's own
        // site restricts.
        TypeEnsembleCardinal permis;
        if (APourSelectionSalle) {
            if (c.NumeroSite != 0) permis.Add(c.NumeroSite);
        } else {
            permis = FBaseXiBrv->RequetesCours()->SitesDuCours(numero, semaines, true);
        }
        if (permis.Count() > 0)
            for (int32_t i = 0; i < AListeSites.Count(); ++i)
                if (!permis.Contains(AListeSites.GetVal(i))) resultat.Add(AListeSites.GetVal(i));
    }
    if (APourSelectionSalle || (c.Etat != Impose && c.Etat != Pose)) return resultat;

    TSauvegardeCourant sc(FBaseXiBrv->XiCours());
    TValeursPlaces grille(contexte.InfoBase);
    const uint32_t place = FBaseXiBrv->XiCours()->PlaceEffective(c);
    CoursDansLeContexte(contexte, numero, c);
    contexte.CoursAEvaluer.PlaceUnique = place;
    contexte.CoursAEvaluerPlus.JourUnique = contexte.InfoBase.PlacesParJour ? place / contexte.InfoBase.PlacesParJour : 0;
    contexte.CoursAEvaluerPlus.DomaineUnique = c.DomaineCours;
    FCousinsAIgnorer.Vider();

    TEtapeALaSortie terminer{[this] {
        FValeursPlacesPourParcours = nullptr;
        TerminerEvaluation();
    }};
    PreparerContexte(meEvaluerCoursPlaceUnique, false, CTousLesDiagnostics - CDiagnosticsActifsSites);
    const TypeDomaine lues = DomaineEvaluationCours(numero, c.DomaineCours * semaines, true) *
                             SemainesDeLaFrequence(FBaseXiBrv, c.Periode);
    // Only the resources' constraints decide: levels 0 and 1 are not run.
    FValeursPlacesPourParcours = &grille;
    FDomaineEvalue = semaines;
    auto ressource = [this](TBaseXiBrv*, void* AParametre) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AParametre);
        EvaluerRessourceDuCours(r->Genre, r->Numero, r->Domaine);
        return false;
    };
    for (int32_t i = 0; i < AListeSites.Count(); ++i) {
        const uint32_t site = AListeSites.GetVal(i);
        if (resultat.Contains(site)) continue;
        contexte.CoursAEvaluerPlus.Site = site;
        grille.Initialiser(&contexte, nullptr, semaines, false);
        ParcourirRessourcesDuCours(FBaseXiBrv, numero, ressource, nullptr, {}, semaines);
        if (!(grille.DiagnosticsALaPlace(place, lues) * CDiagnosticsSites).Empty()) resultat.Add(site);
    }
    return resultat;
}

bool TJeuDeContraintesCours::RessourcePotentielleDuGenreImpossiblePourCoursCourant(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeGenreRessource AGenreRemplacee, uint32_t ARemplacee,
    const TypeDomaine& ADomaine, TypeDiagnostics& ADiagno) {
    TContexteContraintesCours& contexte = *ContexteCours();
    TXiCours* tableCours = FBaseXiBrv->XiCours();
    const uint32_t numero = NumeroCoursCourant(FBaseXiBrv);
    TypeCours c;
    tableCours->LireArticle(numero, c);
    const TypeDomaine filtre = ADomaine * SemainesEvaluationSurLAnnee(FBaseXiBrv, numero);
    if (filtre.EstVide()) return true;

    TSauvegardeCourant sc(tableCours);
    TCollecteursTemporaires collecteurs(FBaseXiBrv, contexte.InfoBase.PlacesParSemaine, filtre, true);
    TValeursPlaces grille(contexte.InfoBase);
    const TypeDomaine annee = FBaseXiBrv->ParametresAnnee()->DomaineAnnee();

    uint32_t remplacee = ARemplacee;
    if (c.Parente == CoursPere && remplacee != 0) {
        const TypeProcedureParcoursBaseXi utilise = [](TBaseXiBrv*, void*) { return true; };
        if (!ParcourirCoursFilsAvecRessource(FBaseXiBrv, AGenreRemplacee, remplacee, utilise, nullptr, annee))
            remplacee = 0;
    }

    if (c.Parente != CoursPere || remplacee != 0) {
        ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(AGenre, ANumero, grille, filtre,
                                                                               AGenreRemplacee, remplacee, true);
        ADiagno = CumulALaPlace(filtre, tableCours->PlaceEffective(c));
        return ADiagno.Contains(DiagOccupe) || ADiagno.Contains(DiagOccupeVerrouilleDure);
    }

    if (AGenreRemplacee == Professeur) {
        ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(AGenre, ANumero, grille, filtre,
                                                                               Professeur, 0, true);
        ADiagno.Clear();
        bool impossible = false;
        for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p) {
            const TypeDiagnostics d = CumulALaPlace(filtre, p);
            ADiagno += d;
            if (!(d * CDiagnosticsBloquants).Empty()) impossible = true;
        }
        return impossible;
    }

    // Impossible only while every child met so far is blocked; the walk stops at the first child
    // with nothing against the resource.
    bool impossible = true;
    auto fils = [&](TBaseXiBrv* B, void*) {
        const uint32_t enfant = NumeroCoursCourant(B);
        TypeCours f;
        B->XiCours()->LireArticle(enfant, f);
        const TypeDomaine semaines = filtre * SemainesDeLaFrequence(B, f.Periode);
        ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(AGenre, ANumero, grille, semaines,
                                                                               AGenreRemplacee, 0, true);
        ADiagno = CumulALaPlace(semaines, B->XiCours()->PlaceEffective(f));
        impossible = impossible && !(ADiagno * CDiagnosticsBloquants).Empty();
        return ADiagno.Empty();
    };
    ParcourirCoursLies(FBaseXiBrv, numero, fils, nullptr);
    if (impossible || AGenre != Salle || ARemplacee != 0) return impossible;

    // A room may still be full: the occurrences the course needs reach what it (or its group)
    // holds.
    const uint32_t salle = SalleAContenance(FBaseXiBrv, ANumero);
    if (salle == 0) return false;
    contexte.CoursAEvaluer.Numero = numero;
    return NbOccurrencesNecessaires(Salle, salle, filtre) >= FBaseXiBrv->XiSalle()->GetNombreDOccurences(salle);
}

// ---------------------------------------------------------------------------------------------
// A minimal course

bool TJeuDeContraintesCours::CoursMinimalCreable(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                 uint32_t ANumeroMatiere, uint32_t APlace, uint32_t ADuree,
                                                 TypeGenrePeriode APeriodeCalendrier, const TypeDomaine& ADomaine,
                                                 const TypeDiagnostics& ADiagnosticInactifs,
                                                 TypeDiagnostics& AResultatDiagnostiques) {
    TContexteContraintesCours& contexte = *ContexteCours();
    TXiCours* tableCours = FBaseXiBrv->XiCours();
    AResultatDiagnostiques.Clear();
    TValeursPlaces grille(contexte.InfoBase);
    TCollecteursTemporaires collecteurs(FBaseXiBrv, contexte.InfoBase.PlacesParSemaine, ADomaine, false);
    TSauvegardeCourant sc(tableCours);

    TypeCours modele;
    tableCours->InitialiserArticle(&modele);
    modele.StatutCours = FPourSubstitut ? EnseignementRemplacement : EnseignementNormal;
    modele.NumeroMatiere = ANumeroMatiere;
    modele.Place = APlace;
    modele.Duree = ADuree;
    modele.DomaineCours = ADomaine;
    // The course is linked to the resource over its potential weeks, which the local course
    // service writes as given: without them the course would meet nothing.
    modele.DomainePotentiel = ADomaine;
    modele.Periode = APeriodeCalendrier;
    modele.Etat = APoser;
    uint32_t cours = 0;
    try {
        cours = CreerCoursTemporaire(FBaseXiBrv, modele);
    } catch (const std::exception&) {
        return false;
    }
    if (cours == 0) return false;

    std::vector<uint32_t> liens;
    // The links first: the course goes with nothing left hanging on it, whatever the course
    // service does with links.
    auto supprimer = [&] {
        for (uint32_t lien : liens)
            if (FBaseXiBrv->XiRelationCoursRessource()->Existe(lien)) SupprimerRelation(FBaseXiBrv, lien);
        liens.clear();
        SupprimerCoursTemporaire(FBaseXiBrv, cours);
        cours = 0;
    };
    // On the way out of a failure: a second failure must not escape over the first one (the
    // transaction that runs the question undoes what is left).
    TEtapeALaSortie nettoyer{[&] {
        if (cours == 0) return;
        try {
            supprimer();
        } catch (const std::exception&) {
        }
    }};
    tableCours->GestionCourant()->Acceder(cours);
    TypeCours cree;
    tableCours->LireArticle(cours, cree);
    const TypeDomaine semainesLien = cree.DomainePotentiel.EstVide() ? cree.DomaineCours : cree.DomainePotentiel;
    auto lier = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
        if (const uint32_t lien = AjouterRelationTemporaire(FBaseXiBrv, cours, ANumero, semainesLien, AGenre))
            liens.push_back(lien);
    };
    if (AGenreRessource == Groupe) {
        auto composante = [&](TBaseXiBrv*, void* AParametre) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AParametre);
            lier(r->Genre, r->Numero);
            return false;
        };
        ParcourirComposantesDuGroupe(FBaseXiBrv, ANumeroRessource, composante, nullptr);
    } else {
        lier(AGenreRessource, ANumeroRessource);
    }

    TypeDomaine semaines = ADomaine;
    if (APeriodeCalendrier == SemaineA || APeriodeCalendrier == SemaineB)
        semaines = semaines * SemainesDeLaFrequence(FBaseXiBrv, APeriodeCalendrier);
    RemplirDiagnosticPlacesCoursNumero(cours, semaines, grille, ADuree, nullptr, TypeDomaine(), APlace,
                                       ADiagnosticInactifs, nullptr);
    if (APlace < G_Diagnostics->NombrePlaces())
        AResultatDiagnostiques =
            G_Diagnostics->GetDiagnostics(semaines, APlace, TDiagnostics::IndiceTotal) - ADiagnosticInactifs;
    supprimer(); // a refusal here reaches the caller
    return (AResultatDiagnostiques - CDiagnosticsVoeux).Empty();
}

// ---------------------------------------------------------------------------------------------
// Phantom class parts

void TJeuDeContraintesCours::OptimiserPartiesFantomes(const TypeDomaine& ADomaine) {
    TXiCours* tableCours = FBaseXiBrv->XiCours();
    TXiRelationCoursRessource* liens = FBaseXiBrv->XiRelationCoursRessource();
    const bool trace = TraceCalculActive(tcPlacementAuto);

    std::vector<uint32_t> homogenes;
    int32_t peres = 0;
    // Numbers first: the walk writes the records back.
    std::vector<uint32_t> numerosCours;
    for (auto e = tableCours->GetEnumerator(); e.Suivant();) numerosCours.push_back(e.Numero());
    for (uint32_t n : numerosCours) {
        TypeCours c;
        if (!tableCours->TryLireArticle(n, c)) continue;
        if (c.StatutCours != EnseignementNormal || c.Parente != CoursPere || !c.DansDomaine || !c.EstExtrait ||
            c.DomainePotentiel.EstDisjoint(ADomaine))
            continue;
        c.Homogeneite = TRepartiteurCoursComplexe::AnalyserCoursPere(FBaseXiBrv, n);
        if (c.Homogeneite.Contains(hHomogeneOccupation) && c.Homogeneite.Contains(hHomogeneMatiere) &&
            c.Homogeneite.Contains(hHomogeneSite))
            c.Homogeneite.Include(hHomogene);
        tableCours->ModifierArticleSansControle(n, c);
        ++peres;
        if (c.Homogeneite.Contains(hHomogene)) homogenes.push_back(n);
    }
    if (trace) {
        String ligne = Format(u"%d pères homogènes sur %d : ", {int32_t(homogenes.size()), peres});
        for (uint32_t n : homogenes) ligne += Format(u", %u", {n});
        TracerLigneCalcul(ligne);
        TracerLigneCalcul(
            Format(u"Parties fantômes sur %s : ", {TMethodesDomaine::ToStrDomaine(ADomaine, false, 0)}));
    }

    FEnModePartiesFantomes = true;

    TXiPartieDeClasse* parties = FBaseXiBrv->XiPartieDeClasse();
    TSauvegardeCourant sp(parties);
    auto relieA = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
        return !liens->NumerosRelationsDuCoursEtDeLaRessourceSurDomaine(ACours, AGenre, ARessource, ADomaine).empty();
    };
    std::vector<uint32_t> numerosParties;
    for (auto e = parties->GetEnumerator(); e.Suivant();) numerosParties.push_back(e.Numero());
    for (uint32_t partie : numerosParties) {
        TypePartieDeClasse p;
        // The blank article stands for no part.
        if (partie == parties->NumeroPartieVide() || !parties->GestionCourant()->Acceder(partie) ||
            !parties->TryLireArticle(partie, p))
            continue;
        std::set<uint32_t> peresDeLaPartie;
        const TypeEnsembleCardinal coursDeLaPartie =
            liens->NumerosCoursDeLaRessource(PartieDivision, partie, CTousLesStatuts, ADomaine, {}, false);
        for (int32_t i = 0; i < coursDeLaPartie.Count(); ++i) {
            TypeCours c;
            if (!tableCours->TryLireArticle(coursDeLaPartie.GetVal(i), c)) continue;
            peresDeLaPartie.insert(c.Parente == CoursSimple ? 0
                                   : c.Parente == CoursPere ? coursDeLaPartie.GetVal(i)
                                                            : c.NumeroCoursPere);
        }
        // The sisters: the class's other parts, less the ones linked to this one.
        std::vector<uint32_t> soeurs = parties->NumerosPartiesDeLaClasse(p.NumeroClasse);
        const std::vector<uint32_t> liees = FBaseXiBrv->XiRelationPartiesDeClasse()->NumerosPartiesLiees(partie);
        std::erase_if(soeurs, [&](uint32_t s) {
            return s == partie || std::find(liees.begin(), liees.end(), s) != liees.end();
        });

        TypeFantomitudePartie fantomitude = fPartieFantomeCarToutesSoeursEnsembles;
        bool auBout = true;
        for (uint32_t pere : peresDeLaPartie) {
            TypeCours c;
            const bool estPere = pere != 0 && tableCours->TryLireArticle(pere, c) && c.Parente == CoursPere;
            if (estPere && !EstCoursTotalementHomogene(pere)) {
                fantomitude = fPartieNonFantome;
                auBout = false;
                break;
            }
            if (estPere && relieA(pere, Classe, p.NumeroClasse)) {
                fantomitude = fPartieFantomeSubstituableClasse;
                auBout = false;
                break;
            }
            if (std::any_of(soeurs.begin(), soeurs.end(),
                            [&](uint32_t s) { return !relieA(pere, PartieDivision, s); })) {
                fantomitude = fPartieNonFantome;
                auBout = false;
                break;
            }
        }
        p.Fantomitude = fantomitude;
        parties->ModifierArticleSansControle(partie, p);
        if (trace && auBout) {
            TypePartieDeClasse relue;
            parties->TryLireArticle(partie, relue);
            const String libelle =
                FBaseXiBrv->RequetesVisuRessource()->LibelleRessource(PartieDivision, partie, false, 3, MNP_Nom_Prenom);
            if (relue.Fantomitude == fPartieFantomeCarToutesSoeursEnsembles)
                TracerLigneCalcul(u"   * " + libelle);
            else if (relue.Fantomitude == fPartieFantomeSubstituableClasse)
                TracerLigneCalcul(u"     " + libelle);
        }
    }
}
