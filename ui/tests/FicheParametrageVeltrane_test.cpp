// The options dialog over option sets: several sets shown at once change the live options at
// each edit, the value editor of the kinds that are not Booleans, the defaults put back, and
// the one-set modal form whose changes wait for the caller.

#include "foundation/options/OptionsWrapperTest.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinEdits.h"
#include "ui/formes/FicheParametrageVeltrane.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int LigneOption(TVqFicheParametrageVeltrane& AFiche, const char* AIdentifiant) {
    for (int i = 0; i < AFiche.ListeParam()->rowCount(); ++i)
        if (AFiche.ListeParam()->item(i, 0)->text() == QLatin1String(AIdentifiant)) return i;
    ADD_FAILURE() << "no option " << AIdentifiant;
    return -1;
}

bool EnGras(TVqFicheParametrageVeltrane& AFiche, int ALigne) {
    return AFiche.ListeParam()->item(ALigne, 3)->font().bold();
}

// The hint of a cell as the administrator reads it: its text, and whether it shows in bold.
struct TBulle {
    QString Texte;
    bool Gras = false;
};
TBulle Bulle(TVqFicheParametrageVeltrane& AFiche, int ALigne, int AColonne) {
    const QString bulle = AFiche.ListeParam()->item(ALigne, AColonne)->toolTip();
    if (!Qt::mightBeRichText(bulle)) return {bulle, false};
    QTextDocument document;
    document.setHtml(bulle);
    QTextCursor curseur(&document);
    curseur.setPosition(1);
    return {document.toPlainText(), curseur.charFormat().fontWeight() >= QFont::Bold};
}

// Every cell of the row has its whole text as hint, in bold when the row is.
void VerifierBulles(TVqFicheParametrageVeltrane& AFiche, int ALigne, bool AGras) {
    for (int c = 0; c < 4; ++c) {
        const TBulle bulle = Bulle(AFiche, ALigne, c);
        EXPECT_EQ(bulle.Texte, AFiche.ListeParam()->item(ALigne, c)->text()) << ALigne << ", " << c;
        EXPECT_EQ(bulle.Gras, AGras) << ALigne << ", " << c;
    }
}

// The value editor answered once it shows: AReponse fills it, then Ok (or Annuler) is clicked.
void RepondreSaisie(std::function<void(QWidget*)> AReponse, bool AValider = true) {
    auto* minuterie = new QTimer;
    minuterie->setInterval(1);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, AReponse, AValider] {
        QWidget* saisie = SaisieOptionOuverte();
        if (!saisie) return;
        minuterie->stop();
        minuterie->deleteLater();
        AReponse(saisie);
        saisie->findChild<QPushButton*>(AValider ? QStringLiteral("BtnOk") : QStringLiteral("BtnAnnuler"))
            ->click();
    });
    minuterie->start();
}

struct OptionsEssaiRestaurees {
    TypeTestOptionsParametrables Avant = TestOptionsParametrables;
    ~OptionsEssaiRestaurees() { TestOptionsParametrables = Avant; }
};

} // namespace

TEST(FicheParametrageVeltrane, SeveralSetsChangeTheLiveOptionsAtEachEditAndTheFormFreesThemOnClose) {
    OptionsEssaiRestaurees restaurees;
    std::vector<std::unique_ptr<TOptionsWrapper>> jeux;
    jeux.push_back(std::make_unique<TOptionsWrapperTest>());
    jeux.back()->SetNomOptions(u"Premier");
    jeux.push_back(std::make_unique<TOptionsWrapperTest>());
    jeux.back()->SetNomOptions(u"Second");
    QPointer<TVqFicheParametrageVeltrane> fiche = TVqFicheParametrageVeltrane::OuvrirParametrage(
        std::move(jeux), QStringLiteral("Options dynamiques"), true);
    ASSERT_TRUE(fiche);
    EXPECT_TRUE(fiche->Immediat());
    EXPECT_TRUE(fiche->PanelChoix()->isVisible());
    EXPECT_EQ(fiche->ComboOptions()->count(), 2);
    EXPECT_EQ(fiche->BtnOk()->text(), QStringLiteral("Fermer"));
    EXPECT_FALSE(fiche->BtnAnnuler()->isVisible());
    EXPECT_EQ(fiche->ListeParam()->rowCount(), fiche->JeuCourant()->GetNbOptions());

    // A Boolean is negated at once, in the live record, and its row turns bold.
    // Its cells' hints turn bold with it.
    const int booleen = LigneOption(*fiche, "NotreBool");
    EXPECT_FALSE(EnGras(*fiche, booleen));
    VerifierBulles(*fiche, booleen, false);
    fiche->EditerOption(booleen);
    EXPECT_TRUE(TestOptionsParametrables.NotreBool);
    EXPECT_EQ(fiche->ListeParam()->item(booleen, 3)->text(), QStringLiteral("TRUE"));
    EXPECT_TRUE(EnGras(*fiche, booleen));
    VerifierBulles(*fiche, booleen, true);

    // A text that looks like markup is shown in its hint as typed.
    const int chaine = LigneOption(*fiche, "MesOptions.MaChaine");
    RepondreSaisie([](QWidget* ASaisie) {
        ASaisie->findChild<QLineEdit*>(QStringLiteral("EditSaisie"))->setText(QStringLiteral("<i>a</i> & b"));
    });
    fiche->EditerOption(chaine);
    EXPECT_EQ(Bulle(*fiche, chaine, 3).Texte, QStringLiteral("<i>a</i> & b"));
    VerifierBulles(*fiche, chaine, true);

    // An enumeration through the list of its names, a number and a text through the field.
    const int enumeration = LigneOption(*fiche, "MesOptions.MonEnum");
    RepondreSaisie([](QWidget* ASaisie) {
        ASaisie->findChild<QComboBox*>(QStringLiteral("ComboSaisie"))->setCurrentIndex(4);
    });
    fiche->EditerOption(enumeration);
    EXPECT_EQ(TestOptionsParametrables.MesOptions.MonEnum, Cinq);
    EXPECT_EQ(fiche->ListeParam()->item(enumeration, 3)->text(), QStringLiteral("Cinq"));
    const int entier = LigneOption(*fiche, "NotreInt");
    RepondreSaisie([](QWidget* ASaisie) {
        ASaisie->findChild<QLineEdit*>(QStringLiteral("EditSaisie"))->setText(QStringLiteral("41"));
    });
    fiche->EditerOption(entier);
    EXPECT_EQ(TestOptionsParametrables.NotreInt, 41);
    // A text that is no number, or a cancel, keeps the value.
    RepondreSaisie([](QWidget* ASaisie) {
        ASaisie->findChild<QLineEdit*>(QStringLiteral("EditSaisie"))->setText(QStringLiteral("quatre"));
    });
    fiche->EditerOption(entier);
    RepondreSaisie(
        [](QWidget* ASaisie) {
            ASaisie->findChild<QLineEdit*>(QStringLiteral("EditSaisie"))->setText(QStringLiteral("7"));
        },
        false);
    fiche->EditerOption(entier);
    EXPECT_EQ(TestOptionsParametrables.NotreInt, 41);
    // A set of an enumeration's names through its check boxes.
    const int ensemble = LigneOption(*fiche, "TesOptions.TonSetOfType");
    RepondreSaisie([](QWidget* ASaisie) {
        ASaisie->findChild<QCheckBox*>(QStringLiteral("CaseSaisie0"))->setChecked(false);
        ASaisie->findChild<QCheckBox*>(QStringLiteral("CaseSaisie2"))->setChecked(true);
    });
    fiche->EditerOption(ensemble);
    EXPECT_EQ(TestOptionsParametrables.TesOptions.TonSetOfType, (TypeSetOfPourTest{Trois, Quatre}));
    // A set without names through its text form; a text that is not one keeps the value.
    const int nonType = LigneOption(*fiche, "TesOptions.TonSetOfNonType");
    QString montre;
    RepondreSaisie([&montre](QWidget* ASaisie) {
        auto* champ = ASaisie->findChild<QLineEdit*>(QStringLiteral("EditSaisie"));
        montre = champ->text();
        champ->setText(QStringLiteral("[0, 5..6]"));
    });
    fiche->EditerOption(nonType);
    EXPECT_EQ(montre, QStringLiteral("[1..3,8..9]"));
    EXPECT_EQ(TestOptionsParametrables.TesOptions.TonSetOfNonType, (TSet<uint8_t, 0, 31>{0, 5, 6}));
    EXPECT_EQ(fiche->ListeParam()->item(nonType, 3)->text(), QStringLiteral("[0,5..6]"));
    RepondreSaisie([](QWidget* ASaisie) {
        ASaisie->findChild<QLineEdit*>(QStringLiteral("EditSaisie"))->setText(QStringLiteral("0,5"));
    });
    fiche->EditerOption(nonType);
    EXPECT_EQ(TestOptionsParametrables.TesOptions.TonSetOfNonType, (TSet<uint8_t, 0, 31>{0, 5, 6}));

    // The default put back on one row, then on every row.
    fiche->ValeurParDefaut({booleen});
    EXPECT_FALSE(TestOptionsParametrables.NotreBool);
    EXPECT_FALSE(EnGras(*fiche, booleen));
    EXPECT_EQ(TestOptionsParametrables.NotreInt, 41);
    fiche->BtnReinitialiser()->click();
    EXPECT_EQ(TestOptionsParametrables.NotreInt, 3);
    EXPECT_EQ(TestOptionsParametrables.MesOptions.MonEnum, Deux);
    for (int i = 0; i < fiche->ListeParam()->rowCount(); ++i) EXPECT_FALSE(EnGras(*fiche, i)) << i;
    VerifierBulles(*fiche, booleen, false);
    VerifierBulles(*fiche, chaine, false);

    // The other set shows the same live record, rebuilt as it is chosen.
    fiche->EditerOption(booleen);
    fiche->SelectionnerJeu(1);
    EXPECT_EQ(fiche->ListeParam()->item(LigneOption(*fiche, "NotreBool"), 3)->text(), QStringLiteral("TRUE"));

    // Typing goes to the first option not less than the text typed, letter case aside; past
    // the last one, nothing is selected.
    QTest::keyClicks(fiche->ListeParam(), QStringLiteral("mesoptions.u"));
    ASSERT_EQ(fiche->ListeParam()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(fiche->ListeParam()
                  ->item(fiche->ListeParam()->selectionModel()->selectedRows().front().row(), 0)
                  ->text(),
              QStringLiteral("MesOptions.UnCardinal"));
    EXPECT_EQ(fiche->ChercherOption(QStringLiteral("zz")), fiche->ListeParam()->rowCount());
    // The spare width goes to the columns.
    fiche->resize(1200, fiche->height());
    QApplication::processEvents();
    int largeur = 0;
    for (int c = 0; c < 4; ++c) largeur += fiche->ListeParam()->columnWidth(c);
    EXPECT_EQ(largeur, fiche->ListeParam()->viewport()->width());

    fiche->BtnOk()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fiche) << "closing frees the form and its sets";
}

TEST(FicheParametrageVeltrane, OneSetIsModalAndItsChangesWaitForTheCaller) {
    OptionsEssaiRestaurees restaurees;
    TOptionsWrapperTest jeu;
    jeu.SetNomOptions(u"Test");
    jeu.Initialiser();
    for (const bool valider : {false, true}) {
        QTimer::singleShot(0, [valider] {
            auto* fiche = dynamic_cast<TVqFicheParametrageVeltrane*>(QApplication::activeModalWidget());
            if (!fiche) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* f = dynamic_cast<TVqFicheParametrageVeltrane*>(w); f && f->isVisible())
                        fiche = f;
            }
            ASSERT_TRUE(fiche);
            EXPECT_FALSE(fiche->PanelChoix()->isVisible());
            EXPECT_FALSE(fiche->BtnExemple()->isVisible());
            fiche->EditerOption(LigneOption(*fiche, "NotreBool"));
            (valider ? fiche->BtnOk() : fiche->BtnAnnuler())->click();
        });
        const int resultat =
            TVqFicheParametrageVeltrane::OuvrirParametrageModal(jeu, QStringLiteral("Jeux de tests"), false);
        EXPECT_EQ(resultat, valider ? 1 : 2);
        // Nothing reaches the live options before the caller applies the set.
        EXPECT_FALSE(TestOptionsParametrables.NotreBool);
    }
    jeu.Valider();
    EXPECT_TRUE(TestOptionsParametrables.NotreBool);
}
