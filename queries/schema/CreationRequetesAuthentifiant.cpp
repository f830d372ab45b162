// The query objects of the logins of persons, one per kind of person.

#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"

TRequetesXi* TCreateursBrv::RequetesAuthentifiantEleve(TBaseXiBrv& B) {
    return B.FRequetesAuthentifiantEleve = new TRequetesAuthentifiantEleve(
               Recu(B.FXiAuthentifiant), Recu(B.FXiEleve), Recu(B.FParametresConfiguration));
}

TRequetesXi* TCreateursBrv::RequetesAuthentifiantInspecteur(TBaseXiBrv& B) {
    return B.FRequetesAuthentifiantInspecteur = new TRequetesAuthentifiantInspecteur(
               Recu(B.FXiAuthentifiant), Recu(B.FXiInspecteurPedagogique), Recu(B.FParametresConfiguration));
}

TRequetesXi* TCreateursBrv::RequetesAuthentifiantMaitreDeStage(TBaseXiBrv& B) {
    return B.FRequetesAuthentifiantMaitreDeStage = new TRequetesAuthentifiantMaitreDeStage(
               Recu(B.FXiAuthentifiant), Recu(B.FXiMaitreDeStage), Recu(B.FParametresConfiguration));
}

TRequetesXi* TCreateursBrv::RequetesAuthentifiantPersonnel(TBaseXiBrv& B) {
    return B.FRequetesAuthentifiantPersonnel = new TRequetesAuthentifiantPersonnel(
               Recu(B.FXiAuthentifiant), Recu(B.FXiPersonnel), Recu(B.FParametresConfiguration));
}

TRequetesXi* TCreateursBrv::RequetesAuthentifiantProfesseur(TBaseXiBrv& B) {
    return B.FRequetesAuthentifiantProfesseur = new TRequetesAuthentifiantProfesseur(
               Recu(B.FXiAuthentifiant), Recu(B.FXiProfesseur), Recu(B.FParametresConfiguration));
}

TRequetesXi* TCreateursBrv::RequetesAuthentifiantResponsable(TBaseXiBrv& B) {
    return B.FRequetesAuthentifiantResponsable = new TRequetesAuthentifiantResponsable(
               Recu(B.FXiAuthentifiant), Recu(B.FXiResponsable), Recu(B.FParametresConfiguration));
}
