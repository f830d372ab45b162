#include "engine/grid/ValeursPlacesAssouplies.h"

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/Assouplissement.h"
#include "engine/constraints/ContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/OutilsGrille.h"
#include "engine/violations/ClassesViolation.h"
#include "engine/violations/ViolationPotentielle.h"
#include "engine/violations/ViolationsPourAssouplissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

#include <algorithm>

using outils_grille::BitsSemaine;
using outils_grille::PourChaqueSemaine;
using outils_grille::TEnTest;

std::unique_ptr<TReserveVI> G_ReserveVIAssouplie;

namespace {

constexpr TypeDiagnostics DiagnosticsViolables() {
    TypeDiagnostics d = TypeDiagnostics::Range(DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ) +
                        TypeDiagnostics::Range(DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) +
                        TypeDiagnostics::Range(DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) +
                        TypeDiagnostics::Range(DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir);
    for (TypeDiagnostic x : {DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, DiagSuccessionMatiere,
                             DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                             DiagDemiPensionPasDeService, DiagPicOccupation, DiagOrdreHebdo, DiagJoursEcourtesGarantis,
                             DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee})
        d.Include(x);
    return d;
}
constexpr TypeDiagnostics CDiagnosticsViolables = DiagnosticsViolables();

bool RetenirViolationsPotentielles() {
    return G_ViolationsPourAssouplissement && G_ViolationsPourAssouplissement->RetenirViolationsPotentielles();
}

} // namespace

bool EstDiagnosticViolable(TypeDiagnostic ADiagnostic) { return CDiagnosticsViolables.Contains(ADiagnostic); }

// ---------------------------------------------------------------------------------------------
// TValeursIntermediairesAssouplies

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(TValeursPlaces* AValPlaces)
    : TValeursIntermediaires(AValPlaces), FDomaineInterdictionFerme(AValPlaces->NombrePlaces()),
      FSeuilsAssouplis(std::make_unique<TValeursHebdoParPlace>(AValPlaces->NombrePlaces())) {
    // A grid used before its first InitialiserValeurs counts as a plain one.
    FSeuilsAssouplis->InitialiserValeurs(1, CDomainePlein);
}

TValeursIntermediairesAssouplies::~TValeursIntermediairesAssouplies() = default;

TValeursPlacesAssouplies* TValeursIntermediairesAssouplies::ValeursPlacesAssouplies() const {
    return ValeursPlaces() ? ValeursPlaces()->GrilleAssouplie() : nullptr;
}

TViolable* TValeursIntermediairesAssouplies::ViolableCourant() const {
    TValeursPlacesAssouplies* grille = ValeursPlacesAssouplies();
    return grille ? grille->ContrainteViolable() : nullptr;
}

void TValeursIntermediairesAssouplies::SetValeur(uint32_t ASemaine, uint32_t APlace, int32_t AVal) {
    TValeursIntermediaires::SetValeur(ASemaine, APlace, AVal);
    if (AVal < FSeuilsAssouplis->GetValeur(ASemaine, APlace)) FSeuilsAssouplis->SetValeur(ASemaine, APlace, AVal);
}

void TValeursIntermediairesAssouplies::SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                           int32_t AVal) {
    TValeursIntermediaires::SetValeurSurDomaine(ADomaine, APlace, AVal);
    if (ADomaine.Semaines() && AVal < FSeuilsAssouplis->GetValeurMaxSurDomaine(ADomaine, APlace))
        FSeuilsAssouplis->SetValeurSurDomaine(ADomaine, APlace, AVal);
}

void TValeursIntermediairesAssouplies::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
    TValeursIntermediaires::InitialiserValeurs(AValeur, ADomaine);
    FSeuilsAssouplis->Vider();
    FSeuilsAssouplis->InitialiserValeurs(1, ADomaine);
    FDomaineInterdictionFerme.Vider();
    FAssouplissement = nullptr;
    TValeursPlacesAssouplies* grille = ValeursPlacesAssouplies();
    TViolable* violable = grille ? grille->ContrainteViolable() : nullptr;
    TJeuDAssouplissements* jeu = grille ? grille->Assouplissements() : nullptr;
    if (violable && jeu && jeu->JeuActif && grille->Contexte)
        FAssouplissement =
            jeu->Element(violable->DiagnosticPourViolation(), grille->Contexte->RessourceAEvaluer.Genre, ADomaine);
}

int32_t TValeursIntermediairesAssouplies::Seuil(uint32_t ASemaine, uint32_t APlace) const {
    return FSeuilsAssouplis->GetValeur(ASemaine, APlace);
}

template <class F>
auto TValeursIntermediairesAssouplies::CommeResponsable(F AFaire) {
    TViolable* violable = ViolableCourant();
    if (!violable) return AFaire();
    struct TRemise {
        TViolable* V;
        ~TRemise() { V->ValeursIntermediairesResponsable = nullptr; }
    } remise{violable};
    violable->ValeursIntermediairesResponsable = this;
    return AFaire();
}

bool TValeursIntermediairesAssouplies::DecrementerEtInterdire(uint32_t ASemaine, uint32_t APlace,
                                                              TypeDiagnostic ACauseDiagno,
                                                              TypeGenreDiagnostic AGenreDiagno,
                                                              const TypeArgsEtendus& AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::DecrementerEtInterdire(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    });
}

TypeDomaine TValeursIntermediairesAssouplies::DecrementerEtInterdireSurDomaine(const TypeDomaine& ADomaine,
                                                                               uint32_t APlace,
                                                                               TypeDiagnostic ACauseDiagno,
                                                                               TypeGenreDiagnostic AGenreDiagno,
                                                                               const TypeArgsEtendus& AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::DecrementerEtInterdireSurDomaine(ADomaine, APlace, ACauseDiagno, AGenreDiagno,
                                                                        AArgs);
    });
}

bool TValeursIntermediairesAssouplies::EffacerBitsEtInterdire(uint32_t ASemaine, uint32_t APlace,
                                                              TypeDiagnostic ACauseDiagno,
                                                              TypeGenreDiagnostic AGenreDiagno,
                                                              const TypeArgsEtendus& AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::EffacerBitsEtInterdire(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    });
}

TypeDomaine TValeursIntermediairesAssouplies::EffacerBitsEtInterdireSurDomaine(const TypeDomaine& ADomaine,
                                                                               uint32_t APlace,
                                                                               TypeDiagnostic ACauseDiagno,
                                                                               TypeGenreDiagnostic AGenreDiagno,
                                                                               const TypeArgsEtendus& AArgs) {
    return CommeResponsable([&] {
        return TValeursIntermediaires::EffacerBitsEtInterdireSurDomaine(ADomaine, APlace, ACauseDiagno, AGenreDiagno,
                                                                        AArgs);
    });
}

bool TValeursIntermediairesAssouplies::Reincrementer(uint32_t ASemaine, uint32_t APlace, bool AForcee) {
    if (FDomaineInterdictionFerme.GetDomaine(APlace).Contient(ASemaine)) return false;
    int32_t increment = 0;
    if (FAssouplissement &&
        FAssouplissement->CalculerReincrement(ASemaine, APlace, AForcee, ViolableCourant(), increment)) {
        FSeuilsAssouplis->IncrementerValeur(ASemaine, APlace, -increment);
        return true;
    }
    FDomaineInterdictionFerme.Ajouter(ASemaine, APlace);
    return false;
}

TypeDomaine TValeursIntermediairesAssouplies::ReincrementerSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                      const TypeDomaine& ADomaineForce) {
    TypeDomaine resultat = (ADomaine + ADomaineForce) - FDomaineInterdictionFerme.GetDomaine(APlace);
    PourChaqueSemaine(resultat.Semaines(), [&](uint32_t w) {
        if (!Reincrementer(w, APlace, ADomaineForce.Contient(w))) resultat.EnleverSemaine(w);
    });
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// TValeursPlacesAssouplies

TValeursPlacesAssouplies::TValeursPlacesAssouplies(const TypeInfoGrilleCalcul& AInfoBase,
                                                   TJeuDAssouplissements* AAssouplissements)
    : TValeursPlaces(AInfoBase), FAssouplissements(AAssouplissements), FViolations(AInfoBase.PlacesParSemaine) {
    FPlacesAvecViolations.reserve(AInfoBase.PlacesParSemaine);
}

TValeursPlacesAssouplies::~TValeursPlacesAssouplies() = default;

void TValeursPlacesAssouplies::ViderViolations() {
    // The lists stay allocated from one evaluation to the next; an empty list is no list.
    for (uint32_t p : FPlacesAvecViolations) FViolations[p]->clear();
    FPlacesAvecViolations.clear();
    FListeParcours = nullptr;
    FIndiceParcours = 0;
    OublierReponsesGestion();
}

void TValeursPlacesAssouplies::OublierReponsesGestion() {
    FSemblablesRessources.clear();
    FSemblables.clear();
    FGestionSansListes = false;
    FBaseEvaluation = nullptr;
    FBaseConnue = false;
}

TBaseXiBrv* TValeursPlacesAssouplies::BaseEvaluation() {
    if (!FBaseConnue) {
        FBaseEvaluation = BaseXiMoteur();
        FMaxDiagnostics =
            FBaseEvaluation ? FBaseEvaluation->ParametresCalculateur()->Valeurs().MaxContraintesParRessource : 0;
        FBaseConnue = true;
    }
    return FBaseEvaluation;
}

bool TValeursPlacesAssouplies::ViolationsSemblables(const TypeIdentiteViolation& AIdentite, uint32_t ASaufCours,
                                                    std::span<const TypeViolationSemblable>& AListe) {
    if (FGestionSansListes) return false;
    const auto liste = [&](const TypeSemblablesRessource& AR) {
        AListe = std::span<const TypeViolationSemblable>(FSemblables).subspan(AR.Debut, AR.Fin - AR.Debut);
        return true;
    };
    for (const TypeSemblablesRessource& r : FSemblablesRessources)
        if (r.Numero == AIdentite.FNumeroRessource && r.Genre == AIdentite.FGenreRessource &&
            r.Diagnostic == AIdentite.FDiagnostic && r.SaufCours == ASaufCours)
            return liste(r);
    const uint32_t debut = uint32_t(FSemblables.size());
    if (!G_ViolationsPourAssouplissement->ListerViolationsSemblables(
            AIdentite.FGenreRessource, AIdentite.FNumeroRessource, AIdentite.FDiagnostic, ASaufCours, FSemblables)) {
        FSemblables.resize(debut);
        FGestionSansListes = true;
        return false;
    }
    FSemblablesRessources.push_back({AIdentite.FGenreRessource, AIdentite.FNumeroRessource, AIdentite.FDiagnostic,
                                     ASaufCours, debut, uint32_t(FSemblables.size())});
    return liste(FSemblablesRessources.back());
}

void TValeursPlacesAssouplies::Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                                           const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
    FContrainteViolable = nullptr;
    TValeursPlaces::Initialiser(AContexte, ADiagnostics, ADomaine, AAvecSurDiagnostic);
    ViderViolations();
}

void TValeursPlacesAssouplies::Copier(const TValeursPlaces& ASource) {
    TValeursPlaces::Copier(ASource);
    if (!FAssouplissements)
        if (const TValeursPlacesAssouplies* source = ASource.GrilleAssouplie())
            FAssouplissements = source->FAssouplissements;
    ViderViolations();
}

void TValeursPlacesAssouplies::SetContrainteViolable(TViolable* AViolable) {
    FContrainteViolable = AViolable && EstDiagnosticViolable(AViolable->DiagnosticPourViolation()) &&
                                  (GestionViolationsActive() || RetenirViolationsPotentielles())
                              ? AViolable
                              : nullptr;
}

TValeursIntermediaires* TValeursPlacesAssouplies::InstancierValeursIntermediaires() {
    if (!G_ReserveVIAssouplie) G_ReserveVIAssouplie = std::make_unique<TReserveVI>();
    if (TValeursIntermediaires* vi = G_ReserveVIAssouplie->ChercherInstance(this)) return vi;
    auto nouvelle = std::make_unique<TValeursIntermediairesAssouplies>(this);
    TValeursIntermediaires* vi = nouvelle.get();
    G_ReserveVIAssouplie->AjouterInstance(std::move(nouvelle));
    return vi;
}

void TValeursPlacesAssouplies::ViderValeursIntermediaires() { ViderReservesValeursIntermediaires(); }

void TValeursPlacesAssouplies::ViderReservesValeursIntermediaires() {
    if (G_ReserveVIAssouplie) {
        if (TraceCalculActive(tcProfilage))
            TracerLigneCalcul(u"UReserveVIAssouplie.Count avant clear = " +
                              IntToStr(int32_t(G_ReserveVIAssouplie->Count())));
        G_ReserveVIAssouplie->Vider();
    }
    ViderReserveVI();
}

uint32_t TValeursPlacesAssouplies::CoursSousEvaluation() const {
    return Contexte ? Contexte->CoursAEvaluer.Numero : CoursEvalue.Numero;
}

const TValeursPlacesAssouplies::TListeViolations* TValeursPlacesAssouplies::ViolationsALaPlace(uint32_t APlace) const {
    if (APlace >= FViolations.size() || !FViolations[APlace] || FViolations[APlace]->empty()) return nullptr;
    return FViolations[APlace].get();
}

void TValeursPlacesAssouplies::AjouterViolation(const TypeDomaine& ADomaine, uint32_t APlace,
                                                TViolationPotentielle*& AViolation,
                                                std::unique_ptr<TViolationPotentielle> ANouvelle) {
    AViolation = nullptr;
    if (!ANouvelle || APlace >= FViolations.size()) return;
    ANouvelle->SetDomaine(ANouvelle->Domaine() * ADomaine);
    if (ANouvelle->Domaine().EstVide()) return;
    std::unique_ptr<TListeViolations>& liste = FViolations[APlace];
    if (!liste) liste = std::make_unique<TListeViolations>();
    if (liste->empty()) FPlacesAvecViolations.push_back(APlace);
    for (const std::unique_ptr<TViolationPotentielle>& v : *liste)
        if (v->EstFusionnableAvec(*ANouvelle)) {
            v->SetDomaine(v->Domaine() + ANouvelle->Domaine());
            AViolation = v.get();
            return;
        }
    AViolation = ANouvelle.get();
    liste->push_back(std::move(ANouvelle));
}

TValeursPlacesAssouplies::TypeResultatAssouplissement
TValeursPlacesAssouplies::EvaluerAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace) {
    TypeResultatAssouplissement r;
    r.Interdites = ADomaine;
    TypePreViolation pre;
    TypeDeltaSeuilViolation delta;
    FContrainteViolable->SurRequeteViolation(pre, delta, r.Increment);
    TViolationPotentielle* violation = nullptr;
    AjouterViolation(ADomaine, APlace, violation, InstancierViolation(pre));
    if (!violation) return r;
    const TypeDiagnostic diagnostic = violation->Identite().FDiagnostic;
    TEnTest enTest(tcEvaluationInterdiction, APlace, diagnostic);
    r.Assouplies = DomaineAssouplissable(ADomaine, *violation, delta, APlace) * ADomaine;
    r.Interdites = ADomaine - r.Assouplies;
    if (!r.Assouplies.EstVide() && TraceCalculActive(tcEvaluationInterdiction))
        TracerFormatCalcul(u"         !assouplissement%s place %u dom %s diag %s",
                           {G_ValeursPlaces.get() == this ? u" G_ValeursPlaces" : u"", APlace,
                            r.Assouplies.ToString(), DiagnosticEnChaineCourte(diagnostic)});
    return r;
}

TypeDomaine TValeursPlacesAssouplies::DomaineAssouplissable(const TypeDomaine& ADomaine,
                                                            TViolationPotentielle& AViolation,
                                                            const TypeDeltaSeuilViolation& ADelta, uint32_t APlace) {
    TAssouplissement* a = FAssouplissements ? FAssouplissements->Element(AViolation) : nullptr;
    if (!a || !GestionViolationsActive()) return CDomaineVide;
    IViolationsPourAssouplissement& gestion = *G_ViolationsPourAssouplissement;
    const TypeIdentiteViolation& id = AViolation.Identite();
    TBaseXiBrv* base = BaseEvaluation();
    const TypeDomaine d = AViolation.Domaine() * ADomaine;

    TypeDomaine forcees;
    int32_t nombreForcees = 0;
    if (gestion.AvecViolationsForcees()) {
        const TypeViolationForcee* forcee = gestion.ChercherViolationForcee(id);
        if (!forcee && id.FGenreRessource == PartieDivision && base) {
            TypePartieDeClasse partie{};
            if (base->XiPartieDeClasse()->TryLireArticle(id.FNumeroRessource, partie)) {
                TypeIdentiteViolation classe = id;
                classe.FGenreRessource = Classe;
                classe.FNumeroRessource = partie.NumeroClasse;
                forcee = gestion.ChercherViolationForcee(classe);
            }
        }
        if (forcee && !(forcee->FDomaineForce * d).EstVide()) {
            forcees = forcee->FDomaineForce * d;
            nombreForcees = gestion.NombreDeViolationsForceesFixees(
                forcee->FIdentite.FGenreRessource, forcee->FIdentite.FNumeroRessource, id.FDiagnostic, d);
        }
    }
    if (!FAssouplissements->JeuActif || !a->Actif()) return CDomaineVide;

    const uint32_t cours = CoursSousEvaluation();
    const int32_t limite = std::max<int32_t>(a->NbViolationsAutoriseesParRessource(), nombreForcees);
    std::span<const TypeViolationSemblable> semblables;
    const bool avecListe = ViolationsSemblables(id, cours, semblables);
    const int32_t nombre = avecListe ? NombreDeViolationsSemblables(semblables, id, d, cours)
                                     : gestion.NombreDeViolationsSemblables(id, d, cours);
    if (nombre >= limite) return CDomaineVide;

    const uint32_t maxDiagnostics = FMaxDiagnostics;
    bool ok = true;
    if (maxDiagnostics > 0) {
        TypeDiagnostics s = gestion.DiagnosticsViolesPourRessource(id.FGenreRessource, id.FNumeroRessource, d, cours);
        s.Include(id.FDiagnostic);
        if (const TListeViolations* liste = ViolationsALaPlace(APlace))
            for (const auto& autre : *liste)
                if (autre.get() != &AViolation && autre->ConcerneLaMemeRessourceQue(id))
                    s.Include(autre->Identite().FDiagnostic);
        ok = uint32_t(s.Count()) <= maxDiagnostics;
    }
    ok = ok && !(avecListe ? ViolationSemblableMemesJours(semblables, id, d, cours)
                           : gestion.ViolationSemblableMemesJours(id, d, cours));

    TypeDomaine p = ok && a->ConditionEnPlus(id) ? ADomaine : CDomaineVide;
    if (!ADelta.FRespecte) {
        if (!a->DansSeuilPlus(ADelta)) p = CDomaineVide;
        if (!forcees.EstVide() && !a->DansSeuilForce(ADelta, forcees)) forcees = CDomaineVide;
    }
    if (p.EstVide() && forcees.EstVide()) return CDomaineVide;
    if (TValeursIntermediaires* vi = FContrainteViolable->ValeursIntermediairesResponsable)
        if (auto* assouplie = dynamic_cast<TValeursIntermediairesAssouplies*>(vi))
            return assouplie->ReincrementerSurDomaine(p, APlace, forcees);
    return p + forcees;
}

void TValeursPlacesAssouplies::NoterAssouplissement(const TypeDomaine& ASemaines, uint32_t APlace,
                                                    int32_t AIncrement, TypeDiagnostic ACauseDiagno,
                                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
    const uint64_t semaines = ASemaines.Semaines();
    if (!semaines) return;
    if (uint32_t(ACauseDiagno) <= 71) {
        TypeDiagnosticsHebdo& ligne = LigneDiagnosticsEcrite(APlace);
        PourChaqueSemaine(semaines, [&](uint32_t w) { ligne[w - 1].Include(ACauseDiagno); });
    }
    MarquerEcrit(APlace, semaines);
    if (AIncrement) IncrementerValeur(ASemaines, APlace, AIncrement);
    PreparerEnsembles(APlace);
    FPlacesSuspectes.Donnees()[APlace].AjouterDomaine(ASemaines);
    NoterJusteNotifiee(APlace);
    FPlacesJusteSuspectes.Donnees()[APlace].AjouterDomaine(ASemaines);
    if (FDiagnostics && G_DiagnosticsAssouplis)
        G_DiagnosticsAssouplis->Ajouter(ASemaines, APlace, ACauseDiagno, AGenreDiagno, AArgs.Mat1, AArgs.Mat2);
}

bool TValeursPlacesAssouplies::NoterInterdiction(uint32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
    if (FContrainteViolable && EstDiagnosticViolable(ACauseDiagno)) {
        const TypeDomaine semaine = TypeDomaine::DepuisBits(BitsSemaine(ASemaine) & MasqueBitsDomaine);
        const TypeResultatAssouplissement r = EvaluerAssouplissement(semaine, APlace);
        if (r.Assouplies.Contient(ASemaine)) {
            NoterAssouplissement(semaine, APlace, r.Increment, ACauseDiagno, AGenreDiagno, AArgs);
            return true;
        }
    }
    TValeursPlaces::NoterInterdiction(ASemaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    return true;
}

TypeDomaine TValeursPlacesAssouplies::NoterInterdictionSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                  TypeDiagnostic ACauseDiagno,
                                                                  TypeGenreDiagnostic AGenreDiagno,
                                                                  const TypeArgsEtendus& AArgs) {
    if (ADomaine.Semaines() == 0) return CDomaineVide;
    if (!FContrainteViolable)
        return TValeursPlaces::NoterInterdictionSurDomaine(ADomaine, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    const TypeResultatAssouplissement r = EvaluerAssouplissement(ADomaine, APlace);
    TypeDomaine resultat;
    if (!r.Interdites.EstVide())
        resultat = TValeursPlaces::NoterInterdictionSurDomaine(r.Interdites, APlace, ACauseDiagno, AGenreDiagno, AArgs);
    NoterAssouplissement(r.Assouplies, APlace, r.Increment, ACauseDiagno, AGenreDiagno, AArgs);
    return resultat;
}

void TValeursPlacesAssouplies::ViolationDelocalisee(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                    uint32_t ADuree, const TMasqueCours* AMasque,
                                                    std::span<const TypeDomaine> AExclus, TypeDiagnostic,
                                                    TypeGenreDiagnostic) {
    uint32_t premier, dernier;
    if (!FContrainteViolable || ADomaine.EstVide() || AFin < ADebut ||
        !Parcours(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, premier, dernier))
        return;
    TypePreViolation pre;
    TypeDeltaSeuilViolation delta;
    int32_t increment;
    FContrainteViolable->SurRequeteViolation(pre, delta, increment);
    const uint32_t debutJour = DebutJour(ADebut);
    for (uint32_t s = premier; s <= dernier; ++s) {
        const TypeDomaine semaines = FSemainesDepart[s - debutJour] - TypeDomaine::DepuisBits(BitsSuspectes(s));
        if (semaines.EstVide()) continue;
        TViolationPotentielle* violation;
        AjouterViolation(semaines, s, violation, InstancierViolation(pre));
    }
}

void TValeursPlacesAssouplies::ViolationDelocalisee(uint32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                                                    uint32_t ADuree, const TMasqueCours* AMasque,
                                                    std::span<const TypeDomaine> AExclus, TypeDiagnostic ACauseDiagno,
                                                    TypeGenreDiagnostic AGenreDiagno) {
    ViolationDelocalisee(TypeDomaine::DepuisBits(BitsSemaine(ASemaine) & MasqueBitsDomaine), ADebut, AFin, ADuree,
                         AMasque, AExclus, ACauseDiagno, AGenreDiagno);
}

TViolationPotentielle* TValeursPlacesAssouplies::PremiereViolationALaPlace(uint32_t APlace) {
    FListeParcours = APlace < FViolations.size() ? FViolations[APlace].get() : nullptr;
    FIndiceParcours = 0;
    return ViolationSuivanteMemePlace();
}

TViolationPotentielle* TValeursPlacesAssouplies::ViolationSuivanteMemePlace() {
    while (FListeParcours && FIndiceParcours < int32_t(FListeParcours->size()))
        if (TViolationPotentielle* v = (*FListeParcours)[size_t(FIndiceParcours++)].get()) return v;
    return nullptr;
}

void TValeursPlacesAssouplies::TransfererViolationsDe(TValeursPlacesAssouplies& ASource, const TypeDomaine&,
                                                      uint32_t APlace) {
    if (APlace >= FViolations.size()) return;
    if (FViolations[APlace]) FViolations[APlace]->clear();
    if (APlace >= ASource.FViolations.size() || !ASource.FViolations[APlace] || ASource.FViolations[APlace]->empty())
        return;
    std::unique_ptr<TListeViolations>& liste = FViolations[APlace];
    if (!liste) liste = std::make_unique<TListeViolations>();
    if (std::find(FPlacesAvecViolations.begin(), FPlacesAvecViolations.end(), APlace) == FPlacesAvecViolations.end())
        FPlacesAvecViolations.push_back(APlace);
    for (auto& v : *ASource.FViolations[APlace]) liste->push_back(std::move(v));
    ASource.FViolations[APlace]->clear();
}

String TValeursPlacesAssouplies::StrNumerosViolations(const TypeDomaine& ADomaine, uint32_t APlace) const {
    String s;
    if (const TListeViolations* liste = ViolationsALaPlace(APlace))
        for (const auto& v : *liste)
            if (!v->Domaine().EstDisjoint(ADomaine)) s += u":" + IntToStr(int32_t(v->Identite().FDiagnostic));
    return s;
}
