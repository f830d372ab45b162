#include "ui/principale/MenusAdministration.h"

namespace {

using M = TypeMenuAdministration;
using R = TypeRegleMenu;

std::vector<TypeItemMenu> Construire() {
    const QString tousServices =
        QStringLiteral("Supprimer tous les services systemd %1").arg(QStringLiteral("TLX"));
    return {
        {M::Debut, nullptr, "Fichier1", QStringLiteral("&Fichier"), R::Aucune},
        {M::Debut, "Fichier1", "Chargerunebase1", QStringLiteral("&Ouvrir une base "), R::D},
        {M::Debut, "Fichier1", "RouvrirUneBaseDebut", QStringLiteral("Rouvrir une base"), R::D, true},
        {M::Debut, "Fichier1", "Recuprerunebasecompacte1", QStringLiteral("Récupérer une base compactée ..."), R::D},
        {M::Debut, "Fichier1", "Nouvellebase1", QStringLiteral("&Nouvelle base ..."), R::D},
        {M::Debut, "Nouvellebase1", "CmdApartirdeSTS1", QStringLiteral("A partir de STS"), R::D},
        {M::Debut, "Nouvellebase1", "CmdNouvelleBaseApartirduneanciennebase1", QStringLiteral("A partir d'une ancienne base"), R::D},
        {M::Debut, "Nouvellebase1", "CmdNouvelleBaseVide1", QStringLiteral("Vide"), R::D},
        {M::Debut, "Fichier1", "N1", QStringLiteral("-"), R::Aucune},
        {M::Debut, "Fichier1", "Archiveretcompacterunebase1", QStringLiteral("Archiver et compacter une base ..."), R::Aucune},
        {M::Debut, "Fichier1", "CmdDesenregistrerLesServicesTlx", tousServices, R::SupprimerServices},
        {M::Debut, "Fichier1", "N2", QStringLiteral("-"), R::Aucune},
        {M::Debut, "Fichier1", "Utilitaires2", QStringLiteral("Utilitaires"), R::Aucune},
        {M::Debut, "Utilitaires2", "CmdModifierMotDePasseDebut", QStringLiteral("Modifier le mot de passe..."), R::Aucune},
        {M::Debut, "Utilitaires2", "CmdRecupererUtilisateurs", QStringLiteral("&Récupérer des utilisateurs..."), R::D},
        {M::Debut, "Utilitaires2", "Rechercherunebase", QStringLiteral("Rechercher une base ..."), R::Aucune},
        {M::Debut, "Utilitaires2", "Convertirunebase2", QStringLiteral("Convertir les paramètres de la grille horaire"), R::D},
        {M::Debut, "Utilitaires2", "CmdAdminUserAppliDebut", QStringLiteral("&Administration des utilisateurs ..."), R::Aucune},
        {M::Debut, "Fichier1", "N3", QStringLiteral("-"), R::Aucune},
        {M::Debut, "Fichier1", "Quitter1", QStringLiteral("&Quitter"), R::Aucune},
        {M::Debut, nullptr, "Assistance1", QStringLiteral("Assistance"), R::Aucune},
        {M::Debut, "Assistance1", "EnvoiBaseAssistance1", QStringLiteral("Poser une question au service d'assistance de VELTRANE ..."), R::Aucune},
        {M::Debut, "Assistance1", "cmdCaptureEcranDebut", QStringLiteral("Faire une capture écran [Ctrl + Impr. écran]"), R::Aucune},
        {M::Debut, "Assistance1", "ParametresConnexion1", QStringLiteral("Messagerie électronique ..."), R::Aucune},
        {M::Debut, "Assistance1", "GererProfilsMessagerie1", QStringLiteral("Gérer les profils de messagerie"), R::Aucune},
        {M::Debut, "Assistance1", "CmdConfigurationAdminWindows", QStringLiteral("Configuration administrateur système ..."), R::Aucune},
        {M::Debut, "Assistance1", "cmdGuidePratiqueDebut", QStringLiteral("Consulter le Guide pratique TLX"), R::Aucune},
        {M::Debut, nullptr, "Aide2", QStringLiteral("?"), R::Aucune},
        {M::Debut, "Aide2", "Apropos2", QStringLiteral("A propos de TLX ..."), R::Aucune},
        {M::Debut, nullptr, "cmdTestsAutomatiques", QStringLiteral("&Menu spécifique Veltrane"), R::Interne},
        {M::Debut, "cmdTestsAutomatiques", "cmdTestAffichage", QStringLiteral("&Affichage"), R::Aucune},
        {M::Debut, "cmdTestAffichage", "CmdTestAffichages", QStringLiteral("Lancer"), R::Aucune},
        {M::Debut, "cmdTestAffichage", "cmdTestAffichageStopper", QStringLiteral("Stopper"), R::Aucune},
        {M::Debut, "cmdTestsAutomatiques", "CmdDbgOuvrirCopie", QStringLiteral("Ouvrir une copie"), R::Aucune},
        {M::Debut, "cmdTestsAutomatiques", "CmdOptionsdebug", QStringLiteral("Options debug"), R::Aucune},
        {M::Debut, "cmdTestsAutomatiques", "CmdVoirJournalD", QStringLiteral("Voir le journal"), R::Aucune},

        {M::Charge, nullptr, "FileMenu", QStringLiteral("&Fichier"), R::Aucune},
        {M::Charge, "FileMenu", "CmdChargerBase", QStringLiteral("&Ouvrir une base "), R::B},
        {M::Charge, "FileMenu", "RouvrirUneBase", QStringLiteral("Rouvrir une base"), R::B, true},
        {M::Charge, "FileMenu", "LireuneArchive1", QStringLiteral("Récupérer une base compactée ..."), R::B},
        {M::Charge, "FileMenu", "NouvelleBase", QStringLiteral("&Nouvelle base ..."), R::B},
        {M::Charge, "NouvelleBase", "CmdApartirdeSTS", QStringLiteral("A partir de STS"), R::B},
        {M::Charge, "NouvelleBase", "CmdNouvelleBaseApartirduneanciennebase", QStringLiteral("A partir d'une ancienne base"), R::Aucune},
        {M::Charge, "NouvelleBase", "CmdNouvelleBaseVide", QStringLiteral("Vide"), R::Aucune},
        {M::Charge, "FileMenu", "CmdEnregistrer", QStringLiteral("&Enregistrer"), R::Enregistrer},
        {M::Charge, "FileMenu", "CmdEnregistrerSous", QStringLiteral("Enregistrer &sous "), R::B},
        {M::Charge, "FileMenu", "Enregistrerunearchive1", QStringLiteral("Archiver et compacter une base ..."), R::B},
        {M::Charge, "FileMenu", "N7", QStringLiteral("-"), R::B},
        {M::Charge, "FileMenu", "CmdEnregistrerLeService", QStringLiteral("Créer le service systemd associé"), R::CreerService},
        {M::Charge, "FileMenu", "CmdDesEnregistrerLeService", QStringLiteral("Supprimer le service systemd associé"), R::SupprimerService},
        {M::Charge, "FileMenu", "CmdDesenregistrerLesServicesTlx1", tousServices, R::SupprimerServices},
        {M::Charge, "FileMenu", "N14", QStringLiteral("-"), R::Aucune},
        {M::Charge, "FileMenu", "Utilitaires1", QStringLiteral("Utilitaires"), R::Aucune},
        {M::Charge, "Utilitaires1", "CmdModifierMotDePasse", QStringLiteral("Modifier le mot de passe..."), R::Aucune},
        {M::Charge, "Utilitaires1", "CmdRecupererUtilisateursCharge", QStringLiteral("&Récupérer des utilisateurs..."), R::B},
        {M::Charge, "Utilitaires1", "CmdRechercherBase", QStringLiteral("Rechercher une base ..."), R::Aucune},
        {M::Charge, "Utilitaires1", "CmdConvertirunebase", QStringLiteral("Convertir les paramètres de la grille horaire"), R::B},
        {M::Charge, "Utilitaires1", "CmdFusionnerAvec", QStringLiteral("&Fusionner avec ..."), R::B},
        {M::Charge, "Utilitaires1", "N21", QStringLiteral("-"), R::Aucune},
        {M::Charge, "Utilitaires1", "CmdSauvegarderMaintenant", QStringLiteral("Sauvegarder la base maintenant"), R::BaseOuverte},
        {M::Charge, "Utilitaires1", "CmdArchiverMaintenant", QStringLiteral("Archiver la base maintenant"), R::BaseOuverte},
        {M::Charge, "Utilitaires1", "CmdRestaurerSauvegarde", QStringLiteral("Restaurer une sauvegarde ou une archive ..."), R::ServeurActif},
        {M::Charge, "FileMenu", "N8", QStringLiteral("-"), R::Aucune},
        {M::Charge, "FileMenu", "CmdActiverServeur", QStringLiteral("Mettre en service"), R::Aucune},
        {M::Charge, "FileMenu", "CmdAdminUserAppliCharge", QStringLiteral("&Administration des utilisateurs ..."), R::Aucune},
        {M::Charge, "FileMenu", "CmdListeDesConnectes", QStringLiteral("Afficher la liste des utilisateurs connectés"), R::ServeurActif},
        {M::Charge, "FileMenu", "CmdModifierparametresSauvegardearchivage", QStringLiteral("Paramètres de sauvegarde et d'archivage"), R::BaseOuverte},
        {M::Charge, "FileMenu", "N12", QStringLiteral("-"), R::Aucune},
        {M::Charge, "FileMenu", "CmdQuitter", QStringLiteral("&Quitter"), R::Aucune},
        {M::Charge, nullptr, "ImportExport", QStringLiteral("Imports / Exports"), R::Aucune},
        {M::Charge, "ImportExport", "STSTitre", QStringLiteral("Avec STSWEB"), R::B},
        {M::Charge, "STSTitre", "STSWEBEtablirCorrespondances", QStringLiteral("Établir les correspondances"), R::B},
        {M::Charge, "ImportExport", "SCONETTitre", QStringLiteral("Avec SIECLE"), R::B},
        {M::Charge, "SCONETTitre", "CmdRecupererElevesSCONET", QStringLiteral("Récupérer les données des élèves ..."), R::B},
        {M::Charge, "ImportExport", "N22", QStringLiteral("-"), R::Aucune},
        {M::Charge, "ImportExport", "CmdExporterVersSocleENT", QStringLiteral("Export manuel vers les socles ENT"), R::L},
        {M::Charge, "ImportExport", "CmdConfigExportAutoSocleENT", QStringLiteral("Export automatisé vers les socles ENT"), R::Aucune},
        {M::Charge, "ImportExport", "CmdPreparerBasePourVarenta", QStringLiteral("Exporter vers VARENTA sans assistant"), R::BL},
        {M::Charge, "ImportExport", "CmdImporterASCII", QStringLiteral("Importer un fichier texte"), R::B},
        {M::Charge, "ImportExport", "CmdExporterAutoICAL", QStringLiteral("Export automatisé au format iCal"), R::Aucune},
        {M::Charge, nullptr, "Assistance2", QStringLiteral("Assistance"), R::Aucune},
        {M::Charge, "Assistance2", "EnvoiBaseAssistance2", QStringLiteral("Poser une question au service d'assistance de VELTRANE ..."), R::B},
        {M::Charge, "Assistance2", "cmdCaptureEcran", QStringLiteral("Faire une capture écran [Ctrl + Impr. écran]"), R::Aucune},
        {M::Charge, "Assistance2", "CmdParametresConnexion", QStringLiteral("Messagerie électronique ..."), R::Aucune},
        {M::Charge, "Assistance2", "CmdGererProfilsMessagerie", QStringLiteral("Gérer les profils de messagerie"), R::Aucune},
        {M::Charge, "Assistance2", "CmdConfigurationAdminWindowsC", QStringLiteral("Configuration administrateur système ..."), R::Aucune},
        {M::Charge, "Assistance2", "cmdGuidePratiqueCharge", QStringLiteral("Consulter le Guide pratique TLX"), R::Aucune},
        {M::Charge, nullptr, "Aide1", QStringLiteral("?"), R::Aucune},
        {M::Charge, "Aide1", "Apropos1", QStringLiteral("A propos de TLX ..."), R::Aucune},
        {M::Charge, "Aide1", "CmdAProposDeLaBase", QStringLiteral("A propos de la base..."), R::Aucune},
        {M::Charge, "Aide1", "CmdParcourirBase", QStringLiteral("Parcourir un aperçu de la base"), R::Cache},
        {M::Charge, nullptr, "cmdTestsAutomatiquesCh", QStringLiteral("&Menu spécifique"), R::InterneL},
        {M::Charge, "cmdTestsAutomatiquesCh", "CmdVersionLueBase", QStringLiteral("Version lue de la base"), R::Aucune},
        {M::Charge, "cmdTestsAutomatiquesCh", "CmdVerificationBase", QStringLiteral("Vérification base active"), R::Aucune},
        {M::Charge, "cmdTestsAutomatiquesCh", "CmdVerifierBaseManuellement", QStringLiteral("Vérifier la base manuellement"), R::Aucune},
        {M::Charge, "cmdTestsAutomatiquesCh", "CmdCorrigerbase", QStringLiteral("Corriger la base"), R::Aucune},
        {M::Charge, "cmdTestsAutomatiquesCh", "NC17", QStringLiteral("-"), R::Aucune},
        {M::Charge, "cmdTestsAutomatiquesCh", "CmdOptionDebug2", QStringLiteral("Options debug"), R::Aucune},
        {M::Charge, "cmdTestsAutomatiquesCh", "CmdVoirJournal", QStringLiteral("Voir le journal"), R::Aucune},
        {M::Charge, "cmdTestsAutomatiquesCh", "DebugMenu", QStringLiteral("Debug calcul"), R::DebugCalcul},
        {M::Charge, "DebugMenu", "CmdDbgCalculTraces", QStringLiteral("Traces calcul"), R::Aucune},
        {M::Charge, "DebugMenu", "CmdDbgCalculOuvrirCopie", QStringLiteral("Ouvrir une copie"), R::Aucune},
    };
}

} // namespace

const std::vector<TypeItemMenu>& ItemsMenusAdministration() {
    static const std::vector<TypeItemMenu> items = Construire();
    return items;
}

const TypeItemMenu* ItemMenuAdministration(const QString& ANom) {
    for (const TypeItemMenu& item : ItemsMenusAdministration())
        if (ANom == QLatin1String(item.Nom)) return &item;
    return nullptr;
}

TypeEtatItemMenu EtatItemMenu(const TypeItemMenu& AItem, const TypeSituationMenus& S) {
    const bool exclusif = S.ModeExclusif;
    const bool libre = !exclusif && !S.EnService;
    // Nobody can be logged in while the server is stopped.
    const bool logues = S.EnService && S.UtilisateursLogues;
    TypeEtatItemMenu e;
    const QLatin1String nom(AItem.Nom);
    e.Bouclier = !S.Administrateur && (nom == QLatin1String("CmdConfigurationAdminWindows") ||
                                       nom == QLatin1String("CmdConfigurationAdminWindowsC"));
    switch (AItem.Regle) {
    case R::Aucune:
    case R::D:
        break;
    case R::B:
        e.Visible = !exclusif;
        e.Enabled = libre;
        break;
    case R::L:
        e.Enabled = libre || !logues;
        break;
    case R::BL:
        e.Visible = !exclusif;
        e.Enabled = libre || !logues;
        break;
    case R::Enregistrer:
        e.Visible = !exclusif;
        e.Enabled = libre && S.Modifiee && !S.Archive;
        break;
    case R::CreerService:
        e.Enabled = !S.ServiceInstalle;
        break;
    case R::SupprimerService:
        e.Enabled = S.ServiceInstalle;
        break;
    case R::SupprimerServices:
        e.Enabled = S.ServicesInstalles;
        break;
    case R::ServeurActif:
        e.Enabled = S.EnService;
        break;
    case R::BaseOuverte:
        e.Enabled = S.BaseChargee;
        break;
    case R::Cache:
        e.Visible = false;
        break;
    case R::Interne:
        e.Visible = e.Enabled = S.MenuInterne;
        break;
    case R::InterneL:
        e.Visible = S.MenuInterne;
        e.Enabled = S.MenuInterne && (libre || !logues);
        break;
    case R::DebugCalcul:
        e.Visible = S.MenuDebugCalcul;
        break;
    }
    return e;
}
