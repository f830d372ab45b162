#pragma once
// Infirmary visits seen from the timetable: the visit of a pupil during a place of the year
// and the places of his course left from a place.

#include "queries/frame/CadreRequetes.h"

#include <span>

class TParametresAnnee;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TXiCours;
class TXiMatiere;
class TXiPassageInfirmerie;

class TRequetesPassageInfirmerie : public TRequetesXi {
    TLX_CLASS(TRequetesPassageInfirmerie, TRequetesXi)
public:
    TRequetesPassageInfirmerie(TXiPassageInfirmerie* APassages, TXiCours* ACours, TXiMatiere* AMatieres,
                               TRequetesPlaces* APlaces, TRequetesCoursDEleve* ACoursDEleve,
                               TRequetesEleve* AEleves, TRequetesEmploiDuTemps* AEmploiDuTemps,
                               TRequetesCours* ARequetesCours, TParametresAnnee* AAnnee,
                               TParametresGrille* AGrille)
        : FPassages(APassages), FCours(ACours), FMatieres(AMatieres), FPlaces(APlaces),
          FCoursDEleve(ACoursDEleve), FEleves(AEleves), FEmploiDuTemps(AEmploiDuTemps),
          FRequetesCours(ARequetesCours), FAnnee(AAnnee), FGrille(AGrille) {}

    // The visit that leaves at the place's start, else the first of that day that meets the
    // place (its return taken one second earlier); 0 when none.
    uint32_t PassageInfirmerieALaPlace(uint32_t AEleve, int32_t APlace);
    bool UnElevePasseALInfirmerieALaPlace(std::span<const uint32_t> AEleves, int32_t APlace);
    // APlacesRestantes: at least 1; ASemaine: the week of the place.
    void PlacesRestantesDuCoursDeLEleve(uint32_t AEleve, int32_t APlace, int32_t& APlacesRestantes,
                                        uint32_t& ACours, uint32_t& ASemaine);

private:
    TXiPassageInfirmerie* FPassages;
    TXiCours* FCours;
    TXiMatiere* FMatieres;
    TRequetesPlaces* FPlaces;
    TRequetesCoursDEleve* FCoursDEleve;
    TRequetesEleve* FEleves;
    TRequetesEmploiDuTemps* FEmploiDuTemps;
    TRequetesCours* FRequetesCours;
    TParametresAnnee* FAnnee;
    TParametresGrille* FGrille;
};
