#pragma once
// Complex courses divided into child courses (sessions).
//
// A father is homogeneous in occupation when its children, taken together, occupy exactly the
// teachers, classes, class parts and rooms of the father at every place of the father and in
// every week kind (a weekly course covers the kinds A and B). A class of the father is also
// covered where the children hold all the parts of one of its partitions that is linked to the
// class's other parts. Groups play no part. The father further keeps its subject and its site
// when every child does.

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/collections/Associations.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBaseXiBrv;
class TGroupeDePrecision;
class TPrecisionsCoursComplexe;
struct IProgression;

// A partition holding every part of its class, or whose parts each have as many part links as
// the class has parts outside the partition.
bool PartitionLieeAuxAutresParties(TBaseXiBrv* ABase, uint32_t APartition);

// ---------------------------------------------------------------------------------------------
// Distribution of a complex course: for every group of precision (one per primary teacher) and
// every class it shares or splits, the class part its session takes. Parts that the course's
// teachers already teach elsewhere come first, then the existing partitions of the class; new
// partitions and parts (parts to generate, made later by the complex-course service) are the
// last resort. Runs on the main thread; the cursors it moves are put back.

enum TypeResultatRepartition : uint8_t {
    rRepartitionOK,
    rRepartitionIncomplete,
    rRepartitionImpossibleMauvaisesPrecisions,
    rRepartitionImpossibleException,
    rRepartitionImpossibleModeInterdit
};
TLX_ENUM(TypeResultatRepartition, rRepartitionOK, rRepartitionIncomplete,
         rRepartitionImpossibleMauvaisesPrecisions, rRepartitionImpossibleException,
         rRepartitionImpossibleModeInterdit)

enum TypeOptionRepartition : uint8_t {
    rIgnorerCousins,                // no compatibilities from the other courses
    rTracerToutesSolutions,         // the search goes to the calculation trace
    rIgnorerNomsGroupesIncoherents, // accepted, no effect
    rConsidererMatieresDesSalles,   // accepted, no effect
    rUtiliserMatieresGeneriques     // subjects compare as (course subject, teacher subject)
};
TLX_ENUM(TypeOptionRepartition, rIgnorerCousins, rTracerToutesSolutions, rIgnorerNomsGroupesIncoherents,
         rConsidererMatieresDesSalles, rUtiliserMatieresGeneriques)
using TypeOptionsRepartition = TSet<TypeOptionRepartition>;

// A subject as a pair: the course's subject (only with rUtiliserMatieresGeneriques, else 0) and
// the teacher's; Codage packs both into one map value.
struct TypeMatiereEtendue {
    uint32_t MatiereGenerique = 0;
    uint32_t MatiereProf = 0;

    int64_t Codage() const { return int64_t((uint64_t(MatiereProf) << 32) | MatiereGenerique); }
    static TypeMatiereEtendue DepuisCodage(int64_t ACodage) {
        return {uint32_t(uint64_t(ACodage)), uint32_t(uint64_t(ACodage) >> 32)};
    }
    friend bool operator==(const TypeMatiereEtendue&, const TypeMatiereEtendue&) = default;
};

// What the other courses say about one class part.
class UTDiagnosticPartie {
public:
    UTDiagnosticPartie() : VisibiliteParProf(0, false) {}

    // (0, 0) while no subject was seen; (-1, MaxInt) once two different ones were.
    TypeMatiereEtendue MatiereExclusive;
    // Teacher -> bit 1: sees the part under the same subject; bit 2: under another one.
    TAssociationCardinalCardinal VisibiliteParProf;

    void Inclure(uint32_t AProf, uint32_t ABit) {
        VisibiliteParProf.SetValeur(AProf, VisibiliteParProf.GetValeur(AProf) | ABit);
    }
    void InclureMatiere(const TypeMatiereEtendue& AMatiere);
    void GetVisibiliteProf(uint32_t AProf, bool& AMemeMatiere, bool& AAutreMatiere) const;

    static constexpr TypeMatiereEtendue MatieresMultiples{0xFFFFFFFFu, 0x7FFFFFFFu};
};

class TRepartiteurCoursComplexe {
public:
    // How well a part that exists suits a teacher, best first.
    enum TypeCompatibilitePartieProf : int32_t {
        rCompatibleMatiereExclusiveVoyantProf = 0,
        rCompatibleMatiereExclusive = 1,
        rCompatibleVoyantProfMemeMatiere = 2,
        rCompatibleNomDeMatiere = 3,
        rIncompatibleVoyantAutreMatiere = 4
    };
    static constexpr int32_t NombreCompatibilites = 5;
    // What a reused part of the level adds to a solution's signature.
    static int32_t PoidsCompatibilite(TypeCompatibilitePartieProf ANiveau);

    // An assignment of the parts of one partition to the groups of precision, for one class:
    // a part number, 0 for a new part to create in the partition, CChoixAbsent when the group
    // does not take the class.
    class TSolutionPartitionPartage {
    public:
        static constexpr uint32_t CChoixAbsent = 0xFFFFFFFFu;

        explicit TSolutionPartitionPartage(int32_t ANbGroupes);
        // Copies the processed count and both arrays, not the counter.
        void Assign(const TSolutionPartitionPartage& ASource);
        // Positions processed whose choice is not 0 (absent ones included).
        int32_t NbProfsAffectes() const;
        bool ToutesPartiesReutiliseesOntCompatibiliteMax() const;
        // The weights of the reused parts; -1 when too many new parts would complete the
        // partition, or when a new one would join a reused part of less than the best level.
        int32_t GetSignature(int32_t ANbProfsAVoir) const;
        void Tracer(TBaseXiBrv* ABase, const String& ATitre) const;

        int32_t NbGroupesResolus = 0;
        std::vector<uint32_t> ChoixParties;
        std::vector<TypeCompatibilitePartieProf> CompatibilitesParties;
        int32_t CompteurEssais = 0;
    };

    TRepartiteurCoursComplexe();
    ~TRepartiteurCoursComplexe();
    TRepartiteurCoursComplexe(const TRepartiteurCoursComplexe&) = delete;
    TRepartiteurCoursComplexe& operator=(const TRepartiteurCoursComplexe&) = delete;

    // Distributes the precisions; the solution is left in their groups.
    TypeResultatRepartition Repartir(TPrecisionsCoursComplexe* APrecisions, TypeModeRepartitionCours AMode,
                                     TypeOptionsRepartition AOptions, IProgression* AProgression);
    // The modes the course allows.
    static TypeModesRepartitionCours ModesRepartitionPossibles(TPrecisionsCoursComplexe* APrecisions);

    // hHomogeneOccupation (with hHomogeneMatiere and hHomogeneSite when they hold), or the empty
    // set; callers add hHomogene. Reads the tables only; the current course is put back.
    static TypeHomogeneiteCours AnalyserCoursPere(TBaseXiBrv* ABase, uint32_t ACoursPere);

    // The search order of the groups (position of each group in the search) from their keys:
    // the order of TypeListeInteger's sort, which does not keep equal keys in place.
    static std::vector<int32_t> OrdreDesCles(const std::vector<int32_t>& ACles);

    // The entry of the planning import: distribution, then, with AGenerer, the sessions (their
    // checks' ERepartitionCoursComplexe pass to the caller). A course still simple afterwards is
    // handed to the course service's operation on simple courses.
    static TypeResultatRepartition RepartirEtGenererSeances(TPrecisionsCoursComplexe* APrecisions,
                                                            TypeModeRepartitionCours AMode, bool AGenerer,
                                                            bool ATracer);

private:
    struct TypeCandidat {
        uint32_t Partie;
        TypeCompatibilitePartieProf Niveau;
    };
    struct TypeRecherchePartition;

    bool Trace() const;
    void AnalyserCompatibilitesCousins();
    void AnalyserPartie(uint32_t APartie, const std::vector<std::pair<uint32_t, TypeMatiereEtendue>>& AProfs);
    bool ChercherSolution();
    bool TousGroupesResolus() const;
    void ResoudreSelonGroupesPrecises();
    void AbandonnerSolution(const String& ARaison);
    void ResoudreDedoublementsParPartitionsExistantes();
    void EvaluerPartieDedoublement(uint32_t APartie, uint32_t AT1, uint32_t AS1, uint32_t AT2, uint32_t AS2,
                                   int32_t AScores[4]);
    void ResoudrePartagesParPartitionsExistantes();
    std::unique_ptr<TSolutionPartitionPartage>
    ChercherSolutionPartition(uint32_t APartition, const std::vector<uint32_t>& AProfsParGroupe,
                              const TypeEnsembleCardinal& APartiesExclues);
    std::vector<int32_t> OrdreDesGroupes(const std::vector<uint32_t>& AProfsParGroupe) const;
    bool ExplorerChoix(TSolutionPartitionPartage& ASolution, TypeRecherchePartition& ARecherche);
    void GenererPartitions();

    TPrecisionsCoursComplexe* FPrecisions = nullptr;
    TypeModeRepartitionCours FMode = rModeRepartitionQuelconque;
    TypeOptionsRepartition FOptions;
    IProgression* FProgression = nullptr;
    std::array<std::unique_ptr<TMultiAssociationCardinalCardinal>, NombreCompatibilites> FCompatibilites;
};
