// The administration window over a server the test plays: the menu rules as a table of
// situations, the menus swapped with the base's state, the activation button, the first show's
// start-up sequence and a close refused while the server cannot be stopped.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "ui/principale/FicheServeurPrincipal.h"
#include "ui/principale/MenusAdministration.h"
#include "ui/controls/VqMainMenu.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/module/AdministrationServeur.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct ServeurJoue : IAdministrationServeur {
    bool Base = false, Actif = false, Modif = false, Arch = false, Exclusif = false, Logues = false;
    bool Admin = true, ArretAccepte = true;
    int Demarrages = 0, Bascules = 0, Quitte = 0;
    bool BaseChargee() override { return Base; }
    String NomFichierBase() override { return Base ? String(u"/srv/tlx/Lycee.tlx") : String(); }
    bool EnService() override { return Actif; }
    bool Modifiee() override { return Modif; }
    bool Archive() override { return Arch; }
    bool ModeExclusif() override { return Exclusif; }
    bool UtilisateursLogues() override { return Logues; }
    bool ServiceInstalle() override { return false; }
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
    std::vector<String> Ouverts, Crees;
    bool EnregistrerBase() override {
        ++Enregistrements;
        if (EnregistrementReussi) Modif = false;
        return EnregistrementReussi;
    }
    void FermerBase() override {
        ++Fermetures;
        Base = Actif = Modif = false;
    }
    bool OuvrirBase(const String& AFichier) override {
        Ouverts.push_back(AFichier);
        Base = true;
        return true;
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
int32_t Repondre(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_questions.push_back(AMessage);
    return g_reponse;
}
struct AvecReponses {
    AvecReponses() {
        ComPtr<IGestionMessageSimple> reponses(new TGestionMessageSimpleCallback(&Repondre, false, nullptr));
        Pile = ComPtr<IPileGestionMessageSimple>(new TPileGestionMessageSimple(reponses.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
        g_questions.clear();
    }
    ~AvecReponses() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    ComPtr<IPileGestionMessageSimple> Pile;
};

TypeEtatItemMenu Etat(const char* ANom, const TypeSituationMenus& S) {
    const TypeItemMenu* item = ItemMenuAdministration(QLatin1String(ANom));
    EXPECT_TRUE(item) << ANom;
    return item ? EtatItemMenu(*item, S) : TypeEtatItemMenu{};
}

} // namespace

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
        {"Chargerunebase1", &sansBase, VE},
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

TEST(FicheServeurPrincipal, TheFirstShowPutsTheStartBaseInServiceAndTheMenuFollowsTheBase) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    EXPECT_EQ(fiche.MenuCourant(), fiche.MenuDebut());
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("Serveur TLX - Aucune base"));
    EXPECT_FALSE(fiche.BtnActivation()->isEnabled());
    fiche.show();
    fiche.show();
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
    EXPECT_EQ(fiche.LabelTitre()->text(), QStringLiteral("SERVEUR TLX - Base ouverte :  Lycee.tlx"));
    EXPECT_TRUE(fiche.BtnOuvrir()->isEnabled());
    // The menu item runs the same command.
    fiche.Item(QStringLiteral("CmdActiverServeur"))->trigger();
    EXPECT_TRUE(serveur.Actif);

    serveur.Base = serveur.Actif = false;
    fiche.Actualiser();
    EXPECT_EQ(fiche.MenuCourant(), fiche.MenuDebut());
    EXPECT_TRUE(fiche.Item(QStringLiteral("Chargerunebase1"))->isVisible());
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

TEST(FicheServeurPrincipal, ClosingWaitsForTheServerToStop) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    fiche.show();
    serveur.ArretAccepte = false;
    EXPECT_FALSE(fiche.close());
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_EQ(serveur.Quitte, 0);
    serveur.ArretAccepte = true;
    EXPECT_TRUE(fiche.close());
    EXPECT_FALSE(serveur.Actif);
    EXPECT_EQ(serveur.Quitte, 1);
}

TEST(FicheServeurPrincipal, TheAboutBoxShowsTheProductAndTheProjectsNoticeAndCloses) {
    ServeurJoue serveur;
    TFormServeurPrincipal fiche(&serveur);
    fiche.Item(QStringLiteral("Apropos2"))->trigger();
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
    // Yes saves then opens, No opens without saving, Cancel keeps the base; a failed save keeps it.
    struct Cas {
        int32_t Reponse;
        bool EnregistrementReussi;
        int Enregistrements, Fermetures;
        bool Ouverte;
    } cas[] = {{6, true, 1, 1, true}, {7, true, 0, 1, true}, {2, true, 0, 0, false}, {6, false, 1, 0, false}};
    for (const Cas& c : cas) {
        AvecReponses reponses;
        g_reponse = c.Reponse;
        ServeurJoue serveur;
        serveur.Base = serveur.Modif = true;
        serveur.EnregistrementReussi = c.EnregistrementReussi;
        TFormServeurPrincipal fiche(&serveur);
        fiche.OnChoisirFichier = [](bool ACreation, QString& AFichier) {
            EXPECT_FALSE(ACreation);
            AFichier = QStringLiteral("/srv/tlx/Autre.tlx");
            return true;
        };
        fiche.Actualiser();
        fiche.Item(QStringLiteral("CmdChargerBase"))->trigger();
        ASSERT_EQ(g_questions.size(), 1u) << c.Reponse;
        EXPECT_EQ(g_questions[0], u"Voulez-vous enregistrer les modifications ?");
        EXPECT_EQ(serveur.Enregistrements, c.Enregistrements) << c.Reponse;
        EXPECT_EQ(serveur.Fermetures, c.Fermetures) << c.Reponse;
        EXPECT_EQ(serveur.Ouverts.size(), c.Ouverte ? 1u : 0u) << c.Reponse;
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
    fiche.Item(QStringLiteral("CmdNouvelleBaseVide1"))->trigger();
    EXPECT_TRUE(serveur.Crees.empty()) << "no file chosen";
    annule = false;
    fiche.Item(QStringLiteral("CmdNouvelleBaseVide1"))->trigger();
    ASSERT_EQ(serveur.Crees.size(), 1u);
    EXPECT_EQ(serveur.Crees[0], u"/srv/tlx/Nouvelle.tlx");
    EXPECT_TRUE(g_questions.empty());
    EXPECT_EQ(fiche.MenuCourant(), fiche.MenuCharge());
}
