#pragma once
// Under which resource the availabilities of a resource are kept: a class part uses its
// class's, a room inside a room group the topmost group's.

#include "data/valuetypes/GenreRessource.h"
#include "queries/frame/CadreRequetes.h"

class TParametresAnnee;
class TRequetesDomaines;
class TXiClasse;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationSalles;
class TXiSalle;

class TRequetesDisponibilite : public TRequetesXi {
    TLX_CLASS(TRequetesDisponibilite, TRequetesXi)
public:
    TRequetesDisponibilite(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiSalle* ASalles, TXiCours* ACours,
                           TXiDisponibilite* ADisponibilites, TXiPartieDeClasse* AParties,
                           TXiRelationSalles* ARelationsSalles, TParametresAnnee* AAnnee,
                           TRequetesDomaines* ADomaines)
        : FProfesseurs(AProfesseurs), FClasses(AClasses), FSalles(ASalles), FCours(ACours),
          FDisponibilites(ADisponibilites), FParties(AParties), FRelationsSalles(ARelationsSalles), FAnnee(AAnnee),
          FDomaines(ADomaines) {}

    uint32_t RessourceDeDisponibilite(TypeGenreRessource AGenre, uint32_t ARessource);

private:
    TXiProfesseur* FProfesseurs;
    TXiClasse* FClasses;
    TXiSalle* FSalles;
    TXiCours* FCours;
    TXiDisponibilite* FDisponibilites;
    TXiPartieDeClasse* FParties;
    TXiRelationSalles* FRelationsSalles;
    TParametresAnnee* FAnnee;
    TRequetesDomaines* FDomaines;
};
