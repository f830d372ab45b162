#include "ui/administration/FicParametresGrille.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/application/GestionDernieresBasesOuvertes.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "server/donnees/ParametrageCreationBase.h"
#include "server/miseenservice/LancementServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinEdits.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

TypeParametresGrilleNouvelleBase GrilleMinutes(int AMinutes, uint32_t ASequences = 10, uint32_t APlaces = 1) {
    TypeParametresGrilleNouvelleBase g;
    g.InitSelonPays();
    g.DureeSequence = TypeDuree(AMinutes / 1440.0);
    g.SequencesParJour = ASequences;
    g.PlacesParSequence = APlaces;
    return g;
}

TEST(ModeleParametresGrille, TheLengthDecidesTheSplitsAndTheMostSequences) {
    struct {
        int Minutes;
        bool En2, En4, En6;
        int Max;
    } const cas[] = {{55, false, false, false, 24}, {60, true, true, true, 24}, {50, true, false, false, 24},
                     {90, true, false, true, 16}, {720, true, true, true, 2}, {30, true, false, true, 24}};
    for (const auto& c : cas) {
        TModeleParametresGrille m(GrilleMinutes(60), false);
        ASSERT_TRUE(m.SetValeurSaisie(c.Minutes)) << c.Minutes;
        EXPECT_TRUE(m.PlacesPermises(1));
        EXPECT_EQ(m.PlacesPermises(2), c.En2) << c.Minutes;
        EXPECT_EQ(m.PlacesPermises(4), c.En4) << c.Minutes;
        EXPECT_EQ(m.PlacesPermises(6), c.En6) << c.Minutes;
        EXPECT_EQ(m.NbSequencesMax(), c.Max) << c.Minutes;
    }
}

TEST(ModeleParametresGrille, InvalidCombinationsAreRefused) {
    // Each row: a grid of that length and what is asked; the asked value is refused and the
    // former one stays.
    TModeleParametresGrille m(GrilleMinutes(60, 10, 2), false);
    EXPECT_FALSE(m.SetValeurSaisie(29)) << "below 30 minutes";
    EXPECT_FALSE(m.SetValeurSaisie(721)) << "above 12 hours";
    EXPECT_EQ(m.DureeMinutes(), 60);
    ASSERT_TRUE(m.SetValeurSaisie(55));
    EXPECT_EQ(m.Places(), 1) << "a split the new length does not allow falls back to none";
    for (int places : {2, 4, 6, 3, 0}) EXPECT_FALSE(m.SetPlaces(places)) << places;
    EXPECT_EQ(m.Places(), 1);
    ASSERT_TRUE(m.SetValeurSaisie(90));
    m.SetNbSequences(20);
    EXPECT_EQ(m.NbSequences(), 16) << "no day beyond 24h00";
    m.SetNbSequences(1);
    EXPECT_EQ(m.NbSequences(), 2);
    ASSERT_TRUE(m.SetValeurSaisie(720));
    EXPECT_EQ(m.NbSequences(), 2) << "a longer sequence cuts the count to what fits";

    // No working day.
    TypeParametresGrilleNouvelleBase g = GrilleMinutes(60);
    g.JoursOuvres = {true, false, false, false, false, false, false};
    TModeleParametresGrille sansJour(g, false);
    EXPECT_FALSE(sansJour.BasculerJour(0)) << "the first day does not toggle";
    TypeParametresGrilleNouvelleBase sortie;
    String message;
    EXPECT_TRUE(sansJour.Valider(sortie, message));
    g.JoursOuvres.fill(false);
    TModeleParametresGrille aucun(g, false);
    EXPECT_FALSE(aucun.Valider(sortie, message));
    EXPECT_EQ(message, SJourOuvreRequis);
}

TEST(ModeleParametresGrille, TheFirstDayMovesAndTheWorkingFlagsKeepTheirPlaces) {
    TModeleParametresGrille m(GrilleMinutes(60), false); // Monday first, grid days 0 to 5 worked
    EXPECT_EQ(m.JoursDuCombo(), (std::vector<uint32_t>{2, 3, 4, 5, 6, 7, 1}));
    m.ChoisirPremierJour(6); // Sunday
    EXPECT_EQ(m.PremierJour(), 1u);
    EXPECT_EQ(m.JoursDuCombo(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(m.JourOuvre(0));
    EXPECT_FALSE(m.JourOuvre(6));
}

TEST(ModeleParametresGrille, ChangingTheUnitConvertsTheLength) {
    struct {
        int Minutes;
        int Heures;
        int RetourMinutes;
    } const cas[] = {{120, 2, 120}, {30, 1, 60}, {90, 1, 60}};
    for (const auto& c : cas) {
        TModeleParametresGrille m(GrilleMinutes(60), false);
        ASSERT_TRUE(m.SetValeurSaisie(c.Minutes));
        m.SetUnite(TModeleParametresGrille::uHeures);
        EXPECT_EQ(m.ValeurSaisie(), c.Heures) << c.Minutes;
        EXPECT_EQ(m.MaximumSaisie(), 12);
        m.SetUnite(TModeleParametresGrille::uMinutes);
        EXPECT_EQ(m.ValeurSaisie(), c.RetourMinutes) << c.Minutes;
    }
}

TEST(ModeleParametresGrille, ConversionAddsAndRemovesSequencesWithinTheDay) {
    TModeleParametresGrille m(GrilleMinutes(60, 20), true);
    String message;
    // Adding 5 at the start of 20 one-hour sequences would make 25: not offered, and refused.
    EXPECT_EQ(m.ChoixSequences(true).back(), 4);
    EXPECT_FALSE(m.ControlerAjoutSequences(true, 5, message));
    EXPECT_NE(message.find(u"Ajout de 5 séquences impossible"), String::npos);
    EXPECT_NE(message.find(SJourneePlusDe24h), String::npos);
    m.SetSequences(true, 4);
    EXPECT_EQ(m.NombreSequencesConverti(), 24);
    m.SetSequences(false, 1);
    EXPECT_EQ(m.SequencesFin(), 0) << "beyond the most per day the count goes back to 0";
    ASSERT_TRUE(m.SetAjouter(false, false, message));
    m.SetSequences(false, 3);
    EXPECT_EQ(m.NombreSequencesConverti(), 21);
    EXPECT_EQ(m.DecalageDebut(), 4);
    // Half-hour sequences: 48 fit in a day, but never more than 24 sequences.
    TModeleParametresGrille demi(GrilleMinutes(30, 22), true);
    EXPECT_FALSE(demi.ControlerAjoutSequences(true, 3, message));
    EXPECT_NE(message.find(SPlusDe24Sequences), String::npos);
    // Switching a side to adding when the count no longer fits is refused and stays removing.
    TModeleParametresGrille bord(GrilleMinutes(60, 22), true);
    ASSERT_TRUE(bord.SetAjouter(true, false, message));
    bord.SetSequences(true, 3);
    EXPECT_EQ(bord.NombreSequencesConverti(), 19);
    EXPECT_FALSE(bord.SetAjouter(true, true, message));
    EXPECT_FALSE(bord.AjouterDebut());
}

TEST(ModeleParametresGrille, TheCoefficientKeepsCourseLengthsInSequencesOrInHours) {
    TModeleParametresGrille m(GrilleMinutes(60), true);
    EXPECT_FALSE(m.DureeChangee());
    ASSERT_TRUE(m.SetValeurSaisie(55));
    EXPECT_TRUE(m.DureeChangee());
    EXPECT_DOUBLE_EQ(m.Coefficient(true), 55.0 / 60.0);
    EXPECT_DOUBLE_EQ(m.Coefficient(false), 1.0);
}

// The window over a list of open bases of the server's own instantiator: the base it creates
// is the server's, reopened by the server's reader.
class FicheParametresGrille : public ::testing::Test {
protected:
    void SetUp() override {
        Instanciateur = std::make_unique<TInstanciateurBaseServeur>(&Evenements, nullptr, nullptr);
        Bases = new TListeNetBases(Instanciateur.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Bases.get());
    }
    void TearDown() override {
        for (int32_t n = 0; n < 4; ++n)
            if (TNetBase* net = Bases->GetNetBase(n)) net->Fermer(false);
        Bases->Vider();
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        Bases = nullptr;
    }
    template <class W>
    W* Controle(QWidget& AFiche, const char* ANom) {
        W* w = AFiche.findChild<W*>(QString::fromLatin1(ANom));
        EXPECT_TRUE(w) << ANom;
        return w;
    }

    TGestionnaireInvocateursMultiples Evenements;
    std::unique_ptr<TInstanciateurBaseServeur> Instanciateur;
    ComPtr<TListeNetBases> Bases;
    TDossierBrvEssai Dossier;
};

TEST_F(FicheParametresGrille, ANewBaseOfSixDaysTenSequencesAndTwoPlacesIsCreatedAndOpensWithThatGrid) {
    TypeParametresGrilleNouvelleBase depart;
    depart.InitSelonPays(); // Monday first, six days worked, one-hour sequences
    TFicheParametresGrille fiche(nullptr, depart, false);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    String cree;
    fiche.ExecuterDialogue = [&](QFileDialog& ADialogue) {
        EXPECT_EQ(ADialogue.windowTitle(), QStringLiteral("Enregistrer la nouvelle base sous"));
        ADialogue.selectFile(QString::fromStdString(Dossier.Chemin + "/nouvelle.tlx"));
        return true;
    };
    fiche.CreerBase = [&](const String& ANom, const TypeParametresGrilleNouvelleBase& AGrille) {
        cree = ANom;
        TParametrageCreationBaseTlx parametres(false);
        parametres.Parametres = AGrille;
        return CreerBaseServeur(ANom, Methode<&TParametrageCreationBaseTlx::AppliquerParametres>(&parametres));
    };

    // 55 minutes allow no split in 2: the radio is disabled, a click changes nothing.
    auto* duree = Controle<QSpinBox>(fiche, "EditDureeSequence");
    duree->setValue(55);
    auto* en2 = Controle<TVqSkinRadioButton>(fiche, "RB2Places");
    EXPECT_FALSE(en2->isEnabled());
    QTest::mouseClick(en2, Qt::LeftButton);
    EXPECT_EQ(fiche.Modele().Places(), 1);
    // 60 minutes, ten sequences, split in 2.
    duree->setValue(60);
    ASSERT_TRUE(en2->isEnabled());
    QTest::mouseClick(en2, Qt::LeftButton, {}, QPoint(5, en2->height() / 2));
    auto* sequences = Controle<QComboBox>(fiche, "CBSequences");
    sequences->setCurrentIndex(8);
    emit sequences->activated(8);
    EXPECT_EQ(Controle<QLabel>(fiche, "LabelCalculDureeTotale")->text(), QStringLiteral("10h00"));
    EXPECT_EQ(Controle<QLabel>(fiche, "LabelCalculDureePasHoraire")->text(), QStringLiteral("0h30"));

    QTest::mouseClick(Controle<QPushButton>(fiche, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(fiche.ModalResult(), 1);
    EXPECT_EQ(cree, Dossier.Nom("nouvelle.tlx"));
    FermerBaseServeur();

    ASSERT_TRUE(OuvrirBaseServeur(Dossier.Nom("nouvelle.tlx")));
    auto* base = dynamic_cast<TBaseXiBrv*>(Bases->GetNetBase(0)->BaseXi());
    ASSERT_TRUE(base);
    const auto* grille = base->ParametresGrille();
    EXPECT_EQ(grille->SequencesParJour(), 10u);
    EXPECT_EQ(grille->PlacesParSequence(), 2u);
    EXPECT_NEAR(double(grille->DureeSequence()) * 1440.0, 60.0, 1e-6);
    EXPECT_EQ(grille->PremierJourSemaine(), 2u);
    EXPECT_EQ(grille->JoursOuvres(), (TypeJoursOuvres{true, true, true, true, true, true, false}));
}

// The new base's file is proposed beside the last base opened whose folder is still there, not
// in the program's working folder.
TEST_F(FicheParametresGrille, TheNewBasesFileIsProposedBesideTheLastBaseOpened) {
    ComPtr<TGestionDernieresBasesOuvertes> dernieres(new TGestionDernieresBasesOuvertes(nullptr, 20));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionDernieresBasesOuvertes::IID, dernieres.get());
    std::filesystem::create_directories(Dossier.Chemin + "/bases");
    dernieres->AjouterOuRetirer(FromUtf8(Dossier.Chemin + "/bases/college.tlx"), true);
    dernieres->AjouterOuRetirer(FromUtf8(Dossier.Chemin + "/parti/lycee.tlx"), true); // its folder gone
    TypeParametresGrilleNouvelleBase depart;
    depart.InitSelonPays();
    TFicheParametresGrille fiche(nullptr, depart, false);
    fiche.show();
    QString dossier;
    fiche.ExecuterDialogue = [&](QFileDialog& ADialogue) {
        dossier = ADialogue.directory().absolutePath();
        return false;
    };
    fiche.CreerBase = [](const String&, const TypeParametresGrilleNouvelleBase&) { return false; };
    QApplication::setActiveWindow(&fiche);
    QTest::mouseClick(Controle<QPushButton>(fiche, "OKBtn"), Qt::LeftButton);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
    EXPECT_EQ(dossier.toStdString(), std::filesystem::canonical(Dossier.Chemin + "/bases").string());
}

TEST_F(FicheParametresGrille, ACancelledSaveOrAFailedCreationLeavesTheWindowOpen) {
    TypeParametresGrilleNouvelleBase depart;
    depart.InitSelonPays();
    TFicheParametresGrille fiche(nullptr, depart, false);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    int creations = 0;
    bool accepter = false;
    fiche.ExecuterDialogue = [&](QFileDialog& ADialogue) {
        ADialogue.selectFile(QStringLiteral("/nulle-part/base.tlx"));
        return accepter;
    };
    fiche.CreerBase = [&](const String&, const TypeParametresGrilleNouvelleBase&) { return ++creations, false; };
    auto* ok = Controle<QPushButton>(fiche, "OKBtn");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(creations, 0);
    accepter = true;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(fiche.ModalResult(), 0);
    EXPECT_TRUE(fiche.isVisible());
    QTest::mouseClick(Controle<QPushButton>(fiche, "CancelBtn"), Qt::LeftButton);
    EXPECT_EQ(fiche.ModalResult(), 2);
}

// A length typed outside its bounds is told with them and brought back to the nearest, and
// "Valider" creates nothing until the administrator has seen it.
TEST_F(FicheParametresGrille, ASequenceLengthOutOfItsBoundsIsToldAndBroughtToTheBound) {
    TypeParametresGrilleNouvelleBase depart;
    depart.InitSelonPays();
    TFicheParametresGrille fiche(nullptr, depart, false);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    QStringList refus;
    fiche.Informer = [&](const QString& AMessage) { refus << AMessage; };
    int creations = 0;
    fiche.ExecuterDialogue = [](QFileDialog& ADialogue) {
        ADialogue.selectFile(QStringLiteral("/nulle-part/base.tlx"));
        return true;
    };
    fiche.CreerBase = [&](const String&, const TypeParametresGrilleNouvelleBase&) { return ++creations, true; };
    auto* unite = Controle<QComboBox>(fiche, "ComboUniteDuree");
    unite->setCurrentIndex(1);
    emit unite->activated(1); // minutes
    auto* duree = Controle<QSpinBox>(fiche, "EditDureeSequence");
    duree->setValue(800);
    QTest::mouseClick(Controle<QPushButton>(fiche, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(refus, QStringList{QStringLiteral("La durée d'une séquence doit être comprise entre 30 minutes et 720 minutes.")});
    EXPECT_EQ(creations, 0);
    EXPECT_EQ(duree->value(), 720);
    EXPECT_EQ(fiche.Modele().DureeMinutes(), 720);
    duree->setValue(10);
    emit duree->editingFinished();
    EXPECT_EQ(refus.size(), 2);
    EXPECT_EQ(duree->value(), 30);
    QTest::mouseClick(Controle<QPushButton>(fiche, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(creations, 1) << "within its bounds, the base is made";
}

TEST_F(FicheParametresGrille, InConversionTheLengthQuestionGivesTheCoefficient) {
    TFicheParametresGrille fiche(nullptr, GrilleMinutes(60, 10), true);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    EXPECT_FALSE(Controle<QComboBox>(fiche, "CBSequences")->isEnabled());
    int question = 1;
    fiche.DemanderConservationDuree = [&] { return question; };
    Controle<QSpinBox>(fiche, "EditDureeSequence")->setValue(55);
    question = 0;
    QTest::mouseClick(Controle<QPushButton>(fiche, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(fiche.ModalResult(), 0) << "a cancelled question keeps the window open";
    question = 1;
    QTest::mouseClick(Controle<QPushButton>(fiche, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(fiche.ModalResult(), 1);
    EXPECT_DOUBLE_EQ(fiche.CoefficientDuree(), 55.0 / 60.0);
    EXPECT_NEAR(double(fiche.Parametres().DureeSequence) * 1440.0, 55.0, 1e-6);
}

} // namespace
