#include "users/CatalogueDroitsFonctionnels.h"

namespace {

constexpr TypeDroitFonct B = tdf_Boolean;
constexpr TypeDroitFonct N = tdf_IntegerPUD;
constexpr TypeDroitFonct G = tdf_BooleanGlobalCategorie;

// The hidden switch of a category with global management, always declared first.
#define GLOBALE(lecture, vrai, faux) {"GlobalCategorie", u"GlobalCategorie", 1, "", G, "-", lecture, vrai, faux}

// The six week-count rights shared by the three week-management categories; the modifiable
// ones only where modification is possible.
#define SEMAINES_CONSULTABLES                                                                                     \
    {"MLimiteSem", u"Limiter le nombre de semaines consultables", 1, "", B, "", "!T94", "W0", "W0"},              \
    {"NAvantSem", u" semaines consultables avant la semaine en cours", 2, "MLimiteSem", N, "", "#0", "W1", ""},   \
    {"OApresSem", u" semaines consultables après la semaine en cours", 2, "MLimiteSem", N, "", "#1", "W2", ""}
#define SEMAINES_MODIFIABLES                                                                                      \
    {"PModifLimiteSem", u"Limiter le nombre de semaines modifiables", 1, "", B, "", "!T180", "W3", "W3"},         \
    {"QModifAvantSem", u" semaines modifiables avant la semaine en cours", 2, "PModifLimiteSem", N, "-", "#2",    \
     "W4", ""},                                                                                                   \
    {"RModifApresSem", u" semaines modifiables après la semaine en cours", 2, "PModifLimiteSem", N, "", "#3",     \
     "W5", ""}

const TypeDescriptionDroit Matieres[] = {
    {"ZCreer", u"Créer", 1, "", B, "", "E3", "+E3", "-E3"},
    {"YModifier", u"Modifier", 1, "", B, "", "E4", "+E4", "-E4"},
    {"XSupprimer", u"Supprimer", 1, "", B, "", "E5", "+E5", "-E5"},
};
const TypeDescriptionDroit MatieresConsult[] = {
    {"ContraintesVoir", u"Consulter les contraintes et poids pédagogiques", 1, "", B, "", "E2", "+E1,2", "-E2"},
};
const TypeDescriptionDroit Professeurs[] = {
    {"ZCreer", u"Créer", 1, "", B, "", "E29&E30-33", "+E29-33", "-E29-33"},
    {"YModifier", u"Modifier", 1, "", B, "", "E34", "+E34-45 -E39@!E19 -E45@!E20", "-E34-45"},
    {"XSupprimer", u"Supprimer", 1, "", B, "", "E46", "+E46", "-E46"},
    {"ServiceProfVoir", u"Consulter le récapitulatif des services", 1, "", B, "", "E22", "+E6,22", "-E22"},
    {"VSProfVoir", u"Consulter les VS", 1, "", B, "", "E19-21", "+E6,19-21 +E39,45@E34", "-E19-21,39,45"},
};
const TypeDescriptionDroit ProfesseursConsult[] = {
    GLOBALE("T164", "+T164 +dE6,16,17,19-28", "-E16,17,19-28 -T164"),
    {"ServiceProfVoir", u"Consulter le récapitulatif des services", 1, "", B, "", "E22", "+E6,22", "-E22"},
    {"VSProfVoir", u"Consulter les VS", 1, "", B, "", "E19-21", "+E6,19-21", "-E19-21"},
    {"IdentVoir", u"Consulter les informations personnelles", 1, "", B, "", "E16,17", "+E6,16,17", "-E16,17"},
    {"StatProfVoir", u"Consulter les statistiques", 1, "", B, "", "E23-25", "+E6,23-25", "-E23-25"},
    {"CoursVoirProf", u"Consulter les cours", 1, "", B, "", "E26-28", "+E6,26-28", "-E26-28"},
};
const TypeDescriptionDroit ProfesseursDeProf[] = {
    {"OCtrIndispMesVoir", u"Consulter mes contraintes et indisponibilités", 1, "", B, "", "E11,14", "+E6,11,14",
     "-E11,14,31,33,40,42,43"},
    {"EMesIndisCtrGerer", u"Saisir mes contraintes et indisponibilités", 1, "", B, "", "?E31,33,42,43",
     "+E6,11,14,27,31,33,40,42,43", "-E31,33,40,42,43"},
    {"AEquipeVoir", u"Consulter les données des professeurs de mon équipe (prof.principal)", 1, "", B, "",
     "?E9,12,15,18,21,25,28", "+E6 +dE9,12,15,18,21,25,28", "-E9,12,15,18,21,25,28"},
    {"BIdentEquipeVoir", u"Informations personnelles", 2, "AEquipeVoir", B, "", "E18", "+E6,18", "-E18"},
    {"CStatEquipeVoir", u"Statistiques", 2, "AEquipeVoir", B, "", "E25", "+E6,25", "-E25"},
    {"DCoursEquipeVoir", u"Cours", 2, "AEquipeVoir", B, "", "E28", "+E6,28", "-E28"},
    {"ECtrIndispEquipeVoir", u"Contraintes et indisponibilités", 2, "AEquipeVoir", B, "", "E12,15", "+E6,12,15",
     "-E12,15"},
    {"FInfosProfEquipeVoir", u"VS", 2, "AEquipeVoir", B, "", "E21", "+E6,21", "-E21"},
    {"HEquipeVoir", u"Consulter les données des autres professeurs", 1, "", B, "", "?E7,10,13,16,19,23,26",
     "+E6,7,10,13,16,23,26", "-E7,10,13,16,19,23,26"},
    {"IIdentAutreVoir", u"Informations personnelles", 2, "HEquipeVoir", B, "", "E16", "+E6,16", "-E16"},
    {"JStatAutreVoir", u"Statistiques", 2, "HEquipeVoir", B, "", "E23", "+E6,23", "-E23"},
    {"KCoursAutreVoir", u"Cours", 2, "HEquipeVoir", B, "", "E26", "+E6,26", "-E26"},
    {"LCtrIndispAutreVoir", u"Contraintes et indisponibilités", 2, "HEquipeVoir", B, "", "E10,13", "+E6,10,13",
     "-E10,13"},
    {"MInfosProfAutreVoir", u"VS", 2, "HEquipeVoir", B, "", "E19", "+E6,19", "-E19"},
    {"ServiceProfVoir", u"Consulter le récapitulatif des services", 1, "", B, "", "E22", "+E6,22", "-E22"},
};
const TypeDescriptionDroit Classes[] = {
    {"ZCreer", u"Créer", 1, "", B, "", "E53", "+E53", "-E53"},
    {"YModifier", u"Modifier", 1, "", B, "", "E54", "+E54-57", "-E54-57"},
    {"XSupprimer", u"Supprimer", 1, "", B, "", "E58", "+E58", "-E58"},
    {"ServiceClasseVoir", u"Consulter le récapitulatif des services", 1, "", B, "", "E52", "+E47,52", "-E52"},
};
const TypeDescriptionDroit ClassesConsult[] = {
    {"ServiceClasseVoir", u"Consulter le récapitulatif des services", 1, "", B, "", "E52", "+E47,52", "-E52"},
};
const TypeDescriptionDroit Eleves[] = {
    {"ZCreer", u"Créer", 1, "", B, "", "E62&E130", "+E62,130", "-E62,130"},
    {"YModifier", u"Modifier", 1, "", B, "", "E63", "+E63-66,131,132 +T168,169", "-E63-66,131,132 -T168,169"},
    {"AffectationModif", u"Affecter aux classes et parties", 2, "YModifier", B, "", "E66|?T168,169",
     "+E66 +T168,169", "-E66 -T168,169"},
    {"GaveAffectationModif", u"Uniquement aux parties liées à l'accompagnement personnalisé", 3,
     "AffectationModif", B, "", "T169&!T168&!E66", "-E66 -T168 +T169", "+E66 +T168,169"},
    {"XSupprimer", u"Supprimer", 1, "", B, "", "E67&E133", "+E67,133", "-E67,133"},
};
const TypeDescriptionDroit ElevesDeProf[] = {
    {"AffectationModif", u"Affecter aux parties", 1, "", B, "", "?T168,169", "+T168,169", "-T168,169"},
    {"GaveAffectationModif", u"Uniquement aux parties liées à l'accompagnement personnalisé", 2,
     "AffectationModif", B, "", "T169&!T168", "+T169 -T168", "+T168,169"},
};
const TypeDescriptionDroit ElevesConsult[] = {
    GLOBALE("E59", "+dE59-61,128,129", "-E59-61,128,129"),
    {"IdentVoir", u"Informations personnelles élèves et responsables", 1, "", B, "", "E61,129", "+E59,61,129",
     "-E61,129"},
};
const TypeDescriptionDroit Salles[] = {
    {"VoirOngletSalle", u"Voir l'onglet Salles", 1, "", B, "", "T162", "+E72-77,140-142 +T68,80,81,162",
     "-E72-77,140-142 -T68,80,81,162"},
    {"ZCreer", u"Créer", 2, "VoirOngletSalle", B, "", "E72", "+E72", "-E72"},
    {"YModifier", u"Modifier", 2, "VoirOngletSalle", B, "", "E73", "+E73-76", "-E73-76"},
    {"XSupprimer", u"Supprimer", 2, "VoirOngletSalle", B, "", "E77", "+E77", "-E77"},
    {"GererGroupeSalle", u"Gérer les groupes de salles", 2, "VoirOngletSalle", B, "", "E140-142&T68",
     "+E140-142 +T68", "-E140-142 -T68"},
    {"RechercherSalle", u"Rechercher une salle", 2, "VoirOngletSalle", B, "", "T80", "+T80", "-T80,81"},
    {"ReserverSalle", u"Réserver une salle", 3, "RechercherSalle", B, "", "T80,81", "+T80,81", "-T81"},
};
const TypeDescriptionDroit SallesConsult[] = {
    GLOBALE("T162", "+T162", "-T162"),
};
const TypeDescriptionDroit SallesDeProf[] = {
    {"VoirOngletSalle", u"Voir l'onglet Salles", 1, "", B, "", "T162", "+T162", "-T162,80"},
    {"RechercherSalle", u"Rechercher une salle", 2, "VoirOngletSalle", B, "", "T80", "+T80", "-T80"},
};
const TypeDescriptionDroit Cours[] = {
    {"AccesOngletCours", u"Voir l'onglet Cours", 1, "", B, "", "T163", "+T163", "-T163"},
    {"ZCreer", u"Créer", 1, "", B, "", "E82", "+E82", "-E82"},
    {"YModifier", u"Modifier", 1, "", B, "", "E83", "+E83-95", "-E83-95"},
    {"CaracModif", u"Contenu et caractéristiques", 2, "YModifier", B, "", "E84-86,89-95", "+E84-86,89-95",
     "-E84-86,89-95"},
    {"PlaceModif", u"Place et durée", 2, "YModifier", B, "", "E87,88", "+E87,88", "-E87,88"},
    {"XSupprimer", u"Supprimer", 1, "", B, "", "E96", "+E96", "-E96"},
};
const TypeDescriptionDroit CoursConsult[] = {
    {"AccesOngletCours", u"Voir l'onglet Cours", 1, "", B, "", "T163", "+T163", "-T163"},
};
const TypeDescriptionDroit Previsionnel[] = {
    GLOBALE("T46", "+dT46-51", "-T46-51"),
};
const TypeDescriptionDroit Rencontres[] = {
    GLOBALE("T1", "+dT1-30,73-75", "-T1-30,73-75"),
    {"ZCreer", u"Créer", 1, "", B, "", "T11&T8,12", "+T8,11,12", "-T8,11,12"},
    {"YModifier", u"Modifier", 1, "", B, "", "T13", "+T9,13-28", "-T9,13-28"},
    {"ProfsDIModif", u"Desiderata et indisponibilités des professeurs", 2, "YModifier", B, "", "T15,17,22,23",
     "+T15,17,22,23", "-T15,17,22,23"},
    {"RespDIModif", u"Desiderata et indisponibilités des responsables", 2, "YModifier", B, "", "T16,18,24,25",
     "+T16,18,24,25", "-T16,18,24,25"},
    {"XSupprimer", u"Supprimer", 1, "", B, "", "T29&T10,30", "+T10,29,30", "-T10,29,30"},
};
const TypeDescriptionDroit RencontresConsult[] = {
    GLOBALE("T1", "+dT1-30,73-75", "-T1-30,73-75"),
};
const TypeDescriptionDroit RencontresDeProf[] = {
    GLOBALE("T7", "+T7", "-T1-30,73-75"),
    {"EModifierMesDIProfs", u"Saisir durée, mes desiderata et indisponibilités", 1, "", B, "", "T22,23,27",
     "+T22,23,27", "-T22,23,27"},
    {"FModifierMesDIResps", u"Saisir les desiderata et indisponibilités de mes responsables", 1, "", B, "",
     "T24,25", "+T24,25", "-T24,25"},
    {"VoirAutresRencontres", u"Consulter les rencontres des autres professeurs", 1, "", B, "", "T1", "+T1-6",
     "-T1-6"},
};
const TypeDescriptionDroit ConseilsDeClasses[] = {
    GLOBALE("T31", "+dT31-45,76-78", "-T31-45,76-78"),
    {"ZCreer", u"Créer", 1, "", B, "", "T35&T32", "+T32,35", "-T32,35"},
    {"YModifier", u"Modifier", 1, "", B, "", "T36", "+T33,36-44", "-T33,36-44"},
    {"XSupprimer", u"Supprimer", 1, "", B, "", "T45&T34", "+T34,45", "-T34,45"},
};
const TypeDescriptionDroit ConseilsDeClassesConsult[] = {
    GLOBALE("T31", "+dT31-45,76-78", "-T31-45,76-78"),
};
const TypeDescriptionDroit GestionParSemaine[] = {
    GLOBALE("T89", "G", "G"),
    SEMAINES_CONSULTABLES,
    SEMAINES_MODIFIABLES,
    {"ProfAbsRemp", u"Gérer les absences et les remplacements des professeurs", 1, "", B, "", "T82,84,86",
     "+T82,84,86", "-T84,86"},
    {"ClasseAbs", u"Gérer les absences des classes", 1, "", B, "", "T82,85", "+T82,85", "-T85"},
    {"ModifCours", u"Gérer les cours", 1, "", B, "", "T82,87,88", "+T82,87,88,170,185-187",
     "-T87,88,170,185-187"},
    {"MemoCoursModif", u"Gérer les mémos des cours", 1, "", B, "", "T185-187", "+T185-187", "-T185-187"},
    {"RecapRempl", u"Consulter le récapitulatif des remplacements", 1, "", B, "", "T99", "+T89,99", "-T99"},
    {"NonAssCours", u"Consulter les cours non assurés", 1, "", B, "", "T105", "+T89,105-107", "-T105-107"},
    {"VolHoraire", u"Consulter les volumes horaires", 1, "", B, "", "T101", "+T89,101-104", "-T101-104"},
    {"Stat", u"Consulter les statistiques", 1, "", B, "", "T100", "+T89,100", "-T100"},
    {"MotifAbs", u"Masquer les motifs d'absence des professeurs", 1, "", B, "", "!E117", "-E117-119",
     "+E117-119"},
    {"RechercherSalle", u"Rechercher une salle", 1, "", B, "", "T177", "+T177", "-T167,177"},
    {"ReserverSalle", u"Réserver une salle", 2, "RechercherSalle", B, "", "T167,177", "+T167,177", "-T167"},
    {"CreneauRechercher", u"Rechercher un créneau libre", 1, "", B, "", "T178", "+T178", "-T178,179"},
    {"ACreneauReserver", u"Réserver un créneau libre", 2, "CreneauRechercher", B, "", "T178,179", "+T178,179",
     "-T179"},
};
const TypeDescriptionDroit GestionParSemaineDeProf[] = {
    GLOBALE("T89", "G", "G"),
    SEMAINES_CONSULTABLES,
    SEMAINES_MODIFIABLES,
    {"DTlxEquipe", u"Consulter les TLX à la semaine des profs de mon équipe (prof.princ.)", 1, "", B, "", "T98",
     "+T89,98", "-T92,98"},
    {"KAbsEquipe", u"Consulter les absences des profs de mon équipe (prof.princ.)", 2, "DTlxEquipe", B, "", "T92",
     "+T89,92", "-T92"},
    {"ETlxAutre", u"Consulter les TLX à la semaine des autres professeurs", 1, "", B, "", "T96", "+T89,96",
     "-T90,96"},
    {"LAbsAutre", u"Consulter les absences des autres professeurs", 2, "ETlxAutre", B, "", "T90", "+T89,90",
     "-T90"},
    {"FRechercherSalle", u"Rechercher une salle", 1, "", B, "", "T177", "+T177", "-T167,170,177"},
    {"GReserverSalle", u"Réserver une salle", 2, "FRechercherSalle", B, "", "T167,177", "+T167,177",
     "-T167,170"},
    {"MSalleMesCours", u"Modifier les salles de ses cours (parmi les réservables)", 3, "GReserverSalle", B, "",
     "T170", "+T167,170,177", "-T170"},
    {"HCreneauRechercher", u"Rechercher un créneau libre", 1, "", B, "", "T178", "+T178", "-T178,179"},
    {"ICreneauReserver", u"Réserver un créneau libre", 2, "HCreneauRechercher", B, "", "T178,179", "+T178,179",
     "-T179"},
    {"OMesMemoMod", u"Modifier les mémos de mes cours", 1, "", B, "", "T186", "+T186", "-T186,187"},
    {"PEquipeMemoMod", u"Modifier les mémos des cours de mon équipe (prof.princ.)", 2, "OMesMemoMod", B, "",
     "T187", "+T187", "-T187"},
};
const TypeDescriptionDroit GestionParSemaineConsult[] = {
    GLOBALE("T89", "G", "G"),
    SEMAINES_CONSULTABLES,
    {"ERecapRempl", u"Consulter le récapitulatif des remplacements", 1, "", B, "", "T99", "+T89,99", "-T99"},
    {"FNonAssCours", u"Consulter les cours non assurés", 1, "", B, "", "T105", "+T89,105-107", "-T105-107"},
    {"HVolHoraire", u"Consulter les volumes horaires", 1, "", B, "", "T101", "+T89,101-104", "-T101-104"},
    {"GStat", u"Consulter les statistiques", 1, "", B, "", "T100", "+T89,100", "-T100"},
    {"AMotifAbs", u"Masquer les motifs d'absence des professeurs", 1, "", B, "", "!E117", "-E117", "+E117"},
    {"IRechercherSalle", u"Rechercher une salle", 1, "", B, "", "T177", "+T177", "-T167,177"},
    {"JCreneauRechercher", u"Rechercher un créneau libre", 1, "", B, "", "T178", "+T178", "-T178,179"},
};
const TypeDescriptionDroit CourriersSMS[] = {
    GLOBALE("T62|T157", "+dT52-64,147-159", "-T52-64,147-159"),
    {"ACourrierType", u"Rédaction des lettres types", 1, "", B, "", "T52-54,62,63", "+T52-54,62,63", "-T52-54"},
    {"BGererCourrier", u"Envoi des courriers", 1, "", B, "", "T55-59", "+T55-59", "-T55-59"},
    {"DSMSType", u"Rédaction de SMS types", 1, "", B, "", "T147-149,157,158", "+T147-149,157,158", "-T147-149"},
    {"BGererSMS", u"Envoi des SMS", 1, "", B, "", "T150-154", "+T150-154", "-T150-154"},
};
const TypeDescriptionDroit CourriersSMSConsult[] = {
    GLOBALE("T62|T157", "+dT52-64,147-159", "-T52-64,147-159"),
    {"AVoirCourrierType", u"Consulter les lettres types", 1, "", B, "", "T62,63", "+T62,63", "-T63"},
    {"BVoirCourrierEnvoye", u"Consulter les courriers envoyés", 1, "", B, "", "T62,64", "+T62,64", "-T64"},
    {"DVoirSMSType", u"Consulter les SMS types", 1, "", B, "", "T157,158", "+T157,158", "-T158"},
    {"EVoirSMSEnvoye", u"Consulter les SMS envoyés", 1, "", B, "", "T157,159", "+T157,159", "-T159"},
};
const TypeDescriptionDroit Generalites[] = {
    {"WAutoCours", u"Placer et optimiser les cours (Mode exclusif)", 1, "", B, "", "T69-71", "+T69-71", "-T69-71"},
    {"TAutoCoursPermanence", u"Optimiser les permanences (Mode exclusif)", 1, "", B, "", "T72", "+T72", "-T72"},
    {"UAutoRencontres", u"Placer et optimiser les rencontres (Mode exclusif)", 1, "", B, "T1", "T73-75", "+T73-75",
     "-T73-75"},
    {"VAutoConseils", u"Placer et optimiser les conseils (Mode exclusif)", 1, "", B, "T31", "T76-78", "+T76-78",
     "-T76-78"},
};
const TypeDescriptionDroit GeneralitesConsult[] = {
    {"Imprimer", u"Imprimer", 1, "", B, "", "T142", "+T142", "-T142"},
    {"PDF", u"Génération fichier PDF", 1, "", B, "", "T143", "+T143,144", "-T143,144"},
    {"pDFImprimable", u"Fichier PDF Imprimable", 2, "PDF", B, "", "T144", "+T144", "-T144"},
    {"EMail", u"Envoi des E-mails", 1, "", B, "", "T181", "+T181", "-T181"},
};
const TypeDescriptionDroit ImportExport[] = {
    GLOBALE("?T117-127", "+T176,117,118,120-125,127", "-T117,118,120-125,127"),
    {"AImport", u"Gestion des fonctions d'import", 1, "", B, "", "?T117-121", "+T176,117,118,120,121",
     "-T117,118,120,121"},
    {"BImportSTS", u"Import depuis STSWEB (Mode Exclusif)", 2, "AImport", B, "", "?T117,121", "+T176,117,121",
     "-T117,121"},
    {"CImportSCO", u"Import depuis SIECLE (SCONET) (Mode Exclusif)", 2, "AImport", B, "", "T118", "+T118", "-T118"},
    {"DImportASCII", u"Import de fichiers texte, LDAP, SQL", 2, "AImport", B, "", "T120", "+T120", "-T120"},
    {"FImport", u"Gestion des fonctions d'export", 1, "", B, "", "?T122-127", "+T176,122-125,127", "-T122-125,127"},
    {"JVAExport", u"Export vers VARENTA (Mode Exclusif)", 2, "FImport", B, "", "T124", "+T124", "-T124"},
    {"GExportSTS", u"Export vers STSWEB (Mode Exclusif)", 2, "FImport", B, "", "?T122,127", "+T176,122,127",
     "-T122,127"},
    {"HExportSCO", u"Export vers SIECLE (SCONET) (Mode Exclusif)", 2, "FImport", B, "", "T123", "+T123", "-T123"},
    {"IASCIIExport", u"Export en fichiers texte", 2, "FImport", B, "", "T125", "+T125", "-T125"},
};
const TypeDescriptionDroit STSweb[] = {
    GLOBALE("T176", "+T117,121,122,127,176", "-T117,121,122,127,176"),
    {"BImportSTS", u"Import depuis STSWEB (Mode Exclusif)", 1, "", B, "", "?T117,121", "+T176,117,121",
     "-T117,121"},
    {"GExportSTS", u"Export vers STSWEB (Mode Exclusif)", 1, "", B, "", "?T122,127", "+T122,127", "-T122,127"},
};
const TypeDescriptionDroit Parametres[] = {
    {"YModifier", u"Modifier des paramètres", 1, "", B, "", "E98", "+E98-106,111,112,114,115",
     "-E98-106,111,112,114,115"},
    {"IdentPModif", u"Modifier l'identité et l'en-tête de l'établissement", 2, "YModifier", B, "", "E99", "+E99",
     "-E99"},
    {"HorairePModif", u"Modifier les horaires", 2, "YModifier", B, "", "E102", "+E102", "-E102"},
    {"MiJourPModif", u"Modifier la mi-journée", 2, "YModifier", B, "", "E103", "+E103", "-E103"},
    {"DemiPModif", u"Modifier la demi-pension", 2, "YModifier", B, "", "E104", "+E104", "-E104"},
    {"RecrePModif", u"Modifier les pauses", 2, "YModifier", B, "", "E105", "+E105", "-E105"},
    {"SitePModif", u"Gérer les sites", 2, "YModifier", B, "", "E106,112,115", "+E106,112,115", "-E106,112,115"},
    {"AnneePModif", u"Modifier l'année scolaire (Mode exclusif)", 2, "YModifier", B, "", "E100", "+E100", "-E100"},
    {"PeriodePModif", u"Gérer les périodes (Mode exclusif)", 2, "YModifier", B, "", "E101,111,114",
     "+E101,111,114", "-E101,111,114"},
};

#undef GLOBALE
#undef SEMAINES_CONSULTABLES
#undef SEMAINES_MODIFIABLES

const TypeDescriptionCategorieDroits Categories[] = {
    {LCA_Matieres, "TMatieresDroitsFonctionnels", false, u"Gestion des matières", Matieres},
    {LCA_Professeurs, "TProfesseursDroitsFonctionnels", false, u"Gestion des professeurs", Professeurs},
    {LCA_Classes, "TClassesDroitsFonctionnels", false, u"Gestion des classes/groupes et parties", Classes},
    {LCA_Eleves, "TElevesDroitsFonctionnels", false, u"Gestion des élèves", Eleves},
    {LCA_Salles, "TSallesDroitsFonctionnels", false, u"Gestion des salles", Salles},
    {LCA_Cours, "TCoursDroitsFonctionnels", false, u"Gestion des cours", Cours},
    {LCA_Previsionnel, "TPrevisionnelDroitsFonctionnels", true, u"Gestion de la prérentrée", Previsionnel},
    {LCA_Rencontres, "TRencontresDroitsFonctionnels", true, u"Gestion des rencontres", Rencontres},
    {LCA_ConseilsDeClasses, "TConseilsDeClassesDroitsFonctionnels", true, u"Gestion des conseils de classe",
     ConseilsDeClasses},
    {LCA_GestionParSemaine, "TGestionParSemaineDroitsFonctionnels", true,
     u"Gestion de l'emploi du temps à la semaine et des absences", GestionParSemaine},
    {LCA_CourriersSMS, "TCourriersSMSDroitsFonctionnels", true, u"Gestion des courriers et des SMS", CourriersSMS},
    {LCA_Generalites, "TGeneralitesDroitsFonctionnels", false, u"Gestion des fonctions de calcul", Generalites},
    {LCA_ImportExport, "TImportExportDroitsFonctionnels", true, u"Gestion de l'import et l'export", ImportExport},
    {LCA_Parametres, "TParametresDroitsFonctionnels", false, u"Autorisations concernant les paramètres", Parametres},
    {LCA_STSweb, "TSTSwebDroitsFonctionnels", true, u"Gestion STSWEB", STSweb},
    {LCA_Matieres_Consult, "TMatieresDroitsFonctionnelsConsult", false, u"Accès aux matières", MatieresConsult},
    {LCA_Professeurs_Consult, "TProfesseursDroitsFonctionnelsConsult", true, u"Accès aux professeurs",
     ProfesseursConsult},
    {LCA_Classes_Consult, "TClassesDroitsFonctionnelsConsult", false, u"Accès aux classes/groupes et parties",
     ClassesConsult},
    {LCA_Eleves_Consult, "TElevesDroitsFonctionnelsConsult", true, u"Accès aux élèves", ElevesConsult},
    {LCA_Salles_Consult, "TSallesDroitsFonctionnelsConsult", true, u"Accès aux salles", SallesConsult},
    {LCA_Cours_Consult, "TCoursDroitsFonctionnelsConsult", false, u"Accès aux cours", CoursConsult},
    {LCA_Previsionnel_Consult, "TPrevisionnelDroitsFonctionnelsConsult", true, u"Accès à la prérentrée",
     Previsionnel},
    {LCA_Rencontres_Consult, "TRencontresDroitsFonctionnelsConsult", true, u"Accès aux rencontres",
     RencontresConsult},
    {LCA_ConseilsDeClasses_Consult, "TConseilsDeClassesDroitsFonctionnelsConsult", true,
     u"Accès aux conseils de classe", ConseilsDeClassesConsult},
    {LCA_GestionParSemaine_Consult, "TGestionParSemaineDroitsFonctionnelsConsult", true,
     u"Accès à l'emploi du temps à la semaine et aux absences", GestionParSemaineConsult},
    {LCA_CourriersSMS_Consult, "TCourriersSMSDroitsFonctionnelsConsult", true, u"Accès aux courriers et aux SMS",
     CourriersSMSConsult},
    {LCA_Generalites_Consult, "TGeneralitesDroitsFonctionnelsConsult", false, u"Gestion de l'impression",
     GeneralitesConsult},
    {LCA_ImportExport_Consult, "TImportExportDroitsFonctionnelsConsult", true, u"Gestion de l'import et l'export",
     {}},
    {LCA_Parametres_Consult, "TParametresDroitsFonctionnelsConsult", false,
     u"Autorisations concernant les paramètres", {}},
    {LCA_ProfesseursDeProf, "TProfesseursDroitsFonctionnelsDeProf", false, u"Accès aux professeurs",
     ProfesseursDeProf},
    {LCA_GestionParSemaineDeProf, "TGestionParSemaineDroitsFonctionnelsDeProf", true,
     u"Accès à l'emploi du temps à la semaine et aux absences", GestionParSemaineDeProf},
    {LCA_ElevesDeProf, "TElevesDroitsFonctionnelsDeProf", false, u"Gestion des élèves", ElevesDeProf},
    {LCA_SallesDeProf, "TSallesDroitsFonctionnelsDeProf", false, u"Gestion des salles", SallesDeProf},
    {LCA_RencontresDeProf, "TRencontresDroitsFonctionnelsDeProf", true, u"Accès aux rencontres", RencontresDeProf},
};
static_assert(std::size(Categories) == size_t(LCA_RencontresDeProf) + 1);

} // namespace

const TypeDescriptionCategorieDroits* DescriptionCategorieDroits(TypeCategoriesAutorisations ACategorie) {
    if (size_t(ACategorie) >= std::size(Categories)) return nullptr;
    return &Categories[ACategorie];
}
