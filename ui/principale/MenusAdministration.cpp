#include "ui/principale/MenusAdministration.h"

#include <algorithm>

namespace {

using M = TypeMenuAdministration;
using R = TypeRegleMenu;
using L = TypeLibelleMenu;
using E = TypeRegleEtablissement;

TypeItemMenu Item(M AMenu, const char* AParent, const char* ANom, const char* ACaption, R ARegle) {
    return {AMenu, AParent, ANom, QString::fromUtf8(ACaption), ARegle};
}
TypeItemMenu Liste(M AMenu, const char* AParent, const char* ANom, const char* ACaption, R ARegle) {
    TypeItemMenu i = Item(AMenu, AParent, ANom, ACaption, ARegle);
    i.SousMenu = true;
    return i;
}
TypeItemMenu Separateur(M AMenu, const char* AParent, const char* ANom, R ARegle = R::Aucune) {
    return {AMenu, AParent, ANom, QStringLiteral("-"), ARegle};
}
TypeItemMenu Avec(TypeItemMenu AItem, L ALibelle) {
    AItem.Libelle = ALibelle;
    return AItem;
}
TypeItemMenu Tag(TypeItemMenu AItem, int32_t ATag) {
    AItem.Tag = ATag;
    return AItem;
}
TypeItemMenu ParEtablissement(TypeItemMenu AItem, E ARegle) {
    AItem.Etablissements = ARegle;
    return AItem;
}

std::vector<TypeItemMenu> Construire() {
    const char* tousServices = "Supprimer tous les services systemd TLX";
    const char* capture = "Faire une capture écran [Ctrl + Impr. écran]";
    const char* assistance = "Poser une question au service d'assistance de VELTRANE ...";
    const char* motDePasse = "Modifier le mot de passe...";
    const char* miseAJourAuto = "Désactiver la mise à jour automatique";
    TypeItemMenu titre = Item(M::Charge, "FileMenu", "TitreImportsExportsFichier", "IMPORTS / EXPORTS", R::Aucune);
    titre.Titre = true;
    return {
        // MenuDebut: no base is open.
        Item(M::Debut, nullptr, "Fichier1", "&Fichier", R::Aucune),
        Item(M::Debut, "Fichier1", "Chargerunebase1", "&Ouvrir une base ", R::D),
        Liste(M::Debut, "Fichier1", "RouvrirUneBaseDebut", "Rouvrir une base", R::D),
        Item(M::Debut, "Fichier1", "Recuprerunebasecompacte1", "Récupérer une base compactée ...", R::D),
        Liste(M::Debut, "Fichier1", "Nouvellebase1", "&Nouvelle base ...", R::D),
        Item(M::Debut, "Nouvellebase1", "CmdApartirdeSTS1", "A partir de STS", R::D),
        Item(M::Debut, "Nouvellebase1", "CmdNouvelleBaseApartirduneanciennebase1", "A partir d'une ancienne base", R::D),
        Item(M::Debut, "Nouvellebase1", "CmdNouvelleBaseVide1", "Vide", R::D),
        Separateur(M::Debut, "Fichier1", "N1"),
        Item(M::Debut, "Fichier1", "Archiveretcompacterunebase1", "Archiver et compacter une base ...", R::Aucune),
        Item(M::Debut, "Fichier1", "CmdDesenregistrerLesServicesTlx", tousServices, R::SupprimerServices),
        Separateur(M::Debut, "Fichier1", "N2"),
        Liste(M::Debut, "Fichier1", "STSWEB", "STSWEB", R::D),
        Item(M::Debut, "STSWEB", "STSWEBConstruire", "Construire une base ...", R::D),
        Item(M::Debut, "STSWEB", "STSWEBVisualiser", "Visualiser un fichier XML", R::Cache),
        Separateur(M::Debut, "Fichier1", "N3"),
        Liste(M::Debut, "Fichier1", "Utilitaires2", "Utilitaires", R::Aucune),
        Avec(Item(M::Debut, "Utilitaires2", "CmdModifierMotDePasseDebut", motDePasse, R::Aucune), L::MotDePasse),
        Item(M::Debut, "Utilitaires2", "CmdRecupererUtilisateurs", "&Récupérer des utilisateurs...", R::D),
        Item(M::Debut, "Utilitaires2", "Rechercherunebase", "Rechercher une base ...", R::Aucune),
        Item(M::Debut, "Utilitaires2", "Convertirunebase2", "Convertir les paramètres de la grille horaire", R::D),
        Item(M::Debut, "Utilitaires2", "CmdAdminUserAppliDebut", "&Administration des utilisateurs ...", R::Aucune),
        Separateur(M::Debut, "Fichier1", "N4"),
        Avec(Item(M::Debut, "Fichier1", "ConstruireUneBaseDepuisPROSEC1", "Construire une base depuis ...", R::D),
             L::ConstruireDepuisGestion),
        Separateur(M::Debut, "Fichier1", "N9"),
        Item(M::Debut, "Fichier1", "Quitter1", "&Quitter", R::Aucune),
        Item(M::Debut, nullptr, "Assistance1", "Assistance", R::Aucune),
        Item(M::Debut, "Assistance1", "EnvoiBaseAssistance1", assistance, R::A),
        Item(M::Debut, "Assistance1", "cmdCaptureEcranDebut", capture, R::Aucune),
        Separateur(M::Debut, "Assistance1", "ND13"),
        Item(M::Debut, "Assistance1", "TelechargerUneMiseAJour1", "Mettre à jour TLX", R::UA),
        Avec(Item(M::Debut, "Assistance1", "ActivationeMiseAJourAuto", miseAJourAuto, R::U), L::MiseAJourAuto),
        Separateur(M::Debut, "Assistance1", "ND15"),
        Item(M::Debut, "Assistance1", "ParametresConnexion1", "Messagerie électronique ...", R::A),
        Item(M::Debut, "Assistance1", "GererProfilsMessagerie1", "Gérer les profils de messagerie", R::A),
        Separateur(M::Debut, "Assistance1", "N19"),
        Item(M::Debut, "Assistance1", "CmdConfigurationAdminWindows", "Configuration administrateur système ...", R::Aucune),
        Separateur(M::Debut, "Assistance1", "N10"),
        Item(M::Debut, "Assistance1", "cmdGuidePratiqueDebut", "Consulter le Guide pratique TLX", R::Aucune),
        Item(M::Debut, nullptr, "Aide2", "?", R::Aucune),
        Item(M::Debut, "Aide2", "Apropos2", "A propos de TLX ...", R::Aucune),
        Item(M::Debut, nullptr, "cmdTestsAutomatiques", "&Menu spécifique Veltrane", R::Interne),
        Liste(M::Debut, "cmdTestsAutomatiques", "cmdTestAffichage", "&Affichage", R::Aucune),
        Item(M::Debut, "cmdTestAffichage", "CmdTestAffichages", "Lancer", R::Desactive),
        Item(M::Debut, "cmdTestAffichage", "cmdTestAffichageStopper", "Stopper", R::Desactive),
        Item(M::Debut, "cmdTestsAutomatiques", "CmdDbgOuvrirCopie", "Ouvrir une copie", R::Aucune),
        Item(M::Debut, "cmdTestsAutomatiques", "CmdOptionsdebug", "Options debug", R::Aucune),
        Item(M::Debut, "cmdTestsAutomatiques", "CmdVoirJournalD", "Voir le journal", R::Aucune),

        // MenuCharge: a base is open.
        Item(M::Charge, nullptr, "FileMenu", "&Fichier", R::Aucune),
        Item(M::Charge, "FileMenu", "CmdChargerBase", "&Ouvrir une base ", R::B),
        Liste(M::Charge, "FileMenu", "RouvrirUneBase", "Rouvrir une base", R::B),
        Item(M::Charge, "FileMenu", "LireuneArchive1", "Récupérer une base compactée ...", R::B),
        Liste(M::Charge, "FileMenu", "NouvelleBase", "&Nouvelle base ...", R::B),
        Item(M::Charge, "NouvelleBase", "CmdApartirdeSTS", "A partir de STS", R::B),
        Item(M::Charge, "NouvelleBase", "CmdNouvelleBaseApartirduneanciennebase", "A partir d'une ancienne base", R::Aucune),
        Item(M::Charge, "NouvelleBase", "CmdNouvelleBaseVide", "Vide", R::Aucune),
        Separateur(M::Charge, "FileMenu", "N14"),
        Item(M::Charge, "FileMenu", "CmdEnregistrer", "&Enregistrer", R::Enregistrer),
        Item(M::Charge, "FileMenu", "CmdEnregistrerSous", "Enregistrer &sous ", R::B),
        Item(M::Charge, "FileMenu", "Enregistrerunearchive1", "Archiver et compacter une base ...", R::B),
        // Shown with the three items above it, which rule B hides together.
        Separateur(M::Charge, "FileMenu", "N7", R::BVisible),
        Item(M::Charge, "FileMenu", "CmdEnregistrerLeService", "Créer le service systemd associé", R::CreerService),
        Item(M::Charge, "FileMenu", "CmdDesEnregistrerLeService", "Supprimer le service systemd associé", R::SupprimerService),
        Item(M::Charge, "FileMenu", "CmdDesenregistrerLesServicesTlx1", tousServices, R::SupprimerServices),
        Separateur(M::Charge, "FileMenu", "N8"),
        titre,
        Avec(Liste(M::Charge, "FileMenu", "GEP", "STSWEB", R::SousMenu), L::ApplicationGestion),
        Item(M::Charge, "GEP", "CmdCreerDepuisPROSEC", "Construire une base ...", R::B),
        Item(M::Charge, "GEP", "CmdImporterDonneesPROSEC", "Établir les correspondances", R::B),
        Item(M::Charge, "GEP", "CmdExporterVersPROSEC", "Exporter", R::B),
        Liste(M::Charge, "FileMenu", "STSTitre", "Avec STSWEB", R::BVisible),
        Item(M::Charge, "STSTitre", "STSWEBConstruireBase", "Construire une base ...", R::B),
        ParEtablissement(Item(M::Charge, "STSTitre", "STSWEBEtablirCorrespondances", "Établir les correspondances", R::B),
                         E::ParEtablissement),
        Item(M::Charge, "STSTitre", "STSWEBImporter2Base", "Importer les données d'un autre établissement",
             R::SecondEtablissement),
        Item(M::Charge, "STSTitre", "CmdRecupererProfSTS", "Récupérer les données des professeurs ...", R::ProfesseursSTS),
        Item(M::Charge, "STSTitre", "ExporteraveclassistantSTSWEB", "Exporter avec l'assistant", R::CacheB),
        Item(M::Charge, "STSTitre", "ExportersanslassistantSTSWEB", "Exporter sans l'assistant", R::CacheB),
        Item(M::Charge, "STSTitre", "STSWEBVisualiserXML", "Visualiser un fichier XML", R::Cache),
        Liste(M::Charge, "FileMenu", "SCONETTitre", "Avec SIECLE", R::BVisible),
        Tag(Item(M::Charge, "SCONETTitre", "CmdRecupererElevesSCONET", "Récupérer les données des élèves ...", R::B), 1),
        Liste(M::Charge, "FileMenu", "VARENTATitre", "Vers VARENTA", R::SousMenu),
        ParEtablissement(Item(M::Charge, "VARENTATitre", "CmdPreparerBasePourVarenta", "Exporter sans assistant", R::BL),
                         E::AvecTous),
        Item(M::Charge, "VARENTATitre", "CmdConfigExportAutoVarenta", "Export automatisé", R::Aucune),
        Item(M::Charge, "VARENTATitre", "CmdPreparerBasePourVarentaAv5", "Exporter vers VARENTA 4/3", R::Cache),
        Liste(M::Charge, "FileMenu", "VARENTAHEBERGE", "Vers VARENTA HEBERGE", R::SousMenu),
        ParEtablissement(Item(M::Charge, "VARENTAHEBERGE", "CmdPreparerBasePourVarentaH", "Exporter sans assistant", R::BL),
                         E::AvecTous),
        Item(M::Charge, "VARENTAHEBERGE", "CmdConfigExportAutoVarentaH", "Export automatisé", R::Aucune),
        Liste(M::Charge, "FileMenu", "SOCLEENTTitre", "Vers les socles ENT", R::SousMenu),
        ParEtablissement(Item(M::Charge, "SOCLEENTTitre", "CmdExporterVersSocleENT", "Export manuel", R::L), E::AvecTous),
        Item(M::Charge, "SOCLEENTTitre", "CmdConfigExportAutoSocleENT", "Export automatisé", R::NonExclusif),
        Liste(M::Charge, "FileMenu", "ImportExport1", "Autres", R::SousMenu),
        Tag(Item(M::Charge, "ImportExport1", "CmdImporterASCII", "Importer un fichier texte", R::B), 1),
        Item(M::Charge, "ImportExport1", "CmdExporterVersCLOEE", "Exporter vers CLOEE", R::B),
        Item(M::Charge, "FileMenu", "CmdExporterAutoICAL", "Export automatisé au format iCal", R::Aucune),
        Separateur(M::Charge, "FileMenu", "N12"),
        Liste(M::Charge, "FileMenu", "Utilitaires1", "Utilitaires", R::Aucune),
        Avec(Item(M::Charge, "Utilitaires1", "CmdModifierMotDePasse", motDePasse, R::Aucune), L::MotDePasse),
        Item(M::Charge, "Utilitaires1", "CmdRecupererUtilisateursCharge", "&Récupérer des utilisateurs...", R::B),
        Item(M::Charge, "Utilitaires1", "CmdRechercherBase", "Rechercher une base ...", R::Aucune),
        Item(M::Charge, "Utilitaires1", "CmdConvertirunebase", "Convertir les paramètres de la grille horaire", R::B),
        Item(M::Charge, "Utilitaires1", "CmdFusionnerAvec", "&Fusionner avec ...", R::B),
        // The copies made now and their restoration, which the backup preferences only schedule.
        Separateur(M::Charge, "Utilitaires1", "N21"),
        Item(M::Charge, "Utilitaires1", "CmdSauvegarderMaintenant", "Sauvegarder la base maintenant", R::BaseOuverte),
        Item(M::Charge, "Utilitaires1", "CmdArchiverMaintenant", "Archiver la base maintenant", R::BaseOuverte),
        Item(M::Charge, "Utilitaires1", "CmdRestaurerSauvegarde", "Restaurer une sauvegarde ou une archive ...",
             R::ServeurActif),
        Separateur(M::Charge, "FileMenu", "N16"),
        Avec(Item(M::Charge, "FileMenu", "CmdActiverServeur", "Mettre en service", R::Aucune), L::Activation),
        Item(M::Charge, "FileMenu", "CmdAdminUserAppliCharge", "&Administration des utilisateurs ...", R::Aucune),
        Item(M::Charge, "FileMenu", "CmdListeDesConnectes", "Afficher la liste des utilisateurs connectés", R::ServeurActif),
        Item(M::Charge, "FileMenu", "CmdModifierparametresSauvegardearchivage", "Paramètres de sauvegarde et d'archivage",
             R::BaseOuverte),
        Separateur(M::Charge, "FileMenu", "N17"),
        Item(M::Charge, "FileMenu", "CmdQuitter", "&Quitter", R::Aucune),
        Item(M::Charge, nullptr, "Assistance2", "Assistance", R::Aucune),
        Item(M::Charge, "Assistance2", "EnvoiBaseAssistance2", assistance, R::A),
        Item(M::Charge, "Assistance2", "cmdCaptureEcran", capture, R::Aucune),
        Separateur(M::Charge, "Assistance2", "N6"),
        Item(M::Charge, "Assistance2", "CmdTelechargerUneMiseAjour", "Mettre à jour TLX", R::UA),
        Avec(Item(M::Charge, "Assistance2", "CmdActivationMiseAJourAuto", miseAJourAuto, R::U), L::MiseAJourAuto),
        Separateur(M::Charge, "Assistance2", "N11"),
        Item(M::Charge, "Assistance2", "CmdParametresConnexion", "Messagerie électronique ...", R::A),
        Item(M::Charge, "Assistance2", "CmdGererProfilsMessagerie", "Gérer les profils de messagerie", R::A),
        Separateur(M::Charge, "Assistance2", "N5"),
        Item(M::Charge, "Assistance2", "CmdConfigurationAdminWindowsC", "Configuration administrateur système ...", R::Aucune),
        Separateur(M::Charge, "Assistance2", "NC17"),
        Item(M::Charge, "Assistance2", "cmdGuidePratiqueCharge", "Consulter le Guide pratique TLX", R::Aucune),
        Item(M::Charge, nullptr, "Aide1", "?", R::Aucune),
        Item(M::Charge, "Aide1", "Apropos1", "A propos de TLX ...", R::Aucune),
        Separateur(M::Charge, "Aide1", "N18"),
        Avec(Item(M::Charge, "Aide1", "CmdAProposDeLaBase", "A propos de la base...", R::Aucune), L::AProposBase),
        Item(M::Charge, nullptr, "cmdTestsAutomatiquesCh", "&Menu spécifique", R::InterneL),
        Item(M::Charge, "cmdTestsAutomatiquesCh", "CmdVersionLueBase", "Version lue de la base", R::Aucune),
        Separateur(M::Charge, "cmdTestsAutomatiquesCh", "N15"),
        Item(M::Charge, "cmdTestsAutomatiquesCh", "CmdVerificationBase", "Vérification base active", R::Aucune),
        Item(M::Charge, "cmdTestsAutomatiquesCh", "CmdVerifierBaseManuellement", "Vérifier la base manuellement", R::Aucune),
        Item(M::Charge, "cmdTestsAutomatiquesCh", "CmdCorrigerbase", "Corriger la base", R::Aucune),
        Item(M::Charge, "cmdTestsAutomatiquesCh", "CmdParcourirBase", "Parcourir un aperçu de la base", R::Cache),
        Separateur(M::Charge, "cmdTestsAutomatiquesCh", "N20"),
        Item(M::Charge, "cmdTestsAutomatiquesCh", "CmdOptionDebug2", "Options debug", R::Aucune),
        Item(M::Charge, "cmdTestsAutomatiquesCh", "CmdVoirJournal", "Voir le journal", R::Aucune),
        Separateur(M::Charge, "cmdTestsAutomatiquesCh", "N13"),
        Liste(M::Charge, "cmdTestsAutomatiquesCh", "DebugMenu", "Debug calcul", R::DebugCalcul),
        Item(M::Charge, "DebugMenu", "CmdDbgCalculTraces", "Traces calcul", R::Aucune),
        Item(M::Charge, "DebugMenu", "CmdDbgCalculOuvrirCopie", "Ouvrir une copie", R::Aucune),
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
    const bool charge = AItem.Menu == M::Charge;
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
    case R::BVisible:
        e.Visible = !exclusif;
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
    case R::CacheB:
        e.Visible = false;
        e.Enabled = libre;
        break;
    case R::Desactive:
        e.Enabled = false;
        break;
    case R::NonExclusif:
        e.Enabled = !exclusif;
        break;
    case R::A:
        if (charge) {
            e.Visible = !exclusif;
            e.Enabled = libre;
        }
        break;
    case R::U:
        e.Visible = S.MiseAJourProposee;
        break;
    case R::UA:
        e.Visible = S.MiseAJourProposee && (!charge || !exclusif);
        e.Enabled = !charge || libre;
        break;
    case R::SecondEtablissement:
        e.Visible = !exclusif && S.BaseDepuisSTS && S.ImportsSTSRenseignes;
        e.Enabled = libre;
        break;
    case R::ProfesseursSTS:
        e.Visible = !exclusif && S.BaseDepuisSTS;
        e.Enabled = libre;
        break;
    case R::SousMenu: {
        e.Visible = false;
        for (const TypeItemMenu& i : ItemsMenusAdministration())
            if (i.Menu == AItem.Menu && i.Parent && nom == QLatin1String(i.Parent) && !i.Separateur() &&
                EtatItemMenu(i, S).Visible) {
                e.Visible = true;
                break;
            }
        break;
    }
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

QString LibelleItemMenu(const TypeItemMenu& AItem, const TypeSituationMenus& S) {
    switch (AItem.Libelle) {
    case L::Fixe: return AItem.Caption;
    case L::MotDePasse: return S.MotDePasseSPR ? QStringLiteral("Modifier le mot de passe...") : QStringLiteral("Définir un mot de passe...");
    case L::MiseAJourAuto:
        return S.MiseAJourAutomatique ? QStringLiteral("Désactiver la mise à jour automatique")
                                      : QStringLiteral("Activer la mise à jour automatique");
    case L::Activation: return S.EnService ? QStringLiteral("Arrêter le serveur") : QStringLiteral("Mettre en service");
    case L::AProposBase: return S.NomBase.isEmpty() ? AItem.Caption : QStringLiteral("A propos de ") + S.NomBase;
    case L::ApplicationGestion: return S.NomApplicationGestion;
    case L::ConstruireDepuisGestion:
        return QStringLiteral("Construire une base depuis ...") + QLatin1Char(' ') + S.NomApplicationGestion +
               QStringLiteral(" ...");
    }
    return AItem.Caption;
}

const std::vector<TypeMenuContextuelTitre>& MenusContextuelsTitre() {
    static const std::vector<TypeMenuContextuelTitre> menus = {
        {"PopupMenuContextuelServeurDebut", M::Debut, false, {{"Chargerunebase1", 0, 1}, {"Nouvellebase1", 1, 2}}, {0, 1}},
        {"PopupMenuContextuelServeurCharge",
         M::Charge,
         false,
         {{"CmdChargerBase", 0, 1},
          {"NouvelleBase", 1, 2},
          {"CmdListeDesConnectes", 2, 3},
          {"CmdModifierparametresSauvegardearchivage", 3, 4}},
         {0, 1, 2, 3}},
        {"PopupMenuNouvelleBaseServeurDebut",
         M::Debut,
         true,
         {{"CmdApartirdeSTS1", 0, 1}, {"CmdNouvelleBaseApartirduneanciennebase1", 0, 3}, {"CmdNouvelleBaseVide1", 0, 4}},
         {0}},
        {"PopupMenuNouvelleBaseServeurCharge",
         M::Charge,
         true,
         {{"CmdApartirdeSTS", 0, 1}, {"CmdNouvelleBaseApartirduneanciennebase", 0, 3}, {"CmdNouvelleBaseVide", 0, 4}},
         {0}},
    };
    return menus;
}
