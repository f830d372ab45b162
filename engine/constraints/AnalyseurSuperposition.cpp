#include "engine/constraints/AnalyseurSuperposition.h"

#include "engine/foundations/CoursCompacts.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <optional>
#include <vector>

namespace {

constexpr TypeEnsembleStatut CStatutsSubstituts{EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence};
constexpr TypeCausesAnnulationCours CCausesVarenta{cacVarenta, cacVarentaSuperposition};
constexpr uint32_t CToutesLesSallesDuGroupe = SallesSimplesDuGroupe | SousGroupesDuGroupe | SallesSimplesDesSousGroupes;

bool EstSubstitut(TypeStatutCours AStatut) { return CStatutsSubstituts.Contains(AStatut); }
bool EstPlaceSuperposition(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}
bool Lire(TBaseXiBrv* ABase, uint32_t ANumero, TypeCours& ACours) {
    return ANumero != 0 && ABase->XiCours()->TryLireArticle(ANumero, ACours);
}
bool SeRecouvrent(uint32_t AP1, uint32_t AD1, uint32_t AP2, uint32_t AD2) {
    return AP1 < AP2 + AD2 && AP2 < AP1 + AD1;
}
int32_t OccurrencesSalle(TBaseXiBrv* ABase, uint32_t ASalle) { return ABase->XiSalle()->GetNombreDOccurences(ASalle); }
// A room that lists other rooms.
bool EstGroupeDeSalles(TBaseXiBrv* ABase, uint32_t ASalle) {
    return !ABase->XiRelationSalles()->NumerosSallesDirectesDuGroupe(ASalle).empty();
}
// A course's place for the walks: a child's counted from its placed father.
uint32_t PlaceEffective(TBaseXiBrv* ABase, const TypeCours& ACours) {
    try {
        return ABase->XiCours()->PlaceEffective(ACours);
    } catch (const Exception&) {
        return ABase->ParametresGrille()->PlacesParSemaine(); // a child without father is nowhere
    }
}
TypeDomaine SemainesTouchees(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                             TypeCausesAnnulationCours ACauses) {
    return ADomaine.EstVide() ? ADomaine : ABase->RequetesSubstituts()->DomaineCoursTouche(ACours, ADomaine, ACauses);
}
TypeCausesAnnulationCours CausesSaufPourFairePlace() {
    TypeCausesAnnulationCours c = CToutesCausesAnnulation;
    c.Exclude(cacPourFairePlace);
    return c;
}

// A list lent for the length of a call and given back for the next one, so that its storage is
// made once rather than grown on every analysis (the engine runs on one thread); a call made
// while the list is lent (an analysis within an analysis) gets one of its own.
template <class T>
class TListePretee {
public:
    TListePretee() : FRang(Profondeur()++) {
        auto& listes = Listes();
        if (listes.size() <= FRang) listes.push_back(std::make_unique<std::vector<T>>());
        listes[FRang]->clear();
    }
    ~TListePretee() { --Profondeur(); }
    TListePretee(const TListePretee&) = delete;
    TListePretee& operator=(const TListePretee&) = delete;
    std::vector<T>& Liste() { return *Listes()[FRang]; }

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Listes() {
        static std::vector<std::unique_ptr<std::vector<T>>> listes;
        return listes;
    }
    static size_t& Profondeur() {
        static size_t profondeur = 0;
        return profondeur;
    }
    size_t FRang;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Obstacles of a course in the way

TypeObstaclesSuperposition ObstaclesDuGenant(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours, const TypeDomaine& AW) {
    TypeCours o;
    if (!Lire(ABaseXi, ANumeroCours, o)) return {};
    TypeObstaclesSuperposition r{rasGenantsSimples};
    if (o.Etat == Impose) r.Include(rasGenantsVerrouillesRouges);
    const uint32_t rang = o.NumeroCalendrier ? ABaseXi->XiCalendrier()->GetRang(o.NumeroCalendrier) : 0;
    const TypeDomaine clotures = ABaseXi->RequetesDomaines()->DomaineClotures(rang);
    if (!AW.EstDisjoint(clotures) || (!o.Fractionnable && !o.DomaineCours.EstDisjoint(clotures)))
        r.Include(rasGenantsClotures);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Occurrences of a key

TInfoOccurrences::TInfoOccurrences(TBaseXiBrv* ABaseXi, const TypePlaceEtDuree& AEmplacement)
    : TListeVecteursSemaineInteger(int32_t(AEmplacement.Duree)), FBaseXi(ABaseXi), FEmplacement(AEmplacement) {}

void TInfoOccurrences::AjouterOccurrence(uint32_t ANumeroCours, uint32_t APlaceVraie, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    FObstacles += ObstaclesDuGenant(FBaseXi, ANumeroCours, ADomaine);
    const uint32_t duree = FBaseXi->XiCours()->GetDuree(ANumeroCours);
    const uint32_t debut = std::max(APlaceVraie, FEmplacement.Place);
    const uint32_t fin = std::min(APlaceVraie + duree, FEmplacement.Place + FEmplacement.Duree);
    for (uint32_t p = debut; p < fin; ++p) GetVecteur(int32_t(p - FEmplacement.Place)).Incrementer(ADomaine, 1);
}

void TInfoOccurrences::Vider() {
    FObstacles = {};
    TListeVecteursSemaineInteger::Vider();
}

void TInfoOccurrences::AjouterInfo(const TInfoOccurrences& AInfo) {
    FObstacles += AInfo.FObstacles;
    Ajouter(AInfo);
}

TypeDomaine TInfoOccurrences::DomaineOuDepasse(int32_t ASeuil) const {
    TypeDomaine d;
    for (int32_t p = 0; p < NbVecteurs(); ++p) d.AjouterDomaine(GetVecteur(p).OuEstPlusGrand(ASeuil));
    return d;
}

TypeDomaine TInfoOccurrences::DomaineOuDepasse(const TListeVecteursSemaineInteger& ASeuils) const {
    TypeDomaine d;
    for (int32_t p = 0; p < NbVecteurs() && p < ASeuils.NbVecteurs(); ++p)
        d.AjouterDomaine(GetVecteur(p).OuEstPlusGrand(ASeuils.GetVecteur(p)));
    return d;
}

TInfoGroupe::TInfoGroupe(TBaseXiBrv* ABaseXi, uint32_t ANumeroGroupe)
    : FNbOccurrencesAutorisees(OccurrencesSalle(ABaseXi, ANumeroGroupe)) {}

TInfoOccurrences& TInfoGroupe::Occurrences(TBaseXiBrv* ABaseXi, uint32_t ACle, const TypePlaceEtDuree& AEmplacement) {
    std::unique_ptr<TInfoOccurrences>& info = FOccurrences[ACle];
    if (!info) info = std::make_unique<TInfoOccurrences>(ABaseXi, AEmplacement);
    return *info;
}

// ---------------------------------------------------------------------------------------------
// The analyser

struct TAnalyseurSuperposition::TypeLienCousin {
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeDomaine Domaine; // the link's weeks within the walk's
};

TAnalyseurSuperposition::TAnalyseurSuperposition(TBaseXiBrv* ABaseXi, TypeModeAnalyseSuperposition AMode,
                                                 TypePriseEnCompteAnnulations AModeCompteAnnulations)
    : FBaseXi(ABaseXi), FModeAnalyse(AMode), FModeCompteAnnulations(AModeCompteAnnulations) {
    FStatutsCherches = AMode == cAnalyseNormauxTlxAnnuel
                           ? TypeEnsembleStatut{EnseignementNormal}
                           : TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                                EnseignementPermanence};
    // The closed weeks are read from the last computation; make it current for this series.
    FBaseXi->RequetesDomaines()->CalculerDomainesClotures();
}

TAnalyseurSuperposition::~TAnalyseurSuperposition() = default;

void TAnalyseurSuperposition::RetirerSemainesAnnulees(uint32_t ANumero, const TypeCours& ACours,
                                                      TypeGenrePeriode APeriode, TypeDomaine& ADomaine) const {
    if (ACours.StatutCours != EnseignementNormal) return;
    ADomaine = ADomaine * DomaineDuGenrePeriode(APeriode, FBaseXi);
    ADomaine.EnleverDomaine(SemainesTouchees(FBaseXi, ANumero, ADomaine, CCausesVarenta));
}

TypeObstaclesSuperposition TAnalyseurSuperposition::ChercherGenants(uint32_t ANumeroCours,
                                                                    const TypePlaceEtDuree& AEmplacement,
                                                                    TypeObstaclesSuperposition AConditionsArret) {
    FConditionsArret = AConditionsArret;
    FInfosGroupe.clear();
    FInfosProfesseurs.clear();
    FCousinsDejaAnnules.clear();
    FGenantsSimples.Clear();
    TypePlaceEtDuree e = AEmplacement;
    e.Domaine = e.Domaine * CDomainePlein; // weeks 53-55 from outside name no week
    TypeCours c;
    if (!Lire(FBaseXi, ANumeroCours, c)) return {};
    RetirerSemainesAnnulees(ANumeroCours, c, e.Periode, e.Domaine);

    TypeObstaclesSuperposition resultat;
    const TParametresGrille* grille = FBaseXi->ParametresGrille();
    const uint32_t places = grille->PlacesParSemaine(), parJour = std::max<uint32_t>(1, grille->PlacesParJour());
    const uint32_t derniere = e.Place + (e.Duree ? e.Duree - 1 : 0);
    if (e.Place + e.Duree > places || e.Place / parJour != derniere / parJour) {
        if (FConditionsArret.Contains(rasHorsGrille)) return {rasHorsGrille};
        resultat.Include(rasHorsGrille);
    }
    if (FConditionsArret.Contains(rasRessourceAbsente)) {
        bool absente = false;
        try {
            absente = FBaseXi->RequetesAbsenceRessource()->CoursToucheParAbsences(ANumeroCours, e);
        } catch (const Exception&) {
        }
        if (absente) return {rasRessourceAbsente};
    }
    FStatutEtudie = c.StatutCours;

    TypeCours pere;
    if (c.Parente == CoursPere) return resultat + AnalyserFils(ANumeroCours, e);
    if (c.Parente == CoursFils &&
        (FModeAnalyse == cAnalyseNormauxTlxAnnuel || FModeAnalyse == cAnalyseContraignante) &&
        c.NumeroCoursPere != FPereEnPersonnalisation && Lire(FBaseXi, c.NumeroCoursPere, pere)) {
        // The whole father is studied from its own start.
        if (e.Place < c.Place) return resultat + TypeObstaclesSuperposition{rasHorsGrille};
        e.Place -= c.Place;
        e.Duree = pere.Duree;
        if (pere.Periode == SemaineAB) {
            e.Periode = SemaineAB;
            e.Domaine = FBaseXi->RequetesDomaines()->DomainePeriodesCalendrier(e.Domaine, pere.NumeroCalendrier);
        }
        return resultat + AnalyserFils(c.NumeroCoursPere, e);
    }
    FCoursPereEtudie = 0;
    FPlacePereEtudiee = places;
    return resultat + AnalyserCoursEtudie(ANumeroCours, c, e);
}

bool TAnalyseurSuperposition::GenantsExistent(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                                              TypeObstaclesSuperposition AConditionsArret) {
    return !(ChercherGenants(ANumeroCours, AEmplacement, AConditionsArret) * AConditionsArret).Empty();
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserFils(uint32_t APere,
                                                                 const TypePlaceEtDuree& AEmplacement) {
    FCoursPereEtudie = APere;
    FPlacePereEtudiee = AEmplacement.Place;
    FGenantsSimples.Clear();
    FCousinsDejaAnnules.clear();
    TypeObstaclesSuperposition resultat;
    for (uint32_t fils : FBaseXi->XiCours()->NumerosCoursFils(APere)) {
        TypeCours k;
        if (!Lire(FBaseXi, fils, k)) continue;
        TypePlaceEtDuree e;
        e.Place = AEmplacement.Place + k.Place;
        e.Duree = k.Duree;
        e.Periode = AEmplacement.Periode == SemaineAB ? k.Periode : AEmplacement.Periode;
        e.Domaine = AEmplacement.Domaine * DomaineDuGenrePeriode(e.Periode, FBaseXi);
        resultat += AnalyserCoursEtudie(fils, k, e);
        if (Arret(resultat)) break;
    }
    return resultat;
}

TypeDomaine TAnalyseurSuperposition::DomaineAnnuleEtudie(const TypeCours& ACours) const {
    if (ACours.StatutCours != EnseignementNormal) return {};
    const TypeDomaine& semaines = FEmplacementEtudie.Domaine;
    switch (FModeAnalyse) {
    case cAnalyseAvecSubstitutsTlxAnnuel:
    case cAnalyseContraignante:
        // The course service's last operation is not kept by the engine: the course's own
        // touched weeks stand for it in the normal mode too.
        if (FModeCompteAnnulations == cAnnulationsModeIgnorer) return {};
        return SemainesTouchees(FBaseXi, FCoursEtudie, semaines, CausesSaufPourFairePlace());
    case cAnalyseTlxSemaine: return SemainesTouchees(FBaseXi, FCoursEtudie, semaines, CausesSaufPourFairePlace());
    case cAnalyseNouvellesSuperpositions:
        return SemainesTouchees(FBaseXi, FCoursEtudie, semaines, CToutesCausesAnnulation);
    case cAnalyseNormauxTlxAnnuel: break;
    }
    return {};
}

void TAnalyseurSuperposition::LiensCousins(uint32_t ANumero, const TypeDomaine& ADomaine,
                                           std::vector<TypeLienCousin>& ALiens) const {
    // The resources sharing pupils or rooms with each of the course's, with the weeks of the
    // course's links that reach them; each is walked once so that no link is counted twice, in
    // the order of (kind, number). A course meets few of them: a flat list, sorted at the end.
    using TypeCousin = std::pair<std::pair<TypeGenreRessource, uint32_t>, TypeDomaine>;
    std::vector<TypeCousin> cousins;
    auto cousin = [&](TypeGenreRessource AGenreCousin, uint32_t ANumeroCousin) -> TypeDomaine& {
        for (TypeCousin& c : cousins)
            if (c.first.first == AGenreCousin && c.first.second == ANumeroCousin) return c.second;
        return cousins.emplace_back(std::pair{AGenreCousin, ANumeroCousin}, TypeDomaine{}).second;
    };
    TXiRelationSalles* groupes = FBaseXi->XiRelationSalles();
    auto ressource = [&](TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ASemaines) {
        const TypeDomaine d = ASemaines * ADomaine;
        if (d.EstVide()) return;
        if (AGenre == Salle) {
            uint32_t racine = groupes->GroupeRacineDeLaSalle(ARessource);
            if (racine == 0) racine = ARessource;
            cousin(Salle, racine).AjouterDomaine(d);
            for (uint32_t s : groupes->NumerosSallesDuGroupe(racine, CToutesLesSallesDuGroupe))
                cousin(Salle, s).AjouterDomaine(d);
            return;
        }
        auto liee = [&](TBaseXiBrv*, void* AL) {
            const auto* l = static_cast<const TypeRessourceParcourue*>(AL);
            cousin(l->Genre, l->Numero).AjouterDomaine(d);
            return false;
        };
        ParcourirRessourceEtLieesNumero(FBaseXi, AGenre, ARessource, liee, nullptr, true, true, true, false);
    };
    // The course's links one by one (none merged, those of missing resources skipped), read in
    // place through the index, and below every link of each cousin: only the links' fields are
    // needed, so no link, resource or course is made current.
    TXiRelationCoursRessource* table = FBaseXi->XiRelationCoursRessource();
    if (ADomaine.Semaines() != 0) {
        TypeRelationCoursRessource duCours{};
        duCours.NumeroCours = ANumero;
        TParcoursIndex<TypeRelationCoursRessource> p = table->ParcoursLiensDuCours(duCours, 1);
        while (p.Suivant() && p.Article().NumeroCours == ANumero) {
            const TypeRelationCoursRessource& l = p.Article();
            TXiClientServeur_* ressources = FBaseXi->GetTableRessource(l.GenreRessource);
            const TypeDomaine w = l.DomaineRelation * ADomaine;
            if (l.NumeroRessource != 0 && ressources && ressources->Existe(l.NumeroRessource) && w.Semaines() != 0)
                ressource(l.GenreRessource, l.NumeroRessource, w);
        }
    }

    std::sort(cousins.begin(), cousins.end(),
              [](const TypeCousin& A, const TypeCousin& B) { return A.first < B.first; });
    const TXiCours* tableCours = FBaseXi->XiCours();
    ALiens.clear();
    for (const auto& [cle, semaines] : cousins) {
        if (semaines.Semaines() == 0) continue;
        // The cousin's links from the table's compact (course, weeks) array, in the order of
        // the resource index: no search in the index and no link record read.
        for (const TypeCoursEtSemainesRelation& l : table->CoursEtSemainesDeLaRessource(cle.first, cle.second)) {
            const TypeDomaine relation = TypeDomaine::DepuisBits(l.Semaines);
            TypeStatutCours statut;
            if (FCompacts) {
                const TypeCoursCompact c = FCompacts->Cours(l.Cours);
                if (!c.Existe()) continue;
                statut = c.StatutCours;
            } else {
                const TArticle<TypeCours>* c = tableCours->GetArticle(l.Cours, 0);
                if (!c) continue;
                statut = c->Contenu().StatutCours;
            }
            if (!FStatutsCherches.Contains(statut) || (relation * CMasqueDomaine).EstDisjoint(semaines)) continue;
            const TypeDomaine d = relation * semaines;
            if (!d.EstVide()) ALiens.push_back({l.Cours, cle.first, cle.second, d});
        }
    }
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserCoursEtudie(uint32_t ANumero, const TypeCours& ACours,
                                                                        const TypePlaceEtDuree& AEmplacement) {
    FCoursEtudie = ANumero;
    FEmplacementEtudie = AEmplacement;
    FDomaineEtendu = AEmplacement.Domaine - ACours.DomainePotentiel;
    FCompacts = CoursCompactsTable(FBaseXi->XiCours());
    FPlacesParSemaine = FBaseXi->ParametresGrille()->PlacesParSemaine();
    // Each course of a father is counted on its own emplacement: the siblings count as the
    // father's key, the course itself through the occurrence it takes of each of its rooms.
    FInfosGroupe.clear();
    FInfosProfesseurs.clear();
    FSallesEtudiees.clear();
    std::vector<uint32_t> salles;
    auto salle = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        FSallesEtudiees[r->Numero].AjouterDomaine(r->Domaine);
        if ((r->Domaine * AEmplacement.Domaine).EstVide()) return false;
        for (uint32_t s : ChaineGroupesSalle(FBaseXi, r->Numero))
            if (OccurrencesSalle(FBaseXi, s) > 1) {
                InfoGroupe(s).DecrementerOccurrencesAutorisees();
                if (std::find(salles.begin(), salles.end(), s) == salles.end()) salles.push_back(s);
            }
        return false;
    };
    ParcourirRessourcesDuCoursParGenre(FBaseXi, ANumero, Salle, salle, nullptr, {true, true, true}, CDomainePlein);
    // Likewise each teacher of several occurrences: one occurrence per link of the course.
    std::vector<uint32_t> professeurs;
    auto professeur = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        if ((r->Domaine * AEmplacement.Domaine).EstVide() || !EstProfesseurCompte(r->Numero)) return false;
        InfoProfesseur(r->Numero).DecrementerOccurrencesAutorisees();
        if (std::find(professeurs.begin(), professeurs.end(), r->Numero) == professeurs.end())
            professeurs.push_back(r->Numero);
        return false;
    };
    ParcourirRessourcesDuCoursParGenre(FBaseXi, ANumero, Professeur, professeur, nullptr, {true, true, true},
                                       CDomainePlein);
    FDomaineAnnule = DomaineAnnuleEtudie(ACours);

    TypeObstaclesSuperposition resultat;
    TListePretee<TypeLienCousin> liens;
    LiensCousins(ANumero, AEmplacement.Domaine, liens.Liste());
    for (const TypeLienCousin& lien : liens.Liste()) {
        resultat += AnalyserLien(lien);
        if (Arret(resultat)) return resultat;
    }
    for (uint32_t s : salles) {
        resultat += AnalyserGroupe(s);
        if (Arret(resultat)) return resultat;
    }
    for (uint32_t p : professeurs) {
        resultat += AnalyserOccurrences(InfoProfesseur(p));
        if (Arret(resultat)) return resultat;
    }
    return resultat;
}

bool TAnalyseurSuperposition::EstSubstitutionCouvrante(uint32_t ANormal, uint32_t ASubstitut,
                                                       const TypeDomaine& AD) const {
    TXiRelationCoursSubstitut* substitutions = FBaseXi->XiRelationCoursSubstitut();
    const uint32_t relation = substitutions->ChercherRelationSubstitut(ANormal, ASubstitut);
    return relation != 0 && AD <= substitutions->GetDomaineSubstitution(relation);
}

template <class TPlaceEffective>
std::optional<uint32_t> TAnalyseurSuperposition::PlaceDuLien(uint8_t AParente, uint32_t APere, uint32_t APlace,
                                                              bool AEstPlace, bool& AFrere,
                                                              TPlaceEffective APlaceEffective) const {
    const bool filsDuPereEtudie = FCoursPereEtudie != 0 && APere == FCoursPereEtudie;
    AFrere = AParente == CoursFils &&
             (filsDuPereEtudie || APere == FCoursEtudie ||
              (FPereEnPersonnalisation != 0 && APere == FPereEnPersonnalisation && !AEstPlace));
    if (!AFrere) return AEstPlace ? APlaceEffective() : std::nullopt;
    if (filsDuPereEtudie) return FPlacePereEtudiee + APlace;
    return APere == FCoursEtudie ? FEmplacementEtudie.Place : APlace;
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserLien(const TypeLienCousin& ALien) {
    const uint32_t numero = ALien.Cours;
    // The studied course is counted by the occurrences it takes, never by its own links. Every
    // link of every cousin comes here: the course is read in place (nothing below writes).
    if (numero == 0 || numero == FCoursEtudie || numero == FCousinAIgnorer) return {};
    // Most links meet courses elsewhere in the week: those are passed by on the dense copy,
    // without their records.
    if (FCompacts && PasseSansRecord(FCompacts->Cours(numero))) return {};
    const TArticle<TypeCours>* article = FBaseXi->XiCours()->GetArticle(numero, 0);
    if (!article) return {};
    const TypeCours& o = article->Contenu();
    if (o.Parente == CoursPere) return {};
    const TypeDomaine& d = ALien.Domaine;
    const bool etudieNormal = FStatutEtudie == EnseignementNormal;
    if (EstSubstitut(o.StatutCours) && etudieNormal && EstSubstitutionCouvrante(FCoursEtudie, numero, d)) return {};
    if (o.StatutCours == EnseignementNormal && EstSubstitut(FStatutEtudie) &&
        EstSubstitutionCouvrante(numero, FCoursEtudie, d))
        return {};

    const bool filsPersonnalise =
        o.Parente == CoursFils && FPereEnPersonnalisation != 0 && o.NumeroCoursPere == FPereEnPersonnalisation;
    bool frere = false;
    const std::optional<uint32_t> place = PlaceDuLien(
        o.Parente, o.NumeroCoursPere, o.Place, EstPlaceSuperposition(o), frere,
        [&]() -> std::optional<uint32_t> {
            // While an unplaced father is personalised, only its own children matter.
            TypeCours personnalise;
            if (FPereEnPersonnalisation != 0 && Lire(FBaseXi, FPereEnPersonnalisation, personnalise) &&
                !EstPlaceSuperposition(personnalise))
                return std::nullopt;
            return PlaceEffective(FBaseXi, o);
        });
    if (!place || !SeRecouvrent(*place, o.Duree, FEmplacementEtudie.Place, FEmplacementEtudie.Duree)) return {};

    if (etudieNormal && EstSubstitut(o.StatutCours) && d <= FDomaineAnnule &&
        !(FModeAnalyse == cAnalyseTlxSemaine && FEmplacementEtudie.Domaine <= FDomaineAnnule * d))
        return {};

    TypeDomaine w = d;
    if (o.StatutCours == EnseignementNormal &&
        (FModeAnalyse == cAnalyseTlxSemaine ||
         ((FModeAnalyse == cAnalyseContraignante || FModeAnalyse == cAnalyseNouvellesSuperpositions) &&
          EstSubstitut(FStatutEtudie)))) {
        const TypeDomaine t = SemainesTouchees(FBaseXi, numero, d, CToutesCausesAnnulation);
        if (!t.EstVide()) {
            TXiRelationCoursSubstitut* substitutions = FBaseXi->XiRelationCoursSubstitut();
            if (substitutions->ChercherRelationSubstitut(numero, FCoursEtudie) == 0 &&
                substitutions->ChercherRelationSubstitut(FCoursEtudie, numero) == 0)
                FCousinsDejaAnnules[numero].AjouterDomaine(t);
            w.EnleverDomaine(t);
            if (w.EstVide()) return {};
        }
    }
    w = w * (frere ? o.DomainePotentiel : o.DomaineCours);
    RetirerSemainesAnnulees(numero, o, o.Periode, w);
    if (w.EstVide()) return {};

    bool simple = true, professeurCompte = false;
    if (ALien.Genre == Salle) {
        const auto salle = FSallesEtudiees.find(ALien.Ressource);
        simple = OccurrencesSalle(FBaseXi, ALien.Ressource) <= 1 && salle != FSallesEtudiees.end() &&
                 (!w.EstDisjoint(FDomaineEtendu) || !salle->second.EstDisjoint(w));
    } else if (ALien.Genre == Professeur) {
        // A teacher of several occurrences is counted like a room of several.
        professeurCompte = EstProfesseurCompte(ALien.Ressource);
        simple = ALien.Ressource != FBaseXi->XiProfesseur()->NumeroProfesseurNonDesigne() && !professeurCompte;
    }
    if (simple && (!frere || filsPersonnalise)) return ClasserGenantSimple(numero, o, w);
    if (ALien.Genre == Salle) CompterOccurrencesSalles(numero, o, w, ALien.Ressource, *place);
    else if (professeurCompte) CompterOccurrencesProfesseur(numero, o, w, ALien.Ressource, *place);
    return {};
}

bool TAnalyseurSuperposition::PasseSansRecord(const TypeCoursCompact& ACours) const {
    // Every answer true here is one where AnalyserLien returns nothing (before or at its overlap
    // test), with no effect on the way.
    if (!ACours.Existe() || ACours.Parente == CoursPere) return true;
    bool frere = false;
    const std::optional<uint32_t> place =
        PlaceDuLien(ACours.Parente, ACours.NumeroCoursPere, ACours.Place, ACours.EstPlace(), frere,
                    [&]() -> std::optional<uint32_t> { return FCompacts->PlaceEffective(ACours, FPlacesParSemaine); });
    return !place || !SeRecouvrent(*place, ACours.Duree, FEmplacementEtudie.Place, FEmplacementEtudie.Duree);
}

TypeObstaclesSuperposition TAnalyseurSuperposition::ClasserGenantSimple(uint32_t ANumero, const TypeCours& AAutre,
                                                                        const TypeDomaine& AW) {
    if (ANumero == FCoursEtudie) return {};
    if (AAutre.Parente == CoursFils &&
        (AAutre.NumeroCoursPere == FCoursEtudie || (FCoursPereEtudie && AAutre.NumeroCoursPere == FCoursPereEtudie)))
        return {};
    FGenantsSimples.Add(ANumero);
    TypeObstaclesSuperposition r = ObstaclesDuGenant(FBaseXi, ANumero, AW);
    if (EstSubstitut(AAutre.StatutCours)) r.Include(rasGenantsSimplesDontSubstituts);
    if (AAutre.StatutCours == EnseignementNormal) {
        if (EstPlaceSuperposition(AAutre)) r.Include(rasGenantsSimplesDontNormaux);
        if (AAutre.Parente == CoursFils && FPereEnPersonnalisation && AAutre.NumeroCoursPere == FPereEnPersonnalisation)
            r.Include(rasGenantsFreres);
    }
    return r;
}

TInfoGroupe& TAnalyseurSuperposition::InfoGroupe(uint32_t ASalle) {
    std::unique_ptr<TInfoGroupe>& info = FInfosGroupe[ASalle];
    if (!info) info = std::make_unique<TInfoGroupe>(FBaseXi, ASalle);
    return *info;
}

TInfoGroupe& TAnalyseurSuperposition::InfoProfesseur(uint32_t AProfesseur) {
    std::unique_ptr<TInfoGroupe>& info = FInfosProfesseurs[AProfesseur];
    if (!info) {
        const TArticle<TypeProfesseur>* p = FBaseXi->XiProfesseur()->GetArticle(AProfesseur, 0);
        info = std::make_unique<TInfoGroupe>(p ? p->Contenu().NombreDOccurences : 0);
    }
    return *info;
}

bool TAnalyseurSuperposition::EstProfesseurCompte(uint32_t AProfesseur) const {
    TXiProfesseur* professeurs = FBaseXi->XiProfesseur();
    const TArticle<TypeProfesseur>* p = professeurs->GetArticle(AProfesseur, 0);
    return p && p->Contenu().NombreDOccurences > 1 && AProfesseur != professeurs->NumeroProfesseurNonDesigne();
}

uint32_t TAnalyseurSuperposition::CleOccurrence(uint32_t ANumero, const TypeCours& AAutre, TypeDomaine& AW) const {
    const bool parPere = FModeAnalyse == cAnalyseNormauxTlxAnnuel || FModeAnalyse == cAnalyseAvecSubstitutsTlxAnnuel ||
                         (FModeAnalyse == cAnalyseContraignante && AAutre.StatutCours == EnseignementNormal);
    if (AAutre.StatutCours == EnseignementNormal && ANumero != FCoursEtudie)
        AW.EnleverDomaine(SemainesTouchees(FBaseXi, ANumero, AW, CToutesCausesAnnulation));
    // A course without father is its own father in the base: every key names a course.
    return parPere && AAutre.Parente == CoursFils ? AAutre.NumeroCoursPere : ANumero;
}

void TAnalyseurSuperposition::CompterOccurrencesSalles(uint32_t ANumero, const TypeCours& AAutre,
                                                       const TypeDomaine& AW, uint32_t ASalle, uint32_t APlace) {
    TypeDomaine w = AW;
    const uint32_t cle = CleOccurrence(ANumero, AAutre, w);
    for (uint32_t s : ChaineGroupesSalle(FBaseXi, ASalle))
        if (OccurrencesSalle(FBaseXi, s) > 1)
            InfoGroupe(s).Occurrences(FBaseXi, cle, FEmplacementEtudie).AjouterOccurrence(ANumero, APlace, w);
}

void TAnalyseurSuperposition::CompterOccurrencesProfesseur(uint32_t ANumero, const TypeCours& AAutre,
                                                           const TypeDomaine& AW, uint32_t AProfesseur,
                                                           uint32_t APlace) {
    TypeDomaine w = AW;
    const uint32_t cle = CleOccurrence(ANumero, AAutre, w);
    InfoProfesseur(AProfesseur).Occurrences(FBaseXi, cle, FEmplacementEtudie).AjouterOccurrence(ANumero, APlace, w);
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserGroupe(uint32_t ASalle) {
    const auto trouve = FInfosGroupe.find(ASalle);
    if (trouve == FInfosGroupe.end()) return {};
    return AnalyserOccurrences(*trouve->second);
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserOccurrences(TInfoGroupe& groupe) {
    const int32_t autorisees = groupe.NbOccurrencesAutorisees();
    auto estFixe = [&](uint32_t ACle, const TInfoOccurrences& AInfo) {
        return Arret(AInfo.Obstacles()) || ACle == FCoursEtudie || (FCoursPereEtudie && ACle == FCoursPereEtudie);
    };

    TInfoOccurrences total(FBaseXi, FEmplacementEtudie), fixe(FBaseXi, FEmplacementEtudie);
    for (const auto& [cle, info] : groupe.ToutesOccurrences()) {
        if (FGenantsSimples.Contains(cle)) continue;
        total.AjouterInfo(*info);
        if (estFixe(cle, *info)) fixe.AjouterInfo(*info);
    }
    if (total.DomaineOuDepasse(autorisees).EstVide()) return {};

    // What the fixed keys leave of the room, place by place, over the emplacement's weeks.
    TListeVecteursSemaineInteger reste(int32_t(FEmplacementEtudie.Duree));
    for (int32_t p = 0; p < reste.NbVecteurs(); ++p) {
        reste.GetVecteur(p).SetValeurs(FEmplacementEtudie.Domaine, autorisees);
        reste.GetVecteur(p).Soustraire(fixe.GetVecteur(p), FEmplacementEtudie.Domaine);
    }
    TypeObstaclesSuperposition resultat;
    std::vector<uint32_t> genants;
    // The keys that stay: the fixed ones and those that are not gênants of the room.
    TInfoOccurrences autres(FBaseXi, FEmplacementEtudie);
    autres.AjouterInfo(fixe);
    for (const auto& [cle, info] : groupe.ToutesOccurrences()) {
        if (estFixe(cle, *info)) continue;
        const TypeStatutCours statut = FBaseXi->XiCours()->GetStatutCours(cle);
        if (!info->DomaineOuDepasse(reste).EstVide() || (EstSubstitut(statut) && FStatutEtudie == EnseignementNormal)) {
            resultat += info->Obstacles();
            if (statut == EnseignementNormal) resultat.Include(rasGenantsSimplesDontNormaux);
            if (EstSubstitut(statut)) resultat.Include(rasGenantsSimplesDontSubstituts);
            genants.push_back(cle);
        } else {
            autres.AjouterInfo(*info);
        }
    }
    if (!autres.DomaineOuDepasse(autorisees).EstVide()) {
        TypeObstaclesSuperposition bits = fixe.Obstacles();
        bits.Include(rasGenantsCollectifs);
        return bits;
    }
    for (uint32_t g : genants) FGenantsSimples.Add(g);
    return resultat;
}

std::vector<uint32_t> TAnalyseurSuperposition::GetListeGenantsSimples() const {
    std::vector<uint32_t> liste;
    for (uint32_t g : FGenantsSimples) liste.push_back(g);
    return liste;
}

void TAnalyseurSuperposition::GetDetailGenantsSimples(TypeEnsembleCardinal& ANormaux, TypeEnsembleCardinal& ASubstituts,
                                                      TypeEnsembleCardinal& AFreres) const {
    ANormaux.Clear();
    ASubstituts.Clear();
    AFreres.Clear();
    for (uint32_t g : FGenantsSimples) {
        const TypeStatutCours statut = FBaseXi->XiCours()->GetStatutCours(g);
        if (statut == EnseignementNormal) ANormaux.Add(g);
        else if (EstSubstitut(statut)) ASubstituts.Add(g);
    }
    if (FCoursEtudie == 0 || !FBaseXi->XiCours()->EstCoursFils(FCoursEtudie)) return;
    for (uint32_t frere : FBaseXi->XiCours()->NumerosCoursFilsChevauchants(FCoursEtudie))
        if (ANormaux.Remove(frere)) AFreres.Add(frere);
}

int32_t TAnalyseurSuperposition::GetNbOccurrencesLibres(uint32_t ANumeroCours, uint32_t ANumeroGroupe,
                                                        const TypeDomaine& ADomaine, bool AMaxDesFils) {
    const int32_t autorisees = OccurrencesSalle(FBaseXi, ANumeroGroupe);
    TypeCours c;
    if (!Lire(FBaseXi, ANumeroCours, c)) return autorisees;
    if (c.Parente == CoursPere) {
        int32_t r = AMaxDesFils ? 0 : 2147483647;
        for (uint32_t fils : FBaseXi->XiCours()->NumerosCoursFils(ANumeroCours)) {
            const int32_t n = GetNbOccurrencesLibres(fils, ANumeroGroupe, ADomaine, false);
            r = AMaxDesFils ? std::max(r, n) : std::min(r, n);
            if (AMaxDesFils ? r >= autorisees : r <= 0) break;
        }
        return r;
    }

    FInfosGroupe.clear();
    FCoursEtudie = ANumeroCours;
    FEmplacementEtudie = InitPlaceEtDuree(PlaceEffective(FBaseXi, c), c.Duree, c.Periode, c.DomaineCours * ADomaine);
    const TypePlaceEtDuree& e = FEmplacementEtudie;
    TXiRelationCoursRessource* table = FBaseXi->XiRelationCoursRessource();
    std::vector<TypeLienCousin> liens;
    std::vector<uint32_t> salles = FBaseXi->XiRelationSalles()->NumerosSallesDuGroupe(ANumeroGroupe, CToutesLesSallesDuGroupe);
    salles.insert(salles.begin(), ANumeroGroupe);
    for (uint32_t s : salles) {
        auto lien = [&](TBaseXiBrv*, void*) {
            const TypeRelationCoursRessource& l = table->Courant().Contenu;
            const TypeDomaine d = l.DomaineRelation * e.Domaine;
            if (!d.EstVide()) liens.push_back({l.NumeroCours, Salle, s, d});
            return false;
        };
        ParcourirCoursDeRessourceParStatuts(FBaseXi, Salle, s, FStatutsCherches, lien, nullptr, {false, false, true},
                                            e.Domaine);
    }
    for (const TypeLienCousin& l : liens) {
        TypeCours k;
        if (!Lire(FBaseXi, l.Cours, k) || !EstPlaceSuperposition(k) || k.Parente == CoursPere) continue;
        const uint32_t place = PlaceEffective(FBaseXi, k);
        if (!SeRecouvrent(place, k.Duree, e.Place, e.Duree)) continue;
        CompterOccurrencesSalles(l.Cours, k, l.Domaine * k.DomaineCours, l.Ressource, place);
    }

    int32_t reponse = autorisees;
    for (uint32_t g : ChaineGroupesSalle(FBaseXi, ANumeroGroupe)) {
        if (reponse <= 0) break;
        const auto trouve = FInfosGroupe.find(g);
        if (trouve == FInfosGroupe.end()) continue;
        TInfoOccurrences somme(FBaseXi, e);
        for (const auto& [cle, info] : trouve->second->ToutesOccurrences()) somme.AjouterInfo(*info);
        const int32_t occ = OccurrencesSalle(FBaseXi, g);
        for (int32_t p = 0; p < somme.NbVecteurs(); ++p) {
            const int32_t max = e.Domaine.EstVide() ? 0 : somme.GetVecteur(p).GetValeurMax(e.Domaine);
            reponse = std::min(reponse, occ - max);
        }
        if (reponse < 1) return 0;
    }
    return reponse;
}

TypeDomaine TAnalyseurSuperposition::DomaineOuRemplacementPossibleParSalle(uint32_t ARelationCoursRessource,
                                                                           uint32_t ASalleCandidate,
                                                                           const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource lien;
    TypeCours c;
    if (!FBaseXi->XiRelationCoursRessource()->TryLireArticle(ARelationCoursRessource, lien) ||
        !Lire(FBaseXi, lien.NumeroCours, c))
        return {};
    FCoursEtudie = lien.NumeroCours;
    const TypeDomaine d = c.DomaineCours * lien.DomaineRelation * ADomaine;
    FEmplacementEtudie = InitPlaceEtDuree(PlaceEffective(FBaseXi, c), c.Duree, c.Periode, d);
    TypeDomaine reponse = d;
    TXiRelationCoursRessource* table = FBaseXi->XiRelationCoursRessource();
    for (uint32_t r : ChaineGroupesSalle(FBaseXi, ASalleCandidate)) {
        if (r == lien.NumeroRessource) break;
        std::vector<uint32_t> salles = FBaseXi->XiRelationSalles()->NumerosSallesDuGroupe(r, CToutesLesSallesDuGroupe);
        salles.insert(salles.begin(), r);
        TInfoOccurrences compte(FBaseXi, FEmplacementEtudie);
        for (uint32_t s : salles) {
            auto autre = [&](TBaseXiBrv*, void*) {
                const TypeRelationCoursRessource& l = table->Courant().Contenu;
                TypeCours k;
                if (!Lire(FBaseXi, l.NumeroCours, k) || !EstPlaceSuperposition(k) || k.Parente == CoursPere)
                    return false;
                const uint32_t place = PlaceEffective(FBaseXi, k);
                if (SeRecouvrent(place, k.Duree, FEmplacementEtudie.Place, FEmplacementEtudie.Duree))
                    compte.AjouterOccurrence(l.NumeroCours, place, d * k.DomaineCours * l.DomaineRelation);
                return false;
            };
            ParcourirCoursDeRessourceParStatuts(FBaseXi, Salle, s, FStatutsCherches, autre, nullptr,
                                                {false, false, true}, d);
        }
        reponse.EnleverDomaine(compte.DomaineOuDepasse(OccurrencesSalle(FBaseXi, r) - 1));
    }
    return reponse;
}

String TAnalyseurSuperposition::StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles) {
    String s = u"[";
    if (AObstacles.Contains(rasGenantsVerrouillesRouges)) s += u" VerrouRouge";
    if (AObstacles.Contains(rasGenantsClotures)) s += u" Clôture";
    if (AObstacles.Contains(rasGenantsCollectifs)) s += u" Collectif";
    if (AObstacles.Contains(rasGenantsSimples)) s += u" Simple";
    return s + u" ]";
}

// ---------------------------------------------------------------------------------------------
// Unit helpers

std::vector<uint32_t> ChaineGroupesSalle(TBaseXiBrv* ABaseXi, uint32_t ASalle) {
    std::vector<uint32_t> chaine;
    TXiRelationSalles* groupes = ABaseXi->XiRelationSalles();
    // Each room at most once: a cycle in stored data ends the walk.
    for (uint32_t s = ASalle; s != 0 && std::find(chaine.begin(), chaine.end(), s) == chaine.end();
         s = groupes->GroupeDeLaSalle(s))
        chaine.push_back(s);
    return chaine;
}

bool CoursPosableSansGenants(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                             TypeGenrePeriode APeriode, const TypeDomaine& ADomaine) {
    TypeCours c;
    if (!Lire(ABaseXi, ANumeroCours, c) || c.StatutCours != EnseignementNormal) return false;
    TAnalyseurSuperposition analyseur(ABaseXi, cAnalyseNormauxTlxAnnuel, cAnnulationsModeNormal);
    const TypeObstaclesSuperposition bloquants{rasGenantsVerrouillesRouges, rasGenantsClotures, rasGenantsCollectifs,
                                               rasGenantsSimples,           rasGenantsAvecResiduIllicite, rasHorsGrille};
    return !analyseur.GenantsExistent(ANumeroCours, InitPlaceEtDuree(APlace, ADuree, APeriode, ADomaine), bloquants);
}

bool SalleSurOccupeeParCours(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours) {
    std::map<uint32_t, int32_t> rencontres;
    auto salle = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        for (uint32_t s : ChaineGroupesSalle(ABaseXi, r->Numero))
            if (OccurrencesSalle(ABaseXi, s) > 1 && !EstGroupeDeSalles(ABaseXi, s)) ++rencontres[s];
        return false;
    };
    ParcourirRessourcesDuCoursParGenre(ABaseXi, ANumeroCours, Salle, salle, nullptr, {true, true, true}, CDomainePlein);
    for (const auto& [s, n] : rencontres)
        if (n > OccurrencesSalle(ABaseXi, s)) return true;
    return false;
}

bool RessourcesDuCoursSeChevauchent(TBaseXiBrv* ABaseXi, uint32_t ANumeroCours) {
    std::vector<TypeRessourceParcourue> eleves;
    auto lien = [&](TBaseXiBrv*, void* AR) {
        const auto* r = static_cast<const TypeRessourceParcourue*>(AR);
        if (r->Genre == Classe || r->Genre == PartieDivision) eleves.push_back(*r);
        return false;
    };
    ParcourirRessourcesDuCours(ABaseXi, ANumeroCours, lien, nullptr, {true, true, true}, CDomainePlein);
    for (size_t i = 0; i < eleves.size(); ++i)
        for (size_t j = i + 1; j < eleves.size(); ++j) {
            if (eleves[i].Domaine.EstDisjoint(eleves[j].Domaine)) continue;
            bool liee = false;
            auto chercher = [&](TBaseXiBrv*, void* AL) {
                const auto* l = static_cast<const TypeRessourceParcourue*>(AL);
                liee = l->Genre == eleves[j].Genre && l->Numero == eleves[j].Numero;
                return liee;
            };
            ParcourirRessourceEtLieesNumero(ABaseXi, eleves[i].Genre, eleves[i].Numero, chercher, nullptr, true, true,
                                            false, false);
            if (liee) return true;
        }
    return false;
}
