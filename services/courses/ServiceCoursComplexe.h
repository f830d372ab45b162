#pragma once
// The sessions of a complex course. A client sends the division of a father course (teachers,
// groups of pupils, partitions and class parts to make, distribution mode) in one call; the
// service checks it, makes the missing partitions and parts, dissolves the father's children,
// creates one child per session of the mode's layout with its teacher, rooms, pupils and final
// group, and puts the father back where it was. All in one transaction: a refusal, an
// exception or a father that cannot be placed back leaves nothing of the call. Every course
// change goes through the course service, every partition, part and group through theirs.
//
// The final group of a session is the group whose components are exactly its classes and
// parts: an existing one (the one named with the prefix asked, one the user made rather than a
// distribution), else a new one named from the base's pattern and numbered until free.
//
// The automatic partition of a class (halves, one third / two thirds, girls / boys) is made with
// its two parts.

#include "declarations/courses/ServicesPlacementCours.h"
#include "services/ServiceBrivel.h"

class TInfos_GenerateurSeances;

class TServiceCoursComplexe : public TServiceBrivel, public virtual IServiceCoursComplexe {
    TLX_CLASS(TServiceCoursComplexe, TServiceBrivel)
    TLX_INTERFACES(IServiceCoursComplexe)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    bool CreerSeancesCours(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine,
                           TypeModeRepartitionCours AMode,
                           const TInfoGenerationSeances::TInfoPartitionDynArray& ATabPartitionsACreer,
                           const TInfoGenerationSeances::TInfoPartieDynArray& ATabPartiesACreerMat,
                           const TInfoGenerationSeances::TInfoPartieDynArray& ATabPartiesACreerSaufMat,
                           const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
                           const TInfoGenerationSeances::TPrecisionProfDynArray& APrecisionsProf,
                           const TInfoGenerationSeances::TPrecisionGroupeDynArray& APrecisionsGroupe,
                           TCardinalDynArray& ANumerosGroupesSeances,
                           TCardinalDynArray& ANumerosCoursFils) override;
    uint32_t ChercherGroupeFinalCours(uint32_t ANoSeance, const String& APrefixeRequis,
                                      uint32_t AMatiereCaracteristique) override;
    uint32_t
    CreerPartitionAutomatique(uint32_t ANumeroClasse,
                              TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique) override;

    // How many times a partition whose creation fails is tried again, under the next name.
    static constexpr int32_t CEssaisCreationPartition = 10;

private:
    // The sessions of a checked, laid-out request; false when the father cannot be placed back.
    bool CreerSeances(TInfos_GenerateurSeances& AInfo);
    void CreerPartitionsEtParties(TInfos_GenerateurSeances& AInfo);
    void DonnerRessourcesSeance(TInfos_GenerateurSeances& AInfo, uint32_t AFils, int32_t APrecProf,
                                int32_t APrecGroupe);
    uint32_t GroupeFinal(uint32_t ASeance, const String& APrefixeRequis, uint32_t AMatiereCaracteristique);
    uint32_t CreerGroupeFinal(uint32_t ASeance, const TypeTableauDeRessources& ARessources,
                              const String& APrefixeRequis, uint32_t AMatiereCaracteristique);
    // A partition of the class under a name free in it, made from the base name.
    uint32_t CreerPartitionNommee(uint32_t AClasse, const String& ANomBase,
                                  TypeGenreGenerationAutomatiquePartie AGenre, bool AGAEV);
    uint32_t CreerPartie(const String& APrefixe, uint32_t AClasse, uint32_t APartition,
                         TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur);
    void CopierAnnulationsDuCours(uint32_t ASource, uint32_t ACible);
    void AnnulerCoursSurAbsences(uint32_t ACours);
};
