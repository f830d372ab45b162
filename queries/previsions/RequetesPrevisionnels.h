#pragma once
// The forecast of the next school year: the duration of forecast courses, the courses
// proposed for a weekly duration, the classes, levels and discipline of forecast teachers, the
// consistency of the headcounts of services with those of their MEF, whether services or class
// structures can be aligned, the level of an alignment and the colour proposed for a new
// alignment of a level. TRequetesCoursPrevisionnel only holds the forecast courses, classes and
// services for the services that reach them through it.

#include "data/valuetypes/CompositionCoursPrev.h"
#include "data/valuetypes/Duree.h"
#include "foundation/collections/EnsembleDe.h"
#include "data/xi/BaseXi.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/timetable/Type_GenreDureePrev.h"

#include <cstdint>
#include <span>
#include <vector>

class TParametresGrille;
class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiClassePrev;
class TXiCoursPrevisionnel;
class TXiDiscipline;
class TXiMatiere;
class TXiMEF;
class TXiPonderation;
class TXiProfesseur;
class TXiProfesseurPrevisionnel;
class TXiRelationClassePrevMEF;
class TXiRelationMatiereMEF;
class TXiRelationProfesseurPrevisionnel;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiServicePrevisionnel;
class TXiStructureClassePrev;
class TXiStructurePRV;
struct TypeCoursPrevisionnel;

class TRequetesPrevisionnels : public TRequetesXi {
    TLX_CLASS(TRequetesPrevisionnels, TRequetesXi)
public:
    // The level of an alignment none of whose services or classes can be read.
    static constexpr uint32_t NiveauIllisible = 0xFFFFFFFF;

    TRequetesPrevisionnels(TXiCoursPrevisionnel* ACours, TXiPonderation* APonderations,
                           TXiServicePrevisionnel* AServices, TXiProfesseurPrevisionnel* AProfesseurs,
                           TXiRelationProfesseurPrevisionnel* ARelationsProfesseurs,
                           TXiAlignementMatierePrevisionnel* AAlignementsMatiere, TXiClassePrev* AClasses,
                           TXiRelationClassePrevMEF* ARelationsClasseMEF,
                           TXiRelationServicePrevisionnelMatiereMEF* ARelationsServiceMatiereMEF,
                           TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiMEF* AMEF, TXiStructurePRV* AStructures,
                           TXiDiscipline* ADisciplines, TXiProfesseur* AProfesseursBase, TXiMatiere* AMatieres,
                           TXiStructureClassePrev* AStructuresClasse,
                           TXiRelationStructureServiceClassePrev* ARelationsStructureService,
                           TXiAlignementPrevisionnel* AAlignements,
                           TXiRelationStructureMatiereMEF* ARelationsStructureMatiereMEF, TParametresGrille* AGrille)
        : FCours(ACours), FPonderations(APonderations), FServices(AServices), FProfesseurs(AProfesseurs),
          FRelationsProfesseurs(ARelationsProfesseurs), FAlignementsMatiere(AAlignementsMatiere), FClasses(AClasses),
          FRelationsClasseMEF(ARelationsClasseMEF), FRelationsServiceMatiereMEF(ARelationsServiceMatiereMEF),
          FRelationsMatiereMEF(ARelationsMatiereMEF), FMEF(AMEF), FStructures(AStructures),
          FDisciplines(ADisciplines), FProfesseursBase(AProfesseursBase), FMatieres(AMatieres),
          FStructuresClasse(AStructuresClasse), FRelationsStructureService(ARelationsStructureService),
          FAlignements(AAlignements), FRelationsStructureMatiereMEF(ARelationsStructureMatiereMEF), FGrille(AGrille) {}

    // The weekly duration of the course's compositions (a fortnightly one halved, a split one
    // doubled); with APondere, times the weighting of the course's service.
    TypeDuree DureeCompositionsCoursPrevisionnel(const TypeCoursPrevisionnel& ACours, bool APondere);
    // Zero for a missing course.
    TypeDuree DureeCoursPrevisionnel(uint32_t ACours, bool APondere);
    // The courses proposed for a weekly duration, on the grid's sequence duration.
    TypeListeCompositionCoursPrev CompositionParDefaut(TypeDuree ADuree, bool ADedoublement) const;
    // The teacher's discipline, else the one the subjects of the subject alignment's services
    // share; 0 when they differ or the discipline does not exist.
    uint32_t DisciplineProfesseurPrevisionnel(uint32_t AProfesseur, uint32_t AAlignementMatiere);
    // In the order met, each once.
    std::vector<uint32_t> ClassesPrevDeLAlignement(uint32_t AAlignementMatiere);
    // Those of its subject alignment, else those of its child forecast teachers, down the tree.
    std::vector<uint32_t> ClassesPrevDuProfesseurPrevisionnel(uint32_t AProfesseur);
    TypeEnsembleCardinal NiveauxDuProfesseurPrevisionnel(uint32_t AProfesseur);
    // The level is one of a child forecast teacher with a subject alignment.
    bool ProfesseurPrevisionnelAuNiveau(uint32_t AProfesseur, uint32_t ANiveau);
    // The class's headcounts of the MEF of the service's subject-MEF links; 0 when one of those
    // MEF is missing or its headcount is not the link's.
    uint32_t EffectifMEFDuService(uint32_t AService);
    // Its headcount is that of the MEF of its root service.
    bool ServicePrevisionnelAEffectifMEF(uint32_t AService);
    // The national structure of the subject-MEF link for a kind of duration; 0 and false when none.
    bool StructurePRVDeLaRelationMatiereMEF(uint32_t ARelation, TypeGenreDureePrev AGenre, uint32_t& AStructure);
    // The level the classes of the alignment's services share; 0 without services or when
    // two differ.
    uint32_t NiveauDeLAlignement(uint32_t AAlignement);
    // The forecast teachers of every subject alignment of the course's alignment.
    TypeEnsembleCardinal ProfesseursDuCoursPrevisionnel(uint32_t ACours);
    // The course (without service) of the subject alignment's alignment; 0 when none.
    uint32_t CoursPrevisionnelDeLAlignementMatiere(uint32_t AAlignementMatiere);
    uint32_t CoursPrevisionnelDuProfesseurPrevisionnel(uint32_t AProfesseur);
    // Its subject alignment's course, else its own.
    uint32_t CoursPrevisionnelsDuService(uint32_t AService);
    TypeEnsembleCardinal ServicesAEffectifMEFDeLaClasse(uint32_t AClasse);
    // The father services whose headcount is the class's total over its MEF.
    TypeEnsembleCardinal ServicesPeresAEffectifDeLaClasse(uint32_t AClasse);
    // One subject-MEF link of the structure's subject has an MEF of the structure's level.
    bool StructurePRVAuNiveauDeSesMEF(uint32_t AStructure);
    // Every service has the duration of that kind, subject, weighting, modality, manual
    // creation and class level of the first; false for an empty list or an unreadable first.
    bool ServicesAlignables(std::span<const uint32_t> AServices, TypeGenreDureePrev AGenre);
    bool StructuresAlignables(uint32_t AStructure1, uint32_t AStructure2);
    // At least two, each alignable with the first.
    bool StructuresToutesAlignables(std::span<const uint32_t> AStructures);
    bool StructureAPlusieursServices(uint32_t AStructure);
    // The first palette colour the fewest alignments of the level use.
    TColor CouleurAlignementPourNiveau(uint32_t ANiveau);
    // The subject the existing alignments share; the empty subject when they differ or none exists.
    uint32_t MatiereCommuneDesAlignements(std::span<const uint32_t> AAlignements);

private:
    std::vector<uint32_t> ServicesDeLAlignement(uint32_t AAlignement);
    // The forecast teachers directly below it.
    std::vector<uint32_t> FilsDe(uint32_t AProfesseur);
    void AjouterClassesDuProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& AClasses,
                                    TypeEnsembleCardinal& AVus);

    TXiCoursPrevisionnel* FCours;
    TXiPonderation* FPonderations;
    TXiServicePrevisionnel* FServices;
    TXiProfesseurPrevisionnel* FProfesseurs;
    TXiRelationProfesseurPrevisionnel* FRelationsProfesseurs;
    TXiAlignementMatierePrevisionnel* FAlignementsMatiere;
    TXiClassePrev* FClasses;
    TXiRelationClassePrevMEF* FRelationsClasseMEF;
    TXiRelationServicePrevisionnelMatiereMEF* FRelationsServiceMatiereMEF;
    TXiRelationMatiereMEF* FRelationsMatiereMEF;
    TXiMEF* FMEF;
    TXiStructurePRV* FStructures;
    TXiDiscipline* FDisciplines;
    TXiProfesseur* FProfesseursBase;
    TXiMatiere* FMatieres;
    TXiStructureClassePrev* FStructuresClasse;
    TXiRelationStructureServiceClassePrev* FRelationsStructureService;
    TXiAlignementPrevisionnel* FAlignements;
    TXiRelationStructureMatiereMEF* FRelationsStructureMatiereMEF;
    TParametresGrille* FGrille;
};

class TRequetesCoursPrevisionnel : public TRequetesXi {
    TLX_CLASS(TRequetesCoursPrevisionnel, TRequetesXi)
public:
    TRequetesCoursPrevisionnel(TXiCoursPrevisionnel* ACours, TXiClassePrev* AClasses,
                               TXiServicePrevisionnel* AServices)
        : FCours(ACours), FClasses(AClasses), FServices(AServices) {}

    TXiCoursPrevisionnel* Cours() const { return FCours; }
    TXiClassePrev* Classes() const { return FClasses; }
    TXiServicePrevisionnel* Services() const { return FServices; }

private:
    TXiCoursPrevisionnel* FCours;
    TXiClassePrev* FClasses;
    TXiServicePrevisionnel* FServices;
};
