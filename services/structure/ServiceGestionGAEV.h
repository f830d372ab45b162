#pragma once
// Courses switched to or from variable-membership (GAEV) parts. A switch works on partitions: a
// course's parts bring their partitions, and the groups and courses sharing those parts bring
// theirs. The analysis that tells whether a switch is possible, and why not, changes nothing; it
// also serves, local-only, the services that check a resource before putting it into a group or
// a course.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

#include <set>

class TServiceGestionGAEV : public TServiceBrivel,
                            public virtual IServiceGestionGAEV,
                            public virtual IServiceIntegriteGAEV {
    TLX_CLASS(TServiceGestionGAEV, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionGAEV, IServiceIntegriteGAEV)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void ModifierGAEVDuCours(uint32_t ANumeroCours, bool AGAEV, bool AAutoriserSuppressionSubstituts,
                             bool APropagerPartitions, std::span<const uint32_t> ATableauPartitions) override;

    TypeCausesRefusGAEV AnalyserPassageEnGAEV(uint32_t ANumeroCours, TCardinalDynArray& AAutresCoursConcernes) override;
    TypeCausesRefusGAEV AnalyserPassageEnGAEVTableau(std::span<const uint32_t> ATableauCours,
                                                     TCardinalDynArray& ACoursPassant,
                                                     TCardinalDynArray& ACoursPassantAvecSuppressionSubstituts,
                                                     TCardinalDynArray& AAutresCoursConcernes) override;
    TypeCausesRefusNonGAEV AnalyserPassageEnNonGAEV(uint32_t ANumeroCours,
                                                    TCardinalDynArray& AAutresCoursConcernes) override;
    TypeCausesRefusNonGAEV AnalyserPassageEnNonGAEVTableau(std::span<const uint32_t> ATableauCours,
                                                           TCardinalDynArray& ACoursPassant, TCardinalDynArray& ACoursVide,
                                                           TCardinalDynArray& AAutresCoursConcernes) override;
    bool ComposanteCompatibleAvecGroupe(uint32_t ANumeroGroupe, TypeGenreRessource AGenre,
                                        uint32_t ANumeroComposante) override;
    bool RessourceCompatibleDansCours(TypeGenreRessource AGenre, uint32_t ANumeroNouvelle, uint32_t ANumeroCours,
                                      uint32_t ANumeroRemplacee, const TypeDomaine& ADomaine) override;

    // What an analysis reaches: its causes, the partitions of the parts it examined, the
    // substitute courses in the way, the normal courses concerned.
    struct TAnalyse {
        TypeCausesRefusGAEV Causes;
        TypeCausesRefusNonGAEV CausesNonGAEV;
        std::set<uint32_t> Partitions, Substituts, Cours;
    };
    // Substitute causes (2, 6, 9) are tolerated when substitutes may be removed.
    static bool EstBloquant(const TypeCausesRefusGAEV& ACauses, bool ASuppressionSubstituts);
    // The identifiers of the causes in ascending order, without separator; the tolerated ones
    // left out when substitutes may be removed.
    static String MessageCauses(const TypeCausesRefusGAEV& ACauses, bool ASuppressionSubstituts);

private:
    TAnalyse AnalyserGAEV(uint32_t ACours, bool AArret, bool ASuppressionSubstituts);
    TAnalyse AnalyserNonGAEV(uint32_t ACours);
    void PasserPartitionsEnGAEV(const std::set<uint32_t>& APartitions, bool ASuppressionSubstituts,
                                const std::set<uint32_t>& ASubstituts);
    void PasserPartitionsEnNonGAEV(const std::set<uint32_t>& APartitions);
    // The analysed courses' other normal courses, without the analysed ones and the children of
    // every father among them.
    TCardinalDynArray AutresCours(const std::set<uint32_t>& ACours, std::span<const uint32_t> AAnalyses);
};
