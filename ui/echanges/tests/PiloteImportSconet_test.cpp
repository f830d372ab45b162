// The driver of the pupil import's windows (PiloteImportSconetEssai.h).

#include "ui/echanges/tests/PiloteImportSconetEssai.h"

#include "ui/bureau/FicheSelection.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/controls/VqbsSkinControles.h"
#include "ui/controls/VqbsSkinShellCtrls.h"
#include "ui/echanges/FenetresImportSconet.h"
#include "ui/echanges/FicheCorrespondanceClasse.h"
#include "ui/echanges/FicheImportSconet.h"
#include "ui/echanges/PatienceImport.h"
#include "ui/echanges/tests/FenetresEssai.h"
#include "ui/formes/VqEcranPatience.h"

#include <QMenu>
#include <QTimer>
#include <QTableWidget>

#include "ui/controls/VqSkinMemo.h"

#include <gtest/gtest.h>

namespace {

int Ligne(QTableWidget* AListe, const QString& ANom) {
    for (int r = 0; r < AListe->rowCount(); ++r)
        if (AListe->item(r, 0)->text() == ANom) return r;
    return -1;
}

std::vector<std::string> Noms(QTableWidget* AListe) {
    std::vector<std::string> noms;
    for (int r = 0; r < AListe->rowCount(); ++r) noms.push_back(AListe->item(r, 0)->text().toStdString());
    return noms;
}

// Enter on the cell: the list's editor of that column.
void Editer(QTableWidget* AListe, int ALigne, int AColonne) {
    QWidget* fenetre = AListe->window();
    QApplication::setActiveWindow(fenetre);
    AListe->setFocus();
    AListe->setCurrentCell(ALigne, AColonne);
    QTest::keyClick(AListe, Qt::Key_Return);
}

} // namespace

TResultatPiloteSconet PiloterImportSconet(TBaseXiBrv* ABase, const std::string& ADossier, bool ARefuser) {
    TFenetresImportSconet fenetres;
    fenetres.OptionTraces = true;
    TModeFenetresEssai mode;
    TUtilisateurEssai Utilisateur;
    Utilisateur.RepondreNon = ARefuser;
    TResultatPiloteSconet r;
    fenetres.Patience().OnActualise = [&](TFichePatience* AFiche) {
        if (!AFiche->isVisible()) return;
        r.TextesPatience.insert(AFiche->Texte().toStdString());
        r.Trace = AFiche->Memo1()->toPlainText().toStdString();
    };
    Utilisateur.Quand(QStringLiteral("FicheImportSconet"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheImportSconet*>(AFiche);
        fiche->OuvrirDossier(QString::fromStdString(ADossier));
        TVqbsSkinFileListView* liste = fiche->Liste();
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste->Elements().size() == 7; }, 10000));
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
        for (const QString& d : fiche->Descriptions()) r.Descriptions.push_back(d.toStdString());
        Cliquer(fiche->BoutonValiderSelection());
        Cliquer(fiche->Option(4)); // with the groups
        Cliquer(fiche->findChild<QWidget*>(QStringLiteral("CBAvecTraces")));
        Cliquer(fiche->BoutonConstruire());
    });
    Utilisateur.Quand(QStringLiteral("FicheCorrespondanceClasse"), [&](QWidget* AFiche) {
        auto* fiche = static_cast<TFicheCorrespondanceClasse*>(AFiche);
        // A window manager's resize far below its size leaves it whole.
        const QSize donnee = fiche->size();
        fiche->resize(100, 100);
        EXPECT_EQ(fiche->size(), donnee);
        QTableWidget* liste = fiche->Liste();
        ASSERT_EQ(liste->rowCount(), 2) << "3A found its class by name";
        const int l3B = Ligne(liste, QStringLiteral("3B")), l3C = Ligne(liste, QStringLiteral("3C"));
        ASSERT_EQ(l3B, 0);
        ASSERT_EQ(l3C, 1);
        EXPECT_EQ(liste->item(l3B, 1)->text(), QStringLiteral("1"));
        EXPECT_EQ(liste->item(l3B, TFicheCorrespondanceClasse::ColNomTlx)->text(), QString());
        // 3B: the class "3 Bleu", taking the division's name, in the run's selection window.
        Utilisateur.Quand(QStringLiteral("FicheSelection"), [&](QWidget* ASelection) {
            auto* selection = static_cast<TFicheSelection*>(ASelection);
            EXPECT_EQ(selection->Caption(), QStringLiteral("Classes TLX"));
            EXPECT_EQ(selection->BoutonAnnuler()->text(), QStringLiteral("Annuler"));
            EXPECT_TRUE(selection->PanelCorrespondance1()->isVisible());
            EXPECT_TRUE(selection->RadioButtonCorrespondance()->Checked());
            EXPECT_TRUE(selection->RadioButtonNomTlx()->Checked());
            QTableWidget* classes = selection->ListeSelection();
            ASSERT_EQ(classes->columnCount(), 3);
            EXPECT_EQ(classes->horizontalHeaderItem(2)->text(), QStringLiteral("Niv."));
            EXPECT_TRUE(selection->CBClassesTlxSansCorrespondance()->Checked()) << "ticked at the first opening";
            EXPECT_EQ(Noms(classes), std::vector<std::string>{"3 Bleu"})
                << "3A has its division and is held by its row: only the classes without one";
            Cliquer(selection->CBClassesTlxSansCorrespondance());
            EXPECT_EQ(Noms(classes), (std::vector<std::string>{"3 Bleu", "3A"})) << "unticked: every class";
            EXPECT_FALSE(selection->BoutonValider()->isEnabled()) << "a match needs a line";
            const int bleu = Ligne(classes, QStringLiteral("3 Bleu"));
            Cliquer(classes->viewport(), {}, classes->visualItemRect(classes->item(bleu, 0)).center());
            EXPECT_EQ(classes->item(bleu, 1)->text(), QStringLiteral("0"));
            EXPECT_TRUE(selection->BoutonValider()->isEnabled());
            Cliquer(selection->RadioButtonNomGEP());
            Cliquer(selection->BoutonValider());
        });
        Editer(liste, l3B, TFicheCorrespondanceClasse::ColNomTlx);
        EXPECT_EQ(liste->item(l3B, TFicheCorrespondanceClasse::ColNomTlx)->text(), QStringLiteral("3 Bleu"));
        EXPECT_EQ(liste->item(l3B, TFicheCorrespondanceClasse::ColNomChoisi)->text(), QStringLiteral("3B"));
        // A double click on the name used toggles it, and back.
        for (const char* nom : {"3 Bleu", "3B"}) {
            QApplication::setActiveWindow(fiche);
            const QRect cellule = liste->visualItemRect(liste->item(l3B, TFicheCorrespondanceClasse::ColNomChoisi));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, cellule.center());
            QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, cellule.center());
            EXPECT_EQ(liste->item(l3B, TFicheCorrespondanceClasse::ColNomChoisi)->text().toStdString(), nom);
        }
        // 3C: a class to create; the box as it was left.
        Utilisateur.Quand(QStringLiteral("FicheSelection"), [&](QWidget* ASelection) {
            auto* selection = static_cast<TFicheSelection*>(ASelection);
            EXPECT_FALSE(selection->CBClassesTlxSansCorrespondance()->Checked()) << "remembered between openings";
            Cliquer(selection->RadioButtonCreer());
            EXPECT_FALSE(selection->ListeSelection()->isEnabled());
            Cliquer(selection->BoutonValider());
        });
        Editer(liste, l3C, TFicheCorrespondanceClasse::ColNomTlx);
        EXPECT_EQ(liste->item(l3C, TFicheCorrespondanceClasse::ColNomTlx)->text(), QStringLiteral("3C (Issue de SIECLE)"));
        EXPECT_EQ(liste->item(l3C, TFicheCorrespondanceClasse::ColNomChoisi)->text(), QStringLiteral("3C"));
        Cliquer(fiche->BoutonValider());
    });
    // With the journal, the wait screen stays at the end until its button closes it.
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&] {
        TFichePatience* f = fenetres.Patience().Fiche();
        if (!f || !f->isVisible() || r.FinAnnoncee) return;
        const QString trace = f->Memo1()->toPlainText();
        if (!trace.contains(QStringLiteral("Fin de traitement"))) return;
        r.FinAnnoncee = true;
        r.Trace = trace.toStdString();
        Cliquer(f->BtnInterrompre());
    });
    fin.start(20);
    r.Importe = fenetres.Importer(ABase);
    r.Vues = Utilisateur.Vues;
    r.Questions = Utilisateur.Questions.size();
    r.PatienceTerminee = fenetres.Patience().Fiche() == nullptr;
    return r;
}
