#include "data/settings/ParametresBrv_Notation.h"
#include "queries/schema/CreateursBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Salle.h"

using C = TCreateursBrv;

// The outside platform's accounts are found by class name, being built in the user base's
// folder.
TXiClientServeur_* C::XiEleve(TBaseXiBrv& B) {
    TypeTablesEleve tables;
    tables.Authentifiants = Recu(B.FXiAuthentifiant);
    tables.Civilites = Recu(B.FXiCivilite);
    tables.CompagniesAssurance = Recu(B.FXiCompagnieAssurance);
    tables.DossiersMedicaux = Recu(B.FXiDossierMedical);
    tables.Coordonnees = Recu(B.FXiCoordonnees);
    tables.DivisionsGEP = Recu(B.FXiDivisionGEP);
    tables.ElevesGEP = Recu(B.FXiEleveGEP);
    tables.Etablissements = Recu(B.FXiEtablissement);
    tables.EtablissementsBase = Recu(B.FXiEtablissementBase);
    tables.Examens = Recu(B.FXiExamenScolaire);
    tables.FichiersExternes = Recu(B.FXiFichierExterne);
    tables.RazeVer = TableDeNomClasse(B, u"TXiRazeVer");
    tables.MEF = Recu(B.FXiMEF);
    tables.MotifsDeSortie = Recu(B.FXiMotifDeSortie);
    tables.Mutuelles = Recu(B.FXiMutuelle);
    tables.Pays = Recu(B.FXiPays);
    tables.Provenances = Recu(B.FXiProvenance);
    tables.RaisonsNonCotisation = Recu(B.FXiRaisonNonCotisationMutuelle);
    tables.RegimesEleve = Recu(B.FXiRegimeEleve);
    tables.RegimesSortie = Recu(B.FXiRegimeSortie);
    tables.StatutsEleve = Recu(B.FXiStatutEleve);
    tables.Villes = Recu(B.FXiVille);
    return B.FXiEleve = new TXiEleve(tables);
}

TXiClientServeur_* C::XiGroupe(TBaseXiBrv& B) {
    return B.FXiGroupe = new TXiGroupe(Recu(B.FParametresNotation), Recu(B.FXiContrat), Recu(B.FXiGroupeGEP),
                                       Recu(B.FXiNiveau));
}

TXiClientServeur_* C::XiModificationRessource(TBaseXiBrv& B) {
    return B.FXiModificationRessource = new TXiModificationRessource(
               Recu(B.FXiClasse), Recu(B.FXiEleve), Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse), Recu(B.FXiPersonnel),
               Recu(B.FXiProfesseur), Recu(B.FXiResponsable), Recu(B.FXiSalle));
}

TXiClientServeur_* C::XiRelationEleveResponsable(TBaseXiBrv& B) {
    return B.FXiRelationEleveResponsable =
               new TXiRelationEleveResponsable(Recu(B.FXiEleve), Recu(B.FXiLienParente), Recu(B.FXiResponsable));
}

TXiClientServeur_* C::XiRelationGroupeComposante(TBaseXiBrv& B) {
    return B.FXiRelationGroupeComposante =
               new TXiRelationGroupeComposante(Recu(B.FXiClasse), Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse));
}

TXiClientServeur_* C::XiRelationMatiereEleve(TBaseXiBrv& B) {
    return B.FXiRelationMatiereEleve = new TXiRelationMatiereEleve(Recu(B.FXiEleve), Recu(B.FXiMatiere));
}

TXiClientServeur_* C::XiRelationRessourceEleve(TBaseXiBrv& B) {
    return B.FXiRelationRessourceEleve = new TXiRelationRessourceEleve(Recu(B.FXiClasse), Recu(B.FXiEleve),
                                                                       Recu(B.FXiGroupe), Recu(B.FXiPartieDeClasse));
}

TXiClientServeur_* C::XiResponsable(TBaseXiBrv& B) {
    TypeTablesResponsable tables;
    tables.Authentifiants = Recu(B.FXiAuthentifiant);
    tables.Civilites = Recu(B.FXiCivilite);
    tables.Coordonnees = Recu(B.FXiCoordonnees);
    tables.RazeVer = TableDeNomClasse(B, u"TXiRazeVer");
    tables.Professions = Recu(B.FXiProfession);
    tables.Situations = Recu(B.FXiSituation);
    return B.FXiResponsable = new TXiResponsable(tables);
}
