#pragma once
// One export of a school base to the marks product or to a digital-workspace partner: the
// tables' flows zipped, enciphered for the recipients into "TLX_<recipient>.xml" in the export
// folder, with "BaseTlx.ini" beside it:
//
//     [Section<recipient>]
//     NomCompletBase=<full file name of the base exported last into this folder>
//     NbreEtab=<N>
//     Etab1=<label of an exported establishment, trimmed> ... EtabN=
//
// The export folder comes from the clients (the base establishment's settings): it must
// resolve, with no link on its way, under the exports root (setting RacineExports), else the
// run ends with False and writes nothing, its message naming the root. The recipients' public
// keys are read at the start from the settings (ClesPartenaires.h): without them the run ends
// with False, saying so, and writes nothing. The file, the previous one kept as ".BAK" and the ini
// file are the user's alone (0600) and never written through a link. The ini file is written
// once the export file is in place; a previous file that cannot be kept as ".BAK" stops the
// run (False), the file left where it was.
//
// The tables are built by the table set through ConstructeurTablesVarenta; the driver only
// prepares the run and packs what it gets. The values its dBase files could not hold in their
// code page are journaled and shown after the export (with the report of a hosted upload).
// Headless: questions take their default answer and the wait window (CreerPatienceSkinnee)
// shows nothing; a manual export without target asks ChoixCible, which the window layer
// installs (the export dialog), and ends with False without it. The scheduled exports reach the
// driver as the IExportateur of the locator (EnregistrerExportateurVarenta).

#include "data/valuetypes/SocleEntPartenaire.h"
#include "exchange/exports/ContexteTablesVarenta.h"
#include "exchange/exports/DiagnosticCoursVarenta.h"
#include "exchange/exports/FluxImportExport.h"

#include <functional>
#include <map>
#include <vector>

class TBaseXiBrv;
struct TypeEtablissement;
class TExportation;

// Scoped: the scheduled exports name their own ExportDBase.
enum class TypeModeImportExport : uint8_t { Aucun, ExportDBase, ExportCharlemagne };

// Where an ExportDBase export goes; the same values as the scheduled exports'.
enum TypeDestinationExportVarenta : uint8_t { DEV_Local, DEV_Distant, DEV_SocleENT };

// Builds the flows of the marks product's tables into the collection, as XML files for AGenre 1
// and dBase files otherwise, the personal data by the partner; False when it built none.
// The courses the export form counts, by export status (indexed by TypeStatusExportationVarenta).
struct TypeComptesCoursStatut {
    int32_t Total = 0;
    int32_t ParStatut[4] = {};
};

using TConstructeurTablesVarenta = std::function<bool(const TContexteTablesVarenta& AContexte, uint8_t AGenre,
                                                      TypeSocleEntPartenaire APartenaire,
                                                      ICollectionFluxImportExport& AFlux)>;

class TExportationVarenta {
public:
    // Settings: the folder every export folder must lie under (by default the data folder's
    // "EXPORTS", RacineExportsParDefaut); the table set (the marks product's,
    // ConstruireTablesVarenta, unless a test puts another).
    static String RacineExports;
    static TConstructeurTablesVarenta ConstructeurTablesVarenta;
    // The hosted upload: the folder of its "BaseTlx.ini"; the installation's account (its
    // identifier names the zip; with the two key numbers, the credentials). No built-in value.
    static String DossierDonnees;
    static String IdentifiantCompte;
    static String CleCompte1;
    static String CleCompte2;

    // The settings above and TExportDBF::HoteEditeur from the section "ExportVarenta" of the
    // application settings file, read once at the server's start:
    //
    //     <ExportVarenta>
    //       <RacineExports>/srv/tlx/exports</RacineExports>
    //       <DossierDonnees>/var/lib/tlx</DossierDonnees>
    //       <IdentifiantCompte>...</IdentifiantCompte>
    //       <CleCompte1>...</CleCompte1>
    //       <CleCompte2>...</CleCompte2>
    //       <HoteEditeur>hebergement.veltrane.fr</HoteEditeur>
    //     </ExportVarenta>
    //
    // An element that is absent or blank keeps the value held (the built-in one at start); an
    // exports' root held by no one becomes RacineExportsParDefaut. The account's keys are
    // secrets: they are never logged nor shown. The recipients' public keys are read at the
    // same time (ClesPartenaires.h).
    static void ChargerParametres();
    // "EXPORTS" in the data folder, beside the user base and the backups.
    static String RacineExportsParDefaut();
    // At launch: the exports' root made when missing (0700, as the data folder), then held by
    // its canonical path, so that the folder proposed under it is taken as it reads; a root that
    // cannot be made is journaled.
    static void PreparerRacineExports();
    static constexpr const char16_t* cSectionParametres = u"ExportVarenta";

    // The choice of target of a manual export that has none: True when the user chose one (it
    // is then in FFileOrPathToExport, or FNumeroHebergement for a hosted upload; for the
    // school-management text file, the file and FNumeroPeriodeCalendrierExport).
    static std::function<bool(TExportationVarenta& AExport)> ChoixCible;

    TExportationVarenta(TBaseXiBrv* ABase, TypeModeImportExport AType);
    TBaseXiBrv* Base() const { return FBase; }

    // The menus' entry: a manual export of the establishment (0: the main one; -1: all), the
    // base's scheduled backups on hold while it runs; True on success.
    static bool LancerExportation(TBaseXiBrv* ABase, TypeModeImportExport AType, uint32_t AEtablissement,
                                  bool AVersSocleENT, bool AVersHeberge);

    // True on success.
    bool Exporter(bool AManuel, bool AAfficherSucces);

    // The folder, canonical, when it exists and lies under the exports root with no link on its
    // way (the export settings take no other).
    static bool DossierExportSur(const String& ADossier, String& ACanonique);
    // "TLX_%s.xml" for the recipient, in the folder.
    static String NomFichierExport(const String& ADossier, const String& ADestinataire);
    // The partner's departments hold the first three characters of each establishment's UAI
    // (an empty set accepts every one).
    bool VerifierCoherenceDepartementPourSocleEntPartenaire(TypeSocleEntPartenaire APartenaire,
                                                          const std::vector<uint32_t>& AEtablissements,
                                                          bool AAvecMessages) const;
    bool ExportENTPossible(TypeSocleEntPartenaire APartenaire, const std::vector<uint32_t>& AEtablissements,
                           bool AAvecMessages) const;
    // Every base establishment, or the one exported when the filter is on.
    std::vector<uint32_t> GetEtablissementsBaseTraites() const;
    void SetNumeroEtablissement(uint32_t ANumero);
    // The date from which the timetable is exported, bounded to the school year (today at
    // creation).
    void SetDateValiditeExportationVarenta(TDateTime ADate);
    String GetTitre() const;
    // The proposed target: the preference "Export Socle ENT" or "Export Varenta" when it is a
    // web-service address or a folder the export takes (DossierExportSur), else the folder of
    // the base when the export takes it, else the exports root; for the text file, the
    // preference "Export Charlemagne" when its folder exists, else the base's name with ".TXT".
    String GetFileOrPathParDefaut() const;
    // The text begins with "http://" or "https://", whatever the case.
    static bool EstUneAdresseHttpDeServiceWeb(const String& ATexte);
    // The courses that are not children and of normal teaching (with the filter, those of the
    // establishment), counted by export status.
    TypeComptesCoursStatut CompterCoursParStatut() const;
    // FCausesNonExportationCours from the diagnostic of every normal-teaching course that is not
    // a child and still exported; a course that cannot be exported, with its children, becomes
    // SVA_NonExporte like the given ones, and an unplaced one whose marking service is wanted
    // SVA_ExporterSeulementNotation (refusals of the course service ignored).
    void CalculerCausesNonExportation(const std::vector<uint32_t>& ACoursNonExportes);

    TypeModeImportExport FTypeExport;
    TypeDestinationExportVarenta FDestinationExport = DEV_Local;
    uint32_t FNumeroPeriodeCalendrierExport = 0;
    String FFileOrPathToExport;
    uint32_t FNumeroEtablissement = uint32_t(-1);
    bool FAvecFiltreEtablissement = false;
    TDateTime FDateValiditeExportationVARENTA{};
    String FNumeroHebergement;
    String FAdresseServiceWeb;
    TypeSocleEntPartenaire FSocleEntPartenaire = TSEP_Aucun;
    std::map<uint32_t, TypeInfosComplementairesVarenta> FCausesNonExportationCours;
    // The base's full file name the ini file records; when empty, that of the base in service.
    String FNomCompletBase;

private:
    // The same, the diagnostics already made read from ADiagnostics (and those made kept there).
    void CalculerCausesNonExportation(const std::vector<uint32_t>& ACoursNonExportes,
                                      TDiagnosticsCoursVarenta& ADiagnostics);
    bool ExporterVersFichier(bool AManuel);
    // A manual export over an existing file that held other establishments asks first; True to
    // go on.
    bool ConfirmerEcrasementFichier(bool AManuel, const String& AFichier, const String& ACheminIni,
                                    const std::vector<String>& ALibelles, const String& ASection) const;
    // The flows zipped and uploaded to the hosting service; the report shown.
    bool ExporterVersServeurHeberge(bool AManuel, bool AAfficherSucces);
    String NomCompletBase() const;
    bool GenererFluxTables(ICollectionFluxImportExport& AFlux, uint8_t AOption, const String& ADestinataire);
    // The establishment of an establishment of the base; False when either is missing.
    bool LireEtablissement(uint32_t AEtablissementBase, TypeEtablissement& AEtablissement) const;
    std::vector<String> LibellesEtablissements(const std::vector<uint32_t>& AEtablissements) const;
    void Signaler(const String& AMessage, const String& ATitre) const;
    // The values the dBase files could not hold (RapportPertesDBase): journaled, and shown when
    // AAfficher (the hosted upload adds them to the report it shows).
    void SignalerPertes(const String& APertes, bool AAfficher) const;

    TBaseXiBrv* FBase;
    bool FManuel = false;
};

// The exporter the scheduled exports find in the locator: the run of a TExportation on its
// base, automatic and without success message.
void EnregistrerExportateurVarenta();
