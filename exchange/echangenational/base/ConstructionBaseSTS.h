#pragma once
// What the export's exchange tables read from the base to build their records, given as plain
// values (the records and the base's tables cannot meet in one unit). Read only.

#include "data/valuetypes/Duree.h"
#include "exchange/echangenational/base/AuxImportExport.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

namespace echange_national::base_sts {

// The allowance types read from the national data that have a code, in the table's order.
struct TTypeAHEExporte {
    uint32_t Numero = 0;
    String Code, Libelle, LibelleLong;
};
std::vector<TTypeAHEExporte> TypesAHEExportes(TBaseXiBrv* ABase);
// The export's progress range: twice the classes, the groups, courses, teachers, subjects,
// teaching services, allowance types, modalities, alternations and rooms, and 7.
int32_t NombreEtapesExport(TBaseXiBrv* ABase);

// The grid's days the export sends, Monday 1 to Sunday 7: each working day not free both
// half-days, with the start of its first place and the end of its last, in minutes of the day
// (a missing label made from 08:00, or 12:00 for an afternoon, and the places' length).
struct THoraireExporte {
    uint32_t Jour = 0;
    int32_t Debut = 0, Fin = 0;
};
std::vector<THoraireExporte> HorairesExportes(TBaseXiBrv* ABase);

// The alternations the export sends: those of one frequency whose weeks meet the active weeks
// and that frequency's weeks of the year, in the table's order, each with the Monday of every
// week it holds among both.
struct TAlternanceExportee {
    uint32_t Numero = 0;
    String Code;
    std::vector<TDateTime> Semaines;
};
std::vector<TAlternanceExportee> AlternancesExportees(TBaseXiBrv* ABase);

// A teacher's hours of the establishment's activities outside teaching (genre 0), in the order of
// his links: the activity, the hours, and whether the activity was read from the national data
// with a code (only those go to the national system).
struct TAREProfesseur {
    uint32_t AHE = 0;
    TypeDuree Heures{};
    bool Conforme = false;
};
std::vector<TAREProfesseur> AREsDuProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur);

// Each modality with the code of its national modality, or of the national modality of the
// predefined "CG" one when it has none; a modality with neither is left out.
struct TModaliteExportee {
    uint32_t Numero = 0;
    String CodeNational;
};
std::vector<TModaliteExportee> ModalitesExportees(TBaseXiBrv* ABase);

// The national code of a national subject; empty when none.
String MatriculeMatiereGEP(TBaseXiBrv* ABase, uint32_t AMatiereGEP);

// The rooms but the one that stands for no room, with their names.
struct TSalleExportee {
    uint32_t Numero = 0;
    String Nom;
};
std::vector<TSalleExportee> SallesExportees(TBaseXiBrv* ABase);
// The room group a room belongs to (the lowest-numbered one); 0 when none.
uint32_t GroupeDeSalle(TBaseXiBrv* ABase, uint32_t ASalle);

// The teachers (reserved ones left out) used in a course sent to the national system, in the
// table's order; with APlusieurs, only uses of the establishment count.
std::vector<uint32_t> ProfesseursExportes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs);
void NomPrenomProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur, String& ANom, String& APrenom);
// The function codes of the establishment's national teachers, each once, in the table's order.
std::vector<String> FonctionsProfesseursGEP(TBaseXiBrv* ABase, uint32_t AEtablissementBase);

// The establishment's classes (reserved ones left out) used in a course sent to the national
// system, in the table's order.
std::vector<uint32_t> ClassesExportees(TBaseXiBrv* ABase, uint32_t AEtablissementBase);
String NomClasse(TBaseXiBrv* ABase, uint32_t AClasse);
// The code of a national division; empty when none.
String NomDivisionGEP(TBaseXiBrv* ABase, uint32_t ADivisionGEP);

// The contracts but the one that stands for no contract, with their codes.
struct TContratExporte {
    uint32_t Numero = 0;
    String Code;
};
std::vector<TContratExporte> ContratsExportes(TBaseXiBrv* ABase);

// The groups used in a course sent (with APlusieurs, with a class of the establishment) that have
// a component, in the table's order.
std::vector<uint32_t> GroupesExportes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs);
// The base's principal establishment is private.
bool EtablissementPrincipalPrive(TBaseXiBrv* ABase);
// The group's contract; 0 for none.
uint32_t ContratGroupe(TBaseXiBrv* ABase, uint32_t AGroupe);
// A group's long label in the document: without "'", through ASCII, only letters, digits, blank,
// "-" and "_", at most 20 characters.
String LibelleLongGroupe(const String& ANom);
// The classes of the establishment a group's pupils come from, once per component link: a class
// with its head count, a class part's class with the part's (a negative count is 0).
struct TComposanteGroupe {
    uint32_t Classe = 0;
    uint32_t Effectif = 0;
};
std::vector<TComposanteGroupe> ComposantesDuGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase);

// The courses that may give services: not father courses, of normal teaching status and (with
// APlusieurs) concerning the establishment, in the table's order.
std::vector<uint32_t> CoursAServices(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs);
// One teacher of a course: its subject (the course's unless its link names one), its weighting
// coefficient (its link's, else the course's, 1 by default) and its weekly hours in the course over
// the year (a fraction of a day: the course's duration times the share of the year's weeks the
// teacher attends).
struct TProfesseurCours {
    uint32_t Professeur = 0;
    uint32_t Matiere = 0;
    double Taux = 1;
    TypeDuree Duree{};
};
// What a course gives the services: its diagnostics (all twelve, the establishment filter and the
// structures counted), whether it is a co-teaching of several teachers and subjects, its subject,
// modality, first group on the active weeks and first class, its weekly hours over the year, and
// its teachers in ascending number (the reserved one left out).
struct TCoursService {
    echange_national::TypeDiagnosticsExportCours Diagnostics = 0;
    bool CoEnseignementNProfsNMatieres = false;
    uint32_t Matiere = 0, Modalite = 0, Groupe = 0, Classe = 0;
    TypeDuree Duree{};
    std::vector<TProfesseurCours> Professeurs;
    // Where the course is, when imposed or placed: its alternation, its day (Monday 1 to Sunday
    // 7), the start-hour label of its place without the hour separator (empty when the grid names
    // none), its length in minutes and its first room (0 for none).
    bool Place = false;
    uint32_t Alternance = 0, JourSemaine = 0, PremiereSalle = 0;
    String HeureDebut;
    int32_t DureeMinutes = 0;
};
TCoursService CoursService(TBaseXiBrv* ABase, uint32_t ACours, uint32_t AEtablissementBase, bool APlusieurs);

// The coefficient is that of a weighting issued from the national system.
bool TauxIssuDeSTS(TBaseXiBrv* ABase, double ATaux);

// The national MEFSTAT4 codes with their main-teacher allowance flag.
struct TMEFStat4Exporte {
    uint32_t Numero = 0;
    String Code;
    bool IndemnitePP = false;
};
std::vector<TMEFStat4Exporte> MEFStat4Exportes(TBaseXiBrv* ABase);
// A class's main teachers (0 for none), its national division and the MEFSTAT4 of that
// division's MEF, in its MEF links' order (0 for a MEF without one).
struct TProfesseursPrincipaux {
    uint32_t Premier = 0, Second = 0;
    std::vector<uint32_t> MEFStat4;
};
TProfesseursPrincipaux ProfesseursPrincipaux(TBaseXiBrv* ABase, uint32_t AClasse);

} // namespace echange_national::base_sts
