// The administration window over a server the test plays: the menu rules as a table of
// situations, the menus swapped with the base's state, the activation button, the first show's
// start-up sequence and a close refused while the server cannot be stopped.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/controls/ChampsSaisie.h"
#include "ui/principale/ActionsFichierBase.h"
#include "ui/principale/DialogueFichiers.h"
#include "ui/principale/DialoguesFichiers.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "ui/shell/Interfaceurs.h"
#include "ui/principale/MenusAdministration.h"
#include "ui/controls/VqMainMenu.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinButton.h"
#include "server/miseenservice/AdministrationServeur.h"

#include <QAction>
#include <iterator>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct ServeurJoue : IAdministrationServeur {
    bool Base = false, Actif = false, Modif = false, Arch = false, Exclusif = false;
    bool Admin = true, ArretAccepte = true;
    int Demarrages = 0, Bascules = 0, Quitte = 0;
    bool BaseChargee() override { return Base; }
    String Fichier = u"/srv/tlx/Lycee.tlx";
    String NomFichierBase() override { return Base ? Fichier : String(); }
    bool EnService() override { return Actif; }
    bool Modifiee() override { return Modif; }
    bool Archive() override { return Arch; }
    bool ModeExclusif() override { return Exclusif; }
    TypeConnectesAdministration Connexions;
    TypeConnectesAdministration Connectes() override { return Connexions; }
    int Situations = 0; // the menus' rules read the situation once each time they run
    bool ServiceInstalle() override {
        ++Situations;
        return false;
    }
    bool ServicesInstalles() override { return false; }
    bool Administrateur() override { return Admin; }
    void DemarrerBaseAuLancement() override {
        ++Demarrages;
        Base = Actif = true;
    }
    void BasculerMiseEnService() override {
        ++Bascules;
        if (Base) Actif = !Actif;
    }
    bool ArreterServeur() override {
        if (ArretAccepte) Actif = false;
        return ArretAccepte;
    }
    bool EnregistrementReussi = true;
    int Enregistrements = 0, Fermetures = 0;
    std::vector<String> Ouverts, Crees, EcritsSous, Copies;
    // What the next writes report, in order; a success once they are used up.
    std::vector<TypeEcritureBase> EcrituresSous;
    TypeEcritureBase Ecriture;
    TypeEcritureBase EcrireBase() override {
        ++Enregistrements;
        if (!EnregistrementReussi) return Ecriture;
        Modif = false;
        return {};
    }
    TypeEcritureBase EcrireBaseSous(const String& AFichier) override {
        EcritsSous.push_back(AFichier);
        TypeEcritureBase e;
        if (!EcrituresSous.empty()) {
            e = EcrituresSous.front();
            EcrituresSous.erase(EcrituresSous.begin());
        }
        if (e.Reussie) Modif = false;
        return e;
    }
    TypeEcritureBase EcrireCopieBase(const String& AFichier) override {
        Copies.push_back(AFichier);
        return {};
    }
    IObservateurAdministration* Observateur = nullptr;
    bool Conversion = false;
    bool ConversionEnCours() override { return Conversion; }
    void Observer(IObservateurAdministration* AObservateur) override { Observateur = AObservateur; }
    void FermerBase() override {
        ++Fermetures;
        Base = Actif = Modif = false;
    }
    bool OuvertureReussie = true;
    bool OuvrirBase(const String& AFichier) override {
        Ouverts.push_back(AFichier);
        Base = OuvertureReussie;
        return Base;
    }
    bool CreerBase(const String& AFichier) override {
        Crees.push_back(AFichier);
        Base = true;
        return true;
    }
    void Quitter() override { ++Quitte; }
};

// The user's answer to the next questions, through the simple-message service.
int32_t g_reponse = 6;
std::vector<String> g_questions;
std::vector<TypeGenreMessageSimple> g_genres;
int32_t Repondre(const String& AMessage, const String&, TypeGenreMessageSimple AGenre) {
    g_questions.push_back(AMessage);
    g_genres.push_back(AGenre);
    return g_reponse;
}
struct AvecReponses {
    AvecReponses() {
        ComPtr<IGestionMessageSimple> reponses(new TGestionMessageSimpleCallback(&Repondre, false, nullptr));
        Pile = ComPtr<IPileGestionMessageSimple>(new TPileGestionMessageSimple(reponses.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        g_questions.clear();
        g_genres.clear();
    }
    ~AvecReponses() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    ComPtr<IPileGestionMessageSimple> Pile;
};

TypeEtatItemMenu Etat(const char* ANom, const TypeSituationMenus& S) {
    const TypeItemMenu* item = ItemMenuAdministration(QLatin1String(ANom));
    EXPECT_TRUE(item) << ANom;
    return item ? EtatItemMenu(*item, S) : TypeEtatItemMenu{};
}

// Shown, and its start-up sequence run at the loop's next turn as the program's loop would run it.
void MontrerEtDemarrer(TFormServeurPrincipal& AFiche) {
    AFiche.show();
    QCoreApplication::processEvents();
}

} // namespace

// Every item declared once, every list naming declared items, every item held by a menu.
TEST(MenusAdministration, EachItemIsDeclaredOnceAndHeldByAMenu) {
    std::set<std::string> noms, tenus;
    for (const TypeItemMenu& item : ItemsMenusAdministration()) {
        EXPECT_TRUE(noms.insert(item.Nom).second) << item.Nom << " declared twice";
        for (const char* sous : item.Items) EXPECT_TRUE(ItemMenuAdministration(QLatin1String(sous))) << sous;
    }
    for (const TypeMenuAdministration menu : {TypeMenuAdministration::Debut, TypeMenuAdministration::Charge})
        for (const TypeItemMenu* item : ItemsDuMenu(menu)) tenus.insert(item->Nom);
    EXPECT_EQ(tenus, noms) << "every item in a menu, and only those";
}

// An item the two menus share is one action: the refresh of one situation reaches both menus.
TEST(FicheServeurPrincipal, AnItemBothMenusHoldIsOneActionInBoth) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    const auto tenu = [](TVqMainMenu* ABarre, const char* AListe, QAction* AItem) {
        for (QAction* a : ABarre->actions())
            if (a->objectName() == QLatin1String(AListe)) return a->menu() && a->menu()->actions().contains(AItem);
        return false;
    };
    for (const char* nom : {"CmdChargerBase", "NouvelleBase", "CmdQuitter"}) {
        QAction* item = fiche.Item(QLatin1String(nom));
        ASSERT_TRUE(item) << nom;
        EXPECT_TRUE(tenu(fiche.MenuDebut(), "Fichier1", item)) << nom;
        EXPECT_TRUE(tenu(fiche.MenuCharge(), "FileMenu", item)) << nom;
    }
    QAction* assistance = fiche.Item(QStringLiteral("Assistance2"));
    EXPECT_TRUE(fiche.MenuDebut()->actions().contains(assistance) && fiche.MenuCharge()->actions().contains(assistance));
    // In service, the open command is disabled whichever menu shows it.
    serveur.Base = serveur.Actif = true;
    fiche.Actualiser();
    EXPECT_FALSE(fiche.Item(QStringLiteral("CmdChargerBase"))->isEnabled());
}

TEST(MenusAdministration, EachRuleInEachSituation) {
    TypeSituationMenus sansBase;
    TypeSituationMenus chargee;
    chargee.BaseChargee = true;
    TypeSituationMenus modifiee = chargee;
    modifiee.Modifiee = true;
    TypeSituationMenus archive = modifiee;
    archive.Archive = true;
    TypeSituationMenus enService = modifiee;
    enService.EnService = true;
    TypeSituationMenus logues = enService;
    logues.UtilisateursLogues = true;
    // A client holds exclusive mode: it is logged in, the base in service.
    TypeSituationMenus exclusif = logues;
    exclusif.ModeExclusif = true;
    TypeSituationMenus nonAdmin = chargee;
    nonAdmin.Administrateur = false;
    TypeSituationMenus admin = chargee;
    admin.Administrateur = true;
    // Visible, enabled, shield.
    const TypeEtatItemMenu VE{true, true, false}, VD{true, false, false}, HD{false, false, false},
        HE{false, true, false}, VEB{true, true, true};
    struct Cas {
        const char* Item;
        const TypeSituationMenus* Situation;
        TypeEtatItemMenu Attendu;
    } cas[] = {
        {"CmdChargerBase", &sansBase, VE},
        {"CmdChargerBase", &chargee, VE},
        {"CmdChargerBase", &enService, VD},
        {"CmdChargerBase", &exclusif, HD},
        {"CmdEnregistrer", &chargee, VD},  // nothing to save
        {"CmdEnregistrer", &modifiee, VE},
        {"CmdEnregistrer", &archive, VD},  // an archive is never saved in place
        {"CmdEnregistrer", &enService, VD},
        {"CmdEnregistrer", &exclusif, HD},
        {"CmdExporterVersSocleENT", &exclusif, VD}, // rule L: stays visible in exclusive mode
        {"CmdExporterVersSocleENT", &enService, VE}, // nobody logged in
        {"CmdExporterVersSocleENT", &logues, VD},
        {"CmdPreparerBasePourVarenta", &enService, VE},
        {"CmdPreparerBasePourVarenta", &exclusif, HD},
        {"CmdListeDesConnectes", &chargee, VD},
        {"CmdListeDesConnectes", &enService, VE},
        {"CmdModifierparametresSauvegardearchivage", &chargee, VE},
        {"CmdEnregistrerLeService", &chargee, VE},
        {"CmdDesEnregistrerLeService", &chargee, VD},
        {"CmdParcourirBase", &chargee, HE},
        {"CmdConfigurationAdminWindowsC", &nonAdmin, VEB},
        {"CmdConfigurationAdminWindowsC", &admin, VE},
        {"CmdActiverServeur", &exclusif, VE},
    };
    for (const Cas& c : cas) {
        const TypeEtatItemMenu e = Etat(c.Item, *c.Situation);
        EXPECT_EQ(e.Visible, c.Attendu.Visible) << c.Item;
        EXPECT_EQ(e.Enabled, c.Attendu.Enabled) << c.Item;
        EXPECT_EQ(e.Bouclier, c.Attendu.Bouclier) << c.Item;
    }
}

TEST(MenusAdministration, TheConversionGuideAndInternalMenusInEachSituation) {
    // No base, a base loaded, in service (with a user logged in), each for an administrator of
    // the system or not, with the internal-use menus shown or not.
    struct Situation {
        const char* Nom;
        bool Base, Service, Logues, Admin, Interne, DebugCalcul;
    };
    const Situation situations[] = {
        {"sans base", false, false, false, true, false, false},
        {"sans base, non admin", false, false, false, false, false, false},
        {"sans base, interne", false, false, false, false, true, false},
        {"chargée", true, false, false, true, false, false},
        {"chargée, non admin, interne", true, false, false, false, true, true},
        {"en service, interne", true, true, false, true, true, false},
        {"en service, connectés, interne, non admin", true, true, true, false, true, false},
    };
    const TypeEtatItemMenu VE{true, true, false}, VD{true, false, false}, HD{false, false, false}, HE{false, true, false};
    struct Cas {
        const char* Item;
        TypeEtatItemMenu Attendu[std::size(situations)];
    } cas[] = {
        {"CmdConvertirunebase", {VE, VE, VE, VE, VE, VD, VD}},
        {"RouvrirUneBase", {VE, VE, VE, VE, VE, VD, VD}},
        {"cmdGuidePratiqueCharge", {VE, VE, VE, VE, VE, VE, VE}},
        // The support mail: as rule B (not while in service), so always without a base.
        {"EnvoiBaseAssistance2", {VE, VE, VE, VE, VE, VD, VD}},
        {"cmdTestsAutomatiques", {HD, HD, VE, HD, VE, VE, VE}},
        // Rule L: enabled in service while nobody is logged in.
        {"cmdTestsAutomatiquesCh", {HD, HD, VE, HD, VE, VE, VD}},
        // Within the internal menu: its own switch hides it.
        {"DebugMenu", {HE, HE, HE, HE, VE, HE, HE}},
        {"CmdVerifierBaseManuellement", {VE, VE, VE, VE, VE, VE, VE}},
    };
    for (size_t i = 0; i < std::size(situations); ++i) {
        const Situation& z = situations[i];
        TypeSituationMenus s;
        s.BaseChargee = z.Base;
        s.EnService = z.Service;
        s.UtilisateursLogues = z.Logues;
        s.Administrateur = z.Admin;
        s.MenuInterne = z.Interne;
        s.MenuDebugCalcul = z.DebugCalcul;
        for (const Cas& c : cas) {
            const TypeEtatItemMenu e = Etat(c.Item, s);
            EXPECT_EQ(e.Visible, c.Attendu[i].Visible) << c.Item << " / " << z.Nom;
            EXPECT_EQ(e.Enabled, c.Attendu[i].Enabled) << c.Item << " / " << z.Nom;
        }
    }
}

// The rules of the assistance, update, staff-file and list items, and the captions that follow
// the situation.
TEST(MenusAdministration, TheAssistanceUpdateAndStaffFileRulesAndTheCaptions) {
    TypeSituationMenus chargee;
    chargee.BaseChargee = true;
    TypeSituationMenus enService = chargee;
    enService.EnService = true;
    TypeSituationMenus exclusif = enService;
    exclusif.ModeExclusif = true;
    TypeSituationMenus miseAJour = chargee;
    miseAJour.MiseAJourProposee = true;
    TypeSituationMenus miseAJourEnService = enService;
    miseAJourEnService.MiseAJourProposee = true;
    TypeSituationMenus sts = chargee;
    sts.BaseDepuisSTS = true;
    TypeSituationMenus stsComplete = sts;
    stsComplete.ImportsSTSRenseignes = true;
    const TypeEtatItemMenu VE{true, true, false}, VD{true, false, false}, HD{false, false, false},
        HE{false, true, false};
    struct Cas {
        const char* Item;
        const TypeSituationMenus* Situation;
        TypeEtatItemMenu Attendu;
    } cas[] = {
        // Rule A: the mail's settings follow the access, not the service alone.
        {"CmdParametresConnexion", &chargee, VE},
        {"CmdParametresConnexion", &enService, VD},
        {"CmdGererProfilsMessagerie", &exclusif, HD},
        // Rule U: the updates only where the maker's service is set; then rule A.
        {"CmdTelechargerUneMiseAjour", &chargee, HE},
        {"CmdTelechargerUneMiseAjour", &miseAJour, VE},
        {"CmdTelechargerUneMiseAjour", &miseAJourEnService, VD},
        {"CmdActivationMiseAJourAuto", &miseAJourEnService, VE},
        // The staff file's further establishment and teachers, for a base built from it.
        {"STSWEBImporter2Base", &chargee, HE},
        {"STSWEBImporter2Base", &sts, HE},
        {"STSWEBImporter2Base", &stsComplete, VE},
        {"CmdRecupererProfSTS", &sts, VE},
        {"CmdRecupererProfSTS", &chargee, HE},
        // A list shows with one of its items: "Autres" goes with the exclusive mode.
        {"ImportExport1", &exclusif, HE},
        {"ImportExport1", &enService, VE},
        {"SOCLEENTTitre", &exclusif, VE},
        {"CmdConfigExportAutoSocleENT", &exclusif, VD},
        {"CmdConfigExportAutoSocleENT", &enService, VE},
        {"ExporteraveclassistantSTSWEB", &chargee, HE},
        {"CmdTestAffichages", &chargee, VD},
        {"N7", &exclusif, HE},
    };
    for (const Cas& c : cas) {
        const TypeEtatItemMenu e = Etat(c.Item, *c.Situation);
        EXPECT_EQ(e.Visible, c.Attendu.Visible) << c.Item;
        EXPECT_EQ(e.Enabled, c.Attendu.Enabled) << c.Item;
    }

    TypeSituationMenus s;
    auto libelle = [&s](const char* ANom) { return LibelleItemMenu(*ItemMenuAdministration(QLatin1String(ANom)), s); };
    EXPECT_EQ(libelle("CmdModifierMotDePasse"), QStringLiteral("Définir un mot de passe..."));
    EXPECT_EQ(libelle("CmdActivationMiseAJourAuto"), QStringLiteral("Activer la mise à jour automatique"));
    EXPECT_EQ(libelle("CmdActiverServeur"), QStringLiteral("Mettre en service"));
    EXPECT_EQ(libelle("CmdAProposDeLaBase"), QStringLiteral("A propos de la base..."));
    EXPECT_EQ(libelle("ConstruireUneBaseDepuisPROSEC1"), QStringLiteral("Construire une base depuis ... PROECO ..."));
    s.MotDePasseSPR = s.MiseAJourAutomatique = s.EnService = true;
    s.NomBase = QStringLiteral("/srv/Lycee.tlx");
    s.NomApplicationGestion = QStringLiteral("STSWEB");
    EXPECT_EQ(libelle("CmdModifierMotDePasse"), QStringLiteral("Modifier le mot de passe..."));
    EXPECT_EQ(libelle("CmdActivationMiseAJourAuto"), QStringLiteral("Désactiver la mise à jour automatique"));
    EXPECT_EQ(libelle("CmdActiverServeur"), QStringLiteral("Arrêter le serveur"));
    EXPECT_EQ(libelle("CmdAProposDeLaBase"), QStringLiteral("A propos de /srv/Lycee.tlx"));
    EXPECT_EQ(libelle("GEP"), QStringLiteral("STSWEB"));
}

// Rule E: in a base of several establishments an export gets one entry per establishment and,
// for the marks product and the platforms, one for all of them; the command learns which from
// the entry's tag. With one establishment the item acts itself.
TEST(FicheServeurPrincipal, AnExportPerEstablishmentGetsItsEntriesAndTheirTags) {
    ServeurJoue serveur;
    serveur.Base = true;
    TFormServeurPrincipal fiche(&serveur);
    std::vector<TypeEtablissementMenu> etablissements{{3, QStringLiteral("LYCEE Les Lilas - 0750001A")},
                                                      {7, QStringLiteral("COLLEGE Molière - 0750002B")},
                                                      {9, QStringLiteral("LP Curie - 0750003C")}};
    fiche.OnEtablissements = [&] { return etablissements; };
    std::vector<int32_t> tags;
    for (const char* nom : {"CmdPreparerBasePourVarenta", "STSWEBEtablirCorrespondances"})
        fiche.DefinirCommande(QLatin1String(nom), [&] { tags.push_back(fiche.TagCourant()); });
    fiche.Actualiser();
    QAction* varenta = fiche.Item(QStringLiteral("CmdPreparerBasePourVarenta"));
    ASSERT_TRUE(varenta->menu());
    QStringList entrees;
    for (QAction* a : varenta->menu()->actions()) entrees << a->text();
    EXPECT_EQ(entrees, (QStringList{etablissements[0].Libelle, etablissements[1].Libelle, etablissements[2].Libelle,
                                    QStringLiteral("Tous les établissements")}));
    QAction* sts = fiche.Item(QStringLiteral("STSWEBEtablirCorrespondances"));
    ASSERT_TRUE(sts->menu());
    EXPECT_EQ(sts->menu()->actions().size(), 3) << "the matching acts for one establishment at a time";
    varenta->menu()->actions()[1]->trigger();
    varenta->menu()->actions()[3]->trigger();
    sts->menu()->actions()[2]->trigger();
    fiche.Executer(QStringLiteral("CmdPreparerBasePourVarenta")); // the item itself no longer acts
    EXPECT_EQ(tags, (std::vector<int32_t>{7, cTagTousEtablissements, 9}));

    etablissements.resize(1);
    fiche.Actualiser();
    EXPECT_FALSE(varenta->menu());
    varenta->trigger();
    EXPECT_EQ(tags.back(), 0) << "the main establishment's";
    EXPECT_EQ(tags.size(), 4u);
}

// The title block's context menus: the base commands and, with a base, the connected users and
// the backups, each copy enabled as its item; the new-base button's the three ways to a base.
TEST(FicheServeurPrincipal, TheTitleBlocksContextMenusCopyTheirItems) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    fiche.DefinirCommande(QStringLiteral("CmdListeDesConnectes"), [] {});
    fiche.DefinirCommande(QStringLiteral("CmdModifierparametresSauvegardearchivage"), [] {});
    auto copies = [](TVqPopupMenu* AMenu) {
        QStringList textes;
        emit AMenu->aboutToShow();
        for (QAction* a : AMenu->actions())
            textes << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? QString() : QStringLiteral("*")));
        return textes;
    };
    EXPECT_EQ(copies(fiche.MenuContextuelCourant(false)),
              (QStringList{QStringLiteral("&Ouvrir une base "), QStringLiteral("-"), QStringLiteral("&Nouvelle base ...")}));
    serveur.Base = serveur.Actif = true;
    fiche.Actualiser();
    EXPECT_EQ(fiche.MenuContextuelCourant(false)->objectName(), QStringLiteral("PopupMenuContextuelServeurCharge"));
    EXPECT_EQ(copies(fiche.MenuContextuelCourant(false)),
              (QStringList{QStringLiteral("&Ouvrir une base *"), QStringLiteral("-"), QStringLiteral("&Nouvelle base ...*"),
                           QStringLiteral("-"), QStringLiteral("Afficher la liste des utilisateurs connectés"),
                           QStringLiteral("-"), QStringLiteral("Paramètres de sauvegarde et d'archivage")}))
        << "in service the base commands are disabled";
    // Out of service, under the new-base button (the ways whose command is given here enabled).
    serveur.Actif = false;
    fiche.Actualiser();
    EXPECT_EQ(copies(fiche.MenuContextuelCourant(true)),
              (QStringList{QStringLiteral("A partir de STS*"), QStringLiteral("A partir d'une ancienne base*"),
                           QStringLiteral("Vide")}));
    // Drawn as the bars' lists are: items (no bold centred title lines), dark text on the lists'
    // colours, the copied list of "Nouvelle base" too.
    TVqPopupMenu* titre = fiche.MenuContextuelCourant(false);
    copies(titre);
    const auto* liste = dynamic_cast<TVqPopupMenu*>(fiche.Item(QStringLiteral("FileMenu"))->menu());
    ASSERT_TRUE(liste);
    for (const TVqPopupMenu* menu : {titre, dynamic_cast<TVqPopupMenu*>(titre->actions().at(2)->menu())}) {
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->Color, liste->Color);
        EXPECT_EQ(menu->EndGradientColor, liste->EndGradientColor);
        EXPECT_EQ(menu->FontColor, liste->FontColor);
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) {
                EXPECT_FALSE(TVqPopupMenu::EstTitre(a)) << a->text().toStdString();
            }
    }
}

// An item that opens a list carries an arrow, for which it is wider.
TEST(VqPopupMenu, AnItemOpeningAListIsWiderByItsArrow) {
    TVqPopupMenu menu;
    QAction* simple = menu.AjouterElement(QStringLiteral("Utilitaires"), [] {});
    TVqPopupMenu sous(&menu);
    sous.setTitle(QStringLiteral("Utilitaires"));
    QAction* liste = menu.addMenu(&sous);
    EXPECT_GT(menu.TailleElement(liste).width(), menu.TailleElement(simple).width());
}

TEST(FicheServeurPrincipal, TheInternalMenusShowOnlyWhenAskedAndTheRecentBasesAreLists) {
    ServeurJoue serveur;
    serveur.Base = true;
    TFormServeurPrincipal fiche(&serveur);
    fiche.Actualiser();
    QAction* interne = fiche.Item(QStringLiteral("cmdTestsAutomatiquesCh"));
    ASSERT_TRUE(interne && interne->menu());
    EXPECT_FALSE(interne->isVisible());
    fiche.DefinirMenusInternes(true, false);
    EXPECT_TRUE(interne->isVisible());
    EXPECT_TRUE(interne->isEnabled());
    EXPECT_FALSE(fiche.Item(QStringLiteral("DebugMenu"))->isVisible());
    // Its items are there, disabled until their commands are given; the tick is a check box.
    EXPECT_TRUE(fiche.Item(QStringLiteral("CmdVerificationBase"))->isCheckable());
    EXPECT_FALSE(fiche.Item(QStringLiteral("CmdCorrigerbase"))->isEnabled());
    fiche.DefinirMenusInternes(true, true);
    EXPECT_TRUE(fiche.Item(QStringLiteral("DebugMenu"))->isVisible());
    // The re-open items are lists for the recent bases, even while empty.
    ASSERT_TRUE(fiche.Item(QStringLiteral("RouvrirUneBase")));
    EXPECT_TRUE(fiche.Item(QStringLiteral("RouvrirUneBase"))->menu());
    fiche.DefinirMenusInternes(false, false);
    EXPECT_FALSE(interne->isVisible());
    // Without a base the other internal menu follows the same switch; its display tests stay
    // disabled (they do nothing).
    serveur.Base = false;
    fiche.DefinirMenusInternes(true, false);
    fiche.Actualiser();
    EXPECT_TRUE(fiche.Item(QStringLiteral("cmdTestsAutomatiques"))->isVisible());
    EXPECT_FALSE(fiche.Item(QStringLiteral("CmdTestAffichages"))->isEnabled());
}

// The program's loop ended while an in-place entry runs in the window (a port typed on its
// connection page): the entry is dropped, so that its own loop does not hold up the stop.
TEST(FicheServeurPrincipal, TheEndOfTheProgramsLoopDropsAnEntryRunningInTheWindow) {
    ServeurJoue serveur;
    serveur.Base = true;
    TFormServeurPrincipal fiche(&serveur);
    fiche.show();
    QCoreApplication::processEvents();
    QTimer::singleShot(0, [&fiche] {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        fiche.Finir();
    });
    TypeToucheDeValidation finale = tvAucune;
    QString texte = QStringLiteral("49500");
    EXPECT_FALSE(SaisieTexte(fiche.Client(), QRect(10, 10, 80, 20), 30, false, false, {}, false, finale, texte));
    EXPECT_EQ(texte, QStringLiteral("49500"));
    EXPECT_TRUE(fiche.isVisible());
}

TEST(FicheServeurPrincipal, TheFirstShowPutsTheStartBaseInServiceAndTheMenuFollowsTheBase) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    EXPECT_EQ(fiche.MenuCourant(), fiche.MenuDebut());
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("Serveur TLX - Aucune base"));
    EXPECT_FALSE(fiche.BtnActivation()->isEnabled());
    fiche.show();
    fiche.show();
    // Started at the loop's next turn, not inside the show, where a box's loop would hang it.
    EXPECT_EQ(serveur.Demarrages, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(serveur.Demarrages, 1);
    EXPECT_EQ(fiche.MenuCourant(), fiche.MenuCharge());
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("Serveur TLX - Base en service : Lycee.tlx"));
    EXPECT_EQ(fiche.LabelNomBase()->text(), QStringLiteral("/srv/tlx/Lycee.tlx"));
    EXPECT_EQ(fiche.BtnActivation()->text(), QStringLiteral("Arrêter le serveur"));
    EXPECT_TRUE(fiche.BtnAfficherConnectes()->isEnabled());
    EXPECT_FALSE(fiche.BtnOuvrir()->isEnabled());
    // In service the base commands are there but disabled.
    EXPECT_TRUE(fiche.Item(QStringLiteral("CmdChargerBase"))->isVisible());
    EXPECT_FALSE(fiche.Item(QStringLiteral("CmdChargerBase"))->isEnabled());

    fiche.BtnActivation()->click();
    EXPECT_EQ(serveur.Bascules, 1);
    EXPECT_FALSE(serveur.Actif);
    EXPECT_EQ(fiche.BtnActivation()->text(), QStringLiteral("Mettre en service"));
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("SERVEUR TLX - Base ouverte : Lycee.tlx")) << "one blank before the name";
    EXPECT_TRUE(fiche.BtnOuvrir()->isEnabled());
    // The menu item runs the same command.
    fiche.Item(QStringLiteral("CmdActiverServeur"))->trigger();
    EXPECT_TRUE(serveur.Actif);

    serveur.Base = serveur.Actif = false;
    fiche.Actualiser();
    EXPECT_EQ(fiche.MenuCourant(), fiche.MenuDebut());
    EXPECT_TRUE(fiche.Item(QStringLiteral("CmdChargerBase"))->isVisible());
    EXPECT_TRUE(fiche.Item(QStringLiteral("CmdChargerBase"))->isEnabled());
}

// Refreshes asked while held wait, and make one at the last holder's end; one that an exception
// leaves makes none.
TEST(FicheServeurPrincipal, RefreshesAskedWhileHeldMakeOneAtTheLastHoldersEnd) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    serveur.Base = serveur.Actif = true;
    const int avant = serveur.Situations;
    {
        const TFormServeurPrincipal::TRetenueActualisations retenue(fiche);
        {
            const TFormServeurPrincipal::TRetenueActualisations interieure(fiche);
            fiche.Actualiser();
            fiche.ActualiserEtat();
        }
        fiche.ActualiserEtat();
        EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("Serveur TLX - Aucune base"));
        EXPECT_EQ(serveur.Situations, avant);
    }
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("Serveur TLX - Base en service : Lycee.tlx"));
    EXPECT_EQ(fiche.BtnActivation()->text(), QStringLiteral("Arrêter le serveur"));
    EXPECT_EQ(serveur.Situations, avant + 1);

    serveur.Actif = false;
    try {
        const TFormServeurPrincipal::TRetenueActualisations retenue(fiche);
        fiche.ActualiserEtat();
        throw Exception(u"interrompu");
    } catch (const Exception&) {
    }
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("Serveur TLX - Base en service : Lycee.tlx"));
    fiche.ActualiserEtat();
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("SERVEUR TLX - Base ouverte : Lycee.tlx"));

    // Made and wired: one refresh for the constructor's and the wiring's; a wiring that fails
    // goes on as its exception.
    ServeurJoue autre;
    const std::unique_ptr<TFormServeurPrincipal> branchee(
        TFormServeurPrincipal::CreerBranchee(&autre, [&](TFormServeurPrincipal& AFiche) {
            AFiche.ActualiserEtat();
            autre.Base = true;
            AFiche.Actualiser();
        }));
    EXPECT_EQ(autre.Situations, 1);
    EXPECT_EQ(branchee->LabelTitre()->text(), QStringLiteral("SERVEUR TLX - Base ouverte : Lycee.tlx"));
    EXPECT_EQ(branchee->MenuCourant(), branchee->MenuCharge());
    EXPECT_THROW(TFormServeurPrincipal::CreerBranchee(&autre, [](TFormServeurPrincipal&) { throw Exception(u"refus"); }),
                 Exception);
}

TEST(FicheServeurPrincipal, TheConnectedUsersLineCountsEachKindAndFollowsTheLogins) {
    const struct {
        TypeConnectesAdministration Connectes;
        const char16_t* Texte;
    } cas[] = {{{}, u"Aucun"},
               {{1, 0, 0, 0}, u"1 (dont 0 en mode enseignant)"},
               {{5, 3, 0, 0}, u"5 (dont 3 en mode enseignant)"},
               {{4, 1, 2, 0}, u"4 (dont 1 en mode enseignant - 2 en mode consultation)"},
               {{3, 0, 0, 1}, u"3 (dont 0 en mode enseignant - 1 en saisie des absences)"},
               {{12, 4, 2, 1}, u"12 (dont 4 en mode enseignant - 2 en mode consultation - 1 en saisie des absences)"}};
    for (const auto& c : cas) EXPECT_EQ(TexteConnectes(c.Connectes), String(c.Texte)) << ToUtf8(String(c.Texte));

    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    MontrerEtDemarrer(fiche);
    ASSERT_TRUE(serveur.Observateur);
    EXPECT_EQ(fiche.LabelNomConnectes()->text(), QStringLiteral("Aucun"));
    serveur.Connexions = {2, 1, 1, 0};
    serveur.Observateur->ConnexionsChangees();
    EXPECT_EQ(fiche.LabelNomConnectes()->text(), QStringLiteral("2 (dont 1 en mode enseignant - 1 en mode consultation)"));
    // Out of service nobody is connected, whatever the counters held last.
    fiche.BtnActivation()->click();
    EXPECT_EQ(fiche.LabelNomConnectes()->text(), QStringLiteral("Aucun"));
}

TEST(FicheServeurPrincipal, AnItemWhoseCommandIsNotBuiltStaysDisabled) {
    ServeurJoue serveur;
    serveur.Base = true;
    TFormServeurPrincipal fiche(&serveur);
    fiche.Actualiser();
    EXPECT_FALSE(fiche.Item(QStringLiteral("CmdFusionnerAvec"))->isEnabled());
    EXPECT_TRUE(fiche.Item(QStringLiteral("CmdQuitter"))->isEnabled());
    int appels = 0;
    fiche.DefinirCommande(QStringLiteral("CmdFusionnerAvec"), [&] { ++appels; });
    fiche.ActualiserEtat();
    ASSERT_TRUE(fiche.Item(QStringLiteral("CmdFusionnerAvec"))->isEnabled());
    fiche.Item(QStringLiteral("CmdFusionnerAvec"))->trigger();
    EXPECT_EQ(appels, 1);
}

// Escape never closes the console; closing it stops a base in service only once the
// administrator confirmed (the stop's own question when clients are connected), and the window
// stays when the stop is refused.
TEST(FicheServeurPrincipal, EscapeKeepsTheWindowAndClosingAServedBaseAsksFirst) {
    AvecReponses reponses;
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    MontrerEtDemarrer(fiche);
    ASSERT_TRUE(serveur.Actif);
    QTest::keyClick(&fiche, Qt::Key_Escape);
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_TRUE(serveur.Actif);
    EXPECT_TRUE(g_questions.empty()) << "Escape asks nothing either";

    struct Cas {
        const char* Nom;
        bool Actif;
        uint32_t Connectes;
        bool ArretAccepte;
        int32_t Reponse;
        bool Ferme;
        size_t Questions;
    } cas[] = {
        {"in service, answered no", true, 0, true, 7, false, 1},
        {"stop refused", true, 0, false, 6, false, 1},
        {"clients connected: the stop asks", true, 2, true, 6, true, 0},
        {"out of service", false, 0, true, 7, true, 0},
        {"in service, answered yes", true, 0, true, 6, true, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        serveur.Actif = c.Actif;
        serveur.Connexions.Utilisateurs = c.Connectes;
        serveur.ArretAccepte = c.ArretAccepte;
        serveur.Quitte = 0;
        g_reponse = c.Reponse;
        g_questions.clear();
        fiche.show();
        EXPECT_EQ(fiche.close(), c.Ferme);
        EXPECT_EQ(fiche.isVisible(), !c.Ferme);
        EXPECT_EQ(serveur.Quitte, c.Ferme ? 1 : 0);
        EXPECT_EQ(serveur.Actif, c.Actif && !c.Ferme);
        ASSERT_EQ(g_questions.size(), c.Questions);
        if (c.Questions) {
            EXPECT_EQ(g_questions[0], String(textes_serveur_principal::SConfirmerArretEnQuittant));
        }
    }
    g_reponse = 6;
}

TEST(FicheServeurPrincipal, TheAboutBoxShowsTheProductAndTheProjectsNoticeAndCloses) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    fiche.Item(QStringLiteral("Apropos1"))->trigger();
    auto* boite = qobject_cast<QWidget*>(QApplication::activeModalWidget());
    ASSERT_TRUE(boite);
    EXPECT_EQ(boite->objectName(), QStringLiteral("AboutBox"));
    auto* notice = boite->findChild<QLabel*>(QStringLiteral("Notice"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->text().contains(QStringLiteral("projet TLX")));
    auto* fermer = boite->findChild<QPushButton*>(QStringLiteral("BtnOk"));
    ASSERT_TRUE(fermer);
    EXPECT_EQ(fermer->text(), QStringLiteral("Fermer"));
    QPointer<QWidget> garde(boite);
    fermer->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(garde) << "the box frees itself once closed";
}

TEST(FicheServeurPrincipal, OpeningAnotherBaseAsksWhatToDoWithUnsavedModifications) {
    // Yes saves then opens, No opens without saving, Cancel keeps the base. A failed save
    // offers the save as (cancelled here), writes the forced local copy and keeps the base.
    struct Cas {
        int32_t Reponse;
        bool EnregistrementReussi;
        int Enregistrements, Fermetures;
        bool Ouverte;
        size_t Questions, Copies;
    } cas[] = {{6, true, 1, 1, true, 1, 0}, {7, true, 0, 1, true, 1, 0}, {2, true, 0, 0, false, 1, 0},
               {6, false, 1, 0, false, 2, 1}};
    for (const Cas& c : cas) {
        AvecReponses reponses;
        g_reponse = c.Reponse;
        ServeurJoue serveur;
        serveur.Base = serveur.Modif = true;
        serveur.EnregistrementReussi = c.EnregistrementReussi;
        serveur.Ecriture = {false, false, false, true, u"Ecriture impossible"};
        TFormServeurPrincipal fiche(&serveur);
        fiche.OnChoisirFichier = [](bool ACreation, QString& AFichier) {
            if (ACreation) return false;
            AFichier = QStringLiteral("/srv/tlx/Autre.tlx");
            return true;
        };
        fiche.Actualiser();
        fiche.Item(QStringLiteral("CmdChargerBase"))->trigger();
        ASSERT_EQ(g_questions.size(), c.Questions) << c.Reponse;
        EXPECT_EQ(g_questions[0], u"Voulez-vous enregistrer les modifications ?");
        EXPECT_EQ(serveur.Enregistrements, c.Enregistrements) << c.Reponse;
        EXPECT_EQ(serveur.Fermetures, c.Fermetures) << c.Reponse;
        EXPECT_EQ(serveur.Ouverts.size(), c.Ouverte ? 1u : 0u) << c.Reponse;
        EXPECT_EQ(serveur.Copies.size(), c.Copies) << c.Reponse;
    }
}

TEST(FicheServeurPrincipal, ANewEmptyBaseIsCreatedInTheChosenFileWithoutAQuestionWhenNothingChanged) {
    AvecReponses reponses;
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    bool annule = true;
    fiche.OnChoisirFichier = [&](bool ACreation, QString& AFichier) {
        EXPECT_TRUE(ACreation);
        AFichier = QStringLiteral("/srv/tlx/Nouvelle.tlx");
        return !annule;
    };
    fiche.Item(QStringLiteral("CmdNouvelleBaseVide"))->trigger();
    EXPECT_TRUE(serveur.Crees.empty()) << "no file chosen";
    annule = false;
    fiche.Item(QStringLiteral("CmdNouvelleBaseVide"))->trigger();
    ASSERT_EQ(serveur.Crees.size(), 1u);
    EXPECT_EQ(serveur.Crees[0], u"/srv/tlx/Nouvelle.tlx");
    EXPECT_TRUE(g_questions.empty());
    EXPECT_EQ(fiche.MenuCourant(), fiche.MenuCharge());
}

namespace {

// The main window's base class with every call it receives counted.
struct FenetreEssai : TFenetrePrincipale {
    using TFenetrePrincipale::TFenetrePrincipale;
    std::vector<int> Etats; // 1: loaded, 0: unloaded
    int Titres = 0, Chargements = 0;
    void ActualiserTitre() override { ++Titres; }
    void ExecuterTraitementsDifferes() override {}
    void ActualiserAffichage() override {}
    void ActualiserPanneaux() override {}
    bool Enregistrer(QObject*) override { return true; }
    bool OuvrirBase(const QString&, bool, bool, TypeOptionsOuvertureBase) override { return false; }
    void ApresChargementBase() override { ++Chargements; }
    void ChangementEtatBase(bool ABaseChargee) override { Etats.push_back(ABaseChargee ? 1 : 0); }
};

} // namespace

TEST(FenetrePrincipale, IsTheProcesssMainWindowAndFollowsTheServersBases) {
    ServeurJoue serveur;
    {
        FenetreEssai fenetre(&serveur);
        EXPECT_EQ(FenetrePrincipale(), &fenetre);
        ASSERT_TRUE(serveur.Observateur);
        using E = TypeEvenementBaseAdministration;
        // Number, event, loaded, conversion under way -> state changes, national names recomputed.
        struct Cas {
            int32_t Numero;
            E Evenement;
            bool Chargee, Conversion;
            std::vector<int> Etats;
            int Chargements;
        } cas[] = {
            {0, E::FinLecture, true, false, {1}, 0},
            {0, E::ChargementChange, true, false, {}, 1},
            {0, E::ChargementChange, false, false, {0}, 0},
            {1, E::FinLecture, true, false, {}, 0},
            {1, E::ChargementChange, false, false, {}, 0},
            {1, E::ChargementChange, true, false, {}, 0},
            {1, E::ChargementChange, true, true, {}, 1},
            {0, E::ChargementChange, true, true, {}, 0},
        };
        for (const Cas& c : cas) {
            fenetre.Etats.clear();
            fenetre.Chargements = 0;
            serveur.Conversion = c.Conversion;
            serveur.Observateur->EvenementBase(c.Numero, c.Evenement, c.Chargee);
            EXPECT_EQ(fenetre.Etats, c.Etats) << c.Numero << " " << int(c.Evenement) << c.Chargee << c.Conversion;
            EXPECT_EQ(fenetre.Chargements, c.Chargements) << c.Numero << " " << int(c.Evenement) << c.Chargee << c.Conversion;
        }
        serveur.Observateur->EvenementBase(1, E::NomChange, true);
        EXPECT_EQ(fenetre.Titres, 0);
        serveur.Observateur->EvenementBase(0, E::NomChange, true);
        serveur.Observateur->SessionTravailChangee();
        EXPECT_EQ(fenetre.Titres, 2);
    }
    EXPECT_EQ(FenetrePrincipale(), nullptr);
    EXPECT_EQ(serveur.Observateur, nullptr);
}

TEST(FenetrePrincipale, AMenusUpdateRunsAsItOpensOnlyWhileTheCurrentBaseNumberIsZero) {
    ServeurJoue serveur;
    FenetreEssai fenetre(&serveur);
    QMenu menu;
    int premieres = 0, secondes = 0;
    fenetre.AssocierMiseAJourMenu(menu.menuAction(), [&] { ++premieres; });
    fenetre.AssocierMiseAJourMenu(menu.menuAction(), [&] { ++secondes; });
    emit menu.aboutToShow();
    EXPECT_EQ(premieres, 0) << "replaced";
    EXPECT_EQ(secondes, 1);
    SetNumeroBaseCourante(1);
    emit menu.aboutToShow();
    SetNumeroBaseCourante(0);
    EXPECT_EQ(secondes, 1);
}

TEST(FenetrePrincipale, InactivityClosesTheOtherWindows) {
    ServeurJoue serveur;
    FenetreEssai fenetre(&serveur);
    fenetre.show();
    QWidget autre;
    autre.show();
    ASSERT_TRUE(autre.isVisible());
    serveur.Observateur->Inactivite();
    EXPECT_FALSE(autre.isVisible());
    EXPECT_TRUE(fenetre.isVisible());
}

// The open and save dialogs, and the folder chooser, given no folder, open in the folder of the
// base the window has open; a folder given is kept.
TEST(FenetrePrincipale, TheFileDialogsOpenInTheOpenBasesFolder) {
    QTemporaryDir dossier, autre;
    ServeurJoue serveur;
    serveur.Base = true;
    serveur.Fichier = dossier.filePath(QStringLiteral("Lycee.tlx")).toStdU16String();
    FenetreEssai fenetre(&serveur);
    std::vector<QString> ouverts;
    const auto executer = TVqDialogueFichiers::Executer;
    TVqDialogueFichiers::Executer = [&](QFileDialog& ADialogue) {
        ouverts.push_back(ADialogue.directory().absolutePath());
        return int(QDialog::Rejected);
    };
    QString fichier, repertoire;
    ChoisirFichierBase(&fenetre, false, fichier);
    ChoisirFichierBase(&fenetre, true, fichier);
    TVqDialogueFichiers::ChoisirRepertoire(repertoire, QStringLiteral("Dossier"), QString(), &fenetre, false);
    TVqDialogueFichiers::ChoisirFichier(fichier, QString(), QString(), autre.path(), QString(), QString(), {}, &fenetre);
    fichier = autre.filePath(QStringLiteral("Ancienne.tlx"));
    ChoisirFichierBase(&fenetre, false, fichier);
    TVqDialogueFichiers::Executer = executer;
    const QString base = QDir(dossier.path()).absolutePath(), donne = QDir(autre.path()).absolutePath();
    EXPECT_EQ(ouverts, (std::vector<QString>{base, base, base, donne, donne}));
}

TEST(FenetrePrincipale, CtrlPrintScreenCopiesTheWindowWhileTheApplicationIsActive) {
    ServeurJoue serveur;
    FenetreEssai fenetre(&serveur);
    EXPECT_FALSE(fenetre.RaccourciCaptureEnregistre()) << "no window yet";
    fenetre.resize(320, 200);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    ASSERT_TRUE(fenetre.RaccourciCaptureEnregistre());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&fenetre, Qt::Key_Print, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), fenetre.size());
    // The application deactivated: the key is released.
    fenetre.LibererRaccourciCapture();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&fenetre, Qt::Key_Print, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

TEST(FenetrePrincipale, ARestorationAsksBeforeOverwritingAndFallsBackToThePreviousBase) {
    const QString dossier = QDir::temp().filePath(QStringLiteral("tlx-restauration-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(dossier);
    const QString existant = dossier + QStringLiteral("/Existant.tlx");
    QFile(existant).open(QIODevice::WriteOnly);
    struct Cas {
        int32_t Reponse;        // to "Le fichier ... existe déjà"
        bool Ouverture, Ecriture;
        String Ecrit;           // the file written; empty: none
        std::vector<String> Ouverts;
        int Fermetures;
    } cas[] = {
        {6, true, true, existant.toStdU16String(), {u"/srv/Copie.tlx"}, 0},
        {7, true, true, u"/srv/Autre.tlx", {u"/srv/Copie.tlx"}, 0},
        {6, false, true, u"", {u"/srv/Copie.tlx", u"/srv/Avant.tlx"}, 1},
        {6, true, false, existant.toStdU16String(), {u"/srv/Copie.tlx"}, 1}, // interactive: the previous base stays closed
    };
    for (const Cas& c : cas) {
        AvecReponses reponses;
        g_reponse = c.Reponse;
        ServeurJoue serveur;
        serveur.OuvertureReussie = c.Ouverture;
        if (!c.Ecriture) serveur.EcrituresSous = {TypeEcritureBase{false}};
        TFormServeurPrincipal fiche(&serveur);
        fiche.OnChoisirFichier = [](bool ACreation, QString& AFichier) {
            EXPECT_TRUE(ACreation);
            AFichier = QStringLiteral("/srv/Autre.tlx");
            return true;
        };
        // Windows other tests left open would defer the restoration.
        FermerFenetresSecondaires(&fiche);
        fiche.RestaurerBase({QStringLiteral("/srv/Copie.tlx"), existant, QStringLiteral("/srv/Avant.tlx"), true});
        EXPECT_EQ(serveur.Ouverts, c.Ouverts) << c.Reponse << c.Ouverture << c.Ecriture;
        EXPECT_EQ(serveur.EcritsSous, c.Ecrit.empty() ? std::vector<String>{} : std::vector<String>{c.Ecrit})
            << c.Reponse << c.Ouverture << c.Ecriture;
        EXPECT_EQ(serveur.Fermetures, c.Fermetures) << c.Reponse << c.Ouverture << c.Ecriture;
        if (c.Ouverture) {
            ASSERT_FALSE(g_questions.empty());
            EXPECT_EQ(g_questions[0], u"Le fichier " + existant.toStdU16String() + u" existe déjà. Voulez-vous l'écraser?");
        }
    }
    QDir(dossier).removeRecursively();
}

TEST(FenetrePrincipale, ARestorationAskedUnderAnotherWindowWaitsForTheIdleLoop) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    MontrerEtDemarrer(fiche);
    FermerFenetresSecondaires(&fiche);
    QWidget autre;
    autre.show();
    const int avant = InterfaceurPrincipalFenetre().NombreTraitementsDifferes();
    fiche.RestaurerBase({QStringLiteral("/srv/Copie.tlx"), QString(), QString(), false});
    EXPECT_TRUE(serveur.Ouverts.empty());
    EXPECT_FALSE(autre.isVisible());
    ASSERT_EQ(InterfaceurPrincipalFenetre().NombreTraitementsDifferes(), avant + 1);
    fiche.ExecuterTraitementsDifferes();
    EXPECT_EQ(serveur.Ouverts, std::vector<String>{u"/srv/Copie.tlx"});
}

// GCC 12 at -O3 takes the cleanup of the cases' table, were one of its rows to throw while built,
// for a read of the messages of rows not yet built: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST(ActionsFichierBase, AFailedSaveOffersTheSaveAsThenWritesTheForcedLocalCopy) {
    const QString donnees = QDir::temp().filePath(QStringLiteral("tlx-ecriture-forcee-%1").arg(QCoreApplication::applicationPid()));
    qputenv("XDG_DATA_HOME", donnees.toUtf8());
    // What the save reported -> messages shown after it, save-as tries, local copies.
    struct Cas {
        TypeEcritureBase Ecriture;
        std::vector<String> Messages;
        size_t Sous, Copies;
    } cas[] = {
        {{false, true, false, false, u"Contrôle refusé"}, {u"Contrôle refusé"}, 0, 0},
        {{false, false, true, false, u"Disque plein"}, {u"Disque plein", textes_actions_base::SEchecEnregistrement, textes_actions_base::SEchecEnregistrement}, 1, 1},
        {{false, false, false, true, u"Rapport"}, {textes_actions_base::SEchecEnregistrement, textes_actions_base::SEchecEnregistrement}, 1, 1},
    };
    for (const Cas& c : cas) {
        AvecReponses reponses;
        g_reponse = 1;
        ServeurJoue serveur;
        serveur.Base = serveur.Modif = true;
        serveur.EnregistrementReussi = false;
        serveur.Ecriture = c.Ecriture;
        serveur.EcrituresSous = {TypeEcritureBase{false, false, false, false, u"Dossier interdit"}};
        TFormServeurPrincipal fiche(&serveur);
        fiche.OnChoisirFichier = [](bool, QString& AFichier) {
            AFichier = QStringLiteral("/interdit/Lycee.tlx");
            return true;
        };
        fiche.Actualiser();
        const QString avant = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        fiche.Item(QStringLiteral("CmdEnregistrer"))->trigger();
        const QString apres = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        EXPECT_EQ(g_questions, c.Messages);
        // A check refused before writing informs; a failed write is an error.
        ASSERT_FALSE(g_genres.empty());
        EXPECT_EQ(g_genres.front(), c.Ecriture.ControlePreEcriture ? GMS_Information : GMS_Erreur);
        EXPECT_EQ(serveur.EcritsSous.size(), c.Sous);
        ASSERT_EQ(serveur.Copies.size(), c.Copies);
        if (c.Copies) {
            const QFileInfo copie(QString::fromStdU16String(serveur.Copies[0]));
            EXPECT_EQ(copie.absolutePath(), DossierRestauration());
            EXPECT_TRUE(copie.absolutePath().startsWith(donnees)) << copie.absolutePath().toStdString();
            EXPECT_TRUE(copie.fileName().endsWith(QStringLiteral("_Lycee.tlx")));
            const QString date = copie.fileName().left(14);
            EXPECT_TRUE(date >= avant && date <= apres) << date.toStdString();
        }
        EXPECT_TRUE(serveur.Modif) << "the base itself was not saved";
    }
    qunsetenv("XDG_DATA_HOME");
    QDir(donnees).removeRecursively();
}
#pragma GCC diagnostic pop

TEST(ActionsFichierBase, SaveAsWritesUnderTheChosenNameAndRetriesOnceBeforeTheLocalCopy) {
    ServeurJoue serveur;
    serveur.Base = serveur.Modif = true;
    TFormServeurPrincipal fiche(&serveur);
    bool choisi = false;
    fiche.OnChoisirFichier = [&](bool ACreation, QString& AFichier) {
        EXPECT_TRUE(ACreation);
        AFichier = QStringLiteral("/srv/tlx/Copie.tlx");
        return choisi;
    };
    fiche.Actualiser();
    fiche.Item(QStringLiteral("CmdEnregistrerSous"))->trigger();
    EXPECT_TRUE(serveur.EcritsSous.empty()) << "cancelled";
    choisi = true;
    fiche.Item(QStringLiteral("CmdEnregistrerSous"))->trigger();
    EXPECT_EQ(serveur.EcritsSous, std::vector<String>{u"/srv/tlx/Copie.tlx"});
    EXPECT_FALSE(serveur.Modif);

    AvecReponses reponses;
    g_reponse = 1;
    serveur.EcritsSous.clear();
    serveur.EcrituresSous = {TypeEcritureBase{false}, TypeEcritureBase{false}};
    fiche.Item(QStringLiteral("CmdEnregistrerSous"))->trigger();
    EXPECT_EQ(serveur.EcritsSous.size(), 2u);
    EXPECT_EQ(serveur.Copies.size(), 1u);
}
