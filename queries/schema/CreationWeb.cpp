#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "tables/web/TableBrv_InternetAliment.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEnumere.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetListeReponse.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiDocJointEtablissement(TBaseXiBrv& B) {
    return B.FXiDocJointEtablissement = new TXiDocJointEtablissement(Recu(B.FXiFichierExterne));
}

TXiClientServeur_* C::XiInternetAliment(TBaseXiBrv& B) {
    return B.FXiInternetAliment = new TXiInternetAliment;
}

TXiClientServeur_* C::XiInternetCategorie(TBaseXiBrv& B) {
    return B.FXiInternetCategorie = new TXiInternetCategorie(Recu(B.FXiFichierExterne));
}

TXiClientServeur_* C::XiInternetEnumere(TBaseXiBrv& B) {
    return B.FXiInternetEnumere = new TXiInternetEnumere;
}

TXiClientServeur_* C::XiInternetListeReponse(TBaseXiBrv& B) {
    return B.FXiInternetListeReponse = new TXiInternetListeReponse(Recu(B.FXiInternetEnumere));
}

TXiClientServeur_* C::XiInternetRepas(TBaseXiBrv& B) {
    return B.FXiInternetRepas = new TXiInternetRepas;
}

TXiClientServeur_* C::XiInternetRelationRepasAliment(TBaseXiBrv& B) {
    return B.FXiInternetRelationRepasAliment =
               new TXiInternetRelationRepasAliment(Recu(B.FXiInternetAliment), Recu(B.FXiInternetRepas));
}

TXiClientServeur_* C::XiPublicationSurInternet(TBaseXiBrv& B) {
    return B.FXiPublicationSurInternet = new TXiPublicationSurInternet;
}

TXiClientServeur_* C::XiInternetEvenement(TBaseXiBrv& B) {
    return B.FXiInternetEvenement = new TXiInternetEvenement(Recu(B.FXiInspecteurPedagogique),
                                                             Recu(B.FXiPersonnel), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiInternetInfosDiverses(TBaseXiBrv& B) {
    return B.FXiInternetInfosDiverses =
               new TXiInternetInfosDiverses(Recu(B.FXiInternetCategorie), Recu(B.FXiInternetEnumere),
                                            Recu(B.FXiPersonnel), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiInternetRelationActualiteDocJointEtablissement(TBaseXiBrv& B) {
    return B.FXiInternetRelationActualiteDocJointEtablissement =
               new TXiInternetRelationActualiteDocJointEtablissement(Recu(B.FXiDocJointEtablissement),
                                                                     Recu(B.FXiInternetInfosDiverses));
}

TXiClientServeur_* C::XiInternetRelationEvenementDocJointEtablissement(TBaseXiBrv& B) {
    return B.FXiInternetRelationEvenementDocJointEtablissement =
               new TXiInternetRelationEvenementDocJointEtablissement(Recu(B.FXiDocJointEtablissement),
                                                                     Recu(B.FXiInternetEvenement));
}

TXiClientServeur_* C::XiModeleTravailAFaire(TBaseXiBrv& B) {
    return B.FXiModeleTravailAFaire = new TXiModeleTravailAFaire(Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiInternetReponseQuest(TBaseXiBrv& B) {
    return B.FXiInternetReponseQuest =
               new TXiInternetReponseQuest(Recu(B.FXiEleve), Recu(B.FXiInternetInfosDiverses));
}

TXiClientServeur_* C::XiInternetRelationActualitePublic(TBaseXiBrv& B) {
    return B.FXiInternetRelationActualitePublic = new TXiInternetRelationActualitePublic(
               Recu(B.FXiClasse), Recu(B.FXiEleve), Recu(B.FXiGroupe), Recu(B.FXiInspecteurPedagogique),
               Recu(B.FXiInternetInfosDiverses), Recu(B.FXiMaitreDeStage), Recu(B.FXiPersonnel),
               Recu(B.FXiProfesseur), Recu(B.FXiResponsable));
}

TXiClientServeur_* C::XiInternetRelationEvenementPublic(TBaseXiBrv& B) {
    return B.FXiInternetRelationEvenementPublic = new TXiInternetRelationEvenementPublic(
               Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiInspecteurPedagogique),
               Recu(B.FXiInternetEvenement), Recu(B.FXiPersonnel), Recu(B.FXiProfesseur));
}
