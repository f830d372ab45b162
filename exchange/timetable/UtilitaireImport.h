#pragma once
// What the timetable imports share to turn a text of a source line into an article of the open
// base: each routine looks the article up by its key in the table's index and, when it is
// missing and the routine may create, asks the entity's service to create it, then looks again.
// ACree is true only when this call created the article and found it again. A routine answers 0
// when the article can neither be found nor created; no exception of a service leaves it.
//
// The instance is also what the engine's client helpers borrow to find or create classes and
// teachers (`Installer`).

#include "engine/client/ServicesClient.h"
#include "exchange/framework/VuesImportExport.h"
#include "tables/references/Type_GenreFamille.h"

#include <cstdint>
#include <span>
#include <vector>

class TUtilitaireImport : public IChercheurRessourcesImport {
public:
    // The one instance, stateless.
    static TUtilitaireImport& Instance();
    // Lends the instance to the client helpers unless something else already lends, and a town
    // converter over the current base likewise.
    static void Installer();

    // A found family lacking the genre gets it through the family service (0 when that fails);
    // a missing one is created with the genre alone.
    uint32_t ChercherOuCreerFamille(const String& ANom, TypeGenreFamille AGenre, bool& ACree);
    // 0 when the family is 0 or has no name, or the name is empty.
    uint32_t ChercherOuCreerSousFamille(const String& ANom, uint32_t AFamille, bool& ACree);
    // The tie of the element to the sub-family; 0 when the family does not exist.
    uint32_t ChercherOuCreerRelationFamille(uint32_t AFamille, uint32_t ASousFamille, uint32_t AElement,
                                            bool& ACree, TypeGenreFamille AGenre);
    // By (label, code). Without a code: the single subject of that label; else the code becomes
    // the label's first 6 characters in capitals, trimmed, and the pair is looked up again. A
    // created subject has the default flags and the light grey colour.
    uint32_t ChercherOuCreerMatiere(const String& ALibelle, const String& ACode, bool& ACree);
    // The code a subject given by its label alone takes.
    static String CodeDepuisLibelle(const String& ALibelle);
    uint32_t ChercherNiveau(const String& ALibelle);
    uint32_t ChercherClasse(const String& ANom);
    uint32_t ChercherOuCreerClasse(const String& ANom, bool& ACree) override;
    // Without a first name: the single teacher of that name when no teacher has the pair.
    uint32_t ChercherProfesseur(const String& ANom, const String& APrenom);
    uint32_t ChercherOuCreerProfesseur(const String& ANom, const String& APrenom, bool& ACree) override;

    // By code; found with a given label that differs from the stored one, the label is updated.
    uint32_t ChercherOuCreerDiscipline(const String& ACode, const String& ALibelle, bool& ACree);
    // By long label; created with the label (and the national code); a code given that differs
    // from the stored national code is updated, a just-created article's too.
    uint32_t ChercherOuCreerProfession(const String& ALibelle, const String& ACode, bool& ACree);
    uint32_t ChercherOuCreerSituation(const String& ALibelle, const String& ACode, bool& ACree);
    uint32_t ChercherOuCreerLienParente(const String& ALibelle, const String& ACode, bool& ACree);
    uint32_t ChercherOuCreerStatutEleve(const String& ALibelle, const String& ACode, bool& ACree);
    uint32_t ChercherOuCreerRegimeEleve(const String& ALibelle, const String& ACode, bool& ACree);
    uint32_t ChercherOuCreerCivilite(const String& ANom, bool& ACree);
    // Created with the name as its nationality too, as the country helpers of the client do.
    uint32_t ChercherOuCreerPays(const String& ANom, bool& ACree);
    // By code; created with (code, label).
    uint32_t ChercherOuCreerDepartement(const String& ACode, const String& ALibelle);
    // What a line says of a pupil's guardian.
    struct TypeResponsableCherche {
        String Nom, Prenoms;
        uint32_t Eleve = 0;
        uint32_t Civilite = 0;
        String Adresse1;
        bool CiviliteImportee = false, AdresseImportee = false;
        // The line's other guardian, by name and first names (empty when it gives none).
        String AutreNom, AutrePrenoms;
    };
    // The guardian of a pupil a line names: with a first address line given, the one of that
    // identity and line; else the first of those names already tied to the pupil; else, with
    // only the address imported and given, the single one whose trimmed first line matches
    // ignoring case and accents. Without an address given, a guardian of that name (and
    // civility, when imported) is the pupil's only within his family: the single one tied to a
    // pupil who shares a guardian with him, lives at his first address line (case and accents
    // aside), or has a guardian of the name of the line's other guardian; AParNomSeul then tells
    // it was found by name alone. 0 otherwise: a stranger of the same name is never taken.
    uint32_t ChercherResponsable(const TypeResponsableCherche& ACherche, bool& AParNomSeul);

    // Columns of a view: a copy of AVue with the rows of ATable (names followed by ASuffixe)
    // inserted right after the first row named ANomRef; unchanged when no row has that name.
    static std::vector<TypeViewImportExportChamp> InsererColonnes(const String& ANomRef, const String& ASuffixe,
                                                                  const std::vector<TypeViewImportExportChamp>& AVue,
                                                                  std::span<const TypeViewImportExportChamp> ATable);
    // The 20 coordinate columns, without or with a suffix.
    static std::vector<TypeViewImportExportChamp> InsererColonnesCoordonnees(
        const String& ANomRef, const std::vector<TypeViewImportExportChamp>& AVue);
    static std::vector<TypeViewImportExportChamp> InsererColonnesCoordonneesSuffixe(
        const String& ANomRef, const String& ASuffixe, const std::vector<TypeViewImportExportChamp>& AVue);
    // The 18 guardian columns after ANomRef, then the coordinate columns after "COORD" + suffix.
    static std::vector<TypeViewImportExportChamp> InsererColonnesResponsable(
        const String& ANomRef, const String& ASuffixe, const std::vector<TypeViewImportExportChamp>& AVue);
    static std::span<const TypeViewImportExportChamp> ColonnesCoordonnees();
    // The teacher's half-board days among the days the grid works: "Aucun", "Tous", else the
    // days' long names joined by ", " when detailed, or the count held "/" the days worked.
    static String TexteJoursProfesseur(uint32_t ANumeroProfesseur, bool ADetaille);
    static std::span<const TypeViewImportExportChamp> ColonnesResponsable();
};
