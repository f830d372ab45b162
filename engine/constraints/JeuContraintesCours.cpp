#include "engine/constraints/JeuContraintesCours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/foundations/BaseMoteur.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "engine/foundations/TamponChangementsXi.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinEvaluerRessource.h"
#include "engine/occupation/WinOccupationRessource.h"
#include "engine/occupation/WinRechercheCousins.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/collections/Associations.h"
#include "foundation/options/WinOptions.h"
#include "foundation/product/OptionsLibrairies.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <type_traits>

TLX_CLASS_IMPL(TJeuDeContraintesCours)

std::unique_ptr<TJeuDeContraintesCours> G_JeuDeContraintesCours;
std::unique_ptr<TJeuDeContraintesCours> G_JeuDeContraintesSubstituts;
int32_t NbOccurrencesEnPlus = 0;

namespace {

// Asks for the cache lines of ATaille bytes from ADebut ahead of their reads.
inline void DemanderLignesGardees(const void* ADebut, size_t ATaille) {
    const uintptr_t debut = reinterpret_cast<uintptr_t>(ADebut), fin = debut + ATaille;
    for (uintptr_t ligne = debut & ~uintptr_t(63); ligne < fin; ligne += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(ligne));
}

const TypeTracesCalculateur CTracesCours =
    TypeTracesCalculateur::Range(tcEvaluationContraintes, tcEvaluationAppel);
const TypeTracesCalculateur CTraceContraintes{tcEvaluationContraintes};

// What a child of an unplaced father keeps: its hard diagnostics.
const TypeDiagnostics CDiagnosticsDursFils{DiagAucun,
                                           DiagRepartitionQuinzaine,
                                           DiagSuccessionMatiere,
                                           DiagSitesIncompatiblesHeureTransition,
                                           DiagSitesIncompatiblesDureeTrajet,
                                           DiagSitesIncompatiblesNbTransitions,
                                           DiagIndisponibiliteCours,
                                           DiagChoixSemaineCours,
                                           DiagIndisponibiliteDureRessource,
                                           DiagOccupeCoursPrioritaire,
                                           DiagOccupe,
                                           DiagOrdreHebdo,
                                           DiagOccupeVerrouilleDure,
                                           DiagPeriodeCloturee,
                                           DiagIndisponibiliteEtablissement,
                                           DiagHorsGrille,
                                           DiagEnchainementImposeJournee,
                                           DiagEnchainementImposeDemiJournee};

const TypeDiagnostics CTousDiagnostics = TypeDiagnostics::Range(
    TypeDiagnostic(TEnumInfo<TypeDiagnostic>::Min), TypeDiagnostic(TEnumInfo<TypeDiagnostic>::Max));

const TypeCausesAnnulationCours CToutesCauses =
    TypeCausesAnnulationCours::Range(cacAbsence, cacVarentaSuperposition);

// The trace's course stack, pushed while tracing is on at all and popped on every way out.
struct TPileCours {
    TTracesCalculateur* Traces;
    TPileCours(uint32_t ANumeroCours)
        : Traces(OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr) {
        if (Traces) Traces->PushCoursEnTest(CTracesCours, ANumeroCours);
    }
    ~TPileCours() {
        if (Traces) Traces->PopCoursEnTest(CTracesCours);
    }
};

// The room and the group above it on the resource stack.
struct TPileSalleGroupe {
    TTracesCalculateur* Traces;
    TPileSalleGroupe(uint32_t ASalle, uint32_t AGroupe)
        : Traces(OptionsLibrairies.trace.actif ? TracesCalculateur() : nullptr) {
        if (!Traces) return;
        Traces->PushRessourceEnTest(CTraceContraintes, Salle, ASalle);
        Traces->PushRessourceEnTest(CTraceContraintes, Salle, AGroupe);
    }
    ~TPileSalleGroupe() {
        if (!Traces) return;
        Traces->PopRessourceEnTest(CTraceContraintes);
        Traces->PopRessourceEnTest(CTraceContraintes);
    }
};

// Runs a step on every way out.
template <class F>
struct TFinalement {
    F Etape;
    ~TFinalement() { Etape(); }
};
template <class F>
TFinalement(F) -> TFinalement<F>;

String TexteCousins(std::span<const uint32_t> ACousins) {
    String texte = u"[";
    for (size_t i = 0; i < ACousins.size(); ++i) {
        if (i) texte += u",";
        texte += IntToStr(int64_t(ACousins[i]));
    }
    return texte + u"]";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Life

TJeuDeContraintesCours::TJeuDeContraintesCours(std::unique_ptr<TContexteContraintesCours> AContexteCours,
                                               const TypeDiagnostics& ADiagnosticsAEliminer,
                                               bool APourSubstitut)
    : TJeuDeContraintes(BaseXiMoteur(), ADiagnosticsAEliminer, std::move(AContexteCours)),
      FPourSubstitut(APourSubstitut), FCousinsAIgnorer(16) {
    FListePartiesPourParcours.Clear();
    SetEnModeAutomatique(false);
    FProfilGeneral = std::make_unique<TProfilCalcul>(false, u"application contraintes");
    FProfilEvaluerRessource = std::make_unique<TProfilCalcul>(false, u"éval ressources");
    FProfilRechercheCousinsCours = std::make_unique<TProfilCalcul>(false, u"recherche cousins de cours");
    FProfilRechercheCousinsRessource =
        std::make_unique<TProfilCalcul>(false, u"recherche cousins de ressource");
    FProfilMasqueCours = std::make_unique<TProfilCalcul>(false, u"création masque cours");
    // The cousin lists can be kept only on tables followed from outside their transactions:
    // the set is usually made outside any.
    if (FBaseXiBrv) {
        TBaseXiBrv* b = FBaseXiBrv;
        TamponChangementsTables({b->XiRelationCoursRessource(), b->XiProfesseur(), b->XiClasse(),
                                 b->XiPartieDeClasse(), b->XiRelationPartiesDeClasse(), b->XiSalle(),
                                 b->XiRelationSalles()});
        TamponPresencesTable(b->XiProfesseur());
        TamponsArticlesTable(b->XiCours());
    }
}

TJeuDeContraintesCours::~TJeuDeContraintesCours() {
    FProfilGeneral.reset();
    FProfilEvaluerRessource.reset();
    FProfilRechercheCousinsCours.reset();
    FProfilRechercheCousinsRessource.reset();
    FProfilMasqueCours.reset();
}

TypeDiagnostics TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(bool APourSubstitut) {
    if (APourSubstitut) return {DiagAucun, DiagRepartitionQuinzaine};
    return {DiagAbsenceRessource,
            DiagRemplacementHorsTrou,
            DiagRemplacementHorsJourneePresence,
            DiagRemplacementHorsDemiJourneePresence,
            DiagRemplacementHorsPriorite1,
            DiagRemplacementHorsPriorite2,
            DiagJourFerie,
            DiagPresenceConseil,
            DiagChangementSemaineGAEV};
}

TContexteContraintesCours* TJeuDeContraintesCours::ContexteCours() const {
    return static_cast<TContexteContraintesCours*>(Contexte());
}

void TJeuDeContraintesCours::SetEnModeAutomatique(bool AValeur) {
    FEnModeAutomatique = AValeur || OptionsVeltrane.evaluateur.forcer_mode_automatique;
    if (!AValeur) FEnModePartiesFantomes = false;
}

void TJeuDeContraintesCours::InitialiserProfils() {
    TJeuDeContraintes::InitialiserProfils();
    for (TProfilCalcul* p :
         {FProfilGeneral.get(), FProfilEvaluerRessource.get(), FProfilRechercheCousinsCours.get(),
          FProfilRechercheCousinsRessource.get(), FProfilMasqueCours.get()})
        p->Initialiser();
}

void TJeuDeContraintesCours::TracerProfils() {
    TracerLigneCalcul(u"-------------------------------");
    FProfilGeneral->TracerProfil(String());
    for (TProfilCalcul* p : {FProfilEvaluerRessource.get(), FProfilRechercheCousinsCours.get(),
                             FProfilRechercheCousinsRessource.get(), FProfilMasqueCours.get()})
        p->TracerProfil(u"  ");
    TJeuDeContraintes::TracerProfils();
    TracerLigneCalcul(u"-------------------------------");
}

bool TJeuDeContraintesCours::Profiler() const {
    const TContexteContraintes* contexte = Contexte();
    return !(contexte && contexte->OptionsEvaluation.Contains(oeAvecPlaceUnique)) &&
           TraceCalculActive(tcProfilage);
}

// ---------------------------------------------------------------------------------------------
// Homogeneity

bool TJeuDeContraintesCours::EstCoursTotalementHomogene(uint32_t ANumeroCours) const {
    TypeCours c;
    if (!FBaseXiBrv->XiCours()->TryLireArticle(ANumeroCours, c) || c.Parente != CoursPere) return true;
    return FEnModeAutomatique && FEnModePartiesFantomes && c.Homogeneite.Contains(hHomogene);
}

bool TJeuDeContraintesCours::EstCoursHomogeneOccupation(uint32_t ANumeroCours) const {
    TypeCours c;
    if (!FBaseXiBrv->XiCours()->TryLireArticle(ANumeroCours, c) || c.Parente != CoursPere) return true;
    return FEnModeAutomatique && FEnModePartiesFantomes && c.Homogeneite.Contains(hHomogeneOccupation);
}

bool TJeuDeContraintesCours::EstCoursPereHeterogene(uint32_t ANumeroCours) const {
    TypeCours c;
    return FBaseXiBrv->XiCours()->TryLireArticle(ANumeroCours, c) && EstPereHeterogene(c);
}

bool TJeuDeContraintesCours::EstPereHeterogene(const TypeCours& ACours) const {
    if (ACours.Parente != CoursPere) return false;
    if (!OptionsVeltrane.evaluateur.optimiser_cousins_peres_homogenes) return true;
    // Totally homogeneous: automatic and phantom mode, and the course homogeneous.
    return !(FEnModePartiesFantomes && FEnModeAutomatique && ACours.Homogeneite.Contains(hHomogene));
}

bool TJeuDeContraintesCours::EstFilsDePereTotalementHomogene(const TypeCours& ACours) const {
    return OptionsVeltrane.evaluateur.optimiser_cousins_peres_homogenes && FEnModePartiesFantomes &&
           ACours.Parente == CoursFils && EstCoursTotalementHomogene(ACours.NumeroCoursPere);
}

// ---------------------------------------------------------------------------------------------
// One evaluation

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication, TypeModeEvaluationCours AModeEvaluation,
    bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces) {
    AppliquerContraintesCoursNumero(ANumeroCours, ADomaineApplication, AModeEvaluation, AAvecDiagnostic,
                                    ADiagnosticsInactifs, AValeursPlaces, 0, TypeDomaine(), nullptr);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication, TypeModeEvaluationCours AModeEvaluation,
    bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
    uint32_t ACousinAIgnorer, const TypeDomaine& ADomAnnulationCousin,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
    const uint32_t cousins[] = {ACousinAIgnorer};
    AppliquerContraintesCoursNumero(ANumeroCours, ADomaineApplication, AModeEvaluation, AAvecDiagnostic,
                                    ADiagnosticsInactifs, AValeursPlaces, cousins, ADomAnnulationCousin,
                                    std::move(ANbOccurrencesSallesNecessairesPrecalculees));
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication, TypeModeEvaluationCours AModeEvaluation,
    bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
    std::span<const uint32_t> ACousinsAIgnorer, const TypeDomaine& ADomAnnulationCousin,
    std::unique_ptr<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessairesPrecalculees) {
    TContexteContraintesCours& contexte = *ContexteCours();
    TypeCours c;
    FBaseXiBrv->XiCours()->LireArticle(ANumeroCours, c);
    contexte.CoursAEvaluer.Numero = ANumeroCours;
    contexte.CoursAEvaluer.Duree = c.Duree;
    contexte.CoursAEvaluer.NonUrgence = 0;
    contexte.CoursAEvaluerPlus.NumeroPere = c.NumeroCoursPere;
    contexte.CoursAEvaluerPlus.Frequence = c.Periode;
    contexte.CoursAEvaluerPlus.Parente = c.Parente;
    contexte.CoursAEvaluerPlus.Site = PremierSiteDuCours(ANumeroCours, ADomaineApplication);
    contexte.CoursAEvaluerPlus.Masque = nullptr;
    contexte.RessourceAEvaluer = {Groupe, 0};

    // The set's own list stands for the one the evaluation would make: emptied, never freed.
    FCousinsAIgnorer.Vider();
    contexte.NumerosCousinsAIgnorer = nullptr;
    if (!ACousinsAIgnorer.empty()) {
        for (uint32_t n : ACousinsAIgnorer)
            if (n != 0) FCousinsAIgnorer.Ajouter(n);
        contexte.NumerosCousinsAIgnorer = &FCousinsAIgnorer;
        contexte.DomaineCousinAIgnorer =
            ADomAnnulationCousin.EstVide() ? ADomaineApplication : ADomAnnulationCousin;
    }
    contexte.NbOccurrencesSallesNecessairesPrecalculees =
        std::move(ANbOccurrencesSallesNecessairesPrecalculees);

    TFinalement terminer{[this] { TerminerEvaluation(); }};
    PreparerContexte(AModeEvaluation, AAvecDiagnostic, ADiagnosticsInactifs);
    if (AAvecDiagnostic)
        AValeursPlaces.Initialiser(&contexte, G_Diagnostics.get(), ADomaineApplication,
                                   !contexte.OptionsEvaluation.Contains(oeAvecPermutations));
    else
        AValeursPlaces.Initialiser(&contexte, nullptr, ADomaineApplication, false);
    AppliquerContraintesDuCours(ADomaineApplication, AValeursPlaces);
}

uint32_t TJeuDeContraintesCours::PremierSiteDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    // The course, its links and the rooms are among the tables of the masks' stamp: a site is
    // kept only when they are all followed, and stands while no stamp has been taken anywhere
    // since (the shared counter kept its value), which reads no table's stamp.
    const uint64_t horloge = HorlogeChangementsXi();
    TypeSiteGarde& g = FSitesGardes[ANumeroCours % FSitesGardes.size()];
    if (horloge != 0 && g.Horloge == horloge && g.Base == FBaseXiBrv && g.Cours == ANumeroCours &&
        g.Semaines == ADomaine.Bits())
        return g.Site;
    const uint32_t site = FBaseXiBrv->RequetesCours()->PremierSiteDuCours(ANumeroCours, ADomaine);
    g = {TamponsApplication().Masques != 0 ? horloge : 0, ADomaine.Bits(), FBaseXiBrv, ANumeroCours, site};
    return site;
}

void TJeuDeContraintesCours::PreparerContexte(TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
                                              const TypeDiagnostics& ADiagnosticsInactifs) {
    TContexteContraintesCours& contexte = *ContexteCours();
    contexte.OptionsEvaluation.Clear();
    contexte.RessourceAEvaluer.Numero = 0;
    contexte.RessourceARemplacer.Numero = 0;

    TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
    if (AAvecDiagnostic) options.Include(oeAvecDiagnostic);
    if (AModeEvaluation == meEvaluerCoursSolutionEchec) options.Include(oeAvecSolutionEchec);
    if (AModeEvaluation == meEvaluerCoursMeilleurePlace || AModeEvaluation == meEvaluerCoursSolutionEchec)
        options.Include(oeAvecMeilleurePlace);
    if (AModeEvaluation == meEvaluerCoursPlaceUnique)
        options.Include(oeAvecPlaceUnique);
    else
        contexte.CoursAEvaluer.PlaceUnique = contexte.InfoBase.PlacesParSemaine;
    if (AModeEvaluation == meEvaluerCoursRessourcePossible) options.Include(oeAvecRessourceARemplacer);
    if (AModeEvaluation == meEvaluerCoursPermutations) options.Include(oeAvecPermutations);
    if (AModeEvaluation == meEvaluerSubstitutPlacesPossibles) options.Include(oeAvecPlacesGenantesForcees);

    contexte.OuvrirPlacesOuCousinGenant();
    contexte.NumerosMatieresAEvaluer.Clear();

    TypeDiagnostics inactifs = ADiagnosticsInactifs;
    contexte.CoursAEvaluerPlus.FilsDePereNonPlace = false;
    if (contexte.CoursAEvaluerPlus.Parente == CoursFils) {
        TypeCours pere;
        if (FBaseXiBrv->XiCours()->TryLireArticle(contexte.CoursAEvaluerPlus.NumeroPere, pere) &&
            (pere.Etat == EnEchec || pere.Etat == APoser)) {
            contexte.CoursAEvaluerPlus.FilsDePereNonPlace = true;
            inactifs += CTousDiagnostics - CDiagnosticsDursFils;
        }
    }
    contexte.SetDiagnosticsInactifs(inactifs);
    G_DiagnosticsInactifsCalcul = contexte.DiagnosticsInactifs();
    if (AAvecDiagnostic && G_DiagnosticsAssouplis) G_DiagnosticsAssouplis->Initialiser(&contexte);
}

void TJeuDeContraintesCours::TerminerEvaluation() {
    TContexteContraintesCours& contexte = *ContexteCours();
    contexte.FermerPlacesOuCousinGenant();
    contexte.OublierCousinsPrepares();
    contexte.NumerosMatieresAEvaluer.Clear();
    contexte.NumerosCousinsAIgnorer = nullptr;
    FCousinsAIgnorer.Vider();
    contexte.NbOccurrencesSallesNecessairesPrecalculees.reset();
}

void TJeuDeContraintesCours::AppliquerContraintesDuCours(const TypeDomaine& ADomaine,
                                                         TValeursPlaces& AValeursPlaces) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t numero = contexte.CoursAEvaluer.Numero;
    TPileCours pile(numero);
    const bool profiler = Profiler();
    if (profiler) FProfilGeneral->Lancer();

    if (TraceCalculActive(tcEvaluationAppel) || TraceCalculActive(tcEvaluationContraintes))
        TracerFormatCalcul(
            u"APPLICATION CONTRAINTES cours %u%s dom %s options %s %s ",
            {numero, contexte.CoursAEvaluerPlus.Parente == CoursPere ? String(u" (père)") : String(),
             TMethodesDomaine::ToStrDomaine(ADomaine, false, 0), contexte.StrOptionsEvaluation(),
             contexte.DiagnosticsInactifs().Empty() ? String(u"tous diagnostics")
                                                    : String(u"diagnostics partiels")});

    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    if (FPourSubstitut) {
        FDomainePourCache = ADomaine;
        FPlacesParJourPourCache = std::max<uint32_t>(1, FBaseXiBrv->ParametresGrille()->PlacesParJour());
        TypeCleJoursFeries cle;
        cle.Tampon = TamponChangementsTable(FBaseXiBrv->XiJourFerie());
        cle.Premiere = double(FBaseXiBrv->ParametresAnnee()->PremiereDate());
        cle.Derniere = double(FBaseXiBrv->ParametresAnnee()->DerniereDate());
        cle.PlacesParJour = FPlacesParJourPourCache;
        for (uint32_t j = 0; j < 7; ++j)
            cle.Jours[j] = j * FPlacesParJourPourCache < places
                               ? double(FBaseXiBrv->RequetesPlaces()->DateDeLaPlaceCours(j * FPlacesParJourPourCache, 1))
                               : 0;
        if (cle.Tampon == 0 || !(cle == FCleJoursFeries)) {
            FCacheJoursFeries.fill(TypeEntreeCacheJoursFeries{});
            ++FGenerationJoursFeries;
        }
        FCleJoursFeries = cle;
        FAucuneCauseStockee = FBaseXiBrv->XiAnnulationCours()->NombreArticles() == 0 &&
                              FBaseXiBrv->XiRelationCoursSubstitut()->NombreArticles() == 0 &&
                              FBaseXiBrv->XiSessionConseil()->NombreArticles() == 0;
        FCacheActif = true;
    }
    const bool meilleurePlace = contexte.OptionsEvaluation.Contains(oeAvecMeilleurePlace);
    {
        TFinalement liberer{[&] {
            FCacheActif = false;
            FEvaluationRessource = nullptr;
            FCoursIncompatiblesDejaTraites.Clear();
            FValeursPlacesPourParcours = nullptr;
            contexte.ApplicationDuCours = 0;
        }};
        static uint64_t derniereApplication = 0;
        contexte.ApplicationDuCours = ++derniereApplication;
        AppliquerNiveau(0, AValeursPlaces, ADomaine);
        AppliquerNiveau(1, AValeursPlaces, ADomaine);
        if (meilleurePlace) {
            FCoursIncompatiblesDejaTraites.Clear();
            if (profiler) FProfilEvaluerRessource->Lancer();
            if (FScoreur)
                FScoreur->Recommencer(places, ADomaine);
            else
                FScoreur = std::make_unique<TEvaluationRessource>(places, ADomaine, Professeur, 0);
            FEvaluationRessource = FScoreur.get();
            if (profiler) FProfilEvaluerRessource->Stopper();
        }
        FValeursPlacesPourParcours = &AValeursPlaces;
        FDomaineEvalue = ADomaine;
        // The resources and the course's links to them are read by number, none made current (a
        // teacher's record with its texts is long to copy): what the evaluation reads of a link or
        // a resource it is given, or reads after making it current itself. The current course is
        // kept, as the walk that made them current kept it.
        TXiCours* tableCours = FBaseXiBrv->XiCours();
        auto ressource = [&](TBaseXiBrv*, void* AParametre) {
            const auto* r = static_cast<const TypeRessourceParcourue*>(AParametre);
            const uint32_t coursCourant = tableCours->GestionCourant()->NumeroArticleCourant();
            EvaluerRessourceDuCours(r->Genre, r->Numero, r->Domaine);
            if (tableCours->GestionCourant()->NumeroArticleCourant() != coursCourant) [[unlikely]]
                tableCours->GestionCourant()->Acceder(coursCourant);
            return false;
        };
        ParcourirRessourcesDuCoursEnPlace(FBaseXiBrv, numero, ressource, nullptr, {}, ADomaine);
    }

    if (profiler) {
        FProfilGeneral->Stopper();
        for (TProfilCalcul* p :
             {FProfilGeneral.get(), FProfilEvaluerRessource.get(), FProfilRechercheCousinsCours.get(),
              FProfilRechercheCousinsRessource.get(), FProfilMasqueCours.get()})
            p->ClorePassage();
    }
    if (TraceCalculActive(tcEvaluationAppel) || TraceCalculActive(tcEvaluationContraintes))
        TracerFormatCalcul(u"FIN APPLICATION CONTRAINTES cours %u", {numero});
    AValeursPlaces.ValiderSurContexte();
}

// ---------------------------------------------------------------------------------------------
// The resources

void TJeuDeContraintesCours::EvaluerRessourceDuCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     const TypeDomaine& ADomaineLien) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const bool remplacer = contexte.OptionsEvaluation.Contains(oeAvecRessourceARemplacer);
    const TypeDomaine semaines = remplacer ? FDomaineEvalue : FDomaineEvalue * ADomaineLien;
    if (AGenre == Groupe || semaines.EstVide()) return;

    if (AGenre == Classe && !remplacer && EstCoursPereHeterogene(contexte.CoursAEvaluer.Numero)) {
        // The class is current here, as the parts' walk leaves it, and put back after.
        TSauvegardeCourant sc(FBaseXiBrv->XiClasse());
        FBaseXiBrv->XiClasse()->GestionCourant()->Acceder(ANumero);
        FListePartiesPourParcours.Clear();
        const bool classeEntiere = CollecterPartiesDesFils(ANumero, semaines);
        TFinalement remettre{[&] {
            FBaseXiBrv->XiClasse()->GestionCourant()->Acceder(ANumero);
            FListePartiesPourParcours.Clear();
        }};
        if (FListePartiesPourParcours.Count() == 0 || classeEntiere)
            EvaluerRessourceCourante(Classe, ANumero, semaines);
        for (int32_t i = 0; i < FListePartiesPourParcours.Count(); ++i)
            EvaluerRessourceCourante(PartieDivision, FListePartiesPourParcours.GetVal(i), semaines);
        return;
    }
    EvaluerRessourceCourante(AGenre, ANumero, semaines);
}

bool TJeuDeContraintesCours::CollecterPartiesDesFils(uint32_t AClasse, const TypeDomaine& ADomaine) {
    bool classeEntiere = false;
    TXiPartieDeClasse* parties = FBaseXiBrv->XiPartieDeClasse();
    auto ressource = [&](TBaseXiBrv*, void* AParametre) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AParametre);
        if (r->Genre == Classe && r->Numero == AClasse) classeEntiere = true;
        if (r->Genre != PartieDivision) return false;
        TypePartieDeClasse partie;
        if (parties->TryLireArticle(r->Numero, partie) && partie.NumeroClasse == AClasse &&
            partie.Fantomitude == fPartieNonFantome)
            FListePartiesPourParcours.Add(r->Numero);
        return false;
    };
    auto fils = [&](TBaseXiBrv* B, void*) {
        ParcourirRessourcesDuCours(B, B->XiCours()->GestionCourant()->NumeroArticleCourant(), ressource,
                                   nullptr, {}, ADomaine);
        return false;
    };
    ParcourirCoursLies(FBaseXiBrv, ContexteCours()->CoursAEvaluer.Numero, fils, nullptr);
    return classeEntiere;
}

void TJeuDeContraintesCours::CreerMasque(std::unique_ptr<TMasqueCours>& AMasque, uint32_t ANumeroCours,
                                         TypeGenreRessource AGenre, uint32_t ANumero,
                                         const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const bool remplacer = contexte.OptionsEvaluation.Contains(oeAvecRessourceARemplacer);
    // The resource there before is the one replaced (none: the resource joins the whole course,
    // every link enters the mask); the one there after is the resource under evaluation. Taking
    // the evaluated resource as the one before would leave the mask of a resource the course does
    // not have yet empty, and the resource would never be evaluated.
    const TypeRessourceContexte avant =
        remplacer ? contexte.RessourceARemplacer : TypeRessourceContexte{AGenre, ANumero};
    const bool profiler = Profiler();
    if (profiler) FProfilMasqueCours->Lancer();
    const bool uneSeulePlace = contexte.CoursAEvaluer.Duree == 1;
    // What every mask reads; a father's reads the year's frequencies as well, and is not kept.
    TBaseXiBrv* b = FBaseXiBrv;
    const TArticle<TypeCours>* a = b->XiCours()->GetArticle(ANumeroCours, 0);
    const bool gardable = a && a->Contenu().Parente != CoursPere;
    const uint64_t tampon = gardable ? TamponsApplication().Masques : 0;
    // A father's mask passes the kept ones by: they stay for the courses that follow.
    if (gardable && (tampon != FTamponMasquesGardes || b != FBaseMasquesGardes)) {
        FMasquesGardes.clear();
        FTamponMasquesGardes = tampon;
        FBaseMasquesGardes = b;
    }
    const TypeCleMasque cle{ANumeroCours, avant.Genre, avant.Numero, AGenre, ANumero, uneSeulePlace, ADomaine.Bits()};
    const auto garde = tampon != 0 ? FMasquesGardes.find(cle) : FMasquesGardes.end();
    FMasqueGardeCourant = nullptr;
    if (garde != FMasquesGardes.end()) {
        // Read where it is kept (MasqueCourant): the map is emptied only when a mask of a kept
        // course is made, when the one before is no longer read. The walk's count as building
        // it left it.
        FMasqueGardeCourant = &garde->second;
        NombreRelationsRessource = garde->second.NombreRelations;
    } else {
        // Made once, then rebuilt in place for each resource.
        if (AMasque)
            AMasque->Reconstruire(FBaseXiBrv, ANumeroCours, avant.Numero, ANumero, avant.Genre, AGenre, uneSeulePlace,
                                  ADomaine);
        else
            AMasque = std::make_unique<TMasqueCours>(FBaseXiBrv, ANumeroCours, avant.Numero, ANumero, avant.Genre,
                                                     AGenre, uneSeulePlace, ADomaine);
        if (tampon != 0) {
            if (FMasquesGardes.size() >= CMasquesGardesMax) FMasquesGardes.clear();
            FMasqueGardeCourant =
                &FMasquesGardes
                     .emplace(cle, TypeMasqueGarde{std::make_unique<TMasqueCours>(*AMasque), NombreRelationsRessource, false, {}, -1})
                     .first->second;
        }
    }
    if (profiler) FProfilMasqueCours->Stopper();
}

size_t TJeuDeContraintesCours::THacheCleMasque::operator()(const TypeCleMasque& ACle) const {
    uint64_t h = ACle.Cours;
    h = h * 0x9E3779B97F4A7C15ull ^ (uint64_t(ACle.GenreAvant) << 32 | ACle.Avant);
    h = h * 0x9E3779B97F4A7C15ull ^ (uint64_t(ACle.GenreApres) << 32 | ACle.Apres);
    h = h * 0x9E3779B97F4A7C15ull ^ (ACle.Semaines << 1 | uint64_t(ACle.UneSeulePlace));
    return size_t(h ^ h >> 29);
}

bool TJeuDeContraintesCours::SalleDansGroupe(uint32_t ASalle, uint32_t AGroupe) const {
    TXiRelationSalles* groupes = FBaseXiBrv->XiRelationSalles();
    // A chain of room groups is short; the bound only guards against a looping one.
    for (uint32_t s = ASalle, n = 0; s != 0 && n < 64; s = groupes->GroupeDeLaSalle(s), ++n)
        if (s == AGroupe) return true;
    return false;
}

int32_t TJeuDeContraintesCours::OccurrenceEnPlus(TypeGenreRessource AGenre, uint32_t ANumero) const {
    const TContexteContraintesCours& contexte = *ContexteCours();
    if (!contexte.OptionsEvaluation.Contains(oeAvecRessourceARemplacer)) return 0;
    const TypeRessourceContexte& r = contexte.RessourceARemplacer;
    if (r.Genre == AGenre && r.Numero == ANumero) return 0;
    if (AGenre == Salle && r.Genre == Salle && SalleDansGroupe(r.Numero, ANumero)) return 0;
    return 1;
}

void TJeuDeContraintesCours::EvaluerRessourceCourante(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypeDomaine& ADomaine) {
    TContexteContraintesCours& contexte = *ContexteCours();
    contexte.RessourceAEvaluer = {AGenre, ANumero};
    contexte.NumerosMatieresAEvaluer.Clear();
    const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
    CreerMasque(FMasque, numeroCours, AGenre, ANumero, ADomaine);
    TypeMasqueGarde* garde = FMasqueGardeCourant;
    TMasqueCours* const masque = MasqueCourant();
    // The course's links to the resource over the weeks, which the mask's key names: the count
    // is kept with the mask.
    if (garde && garde->Occurrences >= 0 && !contexte.NbOccurrencesSallesNecessairesPrecalculees) {
        contexte.NbOccurrencesRessourceNecessaires = garde->Occurrences;
    } else {
        contexte.NbOccurrencesRessourceNecessaires = NbOccurrencesNecessaires(AGenre, ANumero, ADomaine);
        if (garde && !contexte.NbOccurrencesSallesNecessairesPrecalculees)
            garde->Occurrences = contexte.NbOccurrencesRessourceNecessaires;
    }
    NbOccurrencesEnPlus = OccurrenceEnPlus(AGenre, ANumero);
    contexte.NbOccurrencesRessourceNecessaires += NbOccurrencesEnPlus;
    TFinalement liberer{[&] {
        contexte.CoursAEvaluerPlus.Masque = nullptr;
        FNotationRessource = false;
    }};
    if (masque->EstVide()) return;
    contexte.CoursAEvaluerPlus.Masque = masque;

    TypeDomaine semaines;
    for (uint32_t i = 0; i < masque->Duree(); ++i)
        semaines.AjouterDomaine(masque->GetDomaine(i) * ADomaine);

    PreparerMatieresEtOccurrences(semaines, garde);
    if (TraceCalculActive(tcEvaluationContraintes) && contexte.NbOccurrencesRessourceNecessaires > 1)
        TracerFormatCalcul(
            u"   Occurrences nécessaire pour %s : %u",
            {FBaseXiBrv->RequetesVisuRessource()->LibelleRessource(AGenre, ANumero, false, 3, MNP_Nom_Prenom),
             uint32_t(contexte.NbOccurrencesRessourceNecessaires)});

    FNotationRessource = FEvaluationRessource && contexte.OptionsEvaluation.Contains(oeAvecMeilleurePlace) &&
                         (AGenre == Professeur || AGenre == Classe || AGenre == PartieDivision);
    if (FNotationRessource) FEvaluationRessource->Initialiser(AGenre, ANumero);

    const std::vector<uint32_t>& cousins = CousinsDeRessource(AGenre, ANumero, semaines);
    PreparerCousins(cousins, semaines);
    AppliquerContraintesRessource(*FValeursPlacesPourParcours, semaines, cousins,
                                  int32_t(cousins.size()) - 1);

    if (AGenre == Salle) EvaluerGroupesDeLaSalle(ANumero, semaines);

    if (FNotationRessource) {
        if (TraceCalculActive(tcEvaluationContraintes)) TracerLigneCalcul(u"      Evaluation ressources");
        const bool profiler = Profiler();
        if (profiler) FProfilEvaluerRessource->Lancer();
        const TMasqueCours* aRetirer = masque;
        uint32_t duree = contexte.CoursAEvaluer.Duree;
        if (contexte.CoursAEvaluerPlus.Parente == CoursFils) {
            CreerMasque(FMasquePere, contexte.CoursAEvaluerPlus.NumeroPere, AGenre, ANumero, semaines);
            aRetirer = FMasquePere.get();
            TypeCours c;
            if (FBaseXiBrv->XiCours()->TryLireArticle(numeroCours, c)) duree = c.Duree;
        }
        FEvaluationRessource->Appliquer(*FValeursPlacesPourParcours, contexte, masque, aRetirer,
                                        semaines, duree, TraceCalculActive(tcEvaluationTlxRessource));
        if (profiler) FProfilEvaluerRessource->Stopper();
    }
}

void TJeuDeContraintesCours::EvaluerGroupesDeLaSalle(uint32_t ASalle, const TypeDomaine& ADomaine) {
    TContexteContraintesCours& contexte = *ContexteCours();
    TXiRelationSalles* groupes = FBaseXiBrv->XiRelationSalles();
    uint32_t n = 0;
    for (uint32_t groupe = groupes->GroupeDeLaSalle(ASalle); groupe != 0 && n < 64;
         groupe = groupes->GroupeDeLaSalle(groupe), ++n) {
        TPileSalleGroupe pile(ASalle, groupe);
        contexte.CoursAEvaluerPlus.Masque = nullptr;
        CreerMasque(FMasque, contexte.CoursAEvaluer.Numero, Salle, groupe, ADomaine);
        // The group's occurrences over the weeks the mask's key names: kept with the mask, as
        // for the resource itself.
        TypeMasqueGarde* garde = FMasqueGardeCourant;
        if (garde && garde->Occurrences >= 0 && !contexte.NbOccurrencesSallesNecessairesPrecalculees) {
            contexte.NbOccurrencesRessourceNecessaires = garde->Occurrences;
        } else {
            contexte.NbOccurrencesRessourceNecessaires = NbOccurrencesNecessaires(Salle, groupe, ADomaine);
            if (garde && !contexte.NbOccurrencesSallesNecessairesPrecalculees)
                garde->Occurrences = contexte.NbOccurrencesRessourceNecessaires;
        }
        NbOccurrencesEnPlus = OccurrenceEnPlus(Salle, groupe);
        contexte.NbOccurrencesRessourceNecessaires += NbOccurrencesEnPlus;
        contexte.CoursAEvaluerPlus.Masque = MasqueCourant();
        const std::vector<uint32_t>& cousins = CousinsDeRessource(Salle, groupe, ADomaine);
        PreparerCousins(cousins, ADomaine);
        if (TraceCalculActive(tcEvaluationContraintes))
            TracerFormatCalcul(u"     Et pour le groupe de la salle évaluée, %s (%u), cousins %s ",
                               {FBaseXiBrv->RequetesVisuRessource()->LibelleRessource(Salle, groupe, false, 3,
                                                                                      MNP_Nom_Prenom),
                                groupe, TexteCousins(cousins)});
        contexte.GroupeDeSallesAEvaluer = groupe;
        TFinalement oublier{[&] { contexte.GroupeDeSallesAEvaluer = 0; }};
        AppliquerNiveauSurCousins(4, *FValeursPlacesPourParcours, cousins, int32_t(cousins.size()) - 1, ADomaine);
    }
}

int32_t TJeuDeContraintesCours::NbOccurrencesNecessaires(TypeGenreRessource AGenre, uint32_t ANumero,
                                                         const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    if (AGenre == Salle && contexte.NbOccurrencesSallesNecessairesPrecalculees) {
        const uint32_t n = contexte.NbOccurrencesSallesNecessairesPrecalculees->GetValeur(ANumero);
        return n == 0 ? 1 : int32_t(n);
    }
    // A room group is needed by the links to its rooms as well.
    const bool liees = AGenre == Salle && FBaseXiBrv->XiSalle()->EstMultiOccurrence(ANumero);
    return FBaseXiBrv->RequetesCoursDeRessource()->NombreMaxCoursParSemaine(
        AGenre, ANumero, contexte.CoursAEvaluer.Numero, ADomaine, liees);
}

void TJeuDeContraintesCours::PreparerMatieresEtOccurrences(const TypeDomaine& ADomaine, TypeMasqueGarde* AGarde) {
    TContexteContraintesCours& contexte = *ContexteCours();
    const bool remplacer = contexte.OptionsEvaluation.Contains(oeAvecRessourceARemplacer);
    const bool sansRessourceARemplacer = remplacer && contexte.RessourceARemplacer.Numero == 0;
    const TypeRessourceContexte r =
        remplacer && !sansRessourceARemplacer ? contexte.RessourceARemplacer : contexte.RessourceAEvaluer;
    const uint32_t numeroCours = contexte.CoursAEvaluer.Numero;
    TXiCours* cours = FBaseXiBrv->XiCours();
    // The records are read in place; the course is made current only for the walk of a
    // father's children, which starts from it.
    if (!cours->GetArticle(numeroCours, 0)) return;

    int32_t occurrences = 1;
    if (r.Genre == Professeur) {
        if (const TArticle<TypeProfesseur>* p = FBaseXiBrv->XiProfesseur()->GetArticle(r.Numero, 0))
            occurrences = p->Contenu().NombreDOccurences;
    } else if (r.Genre == Salle) {
        if (const TArticle<TypeSalle>* a = FBaseXiBrv->XiSalle()->GetArticle(r.Numero, 0))
            occurrences = a->Contenu().NombreDOccurences;
    }
    auto etape = [&](uint32_t ACours) {
        if (remplacer)
            if (const TArticle<TypeCours>* c = cours->GetArticle(ACours, 0))
                contexte.NumerosMatieresAEvaluer.Add(c->Contenu().NumeroMatiere);
        if (occurrences > 1) {
            const int32_t n = FBaseXiBrv->RequetesCoursDeRessource()->NombreMaxCoursParSemaine(
                                  r.Genre, r.Numero, ACours, ADomaine, false) +
                              (sansRessourceARemplacer ? 1 : 0);
            contexte.NbOccurrencesRessourceNecessaires =
                std::max(contexte.NbOccurrencesRessourceNecessaires, n);
        }
    };
    auto courant = [&](TBaseXiBrv* B, void*) {
        etape(B->XiCours()->GestionCourant()->NumeroArticleCourant());
        return false;
    };
    if (contexte.CoursAEvaluerPlus.Parente == CoursPere && sansRessourceARemplacer) {
        ParcourirCoursLies(FBaseXiBrv, numeroCours, courant, nullptr);
    } else if (contexte.CoursAEvaluerPlus.Parente == CoursPere) {
        TSauvegardeCourant sc(cours);
        cours->GestionCourant()->Acceder(numeroCours);
        ParcourirCoursFilsAvecRessource(FBaseXiBrv, r.Genre, r.Numero, courant, nullptr, ADomaine);
    } else {
        etape(numeroCours);
    }

    if (!remplacer) {
        // The weeks are the mask's within those of its key: the subjects kept with it stand.
        if (AGarde && AGarde->AvecMatieres) {
            for (uint32_t m : AGarde->Matieres) contexte.NumerosMatieresAEvaluer.Add(m);
            return;
        }
        FMatieres.clear();
        FBaseXiBrv->RequetesCoursDeRessource()->MatieresDuCours(numeroCours, r.Genre, r.Numero, true,
                                                                ADomaine, FMatieres);
        for (uint32_t m : FMatieres) contexte.NumerosMatieresAEvaluer.Add(m);
        if (AGarde) {
            AGarde->Matieres = FMatieres;
            AGarde->AvecMatieres = true;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Cousins

const std::vector<uint32_t>& TJeuDeContraintesCours::CousinsDeRessource(TypeGenreRessource AGenre,
                                                                        uint32_t ANumero,
                                                                        const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    FNumeroClassePourParcours = 0;
    if (contexte.OptionsEvaluation.Contains(oeAvecMeilleurePlace)) {
        TypePartieDeClasse partie;
        if (AGenre == Classe)
            FNumeroClassePourParcours = ANumero;
        else if (AGenre == PartieDivision && FBaseXiBrv->XiPartieDeClasse()->TryLireArticle(ANumero, partie))
            FNumeroClassePourParcours = partie.NumeroClasse;
    }
    FDomainePourParcours = ADomaine;
    PreparerFiltreCousins(ADomaine);
    // The list is made again: what was prepared of it no longer stands.
    ContexteCours()->OublierCousinsPrepares();
    FCousins.clear();
    FCoursDesCousins.clear();
    FCousinsDesGardes = false;
    FRechercheCourante = nullptr;

    const bool profiler = Profiler();
    if (profiler) FProfilRechercheCousinsRessource->Lancer();
    // Both sets keep their lists: the substitute set's candidates hold the replacement
    // courses too, and its normal ones are tested on their touched weeks once kept.
    if (TypeCousinsGardes* gardes = CousinsGardes(AGenre, ANumero)) {
        if (contexte.OptionsEvaluation.Contains(oeAvecMeilleurePlace))
            FNumeroClassePourParcours = gardes->Classe;
        // The tests of the walk of each cousin's links, on links kept in ascending order,
        // and on their courses as kept while the course table has not changed.
        if (ADomaine.Semaines() != 0) {
            const uint64_t tamponCours = TamponsApplication().Cours;
            if (tamponCours == 0 || gardes->TamponCours != tamponCours) {
                LireCandidats(*gardes, tamponCours);
                gardes->TamponCours = tamponCours;
            }
            const uint64_t semaines = ADomaine.Semaines();
            // A copy the loop's writes cannot touch.
            const TypeFiltreCousins filtre = FFiltreCousins;
            // Without cousins to ignore nor an unplaced father, a plain placed course is kept
            // when it is not the one under evaluation and meets the weeks: what
            // RetenirCoursCandidat answers for it.
            const bool rapide = !filtre.FilsDePereNonPlace && !filtre.AIgnorer;
            // The search kept when its answer reads nothing but the entry and the filter's fields;
            // for the substitute set, the holidays at the cousins' places as well (a child's place
            // moves with its father, whose record the entry does not follow: the fathers of the
            // children tested are kept with the search, which stands while none of them changed)
            // and no cancellation, substitution nor council in the base.
            const TTamponsArticles* const articles = TamponsApplication().ArticlesCours;
            const bool substitutGardable = FCacheActif && FAucuneCauseStockee &&
                                           FCleJoursFeries.Tampon != 0 && articles && tamponCours != 0;
            bool gardable = rapide && (!FPourSubstitut || substitutGardable) &&
                            !(filtre.OptimiserPeres && filtre.ModePartiesFantomes);
            const uint64_t feries = FPourSubstitut ? FGenerationJoursFeries : 0;
            const uint64_t semainesFeries = FPourSubstitut ? FDomainePourCache.Bits() : 0;
            if (TypeRechercheGardee& r = gardes->Recherche;
                gardable && r.Valable && r.Evalue == filtre.Evalue && r.Semaines == semaines &&
                r.OptimiserPeres == filtre.OptimiserPeres && r.ModesHomogenes == filtre.ModesHomogenes &&
                r.JoursFeries == feries && r.SemainesFeries == semainesFeries &&
                std::all_of(r.Peres.begin(), r.Peres.end(), [&](uint32_t APere) {
                    return articles && articles->Article(APere) <= r.TamponCours;
                })) {
                if (r.Present) NombreRelationsFusionnees = 1;
                if (profiler) FProfilRechercheCousinsRessource->Stopper();
                FRechercheCourante = &r;
                return r.Cousins;
            }
            // Each resource's lists lie apart and have gone cold since its last evaluation: all
            // their lines are asked for at once, so that the loop below does not wait on them
            // one after the other.
            DemanderLignesGardees(gardes->Liens.data(), gardes->Liens.size() * sizeof(TypeLienCousinGarde));
            DemanderLignesGardees(gardes->Tests.data(), gardes->Tests.size() * sizeof(TypeTestCandidat));
            bool present = false;
            const uint64_t* table = FSemainesGardees.data();
            const std::vector<TypeCandidatGarde>& candidats = gardes->Candidats;
            const TypeTestCandidat* const tests = gardes->Tests.data();
            // Room for every link, written in place and cut to those kept after the loop.
            std::vector<uint32_t>& liste = FCousins;
            std::vector<TypeCoursDuLien>& coursDesCousins = FCoursDesCousins;
            const size_t n = gardes->Liens.size();
            FPeresTestes.clear();
            liste.resize(n);
            coursDesCousins.resize(n);
            size_t retenus = 0;
            // The loop made apart with and without the profile (nearly always off), so that no
            // candidate tests it.
            auto parcourir = [&](auto AProfile) {
                constexpr bool profile = decltype(AProfile)::value;
                for (size_t i = 0; i < n; ++i) {
                    const TypeLienCousinGarde& e = gardes->Liens[i];
                    if (e.Sorte == TypeSorteCandidat::Absent) continue;
                    present = true;
                    if (e.Sorte == TypeSorteCandidat::Ecarte) continue;
                    const uint64_t semainesLien =
                        e.Semaines != CSemainesHorsTable ? table[e.Semaines] : candidats[i].Semaines;
                    if ((semainesLien & semaines & MasqueBitsDomaine) == 0) continue;
                    if constexpr (profile) FProfilRechercheCousinsCours->Lancer();
                    bool garder;
                    if (rapide && e.Sorte == TypeSorteCandidat::SimplePlace) {
                        garder = e.Cours != filtre.Evalue && (e.DomaineCours & semaines) != 0;
                    } else {
                        garder = RetenirCoursCandidat(e.Cours, tests[i],
                                                      filtre.FilsDePereNonPlace
                                                          ? candidats[i].Candidat.DomainePotentiel
                                                          : e.DomaineCours,
                                                      filtre);
                    }
                    if (garder && FPourSubstitut && tests[i].Normal) {
                        if (tests[i].Parente == CoursFils) FPeresTestes.push_back(tests[i].Pere);
                        garder =
                            !CousinToucheSubstitut(e.Cours, PlaceCandidat(e.Cours, candidats[i].Candidat));
                    }
                    if (garder) {
                        liste[retenus] = e.Lien;
                        coursDesCousins[retenus++] = {e.Cours, e.NumeroRessource, semainesLien,
                                                      e.GenreRessource};
                    }
                    if constexpr (profile) FProfilRechercheCousinsCours->Stopper();
                }
            };
            if (profiler)
                parcourir(std::true_type{});
            else
                parcourir(std::false_type{});
            liste.resize(retenus);
            coursDesCousins.resize(retenus);
            // As the walk of the links leaves it.
            if (present) NombreRelationsFusionnees = 1;
            if (gardable) {
                // Copied into the kept search (whose lists keep their storage), which the
                // preparation that follows fills.
                TypeRechercheGardee& recherche = gardes->Recherche;
                recherche.Cousins.assign(FCousins.begin(), FCousins.end());
                recherche.Cours.assign(FCoursDesCousins.begin(), FCoursDesCousins.end());
                recherche.Valable = true;
                recherche.Peres.assign(FPeresTestes.begin(), FPeresTestes.end());
                recherche.TamponCours = tamponCours;
                recherche.JoursFeries = feries;
                recherche.SemainesFeries = semainesFeries;
                recherche.Present = present;
                recherche.Evalue = filtre.Evalue;
                recherche.Semaines = semaines;
                recherche.OptimiserPeres = filtre.OptimiserPeres;
                recherche.ModesHomogenes = filtre.ModesHomogenes;
                recherche.Preparee = false;
                if (profiler) FProfilRechercheCousinsRessource->Stopper();
                FRechercheCourante = &recherche;
                return recherche.Cousins;
            }
        }
        if (profiler) FProfilRechercheCousinsRessource->Stopper();
        FCousinsDesGardes = true;
        return FCousins;
    }
    TXiClientServeur_* table = FBaseXiBrv->GetTableRessource(AGenre);
    TSauvegardeCourant st(table);
    if (table->GestionCourant()->Acceder(ANumero)) {
        // The links and their courses are read where they are, none made current. The normal set
        // keeps the links of normal courses by the course alone; substitutes meet the replacement
        // courses as well, the normal ones tested on their touched weeks (asked by course number).
        auto garder = [&](uint32_t ALien, const TypeRelationCoursRessource& ALienLu,
                          const TypeCours& ACours) {
            if (profiler) FProfilRechercheCousinsCours->Lancer();
            const bool retenu = FPourSubstitut ? RetenirCousinSubstitut(ALienLu.NumeroCours, ACours)
                                               : ACours.StatutCours == EnseignementNormal &&
                                                     RetenirCandidat(ALienLu.NumeroCours, ACours);
            if (retenu) FCousins.push_back(ALien);
            if (profiler) FProfilRechercheCousinsCours->Stopper();
            return false;
        };
        const TypeEnsembleStatut statuts =
            FPourSubstitut ? TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement}
                           : TypeEnsembleStatut{EnseignementNormal};
        TRechercheCousins::ParcourirLiensCousins(FBaseXiBrv, AGenre, statuts, ADomaine, true, garder);
    }
    if (profiler) FProfilRechercheCousinsRessource->Stopper();
    std::sort(FCousins.begin(), FCousins.end());
    FCousins.erase(std::unique(FCousins.begin(), FCousins.end()), FCousins.end());
    return FCousins;
}

TJeuDeContraintesCours::TypeCousinsGardes*
TJeuDeContraintesCours::CousinsGardes(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (size_t(AGenre) >= FCousinsGardes.size() || AGenre == Groupe) return nullptr;
    TBaseXiBrv* b = FBaseXiBrv;
    const uint64_t tampon = TamponsApplication().Cousins;
    if (tampon == 0) return nullptr;
    if (tampon != FTamponCousinsGardes || b != FBaseCousinsGardes) {
        FTamponCousinsGardes = tampon;
        FBaseCousinsGardes = b;
        ++FEpoqueCousinsGardes;
    }
    // A number beyond the table's is no resource: the walk answers for it.
    TXiClientServeur_* table = b->GetTableRessource(AGenre);
    if (!table || ANumero == 0 || ANumero > table->NombreLogique()) return nullptr;
    std::vector<TypeCousinsGardes>& genre = FCousinsGardes[size_t(AGenre)];
    if (genre.size() <= ANumero) genre.resize(size_t(ANumero) + 1);
    TypeCousinsGardes& gardes = genre[ANumero];
    if (gardes.Epoque == FEpoqueCousinsGardes)
        return gardes.Racine ? CousinsGardes(Salle, gardes.Racine) : &gardes;
    // Every room of a room group has the cousins of the topmost group: the rooms and groups of
    // one tree share that group's entry, whose courses are read once per change of the courses.
    // (Groups in a loop have no topmost one: each keeps its own.)
    gardes.Racine = 0;
    if (AGenre == Salle && table->Existe(ANumero)) {
        TXiRelationSalles* groupes = b->XiRelationSalles();
        const uint32_t racine = groupes->GroupeRacineDeLaSalle(ANumero);
        const uint32_t auDessus = racine != 0 ? groupes->GroupeDeLaSalle(racine) : 0;
        if (racine != 0 && racine != ANumero && (auDessus == 0 || auDessus == racine) && table->Existe(racine)) {
            gardes.Racine = racine;
            gardes.Liens.clear();
            gardes.Candidats.clear();
            gardes.Tests.clear();
            gardes.Epoque = FEpoqueCousinsGardes;
            return CousinsGardes(Salle, racine);
        }
    }
    // Made again in place: the lists keep their storage.
    static std::vector<TypeCoursEtSemainesRelation> lus;
    gardes.OublierRecherche();
    gardes.Existe = TRechercheCousins::LiensCousins(b, AGenre, ANumero, true, lus);
    gardes.Liens.clear();
    gardes.Candidats.clear();
    gardes.Tests.clear();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    for (const TypeCoursEtSemainesRelation& e : lus) {
        TypeLienCousinGarde& lien = gardes.Liens.emplace_back();
        lien.Cours = e.Cours;
        lien.Lien = e.Lien;
        lien.Semaines = IndexSemainesGardees(e.Semaines);
        gardes.Candidats.push_back({e.Semaines, {}});
        gardes.Tests.emplace_back();
        if (liens->Existe(e.Lien)) {
            const auto& l = *static_cast<const TypeRelationCoursRessource*>(liens->RecordDe(e.Lien));
            lien.NumeroRessource = l.NumeroRessource;
            lien.GenreRessource = l.GenreRessource;
        }
    }
    gardes.TamponCours = 0;
    gardes.Classe = 0;
    TypePartieDeClasse partie;
    if (AGenre == Classe)
        gardes.Classe = ANumero;
    else if (AGenre == PartieDivision && b->XiPartieDeClasse()->TryLireArticle(ANumero, partie))
        gardes.Classe = partie.NumeroClasse;
    gardes.Epoque = FEpoqueCousinsGardes;
    return &gardes;
}

void TJeuDeContraintesCours::LireCandidats(TypeCousinsGardes& AGardes, uint64_t ATamponCours) {
    TXiCours* cours = FBaseXiBrv->XiCours();
    // A placement changes a course or two of the base: the other kept candidates still stand,
    // and their records, scattered over a large base, are not read again.
    const TTamponsArticles* articles =
        ATamponCours != 0 && AGardes.TamponCours != 0 ? TamponsApplication().ArticlesCours : nullptr;
    const uint64_t lu = AGardes.TamponCours;
    for (size_t i = 0, n = AGardes.Liens.size(); i < n; ++i) {
        TypeLienCousinGarde& e = AGardes.Liens[i];
        if (articles && articles->Article(e.Cours) <= lu) continue;
        // A candidate read again may answer otherwise: the kept search no longer stands.
        AGardes.OublierRecherche();
        TypeCoursCandidat& c = AGardes.Candidats[i].Candidat;
        c = cours->Existe(e.Cours)
                ? CoursCandidat(*static_cast<const TypeCours*>(cours->RecordDe(e.Cours)), FPourSubstitut)
                : TypeCoursCandidat{};
        e.Sorte = c.Sorte;
        e.DomaineCours = c.DomaineCours;
        AGardes.Tests[i] = {c.Pere, c.Parente, c.Etat, c.Homogene, c.Normal};
    }
}

uint16_t TJeuDeContraintesCours::IndexSemainesGardees(uint64_t ASemaines) {
    static_assert((2 * CNombreSemainesGardees & (2 * CNombreSemainesGardees - 1)) == 0 &&
                  CNombreSemainesGardees < CSemainesHorsTable);
    const size_t masque = FIndexSemainesGardees.size() - 1;
    // Fibonacci hashing: the top bits of the product, folded onto the slots.
    size_t h = size_t((ASemaines * 0x9E3779B97F4A7C15ull) >> 32) & masque;
    // Never full: at most half the slots are taken.
    for (; FIndexSemainesGardees[h] != 0; h = (h + 1) & masque)
        if (FSemainesGardees[FIndexSemainesGardees[h] - 1u] == ASemaines) return uint16_t(FIndexSemainesGardees[h] - 1u);
    if (FSemainesGardees.size() >= CNombreSemainesGardees) return CSemainesHorsTable;
    FSemainesGardees.push_back(ASemaines);
    FIndexSemainesGardees[h] = uint16_t(FSemainesGardees.size());
    return uint16_t(FSemainesGardees.size() - 1);
}

const TJeuDeContraintesCours::TypeTamponsApplication& TJeuDeContraintesCours::TamponsApplication() {
    const uint64_t application = ContexteCours()->ApplicationDuCours;
    if (application != 0 && application == FTamponsApplication.Application) return FTamponsApplication;
    TBaseXiBrv* b = FBaseXiBrv;
    TypeTamponsApplication& t = FTamponsApplication;
    t.Application = application;
    // Reading a stamp walks the table's hooks, scattered over the base: while no stamp was taken
    // anywhere since they were read, over the same tables, they are those read before. Only
    // when every table was followed then (one that was not may be followed now).
    const std::array<const TXi*, CTablesTampons> lues{b->XiRelationCoursRessource(),
                                                      b->XiClasse(),
                                                      b->XiPartieDeClasse(),
                                                      b->XiRelationPartiesDeClasse(),
                                                      b->XiSalle(),
                                                      b->XiRelationSalles(),
                                                      b->XiProfesseur(),
                                                      b->XiCours(),
                                                      b->XiGroupe(),
                                                      b->XiRelationGroupeComposante(),
                                                      b->XiRelationClasseMatiere()};
    const uint64_t horloge = HorlogeChangementsXi();
    if (horloge != 0 && horloge == t.Horloge && lues == t.Tables && t.Cousins != 0 && t.Cours != 0 &&
        t.Masques != 0 && t.ArticlesCours)
        return t;
    // Taken before the stamps: a stamp taken while they are read moves the counter past it.
    t.Horloge = horloge;
    t.Tables = lues;
    // What the cousins of a resource are read from: the links, the resources, the parts of
    // classes and their relations, the room groups. A teacher's cousins are his links: only
    // which teachers exist counts, not his record, which placements rewrite (service figures).
    const uint64_t tables =
        TamponChangementsTables({b->XiRelationCoursRessource(), b->XiClasse(), b->XiPartieDeClasse(),
                                 b->XiRelationPartiesDeClasse(), b->XiSalle(), b->XiRelationSalles()});
    const uint64_t professeurs = TamponPresencesTable(b->XiProfesseur());
    t.Cousins = tables == 0 || professeurs == 0 ? 0 : std::max(tables, professeurs);
    // What every mask reads: those, the teachers' records, the courses, the groups and their
    // members, the class-subject links of the weights.
    t.Cours = TamponChangementsTable(b->XiCours());
    t.ArticlesCours = t.Cours != 0 ? TamponsArticlesTable(b->XiCours()) : nullptr;
    t.Masques = t.Cousins == 0 || t.Cours == 0
                    ? 0
                    : TamponChangementsTables({b->XiProfesseur(), b->XiGroupe(), b->XiRelationGroupeComposante(),
                                               b->XiRelationClasseMatiere()});
    if (t.Masques != 0) t.Masques = std::max({t.Masques, t.Cousins, t.Cours});
    return t;
}

TypeDomaine TJeuDeContraintesCours::JoursFeriesDeLaPlace(uint32_t APlace) {
    // A course without place falls on no holiday.
    if (APlace >= ContexteCours()->InfoBase.PlacesParSemaine) return TypeDomaine();
    // The date of a course place in a week is the date of its day: every place of a day has
    // the same holiday weeks.
    const uint32_t jour = APlace / FPlacesParJourPourCache;
    if (jour >= FCacheJoursFeries.size())
        return FBaseXiBrv->RequetesPlaces()->SemainesFerieesDeLaPlace(APlace, FDomainePourCache);
    TypeEntreeCacheJoursFeries& entree = FCacheJoursFeries[jour];
    if (!entree.Calcule) {
        entree.Domaine = FBaseXiBrv->RequetesPlaces()->SemainesFerieesDeLaPlace(APlace, CDomainePlein);
        entree.Calcule = true;
    }
    return entree.Domaine * FDomainePourCache;
}

bool TJeuDeContraintesCours::RetenirCousinSubstitut(uint32_t ANumero, const TypeCours& ACours) {
    // The place is read only where the holidays are taken from it.
    if (ACours.StatutCours == EnseignementNormal &&
        CousinToucheSubstitut(ANumero, FCacheActif ? FBaseXiBrv->XiCours()->PlaceEffective(ACours) : 0))
        return false;
    return RetenirCandidat(ANumero, ACours);
}

bool TJeuDeContraintesCours::CousinToucheSubstitut(uint32_t ANumero, uint32_t APlace) {
    if (FDomainePourParcours.EstVide()) return false;
    TRequetesSubstituts* substituts = FBaseXiBrv->RequetesSubstituts();
    TypeDomaine touche;
    if (FCacheActif) {
        if (!FAucuneCauseStockee)
            touche = substituts->DomaineCoursTouche(ANumero, FDomainePourParcours,
                                                    CToutesCauses - TypeCausesAnnulationCours{cacJourFerie});
        touche.AjouterDomaine(JoursFeriesDeLaPlace(APlace));
    } else {
        touche = substituts->DomaineCoursTouche(ANumero, FDomainePourParcours, CToutesCauses);
    }
    return (FDomainePourParcours.Semaines() & ~touche.Semaines()) == 0;
}

uint32_t TJeuDeContraintesCours::PlaceCandidat(uint32_t ANumeroCours, const TypeCoursCandidat& ACours) const {
    // A child's place follows its father's, which moves without the child's record changing.
    if (!FCacheActif) return 0;
    if (ACours.Parente != CoursFils) return ACours.Place;
    TXiCours* cours = FBaseXiBrv->XiCours();
    return cours->PlaceEffective(*static_cast<const TypeCours*>(cours->RecordDe(ANumeroCours)));
}

void TJeuDeContraintesCours::PreparerFiltreCousins(const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    TypeFiltreCousins& f = FFiltreCousins;
    f.Evalue = contexte.CoursAEvaluer.Numero;
    f.Pere = contexte.CoursAEvaluerPlus.NumeroPere;
    f.FilsDePereNonPlace = contexte.CoursAEvaluerPlus.FilsDePereNonPlace;
    // The cousins to ignore are ignored only when the searched weeks lie within their weeks.
    f.AIgnorer = contexte.NumerosCousinsAIgnorer && contexte.NumerosCousinsAIgnorer->Count() > 0 &&
                         (ADomaine.Semaines() & ~contexte.DomaineCousinAIgnorer.Semaines()) == 0
                     ? contexte.NumerosCousinsAIgnorer
                     : nullptr;
    f.OptimiserPeres = OptionsVeltrane.evaluateur.optimiser_cousins_peres_homogenes;
    f.ModesHomogenes = FEnModePartiesFantomes && FEnModeAutomatique;
    f.ModePartiesFantomes = FEnModePartiesFantomes;
    f.Domaine = ADomaine;
}

TJeuDeContraintesCours::TypeCoursCandidat TJeuDeContraintesCours::CoursCandidat(const TypeCours& ACours,
                                                                               bool APourSubstitut) {
    const bool place = ACours.Etat == Pose || ACours.Etat == Impose;
    // A plain course failed or to place fails RetenirCoursCandidat whatever the search.
    const bool ecarte = ACours.Etat == EnEchec || ACours.Etat == APoser;
    const bool normal = ACours.StatutCours == EnseignementNormal;
    const bool rencontre = normal || (APourSubstitut && ACours.StatutCours == EnseignementRemplacement);
    const TypeSorteCandidat sorte = !rencontre                               ? TypeSorteCandidat::Absent
                                    : ACours.Parente != CoursSimple          ? TypeSorteCandidat::Autre
                                    : place                                  ? TypeSorteCandidat::SimplePlace
                                    : ecarte                                 ? TypeSorteCandidat::Ecarte
                                                                             : TypeSorteCandidat::Autre;
    return {sorte,
            ACours.Homogeneite.Contains(hHomogene),
            uint8_t(ACours.Parente),
            uint8_t(ACours.Etat),
            ACours.NumeroCoursPere,
            ACours.DomaineCours.Bits(),
            ACours.DomainePotentiel.Bits(),
            normal,
            ACours.Place};
}

bool TJeuDeContraintesCours::RetenirCandidat(uint32_t ANumeroCours, const TypeCours& ACours) const {
    const TypeCoursCandidat c = CoursCandidat(ACours);
    return RetenirCoursCandidat(ANumeroCours, c,
                                FFiltreCousins.FilsDePereNonPlace ? c.DomainePotentiel : c.DomaineCours,
                                FFiltreCousins);
}

template <class C>
inline bool TJeuDeContraintesCours::RetenirCoursCandidat(uint32_t ANumeroCours, const C& ACours,
                                                         uint64_t ADomaineVrai,
                                                         const TypeFiltreCousins& AFiltre) const {
    const TypeFiltreCousins& f = AFiltre;
    const bool fils = ACours.Parente == CoursFils;
    // A heterogeneous father stands aside for its children (EstPereHeterogene), a child of a
    // totally homogeneous father for its father (EstFilsDePereTotalementHomogene).
    if (ACours.Parente == CoursPere && !(f.OptimiserPeres && f.ModesHomogenes && ACours.Homogene)) return false;
    if (fils && f.OptimiserPeres && f.ModePartiesFantomes && EstCoursTotalementHomogene(ACours.Pere)) return false;
    // The course under evaluation and its children, the cousins to ignore.
    if (ANumeroCours == f.Evalue || (fils && ACours.Pere == f.Evalue)) return false;
    if (f.AIgnorer && (f.AIgnorer->Contient(ANumeroCours) || (fils && f.AIgnorer->Contient(ACours.Pere))))
        return false;
    // A child of an unplaced father meets its siblings only; any other course the placed courses.
    if (f.FilsDePereNonPlace) {
        if (!fils || ACours.Pere != f.Pere) return false;
    } else if (ACours.Etat == EnEchec || ACours.Etat == APoser) {
        return false;
    }
    if (ACours.Etat != Impose && ACours.Etat != Pose) return true;
    // In its true weeks (DomaineVraiCousin).
    return (ADomaineVrai & f.Domaine.Bits() & MasqueBitsDomaine) != 0;
}

void TJeuDeContraintesCours::PreparerCousins(std::span<const uint32_t> ACousins,
                                             const TypeDomaine& ADomaine) {
    TContexteContraintesCours& contexte = *ContexteCours();
    TXiCours* cours = FBaseXiBrv->XiCours();
    TXiRelationCoursRessource* liens = FBaseXiBrv->XiRelationCoursRessource();
    const TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
    const bool genants =
        (options.Contains(oeAvecDiagnostic) || options.Contains(oeAvecSolutionEchec) ||
         options.Contains(oeAvecPlacesGenantesForcees) || contexte.CoursAEvaluerPlus.Parente == CoursPere) &&
        !options.Contains(oeAvecRessourceARemplacer) && contexte.GerePlacesOuCousinGenant();
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    // The list of a kept search: prepared there, and taken from there when it was prepared over
    // the same weeks (the records it read unchanged since).
    TypeRechercheGardee* const recherche = FRechercheCourante &&
                                                   ACousins.data() == FRechercheCourante->Cousins.data() &&
                                                   ACousins.size() == FRechercheCourante->Cousins.size()
                                               ? FRechercheCourante
                                               : nullptr;
    if (recherche && recherche->Preparee && recherche->SemainesPreparees == ADomaine.Bits()) {
        const TypeCousinPrepare* const prepares = recherche->Prepares.data();
        const TypeOccupationGardee* const occupations = recherche->Occupations.data();
        for (size_t k = 0; k < ACousins.size(); ++k) {
            // The walks read the courses next: asked for now, as reading them here would.
            if (prepares[k].Cours) __builtin_prefetch(prepares[k].Cours);
            const TypeOccupationGardee& o = occupations[k];
            if (!FNotationRessource || o.Duree == 0) continue;
            const uint32_t place = o.Fils ? contexte.PlaceVraieCousin(*prepares[k].Cours) : o.Place;
            if (place < places)
                FEvaluationRessource->AjouterOccupation(place, place + o.Duree - 1, prepares[k].NumeroCours,
                                                        o.Semaines, false);
        }
        contexte.MarquerCousinsPrepares(ACousins, prepares);
        if (genants) NoterGenantsDesCousins(std::span<const TypeCousinPrepare>(prepares, ACousins.size()));
        return;
    }
    // The links and their courses read once, where they are (none made current), for the walks
    // of the list and the scorer's picture; into the kept search when there is one.
    contexte.OublierCousinsPrepares();
    std::vector<TypeCousinPrepare>& prepares = recherche ? recherche->Prepares : contexte.PreparerCousins();
    prepares.resize(ACousins.size());
    if (recherche) recherche->Occupations.resize(ACousins.size());
    // The list a kept one gave: each link's course, weeks and resource read there, not in its
    // record.
    const TypeCoursDuLien* const coursDesCousins = recherche ? recherche->Cours.data()
                                                   : FCousinsDesGardes &&
                                                           ACousins.data() == FCousins.data() &&
                                                           ACousins.size() == FCoursDesCousins.size()
                                                       ? FCoursDesCousins.data()
                                                       : nullptr;
    const bool gardes = coursDesCousins != nullptr;
    // The records lie scattered over the base and each is read once here, a miss each: cousin k
    // is read at step k + CAvance, after its course record was asked for at step k and its link
    // record at step k - CAvance (the course's number read in the kept list or in that link).
    // From a kept list the link record is not read, but finding it reads the table's scattered
    // entry for it: asked for ahead all the same.
    // Each record is found once, when it is asked for, and kept in a ring until it is read (nil:
    // no such link or course): at step i the links of cousins i - CAvance to i + CAvance are
    // held, and the courses of cousins i - CAvance to i.
    constexpr size_t CAvance = 4, CLiensLus = 4 * CAvance, CCoursLus = 2 * CAvance;
    static_assert((CAvance & (CAvance - 1)) == 0);
    const size_t n = ACousins.size();
    std::array<const TypeRelationCoursRessource*, CLiensLus> liensLus{};
    std::array<const TypeCours*, CCoursLus> coursLus{};
    // The two tables' slots and highest numbers read once for the walk, not at each cousin.
    const TRecordsLusXi recordLien(liens), recordCours(cours);
    auto lienDe = [&recordLien](uint32_t ALien) {
        return static_cast<const TypeRelationCoursRessource*>(recordLien(ALien));
    };
    // The walk made once for a kept list and once for a list just made, so that neither tests at
    // each cousin where its numbers come from.
    auto parcourir = [&](auto AListeGardee) {
        constexpr bool listeGardee = decltype(AListeGardee)::value;
        for (size_t i = 0; i < std::min(n, CAvance); ++i) liensLus[i] = lienDe(ACousins[i]);
        for (size_t i = 0; i < n + CAvance; ++i) {
            if (i + CAvance < n) {
                const TypeRelationCoursRessource* l = lienDe(ACousins[i + CAvance]);
                if (l) __builtin_prefetch(l);
                liensLus[(i + CAvance) % CLiensLus] = l;
            }
            if (i < n) {
                const TypeRelationCoursRessource* l = liensLus[i % CLiensLus];
                const uint32_t numero = listeGardee ? coursDesCousins[i].Cours : l ? l->NumeroCours : 0;
                const TypeCours* c = l ? static_cast<const TypeCours*>(recordCours(numero)) : nullptr;
                if (c) __builtin_prefetch(c);
                coursLus[i % CCoursLus] = c;
            }
            if (i < CAvance) continue;
            const size_t k = i - CAvance;
            TypeCousinPrepare& p = prepares[k];
            const TypeRelationCoursRessource* const lu = liensLus[k % CLiensLus];
            const TypeCours* const coursLu = coursLus[k % CCoursLus];
            if (!lu || !coursLu) {
                p = {};
                if (recherche) recherche->Occupations[k] = {};
                continue;
            }
            const TypeRelationCoursRessource& l = *lu;
            const uint32_t numero = listeGardee ? coursDesCousins[k].Cours : l.NumeroCours;
            const TypeCours& c = *coursLu;
            const TypeDomaine& vraies = contexte.DomaineVraiCousin(c);
            const uint64_t semainesLien =
                listeGardee ? coursDesCousins[k].Semaines : l.DomaineRelation.Bits();
            p = {&l,
                 &c,
                 (vraies * TypeDomaine::DepuisBits(semainesLien)).Semaines(),
                 numero,
                 listeGardee ? coursDesCousins[k].NumeroRessource : l.NumeroRessource,
                 listeGardee ? coursDesCousins[k].GenreRessource : l.GenreRessource};
            if (recherche)
                recherche->Occupations[k] = {c.Place, c.Duree, vraies * ADomaine,
                                             !contexte.CoursAEvaluerPlus.FilsDePereNonPlace &&
                                                 c.Parente == CoursFils};
            if (FNotationRessource && c.Duree > 0) {
                const uint32_t place = contexte.PlaceVraieCousin(c);
                if (place < places)
                    FEvaluationRessource->AjouterOccupation(place, place + c.Duree - 1, numero,
                                                            vraies * ADomaine, false);
            }
        }
    };
    if (gardes)
        parcourir(std::true_type{});
    else
        parcourir(std::false_type{});
    if (recherche) {
        recherche->Preparee = true;
        recherche->SemainesPreparees = ADomaine.Bits();
        contexte.MarquerCousinsPrepares(ACousins, prepares.data());
    } else {
        contexte.MarquerCousinsPrepares(ACousins);
    }
    if (genants) NoterGenantsDesCousins(prepares);
}

void TJeuDeContraintesCours::NoterGenantsDesCousins(std::span<const TypeCousinPrepare> APrepares) {
    // Every cousin walked has its gênant record, noted without its places: the table stands
    // for them all and stores one only when it is read. The record of the last cousin is left
    // current, as noting them one by one would leave it.
    TContexteContraintesCours& contexte = *ContexteCours();
    contexte.NoterPlacesGenantesALaDemande();
    for (size_t i = APrepares.size(); i-- > 0;) {
        const TypeCousinPrepare& p = APrepares[i];
        if (!p.Lien) continue;
        contexte.AccederPlacesGenantes(p.NumeroCours, *p.Cours, p.GenreRessource, p.NumeroRessource);
        break;
    }
}
