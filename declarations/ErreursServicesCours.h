#pragma once
// The refusals that the course, complex-course, substitute and enrolment services raise and
// that cross the connection with their message alone; a reply re-creates them by class name.

#include "data/valuetypes/PlaceEtDuree.h"
#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"
#include "tables/common/ExceptionsServices.h"

#include <cstdint>
#include <span>
#include <vector>

class TXiClientServeur_;

// A course refused for one of its resources, or for its weeks.
TLX_DECLARE_EXCEPTION(ERessourceRefuseeDansCours, EOperationNonApplicable)
TLX_DECLARE_EXCEPTION(EDomaineRefusePourCours, EOperationNonApplicable)
// No free name for a group of a complex course; a distribution that cannot be generated.
TLX_DECLARE_EXCEPTION(ENommageRessource, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(ERepartitionCoursComplexe, EExceptionSerialisable)
// A substitute course that cannot be placed: outside its course's weeks, or without a resource.
TLX_DECLARE_EXCEPTION(EErreurPoseSubstitut, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(EErreurPoseSubstitutHorsDomaineCours, EErreurPoseSubstitut)
TLX_DECLARE_EXCEPTION(EErreurPoseSubstitutSansRessource, EErreurPoseSubstitut)

// A substitute course that cannot be placed because other courses stand in the way: what blocks
// it and the courses in the way, which travel as idents after the message and come back as the
// receiving base's numbers:
//
//   String message | String course table | 2 bytes blocking conditions | Integer n | n x Cardinal ident
//
// The message says which courses cannot be unplaced, that teachers are absent and that a
// public holiday is there, as the conditions hold them.
class EErreurPoseSubstitutGeneral : public EErreurPoseSubstitut {
    TLX_EXCEPTION(EErreurPoseSubstitutGeneral, EErreurPoseSubstitut)
public:
    using EErreurPoseSubstitut::EErreurPoseSubstitut;
    EErreurPoseSubstitutGeneral(TXiClientServeur_* ATableCours, std::span<const uint32_t> ACoursGenants,
                                const TypeObstaclesSuperposition& AConditionsBloquantes);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* FTableCOurs = nullptr; // the table of the numbers of CoursGenants (not owned)
    TypeObstaclesSuperposition ConditionsBloquantes;
    std::vector<uint32_t> CoursGenants;
};

// The same when room had to be made at a place, for a duration, week kind and weeks, which
// follow the courses in the way:
//
//   ... | Cardinal place | Cardinal duration | Integer week kind | 7 bytes weeks
class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitutGeneral {
    TLX_EXCEPTION(EErreurPoseSubstitutFairePlace, EErreurPoseSubstitutGeneral)
public:
    using EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral;
    EErreurPoseSubstitutFairePlace(TXiClientServeur_* ATableCours, std::span<const uint32_t> ACoursGenants,
                                   const TypeObstaclesSuperposition& AConditionsBloquantes,
                                   const TypePlaceEtDuree& AEmplacement);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypePlaceEtDuree Emplacement;
};
// The same when the substitutes of a course could not be moved together with it.
class EErreurDeplacerSolidairementPoseSubstituts : public EErreurPoseSubstitutGeneral {
    TLX_EXCEPTION(EErreurDeplacerSolidairementPoseSubstituts, EErreurPoseSubstitutGeneral)
public:
    using EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral;
};
// A pupil's enrolment refused: dates that do not hold together, no class, the wrong class.
TLX_DECLARE_EXCEPTION(EErreurDatesIncoherentes, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(EErreurSansClasse, EExceptionSerialisable)
TLX_DECLARE_EXCEPTION(EErreurClasse, EExceptionSerialisable)
