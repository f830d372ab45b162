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
