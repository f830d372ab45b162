// The merge options form and the merge report, driven as a user does: what each context shows,
// when "Fusionner" may be pressed, which sessions the choice carries; the report's rows, its red
// figures, a conversion's details.

#include "ui/echanges/fusion/FicheChoixOptionsFusion.h"
#include "ui/echanges/fusion/FicheRapportFusion.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/VqCustomCheckBox.h"
#include "ui/controls/VqRadioButton.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/tests/RepondeurEssai.h"
#include "ui/texte/VqTraductionEditeur.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TDateTime Date(int A, int M, int J) { return EncodeDate(A, M, J); }

TOptionsFusionProposees Options(TContextesOptionsFusion AContextes) {
    TOptionsFusionProposees o;
    o.Contextes = AContextes;
    o.FichierSource = u"source.tlx";
    o.NomDestination = u"college";
    o.PremiereDate = Date(2024, 9, 2);
    o.DerniereDate = Date(2025, 7, 4);
    o.Conseils = {{11, u"Conseils T1", Date(2024, 12, 2), Date(2024, 12, 13)},
                  {12, u"Conseils T2", Date(2025, 3, 10), Date(2025, 3, 21)}};
    o.Rencontres = {{21, u"Rencontres 6e", Date(2024, 11, 14), Date(2024, 11, 14)}};
    TypeDomaine t1, t2;
    t1.AjouterIntervalle(1, 13);
    t2.AjouterIntervalle(14, 26);
    o.Calendriers = {5};
    o.NomsCalendriers = {u"Trimestres"};
    o.Periodes = {{5, u"Trimestre 1", t1, Date(2024, 9, 2), Date(2024, 11, 29)},
                  {5, u"Trimestre 2", t2, Date(2024, 12, 2), Date(2025, 2, 28)}};
    o.Etablissements = {{u"0750001A", u"COLLEGE DES LILAS"}, {u"0750002B", u"LYCEE DES ROSES"}};
    o.NumeroRNE = u"0750001A";
    o.NomEtablissement = u"COLLEGE DES LILAS";
    return o;
}

TChoixOptionsFusion Depart() {
    TChoixOptionsFusion c;
    c.AvecAbsences = false;
    c.NumeroRNE = u"0750001A";
    return c;
}

void Cliquer(QWidget* AControle) {
    QWidget* fenetre = AControle->window();
    fenetre->activateWindow();
    QApplication::setActiveWindow(fenetre);
    QTest::mouseClick(AControle, Qt::LeftButton);
}

TEST(FicheChoixOptionsFusion, EachContextShowsItsOwnPanels) {
    const struct {
        const char* Cas;
        TContextesOptionsFusion Contextes;
        bool Periode, Dates, Absence, Sessions, Etablissement, Fusionner;
    } cas[] = {
        {"a period to choose", {.DansPeriode = true}, true, false, false, false, false, false},
        {"differing years", {.DatesIncompatibles = true}, false, true, false, true, false, false},
        {"absences only", {.Amenagements = true}, false, false, true, false, false, true},
        {"the establishment", {.ChoixEtablissement = true}, false, false, false, false, true, true},
        {"differing years and absences", {.DatesIncompatibles = true, .Amenagements = true}, false, true, true, true,
         false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TFicheChoixOptionsFusion f(Options(c.Contextes), Depart());
        f.show();
        EXPECT_EQ(f.PanelChoixPeriode->isVisible(), c.Periode);
        EXPECT_EQ(f.PanelDateIncompatibles->isVisible(), c.Dates);
        EXPECT_EQ(f.PanelAbsence->isVisible(), c.Absence);
        EXPECT_EQ(f.PanelListesSessions->isVisible(), c.Sessions);
        EXPECT_EQ(f.PanelAutresDonnees->isVisible(), c.Absence || c.Sessions);
        EXPECT_EQ(f.PanelEtablissement->isVisible(), c.Etablissement);
        EXPECT_EQ(f.BtnFusionner->isEnabled(), c.Fusionner);
        EXPECT_FALSE(f.CBAbsences->Checked()) << "nothing ticked at first";
    }
}

TEST(FicheChoixOptionsFusion, APeriodMustBeTickedBeforeMerging) {
    TFicheChoixOptionsFusion f(Options({.DansPeriode = true}), Depart());
    f.show();
    ASSERT_EQ(f.BoutonsPeriodes.size(), 3u) << "the whole year and the two periods";
    EXPECT_EQ(f.BoutonsPeriodes[0]->Caption().toStdString(), "Année complète");
    EXPECT_EQ(f.BoutonsPeriodes[2]->toolTip().toStdString(), "Trimestre 2 (02/12/2024 - 28/02/2025) ");
    EXPECT_FALSE(f.BtnFusionner->isEnabled());
    Cliquer(f.BoutonsPeriodes[2]);
    EXPECT_TRUE(f.BtnFusionner->isEnabled());
    EXPECT_EQ(f.Choix().NumeroCalendrierFusion, 5u);
    EXPECT_EQ(f.Choix().DomaineFusion.PremiereSemaine(), 14u);
    EXPECT_EQ(f.Choix().DomaineFusion.NombreSemaines(), 13);
    Cliquer(f.BoutonsPeriodes[0]);
    EXPECT_TRUE(f.Choix().DomaineFusion == CDomainePlein);
    EXPECT_FALSE(f.BoutonsPeriodes[2]->Checked());
}

TEST(FicheChoixOptionsFusion, DifferingYearsMergeOnlyOnceConfirmedAndOnlyTheSessionsTicked) {
    TFicheChoixOptionsFusion f(Options({.DatesIncompatibles = true}), Depart());
    f.show();
    EXPECT_EQ(f.CBAjouterCours->Caption().toStdString(),
              "Ajouter les cours de la base source.tlx dans la base college (du 02/09/2024 au 04/07/2025).");
    EXPECT_FALSE(f.BtnFusionner->isEnabled());
    Cliquer(f.CBAjouterCours);
    EXPECT_TRUE(f.BtnFusionner->isEnabled());
    Cliquer(f.CBAjouterCours);
    EXPECT_FALSE(f.BtnFusionner->isEnabled());

    ASSERT_EQ(f.ListeSessionsConseils.size(), 2u);
    EXPECT_EQ(f.ListeSessionsConseils[0]->Caption().toStdString(), "Conseils T1 (du 02/12/2024 au 13/12/2024)");
    EXPECT_EQ(f.ListeSessionsRencontres[0]->Caption().toStdString(), "Rencontres 6e (du 14/11/2024)");
    EXPECT_EQ(f.Choix().Conseils.Count(), 0) << "none unless ticked";
    Cliquer(f.ListeSessionsConseils[1]);
    EXPECT_TRUE(f.CBConseils->Checked()) << "one session chosen ticks its list's box";
    EXPECT_TRUE(f.Choix().Conseils.Contains(12));
    EXPECT_FALSE(f.Choix().Conseils.Contains(11));
    Cliquer(f.CBConseils);
    EXPECT_EQ(f.Choix().Conseils.Count(), 0) << "unticking the box empties the choice";
    Cliquer(f.CBConseils);
    EXPECT_EQ(f.Choix().Conseils.Count(), 2) << "ticking it with none chosen takes all";
    EXPECT_EQ(f.Choix().Rencontres.Count(), 0);
    // The header rows: ticked when every session is chosen; a click takes all, or none once all are.
    EXPECT_EQ(f.TousConseils->Caption().toStdString(), "Tous");
    EXPECT_EQ(f.ToutesRencontres->Caption().toStdString(), "Toutes");
    EXPECT_TRUE(f.TousConseils->Checked());
    EXPECT_FALSE(f.ToutesRencontres->Checked());
    Cliquer(f.TousConseils);
    EXPECT_EQ(f.Choix().Conseils.Count(), 0);
    EXPECT_FALSE(f.CBConseils->Checked());
    Cliquer(f.ListeSessionsConseils[0]);
    EXPECT_FALSE(f.TousConseils->Checked()) << "one of two";
    Cliquer(f.TousConseils);
    EXPECT_EQ(f.Choix().Conseils.Count(), 2) << "not all chosen: the header takes all";
    EXPECT_TRUE(f.TousConseils->Checked());
    Cliquer(f.ToutesRencontres);
    EXPECT_TRUE(f.Choix().Rencontres.Contains(21));
    EXPECT_TRUE(f.CBRencontres->Checked());
}

TEST(FicheChoixOptionsFusion, TheEstablishmentChoiceRewritesTheOneKept) {
    TFicheChoixOptionsFusion f(Options({.ChoixEtablissement = true, .Amenagements = true}), Depart());
    f.show();
    EXPECT_EQ(f.LabelNomEtablissement->text().toStdString(), "COLLEGE DES LILAS - 0750001A");
    bool vue = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* liste = dynamic_cast<TFicheListeEtablissement*>(w); liste && liste->isVisible()) {
                vue = true;
                EXPECT_EQ(liste->Selection(), 0) << "the one shown is selected";
                Cliquer(liste->Lignes[1]);
                Cliquer(liste->BtnValider);
            }
    });
    Cliquer(f.BtnChoixEtablissement);
    EXPECT_TRUE(vue);
    EXPECT_EQ(f.Choix().NumeroRNE, u"0750002B");
    EXPECT_EQ(f.LabelNomEtablissement->text().toStdString(), "LYCEE DES ROSES - 0750002B");
    // A double click on a row takes it and closes the list.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* liste = dynamic_cast<TFicheListeEtablissement*>(w); liste && liste->isVisible()) {
                QTest::mouseDClick(liste->Lignes[0], Qt::LeftButton);
                // Left open, the list is cancelled so that the check below fails rather than waits.
                QPointer<TFicheListeEtablissement> ouverte = liste;
                QTimer::singleShot(0, [ouverte] {
                    if (ouverte && ouverte->isVisible()) Cliquer(ouverte->BtnAnnuler);
                });
            }
    });
    Cliquer(f.BtnChoixEtablissement);
    EXPECT_EQ(f.Choix().NumeroRNE, u"0750001A");
    EXPECT_EQ(f.LabelNomEtablissement->text().toStdString(), "COLLEGE DES LILAS - 0750001A");
    Cliquer(f.CBAbsences);
    EXPECT_TRUE(f.Choix().AvecAbsences);
}

TEST(FicheChoixOptionsFusion, TheAbsencesHelpButtonShowsItsSheet) {
    ComPtr<TGestionSkinOutils> skin = TGestionSkin::Creer<TGestionSkinOutils>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, skin.get());
    ComPtr<IMonsieurFiche> aide{new TMonsieurFiche};
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, aide.get());
    {
        TFicheChoixOptionsFusion f(Options({.Amenagements = true}), Depart());
        f.show();
        ASSERT_TRUE(f.BtnExplication->isVisible());
        EXPECT_EQ(f.BtnExplication->toolTip(), QString::fromUtf16(u"Fusion des modifications \u00e0 la semaine"));
        TRepondeurEssai repondeur;
        repondeur.Puis(TRepondeurEssai::Cliquer(VqBFermer));
        Cliquer(f.BtnExplication);
        ASSERT_EQ(repondeur.Titres.size(), 1u);
        EXPECT_EQ(repondeur.Titres[0], f.BtnExplication->toolTip());
        EXPECT_FALSE(f.Choix().AvecAbsences) << "the help changes no choice";
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

TRapportFusion Rapport(bool AConversion) {
    TRapportFusion r;
    r.Conversion = AConversion;
    r.NomSource = u"source.tlx";
    r.NomDestination = u"college";
    for (int i = 0; i < cNombreRubriquesFusion; ++i) {
        r.Donnees[size_t(i)] = {rapport_fusion::LibelleRubrique(TypeRubriqueFusion(i)), 3, 2, 3};
        r.Affichees[size_t(i)] = (!AConversion || i >= rfCours) && i != rfEleve;
    }
    return r;
}

TEST(FicheRapportFusion, AMergeShowsItsCountsAndMarksWhatChanged) {
    TRapportFusion r = Rapport(false);
    r.Donnees[rfMatiere].NbDestApres = 5;
    r.FusionRelationSallesEnErreur = true;
    TFicheRapportFusion f(r);
    f.show();
    EXPECT_EQ(f.NombreColonnes(), 4);
    EXPECT_EQ(f.NombreLignes(), 1 + 16) << "every row but the pupils'";
    EXPECT_EQ(f.Cellule(0, 3)->text().toStdString(), "Après la fusion");
    EXPECT_EQ(f.Cellule(1, 0)->text().toStdString(), "Matières");
    EXPECT_EQ(f.Cellule(6, 0)->text().toStdString(), "Salles") << "no pupils' row";
    const auto rouge = [&](int L) { return f.Cellule(L, 3)->palette().color(QPalette::WindowText) == QColor(Qt::red); };
    EXPECT_TRUE(rouge(1));
    EXPECT_FALSE(rouge(2)) << "equal before and after";
    EXPECT_EQ(f.LabelInfo2->text().toStdString(), "ont été importées dans la base");
    EXPECT_FALSE(f.PanelModifSurConversion->isVisible());
    EXPECT_TRUE(f.LabelRelationSallesNonImportees->isVisible());
    EXPECT_FALSE(f.LabelCoursNonImportes->isVisible());
    Cliquer(f.BtnFermer);
    EXPECT_EQ(f.ModalResult(), cResultatOK);
}

TEST(FicheRapportFusion, AConversionShowsItsGridChangesOrNone) {
    TRapportFusion r = Rapport(true);
    r.Donnees[rfCours] = {u"Cours", 0, 7, 7};
    r.Modifications = {{u"Pas horaire :", u"0h30", false}, {u"Nombre de séquences :", u"9 (+ 1 avant, 0 après)", true}};
    {
        TFicheRapportFusion f(r);
        f.show();
        EXPECT_EQ(f.NombreColonnes(), 3);
        EXPECT_EQ(f.NombreLignes(), 1 + 7) << "courses to meetings' failures";
        EXPECT_EQ(f.Cellule(1, 0)->text().toStdString(), "Cours");
        EXPECT_NE(f.Cellule(1, 2)->palette().color(QPalette::WindowText), QColor(Qt::red)) << "as the source had";
        EXPECT_FALSE(f.LabelInfo2->isVisible());
        EXPECT_FALSE(f.PanelsModifications[0]->isVisible());
        EXPECT_TRUE(f.PanelsModifications[1]->isVisible());
        EXPECT_FALSE(f.PanelsModifications.back()->isVisible()) << "no 'Aucune' when one changed";
    }
    r.Modifications[1].Modifie = false;
    TFicheRapportFusion f(r);
    f.show();
    EXPECT_TRUE(f.PanelsModifications.back()->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(f.PanelsModifications.back())->text().toStdString(), "Aucune");
}

} // namespace
