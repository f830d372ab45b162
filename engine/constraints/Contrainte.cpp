#include "engine/constraints/Contrainte.h"

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/ValeursPlaces.h"
#include "foundation/collections/Associations.h"
#include "foundation/product/OptionsLibrairies.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"

#include <algorithm>
#include <cassert>

TLX_CLASS_IMPL(TContrainte)
TLX_CLASS_IMPL(TContrainteIndirecte)
TLX_CLASS_IMPL(TJeuDeContraintes)

// ---------------------------------------------------------------------------------------------
// TContrainte

// The profile is not made here even when profiling is on: a constructor does not see the class
// it builds yet, and the profile is named after it. The set makes it at the first profiled pass.
TContrainte::TContrainte(TBaseXiBrv* ABaseXiBrv, TContrainte* AContrainteMere, const TypeDiagnostics& ADiagnostics)
    : FBaseXiBrv(ABaseXiBrv), FDiagnostics(ADiagnostics), FJeu(AContrainteMere ? AContrainteMere->FJeu : nullptr),
      FContrainteMere(AContrainteMere) {}

TContrainte::~TContrainte() {
    FProfil.reset();
    if (FJeu) FJeu->SupprimerContrainte(this);
    FJeu = nullptr;
}

String TContrainte::StrPourTrace() const {
    String texte(6, u' ');
    for (const TContrainte* mere = FContrainteMere; mere; mere = mere->FContrainteMere) texte += u' ';
    return texte + ClassName();
}

void TContrainte::TracerProfil(const String& APrefixe) {
    if (FProfil && FProfil->Cumul() != 0) FProfil->TracerProfil(APrefixe);
}

void TContrainte::InitialiserProfil() {
    if (FProfil)
        FProfil->Initialiser();
    else
        FProfil = std::make_unique<TProfilCalcul>(false, ClassName());
}

bool TContrainte::Applicable(const TypeDomaine&) const {
    if (!FJeu) return false;
    if (FDiagnostics.Empty()) return true;
    const TContexteContraintes* contexte = FJeu->Contexte();
    return !contexte || !(FDiagnostics <= contexte->DiagnosticsInactifs());
}

void TContrainte::TracerAppliquer() const {
    if (TraceCalculActive(tcEvaluationContraintes)) TracerLigneCalcul(StrPourTrace());
}

// ---------------------------------------------------------------------------------------------
// TContrainteIndirecte

TContrainteIndirecte::~TContrainteIndirecte() {
    FValeursIntermediaires.clear();
}

String TContrainteIndirecte::StrPourTrace() const {
    return TContrainte::StrPourTrace() + u' ' + FStrCousinATracer;
}

void TContrainteIndirecte::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
    for (TValeursIntermediaires*& vi : FValeursIntermediaires) vi = AValeursPlaces.InstancierValeursIntermediaires();
    FStrCousinATracer.clear();
    if (TraceCalculActive(tcEvaluationContraintes))
        TracerLigneCalcul(u"(" + StrPourTrace() + u" ==> Initialiser)");
}

void TContrainteIndirecte::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine&) {
    // A slot already handed back (a second Finaliser) holds nothing to give.
    for (TValeursIntermediaires*& vi : FValeursIntermediaires)
        if (vi) AValeursPlaces.LibererValeursIntermediaires(vi);
}

// ---------------------------------------------------------------------------------------------
// TJeuDeContraintes

TJeuDeContraintes::TJeuDeContraintes(TBaseXiBrv* ABaseXiBrv, const TypeDiagnostics& ADiagnosticsAEliminer,
                                     std::unique_ptr<TContexteContraintes> AContexte)
    : FBaseXiBrv(ABaseXiBrv), FContexte(std::move(AContexte)),
      FDeposePar(std::make_unique<TAssociationCardinalCardinal>(0, false)),
      FDiagnosticsAEliminer(ADiagnosticsAEliminer) {
    for (auto& liste : FContraintesDeNiveau) liste = std::make_unique<TListeContraintes>();
}

TJeuDeContraintes::~TJeuDeContraintes() {
    FContexte.reset();
    FDeposePar.reset();
    // The slot is emptied before its constraints go, so that each one's SupprimerContrainte
    // leaves the list being freed alone.
    for (auto& slot : FContraintesDeNiveau) {
        std::unique_ptr<TListeContraintes> liste = std::move(slot);
        liste.reset();
    }
}

void TJeuDeContraintes::InitialiserProfils() {
    for (const auto& liste : FContraintesDeNiveau)
        for (const auto& contrainte : *liste) contrainte->InitialiserProfil();
}

void TJeuDeContraintes::TracerProfils() {
    uint32_t somme = 0;
    for (const auto& liste : FContraintesDeNiveau)
        for (const auto& contrainte : *liste) {
            contrainte->TracerProfil(u"  ");
            if (const TProfilCalcul* profil = contrainte->Profil()) somme += profil->Cumul();
        }
    TracerLigneCalcul(u"  Somme des contraintes individuelles : " + TProfilCalcul::StrTicks(somme));
}

void TJeuDeContraintes::AjouterContraintes(int32_t ANiveau, std::span<TContrainte* const> AContraintes) {
    assert(ANiveau >= 0 && ANiveau < NombreNiveaux);
    TListeContraintes& liste = *FContraintesDeNiveau[size_t(ANiveau)];
    for (TContrainte* contrainte : AContraintes) {
        if (!contrainte) continue;
        if (!contrainte->FDiagnostics.Empty() && contrainte->FDiagnostics <= FDiagnosticsAEliminer) {
            delete contrainte;
            continue;
        }
        // A constraint is in one list at most: one added again moves (its old list would free it too).
        if (contrainte->FJeu) contrainte->FJeu->SupprimerContrainte(contrainte);
        liste.emplace_back(contrainte);
        contrainte->FJeu = this;
    }
}

void TJeuDeContraintes::SupprimerContrainte(TContrainte* AContrainte) {
    for (auto& liste : FContraintesDeNiveau) {
        if (!liste) continue;
        auto it = std::find_if(liste->begin(), liste->end(),
                               [AContrainte](const std::unique_ptr<TContrainte>& c) { return c.get() == AContrainte; });
        if (it == liste->end()) continue;
        (void)it->release(); // the caller keeps it (or is freeing it)
        liste->erase(it);
    }
    AContrainte->FJeu = nullptr;
}

TContrainte* TJeuDeContraintes::GetContrainte(TClass AClasse) const {
    for (const auto& liste : FContraintesDeNiveau)
        for (const auto& contrainte : *liste)
            if (contrainte->InheritsFrom(AClasse)) return contrainte.get();
    return nullptr;
}

std::span<const std::unique_ptr<TContrainte>> TJeuDeContraintes::ContraintesDeNiveau(int32_t ANiveau) const {
    if (ANiveau < 0 || ANiveau >= NombreNiveaux || !FContraintesDeNiveau[size_t(ANiveau)]) return {};
    return *FContraintesDeNiveau[size_t(ANiveau)];
}

template <class F>
void TJeuDeContraintes::AppliquerSurListe(int32_t ANiveau, const TypeDomaine& ADomaine, F&& AAppliquer) {
    assert(ANiveau >= 0 && ANiveau < NombreNiveaux);
    const TListeContraintes& liste = *FContraintesDeNiveau[size_t(ANiveau)];
    // Single-place checks are the most frequent evaluations: they pay no timing.
    const bool profiler = !(FContexte && FContexte->OptionsEvaluation.Contains(oeAvecPlaceUnique)) &&
                          TraceCalculActive(tcProfilage);
    for (size_t i = 0; i < liste.size(); ++i) {
        TContrainte* contrainte = liste[i].get();
        if (!contrainte->Applicable(ADomaine)) continue;
        if (profiler) {
            if (!contrainte->FProfil) contrainte->InitialiserProfil();
            contrainte->FProfil->Lancer();
        }
        AAppliquer(*contrainte);
        if (profiler) contrainte->FProfil->ClorePassage();
    }
}

void TJeuDeContraintes::AppliquerNiveau(int32_t ANiveau, TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    AppliquerSurListe(ANiveau, ADomaine,
                      [&](TContrainte& AContrainte) { AContrainte.Appliquer(AValeursPlaces, ADomaine); });
}

void TJeuDeContraintes::AppliquerNiveauSurCousins(int32_t ANiveau, TValeursPlaces& AValeursPlaces,
                                                  std::span<const uint32_t> ACousins, int32_t AIndiceMax,
                                                  const TypeDomaine& ADomaine) {
    AppliquerSurListe(ANiveau, ADomaine, [&](TContrainte& AContrainte) {
        assert(Is<TContrainteIndirecte>(&AContrainte));
        static_cast<TContrainteIndirecte&>(AContrainte).AppliquerSurCousins(ACousins, AIndiceMax, ADomaine,
                                                                              AValeursPlaces);
    });
}

void TJeuDeContraintes::AppliquerContraintesRessource(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                                      std::span<const uint32_t> ACousins, int32_t AIndiceMax) {
    static const TypeTracesCalculateur CTraceContraintes{tcEvaluationContraintes};
    // The resource goes on the trace's stack only while tracing is on at all.
    TTracesCalculateur* traces = OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr;
    const TypeRessourceContexte ressource = FContexte ? FContexte->RessourceAEvaluer : TypeRessourceContexte{};
    if (traces) traces->PushRessourceEnTest(CTraceContraintes, ressource.Genre, ressource.Numero);
    // The resource comes off the trace's stack on every way out.
    struct TDepile {
        TTracesCalculateur* Traces;
        ~TDepile() {
            if (Traces) Traces->PopRessourceEnTest(CTraceContraintes);
        }
    } depile{traces};
    if (TraceCalculActive(tcEvaluationContraintes)) {
        const TRequetesVisuRessource* visu = FBaseXiBrv ? FBaseXiBrv->RequetesVisuRessource() : nullptr;
        TracerFormatCalcul(u"   Contraintes pour %s %s (%u)",
                           {TRequetesVisuRessource::LibelleGenreRessource(ressource.Genre),
                            visu ? visu->LibelleRessource(ressource.Genre, ressource.Numero, false, 3, MNP_Nom_Prenom)
                                 : String(),
                            ressource.Numero});
    }
    AppliquerNiveau(2, AValeursPlaces, ADomaine);
    AppliquerNiveauSurCousins(3, AValeursPlaces, ACousins, AIndiceMax, ADomaine);
}
