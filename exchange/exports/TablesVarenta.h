#pragma once
// What the 65 tables of an export to the marks product share: the writer of one table in the
// chosen file format, the reasons a course is not (or not wholly) exported, and the texts the
// tables write for the closed lists they carry.

#include "exchange/exports/ExportTable.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/rtl/Set.h"

#include <cstdint>

// Declared by their tables, whose headers the import kernel's units cannot see (both name a
// class TArticle).
enum TypeParenteCours : uint8_t;
enum TypeGenreConvocationConseil : uint8_t;

// Why a course is left out of the export, or in part, or must be detailed.
enum TypeInfoComplementaireVarenta : uint8_t {
    TICP_NonExportable_ModeRepartition,
    TICP_PartiellementNonExportable_ModeRepartition,
    TICP_NonExportable_RessourceMalPreciseePere,
    TICP_NonExportable_RessourceMalPreciseeSimple,
    TICP_NonExportable_NonPlaceExportService,
    TICP_NonExportable_NonPlaceNonExporte,
    TICP_NonExportable_SansEleves,
    TICP_PartiellementNonExportable_SansEleves,
    TICP_NonExportable_SansProfesseur,
    TICP_PartiellementNonExportable_SansProfesseur,
    TICP_ADetailler_Periodes,
    TICP_ADetailler_Groupes,
    TICP_ADetailler_AfficherFils,
    TICP_NonExportable_CoEnseignement
};
TLX_ENUM(TypeInfoComplementaireVarenta, TICP_NonExportable_ModeRepartition,
         TICP_PartiellementNonExportable_ModeRepartition, TICP_NonExportable_RessourceMalPreciseePere,
         TICP_NonExportable_RessourceMalPreciseeSimple, TICP_NonExportable_NonPlaceExportService,
         TICP_NonExportable_NonPlaceNonExporte, TICP_NonExportable_SansEleves,
         TICP_PartiellementNonExportable_SansEleves, TICP_NonExportable_SansProfesseur,
         TICP_PartiellementNonExportable_SansProfesseur, TICP_ADetailler_Periodes, TICP_ADetailler_Groupes,
         TICP_ADetailler_AfficherFils, TICP_NonExportable_CoEnseignement)
using TypeInfosComplementairesVarenta = TSet<TypeInfoComplementaireVarenta>;

// AGenre 1: an XML table "<name>.XML"; any other value a dBase table "<name>.DBF".
ComPtr<IExportTable> CreerExportTable(const String& ANomTable, uint8_t AGenre);

// Appends ASeparateur to a non-empty AListe, then ATexte.
void AjouterAvecSeparateur(const String& ATexte, const String& ASeparateur, String& AListe);

// Places of the grid as the marks product counts them, in minutes. Filled once per run from
// the grid: places per day, places in the week, minutes per place (the place's duration,
// rounded) and the minutes of the first hour label (hours × 60 + minutes).
struct TypeMinutesGrilleVarenta {
    int32_t PlacesParJour = 0;
    int32_t NbPlaces = 0;
    int32_t MinutesParPlace = 0;
    int32_t MinutesPremiereHeure = 0;

    // A number of places, or a constraint given in places: 0 when unset (-1).
    int32_t MinutesDePlaces(int32_t ANbPlaces) const;
    // A place in the week: minutes from Monday 00:00; -1 for a place outside the grid.
    int32_t MinutesDePlace(int32_t APlace) const;
};

// "Echec", "Impose", "Pose", "APoser".
String TexteEtatCours(TypeEtatCours AEtat);
// "SemaineA", "SemaineB", "SemaineAB", "SemaineQ".
String TexteGenrePeriode(TypeGenrePeriode AGenre);
// "Simple", "Alterne", "SimpleQ", "AlterneQ", "Personnalise"; empty for every other mode.
String TexteModeRepartition(TypeModeRepartition AMode);
// Empty for a simple course, "Pere", "Fils".
String TexteParenteCours(TypeParenteCours AParente);
// Empty without modality, "S", "O", "F", "N", "X".
String TexteModaliteElection(TypeModaliteDElection AModalite);
// "President", "Eleve", "Responsable", "AutrePersonnel".
String TexteGenreConvoque(TypeGenreConvocationConseil AGenre);
// "Aucun", "Administratif", "Personnel", "Accompagnateur", "Eleve"; empty otherwise.
String TexteStatutMotif(TypeStatutMotif AStatut);
// "Principal", "Secondaire", "Gele"; "?" otherwise.
String TexteSupport(TypeSupport ASupport);
