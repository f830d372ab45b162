#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"

#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "foundation/rtl/Format.h"
#include "queries/cours/RequetesCours.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include <array>
#include <map>

namespace {

constexpr TypeGenreRessource CGenres[] = {Professeur, Groupe, Classe, PartieDivision, Salle};
// FMatiereParRProf's default: a teacher whose subject is 0 stays a key (a primary teacher).
constexpr uint32_t CSansMatiere = uint32_t(-1);

using TypeRelationsParGenre = std::array<std::vector<uint32_t>, NombreGenresRessource>;

TypeRelationCoursRessource LireRelation(TBaseXiBrv* ABase, uint32_t ARelation) {
    TypeRelationCoursRessource r{};
    if (!ABase->XiRelationCoursRessource()->TryLireArticle(ARelation, r)) r.NumeroCours = 0;
    return r;
}

TypeCours LireCours(TBaseXiBrv* ABase, uint32_t ACours) {
    TypeCours c{};
    ABase->XiCours()->TryLireArticle(ACours, c);
    return c;
}

bool MatiereDefinie(TBaseXiBrv* ABase, uint32_t AMatiere) {
    return AMatiere != 0 && AMatiere != ABase->XiMatiere()->NumeroMatiereVide();
}

TypeRelationsParGenre RelationsParGenre(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeRelationsParGenre r;
    for (TypeGenreRessource genre : CGenres)
        r[genre] = ABase->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(ACours, genre, ADomaine);
    return r;
}

// The course holds, over the weeks, a group of which the class or part is a component.
bool CouvertParUnGroupeDuCours(TBaseXiBrv* ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                               const TypeDomaine& ADomaine) {
    if (AGenre != Classe && AGenre != PartieDivision) return false;
    const TypeEnsembleCardinal groupes =
        ABase->XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(ACours, Groupe, ADomaine);
    if (groupes.Count() == 0) return false;
    for (uint32_t g : ABase->XiRelationGroupeComposante()->NumerosGroupesContenant(AGenre, ARessource))
        if (groupes.Contains(g)) return true;
    return false;
}

bool EstMarqueurMoities(uint32_t AValeur) {
    return AValeur == uint32_t(CPartitionMoitiesStd) || AValeur == uint32_t(CPartitionMoitiesFillesGarcons);
}

// Keys of a unique-key map, in order, without moving its cursors.
std::vector<uint32_t> Cles(const TAssociationCardinalCardinal& AAssociation) {
    std::vector<uint32_t> cles;
    for (int32_t i = 0; i < AAssociation.NombreCles(); ++i) cles.push_back(AAssociation.CleDePosition(i));
    return cles;
}

String NomClasse(TBaseXiBrv* ABase, uint32_t AClasse) {
    TypeClasse c{};
    return ABase->XiClasse()->TryLireArticle(AClasse, c) ? c.Nom : String();
}

String NomPartition(TBaseXiBrv* ABase, uint32_t APartition) {
    TypePartition p{};
    return ABase->XiPartition()->TryLireArticle(APartition, p) ? p.Nom : String();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Groups of precision

TGroupeDePrecision::TGroupeDePrecision(TPrecisionsCoursComplexe* APrecisionsMeres)
    : FBAseXi(APrecisionsMeres->FBAseXi), FPrecisionsMeres(APrecisionsMeres),
      FSolutionPartage(std::make_unique<TAssociationCardinalCardinal>(0, false)),
      FSolutionDedoublement(std::make_unique<TAssociationCardinalCardinal>(0, false)) {}

TGroupeDePrecision::~TGroupeDePrecision() = default;

void TGroupeDePrecision::Vider() {
    FRRessourcesExclusives.Clear();
    FRClassesAPartager.Clear();
    FRClassesADedoubler.Clear();
    ViderSolution();
}

void TGroupeDePrecision::ViderSolution() {
    FNomGroupeGenere.clear();
    FGroupeReutilise = 0;
    FPartiesGenerees.clear();
    FSolutionPartage->Vider();
    FSolutionDedoublement->Vider();
}

bool TGroupeDePrecision::EstResolu() const {
    return FSolutionPartage->NombreCles() == FRClassesAPartager.Count() &&
           FSolutionDedoublement->NombreCles() == FRClassesADedoubler.Count();
}

void TGroupeDePrecision::DejaResolueEnPartitionPartage(uint32_t ARClasseAPartager, int32_t APartieChoisie) {
    FSolutionPartage->SetValeur(ARClasseAPartager, uint32_t(APartieChoisie));
}

void TGroupeDePrecision::DejaResolueEnPartitionDedoublement(uint32_t ARClasseADedoubler, int32_t APartieChoisie) {
    FSolutionDedoublement->SetValeur(ARClasseADedoubler, uint32_t(APartieChoisie));
}

uint32_t TGroupeDePrecision::MatiereCaracteristique(TypeModeRepartitionCours APourMode) const {
    switch (APourMode) {
        case rModeRepartitionQuinzaines:
        case rModeRepartitionAlternance:
        case rModeRepartitionAlternanceQuinzaines:
        case rModeRepartitionStdPermutable:
            return 0;
        default:
            break;
    }
    const TPrecisionsCoursComplexe& m = *FPrecisionsMeres;
    const uint32_t matiere = m.MatiereDeRProf(FRProfPrimaire);
    for (int32_t i = 0; i < m.NbGroupesARepartir(); ++i)
        if (m.FGroupesDePrecisions[size_t(i)].get() != this && m.MatiereDuGroupe(i) == matiere) return 0;
    return matiere;
}

std::vector<String> TGroupeDePrecision::StrSolution(bool APourDedoublement) const {
    const TAssociationCardinalCardinal& solution = APourDedoublement ? *FSolutionDedoublement : *FSolutionPartage;
    std::vector<String> r;
    for (uint32_t rclasse : Cles(solution)) {
        const String classe = NomClasse(FBAseXi, LireRelation(FBAseXi, rclasse).NumeroRessource);
        const int32_t v = int32_t(solution.GetValeur(rclasse));
        if (v > 0) {
            TypePartieDeClasse partie{};
            FBAseXi->XiPartieDeClasse()->TryLireArticle(uint32_t(v), partie);
            r.push_back(Format(u"%s<%s>%s", {classe, NomPartition(FBAseXi, partie.NumeroPartition), partie.Nom}));
            continue;
        }
        const size_t position = size_t(-1 - int64_t(v));
        if (position >= FPartiesGenerees.size()) continue;
        const TypePartieGeneree& p = FPartiesGenerees[position];
        if (p.Partition != 0)
            r.push_back(Format(u"%s<%s>%s", {classe, NomPartition(FBAseXi, p.Partition), p.PrefixePartie}));
        else
            r.push_back(Format(u"%s<<%s>>%s",
                               {classe, FPrecisionsMeres->FPartitionsAGenerer->GetValeur(rclasse), p.PrefixePartie}));
    }
    return r;
}

bool TGroupeDePrecision::VerifierSolution(std::span<const String> APartages,
                                          std::span<const String> ADedoublements) const {
    if (FSolutionPartage->NombreCles() != int32_t(APartages.size()) ||
        FSolutionDedoublement->NombreCles() != int32_t(ADedoublements.size()))
        return false;
    auto tousTrouves = [](std::span<const String> AAttendus, const std::vector<String>& ASolutions) {
        for (const String& a : AAttendus) {
            bool trouve = false;
            for (const String& s : ASolutions) trouve = trouve || AnsiSameText(a, s);
            if (!trouve) return false;
        }
        return true;
    };
    return tousTrouves(APartages, StrSolution(false)) && tousTrouves(ADedoublements, StrSolution(true));
}

// ---------------------------------------------------------------------------------------
// Creation and shape

TPrecisionsCoursComplexe::TPrecisionsCoursComplexe(TBaseXiBrv* ABAseXi, uint32_t ACoursARepartir,
                                                   const TypeDomaine& ADomaine,
                                                   std::unique_ptr<TAssociationCardinalCardinal> ARProfsSecondaires)
    : FBAseXi(ABAseXi), FCoursARepartir(ACoursARepartir), FRProfsSecondaires(std::move(ARProfsSecondaires)),
      FMatiereParRProf(std::make_unique<TAssociationCardinalCardinal>(CSansMatiere, false)),
      FRProfParRSalle(std::make_unique<TAssociationCardinalCardinal>(0, true)), FDomaine(ADomaine),
      FPartitionsAGenerer(std::make_unique<TAssociationCardinalString>(String(), false)),
      FPartitionsImposees(std::make_unique<TAssociationCardinalCardinal>(0, false)) {
    FAvecGroupesVariables = FBAseXi->RequetesGAEV()->CoursAvecGAEV(FCoursARepartir, false);
    const TypeCours cours = LireCours(FBAseXi, FCoursARepartir);
    const TypeRelationsParGenre relations = RelationsParGenre(FBAseXi, FCoursARepartir, FDomaine);
    for (uint32_t r : relations[Professeur]) {
        if (EstProfSecondaire(r)) continue;
        const TypeRelationCoursRessource rel = LireRelation(FBAseXi, r);
        FMatiereParRProf->SetValeur(r, MatiereDefinie(FBAseXi, rel.NumeroMatiere) ? rel.NumeroMatiere
                                                                                    : cours.NumeroMatiere);
    }
    const std::vector<uint32_t> profs = Cles(*FMatiereParRProf);
    for (uint32_t r : profs) {
        auto groupe = std::make_unique<TGroupeDePrecision>(this);
        groupe->FRProfPrimaire = r;
        groupe->FNomGroupePrecise = LireRelation(FBAseXi, r).NomGroupe;
        FGroupesDePrecisions.push_back(std::move(groupe));
    }
    if (profs.size() == 1) {
        auto second = std::make_unique<TGroupeDePrecision>(this);
        second->FRProfPrimaire = profs[0];
        FGroupesDePrecisions.push_back(std::move(second));
    }
    for (TypeGenreRessource genre : CGenres)
        for (uint32_t r : relations[genre])
            if ((genre != Professeur || EstProfSecondaire(r)) && !EstRessourceDeGroupe(r)) FRRessourcesFantomes.Add(r);
}

TPrecisionsCoursComplexe::~TPrecisionsCoursComplexe() = default;

bool TPrecisionsCoursComplexe::EstProfSecondaire(uint32_t ARProf) const {
    return FRProfsSecondaires && FRProfsSecondaires->GetValeur(ARProf) != 0;
}

void TPrecisionsCoursComplexe::AdapterPourMode(TypeModeRepartitionCours AMode) {
    FGroupeUnique = NbProfsPrimaires() == 1 && AMode == rModeRepartitionStd;
}

int32_t TPrecisionsCoursComplexe::NbGroupesARepartir() const {
    return FGroupeUnique ? std::min<int32_t>(1, NbTotalGroupesDePrecision()) : NbTotalGroupesDePrecision();
}

TGroupeDePrecision* TPrecisionsCoursComplexe::GetGroupeDePrecision(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= NbTotalGroupesDePrecision())
        throw ExceptionPrecisions(Format(u"Groupe de précision %d inexistant", {AIndice}));
    return FGroupesDePrecisions[size_t(AIndice)].get();
}

int32_t TPrecisionsCoursComplexe::IndiceGroupeDeRProf(uint32_t ARProf) const {
    for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i)
        if (FGroupesDePrecisions[i]->FRProfPrimaire == ARProf) return int32_t(i);
    return -1;
}

uint32_t TPrecisionsCoursComplexe::MatiereDuGroupe(int32_t AIndice) const {
    return MatiereDeRProf(GetGroupeDePrecision(AIndice)->FRProfPrimaire);
}

uint32_t TPrecisionsCoursComplexe::MatiereDeRProf(uint32_t ARProf) const {
    const uint32_t m = FMatiereParRProf->GetValeur(ARProf);
    return m == CSansMatiere ? 0 : m;
}

void TPrecisionsCoursComplexe::DefinirMatiereDeRProf(uint32_t ARProf, uint32_t AMatiere) {
    FMatiereParRProf->SetValeur(ARProf, AMatiere);
}

void TPrecisionsCoursComplexe::DefinirPermutation(std::span<const uint32_t> ARProfs) {
    if (ARProfs.size() != FGroupesDePrecisions.size())
        throw ExceptionPrecisions(u"La permutation doit fournir un prof par groupe exactement");
    for (size_t i = 0; i < ARProfs.size(); ++i) FGroupesDePrecisions[i]->FRProfPrimaire = ARProfs[i];
}

void TPrecisionsCoursComplexe::PreciserNomGroupe(int32_t AIndiceGroupePrecision, const String& ANom) {
    GetGroupeDePrecision(AIndiceGroupePrecision)->FNomGroupePrecise = ANom;
}

void TPrecisionsCoursComplexe::ImposerGroupesVariables(bool AGroupeVariable) {
    FAvecGroupesVariables = AGroupeVariable;
}

std::vector<uint32_t> TPrecisionsCoursComplexe::GetRelations(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return FBAseXi->XiRelationCoursRessource()->NumerosRelationsDuCoursEtDeLaRessource(FCoursARepartir, AGenre,
                                                                                         ANumero);
}

// ---------------------------------------------------------------------------------------
// Edits

bool TPrecisionsCoursComplexe::VerifierRelationDuCours(uint32_t ARelation) const {
    const TypeRelationCoursRessource r = LireRelation(FBAseXi, ARelation);
    if (r.NumeroCours == 0 || r.NumeroCours != FCoursARepartir) return false;
    if (EstRessourceDeGroupe(ARelation))
        throw ExceptionPrecisions(u"Une ressource d'un groupe ne peut pas être précisée directement");
    return true;
}

bool TPrecisionsCoursComplexe::EstRessourceDeGroupe(uint32_t ARelation) const {
    const TypeRelationCoursRessource r = LireRelation(FBAseXi, ARelation);
    return r.NumeroCours != 0 &&
           CouvertParUnGroupeDuCours(FBAseXi, r.NumeroCours, r.GenreRessource, r.NumeroRessource, CDomainePlein);
}

void TPrecisionsCoursComplexe::MettreAJourFantome(uint32_t ARelation) {
    FRRessourcesFantomes.Remove(ARelation);
    for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
        const TGroupeDePrecision& g = *FGroupesDePrecisions[size_t(i)];
        if (g.FRRessourcesExclusives.Contains(ARelation) || g.FRClassesAPartager.Contains(ARelation) ||
            g.FRClassesADedoubler.Contains(ARelation))
            return;
    }
    FRRessourcesFantomes.Add(ARelation);
}

void TPrecisionsCoursComplexe::RetirerDesAutresPrecisions(uint32_t ARelation, bool APourDedoublement) {
    for (auto& g : FGroupesDePrecisions) {
        g->FRRessourcesExclusives.Remove(ARelation);
        (APourDedoublement ? g->FRClassesADedoubler : g->FRClassesAPartager).Remove(ARelation);
    }
}

void TPrecisionsCoursComplexe::DefinirPartitionAGenerer(uint32_t ARClasse, const String& ANom) {
    FPartitionsAGenerer->SetValeur(ARClasse, ANom);
}

void TPrecisionsCoursComplexe::EnleverToutesPrecisions(uint32_t ARRessource) {
    for (auto& g : FGroupesDePrecisions) {
        g->FRRessourcesExclusives.Remove(ARRessource);
        g->FRClassesAPartager.Remove(ARRessource);
        g->FRClassesADedoubler.Remove(ARRessource);
    }
    FRProfParRSalle->SupprimerCle(ARRessource);
    FRRessourcesFantomes.Add(ARRessource);
}

void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes) {
    if (!VerifierRelationDuCours(ARClasse)) return;
    EnleverToutesPrecisions(ARClasse);
    for (int32_t i : AIndicesGroupes) GetGroupeDePrecision(i)->FRClassesAPartager.Add(ARClasse);
    if (!AIndicesGroupes.empty()) FRRessourcesFantomes.Remove(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t ARClasse, std::span<const int32_t> AIndicesGroupes) {
    if (!VerifierRelationDuCours(ARClasse)) return;
    EnleverToutesPrecisions(ARClasse);
    for (int32_t i : AIndicesGroupes) GetGroupeDePrecision(i)->FRClassesADedoubler.Add(ARClasse);
    if (!AIndicesGroupes.empty()) FRRessourcesFantomes.Remove(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t ARClasse, int32_t AIndiceGroupePrecision, bool AYEst) {
    if (!VerifierRelationDuCours(ARClasse)) return;
    TGroupeDePrecision* g = GetGroupeDePrecision(AIndiceGroupePrecision);
    if (AYEst) {
        RetirerDesAutresPrecisions(ARClasse, true);
        g->FRClassesAPartager.Add(ARClasse);
    } else {
        g->FRClassesAPartager.Remove(ARClasse);
    }
    MettreAJourFantome(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t ARClasse, int32_t AIndiceGroupePrecision,
                                                         bool AYEst) {
    if (!VerifierRelationDuCours(ARClasse)) return;
    TGroupeDePrecision* g = GetGroupeDePrecision(AIndiceGroupePrecision);
    if (AYEst) {
        RetirerDesAutresPrecisions(ARClasse, false);
        g->FRClassesADedoubler.Add(ARClasse);
        const TypeRelationCoursRessource r = LireRelation(FBAseXi, ARClasse);
        if (r.GenreRessource == Classe) SetPartitionImposeeDeClasse(r.NumeroRessource, CPartitionMoitiesStd);
    } else {
        g->FRClassesADedoubler.Remove(ARClasse);
    }
    MettreAJourFantome(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRRessource(uint32_t ARRessource, int32_t AIndiceGroupePrecision,
                                                  TypeOperationPrecisionExclusive AOp) {
    if (AOp != pOldPrecSaufSalle && !VerifierRelationDuCours(ARRessource)) return;
    const TypeRelationCoursRessource r = LireRelation(FBAseXi, ARRessource);
    if (r.GenreRessource == Professeur &&
        !(FRProfsSecondaires && FRProfsSecondaires->GetValeur(ARRessource) == CProfSecondairePrecisable))
        return;
    TGroupeDePrecision* g = GetGroupeDePrecision(AIndiceGroupePrecision);
    switch (AOp) {
        case pAjouterExclusive:
            EnleverToutesPrecisions(ARRessource);
            [[fallthrough]];
        case pAjouterSansRendreCoherent:
            g->FRRessourcesExclusives.Add(ARRessource);
            FRRessourcesFantomes.Remove(ARRessource);
            break;
        case pSupprimer:
        case pOldPrecSaufSalle:
            g->FRRessourcesExclusives.Remove(ARRessource);
            MettreAJourFantome(ARRessource);
            break;
    }
}

void TPrecisionsCoursComplexe::PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf) {
    if (!VerifierRelationDuCours(ARSalle)) return;
    EnleverToutesPrecisions(ARSalle);
    FRProfParRSalle->SetValeur(ARSalle, ARProf);
    if (ARProf != 0) FRRessourcesFantomes.Remove(ARSalle);
}

namespace {

void EnleverSauf(TPrecisionsCoursComplexe& APrecisions, TypeEnsembleCardinal& AEnsemble,
                 const TypeEnsembleCardinal& AAGarder) {
    for (uint32_t r : (AEnsemble - AAGarder).GetItems()) {
        AEnsemble.Remove(r);
        APrecisions.MettreAJourFantome(r);
    }
}

} // namespace

void TPrecisionsCoursComplexe::EnleverRRessourcesExclusivesSauf(int32_t AIndiceGroupePrecision,
                                                                const TypeEnsembleCardinal& AAGarder) {
    EnleverSauf(*this, GetGroupeDePrecision(AIndiceGroupePrecision)->FRRessourcesExclusives, AAGarder);
}

void TPrecisionsCoursComplexe::EnleverRClassesAPartagerSauf(int32_t AIndiceGroupePrecision,
                                                            const TypeEnsembleCardinal& AAGarder) {
    EnleverSauf(*this, GetGroupeDePrecision(AIndiceGroupePrecision)->FRClassesAPartager, AAGarder);
}

void TPrecisionsCoursComplexe::EnleverRClassesADedoublerSauf(int32_t AIndiceGroupePrecision,
                                                             const TypeEnsembleCardinal& AAGarder) {
    EnleverSauf(*this, GetGroupeDePrecision(AIndiceGroupePrecision)->FRClassesADedoubler, AAGarder);
}

TypeEnsembleCardinal TPrecisionsCoursComplexe::RSallesDeRProf(uint32_t ARProf) const {
    TypeEnsembleCardinal salles;
    for (uint32_t s : Cles(*FRProfParRSalle))
        if (FRProfParRSalle->GetValeur(s) == ARProf) salles.Add(s);
    return salles;
}

void TPrecisionsCoursComplexe::EnleverRSallesDeRProfSauf(uint32_t ARProfPrimaire, const TypeEnsembleCardinal& AAGarder) {
    for (uint32_t s : (RSallesDeRProf(ARProfPrimaire) - AAGarder).GetItems()) {
        FRProfParRSalle->SupprimerCle(s);
        MettreAJourFantome(s);
    }
}

void TPrecisionsCoursComplexe::RendreExclusivesLesClassesMonoPartagees() {
    std::map<uint32_t, std::vector<int32_t>> partageants;
    for (int32_t k = 0; k < NbGroupesARepartir(); ++k)
        for (uint32_t r : FGroupesDePrecisions[size_t(k)]->FRClassesAPartager) partageants[r].push_back(k);
    for (const auto& [r, groupes] : partageants)
        if (groupes.size() == 1) PreciserRRessource(r, groupes[0], pAjouterExclusive);
}

void TPrecisionsCoursComplexe::SetPartitionImposeeDeClasse(uint32_t AClasse, int32_t APartition) {
    FPartitionsImposees->SetValeur(AClasse, uint32_t(APartition));
}

uint32_t TPrecisionsCoursComplexe::GetPartitionImposeePartage(uint32_t ARClasse) const {
    const uint32_t v = FPartitionsImposees->GetValeur(LireRelation(FBAseXi, ARClasse).NumeroRessource);
    return EstMarqueurMoities(v) ? 0 : v;
}

int32_t TPrecisionsCoursComplexe::GetPartitionImposeeDedoublement(uint32_t ARClasse, bool A0PourAbsence) const {
    const uint32_t v = FPartitionsImposees->GetValeur(LireRelation(FBAseXi, ARClasse).NumeroRessource);
    if (EstMarqueurMoities(v)) return int32_t(v);
    return A0PourAbsence ? 0 : -1;
}

// ---------------------------------------------------------------------------------------
// Default precisions

void TPrecisionsCoursComplexe::ViderPourDefaut() {
    FRProfParRSalle->Vider();
    FRRessourcesFantomes.Clear();
    FPartitionsImposees->Vider();
    FPartitionsAGenerer->Vider();
    FMatiereParRProf->Vider();
    for (auto& g : FGroupesDePrecisions) g->Vider();
}

void TPrecisionsCoursComplexe::AffecterMatiereParDefaut(uint32_t ARProf, uint32_t AMatiereCours) {
    if (EstProfSecondaire(ARProf)) {
        FRRessourcesFantomes.Add(ARProf);
        return;
    }
    const TypeRelationCoursRessource r = LireRelation(FBAseXi, ARProf);
    uint32_t matiere = r.NumeroMatiere;
    if (!MatiereDefinie(FBAseXi, matiere)) {
        TypeProfesseur p{};
        matiere = FBAseXi->XiProfesseur()->TryLireArticle(r.NumeroRessource, p) ? p.NumeroMatierePref : 0;
    }
    FMatiereParRProf->SetValeur(ARProf, MatiereDefinie(FBAseXi, matiere) ? matiere : AMatiereCours);
}

void TPrecisionsCoursComplexe::AffecterParDefaut(bool AQuinzainesClasses) {
    ViderPourDefaut();
    const TypeRelationsParGenre relations = RelationsParGenre(FBAseXi, FCoursARepartir, FDomaine);
    const size_t t = relations[Professeur].size(), g = relations[Groupe].size(), c = relations[Classe].size(),
                 p = relations[PartieDivision].size();
    int32_t forme = 0;
    if (g == 0 && p == 0) {
        if (t == 1 && c == 2) forme = 1;
        else if (t == 2 && c == 1) forme = 2;
        else if (t == 3 && c == 2) forme = 3;
    }
    const uint32_t s0 = LireCours(FBAseXi, FCoursARepartir).NumeroMatiere;
    for (TypeGenreRessource genre : CGenres) {
        const std::vector<uint32_t>& liste = relations[genre];
        for (size_t j = 0; j < liste.size(); ++j) {
            const uint32_t r = liste[j];
            const TypeRelationCoursRessource rel = LireRelation(FBAseXi, r);
            if (CouvertParUnGroupeDuCours(FBAseXi, FCoursARepartir, genre, rel.NumeroRessource, FDomaine)) continue;
            if (genre == Professeur) {
                AffecterMatiereParDefaut(r, s0);
                continue;
            }
            if (genre == Salle) {
                FRRessourcesFantomes.Add(r);
                continue;
            }
            for (size_t k = 0; k < FGroupesDePrecisions.size(); ++k) {
                TGroupeDePrecision& groupe = *FGroupesDePrecisions[k];
                const bool alterne = k == j % 2;
                if (AQuinzainesClasses) {
                    if (alterne) groupe.FRRessourcesExclusives.Add(r);
                } else if (genre != Classe) {
                    groupe.FRRessourcesExclusives.Add(r);
                } else if (forme == 1) {
                    if (alterne) groupe.FRRessourcesExclusives.Add(r);
                } else if (forme == 2) {
                    groupe.FRClassesADedoubler.Add(r);
                } else {
                    groupe.FRClassesAPartager.Add(r);
                }
            }
        }
    }
}

void TPrecisionsCoursComplexe::AffecterPrecisionsParDefaut() { AffecterParDefaut(false); }

void TPrecisionsCoursComplexe::AffecterPrecisionsQuinzainesClasses() { AffecterParDefaut(true); }

// ---------------------------------------------------------------------------------------
// Analysis and solution views

TypeRepartissabilites TPrecisionsCoursComplexe::AnalyserRepartissabilite() const {
    TypeRepartissabilites resultat;
    TypeCours cours{};
    if (FCoursARepartir == 0 || !FBAseXi->XiCours()->TryLireArticle(FCoursARepartir, cours)) {
        resultat.Include(rNonInitialise);
        return resultat;
    }
    const int32_t profs = NbProfsPrimaires(), groupes = NbTotalGroupesDePrecision();
    if ((profs > 1 && groupes != profs) || (profs == 1 && groupes != 2)) {
        resultat.Include(rNonInitialise);
        return resultat;
    }
    const TypeDomaine d = FDomaine * cours.DomainePotentiel * CDomainePlein;
    if (!d.EstVide() && FBAseXi->RequetesCours()->CoursAvecDomainesPartiels(FCoursARepartir, d, true))
        resultat.Include(rRessourceSurDomainePartiel);

    TypeEnsembleCardinal rencontrees;
    std::map<uint32_t, int32_t> dedoublements;
    for (const auto& g : FGroupesDePrecisions) {
        for (uint32_t r : g->FRRessourcesExclusives) {
            if (profs > 1 && rencontrees.Contains(r)) resultat.Include(rRessourcePlusieursProfs);
            const TypeRelationCoursRessource rel = LireRelation(FBAseXi, r);
            if ((rel.GenreRessource == Classe && FAvecGroupesVariables) ||
                (rel.GenreRessource == PartieDivision &&
                 FBAseXi->XiPartieDeClasse()->PartitionEstGaev(rel.NumeroRessource) != FAvecGroupesVariables))
                resultat.Include(rIncompatibiliteGAEV);
        }
        if (FAvecGroupesVariables && g->FRClassesADedoubler.Count() != 0) resultat.Include(rIncompatibiliteGAEV);
        for (const auto& autre : FGroupesDePrecisions)
            if (g->FRClassesAPartager.Intersects(autre->FRRessourcesExclusives) ||
                g->FRClassesADedoubler.Intersects(autre->FRRessourcesExclusives) ||
                g->FRClassesADedoubler.Intersects(autre->FRClassesAPartager))
                resultat.Include(rRessourceMalDivisee);
        rencontrees.Add(g->FRRessourcesExclusives);
        rencontrees.Add(g->FRClassesAPartager);
        rencontrees.Add(g->FRClassesADedoubler);
        if (!resultat.Contains(rClasseDedoubleePlusDeDeuxFois))
            for (uint32_t r : g->FRClassesADedoubler)
                if (++dedoublements[r] > 2) resultat.Include(rClasseDedoubleePlusDeDeuxFois);
        if (!resultat.Contains(rDedoublementsDifferentsDansMemeGroupe) && g->FRClassesADedoubler.Count() > 1) {
            const int32_t premier = GetPartitionImposeeDedoublement(g->FRClassesADedoubler.GetVal(0), false);
            for (uint32_t r : g->FRClassesADedoubler)
                if (GetPartitionImposeeDedoublement(r, false) != premier)
                    resultat.Include(rDedoublementsDifferentsDansMemeGroupe);
        }
    }
    if (FRRessourcesFantomes.Count() != 0) resultat.Include(rRessourceSansProf);
    return resultat;
}

void TPrecisionsCoursComplexe::ResetSolution() {
    FPartitionsAGenerer->Vider();
    for (auto& g : FGroupesDePrecisions) g->ViderSolution();
}

TypeEnsembleCardinal TPrecisionsCoursComplexe::NonResolues(bool APourDedoublement) const {
    TypeEnsembleCardinal classes, resolues;
    for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
        const TGroupeDePrecision& g = *FGroupesDePrecisions[size_t(i)];
        classes.Add(APourDedoublement ? g.FRClassesADedoubler : g.FRClassesAPartager);
        resolues.AddNotSorted(Cles(APourDedoublement ? *g.FSolutionDedoublement : *g.FSolutionPartage));
    }
    return classes - resolues;
}

TypeEnsembleCardinal TPrecisionsCoursComplexe::PartiellementResolues(bool APourDedoublement) const {
    TypeEnsembleCardinal resolues, manquantes;
    for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
        const TGroupeDePrecision& g = *FGroupesDePrecisions[size_t(i)];
        const TAssociationCardinalCardinal& solution = APourDedoublement ? *g.FSolutionDedoublement : *g.FSolutionPartage;
        resolues.AddNotSorted(Cles(solution));
        for (uint32_t r : APourDedoublement ? g.FRClassesADedoubler : g.FRClassesAPartager)
            if (!solution.Existe(r)) manquantes.Add(r);
    }
    return resolues * manquantes;
}

TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesAPartagerNonResolues() const {
    return NonResolues(false);
}

TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesAPartagerPartiellementResolues() const {
    return PartiellementResolues(false);
}

TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesADedoublerNonResolues() const {
    return NonResolues(true);
}

TypeEnsembleCardinal TPrecisionsCoursComplexe::ChercherRClassesADedoublerPartiellementResolues() const {
    return PartiellementResolues(true);
}

// ---------------------------------------------------------------------------------------
// Saved form

void TPrecisionsCoursComplexe::Sauvegarder(bool APrecisionsParDefaut, bool& AGAEV) {
    AGAEV = FBAseXi->RequetesGAEV()->CoursAvecGAEV(FCoursARepartir, false);
    ComPtr<IServiceRessourceCoursDirect> relations;
    GetServiceDeListe(FBAseXi->ListeServices(), relations);
    ComPtr<IServiceSaisiePrecision> saisies;
    GetServiceDeListe(FBAseXi->ListeServices(), saisies);
    const uint32_t sansMatiere = FBAseXi->XiMatiere()->NumeroMatiereVide();

    // A teacher of two groups (the only primary teacher) is written from its first group:
    // the second, without a precise name, would blank the name of the first.
    TypeEnsembleCardinal ecrits;
    for (int32_t i = 0; i < NbTotalGroupesDePrecision(); ++i) {
        const TGroupeDePrecision& g = *FGroupesDePrecisions[size_t(i)];
        if (!ecrits.Add(g.FRProfPrimaire)) continue;
        const TypeRelationCoursRessource r = LireRelation(FBAseXi, g.FRProfPrimaire);
        uint32_t matiere = MatiereDuGroupe(i);
        if (matiere == 0 || matiere == LireCours(FBAseXi, r.NumeroCours).NumeroMatiere) matiere = sansMatiere;
        relations->ModifierPrecisionDeRelation(g.FRProfPrimaire, {cccMatiereRelation, cccNomGroupeRelation}, matiere,
                                               0, 0, g.FNomGroupePrecise);
    }

    for (uint32_t n : FBAseXi->RequetesSaisiePrecision()->PrecisionsDuCours(FCoursARepartir, CDomainePlein))
        saisies->Supprimer(n);
    if (APrecisionsParDefaut) return;

    AGAEV = FAvecGroupesVariables;
    auto ecrire = [&](uint32_t ARelation, int32_t AIndice, TypeFormePrecision AForme, auto&& ACompleter) {
        TypeSaisiePrecision s;
        FBAseXi->XiSaisiePrecision()->InitialiserArticle(&s);
        s.NumeroRelationCoursRessource = ARelation;
        s.IndiceGroupePrecision = AIndice;
        s.DomainePrecise = CDomainePlein;
        s.FormePrecision = AForme;
        s.NumeroPartitionImposee = 0;
        s.PartitionPredefinie = 0;
        s.NumeroMatierePrecisee = sansMatiere;
        s.NomGroupePrecise.clear();
        ACompleter(s);
        const uint32_t existante = FBAseXi->XiSaisiePrecision()->ChercherPrecision(ARelation, AIndice);
        if (existante != 0) {
            saisies->ModifierSurModele(existante, s);
        } else {
            uint32_t cree = 0;
            saisies->CreerSurModele(s, cree);
        }
    };
    auto rien = [](TypeSaisiePrecision&) {};
    for (int32_t i = 0; i < NbTotalGroupesDePrecision(); ++i) {
        const TGroupeDePrecision& g = *FGroupesDePrecisions[size_t(i)];
        ecrire(g.FRProfPrimaire, i, fpRessourcePrimaire, [&](TypeSaisiePrecision& s) {
            const uint32_t matiere = MatiereDuGroupe(i);
            s.NumeroMatierePrecisee = matiere ? matiere : sansMatiere;
            s.NomGroupePrecise = g.FNomGroupePrecise;
        });
        for (uint32_t r : g.FRRessourcesExclusives) ecrire(r, i, fpRessourceExclusive, rien);
        for (uint32_t r : g.FRClassesAPartager)
            ecrire(r, i, fpClasseAPartager,
                   [&](TypeSaisiePrecision& s) { s.NumeroPartitionImposee = GetPartitionImposeePartage(r); });
        for (uint32_t r : g.FRClassesADedoubler)
            ecrire(r, i, fpClassePartiePredefinie, [&](TypeSaisiePrecision& s) {
                s.PartitionPredefinie =
                    GetPartitionImposeeDedoublement(r, true) == CPartitionMoitiesFillesGarcons ? 2 : 1;
            });
        for (uint32_t salle : RSallesDeRProf(g.FRProfPrimaire)) ecrire(salle, i, fpRessourcePrimaire, rien);
    }
}

std::vector<int32_t> TPrecisionsCoursComplexe::CorrespondanceGroupesSauvegardes() const {
    std::vector<int32_t> carte(FGroupesDePrecisions.size(), -1);
    for (size_t g = 0; g < FGroupesDePrecisions.size(); ++g) {
        const std::vector<int32_t> positions =
            FBAseXi->RequetesSaisiePrecision()->IndicesGroupesPrecisionDeLaRelation(FGroupesDePrecisions[g]->FRProfPrimaire);
        if (positions.empty()) continue;
        if (positions.size() > 2)
            throw ExceptionPrecisions(u"Une relation prof apparaît dans plus de 2 groupes de précision");
        if (carte.size() < 2) carte.resize(2, -1);
        if (positions.size() == 2) {
            if (NbProfsPrimaires() < 2) {
                carte[0] = 0;
                carte[1] = 1;
                break;
            }
            carte[0] = int32_t(g);
            carte[1] = -1;
            continue;
        }
        const int32_t s = positions[0];
        if (s < 0) continue;
        if (size_t(s) >= carte.size()) carte.resize(size_t(s) + 1, -1);
        carte[size_t(s)] = int32_t(g);
    }
    return carte;
}

bool TPrecisionsCoursComplexe::LireSaisies() {
    const std::vector<int32_t> carte = CorrespondanceGroupesSauvegardes();
    for (int32_t g : carte)
        if (g >= 0 && g < NbTotalGroupesDePrecision()) FGroupesDePrecisions[size_t(g)]->Vider();
    bool lues = false;
    for (uint32_t n : FBAseXi->RequetesSaisiePrecision()->PrecisionsDuCours(FCoursARepartir, CDomainePlein)) {
        TypeSaisiePrecision s;
        if (!FBAseXi->XiSaisiePrecision()->TryLireArticle(n, s)) continue;
        if (s.IndiceGroupePrecision < 0 || size_t(s.IndiceGroupePrecision) >= carte.size()) continue;
        const int32_t g = carte[size_t(s.IndiceGroupePrecision)];
        if (g < 0 || g >= NbTotalGroupesDePrecision()) continue;
        lues = true;
        const uint32_t prof = FGroupesDePrecisions[size_t(g)]->FRProfPrimaire;
        const uint32_t r = s.NumeroRelationCoursRessource;
        const TypeRelationCoursRessource rel = LireRelation(FBAseXi, r);
        switch (s.FormePrecision) {
            case fpRessourcePrimaire:
                if (rel.GenreRessource == Professeur && rel.NumeroCours != 0) {
                    if (r != prof) throw ExceptionPrecisions(u"Erreur lecture saisie précision");
                } else if (rel.GenreRessource == Salle && rel.NumeroCours != 0) {
                    PreciserRProfDeRSalle(r, prof);
                } else {
                    throw ExceptionPrecisions(u"Saisie précision primaire ni prof ni salle");
                }
                break;
            case fpRessourceExclusive:
                PreciserRRessource(r, g, pAjouterSansRendreCoherent);
                break;
            case fpClasseAPartager: {
                PreciserRClasseAPartager(r, g, true);
                TypePartition partition{};
                if (s.NumeroPartitionImposee != 0 &&
                    FBAseXi->XiPartition()->TryLireArticle(s.NumeroPartitionImposee, partition))
                    SetPartitionImposeeDeClasse(rel.NumeroRessource, int32_t(s.NumeroPartitionImposee));
                break;
            }
            case fpClassePartiePredefinie:
                PreciserRClasseADedoubler(r, g, true);
                if (s.PartitionPredefinie == 2)
                    SetPartitionImposeeDeClasse(rel.NumeroRessource, CPartitionMoitiesFillesGarcons);
                break;
            default:
                throw ExceptionPrecisions(u"FormatPrecision inconnu pour SaisiePrecision");
        }
    }
    return lues;
}

void TPrecisionsCoursComplexe::Charger(bool AGAEV) {
    FAvecGroupesVariables = AGAEV;
    bool lues = false;
    try {
        lues = LireSaisies();
    } catch (const std::exception&) {
        lues = false;
    }
    if (!lues) {
        AffecterPrecisionsParDefaut();
        return;
    }
    TypeRepartissabilites obstacles = AnalyserRepartissabilite();
    obstacles.Exclude(rRessourceSansProf);
    if (!obstacles.Empty() && TraceCalculActive(tcRepartitionCours))
        TracerLigneCalcul(Format(u"Précisions chargées pour cours %u incohérentes (%s)",
                                 {FCoursARepartir, StrRepartissabilites(AnalyserRepartissabilite())}));
}

// ---------------------------------------------------------------------------------------
// Trace

void TPrecisionsCoursComplexe::Tracer(const String& ATitre, bool ATracerSolution) const {
    TracerLigneCalcul(ATitre);
    auto noms = [&](const TypeEnsembleCardinal& ARelations) {
        String r;
        for (uint32_t rel : ARelations) {
            if (!r.empty()) r += u", ";
            r += NomClasse(FBAseXi, LireRelation(FBAseXi, rel).NumeroRessource);
        }
        return r;
    };
    auto joindre = [](const std::vector<String>& AListe) {
        String r;
        for (const String& s : AListe) r += (r.empty() ? u"" : u", ") + s;
        return r;
    };
    for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
        const TGroupeDePrecision& g = *FGroupesDePrecisions[size_t(i)];
        const TypeRelationCoursRessource rel = LireRelation(FBAseXi, g.FRProfPrimaire);
        TypeProfesseur prof{};
        FBAseXi->XiProfesseur()->TryLireArticle(rel.NumeroRessource, prof);
        const uint32_t matiere = MatiereDuGroupe(i);
        TypeMatiere m{};
        FBAseXi->XiMatiere()->TryLireArticle(matiere, m);
        TracerLigneCalcul(Format(u"    #%d  prof %s [%u] mat %s [%u] code %s nomgroupe %s",
                                 {i, prof.Nom, rel.NumeroRessource, m.Libelle, matiere,
                                  CodeMatiere(FBAseXi, matiere), g.FNomGroupePrecise}));
        if (!ATracerSolution) {
            TracerLigneCalcul(g.FRClassesAPartager.Count() ? u"        partage " + noms(g.FRClassesAPartager)
                                                           : String(u"        aucune classe à partager"));
            TracerLigneCalcul(g.FRClassesADedoubler.Count() ? u"        dédoublement " + noms(g.FRClassesADedoubler)
                                                            : String(u"        aucune classe à dédoubler"));
        } else {
            const std::vector<String> partages = g.StrSolution(false), dedoublements = g.StrSolution(true);
            if (!partages.empty()) TracerLigneCalcul(u"        partage " + joindre(partages));
            if (!dedoublements.empty()) TracerLigneCalcul(u"        dédoublement " + joindre(dedoublements));
        }
    }
    if (ATracerSolution) {
        String ligne = u"    Partitions créées (Prefixes) : ";
        for (int32_t i = 0; i < FPartitionsAGenerer->NombreCles(); ++i) {
            const uint32_t rclasse = FPartitionsAGenerer->CleDePosition(i);
            ligne += Format(u"%s<%s>, ", {NomClasse(FBAseXi, LireRelation(FBAseXi, rclasse).NumeroRessource),
                                          FPartitionsAGenerer->GetValeur(rclasse)});
        }
        TracerLigneCalcul(ligne);
    }
}

String TPrecisionsCoursComplexe::StrModeRepartition(TypeModeRepartitionCours AMode) {
    switch (AMode) {
        case rModeRepartitionQuelconque: return u"aucun/quelconque";
        case rModeRepartitionStd: return u"std";
        case rModeRepartitionQuinzaines: return u"quinzaines";
        case rModeRepartitionAlternance: return u"alternance";
        case rModeRepartitionAlternanceQuinzaines: return u"alternance par quinzaines";
        case rModeRepartitionStdPermutable: return u"std permutable";
        case rModeRepartitionQuinzainesClasses: return u"alternance de classes";
    }
    return u"bug?";
}

String TPrecisionsCoursComplexe::StrRepartissabilites(TypeRepartissabilites LRep) {
    static constexpr std::pair<TypeRepartissabilite, const char16_t*> CTextes[] = {
        {rRessourceSansProf, u"rRessourceSansProf "},
        {rRessourcePlusieursProfs, u"rRessourcePlusieursProfs "},
        {rClasseDedoubleePlusDeDeuxFois, u"rClasseDedoubleePlusDeDeuxFois "},
        {rRessourceMalDivisee, u"rRessourceMalDivisee "},
        {rRessourceSurDomainePartiel, u"rRessourceSurDomainePartiel "},
        {rNonInitialise, u"rNonInitialise"}};
    String r;
    for (const auto& [drapeau, texte] : CTextes)
        if (LRep.Contains(drapeau)) r += texte;
    return r;
}
