#include "server/miseenservice/ServiceSystemeAdministration.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/files/DisqueInfos.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/rtl/Format.h"
#include "host/ApplicationVeltrane.h"
#include "host/ServiceNTVeltrane.h"
#include "platform/KnownFolders.h"
#include "platform/Processus.h"
#include "platform/SystemdUnits.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/miseenservice/UtilitairesAdminServeurPublication.h"
#include "server/taches/TachesAuto.h"
#include "transport/Serveur.h"

#include <filesystem>

namespace service_systeme {

using namespace service_systeme_messages;

namespace {

TResultatCommandeService Refus(const String& AMessage) {
    TResultatCommandeService r;
    r.Message = AMessage;
    return r;
}

bool LanceEnService() {
    try {
        return GetApplicationVeltrane()->EstLanceEnServiceNT();
    } catch (const Exception&) {
        return false;
    }
}

TTachesAutoTlx* TachesBaseOuverte() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    TNetBase* base = liste && liste->NetBaseChargee(0) ? liste->GetNetBase(0) : nullptr;
    return base && base->BaseXi() ? GetTachesAutoTlx(base->BaseXi()) : nullptr;
}

// A folder the service account cannot reach: on a network file system (nothing like a UNC
// form stands in for a mounted share: the service must not depend on the session's mounts).
bool Distant(const String& AChemin, const TTypeVolume& ATypeVolume) {
    return !AChemin.empty() && ATypeVolume(AChemin) == platform::DRIVE_REMOTE;
}

// A folder the administrator chose (not the default one beside the executable, nor the one the
// tasks write to by default, which they make) that is missing.
bool Manquant(bool AActif, const String& ARepertoire, const char16_t* ADefaut, const String& ADefautTaches) {
    if (!AActif || ARepertoire.empty()) return false;
    const std::filesystem::path defaut =
        std::filesystem::path(platform::NomExecutable()).parent_path() / ToUtf8(String(ADefaut));
    for (const String& d : {FromUtf8(defaut.string()), ADefautTaches})
        if (AnsiSameText(IncludeTrailingPathDelimiter(ARepertoire), IncludeTrailingPathDelimiter(d))) return false;
    std::error_code erreur;
    return !std::filesystem::is_directory(ToUtf8(ARepertoire), erreur);
}

String TitreService() {
    return ServiceNTVeltrane().FTitre.empty() ? String(SNomProduit) : ServiceNTVeltrane().FTitre;
}

// The service's data folder: this program's, with the service's state folder in place of this
// session's data root.
String DossierDonneesService() {
    String donnees;
    if (ComPtr<IInformationApplication> information = GetInformationApplication())
        information->GetRepertoire(GR_DonneesCommunes, 2, donnees, false);
    const String racine = FromUtf8(platform::DataFolder());
    const String relatif = !racine.empty() && donnees.starts_with(racine) ? donnees.substr(racine.size()) : String();
    return IncludeTrailingPathDelimiter(
        FromUtf8(platform::systemd::ServiceStateFolder(ToUtf8(ServiceNTVeltrane().FIdentifiant))) + relatif);
}

// The base and ports this window serves, beside those the service will serve.
String CeQueServiraLeService(const String& ABase) {
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    const std::vector<uint16_t>& ports = PortsService();
    if (!serveur || ports.size() != 2) return String();
    const String tcp = serveur->GetPortTCP(), udp = serveur->GetPortUDP();
    const String tcpService = IntToStr(int32_t(ports[0])), udpService = IntToStr(int32_t(ports[1]));
    if (tcp == tcpService && udp == udpService)
        return Format(SServiceMemesPorts, ABase, tcp, udp, DossierDonneesService());
    return Format(SServiceAutresPorts, ABase, tcp, udp, DossierDonneesService(), tcpService, udpService);
}

} // namespace

TResultatCommandeService Installer(const TTypeVolume& ATypeVolume) {
    const TTypeVolume typeVolume =
        ATypeVolume ? ATypeVolume : [](const String& AChemin) { return TDisqueInfos::GetTypeDisque(AChemin); };
    ComPtr<IGestionBaseDemarrageServeur> demarrage = ExtensionDe<IGestionBaseDemarrageServeur>();
    if (!demarrage || !demarrage->GetChargementBase()) return Refus(SChargerDerniereBase);
    const String base = demarrage->GetNomBase();
    if (base.empty()) return Refus(SBaseDemarrageAbsente);
    if (Distant(ExtractFilePath(base), typeVolume)) return Refus(SBaseDistante);
    TypeParametresSauvegarde sauvegarde;
    TypeArchivageAutomatiqueTlx archivage;
    TTachesAutoTlx* taches = TachesBaseOuverte();
    if (taches) {
        taches->GetParametresSauvegarde(sauvegarde);
        taches->GetParametresArchivage(archivage);
        if (Distant(sauvegarde.RepertoireSauvegarde, typeVolume) || Distant(archivage.Repertoire, typeVolume))
            return Refus(SRepertoiresDistants);
    }
    if (!MotDePasseSPRRequisPresent()) {
        TResultatCommandeService r = Refus(SMotDePasseObligatoire);
        r.Titre = STitreMotDePasse;
        r.Genre = GMS_Erreur;
        r.DemanderMotDePasse = true;
        return r;
    }
    TResultatCommandeService r;
    // A missing folder does not stop the installation: the service would not serve at boot,
    // the administrator is told and shown the backup parameters.
    const bool sansSauvegarde = taches && Manquant(sauvegarde.SauvegardeActive, sauvegarde.RepertoireSauvegarde, u"SAUVEGARDES",
                                                         TParametresTachesAuto::RepertoireSauvegardesParDefaut());
    const bool sansArchivage = taches && Manquant(archivage.Activation, archivage.Repertoire, u"ARCHIVES",
                                                        TParametresTachesAuto::RepertoireArchivesParDefaut());
    if (sansSauvegarde || sansArchivage) {
        r.Avertissement = sansSauvegarde && sansArchivage ? SSauvegardeEtArchivageInexistants
                          : sansSauvegarde                ? SSauvegardeInexistant
                                                          : SArchivageInexistant;
        r.TitreAvertissement = STitreRepertoiresInexistants;
    }
    r.Fait = TServiceControlManager::InstallerServiceNT(ServiceNTVeltrane(), r.Message) &&
             TServiceControlManager::ServiceNTEstInstalle(ServiceNTVeltrane());
    if (!r.Fait) r.Genre = GMS_Erreur;
    else if (const String serviraLeService = CeQueServiraLeService(base); !serviraLeService.empty())
        r.Message += u"\n" + serviraLeService;
    return r;
}

TResultatCommandeService Supprimer() {
    if (LanceEnService()) return Refus(Format(SLanceEnService, SNomProduit));
    TResultatCommandeService r;
    String refus;
    r.Fait = TServiceControlManager::DesinstallerServiceNT(ServiceNTVeltrane().FIdentifiant, refus);
    const uint32_t etat = TServiceControlManager::EtatDuServiceNT(ServiceNTVeltrane());
    r.Message = !refus.empty() ? refus : TexteEtatServiceNT(etat, TitreService());
    return r;
}

TResultatCommandeService SupprimerTous() {
    if (LanceEnService()) return Refus(Format(SLanceEnService, SNomProduit));
    TResultatCommandeService r;
    TServiceControlManager::DesinstallerServicesVeltrane(u"TLX", r.Message);
    r.Fait = !TServiceControlManager::IlExisteUnServiceVeltrane();
    return r;
}

} // namespace service_systeme
