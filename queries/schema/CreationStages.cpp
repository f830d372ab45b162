#include "queries/schema/CreateursBrv.h"
#include "tables/internships/TableBrv_AvisOrientation.h"
#include "tables/internships/TableBrv_CommentaireOrientation.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_FonctionEntreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableBrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "tables/internships/TableBrv_SiegeSocial.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/internships/TableBrv_SujetDeStage.h"
#include "tables/internships/TableBrv_TypeDeStage.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_SMSType.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"

using C = TCreateursBrv;

TXiClientServeur_* C::XiAvisOrientation(TBaseXiBrv& B) {
    return B.FXiAvisOrientation = new TXiAvisOrientation;
}

TXiClientServeur_* C::XiCommentaireOrientation(TBaseXiBrv& B) {
    return B.FXiCommentaireOrientation = new TXiCommentaireOrientation;
}

TXiClientServeur_* C::XiDatesSession(TBaseXiBrv& B) {
    return B.FXiDatesSession = new TXiDatesSession(Recu(B.FXiSessionDeStage));
}

TXiClientServeur_* C::XiDatesStage(TBaseXiBrv& B) {
    return B.FXiDatesStage = new TXiDatesStage(Recu(B.FXiStage));
}

TXiClientServeur_* C::XiDomaineProfessionnel(TBaseXiBrv& B) {
    return B.FXiDomaineProfessionnel = new TXiDomaineProfessionnel;
}

TXiClientServeur_* C::XiEntreprise(TBaseXiBrv& B) {
    return B.FXiEntreprise = new TXiEntreprise(Recu(B.FXiCompagnieAssurance), Recu(B.FXiCoordonnees),
                                               Recu(B.FXiDomaineProfessionnel), Recu(B.FXiSiegeSocial));
}

TXiClientServeur_* C::XiFonctionEntreprise(TBaseXiBrv& B) {
    return B.FXiFonctionEntreprise = new TXiFonctionEntreprise;
}

TXiClientServeur_* C::XiMaitreDeStage(TBaseXiBrv& B) {
    TypeTablesMaitreDeStage tables;
    tables.Authentifiants = Recu(B.FXiAuthentifiant);
    tables.Civilites = Recu(B.FXiCivilite);
    tables.Coordonnees = Recu(B.FXiCoordonnees);
    tables.Entreprises = Recu(B.FXiEntreprise);
    tables.Fonctions = Recu(B.FXiFonctionEntreprise);
    return B.FXiMaitreDeStage = new TXiMaitreDeStage(tables);
}

TXiClientServeur_* C::XiMetier(TBaseXiBrv& B) {
    return B.FXiMetier = new TXiMetier;
}

TXiClientServeur_* C::XiOffreDeStage(TBaseXiBrv& B) {
    return B.FXiOffreDeStage =
               new TXiOffreDeStage(Recu(B.FXiEntreprise), Recu(B.FXiSujetDeStage), Recu(B.FXiTypeDeStage));
}

TXiClientServeur_* C::XiRelationEntrepriseMetier(TBaseXiBrv& B) {
    return B.FXiRelationEntrepriseMetier =
               new TXiRelationEntrepriseMetier(Recu(B.FXiEntreprise), Recu(B.FXiMetier));
}

TXiClientServeur_* C::XiRelationSessionDeStageRessource(TBaseXiBrv& B) {
    return B.FXiRelationSessionDeStageRessource = new TXiRelationSessionDeStageRessource(
               Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiSessionDeStage));
}

TXiClientServeur_* C::XiRelationStageMaitreDeStage(TBaseXiBrv& B) {
    return B.FXiRelationStageMaitreDeStage =
               new TXiRelationStageMaitreDeStage(Recu(B.FXiMaitreDeStage), Recu(B.FXiStage));
}

TXiClientServeur_* C::XiRelationStagePeriodeNotation(TBaseXiBrv& B) {
    return B.FXiRelationStagePeriodeNotation =
               new TXiRelationStagePeriodeNotation(Recu(B.FXiPeriodeNotation), Recu(B.FXiStage));
}

TXiClientServeur_* C::XiRelationStageProfesseur(TBaseXiBrv& B) {
    return B.FXiRelationStageProfesseur =
               new TXiRelationStageProfesseur(Recu(B.FXiProfesseur), Recu(B.FXiStage));
}

TXiClientServeur_* C::XiSessionDeStage(TBaseXiBrv& B) {
    return B.FXiSessionDeStage = new TXiSessionDeStage(Recu(B.FXiTypeDeStage));
}

TXiClientServeur_* C::XiSessionDeStageHistorique(TBaseXiBrv& B) {
    return B.FXiSessionDeStageHistorique = new TXiSessionDeStageHistorique(Recu(B.FXiTypeDeStage));
}

TXiClientServeur_* C::XiSiegeSocial(TBaseXiBrv& B) {
    return B.FXiSiegeSocial = new TXiSiegeSocial(Recu(B.FXiCompagnieAssurance), Recu(B.FXiCoordonnees));
}

TXiClientServeur_* C::XiStage(TBaseXiBrv& B) {
    TypeTablesStage tables;
    tables.Eleves = Recu(B.FXiEleve);
    tables.Entreprises = Recu(B.FXiEntreprise);
    tables.Offres = Recu(B.FXiOffreDeStage);
    tables.Sessions = Recu(B.FXiSessionDeStage);
    tables.SessionsHistoriques = Recu(B.FXiSessionDeStageHistorique);
    tables.Sujets = Recu(B.FXiSujetDeStage);
    return B.FXiStage = new TXiStage(tables);
}

TXiClientServeur_* C::XiSujetDeStage(TBaseXiBrv& B) {
    return B.FXiSujetDeStage = new TXiSujetDeStage;
}

TXiClientServeur_* C::XiSuiviStage(TBaseXiBrv& B) {
    TypeTablesSuiviStage tables;
    tables.LettresTypes = Recu(B.FXiLettreType);
    tables.Lieux = Recu(B.FXiLieuDossier);
    tables.MaitresDeStage = Recu(B.FXiMaitreDeStage);
    tables.Objets = Recu(B.FXiObjetDossier);
    tables.Personnels = Recu(B.FXiPersonnel);
    tables.Professeurs = Recu(B.FXiProfesseur);
    tables.SMSTypes = Recu(B.FXiSMSType);
    tables.Stages = Recu(B.FXiStage);
    return B.FXiSuiviStage = new TXiSuiviStage(tables);
}

TXiClientServeur_* C::XiTypeDeStage(TBaseXiBrv& B) {
    return B.FXiTypeDeStage = new TXiTypeDeStage;
}
