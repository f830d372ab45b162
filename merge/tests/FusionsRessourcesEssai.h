#pragma once
// The mergers of teachers and their links, rooms, sites and journeys registered on a run, with
// the subjects' merger and stand-ins for the other tables a teacher refers to (statuses,
// rights, constraints, logins). AIgnorerStatut leaves the source statuses it accepts out of the run.

#include "merge/tables/FusionAHE.h"
#include "merge/tables/FusionMatiere.h"
#include "merge/tables/FusionProfesseur.h"
#include "merge/tables/FusionRelationProfAHE.h"
#include "merge/tables/FusionRelationProfMatiere.h"
#include "merge/tables/FusionRelationProfsIncompatibles.h"
#include "merge/tables/FusionRelationRemplacantMatiere.h"
#include "merge/tables/FusionSalle.h"
#include "merge/tables/FusionSite.h"
#include "merge/tables/FusionTrajetSite.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

inline void AjouterFusionsRessourcesEssai(TFusionBases& AFusion,
                                          std::function<bool(const TypeStatut&)> AIgnorerStatut = {}) {
    const TypeModesFusion modes{MF_Fusion, MF_Conversion};
    AFusion.AjouterFusionTable(new TFusionAppuiEssai<TypeStatut, TXiStatut>(
        [](TXiStatut* t) { return t->IndexLibelle; }, std::move(AIgnorerStatut)));
    AFusion.AjouterFusionTable(new TFusionAppuiEssai<TypeAutorisationProfesseur, TXiAutorisationProfesseur>(
        [](TXiAutorisationProfesseur* t) { return t->IndexLibelle; }));
    AFusion.AjouterFusionTable(new TFusionMatiere(modes));
    AFusion.AjouterFusionTable(
        new TFusionAppuiEssai<TypeContraintesProfesseur, TXiContraintesProfesseur>({}));
    AFusion.AjouterFusionTable(new TFusionAppuiEssai<TypeAuthentifiant, TXiAuthentifiant>(
        [](TXiAuthentifiant* t) { return t->IndexLogin; }));
    AFusion.AjouterFusionTable(new TFusionProfesseur(modes));
    AFusion.AjouterFusionTable(new TFusionRelationProfMatiere(modes));
    AFusion.AjouterFusionTable(new TFusionRelationProfsIncompatibles(modes));
    AFusion.AjouterFusionTable(new TFusionRelationRemplacantMatiere(modes));
    AFusion.AjouterFusionTable(new TFusionAHE(modes));
    AFusion.AjouterFusionTable(new TFusionRelationProfAHE(modes));
    AFusion.AjouterFusionTable(new TFusionSalle(modes));
    AFusion.AjouterFusionTable(new TFusionSite(modes));
    AFusion.AjouterFusionTable(new TFusionTrajetSite(modes));
}
