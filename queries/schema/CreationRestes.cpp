#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_TrajetSite.h"
#include "tables/timetable/TableBrv_Violation.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiContrainteMatiereClasse(TBaseXiBrv& B) {
    return B.FXiContrainteMatiereClasse = new TXiContrainteMatiereClasse(Recu(B.FXiClasse), Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiFamille(TBaseXiBrv& B) {
    return B.FXiFamille = new TXiFamille;
}

TXiClientServeur_* C::XiInfosDemandeRemplacement(TBaseXiBrv& B) {
    return B.FXiInfosDemandeRemplacement = new TXiInfosDemandeRemplacement(
               Recu(B.FXiAnnulationCours), Recu(B.FXiLettreEnvoyee), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiLV1(TBaseXiBrv& B) {
    return B.FXiLV1 = new TXiLV1;
}

TXiClientServeur_* C::XiMention(TBaseXiBrv& B) {
    return B.FXiMention = new TXiMention;
}

TXiClientServeur_* C::XiPoleDisciplinaire(TBaseXiBrv& B) {
    return B.FXiPoleDisciplinaire = new TXiPoleDisciplinaire(Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiPrefsOptim(TBaseXiBrv& B) {
    return B.FXiPrefsOptim = new TXiPrefsOptim(Recu(B.FXiClasse), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiPrioriteRessourceGroupeDeSalles(TBaseXiBrv& B) {
    return B.FXiPrioriteRessourceGroupeDeSalles =
               new TXiPrioriteRessourceGroupeDeSalles(Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse),
                                                      Recu(B.FXiProfesseur), Recu(B.FXiSalle));
}

TXiClientServeur_* C::XiRelationAssouplissementMatiereRessource(TBaseXiBrv& B) {
    return B.FXiRelationAssouplissementMatiereRessource =
               new TXiRelationAssouplissementMatiereRessource(Recu(B.FXiClasse), Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiRelationCoursEtiquette(TBaseXiBrv& B) {
    return B.FXiRelationCoursEtiquette = new TXiRelationCoursEtiquette(Recu(B.FXiCours), Recu(B.FXiEtiquetteCours));
}

TXiClientServeur_* C::XiRelationEtablissementLV1(TBaseXiBrv& B) {
    return B.FXiRelationEtablissementLV1 = new TXiRelationEtablissementLV1(Recu(B.FXiEtablissement), Recu(B.FXiLV1));
}

TXiClientServeur_* C::XiRelationFamille(TBaseXiBrv& B) {
    TTablesElementsFamille elements;
    elements.Classes = Recu(B.FXiClasse);
    elements.Cours = Recu(B.FXiCours);
    elements.Eleves = Recu(B.FXiEleve);
    elements.Groupes = Recu(B.FXiGroupe);
    elements.Matieres = Recu(B.FXiMatiere);
    elements.Professeurs = Recu(B.FXiProfesseur);
    elements.Salles = Recu(B.FXiSalle);
    return B.FXiRelationFamille = new TXiRelationFamille(elements, Recu(B.FXiFamille), Recu(B.FXiSousFamille));
}

TXiClientServeur_* C::XiRelationMatiereMEFGEP(TBaseXiBrv& B) {
    return B.FXiRelationMatiereMEFGEP = new TXiRelationMatiereMEFGEP(Recu(B.FXiMatiereGEP), Recu(B.FXiMEFGEP));
}

TXiClientServeur_* C::XiRelationProfesseurEtablissementVS(TBaseXiBrv& B) {
    return B.FXiRelationProfesseurEtablissementVS =
               new TXiRelationProfesseurEtablissementVS(Recu(B.FXiEtablissement), Recu(B.FXiProfesseur));
}

TXiClientServeur_* C::XiRelationProfessionSituation(TBaseXiBrv& B) {
    return B.FXiRelationProfessionSituation =
               new TXiRelationProfessionSituation(Recu(B.FXiProfession), Recu(B.FXiSituation));
}

TXiClientServeur_* C::XiRelationServicesPrevisionnels(TBaseXiBrv& B) {
    return B.FXiRelationServicesPrevisionnels = new TXiRelationServicesPrevisionnels(Recu(B.FXiServicePrevisionnel));
}

TXiClientServeur_* C::XiRelationViolationCours(TBaseXiBrv& B) {
    return B.FXiRelationViolationCours = new TXiRelationViolationCours(Recu(B.FXiCours), Recu(B.FXiViolation));
}

TXiClientServeur_* C::XiSousFamille(TBaseXiBrv& B) {
    return B.FXiSousFamille = new TXiSousFamille(Recu(B.FXiFamille));
}

TXiClientServeur_* C::XiTrajetSite(TBaseXiBrv& B) {
    return B.FXiTrajetSite = new TXiTrajetSite(Recu(B.FXiSite));
}

TXiClientServeur_* C::XiViolation(TBaseXiBrv& B) {
    return B.FXiViolation =
               new TXiViolation(Recu(B.FXiClasse), Recu(B.FXiContrainteMatiereClasse), Recu(B.FXiPartieDeClasse),
                                Recu(B.FXiProfesseur), Recu(B.FXiSalle));
}
