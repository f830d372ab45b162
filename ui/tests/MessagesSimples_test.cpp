// The skinned answerer of the simple messages: the box of each kind and button set, the button
// a user chooses coming back as the answer; handlers pushed above it answer without a window.
// The message boxes' queue, the boxes that close by themselves, the choices read back.

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/formes/GestionMessageSimpleSkin.h"
#include "ui/formes/VqMessagesNCheckBox.h"
#include "ui/tests/RepondeurEssai.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The skinned answerer at the bottom of a registered stack, the tools' skin manager registered.
struct MessagesSkin : testing::Test {
    MessagesSkin() {
        Gestion = TGestionSkin::Creer<TGestionSkinOutils>();
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, Gestion.get());
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(Boites.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    ~MessagesSkin() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    }
    static int32_t Demander(TypeGenreMessageSimple AGenre, TypeBoutonsMessageSimple ABoutons, bool AAttendre = true) {
        return MessageSimple(true, u"Remplacer le fichier ?", u"Fichiers", AGenre, ABoutons, nullptr, false, AAttendre);
    }
    ComPtr<TGestionSkinOutils> Gestion;
    ComPtr<IGestionMessageSimple> Boites{new TGestionMessageSimpleSkin(true)};
    ComPtr<TPileGestionMessageSimple> Pile;
};

// The buttons of the row, left to right.
std::vector<TVqBDBouton> BoutonsVus(TVqCustomBoiteDeDialogue* ABoite) {
    std::vector<TVqBDBouton> vus;
    for (int k = VqBYes; k <= VqBExporter; ++k)
        if (ABoite->Bouton(TVqBDBouton(k))) vus.push_back(TVqBDBouton(k));
    std::sort(vus.begin(), vus.end(), [&](TVqBDBouton a, TVqBDBouton b) { return ABoite->Bouton(a)->x() < ABoite->Bouton(b)->x(); });
    return vus;
}

} // namespace

TEST_F(MessagesSkin, EachKindAndButtonSetShowsItsBoxAndAnswersTheButtonChosen) {
    const QString information = CaptionInformation(), confirmation = CaptionConfirmation();
    const struct {
        int Genre;
        TypeBoutonsMessageSimple Boutons;
        const char16_t* Classe;
        std::vector<TVqBDBouton> Vus;
        TVqBDBouton Defaut;
        QString Titre;
        bool FermerTitre;
        int Echappement;
    } cas[] = {
        {GMS_Information, {BMS_OK}, u"TVqInformationNCheckBox", {VqBFermer}, VqBFermer, information, false, 1},
        {GMS_Information, {BMS_Oui, BMS_Non}, u"TVqInformationNCheckBox", {VqBFermer}, VqBFermer, information, false, 1},
        {GMS_Erreur, {BMS_OK}, u"TVqInformationNCheckBox", {VqBFermer}, VqBFermer, information, false, 1},
        {GMS_Question, {BMS_Oui, BMS_Non}, u"TVqConfirmationNCheckBox", {VqBYes, VqBNo}, VqBYes, confirmation, false, 7},
        {GMS_Question, {BMS_Oui, BMS_Non, BMS_Annuler}, u"TVqConfirmationNCheckBox", {VqBYes, VqBNo, VqBCancel},
         VqBYes, confirmation, false, 2},
        {GMS_Question, {TypeBoutonMessageSimple(5)}, u"TVqConfirmationNCheckBox", {}, VqBAucun, confirmation, false, 1},
        {GMS_Boite, {BMS_Annuler, BMS_OK}, u"TVqSkinBoiteDeDialogueNCheckBox", {VqBCancel, VqBOK}, VqBAucun,
         QStringLiteral("Fichiers"), true, 2},
        {GMS_Boite, {BMS_OuiPourTous, BMS_NonPourTous, BMS_Reessayer, BMS_OK}, u"TVqSkinBoiteDeDialogueNCheckBox",
         {VqBYesToAll, VqBNoToAll, VqBRetry, VqBFermer}, VqBAucun, QStringLiteral("Fichiers"), true, 13},
        {GMS_Assistant, {BMS_Oui}, u"TVqMrFicheNCheckBox", {VqBFermer}, VqBFermer, QStringLiteral("Fichiers"), true, 1},
        {9, {BMS_OK}, u"TVqSkinBoiteDeDialogueNCheckBox", {VqBFermer}, VqBAucun, QStringLiteral("Fichiers"), true, 1},
    };
    for (const auto& k : cas) {
        const auto genre = TypeGenreMessageSimple(k.Genre);
        const std::string nom = std::to_string(k.Genre) + " " + ToUtf8(k.Classe);
        // What the box shows, then Escape.
        TRepondeurEssai repondeur;
        repondeur.Puis([&](TVqCustomBoiteDeDialogue* b) {
            EXPECT_EQ(QString::fromUtf16(ClasseFenetreDe(b)->Name), QString::fromUtf16(k.Classe)) << nom;
            EXPECT_EQ(BoutonsVus(b), k.Vus) << nom;
            if (k.Defaut != VqBAucun) {
                EXPECT_EQ(b->focusWidget(), b->Bouton(k.Defaut)) << nom;
            }
            EXPECT_EQ(b->Caption(), k.Titre) << nom;
            EXPECT_EQ(b->BoutonFermerTitre(), k.FermerTitre) << nom;
            QTest::keyClick(b, Qt::Key_Escape);
        });
        EXPECT_EQ(Demander(genre, k.Boutons), k.Echappement) << nom;
        // Each button chosen in turn.
        for (TVqBDBouton bouton : k.Vus) {
            repondeur.Puis(TRepondeurEssai::Cliquer(bouton));
            EXPECT_EQ(Demander(genre, k.Boutons), ModalResultParBouton(bouton)) << nom << " button " << int(bouton);
        }
        if (k.FermerTitre) {
            repondeur.Puis([](TVqCustomBoiteDeDialogue* b) {
                QTest::mouseClick(b->PanelTitre()->BoutonStandard(TVqCustomPanelTitre::bsFermer), Qt::LeftButton);
            });
            EXPECT_EQ(Demander(genre, k.Boutons), k.Echappement) << nom << " title's close button";
        }
        EXPECT_EQ(repondeur.Vues.size(), k.Vus.size() + 1 + (k.FermerTitre ? 1 : 0)) << nom;
        for (const auto& vue : repondeur.Vues) EXPECT_FALSE(vue) << nom << ": freed once answered";
    }
}

TEST_F(MessagesSkin, HandlersPushedAboveAnswerWithoutAWindowAndNothingShownAnswersTheKindsDefault) {
    TRepondeurEssai repondeur;
    ComPtr<IGestionMessageSimple> silencieux(new TGestionMessageSimpleCallback(
        [](const String&, const String&, TypeGenreMessageSimple) { return int32_t(7); }, false, nullptr));
    Pile->Empiler(silencieux.get());
    EXPECT_EQ(Demander(GMS_Question, {BMS_Oui, BMS_Non}), 7);
    Pile->Depiler();
    for (const auto& [genre, reponse] : {std::pair{GMS_Information, 6}, std::pair{GMS_Question, 6},
                                         std::pair{GMS_Boite, 6}, std::pair{GMS_Erreur, 1}, std::pair{GMS_Assistant, 1}})
        EXPECT_EQ(MessageSimple(false, u"?", u"", genre, {BMS_Oui, BMS_Non}, nullptr, false, true), reponse) << int(genre);
    EXPECT_TRUE(repondeur.Vues.empty());
    EXPECT_TRUE(QApplication::topLevelWidgets().empty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return w->isVisible(); }));
}

TEST_F(MessagesSkin, AControlIsShownInTheBoxAtItsSizeAndGoesBackToItsParent) {
    QWidget parent;
    auto* controle = new QWidget(&parent);
    controle->setGeometry(5, 7, 200, 80);
    TRepondeurEssai repondeur;
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* b) {
        EXPECT_EQ(controle->parentWidget(), b->Cadre());
        EXPECT_EQ(controle->size(), QSize(200, 80));
        EXPECT_EQ(b->ClientWidth(), 200);
        EXPECT_EQ(b->ClientHeight(), 80);
        QTest::mouseClick(b->Bouton(VqBNo), Qt::LeftButton);
    });
    EXPECT_EQ(MessageSimple(true, u"", u"", GMS_Question, {BMS_Oui, BMS_Non}, ControleDeWidget(controle), false, true), 7);
    EXPECT_EQ(controle->parentWidget(), &parent);
    EXPECT_EQ(controle->geometry(), QRect(5, 7, 200, 80));
}

TEST_F(MessagesSkin, TheAutomaticWidthFollowsTheWidestLineAndTheTitle) {
    EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAutomatique(QString(), QString()), 300);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    const QString longue(80, u'm');
    const int largeur = QFontMetrics(police).horizontalAdvance(longue);
    ASSERT_GT(largeur, 270);
    EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAutomatique(QStringLiteral("court\r\n") + longue + QStringLiteral("\rfin"), QString()), largeur + 30);
    police.setBold(true);
    EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAutomatique(QString(), longue),
              QFontMetrics(police).horizontalAdvance(longue) + 30);

    // The box takes that width for its texts.
    TRepondeurEssai repondeur;
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* b) {
        EXPECT_EQ(dynamic_cast<INCheckBoxable*>(b)->GetLargeur(), largeur + 30);
        EXPECT_GE(b->ClientWidth(), largeur + 30);
        QTest::keyClick(b, Qt::Key_Escape);
    });
    MessageSimple(true, String(longue.toStdU16String()), u"", GMS_Question, {BMS_Oui}, nullptr, true, true);
}

// Two information boxes asked while a question waits: queued, then shown one after the other, in
// the order asked, once the question is answered.
TEST_F(MessagesSkin, InformationBoxesWaitForTheQuestionOnTheScreen) {
    TRepondeurEssai repondeur;
    int32_t reponses[2] = {-1, -1};
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* question) {
        reponses[0] = MessageSimple(true, u"Première", u"", GMS_Information, {BMS_OK}, nullptr, false, false);
        reponses[1] = MessageSimple(true, u"Seconde", u"", GMS_Information, {BMS_OK}, nullptr, false, false);
        EXPECT_EQ(TVqCustomMessage::NombreMessagesEnAttente(), 2u);
        EXPECT_EQ(repondeur.Vues.size(), 1u) << "none over the question";
        QTest::mouseClick(question->Bouton(VqBYes), Qt::LeftButton);
    });
    std::vector<QString> textes;
    const auto noter = [&](TVqCustomBoiteDeDialogue* b) {
        textes.push_back(dynamic_cast<INCheckBoxable*>(b)->GetTexteMessage());
        QTest::mouseClick(b->Bouton(VqBFermer), Qt::LeftButton);
    };
    repondeur.Puis(noter).Puis(noter);
    EXPECT_EQ(Demander(GMS_Question, {BMS_Oui, BMS_Non}), 6);
    EXPECT_EQ(reponses[0], 0) << "a box queued without waiting answers at once";
    EXPECT_EQ(reponses[1], 0);
    EXPECT_EQ(textes, (std::vector<QString>{QStringLiteral("Première"), QStringLiteral("Seconde")}));
    EXPECT_EQ(TVqCustomMessage::NombreMessagesEnAttente(), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& vue : repondeur.Vues) EXPECT_FALSE(vue) << "each freed itself once closed";
}

TEST_F(MessagesSkin, AnInformationBoxThatWaitsIsShownOnceTheOpenBoxIsAnswered) {
    TRepondeurEssai repondeur;
    bool questionFermee = false;
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* question) {
        QTimer::singleShot(0, question, [question] { QTest::mouseClick(question->Bouton(VqBNo), Qt::LeftButton); });
        EXPECT_EQ(MessageSimple(true, u"Après", u"", GMS_Information, {BMS_OK}, nullptr, false, true), 1);
        questionFermee = !question->isVisible();
    });
    repondeur.Puis(TRepondeurEssai::Cliquer(VqBFermer));
    EXPECT_EQ(Demander(GMS_Question, {BMS_Oui, BMS_Non}), 7);
    EXPECT_TRUE(questionFermee) << "the information came after the question was answered";
    ASSERT_EQ(repondeur.Titres.size(), 2u);
    EXPECT_EQ(repondeur.Titres[1], CaptionInformation());
}

// A box that closes by itself: its delay runs from the moment it is set; closed by it, the box
// answers 0. The choices and the bottom check box come back with a button's answer.
TEST_F(MessagesSkin, ADelayedBoxClosesByItselfAndChoicesComeBackWithTheAnswer) {
    {
        TVqConfirmationNCheckBoxAvecDelai boite(nullptr, {VqBYes, VqBNo}, nullptr);
        boite.SetDelai(2500);
        QTimer* minuterie = boite.Delai().Minuterie();
        ASSERT_TRUE(minuterie);
        EXPECT_TRUE(minuterie->isActive());
        EXPECT_EQ(boite.GetDelai(), 2500u);
        TRepondeurEssai repondeur;
        repondeur.Puis([minuterie](TVqCustomBoiteDeDialogue*) { QMetaObject::invokeMethod(minuterie, "timeout"); });
        EXPECT_EQ(boite.ShowModal(), 0) << "no button chosen";
        EXPECT_EQ(boite.ModalResult(), 1);
        boite.SetDelai(0);
        EXPECT_EQ(boite.Delai().Minuterie(), nullptr);
        EXPECT_EQ(boite.GetDelai(), 0u);
    }
    TVqConfirmationNCheckBox boite(nullptr, {VqBYes, VqBNo}, nullptr);
    boite.SetTexteMessage(QStringLiteral("Exporter ?"));
    boite.AjouterUnRadioButton(QStringLiteral("XML"), 0, QStringLiteral("xml"), -1, true, nullptr);
    boite.AjouterUnRadioButton(QStringLiteral("dBase"), 0, QStringLiteral("dbase"), -1, false, nullptr);
    boite.SetTexteCheckBoxBas(QStringLiteral("Ne plus poser la question"));
    TRepondeurEssai repondeur;
    repondeur.Puis([](TVqCustomBoiteDeDialogue* b) {
        auto* cadre = dynamic_cast<TFrameNCheckBox*>(b->Cadre());
        QTest::mouseClick(cadre->Choix(QStringLiteral("dbase")), Qt::LeftButton);
        QTest::mouseClick(cadre->FCheckBoxBas, Qt::LeftButton);
        QTest::mouseClick(b->Bouton(VqBYes), Qt::LeftButton);
    });
    EXPECT_EQ(boite.ShowModal(), 6);
    EXPECT_TRUE(boite.GetCheckBoxBasChecked());
    EXPECT_TRUE(boite.GetCheckBoxChecked(QStringLiteral("dbase")));
    EXPECT_FALSE(boite.GetCheckBoxChecked(QStringLiteral("xml"))) << "the radio buttons exclude each other";
}

// The confirmation with a check box that the engine asks for: the user's tick comes back in the
// state, with the box's result; the box shows the message and the check box ticked as given.
TEST_F(MessagesSkin, TheConfirmationWithACheckBoxGivesBackTheTickAndTheResult) {
    TRepondeurEssai repondeur;
    QString message;
    bool cocheeAvant = false;
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* b) {
        auto* cadre = dynamic_cast<TFrameNCheckBox*>(b->Cadre());
        auto* choix = dynamic_cast<INCheckBoxable*>(b);
        message = choix->GetTexteMessage();
        cocheeAvant = choix->GetCheckBoxBasChecked();
        QTest::mouseClick(cadre->FCheckBoxBas, Qt::LeftButton);
        QTest::mouseClick(b->Bouton(VqBFermer), Qt::LeftButton);
    });
    bool etat = true;
    EXPECT_EQ(DemandeAvecCaseACocherSkinnee(u"Recalculer les liens ?", u"Ne plus demander", etat),
              ModalResultParBouton(VqBFermer));
    EXPECT_EQ(message, QStringLiteral("Recalculer les liens ?"));
    EXPECT_TRUE(cocheeAvant);
    EXPECT_FALSE(etat) << "the user unticked it";
    ASSERT_EQ(repondeur.Vues.size(), 1u);
    EXPECT_TRUE(repondeur.Vues[0].isNull()) << "the box is freed";
}

TEST_F(MessagesSkin, AMessageWithoutAnswerClosesAfterItsDelayOrStaysUntilAnswered) {
    TRepondeurEssai repondeur;
    uint32_t delai = 0;
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* b) {
        // The box's own timer (its title band has timers of its own, for its balloons).
        QTimer* minuterie = dynamic_cast<IDelai*>(b) ? b->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        ASSERT_TRUE(minuterie);
        delai = uint32_t(minuterie->interval());
        QMetaObject::invokeMethod(minuterie, "timeout");
    });
    MessageSimpleSansRetour(u"Export terminé", u"Export", 5000, GMS_Information, {BMS_OK}, true);
    EXPECT_EQ(delai, 5000u);
    repondeur.Puis([&](TVqCustomBoiteDeDialogue* b) {
        EXPECT_EQ(b->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly), nullptr) << "no delay: no timer";
        EXPECT_EQ(QString::fromUtf16(ClasseFenetreDe(b)->Name), QStringLiteral("TVqConfirmationNCheckBoxAvecDelai"));
        QTest::mouseClick(b->Bouton(VqBNo), Qt::LeftButton);
    });
    MessageSimpleSansRetour(u"Continuer ?", u"", 0, GMS_Question, {BMS_Oui, BMS_Non}, true);
    ASSERT_EQ(repondeur.Vues.size(), 2u);
    for (const auto& vue : repondeur.Vues) EXPECT_FALSE(vue) << "freed once closed";
}

TEST(CadreChoix, ChoicesStackInOrderAndATallContentBringsTheScrollBar) {
    TVqConfirmationNCheckBox boite(nullptr, {VqBYes, VqBNo}, nullptr);
    auto* cadre = dynamic_cast<TFrameNCheckBox*>(boite.Cadre());
    ASSERT_TRUE(cadre);
    boite.SetTexteMessage(QStringLiteral("Court"));
    EXPECT_EQ(cadre->height(), cadre->HauteurMin()) << "a short text: the smallest height";
    EXPECT_EQ(cadre->FLabelMessage->y(), 0);
    boite.AjouterUneCheckBox(QStringLiteral("a"), 0, QString(), -1, false, nullptr);
    boite.AjouterUnRadioButton(QStringLiteral("b"), 2, QStringLiteral("b"), -1, false, nullptr);
    boite.AjouterUnRadioButton(QStringLiteral("c"), 0, QStringLiteral("c"), -1, false, nullptr);
    TVqCustomCBRB* a = cadre->Choix(QStringLiteral("a"));
    TVqCustomCBRB* b = cadre->Choix(QStringLiteral("b"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->y(), a->y() + a->height() + 4);
    EXPECT_EQ(b->x(), 16);
    EXPECT_EQ(b->width(), a->width() - 16);
    EXPECT_EQ(cadre->FPanelCheckBox->height(), cadre->Choix(QStringLiteral("c"))->y() +
                                                   cadre->Choix(QStringLiteral("c"))->height() + 4 - 2);
    boite.NCheckBox().SetCheckBoxVisible(QStringLiteral("b"), false);
    EXPECT_EQ(boite.GetNbCheckBox(), 2);
    EXPECT_EQ(boite.GetNomIemeCheckBoxVisible(2), QStringLiteral("c"));
    EXPECT_EQ(boite.GetNomIemeCheckBoxVisible(3), QString());
    EXPECT_EQ(boite.GetCheckBoxGroupe(QStringLiteral("a")), 0u) << "a check box has no group";
    boite.AjouterUnBouton(QStringLiteral("Détails"), QStringLiteral("details"), -1, nullptr);
    EXPECT_EQ(cadre->Choix(QStringLiteral("details")), nullptr) << "a push button is no check box";
    EXPECT_FALSE(boite.GetCheckBoxChecked(QStringLiteral("details")));

    const int colonne = cadre->FLabelMessage->width();
    QString longue;
    for (int i = 0; i < 400; ++i) longue += QStringLiteral("texte ");
    boite.SetTexteMessage(longue);
    ASSERT_FALSE(cadre->FScrollBar->isHidden());
    EXPECT_EQ(cadre->height(), cadre->HauteurMax());
    EXPECT_EQ(cadre->FScrollBar->x(), cadre->Largeur() - 18);
    EXPECT_EQ(cadre->FScrollBar->maximum(), cadre->FPanelMessages->height() - cadre->HauteurMax());
    EXPECT_EQ(cadre->FLabelMessage->width(), colonne - 19 - 2) << "the texts make room for the bar";
    EXPECT_EQ(boite.ClientHeight(), cadre->HauteurMax()) << "the box follows its frame";
    cadre->FScrollBar->setValue(40);
    EXPECT_EQ(cadre->FPanelMessages->y(), -40);
    boite.SetTexteMessage(QStringLiteral("Court"));
    EXPECT_TRUE(cadre->FScrollBar->isHidden()) << "gone once it fits again";
    EXPECT_EQ(cadre->FLabelMessage->width(), colonne);
}
