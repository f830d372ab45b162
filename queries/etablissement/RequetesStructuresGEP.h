#pragma once
// The data mirrored from the national administration: the civility of one of its teachers, how
// a group of the base matches one of its groups (each class of the group on one of the
// group's divisions, each class part mapped to its division), the classes of its groups, the
// name of its group behind a course, and the contract of a group from its classes' divisions.

#include "data/valuetypes/EnumerationsCours.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/String.h"
#include "queries/frame/CadreRequetes.h"

#include <map>
#include <vector>

class TXiCivilite;
class TXiClasse;
class TXiContrat;
class TXiDivisionGEP;
class TXiEleveGEP;
class TXiGroupe;
class TXiGroupeGEP;
class TXiPartieDeClasse;
class TXiProfesseurGEP;
class TXiRelationCoursRessource;
class TXiRelationCoursServiceGEP;
class TXiRelationGroupeComposante;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;
class TXiServiceGEP;

class TRequetesStructuresGEP : public TRequetesXi {
    TLX_CLASS(TRequetesStructuresGEP, TRequetesXi)
public:
    // Class part -> division of the administration.
    using TypeCorrespondancePartiesDivisions = std::map<uint32_t, uint32_t>;

    TRequetesStructuresGEP(TXiDivisionGEP* ADivisions, TXiRelationGroupeDivisionGEP* ARelationsDivisions,
                           TXiRelationGroupeEleveGEP* ARelationsEleves, TXiEleveGEP* AEleves,
                           TXiProfesseurGEP* AProfesseurs, TXiCivilite* ACivilites, TXiClasse* AClasses,
                           TXiPartieDeClasse* AParties, TXiRelationGroupeComposante* AComposantes)
        : FDivisions(ADivisions), FRelationsDivisions(ARelationsDivisions), FRelationsEleves(ARelationsEleves),
          FEleves(AEleves), FProfesseurs(AProfesseurs), FCivilites(ACivilites), FClasses(AClasses),
          FParties(AParties), FComposantes(AComposantes) {}

    // Mister for 1, Missus for 2, Miss for any other non-zero value; 0 for 0 or a missing teacher.
    uint32_t CiviliteDuProfesseurGEP(uint32_t AProfesseur);
    bool GroupeConformeAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP, TypeCorrespondancePartiesDivisions& AParties);
    bool GroupeConformeAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP);
    // For each division of the group, its class when it has exactly one; AUniques false as soon as
    // a division has none or several.
    void ClassesDuGroupeGEP(uint32_t AGroupeGEP, TypeEnsembleCardinal& AClasses, bool& AUniques);

private:
    // The divisions of an administration group, ascending.
    std::vector<uint32_t> DivisionsDuGroupeGEP(uint32_t AGroupeGEP);

    TXiDivisionGEP* FDivisions;
    TXiRelationGroupeDivisionGEP* FRelationsDivisions;
    TXiRelationGroupeEleveGEP* FRelationsEleves;
    TXiEleveGEP* FEleves;
    TXiProfesseurGEP* FProfesseurs;
    TXiCivilite* FCivilites;
    TXiClasse* FClasses;
    TXiPartieDeClasse* FParties;
    TXiRelationGroupeComposante* FComposantes;
};

class TRequetesServiceGEP : public TRequetesXi {
    TLX_CLASS(TRequetesServiceGEP, TRequetesXi)
public:
    TRequetesServiceGEP(TXiRelationCoursServiceGEP* ARelationsCours, TXiServiceGEP* AServices,
                        TXiGroupeGEP* AGroupes, TXiRelationCoursRessource* ARelationsRessources,
                        TXiRelationGroupeDivisionGEP* ARelationsDivisions)
        : FRelationsCours(ARelationsCours), FServices(AServices), FGroupes(AGroupes),
          FRelationsRessources(ARelationsRessources), FRelationsDivisions(ARelationsDivisions) {}

    // The group of the first group service linked to the course; empty when none.
    String NomGroupeGEPDuCours(uint32_t ACours);
    // The course's group name over the weeks when it is that of its administration group.
    String NomGroupeCoursConforme(uint32_t ACours, const TypeDomaine& ADomaine);
    // The services of the subject and modality (the key of the services' index on subject,
    // modality, group) with that election modality that are division services of the group
    // number given or group services of one of the group's divisions; in index order.
    void ServicesGEPDuGroupe(uint32_t AMatiere, uint32_t AModalite, TypeModaliteDElection AModaliteDElection,
                             uint32_t AGroupeGEP, std::vector<uint32_t>& AServices);

private:
    TXiRelationCoursServiceGEP* FRelationsCours;
    TXiServiceGEP* FServices;
    TXiGroupeGEP* FGroupes;
    TXiRelationCoursRessource* FRelationsRessources;
    TXiRelationGroupeDivisionGEP* FRelationsDivisions;
};

class TRequetesContrat : public TRequetesXi {
    TLX_CLASS(TRequetesContrat, TRequetesXi)
public:
    TRequetesContrat(TXiClasse* AClasses, TXiContrat* AContrats, TXiDivisionGEP* ADivisions, TXiGroupe* AGroupes,
                     TXiRelationGroupeComposante* AComposantes)
        : FClasses(AClasses), FContrats(AContrats), FDivisions(ADivisions), FGroupes(AGroupes),
          FComposantes(AComposantes) {}

    // The contract the divisions of the group's classes share; true when it is the group's own.
    bool ContratDuGroupe(uint32_t AGroupe, uint32_t& AContrat);

private:
    TXiClasse* FClasses;
    TXiContrat* FContrats;
    TXiDivisionGEP* FDivisions;
    TXiGroupe* FGroupes;
    TXiRelationGroupeComposante* FComposantes;
};
