#include "ui/principale/MenusAdministration.h"

#include <algorithm>

namespace {

using M = TypeMenuAdministration;
using R = TypeRegleMenu;
using L = TypeLibelleMenu;
using E = TypeRegleEtablissement;

TypeItemMenu Item(const char* ANom, const char* ACaption, R ARegle = R::Aucune) {
    return {ANom, QString::fromUtf8(ACaption), ARegle};
}
TypeItemMenu Liste(const char* ANom, const char* ACaption, R ARegle, std::vector<const char*> AItems = {}) {
    TypeItemMenu i = Item(ANom, ACaption, ARegle);
    i.Liste = true;
    i.Items = std::move(AItems);
    return i;
}
TypeItemMenu Separateur(const char* ANom, R ARegle = R::Aucune) { return Item(ANom, "-", ARegle); }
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
TypeItemMenu Titre(const char* ANom, const char* ACaption) {
    TypeItemMenu i = Item(ANom, ACaption);
    i.Titre = true;
    return i;
}

std::vector<TypeItemMenu> Construire() {
    return {
        // The base's files: opened, created, saved, archived (MenuCharge's names, the two menus'
        // items alike).
        Item("CmdChargerBase", "&Ouvrir une base ", R::B),
        Liste("RouvrirUneBase", "Rouvrir une base", R::B),
        Item("LireuneArchive1", "Récupérer une base compactée ...", R::B),
        Item("CmdApartirdeSTS", "A partir de STS", R::B),
        Item("CmdNouvelleBaseApartirduneanciennebase", "A partir d'une ancienne base"),
        Item("CmdNouvelleBaseVide", "Vide"),
        Liste("NouvelleBase", "&Nouvelle base ...", R::B,
              {"CmdApartirdeSTS", "CmdNouvelleBaseApartirduneanciennebase", "CmdNouvelleBaseVide"}),
        Item("CmdEnregistrer", "&Enregistrer", R::Enregistrer),
        Item("CmdEnregistrerSous", "Enregistrer &sous ", R::B),
        Item("Enregistrerunearchive1", "Archiver et compacter une base ...", R::B),
        // The system service that serves the start base at boot.
        Item("CmdEnregistrerLeService", "Créer le service systemd associé", R::CreerService),
        Item("CmdDesEnregistrerLeService", "Supprimer le service systemd associé", R::SupprimerService),
        Item("CmdDesenregistrerLesServicesTlx1", "Supprimer tous les services systemd TLX", R::SupprimerServices),
        // The staff-and-services file and the administration's staff application.
        Item("STSWEBConstruireBase", "Construire une base ...", R::B),
        Item("STSWEBVisualiserXML", "Visualiser un fichier XML", R::Cache),
        Liste("STSWEB", "STSWEB", R::D, {"STSWEBConstruireBase", "STSWEBVisualiserXML"}),
        Avec(Item("ConstruireUneBaseDepuisPROSEC1", "Construire une base depuis ...", R::D), L::ConstruireDepuisGestion),
        Item("CmdCreerDepuisPROSEC", "Construire une base ...", R::B),
        Item("CmdImporterDonneesPROSEC", "Établir les correspondances", R::B),
        Item("CmdExporterVersPROSEC", "Exporter", R::B),
        Avec(Liste("GEP", "STSWEB", R::SousMenu, {"CmdCreerDepuisPROSEC", "CmdImporterDonneesPROSEC", "CmdExporterVersPROSEC"}),
             L::ApplicationGestion),
        ParEtablissement(Item("STSWEBEtablirCorrespondances", "Établir les correspondances", R::B), E::ParEtablissement),
        Item("STSWEBImporter2Base", "Importer les données d'un autre établissement", R::SecondEtablissement),
        Item("CmdRecupererProfSTS", "Récupérer les données des professeurs ...", R::ProfesseursSTS),
        Item("ExporteraveclassistantSTSWEB", "Exporter avec l'assistant", R::CacheB),
        Item("ExportersanslassistantSTSWEB", "Exporter sans l'assistant", R::CacheB),
        Liste("STSTitre", "Avec STSWEB", R::BVisible,
              {"STSWEBConstruireBase", "STSWEBEtablirCorrespondances", "STSWEBImporter2Base", "CmdRecupererProfSTS",
               "ExporteraveclassistantSTSWEB", "ExportersanslassistantSTSWEB", "STSWEBVisualiserXML"}),
        // The national pupil files, the marks product, the workspace platforms, the other exchanges.
        Tag(Item("CmdRecupererElevesSCONET", "Récupérer les données des élèves ...", R::B), 1),
        Liste("SCONETTitre", "Avec SIECLE", R::BVisible, {"CmdRecupererElevesSCONET"}),
        ParEtablissement(Item("CmdPreparerBasePourVarenta", "Exporter sans assistant", R::BL), E::AvecTous),
        Item("CmdConfigExportAutoVarenta", "Export automatisé"),
        Item("CmdPreparerBasePourVarentaAv5", "Exporter vers VARENTA 4/3", R::Cache),
        Liste("VARENTATitre", "Vers VARENTA", R::SousMenu,
              {"CmdPreparerBasePourVarenta", "CmdConfigExportAutoVarenta", "CmdPreparerBasePourVarentaAv5"}),
        ParEtablissement(Item("CmdPreparerBasePourVarentaH", "Exporter sans assistant", R::BL), E::AvecTous),
        Item("CmdConfigExportAutoVarentaH", "Export automatisé"),
        Liste("VARENTAHEBERGE", "Vers VARENTA HEBERGE", R::SousMenu,
              {"CmdPreparerBasePourVarentaH", "CmdConfigExportAutoVarentaH"}),
        ParEtablissement(Item("CmdExporterVersSocleENT", "Export manuel", R::L), E::AvecTous),
        Item("CmdConfigExportAutoSocleENT", "Export automatisé", R::NonExclusif),
        Liste("SOCLEENTTitre", "Vers les socles ENT", R::SousMenu, {"CmdExporterVersSocleENT", "CmdConfigExportAutoSocleENT"}),
        Tag(Item("CmdImporterASCII", "Importer un fichier texte", R::B), 1),
        Item("CmdExporterVersCLOEE", "Exporter vers CLOEE", R::B),
        Liste("ImportExport1", "Autres", R::SousMenu, {"CmdImporterASCII", "CmdExporterVersCLOEE"}),
        Item("CmdExporterAutoICAL", "Export automatisé au format iCal"),
        Titre("TitreImportsExportsFichier", "IMPORTS / EXPORTS"),
        // The utilities.
        Avec(Item("CmdModifierMotDePasse", "Modifier le mot de passe..."), L::MotDePasse),
        Item("CmdRecupererUtilisateursCharge", "&Récupérer des utilisateurs...", R::B),
        Item("CmdRechercherBase", "Rechercher une base ..."),
        Item("CmdConvertirunebase", "Convertir les paramètres de la grille horaire", R::B),
        Item("CmdAdminUserAppliCharge", "&Administration des utilisateurs ..."),
        Item("CmdFusionnerAvec", "&Fusionner avec ...", R::B),
        // The copies made now and their restoration, which the backup preferences only schedule.
        Item("CmdSauvegarderMaintenant", "Sauvegarder la base maintenant", R::BaseOuverte),
        Item("CmdArchiverMaintenant", "Archiver la base maintenant", R::BaseOuverte),
        Item("CmdRestaurerSauvegarde", "Restaurer une sauvegarde ou une archive ...", R::ServeurActif),
        Separateur("N21"),
        Liste("Utilitaires2", "Utilitaires", R::Aucune,
              {"CmdModifierMotDePasse", "CmdRecupererUtilisateursCharge", "CmdRechercherBase", "CmdConvertirunebase",
               "CmdAdminUserAppliCharge"}),
        Liste("Utilitaires1", "Utilitaires", R::Aucune,
              {"CmdModifierMotDePasse", "CmdRecupererUtilisateursCharge", "CmdRechercherBase", "CmdConvertirunebase",
               "CmdFusionnerAvec", "N21", "CmdSauvegarderMaintenant", "CmdArchiverMaintenant", "CmdRestaurerSauvegarde"}),
        // The server and the program.
        Avec(Item("CmdActiverServeur", "Mettre en service"), L::Activation),
        Item("CmdListeDesConnectes", "Afficher la liste des utilisateurs connectés", R::ServeurActif),
        Item("CmdModifierparametresSauvegardearchivage", "Paramètres de sauvegarde et d'archivage", R::BaseOuverte),
        Item("CmdQuitter", "&Quitter"),
        // The two menus' Fichier lists.
        Separateur("N1"),
        Separateur("N2"),
        Separateur("N3"),
        Separateur("N4"),
        Separateur("N9"),
        Liste("Fichier1", "&Fichier", R::Aucune,
              {"CmdChargerBase", "RouvrirUneBase", "LireuneArchive1", "NouvelleBase", "N1", "Enregistrerunearchive1",
               "CmdDesenregistrerLesServicesTlx1", "N2", "STSWEB", "N3", "Utilitaires2", "N4",
               "ConstruireUneBaseDepuisPROSEC1", "N9", "CmdQuitter"}),
        Separateur("N14"),
        // Shown with the three items above it, which rule B hides together.
        Separateur("N7", R::BVisible),
        Separateur("N8"),
        Separateur("N12"),
        Separateur("N16"),
        Separateur("N17"),
        Liste("FileMenu", "&Fichier", R::Aucune,
              {"CmdChargerBase", "RouvrirUneBase", "LireuneArchive1", "NouvelleBase", "N14", "CmdEnregistrer",
               "CmdEnregistrerSous", "Enregistrerunearchive1", "N7", "CmdEnregistrerLeService", "CmdDesEnregistrerLeService",
               "CmdDesenregistrerLesServicesTlx1", "N8", "TitreImportsExportsFichier", "GEP", "STSTitre", "SCONETTitre",
               "VARENTATitre", "VARENTAHEBERGE", "SOCLEENTTitre", "ImportExport1", "CmdExporterAutoICAL", "N12",
               "Utilitaires1", "N16", "CmdActiverServeur", "CmdAdminUserAppliCharge", "CmdListeDesConnectes",
               "CmdModifierparametresSauvegardearchivage", "N17", "CmdQuitter"}),
        // Assistance, the same list in both menus.
        Item("EnvoiBaseAssistance2", "Poser une question au service d'assistance de VELTRANE ...", R::A),
        Item("cmdCaptureEcran", "Faire une capture écran [Ctrl + Impr. écran]"),
        Item("CmdTelechargerUneMiseAjour", "Mettre à jour TLX", R::UA),
        Avec(Item("CmdActivationMiseAJourAuto", "Désactiver la mise à jour automatique", R::U), L::MiseAJourAuto),
        Item("CmdParametresConnexion", "Messagerie électronique ...", R::A),
        Item("CmdGererProfilsMessagerie", "Gérer les profils de messagerie", R::A),
        Item("CmdConfigurationAdminWindowsC", "Configuration administrateur système ..."),
        Item("cmdGuidePratiqueCharge", "Consulter le Guide pratique TLX"),
        Separateur("N6"),
        Separateur("N11"),
        Separateur("N5"),
        Separateur("NC17"),
        Liste("Assistance2", "Assistance", R::Aucune,
              {"EnvoiBaseAssistance2", "cmdCaptureEcran", "N6", "CmdTelechargerUneMiseAjour", "CmdActivationMiseAJourAuto",
               "N11", "CmdParametresConnexion", "CmdGererProfilsMessagerie", "N5", "CmdConfigurationAdminWindowsC", "NC17",
               "cmdGuidePratiqueCharge"}),
        // "?": the product, and the open base.
        Item("Apropos1", "A propos de TLX ..."),
        Avec(Item("CmdAProposDeLaBase", "A propos de la base..."), L::AProposBase),
        Separateur("N18"),
        Liste("Aide2", "?", R::Aucune, {"Apropos1"}),
        Liste("Aide1", "?", R::Aucune, {"Apropos1", "N18", "CmdAProposDeLaBase"}),
        // The internal-use menus.
        Item("CmdTestAffichages", "Lancer", R::Desactive),
        Item("cmdTestAffichageStopper", "Stopper", R::Desactive),
        Liste("cmdTestAffichage", "&Affichage", R::Aucune, {"CmdTestAffichages", "cmdTestAffichageStopper"}),
        Item("CmdDbgCalculOuvrirCopie", "Ouvrir une copie"),
        Item("CmdOptionDebug2", "Options debug"),
        Item("CmdVoirJournal", "Voir le journal"),
        Liste("cmdTestsAutomatiques", "&Menu spécifique Veltrane", R::Interne,
              {"cmdTestAffichage", "CmdDbgCalculOuvrirCopie", "CmdOptionDebug2", "CmdVoirJournal"}),
        Item("CmdVersionLueBase", "Version lue de la base"),
        Item("CmdVerificationBase", "Vérification base active"),
        Item("CmdVerifierBaseManuellement", "Vérifier la base manuellement"),
        Item("CmdCorrigerbase", "Corriger la base"),
        Item("CmdParcourirBase", "Parcourir un aperçu de la base", R::Cache),
        Item("CmdDbgCalculTraces", "Traces calcul"),
        Liste("DebugMenu", "Debug calcul", R::DebugCalcul, {"CmdDbgCalculTraces", "CmdDbgCalculOuvrirCopie"}),
        Separateur("N15"),
        Separateur("N20"),
        Separateur("N13"),
        Liste("cmdTestsAutomatiquesCh", "&Menu spécifique", R::InterneL,
              {"CmdVersionLueBase", "N15", "CmdVerificationBase", "CmdVerifierBaseManuellement", "CmdCorrigerbase",
               "CmdParcourirBase", "N20", "CmdOptionDebug2", "CmdVoirJournal", "N13", "DebugMenu"}),
    };
}

void AjouterItemsDuMenu(const char* ANom, std::vector<const TypeItemMenu*>& AItems) {
    const TypeItemMenu* item = ItemMenuAdministration(QLatin1String(ANom));
    if (!item || std::find(AItems.begin(), AItems.end(), item) != AItems.end()) return;
    AItems.push_back(item);
    for (const char* sous : item->Items) AjouterItemsDuMenu(sous, AItems);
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

const std::vector<const char*>& BarreMenuAdministration(TypeMenuAdministration AMenu) {
    static const std::vector<const char*> debut = {"Fichier1", "Assistance2", "Aide2", "cmdTestsAutomatiques"};
    static const std::vector<const char*> charge = {"FileMenu", "Assistance2", "Aide1", "cmdTestsAutomatiquesCh"};
    return AMenu == M::Debut ? debut : charge;
}

std::vector<const TypeItemMenu*> ItemsDuMenu(TypeMenuAdministration AMenu) {
    std::vector<const TypeItemMenu*> items;
    for (const char* liste : BarreMenuAdministration(AMenu)) AjouterItemsDuMenu(liste, items);
    return items;
}

TypeEtatItemMenu EtatItemMenu(const TypeItemMenu& AItem, const TypeSituationMenus& S) {
    const bool exclusif = S.ModeExclusif;
    const bool libre = !exclusif && !S.EnService;
    // Nobody can be logged in while the server is stopped.
    const bool logues = S.EnService && S.UtilisateursLogues;
    TypeEtatItemMenu e;
    const QLatin1String nom(AItem.Nom);
    e.Bouclier = !S.Administrateur && nom == QLatin1String("CmdConfigurationAdminWindowsC");
    switch (AItem.Regle) {
    case R::Aucune:
    case R::D:
        break;
    case R::B:
    case R::A:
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
    case R::U:
        e.Visible = S.MiseAJourProposee;
        break;
    case R::UA:
        e.Visible = S.MiseAJourProposee && !exclusif;
        e.Enabled = libre;
        break;
    case R::SecondEtablissement:
        e.Visible = !exclusif && S.BaseDepuisSTS && S.ImportsSTSRenseignes;
        e.Enabled = libre;
        break;
    case R::ProfesseursSTS:
        e.Visible = !exclusif && S.BaseDepuisSTS;
        e.Enabled = libre;
        break;
    case R::SousMenu:
        e.Visible = std::any_of(AItem.Items.begin(), AItem.Items.end(), [&S](const char* ANom) {
            const TypeItemMenu* i = ItemMenuAdministration(QLatin1String(ANom));
            return i && !i->Separateur() && EtatItemMenu(*i, S).Visible;
        });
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
        {"PopupMenuContextuelServeurDebut", M::Debut, false, {{"CmdChargerBase", 0, 1}, {"NouvelleBase", 1, 2}}, {0, 1}},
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
         {{"CmdApartirdeSTS", 0, 1}, {"CmdNouvelleBaseApartirduneanciennebase", 0, 3}, {"CmdNouvelleBaseVide", 0, 4}},
         {0}},
        {"PopupMenuNouvelleBaseServeurCharge",
         M::Charge,
         true,
         {{"CmdApartirdeSTS", 0, 1}, {"CmdNouvelleBaseApartirduneanciennebase", 0, 3}, {"CmdNouvelleBaseVide", 0, 4}},
         {0}},
    };
    return menus;
}
