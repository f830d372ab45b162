#pragma once
// The controller of one exchange of the timetable's structure with the national staff-and-services
// system, or with the other school system that exchanges the same documents (IE_PROECO): the
// caller makes one, calls Importer once and frees it. It owns the exchange tables (one per record
// kind), the reader while a document is read, the trace and the element table; it offers the
// tables, records and reader their look-ups (tables by kind, translations, records by key, keys
// of records, the unique service numbers), and runs the import road:
//
//   choices (the data to import, the main establishment's number) -> the file, its date
//   confirmed -> reading, root check and schema validation (XMLReader.h) into the tables -> only
//   after a complete, valid reading: transfer of each table into the base -> the processing's
//   own step: building a new base, adding a further establishment, re-establishing the
//   correspondences, or updating the teachers -> the operation recorded in the base's history.
//
// The base changes only through its services (each change a committed command, journaled and
// sent to the logged-in clients like a client's own), inside the processing's steps; the
// national-data build of exchange/nationalbuild/ does the structure. What the user is asked goes
// through IDialoguesSTS (DialoguesSTS.h), headless unless the windows give theirs.
//
//     TDialoguesSTSSansFenetre dialogues;
//     dialogues.Fichier = u"/chemin/sts_emp_0750001A_2024.xml";
//     TImportExport controleur(base, &dialogues);
//     bool ok = controleur.Importer(IE_STSWEB, TG_ConstruireBase);

#include "exchange/echangenational/DialoguesSTS.h"
#include "exchange/echangenational/ServicesSTS.h"
#include "exchange/echangenational/TypesSTS.h"
#include "exchange/echangenational/base/AuxImportExport.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TBase;
class TBaseXiBrv;

namespace echange_national {

class TCustomReader;
class TListeAssociationsCleBase;
class TArticleImportExport;
class TTableImportExport;

namespace messages_controleur_sts {
inline constexpr const char16_t* RS_FichierTlxVersSTSWEB =
    u"Le fichier XML choisi est un fichier généré par Tlx à destination de STSWEB. Choisissez un fichier issu de "
    u"STSWEB, généralement nommé \"sts_emp_n°UAI_annee.xml\".";
inline constexpr const char16_t* RS_FichierTlxVersPROECO =
    u"Le fichier XML choisi est un fichier généré par Tlx à destination de PROECO. Choisissez un fichier issu de "
    u"PROECO.";
inline constexpr const char16_t* RS_ArticleInexistantCle = u"L'article de type %s et de clé primaire %s n'existe pas !";
inline constexpr const char16_t* RS_NumeroInvalide = u"Le numero %d d'article de type %s est invalide";
inline constexpr const char16_t* RS_TableNonTrouvee = u"La Table de type %s n'est pas trouvée";
inline constexpr const char16_t* RS_ArticleNumeroInexistant = u"L'article numero %d de type %s n'existe pas";
inline constexpr const char16_t* RS_OuvertureTable = u"Erreur à l'ouverture de la table %s";
inline constexpr const char16_t* RS_ChoisirFichier = u"Choisir un fichier de données %s à importer :";
inline constexpr const char16_t* RS_ConfirmerDate =
    u"Le fichier %s date du %s.\r\nConfirmez-vous l'import des données qu'il contient ?";
inline constexpr const char16_t* RS_Recuperation = u"Récupération des données de %s";
inline constexpr const char16_t* RS_ProfesseursPrincipaux =
    u"Erreur lors du traitement d'affectation des professeurs principaux";
inline constexpr const char16_t* RS_SelectionRecuperation = u"Sélectionnez le type de récuperation de données.";
inline constexpr const char16_t* RS_TitreRapportProfesseurs = u"Récupération des données des professeurs";
inline constexpr const char16_t* RS_PreferenceImport = u"Import STSWEB";
} // namespace messages_controleur_sts

// A service of the open tables as the document states it: its structure's code (a group's or a
// division's), its subject and modality codes, its weekly hours and its teachers' identifiers
// with their weekly hours.
struct TServiceTables {
    String Structure;
    bool EstGroupe = false;
    String Matiere, Modalite;
    double Heures = 0;
    bool CoEnseignement = false;
    std::vector<std::pair<String, double>> Enseignants;
    friend bool operator==(const TServiceTables&, const TServiceTables&) = default;
};

class TImportExport : public TImportExport_Base {
public:
    // ADialogues: the windows' answers; null for the headless ones the controller keeps.
    explicit TImportExport(TBaseXiBrv* ABase, IDialoguesSTS* ADialogues = nullptr);
    ~TImportExport();
    TImportExport(const TImportExport&) = delete;
    TImportExport& operator=(const TImportExport&) = delete;

    // One import processing; True when it succeeded, was cancelled or had nothing to do.
    bool Importer(TypeImportExport AMode, TypeTraitementGEP ATypeTraitement);
    // One export of the establishment (the base's automatic tasks suspended meanwhile); every
    // failure is shown inside. The wizard's processings are driven by the wizard's windows.
    void Exporter(TypeImportExport AMode, TypeTraitementGEP ATypeTraitement, uint32_t AEtablissementBase);
    void ExporterSTS(ComPtr<IErreurStatut>& AErreur);
    // The tables built (unless FTablesConstruites) and the document written into FXMLDocument;
    // the tables are freed in every case, an error shown titled "Traitement impossible !".
    void TraitementExportationSTSWEB(ComPtr<IErreurStatut>& AErreur);

    // Services to the tables, records and reader.
    TTableImportExport* TrouverTableDeTypeArticle(TypeArticle AType) const;
    TTableImportExport* GetTableOfClassType(TClass AClasseTable) const;
    bool Translater(TypeArticle AType, uint32_t AAncienNumero, uint32_t& ANouveauNumero) const;
    // The record of that kind whose key text is AChaine; NumeroArticleNul for an empty key or a
    // kind without table; ACreer adds a record holding the key alone when there is none, else the
    // error is status 132 (AGrave) or 136.
    uint32_t GetNumeroArticle(const String& AChaine, TypeArticle AType, bool ACreer, ComPtr<IErreurStatut>& AErreur,
                              bool AGrave);
    void GetClePrimaireArticle(uint32_t ANumero, TypeArticle AType, String& AChaine, ComPtr<IErreurStatut>& AErreur);
    TypeSchemaImportExport GetSchemaImportExport() const;
    TypeTraitementGEP GetTypeTraitement() const { return FTypeTraitement; }
    TypeImportExport GetModeImportExport() const { return FModeImportExport; }
    TListeAssociationsCleBase* GetListeAssociationsCleBase();
    bool EstUneTableAFiltrer(TClass AClasseTable) const;
    // "00001", "00002"... in one controller.
    void GetMatriculeServiceUnique(String& AMatricule);
    void AjouteProf(uint32_t AProfesseur, bool AImporte);
    void AddWarning(TypeWarningDonneesInvalideSTSWEB AWarning);
    void AddTrace(TypeStatutTrace AStatut, const String& AMessage);
    void AddTraceBlank() { AddTrace(ST_OK, String()); }
    void AddTrace(IErreurStatut* AErreur);
    void PatienceStepIt();
    void GetMessageErreurMauvaisFichier(const String& ARacine, String& AMessage) const;

    // The processing's kind of a run, for a test that drives the steps itself.
    void SetTraitement(TypeImportExport AMode, TypeTraitementGEP ATypeTraitement);
    // Creates the tables of the current schema (in order), each with its record kind.
    void OuvrirLesTables(ComPtr<IErreurStatut>& AErreur);
    void FermerLesTables();
    // Reads a document into the open tables (root, schema, element walk); the tables' transfer.
    void LireDocument(const String& AChemin, ComPtr<IErreurStatut>& AErreur);
    void TransfererLesTables(ComPtr<IErreurStatut>& AErreur);
    // The export: each open table builds its records from the base, in the tables' order, then
    // each completes them; a stopping error (bit 4) ends it and is the result, another is traced.
    void ConstruireTablesSTSWEB(ComPtr<IErreurStatut>& AErreur);
    // The services of the open tables, in the services' key order.
    std::vector<TServiceTables> ServicesDesTables();
    // The same with what the services list shows: a group's divisions, each teacher's weighting
    // and its origin (ServicesSTS.h); empty when a table of services, teachers, groups or class
    // memberships is missing.
    std::vector<TServiceDetailleSTS> ServicesDetaillesDesTables();

    // The export's preparation and checks (ExportSTS.cpp). The entity judged is the one named.
    // The groups named for the document (FExportGroupes) for the establishment and the
    // multi-establishment flag, the base first made ready for the groups.
    void PreparerLesGroupes(uint32_t AEtablissementBase, bool APlusieursEtablissements);
    void PreTraitementExportationSTSWEB(bool AGroupesSeuls);
    bool LesDonneesDeLEtablissementAExporterSontConformes(uint32_t AEtablissementBase, String& AMessage);
    bool ToutesLesDonneesSCONETSontConformesAuxSchemas();
    bool LaMatiereCouranteEstConforme(uint32_t AMatiere, uint32_t& AMatiereGEP);
    bool LeProfesseurCourantEstConforme(uint32_t AProfesseur, bool ATestUtilisation, uint32_t& AProfesseurGEP);
    bool LaClasseCouranteEstConforme(uint32_t AClasse, bool ATestUtilisation, uint32_t& ADivisionGEP);
    bool LeGroupeCourantEstUtiliseeDansUnCoursExportePourSTS(uint32_t AGroupe);
    bool LeContratDuGroupeCourantEstNonConforme(uint32_t AGroupe, bool ATestUtilisation);
    // False (and the warning raised) when the group's name had to be changed for the document.
    bool VerifierNomGroupeCourant(uint32_t AGroupe, bool ATestUtilisation, uint32_t& AGroupeGEP);
    // The remembered folder of the establishment's last export when it still exists, else
    // FDossierBase, joined to the document's default name.
    void GetDefaultFilePathExport(String& AChemin);
    // One message per warning raised (none from the wizard, which shows its own).
    void AfficheWarningExportation(bool ADepuisAssistant);
    // The export document written from the open tables into FXMLDocument (ExportSTS.cpp); an
    // error leaves it empty and is shown titled "Traitement impossible !".
    void EcrireDocumentExport(ComPtr<IErreurStatut>& AErreur);
    // FXMLDocument saved (status 132 without a document or when it cannot be written); SaveToFile
    // and SaveToStream show the error titled "Import Export : Erreur d'écriture", and SaveToFile
    // remembers the file's folder for the establishment.
    void SaveXMLToFile(const String& AChemin, ComPtr<IErreurStatut>& AErreur);
    void SaveXMLToStream(TBytes& AOctets, ComPtr<IErreurStatut>& AErreur);
    void SaveToFile(const String& AChemin, ComPtr<IErreurStatut>& AErreur);
    void SaveToStream(TBytes& AOctets, ComPtr<IErreurStatut>& AErreur);
    // The document written from the tables (TraitementExportationSTSWEB), then sent to the academy
    // (EnvoyerDocument).
    void EnvoieStream(String& ADetails, ComPtr<IErreurStatut>& AErreur);
    // The academy upload (EnvoiSTS.cpp): the document sent over HTTPS with the establishment's
    // client certificate to FUrlImportExport, then its task polled until the server reports
    // success or failure. ADetails: the steps' report; the error is empty on success, else the
    // failure's message (status 164), which is also shown.
    void EnvoyerDocument(const TBytes& ADocument, String& ADetails, ComPtr<IErreurStatut>& AErreur);

    TBaseXiBrv* Base() const { return FBase; }
    IDialoguesSTS* Dialogues() const { return FDialogues; }
    const std::vector<TTableImportExport*>& ListeDesTables() const { return FListeDesTables; }
    const std::set<uint32_t>& ProfsImportes() const { return FProfsImportes; }
    const std::set<uint32_t>& ProfsMisAJour() const { return FProfMAJ; }
    // The lines of the last construction report; what the last run traced.
    const std::vector<String>& RapportConstruction() const { return FRapport; }
    const std::vector<String>& LignesTrace() const { return FLignesTrace; }

    TypeImportExport FModeImportExport = IE_STSWEB;
    TypeTraitementGEP FTypeTraitement = TG_Aucun;
    int32_t FNumeroServiceUnique = 0;
    bool FAvecTrace = false;
    TSet<TypeWarningDonneesInvalideSTSWEB> FWarningsDonneesInvalideSTSWEB;
    bool FTestConformiteAuxMEF = false;
    std::vector<TClass> FListTableAFiltrer;
    std::unique_ptr<std::vector<TClass>> FListTableALire;
    int32_t FNbCoursAvecPondNulle = 0;
    uint32_t FNumeroEtablissementBase = 0;
    bool FPlusieursEtablissements = false;
    TDateTime FDateFichier;
    String FStrMessageLastTrace;
    bool FExporterLTlx = false;
    bool FExporterLesSalles = false;
    // Group article number -> its name in the document; filled by VerifierNomGroupeCourant.
    base_sts::TypeExportGroupes FExportGroupes;
    // The folder of the open base, where an export goes by default.
    String FDossierBase;
    // The wizard built the tables for its previews: the writing reuses them.
    bool FTablesConstruites = false;
    // The export document written; empty before EcrireDocumentExport.
    std::string FXMLDocument;
    // Where the administration window goes after the wizard closed on an extraction: the work
    // group and tab ("TLXANNUEL", "COURS"...); empty otherwise.
    String FAdressePourPermutation;
    // The academy's synchronisation server ("https://host[:port]"), set by the caller.
    String FUrlImportExport;
    // The wait between two polls of the task (2500 ms; the tests give theirs) and their bound.
    std::function<void(int32_t AMillisecondes)> FAttenteInterrogation;
    int32_t FNombreMaxInterrogations = 480;

private:
    struct TLecture {
        bool Annule = true;
        ComPtr<IErreurStatut> Erreur;
    };
    bool PreparerImport();
    bool ChoisirDonneesAImporter();
    TLecture LireFichier();
    bool ChoisirFichierProfesseurs(String& AChemin);
    bool ConfirmerDateFichier(const String& AChemin);
    void ConstruireLaBase(ComPtr<IErreurStatut>& AErreur);
    void ImporterEtablissementSupplementaire(ComPtr<IErreurStatut>& AErreur);
    void EtablirLesCorrespondances(ComPtr<IErreurStatut>& AErreur);
    void MettreAJourLesProfesseurs(ComPtr<IErreurStatut>& AErreur);
    void GenererLesCours();
    void TraiterLesProfesseursPrincipaux(ComPtr<IErreurStatut>& AErreur);
    void ConstruireStructuresPrevisionnelles();
    void ModifierConformiteMEF();
    void CompterLesArticlesCrees();
    void AfficherRapport();
    void EnregistrerOperation(bool AEnErreur);
    String NomSysteme() const;

    TBaseXiBrv* FBase;
    std::unique_ptr<TDialoguesSTSSansFenetre> FDialoguesSansFenetre;
    IDialoguesSTS* FDialogues;
    // The import kernel's base of the exchange tables: it owns and frees them.
    std::unique_ptr<TBase> FBaseTables;
    std::vector<TTableImportExport*> FListeDesTables;
    // The first open table of each record kind (the records look theirs up for every field).
    std::array<TTableImportExport*, NombreTypesArticle> FTableDuType{};
    // The search article of each kind GetNumeroArticle sets a key in, kept from one look-up to the
    // next while it was only searched with (an article added to its table is given back).
    std::array<TArticleImportExport*, NombreTypesArticle> FArticleDeRecherche{};
    std::unique_ptr<TCustomReader> FReader;
    std::set<uint32_t> FProfsImportes;
    std::set<uint32_t> FProfMAJ;
    uint8_t FModeRecuperation = 0;
    std::unique_ptr<TListeAssociationsCleBase> FListeAssociationsCleBase;
    std::vector<String> FRapport;
    std::vector<String> FLignesTrace;
};

} // namespace echange_national
