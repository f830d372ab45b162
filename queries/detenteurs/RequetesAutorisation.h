#pragma once
// Query objects that only hold the tables and query objects of the staff's and teachers'
// authorisations, of the web news and of the web agenda, for the services that reach those
// tables through them.

#include "queries/frame/CadreRequetes.h"

class TParametresAnnee;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiClasse;
class TXiInternetEvenement;
class TXiInternetInfosDiverses;
class TXiInternetRelationActualitePublic;
class TXiInternetRelationEvenementPublic;
class TXiInternetReponseQuest;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiProfesseur;
class TXiService;

class TRequetesAutorisation : public TRequetesXi {
    TLX_CLASS(TRequetesAutorisation, TRequetesXi)
public:
    TRequetesAutorisation(TParametresAnnee* AAnnee, TXiAutorisationPersonnel* AAutorisationsPersonnel,
                          TXiAutorisationProfesseur* AAutorisationsProfesseur, TXiPersonnel* APersonnels,
                          TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPilierDeCompetence* APiliers,
                          TXiService* AServices, TRequetesEquipePedagogique* AEquipes)
        : FAnnee(AAnnee), FAutorisationsPersonnel(AAutorisationsPersonnel),
          FAutorisationsProfesseur(AAutorisationsProfesseur), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
          FClasses(AClasses), FPiliers(APiliers), FServices(AServices), FEquipes(AEquipes) {}
    TParametresAnnee* Annee() const { return FAnnee; }
    TXiAutorisationPersonnel* AutorisationsPersonnel() const { return FAutorisationsPersonnel; }
    TXiAutorisationProfesseur* AutorisationsProfesseur() const { return FAutorisationsProfesseur; }
    TXiPersonnel* Personnels() const { return FPersonnels; }
    TXiProfesseur* Professeurs() const { return FProfesseurs; }
    TXiClasse* Classes() const { return FClasses; }
    TXiPilierDeCompetence* Piliers() const { return FPiliers; }
    TXiService* Services() const { return FServices; }
    TRequetesEquipePedagogique* Equipes() const { return FEquipes; }

private:
    TParametresAnnee* FAnnee;
    TXiAutorisationPersonnel* FAutorisationsPersonnel;
    TXiAutorisationProfesseur* FAutorisationsProfesseur;
    TXiPersonnel* FPersonnels;
    TXiProfesseur* FProfesseurs;
    TXiClasse* FClasses;
    TXiPilierDeCompetence* FPiliers;
    TXiService* FServices;
    TRequetesEquipePedagogique* FEquipes;
};

class TRequetesActualite : public TRequetesXi {
    TLX_CLASS(TRequetesActualite, TRequetesXi)
public:
    TRequetesActualite(TXiInternetInfosDiverses* AInfos, TXiInternetReponseQuest* AReponses,
                       TXiInternetRelationActualitePublic* APublics, TRequetesEleve* AEleves)
        : FInfos(AInfos), FReponses(AReponses), FPublics(APublics), FEleves(AEleves) {}
    TXiInternetInfosDiverses* Infos() const { return FInfos; }
    TXiInternetReponseQuest* Reponses() const { return FReponses; }
    TXiInternetRelationActualitePublic* Publics() const { return FPublics; }
    TRequetesEleve* Eleves() const { return FEleves; }

private:
    TXiInternetInfosDiverses* FInfos;
    TXiInternetReponseQuest* FReponses;
    TXiInternetRelationActualitePublic* FPublics;
    TRequetesEleve* FEleves;
};

class TRequetesAgenda : public TRequetesXi {
    TLX_CLASS(TRequetesAgenda, TRequetesXi)
public:
    TRequetesAgenda(TParametresAnnee* AAnnee, TXiInternetEvenement* AEvenements,
                    TXiInternetRelationEvenementPublic* APublics, TRequetesEleve* AEleves,
                    TRequetesAutorisation* AAutorisation)
        : FAnnee(AAnnee), FEvenements(AEvenements), FPublics(APublics), FEleves(AEleves),
          FAutorisation(AAutorisation) {}
    TParametresAnnee* Annee() const { return FAnnee; }
    TXiInternetEvenement* Evenements() const { return FEvenements; }
    TXiInternetRelationEvenementPublic* Publics() const { return FPublics; }
    TRequetesEleve* Eleves() const { return FEleves; }
    TRequetesAutorisation* Autorisation() const { return FAutorisation; }

private:
    TParametresAnnee* FAnnee;
    TXiInternetEvenement* FEvenements;
    TXiInternetRelationEvenementPublic* FPublics;
    TRequetesEleve* FEleves;
    TRequetesAutorisation* FAutorisation;
};
