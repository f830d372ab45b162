#include "engine/constraints/ContraintesCours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/options/WinOptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/TableauDomaine.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <cstring>
#include <optional>

TLX_CLASS_IMPL(TViolable)
TLX_CLASS_IMPL(TContrainteCours)
TLX_CLASS_IMPL(TContrainteIndirecteCours)

namespace {

constexpr uint32_t CSansFinMatin = 0xFFFFFFFF;

const TypeInfoGrilleCalcul* InfoGrilleDe(const TContrainte* AContrainte) {
    const TContexteContraintes* contexte = AContrainte ? AContrainte->Contexte() : nullptr;
    return contexte ? &contexte->InfoBase : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TViolable

TViolable::TViolable(TypeDiagnostic ADiagnostic, TContrainte* AMere)
    : FDiagnosticPourViolation(ADiagnostic), FContrainteMere(AMere) {}

uint32_t TViolable::PlacesParSemaine() const {
    const TypeInfoGrilleCalcul* info = InfoGrilleDe(FContrainteMere);
    return info ? info->PlacesParSemaine : 0;
}

uint32_t TViolable::PlacesParJour() const {
    const TypeInfoGrilleCalcul* info = InfoGrilleDe(FContrainteMere);
    return info ? info->PlacesParJour : 0;
}

void TViolable::PreparerViolation(const TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    std::memset(static_cast<void*>(&PreViolation), 0, sizeof PreViolation);
    PreViolation.FIdentite.FDiagnostic = FDiagnosticPourViolation;
    PreViolation.FIdentite.FPremierJour = 0;
    PreViolation.FIdentite.FDernierJour = 6;
    PreViolation.FIdentite.FPlage = pvInvalide;
    if (const TContexteContraintes* contexte = AValeursPlaces.Contexte) {
        PreViolation.FIdentite.FGenreRessource = contexte->RessourceAEvaluer.Genre;
        PreViolation.FIdentite.FNumeroRessource = contexte->RessourceAEvaluer.Numero;
    }
    PreViolation.FDomaine = ADomaine;
    PreViolation.FDureeDP = AValeursPlaces.InfoBase().PlacesParSemaine;
    std::memset(static_cast<void*>(&DeltaSeuilViolation), 0, sizeof DeltaSeuilViolation);
    DeltaSeuilViolation.FRespecte = true;
    // The relaxed grid records violations through its current violable.
    if (TValeursPlacesAssouplies* assouplie = AValeursPlaces.GrilleAssouplie()) assouplie->SetContrainteViolable(this);
}

TViolable::TypeViolationPreparee TViolable::ViolationPreparee(const TValeursPlaces& AValeursPlaces) const {
    return {PreViolation, DeltaSeuilViolation, AValeursPlaces.GrilleAssouplie()};
}

// Inline in the walk over the cousins, its one caller, at each cousin.
inline void TViolable::PreparerViolation(const TypeViolationPreparee& AModele, const TypeDomaine& ADomaine) {
    PreViolation = AModele.PreViolation;
    PreViolation.FDomaine = ADomaine;
    DeltaSeuilViolation = AModele.DeltaSeuilViolation;
    if (AModele.Assouplie) AModele.Assouplie->SetContrainteViolable(this);
}

void TViolable::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                                uint32_t AFinMatin, uint32_t ADebutSoir) {
    const uint32_t parJour = PlacesParJour();
    const uint32_t aucune = PlacesParSemaine();
    PreViolation.FDebutComplicite = ADebutComplicite;
    PreViolation.FDureeComplicite = AFinComplicite - ADebutComplicite + 1;
    PreViolation.FIdentite.FPremierJour = TypeJourViole(parJour ? ADebutComplicite / parJour : 0);
    PreViolation.FIdentite.FDernierJour = TypeJourViole(parJour ? AFinComplicite / parJour : 0);
    PreViolation.FIdentite.FPlage = APlage;
    PreViolation.FDureeDP = 0;
    const uint32_t debutJour = parJour ? ADebutComplicite / parJour * parJour : 0;
    if (AFinMatin == CSansFinMatin || ADebutSoir == AFinMatin) {
        PreViolation.FDebutDP = aucune;
    } else if (ADebutSoir < AFinMatin) {
        PreViolation.FDebutDP = aucune;
        const TBaseXiBrv* base = FContrainteMere ? FContrainteMere->BaseXiBrv() : nullptr;
        if (base && base->ParametresGrille()) {
            const TParametresGrille& grille = *base->ParametresGrille();
            // In week places, as in the other branch: the lunch break of the violation's day.
            if (grille.DemiPension().FActivation &&
                grille.JoursConcernesDemiPension(PreViolation.FIdentite.FPremierJour))
                PreViolation.FDebutDP = debutJour + grille.DemiPension().FDebutDemiPension;
        }
    } else {
        PreViolation.FDebutDP = debutJour + AFinMatin;
        PreViolation.FDureeDP = ADebutSoir - AFinMatin;
    }
}

void TViolable::PlagerViolationSemaine() {
    const TypeInfoGrilleCalcul* info = InfoGrilleDe(FContrainteMere);
    const uint32_t places = info ? info->PlacesParSemaine : 0;
    PreViolation.FDebutComplicite = 0;
    PreViolation.FDureeComplicite = places;
    PreViolation.FIdentite.FPremierJour = 0;
    PreViolation.FIdentite.FDernierJour =
        TypeJourViole(info && info->JoursParSemaine ? info->JoursParSemaine - 1 : 0);
    PreViolation.FIdentite.FPlage = pvSemaine;
    PreViolation.FDebutDP = places;
    PreViolation.FDureeDP = 0;
}

void TViolable::SurRequeteViolation(TypePreViolation& APreViolation,
                                    TypeDeltaSeuilViolation& ADeltaSeuilViolation,
                                    int32_t& AIncrement) const {
    APreViolation = PreViolation;
    ADeltaSeuilViolation = DeltaSeuilViolation;
    AIncrement = 0;
}

// ---------------------------------------------------------------------------------------------
// TContrainteCours

TContrainteCours::TContrainteCours(const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainte(BaseXiMoteur(), AContrainteMere, ADiagnostics),
      FViolable(std::make_unique<TViolable>(ADiagnosticPourViolation, this)) {}

TContrainteCours::~TContrainteCours() = default;

void TContrainteCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContrainteIndirecteCours

TContrainteIndirecteCours::TContrainteIndirecteCours(const TypeDiagnostics& ADiagnostics,
                                                     TypeDiagnostic ADiagnosticPourViolation,
                                                     TContrainte* AContrainteMere)
    : TContrainteIndirecte(BaseXiMoteur(), AContrainteMere, ADiagnostics),
      FViolable(std::make_unique<TViolable>(ADiagnosticPourViolation, this)) {}

TContrainteIndirecteCours::~TContrainteIndirecteCours() = default;

String TContrainteIndirecteCours::StrPourTrace() const {
    const uint32_t cousin = FCousinCourant.Cours                ? FCousinCourant.NumeroCours
                            : FBaseXiBrv ? FBaseXiBrv->XiCours()->GestionCourant()->NumeroArticleCourant()
                                         : 0;
    return TContrainteIndirecte::StrPourTrace() + u" pour cousin " + IntToStr(int64_t(cousin));
}

void TContrainteIndirecteCours::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecte::Initialiser(AValeursPlaces, ADomaine);
    const TypeInfoGrilleCalcul& info = AValeursPlaces.InfoBase();
    const TContexteContraintes* contexte = Contexte();
    const TypeInfoGrilleCalcul& grille = contexte ? contexte->InfoBase : info;
    FNombreJours = grille.JoursParSemaine;
    // Each table lies apart: those known ready and empty are not read again.
    if (FJoursVides && FNombreJours <= FJoursPrets && grille.PlacesParJour == FPlacesJoursPrets) return;
    if (FPlacesOuCousinGenantParJour.size() < FNombreJours) FPlacesOuCousinGenantParJour.resize(FNombreJours);
    // Every table is empty after this unless tables beyond the days were written before.
    const bool toutesVides = FJoursVides || FPlacesOuCousinGenantParJour.size() == FNombreJours;
    for (uint32_t j = 0; j < FNombreJours; ++j) {
        std::unique_ptr<TTableauDomaine>& jour = FPlacesOuCousinGenantParJour[j];
        if (!jour || jour->Count() != grille.PlacesParJour)
            jour = std::make_unique<TTableauDomaine>(grille.PlacesParJour);
        else if (!FJoursVides)
            jour->Vider();
    }
    FJoursVides = toutesVides;
    FJoursPrets = FNombreJours;
    FPlacesJoursPrets = grille.PlacesParJour;
}

void TContrainteIndirecteCours::AppliquerSurCousins(std::span<const uint32_t> ACousins, int32_t AIndiceMax,
                                                    const TypeDomaine& ADomaine,
                                                    TValeursPlaces& AValeursPlaces) {
    TBaseXiBrv* base = FBaseXiBrv;
    TContexteContraintesCours* contexte = ContexteCours();
    TXiCours* cours = base->XiCours();
    TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
    // A constraint that reads its cousins in place moves no current article.
    const bool enPlace = CousinLuEnPlace();
    std::optional<TSauvegardeCourant> sc, sl;
    if (!enPlace) {
        sc.emplace(cours);
        sl.emplace(liens);
    }
    // Put back on every way out, as the current articles are: a walk started from inside
    // another's Appliquer leaves that one its cousin.
    struct TRemiseCousin {
        TypeCousinEnPlace& Cousin;
        const TypeCousinEnPlace Avant;
        ~TRemiseCousin() { Cousin = Avant; }
    } remise{FCousinCourant, FCousinCourant};

    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    // Each cousin's violation is this one over the cousin's weeks.
    const TViolable::TypeViolationPreparee violation = FViolable->ViolationPreparee(AValeursPlaces);
    AValeursPlaces.ActiverSurdiagnostic(OptionsVeltrane.evaluateur.activer_surdiagnostics);
    Initialiser(AValeursPlaces, ADomaine);

    const int32_t dernier = std::min<int32_t>(AIndiceMax, int32_t(ACousins.size()) - 1);
    // The cousin of a link and its weeks within the evaluated ones, read in the tables: none
    // (false) for a link or course gone, or no week in common.
    struct TypeCousinLu {
        const TypeRelationCoursRessource* Lien;
        const TypeCours* Cours;
        TypeDomaine Semaines;
        uint32_t NumeroCours;
        uint32_t NumeroRessource;
        TypeGenreRessource GenreRessource;
    };
    // Read once already when the set prepared the list.
    const TypeCousinPrepare* prepares = contexte ? contexte->CousinsPrepares(ACousins) : nullptr;
    const auto lire = [&](int32_t AIndice, uint32_t ANumeroLien, TypeCousinLu& ALu) {
        if (prepares) {
            const TypeCousinPrepare& p = prepares[AIndice];
            if (!p.Lien) return false;
            ALu.Lien = p.Lien;
            ALu.Cours = p.Cours;
            ALu.NumeroCours = p.NumeroCours;
            ALu.NumeroRessource = p.NumeroRessource;
            ALu.GenreRessource = p.GenreRessource;
            ALu.Semaines = ADomaine * TypeDomaine::DepuisBits(p.Semaines);
            return !ALu.Semaines.EstVide();
        }
        if (!liens->Existe(ANumeroLien)) return false;
        ALu.Lien = static_cast<const TypeRelationCoursRessource*>(liens->RecordDe(ANumeroLien));
        if (!cours->Existe(ALu.Lien->NumeroCours)) return false;
        ALu.NumeroCours = ALu.Lien->NumeroCours;
        ALu.NumeroRessource = ALu.Lien->NumeroRessource;
        ALu.GenreRessource = ALu.Lien->GenreRessource;
        ALu.Cours = static_cast<const TypeCours*>(cours->RecordDe(ALu.NumeroCours));
        const TypeDomaine vrai = contexte ? contexte->DomaineVraiCousin(*ALu.Cours) : ALu.Cours->DomaineCours;
        ALu.Semaines = ADomaine * vrai * ALu.Lien->DomaineRelation;
        return !ALu.Semaines.EstVide();
    };
    // The spans gathered, then written in one run; the last cousin met is looked up in the
    // gênant table as the walk would have left it.
    if (enPlace && InterditParEtendues() && AValeursPlaces.InterdictionsGroupables() &&
        !TraceCalculActive(tcEvaluationContraintes)) {
        FEtendues.clear();
        AValeursPlaces.ActiverSurdiagnostic(false);
        const TypeRelationCoursRessource* dernierLien = nullptr;
        const TypeCours* dernierCousin = nullptr;
        if (prepares) {
            // The prepared entries read where they are, none copied first.
            for (int32_t i = 0; i <= dernier; ++i) {
                const TypeCousinPrepare& p = prepares[i];
                if (!p.Lien) continue;
                const TypeDomaine semaines = ADomaine * TypeDomaine::DepuisBits(p.Semaines);
                if (semaines.EstVide()) continue;
                dernierLien = p.Lien;
                dernierCousin = p.Cours;
                FCousinCourant = {ACousins[size_t(i)], p.Lien, p.NumeroCours, p.Cours};
                // Written where it is kept (and dropped again when the cousin forbids nothing),
                // not copied there.
                if (!EtendueInterdite(semaines, FEtendues.emplace_back())) FEtendues.pop_back();
            }
        } else {
            for (int32_t i = 0; i <= dernier; ++i) {
                const uint32_t numeroLien = ACousins[size_t(i)];
                TypeCousinLu lu;
                if (!lire(i, numeroLien, lu)) continue;
                dernierLien = lu.Lien;
                dernierCousin = lu.Cours;
                FCousinCourant = {numeroLien, lu.Lien, lu.NumeroCours, lu.Cours};
                TypeEtendueInterdite etendue;
                if (EtendueInterdite(lu.Semaines, etendue)) FEtendues.push_back(etendue);
            }
        }
        if (contexte && dernierLien)
            contexte->AccederPlacesGenantes(dernierLien->NumeroCours, *dernierCousin, dernierLien->GenreRessource,
                                            dernierLien->NumeroRessource);
        if (!FEtendues.empty())
            AValeursPlaces.InterdireEtendues(FEtendues, contexte ? contexte->CoursAEvaluer.Duree : 0,
                                             contexte ? contexte->CoursAEvaluerPlus.Masque : nullptr,
                                             DiagnoPourRessource);
        FEtendues.clear();
    } else if (enPlace && prepares) {
        // As below, the prepared entries read where they are (the context that holds them is).
        for (int32_t i = 0; i <= dernier; ++i) {
            const TypeCousinPrepare& p = prepares[i];
            if (!p.Lien) continue;
            const TypeDomaine semaines = ADomaine * TypeDomaine::DepuisBits(p.Semaines);
            if (semaines.EstVide()) continue;
            contexte->AccederPlacesGenantes(p.NumeroCours, *p.Cours, p.GenreRessource, p.NumeroRessource);
            FCousinCourant = {ACousins[size_t(i)], p.Lien, p.NumeroCours, p.Cours};
            FViolable->PreparerViolation(violation, semaines);
            if (AValeursPlaces.AvecSurdiagnostic()) AValeursPlaces.ActiverSurdiagnostic(false);
            Appliquer(AValeursPlaces, semaines);
        }
    } else {
        for (int32_t i = 0; i <= dernier; ++i) {
            // The weeks are read in the table first: a cousin outside them is not made current.
            const uint32_t numeroLien = ACousins[size_t(i)];
            TypeCousinLu lu;
            if (!lire(i, numeroLien, lu)) continue;
            const TypeRelationCoursRessource& lien = *lu.Lien;
            const TypeCours& cousin = *lu.Cours;
            const TypeDomaine& semaines = lu.Semaines;
            if (enPlace) {
                if (contexte) contexte->AccederPlacesGenantes(lu.NumeroCours, cousin, lu.GenreRessource, lu.NumeroRessource);
            } else {
                if (!liens->GestionCourant()->Acceder(numeroLien)) continue;
                if (!cours->GestionCourant()->Acceder(liens->Courant().Contenu.NumeroCours)) continue;
                if (contexte) contexte->AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants();
            }
            FCousinCourant = {numeroLien, &lien, lu.NumeroCours, &cousin};
            FViolable->PreparerViolation(violation, semaines);
            if (AValeursPlaces.AvecSurdiagnostic()) AValeursPlaces.ActiverSurdiagnostic(false);
            Appliquer(AValeursPlaces, semaines);
        }
    }

    // Back to the walk's own violation, as prepared before it.
    FViolable->PreparerViolation(violation, ADomaine);
    if (TraceCalculActive(tcEvaluationContraintes))
        TracerLigneCalcul(u"(" + StrPourTrace() + u" ==> Finaliser)");
    AValeursPlaces.ActiverSurdiagnostic(OptionsVeltrane.evaluateur.activer_surdiagnostics);
    Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteIndirecteCours::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    LibererPlacesOuCousinGenantParJour();
    FNombreJours = 0;
    if (TValeursPlacesAssouplies* assouplie = AValeursPlaces.GrilleAssouplie()) assouplie->SetContrainteViolable(nullptr);
    TContrainteIndirecte::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteIndirecteCours::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                TypePlageViolation APlage, uint32_t AFinMatin,
                                                uint32_t ADebutSoir) {
    FViolable->PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
}

TTableauDomaine* TContrainteIndirecteCours::PlacesOuCousinGenantDuJour(uint32_t AJour) const {
    if (AJour >= FNombreJours || AJour >= FPlacesOuCousinGenantParJour.size()) return nullptr;
    // The table handed out may be written.
    FJoursVides = false;
    return FPlacesOuCousinGenantParJour[AJour].get();
}

void TContrainteIndirecteCours::ViderPlacesOuCousinGenantParJour() {
    const TContexteContraintes* contexte = Contexte();
    const uint32_t places = contexte ? contexte->InfoBase.PlacesParJour : 0;
    for (uint32_t j = 0; j < FNombreJours; ++j) {
        std::unique_ptr<TTableauDomaine>& jour = FPlacesOuCousinGenantParJour[j];
        if (!jour)
            jour = std::make_unique<TTableauDomaine>(places);
        else
            jour->Vider();
    }
}

void TContrainteIndirecteCours::AjouterPlacesGenantesCousinCourant() {
    const TContexteContraintesCours* contexte = ContexteCours();
    const TTableauDomaine* genants = contexte ? contexte->Genants() : nullptr;
    if (!genants || contexte->InfoBase.PlacesParJour == 0) return;
    const TypeCours& cousin = FCousinCourant.Cours ? *FCousinCourant.Cours : FBaseXiBrv->XiCours()->Courant().Contenu;
    const uint32_t jour = FBaseXiBrv->XiCours()->PlaceEffective(cousin) / contexte->InfoBase.PlacesParJour;
    TTableauDomaine* table = PlacesOuCousinGenantDuJour(jour);
    if (!table) return;
    for (uint32_t p = 0; p < genants->Count() && p < table->Count(); ++p)
        table->Ajouter(genants->GetDomaine(p), p);
}

void TContrainteIndirecteCours::LibererPlacesOuCousinGenantParJour() {
    // The tables are kept for the next evaluation; what they held is gone. None was handed out
    // since they were last emptied: nothing to empty (most cousins write none).
    if (FJoursVides) return;
    for (uint32_t j = 0; j < FPlacesOuCousinGenantParJour.size(); ++j)
        if (FPlacesOuCousinGenantParJour[j]) FPlacesOuCousinGenantParJour[j]->Vider();
    FJoursVides = true;
}
