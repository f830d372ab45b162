#include "engine/coursesheet/EditionsCours.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/display/InterfaceursFiches.h"
#include "engine/display/MoteurAffichage.h"
#include "engine/display/SelectionAffichageEnListe.h"
#include "engine/display/UtilitaireMoteurAffichage.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/resources/Cours.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

TLX_CLASS_IMPL(TEditionsCours)

bool DeploiementFilsSelectionCours = false;

namespace {

TypeDomaine SemainesPleines() {
    return CDomainePlein;
}

// The weeks the engine evaluates on; every week before they are first computed.
TypeDomaine SemainesEvaluation() {
    return G_DomaineSemainesRepresentatives.EstVide() ? SemainesPleines() : G_DomaineSemainesRepresentatives;
}

// The weeks of the periods of the current course's calendar that meet its weeks; every week
// without a current course.
TypeDomaine SemainesDuCalendrierCourant(TBaseXiBrv* ABase) {
    TXiCours* table = ABase->XiCours();
    TypeCours c;
    if (!table->TryLireArticle(table->GestionCourant()->NumeroArticleCourant(), c)) return SemainesPleines();
    return ABase->RequetesDomaines()->DomainePeriodesCalendrier(c.DomainePotentiel * CMasqueDomaine,
                                                                c.NumeroCalendrier) *
           CMasqueDomaine;
}

void Remplir(TypePaireTlx& APaire, uint32_t ATaille) {
    for (TypeTlxSemaine& rangee : APaire) rangee.assign(ATaille, 0);
}

void Vider(TypePaireTlx& APaire) {
    for (TypeTlxSemaine& rangee : APaire) std::fill(rangee.begin(), rangee.end(), 0);
}

// The start places where the course cannot go, by the constraint set, over the weeks A and B of
// the weeks given; nothing while the calculation caches are not built.
void AjouterImpossibilitesCours(TypeTLXCours& AImpossibilites, uint32_t ACours, const TypeDomaine& ASemaines) {
    if (!G_JeuDeContraintesCours || ASemaines.EstVide()) return;
    TypeEvaluationUrgence e;
    EvaluerUrgenceCoursParDefaut(ACours, ASemaines, e);
    if (!G_ValeursPlaces) return;
    const TypeGenrePeriode genres[2] = {SemaineA, SemaineB};
    for (size_t k = 0; k < 2; ++k) {
        const TypeDomaine semaines = ASemaines * DomaineDuGenrePeriode(genres[k]);
        if (semaines.EstVide()) continue;
        for (uint32_t p = 0; p < AImpossibilites[k].size(); ++p)
            if (!G_ValeursPlaces->Possible(semaines, p)) AImpossibilites[k][p] |= CImpossibiliteCours;
    }
}

} // namespace

// A sheet ------------------------------------------------------------------------------------

TInfosEditionCours::TInfosEditionCours(TEditionsCours* AEditions) : FEditions(AEditions) {
    ReinitialiserFicheCours();
}

uint8_t TInfosEditionCours::Mode() const {
    return FEditions ? FEditions->ModeFiche() : 0;
}

bool TInfosEditionCours::ModeComptant() const {
    const uint8_t m = Mode();
    return m == 1 || m == 2 || m == 4;
}

void TInfosEditionCours::LibererInfos() {
    Cours.Clear();
    for (TypeTlxSemaine& r : Impossibilites) r.clear();
    PtrIntersectionDispo.clear();
    FListeRubriques.reset();
}

void TInfosEditionCours::ValeursFicheVide() {
    TBaseXiBrv* base = BaseXiMoteur();
    PeriodeDesCours = SemaineAB;
    DureeDesCours = base ? base->ParametresGrille()->PlacesParSequence() : 0;
    DureeSelection = TypeDuree();
    GroupeComplet = AvecInterClasse = UniquementCoursFils = bCoursAvecMajIndispoDsFiche = false;
    DomaineFiche.Vider();
}

void TInfosEditionCours::ReinitialiserFicheCours() {
    LibererInfos();
    if (TBaseXiBrv* base = BaseXiMoteur()) {
        const uint32_t places = base->ParametresGrille()->PlacesParSemaine();
        Remplir(Impossibilites, places);
        Remplir(NbRessourcesIndispo, places);
        PtrIntersectionDispo.assign(places, 0);
    }
    Cours.Clear();
    FListeRubriques = std::make_unique<TListeRubriques>();
    ValeursFicheVide();
    for (int g = RubMatiere; g <= RubSalle; ++g)
        FListeRubriques->InsererElement(std::make_unique<TRubrique>(TypeGenreRubrique(g), 0, 0));
}

int32_t TInfosEditionCours::GetNombreRubriques() const {
    return FListeRubriques ? FListeRubriques->NombreRubriques() : 0;
}

int32_t TInfosEditionCours::GetNombreRubriquesDuGenre(TypeGenreRubrique AGenre) const {
    return FListeRubriques ? FListeRubriques->NombreRubriquesDuGenre(AGenre) : 0;
}

std::vector<TRubrique*> TInfosEditionCours::Rubriques() const {
    return FListeRubriques ? FListeRubriques->ListeRubriques() : std::vector<TRubrique*>();
}

std::vector<TRubrique*> TInfosEditionCours::RubriquesDuGenre(TypeGenreRubrique AGenre) const {
    return FListeRubriques ? FListeRubriques->ListeRubriquesDuGenre(AGenre) : std::vector<TRubrique*>();
}

bool TInfosEditionCours::ContientRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource,
                                          uint32_t ANoModalite) const {
    return FListeRubriques && FListeRubriques->ChercherRubrique(AGenreRubrique, ANoRessource, ANoModalite);
}

bool TInfosEditionCours::ContientRubrique(TypeGenreRessource AGenreRessource, uint32_t ANoRessource,
                                          uint32_t ANoModalite) const {
    return ContientRubrique(GenreRubriqueDeRessource(AGenreRessource), ANoRessource, ANoModalite);
}

TRubrique* TInfosEditionCours::Get_TRubriqueNumeroDansLeGenre(int32_t ANumero, TypeGenreRubrique AGenre) const {
    return FListeRubriques ? FListeRubriques->RubriqueNumeroDuGenre(ANumero, AGenre) : nullptr;
}

TRubrique* TInfosEditionCours::Get_TRubriqueDeLaRessourceNumeroDuGenre(TypeGenreRessource AGenre,
                                                                      uint32_t ANumero) const {
    return FListeRubriques ? FListeRubriques->ChercherRubrique(GenreRubriqueDeRessource(AGenre), ANumero, 0) : nullptr;
}

TRubrique* TInfosEditionCours::Get_PremiereTRubriqueMatiere() const {
    for (TRubrique* r : RubriquesDuGenre(RubMatiere))
        if (r->NumeroRessource) return r;
    return nullptr;
}

uint32_t TInfosEditionCours::Get_NumeroPremiereMatiere() const {
    TRubrique* r = Get_PremiereTRubriqueMatiere();
    return r ? r->NumeroRessource : 0;
}

TRubrique* TInfosEditionCours::Get_TRubriquePremiereRessource() const {
    for (int g = RubProfesseur; g <= RubSalle; ++g)
        for (TRubrique* r : RubriquesDuGenre(TypeGenreRubrique(g)))
            if (r->NumeroRessource) return r;
    return nullptr;
}

std::unique_ptr<TRubrique> TInfosEditionCours::ExtraireTRubriqueNumeroDansLeGenre(int32_t ANumero,
                                                                                 TypeGenreRubrique AGenre) {
    TRubrique* r = Get_TRubriqueNumeroDansLeGenre(ANumero, AGenre);
    return r ? FListeRubriques->ExtraireElement(*r) : nullptr;
}

void TInfosEditionCours::AjouterRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANoRessource, uint32_t ANoModalite) {
    if (FListeRubriques) FListeRubriques->InsererElement(AGenreRubrique, ANoRessource, ANoModalite);
}

void TInfosEditionCours::SupprimerRubrique(TypeGenreRubrique AGenre, uint32_t ANoRessource, bool ASuppressionGlobale) {
    if (!FListeRubriques) return;
    const uint32_t info = AGenre == RubMatiere && Mode() == 0 ? ModaliteMatiereCouranteDansFiche() : 0;
    FListeRubriques->SupprimerElement(AGenre, ANoRessource, info, ASuppressionGlobale);
}

void TInfosEditionCours::SupprimerRubriquesMatiere() {
    if (!FListeRubriques || FListeRubriques->NombreRubriquesDuGenre(RubMatiere) <= 1) return;
    FListeRubriques->ViderRubriquesDuGenre(RubMatiere);
    FListeRubriques->InsererElement(std::make_unique<TRubrique>(RubMatiere, 0, 0));
}

TypeDuree TInfosEditionCours::DureeEffective(const TypeCours& ACours, uint32_t ANumero) const {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !ACours.EstExtrait || TCours::DomaineEffectifCours(ANumero, SemainesEvaluation()).EstVide())
        return TypeDuree();
    return base->ParametresGrille()->DureeDeNPlaces(ACours.Duree);
}

void TInfosEditionCours::RubriquesDuCours(const TypeCours& ACours, uint32_t ANumero, const TypeDomaine& ADomaine,
                                          bool AAjouter) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (AAjouter)
        AjouterRubrique(RubMatiere, ACours.NumeroMatiere, uint32_t(ACours.ModaliteDElection));
    else
        FListeRubriques->SupprimerElement(RubMatiere, ACours.NumeroMatiere, uint32_t(ACours.ModaliteDElection), false);
    TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCoursSurDomaine(ANumero, ADomaine)) {
        TypeRelationCoursRessource r;
        if (!liens->TryLireArticle(l, r)) continue;
        const TypeGenreRubrique g = GenreRubriqueDeRessource(r.GenreRessource);
        if (AAjouter)
            AjouterRubrique(g, r.NumeroRessource, 0);
        else
            FListeRubriques->SupprimerElement(g, r.NumeroRessource, 0, false);
    }
}

void TInfosEditionCours::AjouterCoursDansLaFiche(uint32_t ANumeroDuCours, bool AActualiserDisponibilites,
                                                 const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypeCours c;
    if (!base || !FListeRubriques || Cours.Contains(ANumeroDuCours) || !base->XiCours()->TryLireArticle(ANumeroDuCours, c))
        return;
    const TypeDuree effective = DureeEffective(c, ANumeroDuCours);
    if (Cours.Count() == 0) {
        DomaineFiche = ADomaine;
        PeriodeDesCours = c.Periode;
        DureeDesCours = c.Duree;
        DureeSelection = effective;
        AvecInterClasse = c.AvecInterClasse;
        UniquementCoursFils = c.Parente == CoursFils;
        bCoursAvecMajIndispoDsFiche = true;
    } else {
        DureeDesCours += c.Duree;
        DureeSelection = TypeDuree(double(DureeSelection) + double(effective));
        if (c.Periode == SemaineAB) PeriodeDesCours = SemaineAB;
        UniquementCoursFils = UniquementCoursFils && c.Parente == CoursFils;
        bCoursAvecMajIndispoDsFiche = false;
    }
    Cours.Add(ANumeroDuCours);
    RubriquesDuCours(c, ANumeroDuCours, ADomaine, true);
    if (AActualiserDisponibilites) MAJDisponibilites();
}

void TInfosEditionCours::AjouterCoursCourant(bool EstControl, bool ActualiserDisponibilites,
                                             const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    if (!EstControl) ReinitialiserFicheCours();
    TXiCours* table = base->XiCours();
    const uint32_t n = table->GestionCourant()->NumeroArticleCourant();
    if (n == 0) return;
    AjouterCoursDansLaFiche(n, ActualiserDisponibilites, ADomaine);
    TypeCours c;
    if (table->TryLireArticle(n, c) && c.EstExtrait) table->GestionCourant()->Acceder(n);
}

bool TInfosEditionCours::SupprimerCoursDeLaFiche(uint32_t ANumeroDuCours, bool ActualiserDisponibilites,
                                                 const TypeDomaine& ADomaine) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypeCours c;
    if (!base || !FListeRubriques || !Cours.Contains(ANumeroDuCours) || !base->XiCours()->TryLireArticle(ANumeroDuCours, c))
        return false;
    RubriquesDuCours(c, ANumeroDuCours, ADomaine, false);
    Cours.Remove(ANumeroDuCours);
    if (Cours.Count() == 0) {
        ValeursFicheVide();
        return true;
    }
    bCoursAvecMajIndispoDsFiche = Cours.Count() == 1;
    bool ab = false;
    TypeGenrePeriode derniere = SemaineAB;
    for (uint32_t n : Cours) {
        TypeCours autre;
        if (!base->XiCours()->TryLireArticle(n, autre)) continue;
        ab = ab || autre.Periode == SemaineAB;
        derniere = autre.Periode;
        if (bCoursAvecMajIndispoDsFiche) UniquementCoursFils = autre.Parente == CoursFils;
    }
    PeriodeDesCours = ab ? SemaineAB : derniere;
    DureeDesCours = DureeDesCours > c.Duree ? DureeDesCours - c.Duree : 0;
    const double reste = double(DureeSelection) - double(DureeEffective(c, ANumeroDuCours));
    DureeSelection = TypeDuree(reste > 0 ? reste : 0);
    if (ActualiserDisponibilites) MAJDisponibilites();
    return true;
}

void TInfosEditionCours::MAJDisponibilites() {
    GroupeComplet = false;
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !FListeRubriques || Cours.Count() == 0) return;
    Vider(Impossibilites);
    for (uint32_t n : Cours)
        AjouterImpossibilitesCours(Impossibilites, n, TCours::DomaineEffectifCours(n, SemainesEvaluation()));
    if (Cours.Count() == 1 && base->XiCours()->GestionCourant()->NumeroArticleCourant() == Cours.GetVal(0))
        MAJDisponibilitesRessourcesDansLaFiche();
}

void TInfosEditionCours::MajDisponibiliteRubrique(TRubrique& ARubrique, const TypeDomaine& ASemaines, bool ACompter,
                                                  const TypeEnsembleGenreRessourceEtNumero* AComposantes,
                                                  bool& AHorsGroupe) {
    TBaseXiBrv* base = BaseXiMoteur();
    const TypeGenreRessource genre = GenreRessourceDeRubrique(ARubrique.GenreRubrique);
    TTlxAnnuelRessource annuel(base, false);
    annuel.AjouterDisponibilitesDeRessourceNumeroDuGenre(genre, ARubrique.NumeroRessource, false, ASemaines, 0);
    annuel.ConvertirEnTlxRessource(ARubrique.TLXRubrique, ASemaines);
    for (size_t k = 0; k < 2; ++k) {
        const TypeTlxSemaine& rangee = ARubrique.TLXRubrique[k];
        for (size_t p = 0; p < rangee.size() && p < Impossibilites[k].size(); ++p) {
            if (!(rangee[p] & CDispoIndisponibleDure)) continue;
            Impossibilites[k][p] |= CImpossibiliteCours;
            if (ACompter) ++NbRessourcesIndispo[k][p];
        }
    }
    if (AComposantes && (genre == Classe || genre == PartieDivision) &&
        !AComposantes->Contains(InitGenreRessourceEtNumero(genre, ARubrique.NumeroRessource)))
        AHorsGroupe = true;
}

void TInfosEditionCours::MAJDisponibilitesRessourcesDansLaFiche() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !FListeRubriques) return;
    GroupeComplet = FListeRubriques->NombreRubriquesDuGenre(RubGroupe) == 2;
    Vider(NbRessourcesIndispo);
    const bool compter = ModeComptant() || bCoursAvecMajIndispoDsFiche;
    if (compter) Vider(Impossibilites);
    const TypeDomaine semaines = Mode() == 1 ? SemainesEvaluation() : SemainesDuCalendrierCourant(base);
    TypeEnsembleGenreRessourceEtNumero composantes;
    if (GroupeComplet)
        if (TRubrique* groupe = FListeRubriques->RubriqueNumeroDuGenre(2, RubGroupe))
            composantes = base->XiRelationGroupeComposante()->EnsembleComposantesDuGroupe(groupe->NumeroRessource);
    bool horsGroupe = false;
    for (int g = RubProfesseur; g <= RubSalle; ++g)
        for (TRubrique* r : FListeRubriques->ListeRubriquesDuGenre(TypeGenreRubrique(g)))
            if (r->NumeroRessource)
                MajDisponibiliteRubrique(*r, semaines, compter, GroupeComplet ? &composantes : nullptr, horsGroupe);
    GroupeComplet = GroupeComplet && !horsGroupe;
}

void TInfosEditionCours::RemplirRessourcesAssociees() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !FListeRubriques) return;
    std::map<uint64_t, std::vector<uint64_t>> groupesDe;
    for (TRubrique* r : FListeRubriques->ListeRubriquesDuGenre(RubGroupe)) {
        if (!r->NumeroRessource) continue;
        r->RessourcesAssociees.clear();
        for (const TypeGenreRessourceEtNumero& c :
             base->XiRelationGroupeComposante()->ComposantesDuGroupe(r->NumeroRessource)) {
            if (c.Genre != Classe && c.Genre != PartieDivision) continue;
            const uint64_t cle = CleRessourceAssociee(c.Genre, c.Numero);
            r->RessourcesAssociees.push_back(cle);
            groupesDe[cle].push_back(CleRessourceAssociee(Groupe, r->NumeroRessource));
        }
    }
    for (TypeGenreRubrique g : {RubClasse, RubPartie})
        for (TRubrique* r : FListeRubriques->ListeRubriquesDuGenre(g)) {
            if (!r->NumeroRessource) continue;
            auto it = groupesDe.find(CleRessourceAssociee(GenreRessourceDeRubrique(g), r->NumeroRessource));
            r->RessourcesAssociees = it == groupesDe.end() ? std::vector<uint64_t>() : it->second;
        }
}

void TInfosEditionCours::ChangerDeRessourceSelonLaFiche() {
    const TypeGenreRessourceEtNumero derniere = DerniereRessourceSelectionnee;
    TRubrique* choisie = nullptr;
    if (derniere.Numero && ContientRubrique(derniere.Genre, derniere.Numero, 0)) {
        SelectionnerRessource(derniere.Genre, derniere.Numero);
        return;
    }
    const TypeGenreAffichageListe affichage = GenreAffichageCourant();
    for (int g = RubProfesseur; g <= RubSalle && !choisie; ++g)
        for (TRubrique* r : RubriquesDuGenre(TypeGenreRubrique(g)))
            if (r->NumeroRessource && GenreAffichageDuGenreRessource(GenreRessourceDeRubrique(r->GenreRubrique)) == affichage) {
                choisie = r;
                break;
            }
    if (!choisie) choisie = Get_TRubriquePremiereRessource();
    if (choisie) SelectionnerRessource(GenreRessourceDeRubrique(choisie->GenreRubrique), choisie->NumeroRessource);
}

// The editions ---------------------------------------------------------------------------------

TEditionsCours::TEditionsCours()
    : TObjetInterfacable(true), FFichePrincipale(std::make_unique<TInfosEditionCours>(this)),
      FFicheSecondaire(std::make_unique<TInfosEditionCours>(this)) {}

// The registration holds the editions: they go once it has gone.
TEditionsCours::~TEditionsCours() = default;

void TEditionsCours::CreerEtEnregistrer() {
    auto* i = static_cast<TInterfaceurEditionsCours*>(
        InterfaceurPrincipal().Enregistrer(ClassOf<TInterfaceurEditionsCours>(), cCleEditionsCours));
    ComPtr<IEditionsCours> editions(new TEditionsCours);
    i->SetInterfaceFiche(editions.get());
}

std::unique_ptr<TInterfaceurDeFiche> TEditionsCours::Ouvrir() {
    ComPtr<IEditionsCours> avant;
    bool trouve = false;
    if (!InterfaceurEditionsCours(avant, trouve)) return nullptr;
    auto nouveau = std::make_unique<TInterfaceurEditionsCours>();
    ComPtr<IEditionsCours> editions(new TEditionsCours);
    nouveau->SetInterfaceFiche(editions.get());
    return InterfaceurPrincipal().Remplacer(cCleEditionsCours, std::move(nouveau));
}

void TEditionsCours::Fermer(std::unique_ptr<TInterfaceurDeFiche> AInterfaceur) {
    if (!AInterfaceur) return;
    InterfaceurPrincipal().Remplacer(cCleEditionsCours, std::move(AInterfaceur));
}

void TEditionsCours::RemplirFiche(std::span<const uint32_t> ACours, TInfosEditionCours* AFiche) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base || !AFiche) return;
    GetSelectionCours()->Vider();
    const bool planningConseil = InterfaceurAffPlanningConseil() != nullptr;
    ComPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
    const bool liste = moteur && moteur->Commutateur(u"CONS", u"CONS", u"LISTE");
    const bool nonAssocies = moteur && moteur->Commutateur(u"CONS", u"CONS", u"CNASSOLD");
    AFiche->ReinitialiserFicheCours();
    TypeEnsembleCardinal dansListe;
    dansListe.AddNotSorted(ACours);
    const bool formeOuverte = GenreAffichageCourant() != gaSalle &&
                              (FicheAffGrilleZoomOuverte() || FicheAffPlanningOuverte() ||
                               (AffichageCourantEstRessource() && FicheAffCoursDeRessourceOuverte()));
    const uint32_t session = GetSelectionSessionConseil()->NumeroPremiereSelection();
    const TypeDomaine domaine = DomaineAffichage();
    for (uint32_t n : ACours) {
        TypeCours c;
        if (!base->XiCours()->TryLireArticle(n, c)) continue;
        const bool extraitDansDomaine = c.EstExtrait && c.DansDomaine;
        if (formeOuverte || extraitDansDomaine) {
            if (extraitDansDomaine) GetSelectionCours()->Ajouter(n);
            if (!(c.Parente == CoursFils && dansListe.Contains(c.NumeroCoursPere)))
                AFiche->AjouterCoursDansLaFiche(n, false, domaine);
        } else if (planningConseil || liste || nonAssocies) {
            // Without the switches, a course that hinders the session but does not hold its
            // places (it may give way, or is cancelled for the councils) is not shown.
            const bool genant = !liste && !nonAssocies && session &&
                                base->XiCoursGenantSession()->NumeroDeLien(session, n) &&
                                base->XiCoursGenantSession()->PrioriteDuCours(n, session) != pcgObligatoire;
            if (!genant) AFiche->AjouterCoursDansLaFiche(n, false, domaine);
        }
    }
    if (AFiche != FFichePrincipale.get()) AFiche->MAJDisponibilitesRessourcesDansLaFiche();
    FFichePrincipale->MAJDisponibilitesRessourcesDansLaFiche();
    bool trouve = false;
    if (ComPtr<IFicheCours> fiche = InterfaceFicheCoursOuverte(trouve); fiche && fiche->EstVisible()) fiche->Rafraichir();
}

void TEditionsCours::RemplirFichePrincipale(std::span<const uint32_t> ACours) {
    RemplirFiche(ACours, FFichePrincipale.get());
}

bool TEditionsCours::RemplirFicheParFamilles(TypeEnsembleCardinal& ACours, TInfosEditionCours* AFiche) {
    const bool change = EtendreSelectionParFamilles(ACours, nullptr);
    const std::vector<uint32_t> cours = ACours.GetItems();
    RemplirFiche(cours, AFiche);
    return change;
}

bool TEditionsCours::RemplirFichePrincipaleParFamilles(TypeEnsembleCardinal& ACours) {
    return RemplirFicheParFamilles(ACours, FFichePrincipale.get());
}

bool TEditionsCours::RemplirFichePrincipaleParFamillesAvecExceptions(TypeEnsembleCardinal& ACours,
                                                                     const TypeEnsembleCardinal& AIdentsExceptions) {
    const bool change = EtendreSelectionParFamilles(ACours, &AIdentsExceptions);
    const std::vector<uint32_t> cours = ACours.GetItems();
    RemplirFiche(cours, FFichePrincipale.get());
    return change;
}

// Helpers --------------------------------------------------------------------------------------

uint32_t ModaliteMatiereCouranteDansFiche() {
    TBaseXiBrv* base = BaseXiMoteur();
    ComPtr<IEditionsCours> editions = GetEditionsCours();
    if (!base || !editions) return 0;
    const TypeEnsembleCardinal cours = editions->FichePrincipale()->Cours;
    const uint32_t matiere = base->XiMatiere()->GestionCourant()->NumeroArticleCourant();
    uint32_t derniere = 0;
    for (uint32_t n : cours) {
        TypeCours c;
        if (!base->XiCours()->TryLireArticle(n, c)) continue;
        if (c.NumeroMatiere == matiere) return uint32_t(c.ModaliteDElection);
        derniere = uint32_t(c.ModaliteDElection);
    }
    return derniere;
}

bool EtendreSelectionParFamilles(TypeEnsembleCardinal& ACours, const TypeEnsembleCardinal* AIdentsExceptions) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return false;
    TXiCours* table = base->XiCours();
    bool change = false;
    for (uint32_t n : ACours.GetItems())
        if (!table->Existe(n)) {
            ACours.Remove(n);
            change = true;
        }
    for (uint32_t n : ACours.GetItems()) {
        TypeCours c;
        if (!table->TryLireArticle(n, c) || c.Parente != CoursPere) continue;
        bool deployer = DeploiementFilsSelectionCours;
        if (AIdentsExceptions && AIdentsExceptions->Contains(c.Ident)) deployer = !deployer;
        for (uint32_t fils : table->NumerosCoursFils(n))
            change = (deployer ? ACours.Add(fils) : ACours.Remove(fils)) || change;
    }
    for (uint32_t n : ACours.GetItems()) {
        TypeCours c;
        if (!table->TryLireArticle(n, c) || c.Parente != CoursFils || ACours.Contains(c.NumeroCoursPere)) continue;
        bool tous = true;
        for (uint32_t frere : table->NumerosCoursFils(c.NumeroCoursPere)) tous = tous && ACours.Contains(frere);
        if (tous && table->Existe(c.NumeroCoursPere)) change = ACours.Add(c.NumeroCoursPere) || change;
    }
    return change;
}
