#pragma once
// Exclusions from the establishment: the half-day of a place, whether a pupil is excluded over
// a range of places (day by day, asking each day only the half-days the range covers), and the
// earlier sanctions a sanction takes up with their suspended durations.

#include "data/settings/TypesGrille.h"
#include "queries/frame/CadreRequetes.h"

#include <vector>

class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCours;
class TXiMatiere;
class TXiNatureSanction;
class TXiRelationSanctionSanctionsPrecedentes;
class TXiSanction;

class TRequetesSanction : public TRequetesXi {
    TLX_CLASS(TRequetesSanction, TRequetesXi)
public:
    TRequetesSanction(TXiSanction* ASanctions, TParametresGrille* AGrille, TRequetesPlaces* APlaces,
                      TXiRelationSanctionSanctionsPrecedentes* APrecedentes, TXiNatureSanction* ANatures,
                      TXiCours* ACours, TXiMatiere* AMatieres, TRequetesCoursDEleve* ACoursDEleve,
                      TRequetesSubstituts* ASubstituts, TRequetesEmploiDuTemps* AEmploiDuTemps)
        : FSanctions(ASanctions), FGrille(AGrille), FPlaces(APlaces), FPrecedentes(APrecedentes),
          FNatures(ANatures), FCours(ACours), FMatieres(AMatieres), FCoursDEleve(ACoursDEleve),
          FSubstituts(ASubstituts), FEmploiDuTemps(AEmploiDuTemps) {}

    TypeDemiJournee DemiJourneeDeLaPlace(int32_t APlace) const;
    // The places may come in either order.
    bool EleveExcluSurLesPlaces(uint32_t AEleve, int32_t APremiere, int32_t ADerniere);
    // Ascending; each readable earlier sanction once, its suspended duration added once.
    void SanctionsPrecedentesDeLaSanction(uint32_t ASanction, float& ADureeSursis, std::vector<uint32_t>& AListe);

private:
    TXiSanction* FSanctions;
    TParametresGrille* FGrille;
    TRequetesPlaces* FPlaces;
    TXiRelationSanctionSanctionsPrecedentes* FPrecedentes;
    TXiNatureSanction* FNatures;
    TXiCours* FCours;
    TXiMatiere* FMatieres;
    TRequetesCoursDEleve* FCoursDEleve;
    TRequetesSubstituts* FSubstituts;
    TRequetesEmploiDuTemps* FEmploiDuTemps;
};
