// Window mode around a school base: the program loads the window module as the server will and
// starts it; a question the base's operations ask through MessageSimple opens the skinned box,
// the user's answer decides the operation. Handlers that operations push above it keep
// answering without a window. The module's classes are its own: the test sees the boxes as Qt
// widgets, as a user sees them.

#include "exchange/nationalbuild/tests/ElevesGEPEssai.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/objects/GestionSkin.h"
#include "host/ChargeurModuleFenetres.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const TlxModuleFenetres* g_module = nullptr;

// The module loaded once; each test starts and stops its window mode.
class ModeFenetres : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        std::string erreur;
        g_module = ChargerModuleFenetres(TLX_DOSSIER_FENETRES, erreur);
        ASSERT_TRUE(g_module) << erreur;
    }
    void SetUp() override {
        ASSERT_TRUE(g_module);
        ASSERT_FALSE(GetPileGestionMessageSimple());
        ASSERT_EQ(g_module->Demarrer(), 0);
    }
    void TearDown() override {
        g_module->Arreter();
        EXPECT_FALSE(GetPileGestionMessageSimple()) << "the stop removes the stack";
        EXPECT_FALSE(GetGestionSkin());
        for (const TGUID& moteur : MoteursParametres())
            EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(moteur)) << "the stop removes the engines";
    }
    // The display engines of the settings and of the preference windows.
    static std::vector<TGUID> MoteursParametres() {
        return {TGUID::Parse("{45697901-81DA-4069-A9B9-21A7D0B52F6D}"), TGUID::Parse("{D3366AE5-CD7D-4D0F-A8C7-2597D76C9C3D}")};
    }

    // The next modal boxes shown, one after the other: each one's title and buttons noted, then
    // the button of that caption clicked.
    void Repondre(std::vector<QString> ABoutons) {
        FReponses.insert(FReponses.end(), ABoutons.begin(), ABoutons.end());
        QTimer::singleShot(0, &FContexte, [this] { RepondreSuivante(0); });
    }

    std::vector<QString> Boites;
    std::vector<QString> Boutons;

private:
    void RepondreSuivante(int AEssais) {
        if (FReponses.empty()) return;
        QWidget* boite = QApplication::activeModalWidget();
        if (!boite || boite == FDerniere || !boite->isVisible()) {
            // Not shown yet: the loop's next turn, a while at most.
            if (AEssais < 2000) QTimer::singleShot(1, &FContexte, [this, AEssais] { RepondreSuivante(AEssais + 1); });
            return;
        }
        FDerniere = boite;
        // As the window manager does for a box that opens (offscreen, nothing does).
        boite->activateWindow();
        QApplication::setActiveWindow(boite);
        const QString bouton = FReponses.front();
        FReponses.erase(FReponses.begin());
        Boites.push_back(boite->windowTitle());
        QPushButton* clic = nullptr;
        for (QPushButton* b : boite->findChildren<QPushButton*>()) {
            Boutons.push_back(b->text());
            if (b->text() == bouton) clic = b;
        }
        if (!FReponses.empty()) QTimer::singleShot(0, &FContexte, [this] { RepondreSuivante(0); });
        if (clic) {
            QTest::mouseClick(clic, Qt::LeftButton);
        } else {
            ADD_FAILURE() << "no button " << bouton.toStdString();
            QTest::keyClick(boite, Qt::Key_Escape);
        }
    }

    std::vector<QString> FReponses;
    QPointer<QWidget> FDerniere;
    QObject FContexte; // the timers of a test go with it
};

} // namespace

TEST_F(ModeFenetres, TheStartPushesTheSkinnedAnswererAndRegistersTheSkinManager) {
    EXPECT_TRUE(GetPileGestionMessageSimple());
    EXPECT_TRUE(GetGestionSkin());
    const std::vector<TGUID> moteurs = MoteursParametres();
    ASSERT_TRUE(TSingletonDictionnaireExtensions::GetExtension(moteurs[0]));
    ASSERT_TRUE(TSingletonDictionnaireExtensions::GetExtension(moteurs[1]));
    EXPECT_NE(TSingletonDictionnaireExtensions::GetExtension(moteurs[0]).get(),
              TSingletonDictionnaireExtensions::GetExtension(moteurs[1]).get())
        << "one engine each";
    EXPECT_TRUE(qobject_cast<QApplication*>(QCoreApplication::instance())) << "an application that shows windows";
    EXPECT_EQ(g_module->Demarrer(), 0) << "started once";
    Repondre({QStringLiteral("&Annuler")});
    EXPECT_EQ(MessageSimple(true, u"Fichier existant", u"", GMS_Question, {BMS_Oui, BMS_Non, BMS_Annuler}, nullptr,
                            false, true),
              2);
    ASSERT_EQ(Boites.size(), 1u);
    EXPECT_TRUE(Boites[0].startsWith(QStringLiteral("Confirmation - "))) << Boites[0].toStdString();
    // A second start while a stack is registered changes nothing.
    g_module->Arreter();
    ComPtr<IGestionMessageSimple> autre(new TGestionMessageSimpleCallback(nullptr, false, nullptr));
    ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(autre.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    EXPECT_EQ(g_module->Demarrer(), 1);
    EXPECT_EQ(GetPileGestionMessageSimple().get(), pile.get());
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    ASSERT_EQ(g_module->Demarrer(), 0);
}

// The pupil run of the national files asks whether the sizes typed in are to be replaced by the
// files' pupils: answered No in the box, the base is left as it was.
TEST_F(ModeFenetres, AQuestionOfTheBasesOperationsShowsItsBoxAndTheAnswerDecidesTheRun) {
    for (const bool oui : {false, true}) {
        TBaseElevesGEPEssai B;
        TBaseXiBrv* b = B.Base();
        b->ParametresConfiguration()->SetGestionParEleves(false);
        B.EleveGEP(u"DURAND", u"Léa", 40000);
        Boites.clear();
        Boutons.clear();
        // Yes: the run's report follows.
        Repondre(oui ? std::vector<QString>{QStringLiteral("&Oui"), QStringLiteral("&Fermer")}
                     : std::vector<QString>{QStringLiteral("&Non")});
        TRecuperationGEP& r = RecuperationGEP();
        const TRecuperationGEP avant = r;
        r.Mode = {MRG_ImporterEleves};
        const bool abandonnee = RecupererElevesSIECLE(b, {B.Principal}, {}, -1, {});
        r = avant;
        EXPECT_EQ(abandonnee, !oui);
        ASSERT_GE(Boites.size(), 1u);
        EXPECT_TRUE(Boites[0].startsWith(QStringLiteral("Confirmation - "))) << Boites[0].toStdString();
        EXPECT_EQ(std::count(Boutons.begin(), Boutons.end(), QStringLiteral("&Oui")), 1);
        EXPECT_EQ(b->ParametresConfiguration()->Valeurs().GestionParEleves, oui);
        EXPECT_EQ(b->XiEleve()->NombreArticles(), oui ? 1u : 0u) << (oui ? "imported" : "nothing imported");
        EXPECT_FALSE(b->EnTransaction());
        if (oui) {
            ASSERT_EQ(Boites.size(), 2u);
            EXPECT_TRUE(Boites[1].startsWith(QStringLiteral("Information - "))) << "the report";
        }
    }
}

TEST_F(ModeFenetres, AHandlerPushedAboveAnswersWithoutAnyWindow) {
    TBaseElevesGEPEssai B;
    TBaseXiBrv* b = B.Base();
    b->ParametresConfiguration()->SetGestionParEleves(false);
    B.EleveGEP(u"DURAND", u"Léa", 40000);
    ComPtr<IGestionMessageSimple> non(new TGestionMessageSimpleCallback(
        [](const String&, const String&, TypeGenreMessageSimple) { return int32_t(7); }, false, nullptr));
    GetPileGestionMessageSimple()->Empiler(non.get());
    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.Mode = {MRG_ImporterEleves};
    EXPECT_TRUE(RecupererElevesSIECLE(b, {B.Principal}, {}, -1, {}));
    r = avant;
    GetPileGestionMessageSimple()->Depiler();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 0u);
}
