#pragma once
// The choice of the national exports for an import, without its window: the files of a folder
// that may be chosen, what each is, and the table of the seven kinds of file that a selection
// fills (XML files, or zip archives of one XML file, recognised by their root element), the
// check that the chosen files concern one establishment and one export, the import's options,
// and the checks before the window closes. Each file chosen is read once, into a private copy
// (ZipSconet.h) that the checks and the import both read. The window draws and edits what this holds; the
// headless run goes through the same steps with a list of files.
//
//     TSelectionFichiersSconet selection(import, import->Fichiers, 0);
//     selection.ValiderSelection({u"/.../ElevesSansAdresses.xml", u"/.../Nomenclature.zip"});
//     if (selection.Construire()) ...   // the import goes on

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <memory>
#include <vector>

class TBaseDbXMLSconetTlx;
class TFichierXML;
class TFichierXMLSconet;

namespace selection_fichiers_sconet_messages {
inline constexpr const char16_t* RS_TitreImport = u"Récupération des élèves et de leurs données depuis SIECLE";
inline constexpr const char16_t* RS_TitreCodification =
    u"Mise à jour des codifications depuis SIECLE avant exportation des élèves";
inline constexpr const char16_t* RS_BoutonImporter = u"Importer";
inline constexpr const char16_t* RS_BoutonMettreAJour = u"Mettre à jour";
inline constexpr const char16_t* RS_ImporterNouveaux = u"Importer les nouveaux élèves";
inline constexpr const char16_t* RS_MettreAJourDonnees = u"Mettre à jour les données élèves";
inline constexpr const char16_t* RS_SupprimerVides =
    u"Supprimer les e-mails et n° de téléphone lorsqu'ils ne sont pas renseignés dans SIECLE";
inline constexpr const char16_t* RS_IgnorerSortis =
    u"Ignorer les élèves sortis de l'établissement avant le %s (1er jour de la base)";
inline constexpr const char16_t* RS_AvecGroupes = u"Avec leur appartenance aux groupes";
inline constexpr const char16_t* RS_TraitementEnCours = u"Traitement en cours";
inline constexpr const char16_t* RS_TraitementImpossible = u"Traitement Impossible";
inline constexpr const char16_t* RS_XMLNonValide = u"Fichier XML non valide";
inline constexpr const char16_t* RS_AdressesObligatoires = u"Le fichier des responsables doit comporter les adresses.";
inline constexpr const char16_t* RS_FichiersIncorrects = u"Fichiers incorrects";
inline constexpr const char16_t* RS_MemeEtablissement = u"Les fichiers doivent concerner le même établissement.";
inline constexpr const char16_t* RS_MemeDate = u"La date d'export des fichiers doit être identique.";
inline constexpr const char16_t* RS_ElevesObligatoires = u"Le format xml contenant les élèves est obligatoire";
inline constexpr const char16_t* RS_ImportImpossible = u"Import impossible !";
inline constexpr const char16_t* RS_ResponsablesSansEleves =
    u"L'import des responsables nécessite le fichier contenant le format élèves";
} // namespace selection_fichiers_sconet_messages

// The masks and extensions a folder shows.
inline constexpr const char16_t* SFiltreFichiersSconet = u"*.xml|*.xml|*.zip|*.zip";

// One entry of a folder: a folder, or a file the choice may take (".xml" or ".zip").
struct TElementDossierSconet {
    String Nom;
    String Chemin;
    bool EstDossier = false;
};
// The folders, then the files, each in name order (ignoring case); empty for a folder that cannot
// be read.
std::vector<TElementDossierSconet> ListerDossierSconet(const String& ADossier);
// A selected item may be validated: its extension is ".XML" or ".ZIP" (any case).
bool ExtensionSconet(const String& AChemin);

// What a file is: the row of its kind (1 to 7, 0 for none of them), its root element, the
// establishment and date of the export, and what the import takes from it.
struct TDescriptionFichierSconet {
    int32_t Ligne = 0;
    String Racine;
    String UAJ;
    TDateTime DateExport;
    std::vector<String> DonneesRecuperees;
    // Why it is none of the seven ("Fichier XML non valide", "Fichier zip corrompu."...); empty
    // for a file of a kind, or a zip archive of another shape.
    String Message;
};

// Colours of the table's text.
enum TypeCouleurSconet : uint8_t { CS_Noir, CS_Gris, CS_Rouge };

// One row of the table as drawn.
struct TLigneSelectionSconet {
    std::vector<String> Format;          // first line bold
    String Fichier;                      // the file name of the item chosen
    String CheminComplet;                // its hint
    String DateExport;                   // short date form
    String UAJ;
    bool DateEnRouge = false;
    bool UAJEnRouge = false;
    std::vector<String> DonneesRecuperees;
    TypeCouleurSconet CouleurDonnees = CS_Gris;
    std::vector<String> FormatsLies;
    bool AImporter = false;              // white background; the list's colour otherwise
};

class TSelectionFichiersSconet {
public:
    static constexpr int32_t NombreLignes = 7;
    // Bit 1: the UAJ differ; bit 2: the export dates differ.
    static constexpr uint8_t UAJDifferents = 1;
    static constexpr uint8_t DatesDifferentes = 2;

    // AFichiers: the import's file objects, which the choice fills. AMode: 0 import, 1 codification.
    TSelectionFichiersSconet(TBaseDbXMLSconetTlx* AImport, std::vector<std::unique_ptr<TFichierXML>>& AFichiers,
                             uint8_t AMode);

    String Titre() const;
    String LibelleBoutonConstruire() const;
    // The file object of a row (1 to 7); null when the mode reads no file of that kind.
    TFichierXMLSconet* FichierDeLigne(int32_t ALigne) const;
    TLigneSelectionSconet Ligne(int32_t ALigne) const;
    // What a file is, probed as the selection probes it (a zip extracted and its folder deleted).
    TDescriptionFichierSconet Decrire(const String& AChemin) const;

    // The items of a selection, in the list's order; messages through the import's message box.
    void ValiderSelection(const std::vector<String>& AChemins);
    // The mismatch bits; with AAvecMessage their messages appended to ATexte. Updates the buttons.
    uint8_t VerifierCoherence(bool AAvecMessage, String& ATexte);
    uint8_t Incoherences() const { return FIncoherences; }
    // "Réinitialiser le tableau"; the delete command of a row (refused for a row not to import).
    void Reinitialiser();
    bool SupprimerLigne(int32_t ALigne);

    // The options (import mode).
    String LibelleIgnorerSortis() const;
    void CocherImporter(bool ACoche);
    void CocherMettreAJour(bool ACoche);
    void CocherSuppression(bool ACoche);
    void CocherIgnorerSortis(bool ACoche);
    void CocherAvecGroupes(bool ACoche);
    bool ImporterCoche() const { return FImporter; }
    bool MettreAJourCoche() const { return FMettreAJour; }
    bool MettreAJourActif() const { return FMettreAJourActif; }
    bool SuppressionCochee() const { return FSuppression; }
    bool SuppressionActive() const { return FSuppressionActive; }
    bool IgnorerSortisCoche() const { return FIgnorer; }
    bool IgnorerSortisActif() const { return FIgnorerActif; }
    bool AvecGroupesCoche() const { return FGroupes; }
    bool AvecGroupesActif() const { return FGroupesActif; }
    bool BoutonConstruireActif() const { return FConstruireActif; }
    bool BoutonReinitialiserActif() const { return FReinitialiserActif; }

    // The build button: true when the window closes (the import goes on); false with the message
    // shown when the pupils' file is missing or a file to read is gone.
    bool Construire();

private:
    void RegleGroupes(bool AVoulu);
    bool FichiersExistent();

    TBaseDbXMLSconetTlx* FImport;
    std::vector<std::unique_ptr<TFichierXML>>& FFichiers;
    uint8_t FMode;
    uint8_t FIncoherences = 0;
    bool FImporter = false, FMettreAJour = false, FMettreAJourActif = true;
    bool FSuppression = false, FSuppressionActive = false;
    bool FIgnorer = false, FIgnorerActif = false;
    bool FGroupes = false, FGroupesActif = false;
    bool FConstruireActif = false, FReinitialiserActif = false;
};
