#pragma once
// The forecast of the next school year: the duration of forecast courses, the courses
// proposed for a weekly duration, the level of an alignment and the colour proposed for a new
// alignment of a level.

#include "data/valuetypes/CompositionCoursPrev.h"
#include "data/valuetypes/Duree.h"
#include "data/xi/BaseXi.h"
#include "foundation/text/TypesAffichage.h"

#include <cstdint>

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
    // The level the classes of the alignment's services share; 0 without services or when
    // two differ.
    uint32_t NiveauDeLAlignement(uint32_t AAlignement);
    // The first palette colour the fewest alignments of the level use.
    TColor CouleurAlignementPourNiveau(uint32_t ANiveau);

private:
    std::vector<uint32_t> ServicesDeLAlignement(uint32_t AAlignement);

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
