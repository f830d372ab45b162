#include "engine/complexcourses/WinRepartitionCoursComplexe.h"

#include "data/settings/ParametresBrv_Ressources.h"
#include "declarations/ServicesEnProcessus.h"
#include "engine/complexcourses/AuxTlx_InstanciateurInfoGenerationSeances.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinRelationCoursRessource.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/collections/ListeDe.h"
#include "foundation/options/WinOptions.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr TypeGenreRessource CGenresOccupation[] = {Professeur, Classe, PartieDivision, Salle};
constexpr int32_t CNombreGenrePeriode = 4;

// A weekly course covers the fortnights A and B; any other course its own kind only.
template <class F>
void PourChaqueGenrePeriode(TypeGenrePeriode APeriode, F AFaire) {
    if (APeriode == SemaineAB) {
        AFaire(SemaineA);
        AFaire(SemaineB);
    } else {
        AFaire(APeriode);
    }
}

// The resources the children hold per genre, week kind and place of the father; a cell is made
// on first use.
class TTableOccupation {
public:
    explicit TTableOccupation(uint32_t ADuree) : FDuree(ADuree), FCellules(size_t(5) * CNombreGenrePeriode * ADuree) {}

    TypeEnsembleCardinal& Cellule(TypeGenreRessource AGenre, TypeGenrePeriode AGenrePeriode, uint32_t APlace) {
        std::unique_ptr<TypeEnsembleCardinal>& c = FCellules[Position(AGenre, AGenrePeriode, APlace)];
        if (!c) c = std::make_unique<TypeEnsembleCardinal>();
        return *c;
    }
    // nil when never used.
    const TypeEnsembleCardinal* Existante(TypeGenreRessource AGenre, TypeGenrePeriode AGenrePeriode,
                                          uint32_t APlace) const {
        return FCellules[Position(AGenre, AGenrePeriode, APlace)].get();
    }

private:
    size_t Position(TypeGenreRessource AGenre, TypeGenrePeriode AGenrePeriode, uint32_t APlace) const {
        return (size_t(AGenre) * CNombreGenrePeriode + size_t(AGenrePeriode)) * FDuree + APlace;
    }

    uint32_t FDuree;
    std::vector<std::unique_ptr<TypeEnsembleCardinal>> FCellules;
};

uint32_t PremierSite(TBaseXiBrv* ABase, uint32_t ACours, const TypeCours& ARecord) {
    return ARecord.NumeroSite ? ARecord.NumeroSite : ABase->RequetesCours()->PremierSiteDuCours(ACours, CDomainePlein);
}

TypeEnsemblesParGenre RessourcesSurLAnnee(TBaseXiBrv* ABase) {
    TypeEnsemblesParGenre ressources;
    TRelationCoursRessource::RessourcesDuCoursCourant(ABase, CDomainePlein, ressources);
    return ressources;
}

// A class is covered through the parts of one of its partitions, in name order.
bool ClasseCouverteParPartition(TBaseXiBrv* ABase, uint32_t AClasse, const TypeEnsembleCardinal* AParties) {
    if (!AParties) return false;
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    for (uint32_t partition : ABase->XiPartition()->NumerosPartitionsDeLaClasse(AClasse)) {
        const std::vector<uint32_t> membres = parties->NumerosPartiesDeLaPartition(partition);
        bool toutes = !membres.empty();
        for (uint32_t p : membres) toutes = toutes && AParties->Contains(p);
        if (toutes && PartitionLieeAuxAutresParties(ABase, partition)) return true;
    }
    return false;
}

} // namespace

bool PartitionLieeAuxAutresParties(TBaseXiBrv* ABase, uint32_t APartition) {
    TXiPartieDeClasse* parties = ABase->XiPartieDeClasse();
    TypePartition partition;
    if (!ABase->XiPartition()->TryLireArticle(APartition, partition)) return false;
    const std::vector<uint32_t> membres = parties->NumerosPartiesDeLaPartition(APartition);
    const size_t dehors = parties->NumerosPartiesDeLaClasse(partition.NumeroClasse).size() - membres.size();
    if (dehors == 0) return true;
    for (uint32_t p : membres)
        if (ABase->XiRelationPartiesDeClasse()->NumerosPartiesLiees(p).size() != dehors) return false;
    return true;
}

TypeHomogeneiteCours TRepartiteurCoursComplexe::AnalyserCoursPere(TBaseXiBrv* ABase, uint32_t ACoursPere) {
    TXiCours* cours = ABase->XiCours();
    TypeCours pere;
    if (ACoursPere == 0 || !cours->TryLireArticle(ACoursPere, pere)) return {};
    TSauvegardeCourant s(cours);
    TTableOccupation table(pere.Duree);
    // The empty subject is no subject.
    const uint32_t vide = ABase->XiMatiere()->NumeroMatiereVide();
    uint32_t matiere = pere.NumeroMatiere == vide ? 0 : pere.NumeroMatiere;
    std::optional<uint32_t> site = PremierSite(ABase, ACoursPere, pere);

    auto fils = [&](TBaseXiBrv*, void*) {
        const uint32_t n = cours->GestionCourant()->NumeroArticleCourant();
        const TypeCours enfant = cours->Courant().Contenu;
        if (matiere != 0 && enfant.NumeroMatiere != matiere) matiere = 0;
        if (site && PremierSite(ABase, n, enfant) != *site) site.reset();
        const TypeEnsemblesParGenre ressources = RessourcesSurLAnnee(ABase);
        for (TypeGenreRessource genre : CGenresOccupation) {
            if (ressources[genre].Count() == 0) continue;
            for (uint32_t p = enfant.Place; p < enfant.Place + enfant.Duree && p < pere.Duree; ++p)
                PourChaqueGenrePeriode(enfant.Periode, [&](TypeGenrePeriode k) {
                    table.Cellule(genre, k, p).Add(ressources[genre]);
                });
        }
        return false;
    };
    ParcourirCoursLies(ABase, ACoursPere, fils, nullptr);

    cours->GestionCourant()->Acceder(ACoursPere);
    const TypeEnsemblesParGenre ressources = RessourcesSurLAnnee(ABase);
    bool couvert = true;
    for (TypeGenreRessource genre : CGenresOccupation)
        PourChaqueGenrePeriode(pere.Periode, [&](TypeGenrePeriode k) {
            for (uint32_t p = 0; couvert && p < pere.Duree; ++p)
                for (uint32_t r : ressources[genre]) {
                    const TypeEnsembleCardinal* cellule = table.Existante(genre, k, p);
                    if (cellule && cellule->Contains(r)) continue;
                    if (genre == Classe && ClasseCouverteParPartition(ABase, r, table.Existante(PartieDivision, k, p)))
                        continue;
                    couvert = false;
                    break;
                }
        });
    if (!couvert) return {};
    TypeHomogeneiteCours resultat;
    resultat.Include(hHomogeneOccupation);
    if (site) resultat.Include(hHomogeneSite);
    if (matiere != 0) resultat.Include(hHomogeneMatiere);
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// Distribution

// Named: the engine is built in unity batches, where anonymous helpers of units meet.
namespace repartition_cc {

constexpr int32_t CLimiteEssais = 120;

bool EstModeAlternant(TypeModeRepartitionCours AMode) {
    return AMode == rModeRepartitionQuinzaines || AMode == rModeRepartitionAlternance ||
           AMode == rModeRepartitionAlternanceQuinzaines || AMode == rModeRepartitionStdPermutable;
}

bool EstMoitie(int32_t AMatiereLiee) {
    return AMatiereLiee <= -1 && AMatiereLiee >= -4;
}

// The empty subject and 0 are no subject.
uint32_t MatiereReelle(TBaseXiBrv* ABase, uint32_t AMatiere) {
    return AMatiere == ABase->XiMatiere()->NumeroMatiereVide() ? 0 : AMatiere;
}

bool LirePartie(TBaseXiBrv* ABase, uint32_t APartie, TypePartieDeClasse& APartieLue) {
    return APartie != 0 && ABase->XiPartieDeClasse()->TryLireArticle(APartie, APartieLue);
}

// A part without partition counts as one of fixed pupils.
bool PartieGaev(TBaseXiBrv* ABase, uint32_t APartie) {
    TypePartieDeClasse p;
    TypePartition d;
    return LirePartie(ABase, APartie, p) && p.NumeroPartition != 0 &&
           ABase->XiPartition()->TryLireArticle(p.NumeroPartition, d) && d.Gaev;
}

uint32_t PartitionDe(TBaseXiBrv* ABase, uint32_t APartie) {
    TypePartieDeClasse p;
    return LirePartie(ABase, APartie, p) ? p.NumeroPartition : 0;
}

bool PartiesLiees(TBaseXiBrv* ABase, uint32_t A, uint32_t B) {
    const std::vector<uint32_t> liees = ABase->XiRelationPartiesDeClasse()->NumerosPartiesLiees(A);
    return std::find(liees.begin(), liees.end(), B) != liees.end();
}

String NomClasse(TBaseXiBrv* ABase, uint32_t AClasse) {
    TypeClasse c;
    return ABase->XiClasse()->TryLireArticle(AClasse, c) ? c.Nom : String();
}
String NomPartition(TBaseXiBrv* ABase, uint32_t APartition) {
    TypePartition d;
    return ABase->XiPartition()->TryLireArticle(APartition, d) ? d.Nom : String();
}
String NomPartie(TBaseXiBrv* ABase, uint32_t APartie) {
    TypePartieDeClasse p;
    return LirePartie(ABase, APartie, p) ? p.Nom : String();
}

uint32_t RessourceDe(TBaseXiBrv* ABase, uint32_t ARelation) {
    return TRelationCoursRessource::NumeroRessourceDeRelation(ABase, ARelation);
}

// The teacher (resource) of a group; 0 without one.
uint32_t ProfDuGroupe(TGroupeDePrecision* AGroupe) {
    return AGroupe->FRProfPrimaire ? RessourceDe(AGroupe->FBAseXi, AGroupe->FRProfPrimaire) : 0;
}

// Solution values are Cardinals holding an Integer.
int32_t ValeurSolution(const TAssociationCardinalCardinal& ASolution, uint32_t ARClasse) {
    return int32_t(ASolution.GetValeur(ARClasse));
}

const TypeNommagePartie& Nommage(TBaseXiBrv* ABase) {
    return ABase->ParametresRessources()->NommagePartie();
}

// The first two parts of a partition in part number order; 0 for a missing one.
std::pair<uint32_t, uint32_t> DeuxPremieresParties(TBaseXiBrv* ABase, uint32_t APartition) {
    std::vector<uint32_t> parties = ABase->XiPartieDeClasse()->NumerosPartiesDeLaPartition(APartition);
    std::sort(parties.begin(), parties.end());
    return {parties.size() > 0 ? parties[0] : 0, parties.size() > 1 ? parties[1] : 0};
}

String PrefixePourPartie(TBaseXiBrv* ABase, uint32_t AClasse, int32_t AMatiereLiee,
                         const String& ANomPartition, bool AUtiliserLibelle) {
    int32_t genre = CGenrePartieMatiere;
    if (AMatiereLiee == -3 || AMatiereLiee == -4)
        genre = CGenrePartieGarconsFilles;
    else if (AMatiereLiee == -1 || AMatiereLiee == -2)
        genre = CGenrePartieDedoublement;
    else if (AMatiereLiee == 0)
        genre = CGenrePartieSansMatiere;
    String prefixe;
    PrefixePartie(ABase, AClasse, genre, AMatiereLiee > 0 ? uint32_t(AMatiereLiee) : 0, AUtiliserLibelle,
                  ANomPartition, prefixe);
    return prefixe;
}

} // namespace repartition_cc

void UTDiagnosticPartie::InclureMatiere(const TypeMatiereEtendue& AMatiere) {
    if (MatiereExclusive == TypeMatiereEtendue{})
        MatiereExclusive = AMatiere;
    else if (MatiereExclusive != AMatiere)
        MatiereExclusive = MatieresMultiples;
}

void UTDiagnosticPartie::GetVisibiliteProf(uint32_t AProf, bool& AMemeMatiere, bool& AAutreMatiere) const {
    const uint32_t v = VisibiliteParProf.GetValeur(AProf);
    AMemeMatiere = (v & 1) != 0;
    AAutreMatiere = (v & 2) != 0;
}

int32_t TRepartiteurCoursComplexe::PoidsCompatibilite(TypeCompatibilitePartieProf ANiveau) {
    switch (ANiveau) {
    case rCompatibleMatiereExclusiveVoyantProf:
        return 1000;
    case rCompatibleMatiereExclusive:
        return 100;
    case rCompatibleVoyantProfMemeMatiere:
        return 10;
    case rCompatibleNomDeMatiere:
        return 1;
    default:
        return -1;
    }
}

// --- Solutions of one partition

TRepartiteurCoursComplexe::TSolutionPartitionPartage::TSolutionPartitionPartage(int32_t ANbGroupes)
    : ChoixParties(size_t(std::max(0, ANbGroupes)), 0),
      CompatibilitesParties(size_t(std::max(0, ANbGroupes)), rCompatibleMatiereExclusiveVoyantProf) {}

void TRepartiteurCoursComplexe::TSolutionPartitionPartage::Assign(const TSolutionPartitionPartage& ASource) {
    NbGroupesResolus = ASource.NbGroupesResolus;
    ChoixParties = ASource.ChoixParties;
    CompatibilitesParties = ASource.CompatibilitesParties;
}

int32_t TRepartiteurCoursComplexe::TSolutionPartitionPartage::NbProfsAffectes() const {
    int32_t n = 0;
    for (int32_t i = 0; i < NbGroupesResolus && size_t(i) < ChoixParties.size(); ++i)
        if (ChoixParties[size_t(i)] != 0) ++n;
    return n;
}

bool TRepartiteurCoursComplexe::TSolutionPartitionPartage::ToutesPartiesReutiliseesOntCompatibiliteMax()
    const {
    for (int32_t i = 0; i < NbGroupesResolus && size_t(i) < ChoixParties.size(); ++i) {
        const uint32_t c = ChoixParties[size_t(i)];
        if (c != 0 && c != CChoixAbsent &&
            CompatibilitesParties[size_t(i)] != rCompatibleMatiereExclusiveVoyantProf)
            return false;
    }
    return true;
}

int32_t TRepartiteurCoursComplexe::TSolutionPartitionPartage::GetSignature(int32_t ANbProfsAVoir) const {
    const int32_t nouvelles = ANbProfsAVoir - NbProfsAffectes();
    if (nouvelles > OptionsVeltrane.CoursComplexes.LimiteNbPartiesCompletantPartition) return -1;
    if (nouvelles > 0 && !ToutesPartiesReutiliseesOntCompatibiliteMax()) return -1;
    int32_t signature = 0;
    for (int32_t i = 0; i < NbGroupesResolus && size_t(i) < ChoixParties.size(); ++i) {
        const uint32_t c = ChoixParties[size_t(i)];
        if (c != 0 && c != CChoixAbsent) signature += PoidsCompatibilite(CompatibilitesParties[size_t(i)]);
    }
    return signature;
}

void TRepartiteurCoursComplexe::TSolutionPartitionPartage::Tracer(TBaseXiBrv* ABase,
                                                                  const String& ATitre) const {
    TracerLigneCalcul(Format(u"%s  [essai %d]", {ATitre, CompteurEssais}));
    for (size_t i = 0; i < ChoixParties.size(); ++i) {
        const uint32_t c = ChoixParties[i];
        if (c == CChoixAbsent) continue;
        TracerLigneCalcul(
            Format(u"        %d: partie %u (%s) compatibilité %d",
                   {int32_t(i), c, c == 0 ? String(u"à générer") : repartition_cc::NomPartie(ABase, c),
                    int32_t(CompatibilitesParties[i])}));
    }
}

// --- The distributor

// What one partition's search works on.
struct TRepartiteurCoursComplexe::TypeRecherchePartition {
    std::vector<uint32_t> ProfsParGroupe;
    std::vector<int32_t> Ordre;
    std::vector<uint32_t> Disponibles; // sorted by part number
};

TRepartiteurCoursComplexe::TRepartiteurCoursComplexe() = default;
TRepartiteurCoursComplexe::~TRepartiteurCoursComplexe() = default;

bool TRepartiteurCoursComplexe::Trace() const {
    return FOptions.Contains(rTracerToutesSolutions);
}

TypeModesRepartitionCours
TRepartiteurCoursComplexe::ModesRepartitionPossibles(TPrecisionsCoursComplexe* APrecisions) {
    TypeModesRepartitionCours modes =
        TypeModesRepartitionCours::Range(rModeRepartitionStd, rModeRepartitionQuinzainesClasses);
    TBaseXiBrv* base = APrecisions->FBAseXi;
    TXiCours* cours = base->XiCours();
    TSauvegardeCourant s(cours);
    if (!cours->GestionCourant()->Acceder(APrecisions->FCoursARepartir)) return modes;
    const TypeCours c = cours->Courant().Contenu;
    const int32_t groupes = APrecisions->NbTotalGroupesDePrecision();
    if (c.Periode != SemaineAB || groupes != 2) {
        modes.Exclude(rModeRepartitionQuinzaines);
        modes.Exclude(rModeRepartitionAlternanceQuinzaines);
        modes.Exclude(rModeRepartitionQuinzainesClasses);
    }
    if (c.Duree < 2 || int64_t(c.Duree) < groupes) {
        modes.Exclude(rModeRepartitionAlternance);
        modes.Exclude(rModeRepartitionAlternanceQuinzaines);
    }
    if (APrecisions->NbProfsPrimaires() == 1) {
        modes.Exclude(rModeRepartitionAlternanceQuinzaines);
        modes.Exclude(rModeRepartitionStdPermutable);
    }
    if (OptionsVeltrane.CoursComplexes.RestreindreModeStdPermutable) {
        TXiRelationCoursRessource* relations = base->XiRelationCoursRessource();
        auto nombre = [&](TypeGenreRessource AGenre) {
            return relations->NombreRessourcesDuCoursParGenreSurDomaine(APrecisions->FCoursARepartir, AGenre,
                                                                        APrecisions->FDomaine);
        };
        if (!(nombre(Professeur) == 3 && nombre(Classe) == 2 && nombre(Groupe) == 0 &&
              nombre(PartieDivision) == 0))
            modes.Exclude(rModeRepartitionStdPermutable);
    }
    return modes;
}

TypeResultatRepartition TRepartiteurCoursComplexe::Repartir(TPrecisionsCoursComplexe* APrecisions,
                                                            TypeModeRepartitionCours AMode,
                                                            TypeOptionsRepartition AOptions,
                                                            IProgression* AProgression) {
    TypeResultatRepartition resultat = rRepartitionOK;
    const TypeRepartissabilites rep = APrecisions->AnalyserRepartissabilite();
    if (!rep.Empty()) {
        if (AOptions.Contains(rTracerToutesSolutions))
            TracerLigneCalcul(
                Format(u"Répartition cours %u mode %s : %s",
                       {APrecisions->FCoursARepartir, TPrecisionsCoursComplexe::StrModeRepartition(AMode),
                        TPrecisionsCoursComplexe::StrRepartissabilites(rep)}));
        resultat = (rep - TypeRepartissabilites{rRessourceSansProf}).Empty()
                       ? rRepartitionIncomplete
                       : rRepartitionImpossibleMauvaisesPrecisions;
    }
    if (!ModesRepartitionPossibles(APrecisions).Contains(AMode))
        resultat = rRepartitionImpossibleModeInterdit;
    if (resultat == rRepartitionImpossibleMauvaisesPrecisions ||
        resultat == rRepartitionImpossibleModeInterdit)
        return resultat;

    FOptions = AOptions;
    FPrecisions = APrecisions;
    FMode = AMode;
    APrecisions->AdapterPourMode(AMode);
    FProgression = AProgression;
    try {
        if (Trace()) APrecisions->Tracer(u"--- Début répartition", false);
        // A distributor used again must not keep the compatibilities of its previous course.
        if (!FOptions.Contains(rIgnorerCousins))
            AnalyserCompatibilitesCousins();
        else
            for (std::unique_ptr<TMultiAssociationCardinalCardinal>& m : FCompatibilites)
                if (m) m->Vider();
        if (!ChercherSolution()) resultat = rRepartitionIncomplete;
        if (Trace()) APrecisions->Tracer(u">>> Répartition choisie :", true);
    } catch (...) {
        resultat = rRepartitionImpossibleException;
    }
    FPrecisions = nullptr;
    FProgression = nullptr;
    return resultat;
}

// --- Compatibilities from the cousins

void TRepartiteurCoursComplexe::AnalyserCompatibilitesCousins() {
    for (std::unique_ptr<TMultiAssociationCardinalCardinal>& m : FCompatibilites) {
        if (!m) m = std::make_unique<TMultiAssociationCardinalCardinal>(0, false);
        m->Vider();
    }
    TBaseXiBrv* base = FPrecisions->FBAseXi;
    TypeEnsembleCardinal classes;
    for (int32_t i = 0; i < FPrecisions->NbGroupesARepartir(); ++i)
        for (uint32_t rc : FPrecisions->GetGroupeDePrecision(i)->FRClassesAPartager)
            classes.Add(repartition_cc::RessourceDe(base, rc));
    TypeEnsembleCardinal parties;
    for (uint32_t k : classes)
        for (uint32_t p : base->XiPartieDeClasse()->NumerosPartiesDeLaClasse(k))
            if (repartition_cc::PartieGaev(base, p) == FPrecisions->FAvecGroupesVariables) parties.Add(p);

    // Our teachers and their extended subjects, in relation order.
    TypeCours cours{};
    base->XiCours()->TryLireArticle(FPrecisions->FCoursARepartir, cours);
    std::vector<std::pair<uint32_t, TypeMatiereEtendue>> profs;
    uint32_t rprof = 0, matiere = 0;
    for (bool ok = FPrecisions->FMatiereParRProf->PremierCouple(rprof, matiere); ok;
         ok = FPrecisions->FMatiereParRProf->CoupleSuivant(rprof, matiere)) {
        const uint32_t prof = repartition_cc::RessourceDe(base, rprof);
        const TypeMatiereEtendue e{FOptions.Contains(rUtiliserMatieresGeneriques) ? cours.NumeroMatiere : 0,
                                   matiere};
        if (std::none_of(profs.begin(), profs.end(), [&](const auto& x) { return x.first == prof; }))
            profs.emplace_back(prof, e);
    }
    for (uint32_t p : parties) AnalyserPartie(p, profs);
}

void TRepartiteurCoursComplexe::AnalyserPartie(
    uint32_t APartie, const std::vector<std::pair<uint32_t, TypeMatiereEtendue>>& AProfs) {
    TBaseXiBrv* base = FPrecisions->FBAseXi;
    const bool generiques = FOptions.Contains(rUtiliserMatieresGeneriques);
    UTDiagnosticPartie diagnostic;
    auto matiereDe = [&](uint32_t AProf) -> const TypeMatiereEtendue* {
        for (const auto& x : AProfs)
            if (x.first == AProf) return &x.second;
        return nullptr;
    };

    // The relations to look at, gathered first: the walk keeps the courses' cursor.
    struct TypeVue {
        uint32_t Prof;
        TypeMatiereEtendue Matiere;
    };
    std::vector<TypeVue> vues;
    TXiCours* tableCours = base->XiCours();
    auto cours = [&](TBaseXiBrv*, void*) {
        const uint32_t n = tableCours->GestionCourant()->NumeroArticleCourant();
        const TypeCours& c = tableCours->Courant().Contenu;
        if (c.Parente == CoursPere || c.NumeroCoursPere == FPrecisions->FCoursARepartir) return false;
        TypeCours pere{};
        if (generiques) tableCours->TryLireArticle(c.NumeroCoursPere ? c.NumeroCoursPere : n, pere);
        for (uint32_t r : base->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(
                 n, Professeur, FPrecisions->FDomaine)) {
            const TypeRelationCoursRessource& rel =
                base->XiRelationCoursRessource()->GetArticle(r, 2)->Contenu();
            if (!matiereDe(rel.NumeroRessource)) continue;
            uint32_t vue = repartition_cc::MatiereReelle(base, rel.NumeroMatiere);
            if (vue == 0) vue = c.NumeroMatiere;
            vues.push_back({rel.NumeroRessource, {generiques ? pere.NumeroMatiere : 0, vue}});
        }
        return false;
    };
    ParcourirCoursDeRessource(base, PartieDivision, APartie, EnseignementNormal, cours, nullptr, {},
                              FPrecisions->FDomaine);
    for (const TypeVue& v : vues) {
        diagnostic.InclureMatiere(v.Matiere);
        diagnostic.Inclure(v.Prof, *matiereDe(v.Prof) == v.Matiere ? 1 : 2);
    }

    if (repartition_cc::EstModeAlternant(FMode) && AProfs.size() > 1)
        for (const auto& [prof, e] : AProfs) {
            diagnostic.InclureMatiere(e);
            for (const auto& [autre, f] : AProfs)
                if (autre != prof && f != e) diagnostic.Inclure(autre, 2);
        }

    TypePartieDeClasse partie{};
    repartition_cc::LirePartie(base, APartie, partie);
    for (const auto& entree : AProfs) {
        const uint32_t prof = entree.first;
        const auto& e = entree.second;
        const int32_t memeMatiere = int32_t(
            std::count_if(AProfs.begin(), AProfs.end(), [&](const auto& x) { return x.second == e; }));
        bool vuMeme = false, vuAutre = false;
        diagnostic.GetVisibiliteProf(prof, vuMeme, vuAutre);
        const bool exclusive = diagnostic.MatiereExclusive == e;
        int32_t niveau = -1;
        if (exclusive && vuMeme)
            niveau = rCompatibleMatiereExclusiveVoyantProf;
        else if (exclusive && memeMatiere <= 1)
            niveau = rCompatibleMatiereExclusive;
        else if (vuMeme)
            niveau = rCompatibleVoyantProfMemeMatiere;
        else if (vuAutre)
            niveau = rIncompatibleVoyantAutreMatiere;
        else if (partie.GenerationAutomatique == GAPMatiere && partie.ValeurGeneration == e.MatiereProf)
            niveau = rCompatibleNomDeMatiere;
        if (niveau >= 0) FCompatibilites[size_t(niveau)]->SetAssocies(prof, APartie, true);
    }
}

// --- The search

bool TRepartiteurCoursComplexe::TousGroupesResolus() const {
    for (int32_t i = 0; i < FPrecisions->NbGroupesARepartir(); ++i)
        if (!FPrecisions->GetGroupeDePrecision(i)->EstResolu()) return false;
    return true;
}

bool TRepartiteurCoursComplexe::ChercherSolution() {
    FPrecisions->ResetSolution();
    ResoudreSelonGroupesPrecises();
    if (TousGroupesResolus()) return true;
    ResoudreDedoublementsParPartitionsExistantes();
    ResoudrePartagesParPartitionsExistantes();
    if (TousGroupesResolus()) return true;
    GenererPartitions();
    return TousGroupesResolus();
}

void TRepartiteurCoursComplexe::AbandonnerSolution(const String& ARaison) {
    FPrecisions->ResetSolution();
    if (Trace()) TracerLigneCalcul(u"abandon de solution compatible groupes précisés : " + ARaison);
}

void TRepartiteurCoursComplexe::ResoudreSelonGroupesPrecises() {
    TBaseXiBrv* base = FPrecisions->FBAseXi;
    const int32_t n = FPrecisions->NbGroupesARepartir();
    for (int32_t i = 0; i < n; ++i)
        FPrecisions->GetGroupeDePrecision(i)->AnalyserCompatibiliteGroupePrecise();

    // Class relation -> the parts the groups chose for it; split or shared.
    for (const bool dedoublement : {false, true}) {
        std::map<uint32_t, TypeEnsembleCardinal> choisies;
        for (int32_t i = 0; i < n; ++i) {
            TGroupeDePrecision* g = FPrecisions->GetGroupeDePrecision(i);
            TAssociationCardinalCardinal& solution =
                dedoublement ? *g->FSolutionDedoublement : *g->FSolutionPartage;
            uint32_t rc = 0, partie = 0;
            for (bool ok = solution.PremierCouple(rc, partie); ok; ok = solution.CoupleSuivant(rc, partie))
                if (int32_t(partie) > 0) choisies[rc].Add(partie);
        }
        for (const auto& [rc, parties] : choisies) {
            // Sharing (or splitting) groups, those without a solution apart.
            std::vector<int32_t> sansSolution;
            for (int32_t i = 0; i < n; ++i) {
                TGroupeDePrecision* g = FPrecisions->GetGroupeDePrecision(i);
                const TypeEnsembleCardinal& classes =
                    dedoublement ? g->FRClassesADedoubler : g->FRClassesAPartager;
                const TAssociationCardinalCardinal& solution =
                    dedoublement ? *g->FSolutionDedoublement : *g->FSolutionPartage;
                if (classes.Contains(rc) && !solution.Existe(rc)) sansSolution.push_back(i);
            }
            if (!dedoublement)
                for (uint32_t p : parties)
                    if (repartition_cc::PartieGaev(base, p) != FPrecisions->FAvecGroupesVariables)
                        return AbandonnerSolution(
                            u"partie de groupe précisé a un statut GAEV différent de demandé");
            for (uint32_t p : parties)
                for (uint32_t q : parties)
                    if (p < q && (repartition_cc::PartiesLiees(base, p, q) ||
                                  repartition_cc::PartiesLiees(base, q, p)))
                        return AbandonnerSolution(dedoublement
                                                      ? u"parties dédoublement de groupes précisés liées"
                                                      : u"parties de groupes précisés liées");
            if (sansSolution.empty()) continue;
            uint32_t partition = 0;
            for (uint32_t p : parties) {
                const uint32_t d = repartition_cc::PartitionDe(base, p);
                if (partition != 0 && d != partition)
                    return AbandonnerSolution(
                        dedoublement ? u"parties dédoublement de groupes précisés dans partitions différentes"
                                     : u"parties de groupes précisés dans partitions différentes");
                partition = d;
            }
            const uint32_t classe = repartition_cc::RessourceDe(base, rc);
            if (!dedoublement) {
                std::vector<uint32_t> profs(size_t(n), 0);
                for (int32_t i : sansSolution)
                    profs[size_t(i)] = repartition_cc::ProfDuGroupe(FPrecisions->GetGroupeDePrecision(i));
                std::unique_ptr<TSolutionPartitionPartage> s =
                    ChercherSolutionPartition(partition, profs, parties);
                if (!s) continue;
                if (Trace())
                    s->Tracer(base,
                              Format(u"Partition %u  %s<%s>, compatible avec noms de groupes précisés, et "
                                     u"complétée ainsi :",
                                     {partition, repartition_cc::NomClasse(base, classe),
                                      repartition_cc::NomPartition(base, partition)}));
                for (int32_t i : sansSolution) {
                    const uint32_t choix = s->ChoixParties[size_t(i)];
                    if (choix != 0 && choix != TSolutionPartitionPartage::CChoixAbsent)
                        FPrecisions->GetGroupeDePrecision(i)->DejaResolueEnPartitionPartage(rc,
                                                                                            int32_t(choix));
                }
            } else {
                // The half the smallest chosen part leaves goes to every splitting group left.
                const auto [a, b] = repartition_cc::DeuxPremieresParties(base, partition);
                const uint32_t plusPetite = *parties.begin();
                const uint32_t autre = plusPetite == a ? b : plusPetite == b ? a : 0;
                if (autre == 0) continue;
                if (Trace())
                    TracerLigneCalcul(
                        Format(u"Partition %u  %s<%s>, compatible avec noms de groupes précisés, et "
                               u"complétée par %s :",
                               {partition, repartition_cc::NomClasse(base, classe),
                                repartition_cc::NomPartition(base, partition),
                                repartition_cc::NomPartie(base, autre)}));
                for (int32_t i : sansSolution)
                    FPrecisions->GetGroupeDePrecision(i)->DejaResolueEnPartitionDedoublement(rc,
                                                                                             int32_t(autre));
            }
        }
    }
}

void TRepartiteurCoursComplexe::ResoudreDedoublementsParPartitionsExistantes() {
    TBaseXiBrv* base = FPrecisions->FBAseXi;
    const TypeNommagePartie& nommage = repartition_cc::Nommage(base);
    const int32_t n = FPrecisions->NbGroupesARepartir();
    for (uint32_t rc : FPrecisions->ChercherRClassesADedoublerNonResolues()) {
        const uint32_t classe = repartition_cc::RessourceDe(base, rc);
        const String nom =
            FPrecisions->GetPartitionImposeeDedoublement(rc, true) == CPartitionMoitiesFillesGarcons
                ? nommage.FPartitionGarconsFilles
                : nommage.FPartitionDedoublement;
        const uint32_t partition = base->XiPartition()->ChercherParNom(classe, nom);
        if (partition == 0) continue;
        auto [a, b] = repartition_cc::DeuxPremieresParties(base, partition);
        // A halving without its two halves cannot take the class.
        if (a == 0 || b == 0) continue;
        std::vector<int32_t> groupes;
        for (int32_t i = 0; i < n; ++i)
            if (FPrecisions->GetGroupeDePrecision(i)->FRClassesADedoubler.Contains(rc)) groupes.push_back(i);
        if (groupes.empty()) continue;
        if (FMode == rModeRepartitionStd || groupes.size() == 1) {
            TGroupeDePrecision* g1 = FPrecisions->GetGroupeDePrecision(groupes[0]);
            TGroupeDePrecision* g2 =
                groupes.size() > 1 ? FPrecisions->GetGroupeDePrecision(groupes[1]) : nullptr;
            const uint32_t t1 = repartition_cc::ProfDuGroupe(g1),
                           s1 = FPrecisions->MatiereDuGroupe(groupes[0]);
            const uint32_t t2 = g2 ? repartition_cc::ProfDuGroupe(g2) : 0,
                           s2 = g2 ? FPrecisions->MatiereDuGroupe(groupes[1]) : 0;
            int32_t A[4], B[4]; // T1, T2, S1, S2
            EvaluerPartieDedoublement(a, t1, s1, t2, s2, A);
            EvaluerPartieDedoublement(b, t1, s1, t2, s2, B);
            enum { T1, T2, S1, S2 };
            bool echanger;
            if ((A[S1] > B[S1] && A[S2] <= B[S2]) || (A[S1] == B[S1] && A[S2] < B[S2]))
                echanger = true;
            else if ((A[S2] > B[S2] && A[S1] <= B[S1]) || (B[S1] > A[S1] && B[S2] <= A[S2]))
                echanger = false;
            else if ((A[T1] == 0 && A[T2] > 0) || (B[T2] == 0 && B[T1] > 0))
                echanger = true;
            else if ((A[T2] == 0 && A[T1] > 0) || (B[T1] == 0 && B[T2] > 0))
                echanger = false;
            else
                echanger = A[T1] > B[T1] && A[T2] <= B[T2];
            if (echanger) std::swap(a, b);
        }
        for (size_t k = 0; k < groupes.size(); ++k)
            FPrecisions->GetGroupeDePrecision(groupes[k])
                ->DejaResolueEnPartitionDedoublement(rc, int32_t(k == 0 ? a : b));
    }
}

void TRepartiteurCoursComplexe::EvaluerPartieDedoublement(uint32_t APartie, uint32_t AT1, uint32_t AS1,
                                                          uint32_t AT2, uint32_t AS2, int32_t AScores[4]) {
    enum { T1, T2, S1, S2 };
    std::fill(AScores, AScores + 4, 0);
    TBaseXiBrv* base = FPrecisions->FBAseXi;
    TXiCours* tableCours = base->XiCours();
    const TypeDomaine domaine = FPrecisions->FDomaine * CMasqueDomaine;
    auto cours = [&](TBaseXiBrv*, void*) {
        const uint32_t n = tableCours->GestionCourant()->NumeroArticleCourant();
        const TypeCours& c = tableCours->Courant().Contenu;
        if (c.Parente == CoursPere || c.NumeroCoursPere == FPrecisions->FCoursARepartir) return false;
        const int32_t diviseur = c.Periode == SemaineAB ? 1 : 2;
        const TypeDomaine C = domaine * c.DomainePotentiel;
        // The weeks already counted for S1 and S2 through the course's relations: the course's own
        // subject adds only the others.
        TypeDomaine matieresVues;
        for (uint32_t r : base->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(
                 n, Professeur, domaine)) {
            const TypeRelationCoursRessource& rel =
                base->XiRelationCoursRessource()->GetArticle(r, 2)->Contenu();
            const TypeDomaine W = C * rel.DomaineRelation;
            const int32_t semaines = W.NombreSemaines() / diviseur;
            if (AT1 != 0 && rel.NumeroRessource == AT1)
                AScores[T1] += semaines;
            else if (AT2 != 0 && rel.NumeroRessource == AT2)
                AScores[T2] += semaines;
            const uint32_t m = repartition_cc::MatiereReelle(base, rel.NumeroMatiere);
            if (m != 0 && m == AS1)
                AScores[S1] += semaines, matieresVues = matieresVues + W;
            else if (m != 0 && m == AS2)
                AScores[S2] += semaines, matieresVues = matieresVues + W;
        }
        const TypeDomaine propres = C - matieresVues;
        const uint32_t m = repartition_cc::MatiereReelle(base, c.NumeroMatiere);
        if (!C.EstVide() && m != 0) {
            if (m == AS1)
                AScores[S1] += propres.NombreSemaines() / diviseur;
            else if (m == AS2)
                AScores[S2] += propres.NombreSemaines() / diviseur;
        }
        return false;
    };
    ParcourirCoursDeRessource(base, PartieDivision, APartie, EnseignementNormal, cours, nullptr, {},
                              FPrecisions->FDomaine);
}

void TRepartiteurCoursComplexe::ResoudrePartagesParPartitionsExistantes() {
    TBaseXiBrv* base = FPrecisions->FBAseXi;
    const int32_t n = FPrecisions->NbGroupesARepartir();
    for (uint32_t rc : FPrecisions->ChercherRClassesAPartagerNonResolues()) {
        const uint32_t classe = repartition_cc::RessourceDe(base, rc);
        std::vector<uint32_t> profs(size_t(n), 0);
        for (int32_t i = 0; i < n; ++i) {
            TGroupeDePrecision* g = FPrecisions->GetGroupeDePrecision(i);
            if (g->FRClassesAPartager.Contains(rc)) profs[size_t(i)] = repartition_cc::ProfDuGroupe(g);
        }
        std::vector<uint32_t> candidates;
        if (const uint32_t imposee = FPrecisions->GetPartitionImposeePartage(rc))
            candidates.push_back(imposee);
        else {
            candidates = base->XiPartition()->NumerosPartitionsDeLaClasse(classe);
            std::sort(candidates.begin(), candidates.end());
        }
        std::unique_ptr<TSolutionPartitionPartage> meilleure;
        int32_t signatureMeilleure = -1;
        for (uint32_t partition : candidates) {
            TypePartition d;
            if (!base->XiPartition()->TryLireArticle(partition, d) ||
                d.GenerationAutomatique == GAPDedoublement ||
                d.GenerationAutomatique == GAPUnTiersDeuxTiers || d.GenerationAutomatique == GAPFillesGarcons)
                continue;
            std::unique_ptr<TSolutionPartitionPartage> s = ChercherSolutionPartition(partition, profs, {});
            if (!s) continue;
            if (Trace())
                s->Tracer(base, Format(u"Partition %u  %s<%s>, meilleur choix :",
                                       {partition, repartition_cc::NomClasse(base, classe), d.Nom}));
            const int32_t signature = s->GetSignature(n);
            if (signature < 0) {
                if (Trace()) TracerLigneCalcul(Format(u"Partition %u refusée (règles)", {partition}));
                continue;
            }
            if (!meilleure || signatureMeilleure < signature) {
                meilleure = std::move(s);
                signatureMeilleure = signature;
                if (Trace()) TracerLigneCalcul(Format(u"Partition %u acceptée comme meilleure", {partition}));
            }
        }
        if (!meilleure) continue;
        for (int32_t i = 0; i < n; ++i) {
            const uint32_t choix = meilleure->ChoixParties[size_t(i)];
            if (profs[size_t(i)] != 0 && choix != 0 && choix != TSolutionPartitionPartage::CChoixAbsent)
                FPrecisions->GetGroupeDePrecision(i)->DejaResolueEnPartitionPartage(rc, int32_t(choix));
        }
    }
}

std::vector<int32_t> TRepartiteurCoursComplexe::OrdreDesCles(const std::vector<int32_t>& ACles) {
    TypeListeInteger cles;
    for (int32_t c : ACles) cles.Append(c);
    return cles.GetSort();
}

std::vector<int32_t>
TRepartiteurCoursComplexe::OrdreDesGroupes(const std::vector<uint32_t>& AProfsParGroupe) const {
    std::vector<int32_t> cles;
    for (uint32_t prof : AProfsParGroupe) {
        int32_t cle = rIncompatibleVoyantAutreMatiere;
        for (int32_t niveau = 0; prof != 0 && niveau < rIncompatibleVoyantAutreMatiere; ++niveau)
            if (FCompatibilites[size_t(niveau)] && FCompatibilites[size_t(niveau)]->Existe(prof)) {
                cle = niveau;
                break;
            }
        cles.push_back(cle);
    }
    return OrdreDesCles(cles);
}

std::unique_ptr<TRepartiteurCoursComplexe::TSolutionPartitionPartage>
TRepartiteurCoursComplexe::ChercherSolutionPartition(uint32_t APartition,
                                                     const std::vector<uint32_t>& AProfsParGroupe,
                                                     const TypeEnsembleCardinal& APartiesExclues) {
    TBaseXiBrv* base = FPrecisions->FBAseXi;
    TypeRecherchePartition recherche;
    recherche.ProfsParGroupe = AProfsParGroupe;
    std::vector<uint32_t> parties = base->XiPartieDeClasse()->NumerosPartiesDeLaPartition(APartition);
    std::sort(parties.begin(), parties.end());
    for (uint32_t p : parties) {
        const bool liee =
            std::any_of(recherche.Disponibles.begin(), recherche.Disponibles.end(), [&](uint32_t q) {
                return repartition_cc::PartiesLiees(base, p, q) || repartition_cc::PartiesLiees(base, q, p);
            });
        if (!liee) recherche.Disponibles.push_back(p);
    }
    std::erase_if(recherche.Disponibles, [&](uint32_t p) { return APartiesExclues.Contains(p); });
    const int32_t n = int32_t(AProfsParGroupe.size());
    if (FOptions.Contains(rIgnorerCousins)) {
        for (int32_t i = 0; i < n; ++i) recherche.Ordre.push_back(i);
    } else {
        recherche.Ordre = OrdreDesGroupes(AProfsParGroupe);
    }
    auto solution = std::make_unique<TSolutionPartitionPartage>(n);
    ExplorerChoix(*solution, recherche);
    if (solution->NbGroupesResolus < n || solution->NbProfsAffectes() == 0) return nullptr;
    return solution;
}

// Depth first over the groups in search order. True when the search must stop at once: either
// every group got an existing part (the solution stands) or too many assignments were counted
// (no solution).
bool TRepartiteurCoursComplexe::ExplorerChoix(TSolutionPartitionPartage& ASolution,
                                              TypeRecherchePartition& ARecherche) {
    const int32_t n = int32_t(ARecherche.ProfsParGroupe.size());
    const int32_t r = ASolution.NbGroupesResolus;
    if (r >= n) return false;
    const size_t g = size_t(ARecherche.Ordre[size_t(r)]);
    const uint32_t prof = ARecherche.ProfsParGroupe[g];
    if (prof == 0) {
        ASolution.ChoixParties[g] = TSolutionPartitionPartage::CChoixAbsent;
        ASolution.CompatibilitesParties[g] = rIncompatibleVoyantAutreMatiere;
        ASolution.NbGroupesResolus = r + 1;
        return ExplorerChoix(ASolution, ARecherche);
    }

    std::vector<TypeCandidat> candidats;
    for (int32_t niveau = 0; niveau < rIncompatibleVoyantAutreMatiere; ++niveau) {
        TMultiAssociationCardinalCardinal* m = FCompatibilites[size_t(niveau)].get();
        if (!m) continue;
        uint32_t partie = 0;
        for (bool ok = m->PremiereValeurDeCle(prof, partie); ok; ok = m->ValeurSuivanteDeCle(prof, partie))
            if (std::binary_search(ARecherche.Disponibles.begin(), ARecherche.Disponibles.end(), partie) &&
                std::none_of(candidats.begin(), candidats.end(),
                             [&](const TypeCandidat& c) { return c.Partie == partie; }))
                candidats.push_back({partie, TypeCompatibilitePartieProf(niveau)});
    }
    candidats.push_back({0, rIncompatibleVoyantAutreMatiere});

    std::unique_ptr<TSolutionPartitionPartage> meilleure;
    for (const TypeCandidat& c : candidats) {
        ASolution.ChoixParties[g] = c.Partie;
        ASolution.CompatibilitesParties[g] = c.Niveau;
        ASolution.NbGroupesResolus = r + 1;
        std::vector<uint32_t>::iterator place;
        if (c.Partie != 0) {
            place = std::lower_bound(ARecherche.Disponibles.begin(), ARecherche.Disponibles.end(), c.Partie);
            place = ARecherche.Disponibles.erase(place);
        }
        const bool arret = ExplorerChoix(ASolution, ARecherche);
        if (c.Partie != 0)
            ARecherche.Disponibles.insert(
                std::lower_bound(ARecherche.Disponibles.begin(), ARecherche.Disponibles.end(), c.Partie),
                c.Partie);
        if (arret) return true;
        if (ASolution.NbGroupesResolus >= n) {
            ++ASolution.CompteurEssais;
            const int32_t affectes = ASolution.NbProfsAffectes();
            if (affectes == n) return true;
            if (affectes > (meilleure ? meilleure->NbProfsAffectes() : 0)) {
                if (!meilleure) meilleure = std::make_unique<TSolutionPartitionPartage>(n);
                meilleure->Assign(ASolution);
            }
        }
        ASolution.NbGroupesResolus = r;
        if (ASolution.CompteurEssais > repartition_cc::CLimiteEssais) return true;
    }
    // The best of this level, or nothing processed (earlier positions keep their choices, which
    // the levels above still own).
    if (meilleure)
        ASolution.Assign(*meilleure);
    else
        ASolution.NbGroupesResolus = 0;
    return false;
}

// --- New partitions and parts

void TRepartiteurCoursComplexe::GenererPartitions() {
    for (uint32_t rc : FPrecisions->ChercherRClassesAPartagerNonResolues())
        if (FPrecisions->GetPartitionImposeePartage(rc) == 0) FPrecisions->CreerPartitionPartage(rc, FMode);
    for (uint32_t rc : FPrecisions->ChercherRClassesADedoublerNonResolues())
        FPrecisions->CreerPartitionDedoublement(rc);
    const int32_t n = FPrecisions->NbGroupesARepartir();
    for (uint32_t rc : FPrecisions->ChercherRClassesAPartagerPartiellementResolues()) {
        uint32_t partition = 0;
        for (int32_t i = 0; i < n && partition == 0; ++i) {
            TGroupeDePrecision* g = FPrecisions->GetGroupeDePrecision(i);
            if (!g->FSolutionPartage->Existe(rc)) continue;
            const int32_t v = repartition_cc::ValeurSolution(*g->FSolutionPartage, rc);
            if (v > 0)
                partition = repartition_cc::PartitionDe(FPrecisions->FBAseXi, uint32_t(v));
            else if (size_t(-1 - v) < g->FPartiesGenerees.size())
                partition = g->FPartiesGenerees[size_t(-1 - v)].Partition;
            break;
        }
        if (partition == 0) continue;
        for (int32_t i = 0; i < n; ++i) {
            TGroupeDePrecision* g = FPrecisions->GetGroupeDePrecision(i);
            if (g->FRClassesAPartager.Contains(rc) && !g->FSolutionPartage->Existe(rc))
                g->ResoudreEnCompletantPartitionExistante(rc, partition,
                                                          int32_t(FPrecisions->MatiereDuGroupe(i)));
        }
    }
}

TypeResultatRepartition TRepartiteurCoursComplexe::RepartirEtGenererSeances(
    TPrecisionsCoursComplexe* APrecisions, TypeModeRepartitionCours AMode, bool AGenerer, bool ATracer) {
    TBaseXiBrv* base = APrecisions->FBAseXi;
    TSauvegardeCourant s(base->XiCours());
    base->XiCours()->GestionCourant()->Acceder(APrecisions->FCoursARepartir);
    TypeResultatRepartition resultat;
    {
        TRepartiteurCoursComplexe repartiteur;
        resultat = repartiteur.Repartir(
            APrecisions, AMode,
            ATracer ? TypeOptionsRepartition{rTracerToutesSolutions} : TypeOptionsRepartition{}, nullptr);
    }
    if (resultat == rRepartitionOK || resultat == rRepartitionIncomplete) {
        const TInfoGenerationFromPrecisions info(base, *APrecisions, AMode);
        if (!VerifierInfoGeneration(base, info))
            resultat = rRepartitionImpossibleException;
        else if (AGenerer && !GenererSeances(base, info, *APrecisions))
            resultat = rRepartitionImpossibleException;
    }
    // A course that no session divided stays a simple course, and the course service is told so:
    // its real distribution mode goes back to none, the only one a simple course takes (the
    // service's refusals are not looked at).
    TypeCours cours;
    if (AGenerer && base->XiCours()->TryLireArticle(APrecisions->FCoursARepartir, cours) &&
        cours.Parente == CoursSimple)
        if (ComPtr<IServiceCours> service = base->GetService<IServiceCours>())
            service->ModifierModeRepartitionReelCours(APrecisions->FCoursARepartir, TypeModeRepartition::Aucun);
    return resultat;
}

// --- The parts of the distribution that live on the precisions

void TGroupeDePrecision::AnalyserCompatibiliteGroupePrecise() {
    if (FNomGroupePrecise.empty()) return;
    TBaseXiBrv* base = FBAseXi;
    const uint32_t groupe = base->XiGroupe()->ChercherParNomTlx(FNomGroupePrecise);
    if (groupe == 0) return;
    TXiRelationGroupeComposante* composantes = base->XiRelationGroupeComposante();
    const std::vector<uint32_t> G = composantes->NumerosComposantesDuGroupeDeGenre(Classe, groupe);
    const std::vector<uint32_t> P = composantes->NumerosComposantesDuGroupeDeGenre(PartieDivision, groupe);
    auto dans = [](const std::vector<uint32_t>& V, uint32_t X) {
        return std::find(V.begin(), V.end(), X) != V.end();
    };

    // Our relations by resource.
    std::vector<uint32_t> classesExclusives, partiesExclusives;
    for (uint32_t r : FRRessourcesExclusives) {
        TypeGenreRessource genre;
        uint32_t numero;
        if (!TRelationCoursRessource::RessourceDeRelation(base, r, genre, numero)) continue;
        if (genre == Classe) classesExclusives.push_back(numero);
        if (genre == PartieDivision) partiesExclusives.push_back(numero);
    }
    auto classesDe = [&](const TypeEnsembleCardinal& ARelations) {
        std::vector<std::pair<uint32_t, uint32_t>> v; // (relation, class)
        for (uint32_t r : ARelations) v.emplace_back(r, repartition_cc::RessourceDe(base, r));
        return v;
    };
    const auto partagees = classesDe(FRClassesAPartager), dedoublees = classesDe(FRClassesADedoubler);
    auto classeDans = [](const std::vector<std::pair<uint32_t, uint32_t>>& V, uint32_t AClasse) {
        return std::any_of(V.begin(), V.end(), [&](const auto& x) { return x.second == AClasse; });
    };

    bool ok = true;
    for (uint32_t k : G) ok = ok && dans(classesExclusives, k);
    for (uint32_t p : P) {
        if (!ok || dans(partiesExclusives, p)) continue;
        TypePartieDeClasse partie{};
        TypePartition d{};
        repartition_cc::LirePartie(base, p, partie);
        base->XiPartition()->TryLireArticle(partie.NumeroPartition, d);
        const bool moitie =
            d.GenerationAutomatique == GAPDedoublement || d.GenerationAutomatique == GAPFillesGarcons;
        ok = classeDans(moitie ? dedoublees : partagees, partie.NumeroClasse);
    }
    for (uint32_t k : classesExclusives) ok = ok && dans(G, k);
    for (uint32_t p : partiesExclusives) ok = ok && dans(P, p);
    ViderSolution();
    for (const bool dedoublement : {false, true})
        for (const auto& [rc, classe] : dedoublement ? dedoublees : partagees) {
            if (!ok) break;
            uint32_t choisie = 0;
            int32_t nombre = 0;
            for (uint32_t p : P) {
                TypePartieDeClasse partie{};
                if (repartition_cc::LirePartie(base, p, partie) && partie.NumeroClasse == classe)
                    choisie = p, ++nombre;
            }
            ok = nombre == 1;
            if (!ok) break;
            if (dedoublement)
                DejaResolueEnPartitionDedoublement(rc, int32_t(choisie));
            else
                DejaResolueEnPartitionPartage(rc, int32_t(choisie));
        }
    if (ok)
        FGroupeReutilise = groupe;
    else
        ViderSolution();
}

void TGroupeDePrecision::ResoudreEnNouvellePartition(uint32_t ARClasse, int32_t AMatiereLiee,
                                                     bool AUtiliserLibelle) {
    const uint32_t classe = repartition_cc::RessourceDe(FBAseXi, ARClasse);
    TypePartieGeneree partie;
    partie.PrefixePartie = repartition_cc::PrefixePourPartie(
        FBAseXi, classe, AMatiereLiee, FPrecisionsMeres->FPartitionsAGenerer->GetValeur(ARClasse),
        AUtiliserLibelle);
    partie.ClasseMere = classe;
    partie.MatiereLiee = AMatiereLiee;
    FPartiesGenerees.push_back(partie);
    const int32_t code = -int32_t(FPartiesGenerees.size());
    if (repartition_cc::EstMoitie(AMatiereLiee))
        DejaResolueEnPartitionDedoublement(ARClasse, code);
    else
        DejaResolueEnPartitionPartage(ARClasse, code);
}

void TGroupeDePrecision::ResoudreEnCompletantPartitionExistante(uint32_t ARClasseAPartager,
                                                                uint32_t APartition, int32_t AMatiereLiee) {
    const uint32_t classe = repartition_cc::RessourceDe(FBAseXi, ARClasseAPartager);
    TypePartieGeneree partie;
    partie.PrefixePartie = repartition_cc::PrefixePourPartie(FBAseXi, classe, AMatiereLiee, String(), false);
    partie.ClasseMere = classe;
    partie.Partition = APartition;
    partie.MatiereLiee = AMatiereLiee;
    FPartiesGenerees.push_back(partie);
    DejaResolueEnPartitionPartage(ARClasseAPartager, -int32_t(FPartiesGenerees.size()));
}

void TPrecisionsCoursComplexe::CreerPartitionPartage(uint32_t ARClasse, TypeModeRepartitionCours AMode) {
    TBaseXiBrv* base = FBAseXi;
    const TypeNommagePartie& nommage = repartition_cc::Nommage(base);
    std::vector<int32_t> groupes;
    std::vector<String> codes, libelles; // distinct, without case
    auto ajouter = [](std::vector<String>& V, const String& S) {
        if (std::none_of(V.begin(), V.end(), [&](const String& x) { return SameText(x, S); })) V.push_back(S);
    };
    for (int32_t i = 0; i < NbGroupesARepartir(); ++i)
        if (GetGroupeDePrecision(i)->FRClassesAPartager.Contains(ARClasse)) {
            groupes.push_back(i);
            ajouter(codes, CodeMatiere(base, MatiereDuGroupe(i)));
            ajouter(libelles, LibelleCourtMatiere(base, MatiereDuGroupe(i)));
        }
    const size_t n = groupes.size();
    String nom;
    if (codes.size() == 1 && !codes[0].empty())
        nom = codes[0];
    else {
        TypeCours cours{};
        base->XiCours()->TryLireArticle(FCoursARepartir, cours);
        nom = CodeMatiere(base, repartition_cc::MatiereReelle(base, cours.NumeroMatiere));
        if (nom.empty()) nom = nommage.FPartitionArbitraire;
    }
    DefinirPartitionAGenerer(ARClasse, nom);
    for (int32_t i : groupes) {
        TGroupeDePrecision* g = GetGroupeDePrecision(i);
        if (repartition_cc::EstModeAlternant(AMode))
            g->ResoudreEnNouvellePartition(ARClasse, 0, false);
        else if (codes.size() == n || !nommage.FPrefixeStd.empty())
            g->ResoudreEnNouvellePartition(ARClasse, int32_t(MatiereDuGroupe(i)), false);
        else
            g->ResoudreEnNouvellePartition(ARClasse, int32_t(MatiereDuGroupe(i)), libelles.size() == n);
    }
}

void TPrecisionsCoursComplexe::CreerPartitionDedoublement(uint32_t ARClasse) {
    const TypeNommagePartie& nommage = repartition_cc::Nommage(FBAseXi);
    const bool fillesGarcons =
        GetPartitionImposeeDedoublement(ARClasse, true) == CPartitionMoitiesFillesGarcons;
    DefinirPartitionAGenerer(ARClasse, fillesGarcons ? nommage.FPartitionGarconsFilles
                                                     : nommage.FPartitionDedoublement);
    bool premier = true;
    for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
        TGroupeDePrecision* g = GetGroupeDePrecision(i);
        if (!g->FRClassesADedoubler.Contains(ARClasse)) continue;
        g->ResoudreEnNouvellePartition(ARClasse, fillesGarcons ? (premier ? -3 : -4) : (premier ? -1 : -2),
                                       false);
        premier = false;
    }
}
