#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "queries/schema/CreateursBrv.h"

using C = TCreateursBrv;

TParametresBase* C::ParametresAbsenceEleve(TBaseXiBrv& B) {
    return B.FParametresAbsenceEleve = new TParametresAbsenceEleve;
}

TParametresBase* C::ParametresContact(TBaseXiBrv& B) {
    return B.FParametresContact = new TParametresContact;
}

TParametresBase* C::ParametresGrille(TBaseXiBrv& B) {
    return B.FParametresGrille = new TParametresGrille;
}

TParametresBase* C::ParametresAnnee(TBaseXiBrv& B) {
    return B.FParametresAnnee = new TParametresAnnee(Recu(B.FParametresGrille));
}

TParametresBase* C::ParametresConfiguration(TBaseXiBrv& B) {
    return B.FParametresConfiguration = new TParametresConfiguration(Recu(B.FParametresAnnee));
}

TParametresBase* C::ParametresIdentite(TBaseXiBrv& B) {
    return B.FParametresIdentite = new TParametresIdentite;
}

TParametresBase* C::ParametresLibelle(TBaseXiBrv& B) {
    return B.FParametresLibelle = new TParametresLibelle(Recu(B.FParametresGrille));
}

TParametresBase* C::ParametresPrevisionnel(TBaseXiBrv& B) {
    return B.FParametresPrevisionnel = new TParametresPrevisionnel;
}

TParametresBase* C::ParametresRessources(TBaseXiBrv& B) {
    return B.FParametresRessources = new TParametresRessources;
}

TParametresBase* C::ParametresSite(TBaseXiBrv& B) {
    return B.FParametresSite = new TParametresSite;
}

TParametresBase* C::ParametresStatistiques(TBaseXiBrv& B) {
    return B.FParametresStatistiques = new TParametresStatistiques;
}
