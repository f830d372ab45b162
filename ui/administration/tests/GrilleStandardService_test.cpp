// The standard grid over a school base's availability service: what is painted is what a teacher
// created afterwards through the teachers' service receives.

#include "ui/administration/FicStand.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "foundation/rtl/FormatSettings.h"
#include "ui/controls/ChainesQt.h"

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "ui/administration/ChoixPeriodesBrv.h"
#include "ui/controls/VqGrille.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// The columns are the grid's working days from its first day, the rows its hours or its sequences.
TEST(GrilleStandardService, TheTitlesAreTheGridsWorkingDaysAndItsHoursOrSequences) {
    TBaseCoursEssai b;
    TParametresGrille* grille = b.Base()->ParametresGrille();
    grille->SetPremierJourSemaine(2); // Monday
    TypeJoursOuvres jours{};
    for (uint32_t j : {0u, 1u, 3u, 4u}) jours[j] = true; // no Wednesday
    grille->SetJoursOuvres(jours);
    QStringList colonnes, lignes;
    TitresGrilleStandard(b.Base(), colonnes, lignes);
    const auto& noms = FormatSettings().ShortDayNames; // from Sunday
    EXPECT_EQ(colonnes, (QStringList{QTexte(noms[1]), QTexte(noms[2]), QTexte(noms[4]), QTexte(noms[5])}));
    ASSERT_EQ(lignes.size(), qsizetype(grille->PlacesParJour()));
    TParametresLibelle* libelles = b.Base()->ParametresLibelle();
    libelles->SetStrLibelleHoraire(H_Debut, 0, u"07h55");
    libelles->SetAffichageHeureLibelleHoraire(H_Debut, 1, false, Ecran);
    TitresGrilleStandard(b.Base(), colonnes, lignes);
    EXPECT_EQ(lignes[0].toStdString(), "07h55");
    EXPECT_TRUE(lignes[1].isEmpty()) << "a label hidden on screen";

    // Sequences displayed: each one's label on its middle row.
    b.Base()->ParametresConfiguration()->SetAfficherSequences(true);
    libelles->SetStrSequence(0, u"M1");
    TitresGrilleStandard(b.Base(), colonnes, lignes);
    const int p = int(grille->PlacesParSequence());
    for (int r = 0; r < p; ++r) EXPECT_EQ(lignes[r].toStdString(), r == p / 2 ? "M1" : "") << r;
}

TEST(GrilleStandardService, CellsPaintedOnTheTeachersGridAreWhatANewTeacherReceives) {
    TBaseCoursEssai b;
    TServiceInvocable::Creer<TServiceDisponibilite>(b.Liste.get(), b.Base());
    TServiceInvocable::Creer<TServiceRelationProfNiveau>(b.Liste.get(), b.Base()); // the teachers' service creates through it
    ComPtr<IServiceDisponibilite> dispos;
    GetServiceDeListe(b.Liste.get(), dispos);
    ComPtr<IServiceProfesseur> professeurs;
    GetServiceDeListe(b.Liste.get(), professeurs);
    ASSERT_TRUE(dispos && professeurs);
    b.Base()->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t standard = b.Base()->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(standard, 0u);
    TXiDisponibilite* table = b.Base()->XiDisponibilite();
    auto lignes = [&](uint32_t AArticle) {
        TTypeDisponibiliteDynArray r;
        for (uint32_t n : table->NumerosDisponibilitesDeLArticle(AArticle, GA_Professeur)) {
            TypeDisponibilite d;
            table->LireArticle(n, d);
            r.push_back(d);
        }
        return r;
    };

    const TypeDomaine annee = TBaseCoursEssai::Semaines(1, 52);
    TFicheStandard fiche(
        nullptr, 5, 8, 2, annee, [&](TypeGenreArticleDispo) { return lignes(standard); },
        [&](TypeGenreArticleDispo AGenre, const TTypeDisponibiliteDynArray& ALignes) {
            dispos->AffecterValeursStandards(AGenre, ALignes);
            return true;
        });
    fiche.SetGenre(GA_Professeur, standard);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    TCustomGrille* g = fiche.Grille();
    auto point = [&](int ACol, int ARow) { return QPoint(ACol * g->ColWidth() + 3, ARow * g->RowHeight() + 3); };
    // Hard on day 1, places 0 and 1; optional on day 2's place 4 (two presses on the same cell
    // of an emptied brush would erase: one press only).
    QTest::mouseClick(g->PanneauCellules(), Qt::LeftButton, {}, point(1, 0));
    QTest::mousePress(g->PanneauCellules(), Qt::LeftButton, {}, point(1, 0));
    QTest::mouseRelease(g->PanneauCellules(), Qt::LeftButton, {}, point(1, 0));
    ASSERT_TRUE(fiche.Edition().GetPlace(8, indDure).EstVide()) << "a second press on a painted cell erases it";
    QTest::mousePress(g->PanneauCellules(), Qt::LeftButton, {}, point(1, 0));
    QMouseEvent deplacement(QEvent::MouseMove, point(1, 1), g->PanneauCellules()->mapToGlobal(point(1, 1)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->PanneauCellules(), &deplacement);
    QTest::mouseRelease(g->PanneauCellules(), Qt::LeftButton, {}, point(1, 1));
    QTest::mouseClick(fiche.findChild<QPushButton*>(QStringLiteral("BtnOptionnelles")), Qt::LeftButton);
    QTest::mousePress(g->PanneauCellules(), Qt::LeftButton, {}, point(2, 4));
    QTest::mouseRelease(g->PanneauCellules(), Qt::LeftButton, {}, point(2, 4));
    QTest::mouseClick(fiche.findChild<QPushButton*>(QStringLiteral("BtnValider")), Qt::LeftButton);
    ASSERT_EQ(fiche.ModalResult(), 1);

    uint32_t nouveau = 0;
    professeurs->Creer(u"Nouveau", u"Professeur", nouveau);
    ASSERT_NE(nouveau, 0u);
    TTypeDisponibiliteDynArray recues = lignes(nouveau);
    std::sort(recues.begin(), recues.end(),
              [](const auto& A, const auto& B) { return A.PlaceDebut < B.PlaceDebut; });
    ASSERT_EQ(recues.size(), 2u);
    EXPECT_EQ(recues[0].GenreDisponibilite, GD_IndisponibiliteDure);
    EXPECT_EQ(recues[0].PlaceDebut, 8u);
    EXPECT_EQ(recues[0].PlaceFin, 9u);
    EXPECT_EQ(recues[0].DomaineDisponibilite.Bits(), annee.Bits());
    EXPECT_EQ(recues[1].GenreDisponibilite, GD_IndisponibiliteSouple);
    EXPECT_EQ(recues[1].PlaceDebut, 20u);
    EXPECT_EQ(recues[1].PlaceFin, 20u);
    for (const auto& d : recues) EXPECT_EQ(d.NumeroArticle, nouveau);

    // Reopened, the window shows what was written.
    TFicheStandard relue(nullptr, 5, 8, 2, annee, [&](TypeGenreArticleDispo) { return lignes(standard); }, {});
    relue.SetGenre(GA_Professeur, standard);
    EXPECT_EQ(relue.Edition().GetPlace(9, indDure).Bits(), annee.Bits());
    EXPECT_EQ(relue.Edition().GetPlace(20, indSouple).Bits(), annee.Bits());
}

} // namespace

namespace {

// A calendar of the base cut in two semesters, weeks 1 to 26 (green) and 27 to 52 (blue): their
// periods' numbers.
std::vector<uint32_t> Semestres(TBaseXiBrv* ABase, const String& ALibelle, uint32_t ARang) {
    TypeCalendrier calendrier{};
    ABase->XiCalendrier()->RemplirArticleDefaut(calendrier);
    calendrier.Libelle = ALibelle;
    calendrier.Rang = ARang;
    const uint32_t c = ABase->XiCalendrier()->CreerArticle(calendrier);
    std::vector<uint32_t> periodes;
    for (auto [debut, fin, couleur] : {std::tuple{1u, 26u, TColor(0x00FF00)}, std::tuple{27u, 52u, TColor(0x0000FF)}}) {
        TypePeriodeCalendrier p{};
        ABase->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = u"Semestre " + UIntToStr(debut == 1 ? 1 : 2);
        p.Abreviation = debut == 1 ? u"S1" : u"S2";
        p.DomainePeriode = TBaseCoursEssai::Semaines(debut, fin);
        p.Couleur = couleur;
        periodes.push_back(ABase->XiPeriodeCalendrier()->CreerArticle(p));
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        ABase->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroAlternance = ABase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        r.NumeroPeriodeCalendrier = periodes.back();
        r.NumeroCalendrier = c;
        ABase->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
    }
    return periodes;
}

// With the base's calendar under the grid: a period chosen there is the weeks painted; the strip
// shows the periods with their colours, names and dates.
TEST(GrilleStandardService, APeriodChosenUnderTheGridIsTheWeeksEdited) {
    TBaseCoursEssai b;
    TBaseXiBrv* base = b.Base();
    const TypeDomaine annee = TBaseCoursEssai::Semaines(1, 52);
    TFicheStandard fiche(nullptr, 5, 8, 2, annee, {}, {});
    fiche.SetChoixPeriodes(base);
    EXPECT_TRUE(fiche.findChild<QWidget*>(QStringLiteral("PanelChoixPeriodes"))->isHidden()) << "no calendar";

    const std::vector<uint32_t> periodes = Semestres(base, u"Semestres", 1);
    fiche.SetChoixPeriodes(base, periodes[1]);
    EXPECT_FALSE(fiche.findChild<QWidget*>(QStringLiteral("PanelChoixPeriodes"))->isHidden());
    EXPECT_EQ(fiche.DomaineEdite().ToString(), TBaseCoursEssai::Semaines(27, 52).ToString());
    TVqChoixPeriodesBrivel* choix = fiche.ChoixPeriodes();
    EXPECT_TRUE(choix->Selectionne());
    EXPECT_EQ(choix->PeriodeDuDomaine(1, TBaseCoursEssai::Semaines(3, 3)), periodes[0]);
    EXPECT_EQ(choix->PeriodeDuDomaine(1, annee), base->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete());
    EXPECT_EQ(choix->CouleurPeriode(1, TBaseCoursEssai::Semaines(30, 40)), TColor(0x0000FF));
    EXPECT_TRUE(choix->InfoPeriode(1, TBaseCoursEssai::Semaines(1, 26)).startsWith(QStringLiteral("Semestre 1 (")));
    EXPECT_EQ(choix->NomPeriode(1, TBaseCoursEssai::Semaines(5, 5)), QStringLiteral("S1")) << "one week: its abbreviation";

    // The period chosen on the strip is the weeks edited; the label, the whole year again.
    TypeDomaine premier = TBaseCoursEssai::Semaines(1, 26);
    choix->SurSelectionPeriode(choix, 1, premier);
    EXPECT_EQ(fiche.DomaineEdite().ToString(), TBaseCoursEssai::Semaines(1, 26).ToString());
    TypeDomaine aucun;
    choix->SurSelectionPeriode(choix, 0, aucun);
    EXPECT_EQ(fiche.DomaineEdite().ToString(), annee.ToString());
}

} // namespace

namespace {

// The calendar's strip shown under the grid takes room of its own: the grid's last rows are not
// hidden under it or under the comment, the buttons stay below it, and a window manager's resize
// (under openbox, Alt and the right button) leaves every control whole.
TEST(GrilleStandardService, TheCalendarsStripUnderTheGridHidesNoRowAndAResizeCutsNothing) {
    TBaseCoursEssai b;
    TBaseXiBrv* base = b.Base();
    Semestres(base, u"Semestres", 1);
    TFicheStandard fiche(nullptr, 5, 8, 2, TBaseCoursEssai::Semaines(1, 52), {}, {});
    fiche.SetChoixPeriodes(base);
    fiche.show();
    QApplication::processEvents();
    const auto place = [&](const char* ANom) {
        const QWidget* w = fiche.findChild<QWidget*>(QLatin1String(ANom));
        return QRect(w->mapTo(&fiche, QPoint(0, 0)), w->size());
    };
    const auto verifier = [&] {
        const QRect grille = place("GrilleStandard"), commentaire = place("LabelCommentaire"),
                    bande = place("PanelChoixPeriodes"), valider = place("BtnValider");
        EXPECT_LE(grille.bottom(), commentaire.top()) << "the comment over the grid's last rows";
        EXPECT_LE(commentaire.bottom(), bande.top());
        EXPECT_LE(bande.bottom(), valider.top()) << "the strip over the buttons";
        for (const char* nom : {"GrilleStandard", "PanelChoixPeriodes", "BtnValider", "BtnFermer"})
            EXPECT_TRUE(fiche.rect().contains(place(nom))) << nom << " outside the window";
    };
    verifier();
    const QSize donnee = fiche.size();
    fiche.resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(fiche.size(), donnee);
    verifier();
}

} // namespace
