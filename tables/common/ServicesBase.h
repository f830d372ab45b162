#pragma once
// The services of a base that the rest of the system reaches by interface: the base
// information log, the establishments (the directory and those of the base) and their
// consistency, and the configuration settings. Each is found by its GUID in a base's list of service proxies
// (the typed getters, nil when the list has none); the operations run on the server.
//
// GUIDs and the order of the operations are wire protocol: an invocation carries the
// operation's position. Each interface is declared once (foundation/objects/DeclarationService.h),
// which gives its stub and dispatch for remote calls.
//
// The call-and-report helpers run one operation on the service of the base in service (the
// base of NumeroBaseCourante in the list of open bases) and answer whether it returned: any
// exception (refusal, invalid reference, transport failure) gives False and is swallowed.

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/xi/BaseXi.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/objects/DeclarationService.h"
#include "foundation/collections/CollectionDe.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/Type_Etablissement.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <span>

TLX_SERVICE(IServiceInformationBase, "{51D72BD2-ACA3-4A1D-9FBD-B98A734D3026}",
    (void, CreerSurModele, (Var, TypeInformationBase, AInformationBase), (Entree, bool, AVraimentSurModele),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeInfoBaseOperation, AOperation), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerEnErreur, (Entree, TypeInfoBaseOperation, AOperation), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierResultatOperation, (Entree, uint32_t, ANumeroInformationBase),
        (Entree, TypeInfoBaseResultatOperation, AResultatOperation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInformationBase)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauInformationsBase),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes, (Entree, TypeOptionOperationTableau, AOption)))

TLX_SERVICE(IServiceEtablissement, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}",
    (void, CreerSurModele, (Var, TypeEtablissement, AEtablissement), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Const, String, ANumeroRNE),
        (Entree, TypeUtilisationsEtablissement, AUtilisation), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroEtablissement), (Const, TypeEtablissement, AEtablissement)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroEtablissement), (Const, String, ANom)),
    (void, ModifierAbreviation, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AAbreviation)),
    (void, ModifierSigle, (Entree, uint32_t, ANumeroEtablissement), (Const, String, ASigle)),
    (void, ModifierGenreEtablissement, (Entree, uint32_t, ANumeroEtablissement),
        (Entree, uint32_t, ANumeroGenreEtablissement)),
    (void, ModifierAcademie, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AAcademie)),
    (void, ModifierZone, (Entree, uint32_t, ANumeroEtablissement), (Entree, uint32_t, ANumeroZone)),
    (void, ModifierStatut, (Entree, uint32_t, ANumeroEtablissement), (Entree, TypeStatutEtablissement, AStatut)),
    (void, ModifierUtilisation, (Entree, uint32_t, ANumeroEtablissement),
        (Entree, TypeUtilisationsEtablissement, AUtilisation)),
    (void, ModifierNumeroRNE, (Entree, uint32_t, ANumeroEtablissement), (Const, String, ANumeroRNE)),
    (void, ModifierCoordonnees, (Entree, uint32_t, ANumeroEtablissement),
        (Const, TypeCoordonneesEtablissement, ACoordonnees)),
    (void, ModifierAdresse1, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AAdresse1)),
    (void, ModifierAdresse2, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AAdresse2)),
    (void, ModifierAdresse3, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AAdresse3)),
    (void, ModifierAdresse4, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AAdresse4)),
    (void, ModifierCodePostal, (Entree, uint32_t, ANumeroEtablissement), (Const, String, ACodePostal)),
    (void, ModifierVille, (Entree, uint32_t, ANumeroEtablissement), (Entree, uint32_t, ANumeroVille)),
    (void, ModifierDepartement, (Entree, uint32_t, ANumeroEtablissement), (Entree, uint32_t, ANumeroDepartement)),
    (void, ModifierPays, (Entree, uint32_t, ANumeroEtablissement), (Entree, uint32_t, ANumeroPays)),
    (void, ModifierTelSecretariat, (Entree, uint32_t, ANumeroEtablissement), (Const, String, ATelephoneSecretariat)),
    (void, ModifierTelScolarite, (Entree, uint32_t, ANumeroEtablissement), (Const, String, ATelephoneScolarite)),
    (void, ModifierFax, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AFax)),
    (void, ModifierEmail, (Entree, uint32_t, ANumeroEtablissement), (Const, String, AEmail),
        (Entree, bool, ACorrDefautEmailAutorise)),
    (void, ModifierSiteInternet, (Entree, uint32_t, ANumeroEtablissement), (Const, String, ASiteInternet)),
    (void, Supprimer, (Entree, uint32_t, ANumeroEtablissement)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauEtablissements),
        (Entree, TypeOptionOperationTableau, AOption)))

// The consistency side of the establishments service; in-process callers only.
TLX_SERVICE(IServiceIntegriteEtablissement, "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}",
    (bool, EstSupprimable, (Entree, uint32_t, ANumeroEtablissement), (Sortie, bool, AEstUtiliseParEleveOuHistorique)))

TLX_SERVICE(IServiceEtablissementBase, "{DCA30121-CDF0-490C-B863-C402429402F1}",
    (void, Creer, (Entree, TypeRangEtablissement, ARang), (Const, String, ANom), (Const, String, ANumeroRNE),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierRang, (Entree, uint32_t, ANumeroEtablissementBase), (Entree, TypeRangEtablissement, ARang)),
    (void, ModifierSensible, (Entree, uint32_t, ANumeroEtablissementBase), (Entree, bool, ASensible)),
    (void, ModifierNumeroRNESconet, (Entree, uint32_t, ANumeroEtablissementBase), (Const, String, ANumeroRNESconet)),
    (void, ModifierDateFichiersSconet, (Entree, uint32_t, ANumeroEtablissementBase),
        (Entree, TDateTime, ADateFichiersSconet)),
    (void, ModifierAnneeScolaireSconet, (Entree, uint32_t, ANumeroEtablissementBase),
        (Entree, int32_t, AAnneeScolaireSconet)),
    (void, ModifierMotDePasseSynchroSconetEnHexa, (Entree, uint32_t, ANumeroEtablissementBase),
        (Const, String, AMotDePasse)),
    (void, ModifierInfosSynchroSconet, (Entree, uint32_t, ANumeroEtablissementBase),
        (Const, TByteDynArray, ACertificat), (Const, String, AMotDePasse), (Const, String, AReferenceClient)),
    (void, ModifierOrigineConstruction, (Entree, uint32_t, ANumeroEtablissementBase),
        (Entree, TypeOrigineConstruction, AOrigineConstruction)),
    (ComPtr<IResultat>, ModifierOrigineConstructionTableau, (Const, std::span<const uint32_t>, ATableauEtablissements),
        (Entree, TypeOrigineConstruction, AOrigineConstruction), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierCheminExportVarenta, (Entree, uint32_t, ANumeroEtablissementBase),
        (Const, String, ACheminExportVarenta)),
    (void, ModifierNumeroHebergement, (Entree, uint32_t, ANumeroEtablissementBase), (Const, String, ANumeroHebergement)),
    (void, ModifierCheminExportSocleEnt, (Entree, uint32_t, ANumeroEtablissementBase),
        (Const, String, ACheminExportSocleEnt)),
    (void, ModifierEtablissement, (Entree, uint32_t, ANumeroEtablissementBase), (Entree, uint32_t, ANumeroEtablissement)),
    (void, ModifierEnteteParDefaut, (Entree, uint32_t, ANumeroEtablissementBase), (Entree, uint32_t, ANumeroEntete)),
    (ComPtr<IResultat>, ModifierEnteteParDefautTableau,
        (Const, std::span<const uint32_t>, ATableauEtablissementsBase), (Entree, uint32_t, ANumeroEntete),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroEtablissementBase)))

TLX_SERVICE(IServiceParametresConfiguration, "{6863822B-4D95-4C01-A239-280E8EFEE3B2}",
    (void, ModifierGestionParEleves, (Entree, bool, AGestionParEleves)),
    (void, ModifierAfficherSequences, (Entree, bool, AAfficherSequences)),
    (void, ModifierDisciplineProfesseurAffichee, (Entree, bool, ADisciplineProfesseurAffichee)),
    (void, ModifierCommentaireBase, (Const, String, ACommentaireBase)),
    (void, ModifierFichierRacineHTML, (Const, String, AFichierRacineHTML)),
    (void, ModifierClotureAutomatiqueSemaines, (Entree, bool, AClotureAutomatique)),
    (void, ModifierDomaineVerrouillageSemaines, (Const, TypeDomaineHebdomadaire, ADomaineVerrouillage)),
    (void, MAJSemainesClotureesSiClotureAutomatique),
    (void, ModifierNomFichierDOS, (Entree, bool, ANomFichierDOS)),
    (void, ModifierCompresserFichierDeNotes, (Entree, bool, ACompresserFichierDeNotes)),
    (void, ModifierGestionFilieres, (Entree, bool, AGestionFilieres)),
    (void, ModifierTailleMaxDocJointEtablissement, (Entree, int32_t, ATailleMaxDocJointEtablissement)),
    (void, ModifierDateFinSuspensionImport, (Entree, TDateTime, ADateFin)),
    (void, ModifierCreneauxSuspensionImport, (Entree, uint32_t, ANumeroCreneau), (Entree, bool, AActive),
        (Entree, TDateTime, AHeureDebut), (Entree, TDateTime, AHeureFin)),
    (void, IncrementerNumeroCourrier),
    (void, ModifierGestionEntrepriseActive, (Entree, bool, AGestionEntrepriseActive)),
    (void, ModifierGestionENTActive, (Entree, bool, AGestionENTActive)),
    (void, ModifierGestionAppelsNonFaits, (Entree, bool, AGestionAppelsNonFaits)),
    (void, ModifierActivationParGenreRepas, (Entree, bool, AActivation), (Entree, TypeGenreRepasEleve, AGenreRepasEleve)),
    (void, ModifierParametresServiceParDefaut, (Entree, bool, AAvecSousServices), (Entree, bool, AAvecMoyennesSousServices),
        (Entree, bool, AAvecMoyenneMatiere), (Entree, bool, AAppreciationParSousService), (Entree, bool, AProfResponsable),
        (Entree, bool, AAfficherProfServiceSansSousServices), (Entree, bool, AAfficherProfServiceMonoEnseignant),
        (Entree, bool, AToutProfSurLigneResponsable), (Entree, bool, AProfSousMatiere),
        (Entree, bool, AMatiereSousService), (Entree, bool, AMatiereProfSurMemeLigne)),
    (void, ModifierActivationDeconnexionAutomatique, (Entree, bool, AActivationDeconnexionAutomatique)),
    (void, ModifierDelaiDeconnexionAutomatique, (Entree, uint32_t, ADelaiDeconnexionAutomatique)),
    (void, ModifierVerrouillerCDTVises, (Entree, bool, AVerrouillerCDTVises)),
    (void, ModifierSemainesCalendaires, (Entree, bool, ASemainesCalendaires)),
    (void, ModifierGestionB2I, (Entree, bool, AGestionB2I)),
    (void, ModifierGestionECTS, (Entree, bool, AGestionECTS)),
    (void, ModifierMiseAJourBrevet, (Entree, bool, AMiseAJourBrevet)),
    (void, ModifierTailleMinMotDePasse, (Entree, int32_t, ATailleMini)))

ComPtr<IServiceInformationBase> GetServiceInformationBase(IListeServicesInvocables* AListe);
ComPtr<IServiceEtablissement> GetServiceEtablissement(IListeServicesInvocables* AListe);
ComPtr<IServiceIntegriteEtablissement> GetServiceIntegriteEtablissement(IListeServicesInvocables* AListe);
ComPtr<IServiceEtablissementBase> GetServiceEtablissementBase(IListeServicesInvocables* AListe);
ComPtr<IServiceParametresConfiguration> GetServiceParametresConfiguration(IListeServicesInvocables* AListe);

// Call and report, on the base in service.
bool CreerInformationBaseSurModele(TypeInformationBase& AInformationBase, uint32_t& ANumeroCree);
// CreerEnErreur with AEnErreur, else Creer.
bool CreerInformationBase(TypeInfoBaseOperation AOperation, bool AEnErreur);
// With OOT_ContinuerSiErreur; False also when the result returned is an error.
bool SupprimerToutesInformationsBase();

// IServiceEtablissement.Creer, then the new establishment becomes the current article of the
// base's establishments table: the answer is that of making it current.
bool CreerEtablissement(const String& ANom, const String& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation);
bool SupprimerEtablissement(uint32_t ANumeroEtablissement);
bool ModifierEtablissementSurModele(uint32_t ANumeroEtablissement, const TypeEtablissement& AEtablissement);
bool ModifierNomEtablissement(uint32_t ANumeroEtablissement, const String& ANom);
bool ModifierGenreDeLEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement);
bool ModifierAcademieEtablissement(uint32_t ANumeroEtablissement, const String& AAcademie);
bool ModifierRNEEtablissement(uint32_t ANumeroEtablissement, const String& ANumeroRNE);
bool ModifierCoordonneesEtablissement(uint32_t ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees);

bool CreerEtablissementBase(TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE);
bool SupprimerEtablissementBase(uint32_t ANumeroEtablissementBase);
bool ModifierRangEtablissementBase(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang);
bool ModifierSensibleEtablissementBase(uint32_t ANumeroEtablissementBase, bool ASensible);
bool ModifierRNESconetEtablissementBase(uint32_t ANumeroEtablissementBase, const String& ANumeroRNESconet);
bool ModifierDateFichiersSconetEtablissementBase(uint32_t ANumeroEtablissementBase, TDateTime ADate);
bool ModifierAnneeScolaireSconetEtablissementBase(uint32_t ANumeroEtablissementBase, int32_t AAnnee);
bool ModifierOrigineConstructionEtablissementBase(uint32_t ANumeroEtablissementBase,
                                                  TypeOrigineConstruction AOrigine);
bool ModifierCheminExportVarentaEtablissementBase(uint32_t ANumeroEtablissementBase, const String& AChemin);
bool ModifierNumeroHebergementEtablissementBase(uint32_t ANumeroEtablissementBase, const String& ANumero);
bool ModifierCheminExportSocleEntEtablissementBase(uint32_t ANumeroEtablissementBase, const String& AChemin);
// With OOT_ContinuerSiErreur; an empty array answers True without a call; False also when
// the result returned is an error.
bool ModifierOrigineConstructionEtablissementsBase(std::span<const uint32_t> ANumeros,
                                                   TypeOrigineConstruction AOrigine);

// The establishment of the base selected for processing: one per process, 0 at start.
uint32_t GetEtablissementATraiter();
// Only an establishment of the base in service: otherwise False, the value kept.
bool SetEtablissementATraiter(uint32_t ANumeroEtablissementBase);
// A base is in service and manages more than one establishment.
bool EstBaseMultiEtablissement();
// How the base in service was first built, by its principal establishment; OC_NouvelleBase
// without a base or a principal establishment.
TypeOrigineConstruction GetOrigineConstructionBase();
// The administration applications the base comes from: rank 0 that of teachers and structures
// ("STSWEB"), rank 1 that of pupils ("SIECLE"); both "GEP" for a base built from the GEP files.
// Computed at the first call, then kept until RafraichirNomsLogicielsAdministratifs.
String NomLogicielAdministratif(int32_t ARang);
// Computes the names again from the base in service (after an import changed how it was built).
void RafraichirNomsLogicielsAdministratifs();
