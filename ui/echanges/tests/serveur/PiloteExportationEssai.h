#pragma once
// What a user does in the export dialog of a manual export run from the menu's entry, over the
// base given; declared without the windows' headers, for the tests that hold the server's.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

struct TDeroulementExportation {
    bool Resultat = false;
    bool FicheVue = false;
    // The dialog as it first showed: its caption, the target proposed, the courses' statuses,
    // the platform chosen, whether "Exporter" was enabled.
    String Titre;
    String Cible;
    String Statuts;
    String Socle;
    bool ExporterActif = false;
    // "title: message" of every box, questions included, in order.
    std::vector<String> Messages;
    // The wait windows' texts as they were set, and whether each showed.
    std::vector<String> Patiences;
    bool PatienceVisible = false;
    // The school-management text file: the periods listed, and the save dialog as it showed
    // (caption, accept button, filter, file proposed), when it did.
    std::vector<String> Periodes;
    // The statuses' pictures: "width x height" of each; each in the blanks that open its line,
    // at the height of its line; the four different.
    std::vector<String> Images;
    bool ImagesSurLeursLignes = false;
    bool ImagesDistinctes = false;
    bool DialogueFichierVu = false;
    String DialogueFichier;
};

struct TActionsExportation {
    // Typed in turn in the target field, "Exporter" clicked after each; the dialog is
    // cancelled when it is still open after the last.
    std::vector<String> Cibles;
    // The answer to every question.
    bool Oui = true;
    bool VersSocleENT = false;
    bool VersHeberge = false;
    uint32_t Etablissement = uint32_t(-1);
    // The school-management text file: the period item chosen (0 leaves "Choisissez une
    // période"), and the file given in the save dialog.
    bool Charlemagne = false;
    int Periode = 0;
    String Fichier{};
};

TDeroulementExportation ExporterDepuisFiche(TBaseXiBrv* ABase, const TActionsExportation& AActions);

// The automatic export form (marks product, the server's triggers) on a base of one
// establishment: activated on timetable changes every hour, a folder outside the exports root
// typed first (refused, the form open), then AFolder; the messages shown, the hint of a missing
// folder, the interval the form first showed, and whether it closed validated.
struct TReglageExportAuto {
    std::vector<String> Messages;
    String AvisDossierAbsent;
    String PeriodeAffichee;
    bool Valide = false;
};
TReglageExportAuto ReglerExportAuto(TBaseXiBrv* ABase, const String& ADossierRefuse, const String& ADossierAbsent,
                                    const String& ADossier);

// The automatic export form of a server, activated on timetable changes at a fixed hour chosen
// in the time picker (AMinutes from midnight) and the folder typed: the hour the picker first
// showed, the hour the form then showed, and whether it closed validated.
struct THeureExportAuto {
    String HeureProposee;
    String HeureAffichee;
    bool Valide = false;
};
THeureExportAuto ReglerExportAutoAHeureFixe(TBaseXiBrv* ABase, uint32_t AMinutes, const String& ADossier);

// The automatic export form as it first shows in a mode (0 marks product, 1 hosted, 2 workspace
// platform): the automation, "Valider", the target edits, the note of an export already hosted,
// the platform chosen.
struct TEtatExportAuto {
    bool Active = false;
    bool ValiderActif = false;
    int Edits = 0;
    bool NoteHeberge = false;
    String Socle;
};
TEtatExportAuto OuvrirExportAuto(TBaseXiBrv* ABase, int AMode);

// The automatic export form's "Parcourir" of its single row, by a program of that kind (0 the
// server, 1 its remote controller), AFolder chosen in the dialog that opens: the dialog's
// title and accept button, the row's folder after, the messages shown.
struct TParcoursExportAuto {
    String Titre;
    String Bouton;
    String Dossier;
    std::vector<String> Messages;
};
TParcoursExportAuto ParcourirExportAuto(TBaseXiBrv* ABase, int AGenre, const String& AFolder);

// The weeks form of the school software's weekly file: its caption and label, the hint of
// week 2, the editor's first day, whether "Exporter" was enabled before and after the weeks were
// clicked on the editor's grid, the months (1 to 12) its strip then shows wholly chosen, the save
// dialog as it showed ("title | button | filters"), and what came back.
struct TSemainesCLOEE {
    String Titre;
    String Libelle;
    String AideSemaine2;
    TDateTime PremierJour;
    std::vector<int> MoisChoisis;
    bool ExporterActifAvant = true;
    bool ExporterActifApres = false;
    String DialogueFichier;
    bool Resultat = false;
    String Fichier;
    String Semaines;
};
TSemainesCLOEE ChoisirSemainesCLOEE(TBaseXiBrv* ABase, const std::vector<int>& ASemaines, const String& AFichier);

// The national administration export's dialog (AProEco: in the ProEco mode) over the base's
// main establishment, the MEF test first as AAvecTestMEF: what it showed, then each target
// typed in turn with "Exporter" clicked (the dialog cancelled when still open after the last);
// ACliquerCase clicks the MEF box first.
struct TFichierExportAdministration {
    String Titre;
    String Etablissement;
    String Avis;
    bool CaseVisible = false;
    bool CaseCochee = false;
    bool TestMEF = false;
    String CibleProposee;
    std::vector<String> Messages;
    bool Resultat = false;
    String Chemin;
};
TFichierExportAdministration ChoisirFichierExportAdministration(TBaseXiBrv* ABase, bool AProEco, bool AAvecTestMEF,
                                                                bool ACliquerCase, const std::vector<String>& ACibles);

// The automatic export form of a program of that kind (0 the server, 1 its remote controller),
// activated on timetable changes, AFolder typed in its single row and "Valider" clicked: the
// messages shown.
std::vector<String> ValiderExportAuto(TBaseXiBrv* ABase, int AGenre, const String& AFolder);
