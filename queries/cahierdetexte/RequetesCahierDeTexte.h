#pragma once
// The homework book as its screens read it: the title under which a lesson content is shown,
// with the progression folder it was filed in and that folder's parent.

#include "data/xi/BaseXi.h"
#include "foundation/rtl/String.h"

#include <cstdint>

class TParametresConfiguration;
class TRequetesCoursDEleve;
class TRequetesEleve;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiContenuDeCours;
class TXiCours;
class TXiDocumentJoint;
class TXiDossierProgression;
class TXiProgression;
class TXiRelationCahierDeTexteElement;
class TXiRelationCoursRessource;
class TXiRelationDocumentJointTAF;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;
class TXiRelationProgressionProfesseur;
class TXiRelationTravailAFaireEleve;
class TXiTravailAFaire;
class TXiVisaCahierDeTexte;

class TRequetesCahierDeTexte : public TRequetesXi {
    TLX_CLASS(TRequetesCahierDeTexte, TRequetesXi)
public:
    TRequetesCahierDeTexte(
        TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus, TXiCategorieCahierDeTexte* ACategories,
        TXiTravailAFaire* ATravaux, TXiRelationCahierDeTexteElement* ARelationsCahierElement,
        TXiDocumentJoint* ADocumentsJoints, TXiRelationDocumentJointTAF* ARelationsDocumentTravail,
        TXiVisaCahierDeTexte* AVisas, TXiCours* ACours, TXiRelationCoursRessource* ARelationsCours,
        TXiRelationDossierProgressionElement* ARelationsDossierElement, TXiProgression* AProgressions,
        TXiDossierProgression* ADossiers, TXiRelationDossierProgression* ARelationsDossiers,
        TXiRelationProgressionProfesseur* ARelationsProgressionProfesseur,
        TXiRelationTravailAFaireEleve* ARelationsTravailEleve, TRequetesSubstituts* ASubstituts,
        TRequetesPlaces* APlaces, TRequetesEleve* AEleves, TRequetesCoursDEleve* ACoursDEleve,
        TParametresConfiguration* AConfiguration)
        : FCahiers(ACahiers), FContenus(AContenus), FCategories(ACategories), FTravaux(ATravaux),
          FRelationsCahierElement(ARelationsCahierElement), FDocumentsJoints(ADocumentsJoints),
          FRelationsDocumentTravail(ARelationsDocumentTravail), FVisas(AVisas), FCours(ACours),
          FRelationsCours(ARelationsCours), FRelationsDossierElement(ARelationsDossierElement),
          FProgressions(AProgressions), FDossiers(ADossiers), FRelationsDossiers(ARelationsDossiers),
          FRelationsProgressionProfesseur(ARelationsProgressionProfesseur),
          FRelationsTravailEleve(ARelationsTravailEleve), FSubstituts(ASubstituts), FPlaces(APlaces),
          FEleves(AEleves), FCoursDEleve(ACoursDEleve), FConfiguration(AConfiguration) {}

    // The title of a lesson content, empty when the content cannot be read. Form 0 (or any
    // form but 1 and 2): the content's title. Form 1: "folder : content", the folder being the
    // one of the content's first link, when it has a title. Form 2: as form 1, then
    // "parent - " in front when that folder has a parent folder with a title.
    void TitreDuContenuDeCours(uint32_t AContenu, int32_t AForme, String& ATitre) const;

private:
    TXiCahierDeTexte* FCahiers;
    TXiContenuDeCours* FContenus;
    TXiCategorieCahierDeTexte* FCategories;
    TXiTravailAFaire* FTravaux;
    TXiRelationCahierDeTexteElement* FRelationsCahierElement;
    TXiDocumentJoint* FDocumentsJoints;
    TXiRelationDocumentJointTAF* FRelationsDocumentTravail;
    TXiVisaCahierDeTexte* FVisas;
    TXiCours* FCours;
    TXiRelationCoursRessource* FRelationsCours;
    TXiRelationDossierProgressionElement* FRelationsDossierElement;
    TXiProgression* FProgressions;
    TXiDossierProgression* FDossiers;
    TXiRelationDossierProgression* FRelationsDossiers;
    TXiRelationProgressionProfesseur* FRelationsProgressionProfesseur;
    TXiRelationTravailAFaireEleve* FRelationsTravailEleve;
    TRequetesSubstituts* FSubstituts;
    TRequetesPlaces* FPlaces;
    TRequetesEleve* FEleves;
    TRequetesCoursDEleve* FCoursDEleve;
    TParametresConfiguration* FConfiguration;
};
