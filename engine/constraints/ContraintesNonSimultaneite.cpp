#include "engine/constraints/ContraintesNonSimultaneite.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/CoursPermutables.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/options/WinOptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <bit>

TLX_CLASS_IMPL(TContrainteNonSimultaneiteRessource)
TLX_CLASS_IMPL(TContrainteNonSimultaneiteGroupeDeSalles)

namespace {

constexpr uint32_t CSansDemiPension = 0xFFFFFFFF;

// What both constraints take of the current cousin: the weeks of its week kind within the
// weeks passed, its true place and the diagnostic of an overlap with it.
struct TypeCousinCourant {
    const TypeCours* Cours;
    TypeDomaine Semaines;
    uint32_t Place;
    uint32_t Fin; // its last place, within the week
    TypeDiagnostic Diagnostic;
};

bool LireCousinCourant(TBaseXiBrv* ABase, const TContrainteIndirecteCours& AContrainte, const TypeDomaine& ADomaine,
                       TypeCousinCourant& ACousin) {
    const TContexteContraintesCours& AContexte = *AContrainte.ContexteCours();
    const TypeCours& c = *AContrainte.CousinCourant().Cours;
    const uint32_t places = AContexte.InfoBase.PlacesParSemaine;
    ACousin.Cours = &c;
    ACousin.Place = AContexte.PlaceVraieCousin(c);
    if (ACousin.Place >= places || c.Duree == 0) return false;
    ACousin.Fin = std::min(ACousin.Place + c.Duree - 1, places - 1);
    ACousin.Semaines = ADomaine * ABase->ParametresAnnee()->DomainesFrequences()[GenrePeriodeEnFrequencePlace(c.Periode)];
    ACousin.Diagnostic = c.Etat == Impose ? DiagOccupeVerrouilleDure : DiagOccupe;
    return true;
}

int32_t OccurrencesDeSalle(TBaseXiBrv* ABase, uint32_t ASalle) {
    return ABase->XiSalle()->GetNombreDOccurences(ASalle);
}

// A teacher's occurrences: 0 for a missing one.
int32_t OccurrencesDeProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    const TArticle<TypeProfesseur>* p = ABase->XiProfesseur()->GetArticle(AProfesseur, 0);
    return p ? p->Contenu().NombreDOccurences : 0;
}

// The teacher not yet designated stands for any number of courses at once: no course is ever in
// its way, here as in the overlap analysis.
bool EstProfesseurNonDesigne(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    return AProfesseur != 0 && AProfesseur == ABase->XiProfesseur()->NumeroProfesseurNonDesigne();
}

// The table of permutable courses of the constraint's set while the evaluation asks for
// permutations; nil otherwise.
const TXiCoursPermutable* PermutablesEvalues(const TContrainteIndirecteCours& AContrainte) {
    const TContexteContraintesCours* contexte = AContrainte.ContexteCours();
    if (!contexte || !contexte->OptionsEvaluation.Contains(oeAvecPermutations)) return nullptr;
    const auto* jeu = dynamic_cast<const TJeuDeContraintesCours*>(AContrainte.Jeu());
    return jeu ? jeu->CoursPermutables() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TContrainteNonSimultaneiteRessource

bool TContrainteNonSimultaneiteRessource::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte) return false;
    const TypeRessourceContexte& r = contexte->RessourceAEvaluer;
    switch (r.Genre) {
    case Classe:
    case PartieDivision: return true;
    // A record without occurrences (damaged) holds one course at a time like a single one.
    case Professeur:
        return FBaseXiBrv->XiProfesseur()->Existe(r.Numero) && OccurrencesDeProfesseur(FBaseXiBrv, r.Numero) <= 1 &&
               !EstProfesseurNonDesigne(FBaseXiBrv, r.Numero);
    case Salle: return OccurrencesDeSalle(FBaseXiBrv, r.Numero) <= 1;
    default: return false;
    }
}

bool TContrainteNonSimultaneiteRessource::InterditParEtendues() const {
    // A permutable cousin is forbidden along a range of its own, cousin by cousin.
    return PermutablesEvalues(*this) == nullptr;
}

bool TContrainteNonSimultaneiteRessource::EtendueInterdite(const TypeDomaine& ADomaine,
                                                           TypeEtendueInterdite& AEtendue) const {
    TypeCousinCourant cousin;
    if (!LireCousinCourant(FBaseXiBrv, *this, ADomaine, cousin)) return false;
    if (!ContexteCours()->JourDeLaPlaceEstAEvaluer(cousin.Place)) return false;
    AEtendue = {cousin.Semaines, cousin.Place, cousin.Fin, cousin.Diagnostic, true, cousin.Cours->NumeroCoursPere};
    return true;
}

void TContrainteNonSimultaneiteRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    // A cousin that could exchange its place with the course: the course may start only where
    // the cousin starts, anywhere else over the cousin's places being an overlap.
    if (const TXiCoursPermutable* permutables = PermutablesEvalues(*this);
        permutables && contexte.CoursAEvaluerPlus.Masque) {
        TypeCousinCourant cousin;
        if (!LireCousinCourant(FBaseXiBrv, *this, ADomaine, cousin)) return;
        if (EstCoursPermutable(*permutables, cousin.Cours->NumeroCoursPere)) {
            AValeursPlaces.InterdireSurPlageCoursPermutable(cousin.Semaines, cousin.Place, cousin.Fin,
                                                            contexte.CoursAEvaluer.Duree,
                                                            contexte.CoursAEvaluerPlus.Masque, cousin.Diagnostic,
                                                            DiagnoPourRessource);
            return;
        }
    }
    TypeEtendueInterdite e;
    if (!EtendueInterdite(ADomaine, e)) return;
    AValeursPlaces.Interdire(e.Semaines, e.Debut, e.Fin, contexte.CoursAEvaluer.Duree,
                             contexte.CoursAEvaluerPlus.Masque, {}, e.Cause, DiagnoPourRessource, e.GererPlageBleue,
                             std::span<const uint32_t>(&e.Genant, 1), 0, 0);
}

// ---------------------------------------------------------------------------------------------
// TContrainteNonSimultaneiteGroupeDeSalles

TContrainteNonSimultaneiteGroupeDeSalles::TContrainteNonSimultaneiteGroupeDeSalles(
    const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {
    DefinirNbValeursIntermediaires(1);
}

TContrainteNonSimultaneiteGroupeDeSalles::~TContrainteNonSimultaneiteGroupeDeSalles() = default;

uint32_t TContrainteNonSimultaneiteGroupeDeSalles::SalleComptee() const {
    const TContexteContraintesCours& contexte = *ContexteCours();
    return contexte.GroupeDeSallesAEvaluer ? contexte.GroupeDeSallesAEvaluer : contexte.RessourceAEvaluer.Numero;
}

int32_t TContrainteNonSimultaneiteGroupeDeSalles::OccurrencesComptees() const {
    const TContexteContraintesCours& contexte = *ContexteCours();
    if (contexte.RessourceAEvaluer.Genre == Professeur && contexte.GroupeDeSallesAEvaluer == 0)
        return OccurrencesDeProfesseur(FBaseXiBrv, contexte.RessourceAEvaluer.Numero);
    return OccurrencesDeSalle(FBaseXiBrv, SalleComptee());
}

bool TContrainteNonSimultaneiteGroupeDeSalles::InterdictionDansAppliquer() const {
    const TContexteContraintesCours& contexte = *ContexteCours();
    return contexte.CoursAEvaluerPlus.Parente != CoursPere &&
           !contexte.OptionsEvaluation.Contains(oeAvecRessourceARemplacer);
}

bool TContrainteNonSimultaneiteGroupeDeSalles::Applicable(const TypeDomaine& ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!contexte) return false;
    const TypeRessourceContexte& r = contexte->RessourceAEvaluer;
    // A room or room group of several occurrences; at level 3, a teacher of several too.
    if (r.Genre == Professeur)
        return contexte->GroupeDeSallesAEvaluer == 0 && !EstProfesseurNonDesigne(FBaseXiBrv, r.Numero) &&
               OccurrencesComptees() > 1;
    return r.Genre == Salle && OccurrencesComptees() > 1;
}

void TContrainteNonSimultaneiteGroupeDeSalles::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    if (!FGenants || uint32_t(FGenants->NbPlaces()) != places)
        FGenants = std::make_unique<TGenantsParPlace>(int32_t(places));
    else
        FGenants->Vider();
    FOuGroupeSalleOccupe.assign(places, TypeDomaine());
    FOuGroupeSalleOccupeVerrouille.assign(places, TypeDomaine());
    FToutInterdit = false;

    TValeursIntermediaires& libres = *PremieresValeursIntermediaires();
    const int32_t occurrences = OccurrencesComptees();
    int32_t n = occurrences;
    if (InterdictionDansAppliquer()) {
        const int32_t necessaires = contexte.NbOccurrencesRessourceNecessaires;
        if (occurrences < necessaires) {
            // The course needs more of the room than it has: no place of the week will do.
            libres.InitialiserValeurs(0, ADomaine);
            if (places > 0)
                AValeursPlaces.Interdire(ADomaine, 0, places - 1, 0, nullptr, {}, DiagOccupe, DiagnoPourRessource,
                                         false, {}, 0, 0);
            FToutInterdit = true;
            return;
        }
        n = occurrences - necessaires + 1;
    }
    libres.InitialiserValeurs(n, ADomaine);
}

void TContrainteNonSimultaneiteGroupeDeSalles::GenantsALaPlace(uint32_t APlace, uint32_t ASemaine) {
    FGenantsSemaine.clear();
    for (const TGenant* g = FGenants->Genants(int32_t(APlace)); g; g = g->FGenantSuivant)
        if (g->ConcerneSemaine(ASemaine)) FGenantsSemaine.push_back(g->NumeroGenant);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    TypeCousinCourant cousin;
    if (!LireCousinCourant(FBaseXiBrv, *this, ADomaine, cousin)) return;
    if (!contexte.JourDeLaPlaceEstAEvaluer(cousin.Place) || cousin.Semaines.EstVide()) return;
    TValeursIntermediaires& libres = *PremieresValeursIntermediaires();
    const bool interdire = InterdictionDansAppliquer();
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const bool impose = cousin.Diagnostic == DiagOccupeVerrouilleDure;
    for (uint32_t x = cousin.Place; x <= cousin.Fin; ++x) {
        (impose ? FOuGroupeSalleOccupeVerrouille : FOuGroupeSalleOccupe)[x].AjouterDomaine(cousin.Semaines);
        FGenants->AjouterGenant(cousin.Cours->NumeroCoursPere, int32_t(x), cousin.Semaines);
        PlagerViolation(x, x + (duree ? duree - 1 : 0), pvTransitoire, CSansDemiPension, CSansDemiPension);
        for (uint64_t b = cousin.Semaines.Semaines(); b; b &= b - 1) {
            const uint32_t w = uint32_t(std::countr_zero(b));
            const TypeDiagnostic diagnostic = FOuGroupeSalleOccupeVerrouille[x].Contient(w) ? DiagOccupeVerrouilleDure
                                              : FOuGroupeSalleOccupe[x].Contient(w)        ? DiagOccupe
                                                                                           : DiagAucun;
            GenantsALaPlace(x, w);
            libres.DecrementerValSurPlaceLimitee(w, x, duree, contexte.CoursAEvaluerPlus.Masque, 1, diagnostic,
                                                 DiagnoPourRessource, FGenantsSemaine, interdire);
        }
    }
}

bool TContrainteNonSimultaneiteGroupeDeSalles::SansEpuisement(std::span<const uint32_t> ACousins, int32_t AIndiceMax,
                                                              const TypeDomaine& ADomaine,
                                                              TypeMarcheSansEpuisement& AMarche) {
    const TContexteContraintesCours* contexte = ContexteCours();
    // A relaxed grid's thresholds start at 1 and move only when an interdiction is relaxed: as
    // long as no place runs out, its walk leaves what the plain grid's does.
    if (!contexte || !InterdictionDansAppliquer() || TraceCalculActive(tcEvaluationContraintes)) return false;
    const TypeCousinPrepare* prepares = contexte->CousinsPrepares(ACousins);
    if (!prepares) return false;
    // The allowance Initialiser gives each place and week; a place runs out at its n-th cousin
    // (at the first when there is none).
    const int32_t occurrences = OccurrencesComptees();
    const int32_t necessaires = contexte->NbOccurrencesRessourceNecessaires;
    // A course needing more than the room has is barred from the whole week by Initialiser:
    // that case is left to the walk.
    if (occurrences < necessaires) return false;
    const uint32_t n = uint32_t(occurrences - necessaires + 1);
    constexpr uint32_t CComptesMax = 64; // beyond, the walk is left to count
    if (n > CComptesMax) return false;
    const uint32_t places = contexte->InfoBase.PlacesParSemaine;
    FComptes.assign(size_t(n) * places, 0);
    const TypeDomainesFrequences& frequences = FBaseXiBrv->ParametresAnnee()->DomainesFrequences();
    const int32_t dernier = std::min<int32_t>(AIndiceMax, int32_t(ACousins.size()) - 1);
    for (int32_t i = 0; i <= dernier; ++i) {
        // As the walk reads the cousin (its weeks within the evaluated ones), then as Appliquer
        // does (LireCousinCourant and the day to evaluate).
        const TypeCousinPrepare& p = prepares[i];
        if (!p.Lien) continue;
        const TypeDomaine lues = ADomaine * TypeDomaine::DepuisBits(p.Semaines);
        if (lues.EstVide()) continue;
        AMarche.DernierLu = i;
        const TypeCours& c = *p.Cours;
        const uint32_t place = contexte->PlaceVraieCousin(c);
        if (place >= places || c.Duree == 0) continue;
        const uint32_t fin = std::min(place + c.Duree - 1, places - 1);
        const uint64_t semaines = (lues * frequences[GenrePeriodeEnFrequencePlace(c.Periode)]).Semaines();
        if (!contexte->JourDeLaPlaceEstAEvaluer(place) || semaines == 0) continue;
        AMarche.Decremente = true;
        for (uint32_t x = place; x <= fin; ++x) {
            // The weeks reaching count k are those at k - 1 before, within this cousin's.
            for (uint32_t k = n; k > 1; --k)
                FComptes[size_t(k - 1) * places + x] |= FComptes[size_t(k - 2) * places + x] & semaines;
            FComptes[x] |= semaines;
            if (FComptes[size_t(n - 1) * places + x]) return false;
        }
    }
    return true;
}

void TContrainteNonSimultaneiteGroupeDeSalles::AppliquerSurCousins(std::span<const uint32_t> ACousins,
                                                                   int32_t AIndiceMax, const TypeDomaine& ADomaine,
                                                                   TValeursPlaces& AValeursPlaces) {
    TypeMarcheSansEpuisement marche;
    if (!CompterAvantDAppliquer || !SansEpuisement(ACousins, AIndiceMax, ADomaine, marche)) {
        TContrainteIndirecteCours::AppliquerSurCousins(ACousins, AIndiceMax, ADomaine, AValeursPlaces);
        return;
    }
    ++ParcoursEvites;
    // What the walk leaves: the violation prepared, over-diagnosis as the option says, the
    // gênant record of the last cousin read current, the just-notified sets emptied by any
    // decrement, and no violable on a relaxed grid. The allowances Initialiser would give and the
    // intermediate grid it would borrow are not needed: nothing is decremented.
    TContexteContraintesCours& contexte = *ContexteCours();
    if (marche.DernierLu >= 0) {
        const TypeCousinPrepare& p = contexte.CousinsPrepares(ACousins)[marche.DernierLu];
        contexte.AccederPlacesGenantes(p.Lien->NumeroCours, *p.Cours, p.Lien->GenreRessource,
                                       p.Lien->NumeroRessource);
    }
    if (marche.Decremente) AValeursPlaces.ViderPlacesJusteNotifiees();
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    AValeursPlaces.ActiverSurdiagnostic(OptionsVeltrane.evaluateur.activer_surdiagnostics);
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    if (!FToutInterdit && !InterdictionDansAppliquer()) {
        const TValeursIntermediaires& libres = *PremieresValeursIntermediaires();
        const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
        const uint32_t parJour = contexte.InfoBase.PlacesParJour;
        const uint32_t duree = contexte.CoursAEvaluer.Duree;
        // A room added or standing in for another takes one more occurrence.
        const int32_t enPlus = NbOccurrencesEnPlus;
        if (duree > 0 && duree <= parJour)
            for (uint64_t b = ADomaine.Semaines(); b; b &= b - 1) {
                const uint32_t w = uint32_t(std::countr_zero(b));
                for (uint32_t jour = 0; jour < contexte.InfoBase.JoursParSemaine; ++jour) {
                    if (!contexte.JourEstAEvaluer(jour)) continue;
                    const uint32_t debutJour = jour * parJour;
                    for (uint32_t s = debutJour; s <= debutJour + parJour - duree; ++s) {
                        TypeDiagnostic diagnostic = DiagAucun;
                        for (uint32_t y = s; y < s + duree && diagnostic != DiagOccupeVerrouilleDure; ++y) {
                            const int32_t besoin =
                                (masque ? masque->GetNombreNecessairesHebdomadaire(w, y - s) : 1) + enPlus;
                            if (besoin > libres.GetValeur(w, y))
                                diagnostic = FOuGroupeSalleOccupeVerrouille[y].Contient(w) ? DiagOccupeVerrouilleDure
                                                                                           : DiagOccupe;
                        }
                        if (diagnostic == DiagAucun) continue;
                        PlagerViolation(s, s + duree - 1, pvTransitoire, CSansDemiPension, CSansDemiPension);
                        GenantsALaPlace(s, w);
                        AValeursPlaces.InterdirePlace(w, s, diagnostic, DiagnoPourRessource, true, FGenantsSemaine, 0,
                                                      0);
                        AValeursPlaces.InterdirePlace(w, s, DiagPicOccupation, DiagnoPourRessource, true, {}, 0, 0);
                    }
                }
            }
    }
    if (FGenants) FGenants->Vider();
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
