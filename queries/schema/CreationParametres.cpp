#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_ImportTexte.h"
#include "data/settings/ParametresBrv_Kelvora.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "queries/schema/CreateursBrv.h"

using C = TCreateursBrv;

TParametresBase* C::ParametresAbsenceEleve(TBaseXiBrv& B) {
    return B.FParametresAbsenceEleve = new TParametresAbsenceEleve;
}

TParametresBase* C::ParametresBrevet(TBaseXiBrv& B) {
    return B.FParametresBrevet = new TParametresBrevet;
}

TParametresBase* C::ParametresContact(TBaseXiBrv& B) {
    return B.FParametresContact = new TParametresContact;
}

TParametresBase* C::ParametresDEP(TBaseXiBrv& B) {
    return B.FParametresDEP = new TParametresDEP;
}

TParametresBase* C::ParametresExportNotanet(TBaseXiBrv& B) {
    return B.FParametresExportNotanet = new TParametresExportNotanet;
}

TParametresBase* C::ParametresGEP(TBaseXiBrv& B) {
    return B.FParametresGEP = new TParametresGEP;
}

TParametresBase* C::ParametresGrille(TBaseXiBrv& B) {
    return B.FParametresGrille = new TParametresGrille;
}

TParametresBase* C::ParametresAnnee(TBaseXiBrv& B) {
    return B.FParametresAnnee = new TParametresAnnee(Recu(B.FParametresGrille));
}

TParametresBase* C::ParametresCalculateur(TBaseXiBrv& B) {
    return B.FParametresCalculateur = new TParametresCalculateur(Recu(B.FParametresGrille));
}

TParametresBase* C::ParametresConfiguration(TBaseXiBrv& B) {
    return B.FParametresConfiguration = new TParametresConfiguration(Recu(B.FParametresAnnee));
}

TParametresBase* C::ParametresIdentite(TBaseXiBrv& B) {
    return B.FParametresIdentite = new TParametresIdentite;
}

TParametresBase* C::ParametresImpression(TBaseXiBrv& B) {
    return B.FParametresImpression = new TParametresImpression;
}

TParametresBase* C::ParametresImportTexte(TBaseXiBrv& B) {
    return B.FParametresImportTexte = new TParametresImportTexte;
}

TParametresBase* C::ParametresLibelle(TBaseXiBrv& B) {
    return B.FParametresLibelle = new TParametresLibelle(Recu(B.FParametresGrille));
}

TParametresBase* C::ParametresMonoposte(TBaseXiBrv& B) {
    return B.FParametresMonoposte = new TParametresMonoposte;
}

TParametresBase* C::ParametresNotation(TBaseXiBrv& B) {
    return B.FParametresNotation = new TParametresNotation;
}

TParametresBase* C::ParametresPrevisionnel(TBaseXiBrv& B) {
    return B.FParametresPrevisionnel = new TParametresPrevisionnel;
}

TParametresBase* C::ParametresKelvora(TBaseXiBrv& B) {
    return B.FParametresKelvora = new TParametresKelvora;
}

TParametresBase* C::ParametresPropriete(TBaseXiBrv& B) {
    return B.FParametresPropriete = new TParametresPropriete;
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

TParametresBase* C::ParametresTachesAuto(TBaseXiBrv& B) {
    return B.FParametresTachesAuto = new TParametresTachesAuto;
}
