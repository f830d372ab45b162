// The display queries of people and their reference lists.

#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/CreateursBrv.h"
#include "queries/visu/RequetesVisuPersonnes.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_Ville.h"

using C = TCreateursBrv;

TRequetesXi* C::RequetesVisuAuthentifiant(TBaseXiBrv& B) {
    return B.FRequetesVisuAuthentifiant = new TRequetesVisuAuthentifiant();
}

TRequetesXi* C::RequetesVisuAuthentifiantMaitreDeStage(TBaseXiBrv& B) {
    return B.FRequetesVisuAuthentifiantMaitreDeStage =
               new TRequetesVisuAuthentifiantMaitreDeStage(Recu(B.FRequetesAuthentifiantMaitreDeStage));
}

TRequetesXi* C::RequetesVisuAuthentifiantResponsable(TBaseXiBrv& B) {
    return B.FRequetesVisuAuthentifiantResponsable =
               new TRequetesVisuAuthentifiantResponsable(Recu(B.FRequetesAuthentifiantResponsable));
}

TRequetesXi* C::RequetesVisuCivilite(TBaseXiBrv& B) {
    return B.FRequetesVisuCivilite = new TRequetesVisuCivilite(Recu(B.FXiCivilite));
}

TRequetesXi* C::RequetesVisuDepartement(TBaseXiBrv& B) {
    return B.FRequetesVisuDepartement = new TRequetesVisuDepartement(Recu(B.FXiDepartement));
}

TRequetesXi* C::RequetesVisuDomaineProfessionnel(TBaseXiBrv& B) {
    return B.FRequetesVisuDomaineProfessionnel = new TRequetesVisuDomaineProfessionnel(Recu(B.FXiDomaineProfessionnel));
}

TRequetesXi* C::RequetesVisuEleveHistorique(TBaseXiBrv& B) {
    return B.FRequetesVisuEleveHistorique = new TRequetesVisuEleveHistorique(Recu(B.FXiEleveHistorique));
}

TRequetesXi* C::RequetesVisuLienParente(TBaseXiBrv& B) {
    return B.FRequetesVisuLienParente = new TRequetesVisuLienParente(Recu(B.FXiLienParente));
}

TRequetesXi* C::RequetesVisuMetier(TBaseXiBrv& B) {
    return B.FRequetesVisuMetier = new TRequetesVisuMetier(Recu(B.FXiMetier));
}

TRequetesXi* C::RequetesVisuPays(TBaseXiBrv& B) {
    return B.FRequetesVisuPays = new TRequetesVisuPays(Recu(B.FXiPays));
}

TRequetesXi* C::RequetesVisuPersonnelHistorique(TBaseXiBrv& B) {
    return B.FRequetesVisuPersonnelHistorique = new TRequetesVisuPersonnelHistorique(
               Recu(B.FXiPersonnelHistorique), Recu(B.FXiFonctionPersonnel), Recu(B.FRequetesVisuCivilite));
}

TRequetesXi* C::RequetesVisuProfesseurHistorique(TBaseXiBrv& B) {
    return B.FRequetesVisuProfesseurHistorique =
               new TRequetesVisuProfesseurHistorique(Recu(B.FXiProfesseurHistorique), Recu(B.FRequetesVisuCivilite));
}

TRequetesXi* C::RequetesVisuProfession(TBaseXiBrv& B) {
    return B.FRequetesVisuProfession = new TRequetesVisuProfession(Recu(B.FXiProfession), Recu(B.FXiResponsable));
}

TRequetesXi* C::RequetesVisuProfils(TBaseXiBrv& B) {
    return B.FRequetesVisuProfils = new TRequetesVisuProfils(Recu(B.FXiAutorisationProfesseur));
}

TRequetesXi* C::RequetesVisuRegimes(TBaseXiBrv& B) {
    return B.FRequetesVisuRegimes =
               new TRequetesVisuRegimes(Recu(B.FXiRegimeEleve), Recu(B.FXiRegimeSortie), Recu(B.FXiEleve));
}

TRequetesXi* C::RequetesVisuSituation(TBaseXiBrv& B) {
    return B.FRequetesVisuSituation = new TRequetesVisuSituation(Recu(B.FXiSituation));
}

TRequetesXi* C::RequetesVisuVille(TBaseXiBrv& B) {
    return B.FRequetesVisuVille = new TRequetesVisuVille(Recu(B.FXiVille), Recu(B.FXiDepartement));
}
