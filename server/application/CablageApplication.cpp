// What the server application creates of this layer while it initialises (host/CablageServeur.h).

#include "foundation/files/DisqueInfos.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/CablageServeur.h"
#include "host/ParametresProcessus.h"
#include "data/persistence/ListeNetBases.h"
#include "server/application/GestionBaseDemarrageServeur.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/application/InformationApplicationTlx.h"
#include "server/application/MajLogicielSW.h"
#include "server/application/PersistanceParametresApplicatif.h"
#include "server/application/RecuperateurConfiguration.h"
#include "server/application/StockageParametresConnexionServeur.h"

namespace {

// The executable's folder lies on a fixed drive whose root can be read.
bool DisqueExecutableLisible() {
    const String dossier = ExtractFilePath(CheminExecutable());
    return TDisqueInfos::GetTypeDisque(dossier) == platform::DRIVE_FIXED &&
           TDisqueInfos::GetStatutDisque(dossier) == DS_DiskHasFiles;
}

void CreerInformationApplication() {
    ComPtr<IInformationApplication> information = TInformationApplication::Creer<TInformationApplicationTlx>(
        u"SERVEUR", DisqueExecutableLisible(), IBTA_Serveur, PVQ_TLX);
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information.get());
}

void CreerPersistanceParametres() {
    ComPtr<IRecuperateurConfiguration> recuperateur(new TRecuperateurConfiguration);
    ComPtr<IPersistanceParametresApplicatif> persistance(
        new TPersistanceParametresApplicatif(String(), recuperateur.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                       persistance.get());
}

// The connection settings' storage and the start base, over the settings file, following the open bases when their list exists.
void CreerBaseDemarrage() {
    if (!ExtensionDe<IStockageParametresConnexionServeur>()) {
        ComPtr<IStockageParametresConnexionServeur> stockage(
            new TStockageParametresConnexionServeur(GetPersistanceParametresApplicatif().get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IStockageParametresConnexionServeur::IID, stockage.get());
    }
    if (ExtensionDe<IGestionBaseDemarrageServeur>()) return;
    ComPtr<IGestionBaseDemarrageServeur> demarrage(new TImplGestionBaseDemarrageServeur(
        GetPersistanceParametresApplicatif().get(), ExtensionDe<IListeNetBases>().get()));
    demarrage->Charger();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseDemarrageServeur::IID, demarrage.get());
}

// The settings kept in the settings file beside the list of bases; once only.
void CreerDernieresBasesOuvertes() {
    CreerBaseDemarrage();
    if (ExtensionDe<IGestionDernieresBasesOuvertes>()) return;
    ComPtr<IGestionDernieresBasesOuvertes> liste(new TGestionDernieresBasesOuvertes(
        GetPersistanceParametresApplicatif().get(), TGestionDernieresBasesOuvertes::CapaciteServeur));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionDernieresBasesOuvertes::IID, liste.get());
}

void VerifierMiseAJour() {
    TMajLogicielSW::MAJAuto(true, true, TypeMajOptionsRecherche{MajOR_VersionSuperieure, MajOR_VersionExacte},
                            VersionMiseAJourServeur);
}

void RetirerDernieresBasesOuvertes() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseDemarrageServeur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresConnexionServeur::IID);
}

const bool g_installe = [] {
    InstallerCablageServeur(ECS_InformationApplication, &CreerInformationApplication);
    InstallerCablageServeur(ECS_PersistanceParametres, &CreerPersistanceParametres);
    InstallerCablageServeur(ECS_DernieresBasesOuvertes, &CreerDernieresBasesOuvertes);
    InstallerCablageServeur(ECS_RetraitDernieresBasesOuvertes, &RetirerDernieresBasesOuvertes);
    InstallerCablageServeur(ECS_MiseAJourLogiciel, &VerifierMiseAJour);
    return true;
}();

} // namespace
