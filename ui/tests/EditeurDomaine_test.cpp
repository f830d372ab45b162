// The week-set editor: each mode and gesture (click, drag, Shift, Ctrl, Alt-drag) over given
// weeks gives the resulting week set; inert weeks never change; the months mode picks whole
// months; periods created, moved and deleted, and refused by the form's query events; the
// cells' colours from the colour events.

#include "ui/controls/VqSkinEditeurDomaine.h"

#include <QApplication>
#include <QTest>
#include <QLineEdit>
#include <QTimer>

#include "ui/controls/SaisieDynamique.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TypeDomaine Semaines(std::initializer_list<std::pair<int, int>> APlages) {
    TypeDomaine d;
    for (auto [a, b] : APlages) d.AjouterIntervalle(uint32_t(a), uint32_t(b));
    return d;
}

std::string Texte(const TypeDomaine& D) {
    std::string s;
    for (int w = 1; w <= 52; ++w)
        if (D.Contient(uint32_t(w))) {
            int fin = w;
            while (fin < 52 && D.Contient(uint32_t(fin + 1))) ++fin;
            if (!s.empty()) s += ',';
            s += std::to_string(w);
            if (fin > w) s += '-' + std::to_string(fin);
            w = fin;
        }
    return s;
}

// 52 cells of 10 pixels.
struct Editeur : testing::Test {
    Editeur() {
        E.SetLeftDomaine(0);
        E.resize(521, 40);
        E.SetPremierJour(EncodeDate(2025, 9, 1));
        E.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&E));
        EXPECT_EQ(E.Grille()->LargeurCellule(), 10);
    }
    QPoint X(int w) const { return E.Grille()->RectSemaine(w).center(); }
    void Bouger(QWidget* AW, QPoint P, Qt::KeyboardModifiers AM) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(P), AW->mapToGlobal(QPointF(P)), Qt::NoButton, Qt::LeftButton, AM);
        QApplication::sendEvent(AW, &ev);
    }
    // Press on week a, through every week to b, release on b.
    void Glisser(int a, int b, Qt::KeyboardModifiers AM = Qt::NoModifier) {
        QWidget* g = E.Grille();
        QTest::mousePress(g, Qt::LeftButton, AM, X(a));
        for (int w = a; w != b;) {
            w += b > a ? 1 : -1;
            Bouger(g, X(w), AM);
        }
        QTest::mouseRelease(g, Qt::LeftButton, AM, X(b));
    }
    void Cliquer(int w, Qt::KeyboardModifiers AM = Qt::NoModifier) { Glisser(w, w, AM); }
    TVqSkinCustomDomaine E;
};

} // namespace

TEST_F(Editeur, EachModeAndGestureGivesItsWeekSet) {
    using G = std::function<void(Editeur&)>;
    struct Cas {
        const char* nom;
        TypeModeEditionCustomDomaine mode;
        TypeDomaine depart;
        G geste;
        const char* attendu;
    };
    const Cas cas[] = {
        {"a drag from a chosen week erases", meDomaine, Semaines({{3, 10}}), [](Editeur& e) { e.Glisser(5, 8); }, "3-4,9-10"},
        {"moving back puts weeks back", meDomaine, Semaines({{3, 10}}),
         [](Editeur& e) {
             QTest::mousePress(e.E.Grille(), Qt::LeftButton, Qt::NoModifier, e.X(5));
             for (int w : {6, 7, 8, 7, 6}) e.Bouger(e.E.Grille(), e.X(w), Qt::NoModifier);
             QTest::mouseRelease(e.E.Grille(), Qt::LeftButton, Qt::NoModifier, e.X(6));
         },
         "3-4,7-10"},
        {"a drag from a free week paints", meDomaine, Semaines({{1, 1}}), [](Editeur& e) { e.Glisser(8, 5); }, "1,5-8"},
        {"Shift extends the previous gesture", meDomaine, Semaines({{1, 1}}),
         [](Editeur& e) {
             e.Glisser(5, 8);
             e.Cliquer(12, Qt::ShiftModifier);
         },
         "1,5-12"},
        {"Ctrl is a plain click here", meDomaine, Semaines({{1, 1}}), [](Editeur& e) { e.Cliquer(5, Qt::ControlModifier); }, "1,5"},
        {"list: a plain click keeps one week", meDomaineCommeListe, Semaines({{1, 3}}), [](Editeur& e) { e.Cliquer(7); }, "7"},
        {"list: a drag selects the range alone", meDomaineCommeListe, Semaines({{1, 3}}), [](Editeur& e) { e.Glisser(7, 9); }, "7-9"},
        {"list: Ctrl removes a chosen week", meDomaineCommeListe, Semaines({{1, 3}}),
         [](Editeur& e) { e.Cliquer(2, Qt::ControlModifier); }, "1,3"},
        {"list: Ctrl adds a free one", meDomaineCommeListe, Semaines({{1, 3}}), [](Editeur& e) { e.Cliquer(6, Qt::ControlModifier); }, "1-3,6"},
        {"list: Shift adds the range from the anchor", meDomaineCommeListe, Semaines({{1, 3}}),
         [](Editeur& e) {
             e.Cliquer(3);
             e.Cliquer(6, Qt::ShiftModifier);
         },
         "3-6"},
        {"Alt-drag replaces the whole set", meDomainePlusAlt, Semaines({{1, 2}, {10, 10}}),
         [](Editeur& e) { e.Glisser(3, 6, Qt::AltModifier); }, "3-6"},
        {"without Alt it adds", meDomainePlusAlt, Semaines({{1, 2}, {10, 10}}), [](Editeur& e) { e.Glisser(3, 6); }, "1-6,10"},
        {"one week follows the pointer", meUneSeuleSemaine, Semaines({{1, 2}}), [](Editeur& e) { e.Glisser(3, 6); }, "6"},
    };
    for (const Cas& k : cas) {
        E.SetModeEdition(k.mode);
        E.SetDomaine(k.depart);
        k.geste(*this);
        EXPECT_EQ(Texte(E.Domaine), k.attendu) << k.nom;
    }

    // Inert weeks: a press raises the week's selection and changes nothing; a drag skips them.
    E.SetModeEdition(meDomaine);
    E.DomaineModifiable = Semaines({{1, 4}, {6, 52}});
    E.SetDomaine(Semaines({}));
    std::vector<int> selections;
    int pre = 0, post = 0;
    E.SurSelectionSemaine = [&](TVqSkinCustomDomaine*, int w) { selections.push_back(w); };
    E.SurPreModificationDomaine = [&](TVqSkinCustomDomaine*) { ++pre; };
    E.SurPostModificationDomaine = [&](TVqSkinCustomDomaine*) { ++post; };
    Cliquer(5);
    EXPECT_EQ(Texte(E.Domaine), "");
    EXPECT_EQ(selections, std::vector<int>{5});
    EXPECT_EQ(pre + post, 0);
    Glisser(3, 7);
    EXPECT_EQ(Texte(E.Domaine), "3-4,6-7");
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 1);
    E.SetModeEdition(meUneSeuleSemaine);
    QTest::mousePress(E.Grille(), Qt::LeftButton, Qt::NoModifier, X(4));
    Bouger(E.Grille(), X(5), Qt::NoModifier);
    EXPECT_EQ(Texte(E.Domaine), "") << "over an inert week, no week";
    QTest::mouseRelease(E.Grille(), Qt::LeftButton, Qt::NoModifier, X(6));
    EXPECT_EQ(Texte(E.Domaine), "6");

    // Without drag the press changes exactly one week.
    E.SetModeEdition(meDomaine);
    E.WithDrag = false;
    E.SetDomaine(Semaines({}));
    Glisser(8, 12);
    EXPECT_EQ(Texte(E.Domaine), "8");
}

TEST_F(Editeur, MonthsModePicksWholeMonths) {
    E.SetModeEdition(meMois);
    E.resize(521, 60);
    EXPECT_TRUE(E.InfosMois()) << "the months mode shows the months";
    TVqSkinMoisDomaine* mois = E.BandeMois();
    ASSERT_TRUE(mois->isVisible());
    // The school year from Monday 1 September 2025: October is month 2.
    auto centre = [&](int m) {
        const int a = mois->XDate(EncodeDate(2025 + (8 + m - 1) / 12, (8 + m - 1) % 12 + 1, 1));
        const int b = mois->XDate(EncodeDate(2025 + (8 + m) / 12, (8 + m) % 12 + 1, 1));
        return QPoint((a + b) / 2, mois->height() / 2);
    };
    EXPECT_EQ(mois->MoisEnX(centre(2).x()), 2);
    QTest::mousePress(mois, Qt::LeftButton, Qt::NoModifier, centre(2));
    Bouger(mois, centre(3), Qt::NoModifier);
    Bouger(mois, centre(4), Qt::NoModifier);
    QTest::mouseRelease(mois, Qt::LeftButton, Qt::NoModifier, centre(4));
    EXPECT_TRUE(E.MoisSelectionne(2) && E.MoisSelectionne(3) && E.MoisSelectionne(4));
    EXPECT_FALSE(E.MoisSelectionne(1) || E.MoisSelectionne(5));
    // Every week with days of October to December: 29 September (week 5) to 4 January (week 18).
    EXPECT_EQ(Texte(E.Domaine), "5-18");
    // Starting on a chosen month removes.
    QTest::mousePress(mois, Qt::LeftButton, Qt::NoModifier, centre(3));
    QTest::mouseRelease(mois, Qt::LeftButton, Qt::NoModifier, centre(3));
    EXPECT_TRUE(E.MoisSelectionne(2) && !E.MoisSelectionne(3) && E.MoisSelectionne(4));
}

TEST_F(Editeur, PeriodsCreatedMovedDeletedAndRefused) {
    E.SetModeEdition(mePeriode);
    E.resize(521, 60);
    EXPECT_EQ(E.NombrePeriodes(), 0) << "no marker before any start";
    E.SetDebutsPeriodes(Semaines({{10, 10}, {20, 20}}));
    ASSERT_EQ(E.NombrePeriodes(), 3);
    EXPECT_EQ(E.RangPeriode(12), 2);
    EXPECT_EQ(CouleurPeriode(E.RangPeriode(12)), 0x008080) << "the second period is olive";
    EXPECT_EQ(CouleurPeriode(1), 0x800080) << "the first purple";

    std::vector<std::string> journal;
    bool accepter = true;
    E.SurRequeteCreationPeriode = [&](TVqSkinCustomDomaine*, int) { return accepter; };
    E.SurRequeteModificationPeriode = [&](TVqSkinCustomDomaine*, int) { return accepter; };
    E.SurCreationPeriode = [&](TVqSkinCustomDomaine*, int w) { journal.push_back("creation " + std::to_string(w)); };
    E.SurModificationPeriode = [&](TVqSkinCustomDomaine*, int a, int b) {
        journal.push_back("modification " + std::to_string(a) + ">" + std::to_string(b));
    };
    E.SurSuppressionPeriode = [&](TVqSkinCustomDomaine*, int w, bool ag) {
        journal.push_back("suppression " + std::to_string(w) + (ag ? " suivante" : " precedente"));
    };
    E.SurSelectionPeriode = [&](TVqSkinCustomDomaine*, int w) { journal.push_back("selection " + std::to_string(w)); };

    // Created by a double click on the grid; refused, nothing; week 1 never.
    QTest::mouseDClick(E.Grille(), Qt::LeftButton, Qt::NoModifier, X(30));
    EXPECT_EQ(Texte(E.DebutsPeriodes()), "10,20,30");
    accepter = false;
    QTest::mouseDClick(E.Grille(), Qt::LeftButton, Qt::NoModifier, X(40));
    EXPECT_EQ(Texte(E.DebutsPeriodes()), "10,20,30") << "refused by the form";
    accepter = true;
    QTest::mouseDClick(E.Grille(), Qt::LeftButton, Qt::NoModifier, X(1));
    EXPECT_EQ(Texte(E.DebutsPeriodes()), "10,20,30");

    // Marker 3 (week 20) dragged five weeks right.
    QWidget* bande = E.BandePeriodes();
    auto centreMarqueur = [&](int k) { return QPoint(E.GetPeriode(k)->geometry().center().x(), bande->height() / 2); };
    auto glisserMarqueur = [&](int k, int dx) {
        const QPoint p = centreMarqueur(k);
        QTest::mousePress(bande, Qt::LeftButton, Qt::NoModifier, p);
        Bouger(bande, p + QPoint(dx, 0), Qt::NoModifier);
        QTest::mouseRelease(bande, Qt::LeftButton, Qt::NoModifier, p + QPoint(dx, 0));
    };
    glisserMarqueur(3, 50);
    EXPECT_EQ(Texte(E.DebutsPeriodes()), "10,25,30");
    EXPECT_EQ(E.GetPeriode(3)->Semaine(), 25);
    // Refused: the marker goes back.
    accepter = false;
    glisserMarqueur(3, 20);
    EXPECT_EQ(E.GetPeriode(3)->Semaine(), 25);
    EXPECT_EQ(Texte(E.DebutsPeriodes()), "10,25,30");
    accepter = true;
    // Pressed without moving: selected.
    glisserMarqueur(2, 0);
    // Onto its previous marker: merged into the previous period.
    glisserMarqueur(3, -200);
    EXPECT_EQ(Texte(E.DebutsPeriodes()), "10,30");
    EXPECT_EQ(journal, (std::vector<std::string>{"creation 30", "modification 20>25", "selection 10", "suppression 25 precedente"}));
    // Past the last cell: merged with the following one.
    journal.clear();
    glisserMarqueur(3, 500);
    EXPECT_EQ(journal, std::vector<std::string>{"suppression 30 suivante"});
    EXPECT_EQ(Texte(E.DebutsPeriodes()), "10");
}

// The label of a period wider than a cell shows the period's name from the form, its
// abbreviation when the name does not fit; a label of one cell asks for nothing.
TEST_F(Editeur, PeriodLabelsShowTheFormsNames) {
    E.SetModeEdition(mePeriode);
    E.resize(521, 60);
    E.SetDebutsPeriodes(Semaines({{2, 2}, {20, 20}}));
    std::vector<int> noms, abreviations;
    E.SurAccederNomPeriode = [&](TVqSkinCustomDomaine*, int w) {
        noms.push_back(w);
        return w == 20 ? QString(200, u'M') : QStringLiteral("P");
    };
    E.SurAccederAbreviationPeriode = [&](TVqSkinCustomDomaine*, int w) {
        abreviations.push_back(w);
        return QStringLiteral("T%1").arg(w);
    };
    ASSERT_EQ(E.NombrePeriodes(), 3);
    ASSERT_LE(E.GetEtiquettePeriode(1)->width(), E.Grille()->LargeurCellule()) << "week 1 alone";
    // Each label spans from its marker to the next one, from the first layout on.
    EXPECT_EQ(E.GetEtiquettePeriode(2)->geometry().left(), E.GetPeriode(2)->geometry().right() + 1);
    EXPECT_EQ(E.GetEtiquettePeriode(2)->geometry().right() + 1, E.GetPeriode(3)->geometry().left());
    for (int k = 1; k <= 3; ++k) (void)E.GetEtiquettePeriode(k)->grab();
    EXPECT_EQ(noms, (std::vector<int>{2, 20}));
    EXPECT_EQ(abreviations, std::vector<int>{20}) << "only the name that does not fit";
    EXPECT_EQ(E.GetEtiquettePeriode(4), nullptr);
}

TEST_F(Editeur, CellColoursFromTheColourEvents) {
    E.AvecCouleursParametrables = true;
    E.SetDomaine(Semaines({{2, 2}}));
    E.SurCouleurCelluleActive = [](QWidget*, int) { return TColor(0x00FF00); };
    E.SurCouleurCelluleInerte = [](QWidget*, int) { return TColor(0x0000FF); };
    E.SetCouleurSelection(0xFFFFFF);
    const QImage image = E.Grille()->grab().toImage();
    const QPoint choisie = X(2) + QPoint(0, 4), autre = X(3) + QPoint(0, 4);
    EXPECT_EQ(image.pixelColor(choisie), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(autre), QColor(255, 0, 0));
}

TEST_F(Editeur, HoverReportsTheWeekAndItsHint) {
    std::vector<int> survols;
    E.SurCelluleMouseMove = [&](TVqSkinCustomDomaine*, int w) { survols.push_back(w); };
    E.CellHint = true;
    E.SurAccederInfoFantome = [](TVqSkinCustomDomaine*, int w) { return QStringLiteral("Semaine %1").arg(w); };
    QTest::mouseMove(E.Grille(), X(5));
    ASSERT_NE(E.Fantome(), nullptr);
    EXPECT_EQ(E.Fantome()->Caption(), QStringLiteral("Semaine 5"));
    EXPECT_FALSE(E.Fantome()->isVisible()) << "shown only once the pointer stayed";
    auto* minuterie = E.findChild<QTimer*>();
    ASSERT_NE(minuterie, nullptr);
    minuterie->start(0);
    QApplication::processEvents();
    EXPECT_TRUE(E.Fantome()->isVisible());
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(E.Grille(), &sortie);
    EXPECT_EQ(survols, (std::vector<int>{5, -1})) << "-1 when the pointer leaves the cells";
    EXPECT_EQ(E.Fantome(), nullptr);

    // A grid wider than its whole cells: past the last one no week is hovered.
    E.resize(527, 40);
    ASSERT_EQ(E.Grille()->LargeurCellule(), 10);
    survols.clear();
    QTest::mouseMove(E.Grille(), X(52));
    QTest::mouseMove(E.Grille(), QPoint(524, 5));
    EXPECT_EQ(survols, (std::vector<int>{52, -1}));
    EXPECT_EQ(E.Fantome(), nullptr);

    // The end of a drag leaves the hover hint setting as it was, whatever the form's handler set.
    E.SurPostModificationDomaine = [](TVqSkinCustomDomaine* AEditeur) { AEditeur->CellHint = false; };
    Glisser(3, 4);
    EXPECT_TRUE(E.CellHint);
}

TEST_F(Editeur, FrequencyModeShowsWeekNumbersAndReportsDoubleClicks) {
    E.resize(521, 110);
    const int haut = E.Grille()->y();
    E.SetModeEdition(meFrequence);
    EXPECT_TRUE(E.EnteteSemaines()->isVisible());
    EXPECT_GE(E.Grille()->y(), haut + 14) << "the grid below the header";
    std::vector<int> doubles;
    E.OnDblClick = [&](TVqSkinCustomDomaine*, int w) { doubles.push_back(w); };
    const TypeDomaine avant = E.Domaine;
    QTest::mouseDClick(E.Grille(), Qt::LeftButton, Qt::NoModifier, X(9));
    EXPECT_EQ(doubles, std::vector<int>{9});
    EXPECT_EQ(E.Domaine, avant) << "the frequency mode changes no week";
    // Without a period colour, only a holiday week is red.
    E.DomaineFeries.AjouterSemaine(10);
    const QImage image = E.Grille()->grab().toImage();
    EXPECT_EQ(image.pixelColor(X(10) + QPoint(2, 6)), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(X(11) + QPoint(2, 6)), QColor(0, 128, 0));
    E.SetModeEdition(meDomaine);
    EXPECT_FALSE(E.EnteteSemaines()->isVisible());
}

TEST_F(Editeur, EachWeekShowsTheFirstMarkerThatApplies) {
    // The markers in their order of precedence, the lock with the letters and the number, then
    // the number, then the week's character.
    E.SetOptions({Ocd_Nombres, Ocd_Rect3d});
    E.DomaineMarqueA = Semaines({{1, 1}, {9, 9}});
    E.DomaineFeries = Semaines({{1, 2}});
    E.DomaineMarqueS = Semaines({{2, 3}});
    E.DomaineCroixRouge = Semaines({{3, 4}});
    E.DomaineCroixBleue = Semaines({{4, 5}});
    E.DomaineCoche = Semaines({{5, 6}});
    E.DomaineNumerote = Semaines({{6, 7}, {12, 12}, {20, 20}});
    E.DomaineVerrou = Semaines({{9, 9}, {10, 10}, {30, 30}});
    E.Sur1Chiffre = false;
    struct Cas {
        int semaine;
        TGenreSymbole genre;
        const char* texte;
        bool verrou;
    };
    const Cas cas[] = {
        {1, TGenreSymbole::LettreA, "", false},   {2, TGenreSymbole::LettreF, "", false},
        {3, TGenreSymbole::LettreS, "", false},   {4, TGenreSymbole::CroixRouge, "", false},
        {5, TGenreSymbole::CroixBleue, "", false}, {6, TGenreSymbole::Coche, "", false},
        // Ranked among every week of the set, week 6 (ticked) included.
        {7, TGenreSymbole::Rang, "2", false},      {12, TGenreSymbole::Rang, "3", false},
        {20, TGenreSymbole::Rang, "4", false},     {9, TGenreSymbole::LettreA, "", true},
        {10, TGenreSymbole::Nombre, "10", true},   {11, TGenreSymbole::Nombre, "11", false},
    };
    for (const Cas& c : cas) {
        const TSymboleSemaine s = E.SymboleSemaine(c.semaine);
        EXPECT_EQ(int(s.Genre), int(c.genre)) << "week " << c.semaine;
        EXPECT_EQ(s.Texte, QString::fromLatin1(c.texte)) << "week " << c.semaine;
        EXPECT_EQ(s.Verrou, c.verrou) << "week " << c.semaine;
    }
    // Without numbers: the lock alone, else the week's character.
    E.SetOptions({Ocd_Textes});
    E.TexteDomaine = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(int(E.SymboleSemaine(30).Genre), int(TGenreSymbole::Aucun));
    EXPECT_TRUE(E.SymboleSemaine(30).Verrou);
    EXPECT_EQ(E.SymboleSemaine(11).Texte, QStringLiteral("k"));
    EXPECT_EQ(int(E.SymboleSemaine(40).Genre), int(TGenreSymbole::Aucun)) << "beyond the text";
    // With the form's colours: only the notes and the calendar week; no lock.
    E.AvecCouleursParametrables = true;
    E.SetOptions({Ocd_Nombres});
    E.DomaineMemo = Semaines({{9, 10}});
    E.DomaineMemoBlanc = Semaines({{10, 10}});
    EXPECT_EQ(int(E.SymboleSemaine(9).Genre), int(TGenreSymbole::Memo));
    EXPECT_EQ(int(E.SymboleSemaine(10).Genre), int(TGenreSymbole::MemoBlanc));
    EXPECT_EQ(int(E.SymboleSemaine(1).Genre), int(TGenreSymbole::Aucun)) << "the letters are not drawn";
    E.SemainesCalendaires = true;
    EXPECT_EQ(E.SymboleSemaine(1).Texte, QStringLiteral("36"));
    EXPECT_FALSE(E.SymboleSemaine(30).Verrou);

    // Painted: a red cross and a hatched week differ from a plain one.
    E.AvecCouleursParametrables = false;
    E.SetOptions({});
    E.DomaineHachure = Semaines({{15, 15}});
    E.DomaineSuggere = Semaines({{17, 17}});
    const QImage image = E.Grille()->grab().toImage();
    // A suggested week: pale green from one pixel inside its outline.
    const QRect suggeree = E.Grille()->RectSemaine(17);
    EXPECT_EQ(image.pixel(suggeree.left() + 1, suggeree.center().y()), qRgb(0xC9, 0xFF, 0xC9));
    EXPECT_NE(image.pixel(suggeree.left(), suggeree.center().y()), qRgb(0xC9, 0xFF, 0xC9));
    auto couleurs = [&](int w) {
        std::set<QRgb> c;
        const QRect r = E.Grille()->RectSemaine(w).adjusted(2, 2, -2, -2);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) c.insert(image.pixel(x, y));
        return c.size();
    };
    EXPECT_EQ(couleurs(16), 1u);
    EXPECT_GT(couleurs(15), 1u);
    EXPECT_GT(couleurs(4), 1u);
}

TEST_F(Editeur, CalendarWeeksAcrossTheYearChange) {
    struct Cas {
        TDateTime premier;
        int semaine;
        bool calendaires, unChiffre;
        const char* texte;
    };
    const Cas cas[] = {
        {EncodeDate(2025, 9, 1), 1, false, false, "1"},   {EncodeDate(2025, 9, 1), 1, true, false, "36"},
        {EncodeDate(2025, 9, 1), 17, true, false, "52"},  {EncodeDate(2025, 9, 1), 18, true, false, "1"},
        {EncodeDate(2025, 9, 1), 52, true, false, "35"},  {EncodeDate(2025, 9, 1), 17, true, true, "2"},
        // A year of 53 calendar weeks: 28 December 2020 is in week 53.
        {EncodeDate(2020, 8, 31), 18, true, false, "53"}, {EncodeDate(2020, 8, 31), 19, true, false, "1"},
        {EncodeDate(2020, 8, 31), 12, false, true, "2"},
    };
    for (const Cas& c : cas) {
        E.SetPremierJour(c.premier);
        E.SemainesCalendaires = c.calendaires;
        E.Sur1Chiffre = c.unChiffre;
        EXPECT_EQ(E.TexteNombreSemaine(c.semaine), QString::fromLatin1(c.texte)) << c.semaine;
    }
    E.SurAccederValeurCellule = [](TVqSkinCustomDomaine*, int w) { return QStringLiteral("v%1").arg(w); };
    E.Sur1Chiffre = false;
    EXPECT_EQ(E.TexteNombreSemaine(4), QStringLiteral("v4"));
}

TEST_F(Editeur, ValueFieldKeepsItsBounds) {
    E.SetEditionValeur(true);
    E.resize(600, 40);
    ASSERT_TRUE(E.ChampValeur()->isVisible());
    EXPECT_EQ(E.ChampValeur()->geometry().right() + 1, E.Grille()->x() - 1);
    int horsBornes = 0, post = 0;
    E.SurSaisieValeurHorsInterval = [&](TVqSkinCustomDomaine*) { ++horsBornes; };
    E.SurPostModificationDomaine = [&](TVqSkinCustomDomaine*) { ++post; };
    auto taper = [&](const QString& ATexte) {
        QTimer::singleShot(0, [ATexte] {
            QWidget* champ = QApplication::focusWidget();
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, ATexte);
            QTest::keyClick(champ, Qt::Key_Return);
        });
    };
    struct Cas {
        int min, max, depart;
        const char* tape;
        int valeur;
        int horsBornes;
    };
    const Cas cas[] = {
        {1, 52, 10, "60", 10, 1}, {1, 52, 10, "0", 10, 1}, {1, 52, 10, "52", 52, 0},
        {-1, 52, 10, "0", 0, 0},  {5, -1, 10, "500", 500, 0}, {1, 52, -1, "999", -1, 0},
    };
    for (const Cas& c : cas) {
        E.SetValeurMinimale(c.min);
        E.SetValeurMaximale(c.max);
        E.SetValeur(c.depart);
        horsBornes = post = 0;
        taper(QString::fromLatin1(c.tape));
        QTest::mouseClick(E.ChampValeur(), Qt::LeftButton, {}, E.ChampValeur()->rect().center());
        EXPECT_EQ(E.Valeur(), c.valeur) << c.tape;
        EXPECT_EQ(horsBornes, c.horsBornes) << c.tape;
        EXPECT_EQ(post, 1) << c.tape;
    }
    EXPECT_EQ(E.TexteValeur(), QStringLiteral("xxx")) << "a negative value";
    // A bound moves the value inside; equal bounds accept no input.
    E.SetValeur(40);
    E.SetValeurMaximale(30);
    EXPECT_EQ(E.Valeur(), 30);
    EXPECT_EQ(E.TexteValeur(), QStringLiteral("30"));
    E.SetValeurMinimale(30);
    EXPECT_FALSE(E.ValeurEditable());
    post = 0;
    QTest::mouseClick(E.ChampValeur(), Qt::LeftButton, {}, E.ChampValeur()->rect().center());
    EXPECT_EQ(post, 0);
    EXPECT_FALSE(SaisieDynamiqueEnCours());
}

TEST_F(Editeur, ButtonAndLockAreasBesideTheGrid) {
    E.resize(600, 40);
    std::vector<std::string> journal;
    E.OnClick = [&](TVqSkinCustomDomaine*) { journal.push_back("clic"); };
    E.SurAvantTexteBouton = [&](TVqSkinCustomDomaine* D) { D->TexteBouton = QStringLiteral("Périodes"); };
    E.SetSurBouton([&](TVqSkinCustomDomaine*) { journal.push_back("bouton"); });
    ASSERT_TRUE(E.PanneauBouton()->isVisible());
    EXPECT_FALSE(E.PanneauVerrou()->isVisible());
    // Whole cells, then the button panel takes the rest.
    EXPECT_EQ(E.Grille()->width(), (600 - 70 - 1) / 52 * 52 + 2);
    EXPECT_EQ(E.PanneauBouton()->x(), E.Grille()->geometry().right() + 1);
    EXPECT_EQ(E.PanneauBouton()->geometry().right() + 1, 600);
    E.SetSurVerrou([&](TVqSkinCustomDomaine*) { journal.push_back("verrou"); });
    ASSERT_TRUE(E.PanneauVerrou()->isVisible());
    const int verrou = E.BoutonVerrou()->width();
    EXPECT_EQ(E.Grille()->width(), (600 - 70 - verrou - 1) / 52 * 52 + 2);
    EXPECT_EQ(E.PanneauBouton()->width(), 70);
    EXPECT_EQ(E.PanneauVerrou()->x(), E.PanneauBouton()->geometry().right() + 1 + 6);

    QTest::mouseClick(E.Bouton(), Qt::LeftButton, {}, E.Bouton()->rect().center());
    QTest::mouseClick(E.BoutonVerrou(), Qt::LeftButton, {}, E.BoutonVerrou()->rect().center());
    EXPECT_EQ(journal, (std::vector<std::string>{"clic", "bouton", "clic", "verrou"}));
    // Without a modifiable week the button is off.
    EXPECT_TRUE(E.Bouton()->isEnabled());
    E.DomaineModifiable = TypeDomaine();
    E.ActualiserBouton();
    EXPECT_FALSE(E.Bouton()->isEnabled());
}

TEST_F(Editeur, LabelEditGivesTheLabelItsText) {
    QLineEdit suivant(&E);
    suivant.setGeometry(0, 0, 1, 1);
    suivant.show();
    E.SetLibelle(QStringLiteral("Semaines"));
    E.SetLibelleEditable(true);
    E.resize(600, 40);
    ASSERT_TRUE(E.EditLibelle()->isVisible());
    EXPECT_EQ(E.EditLibelle()->text(), QStringLiteral("Semaines"));
    int modifications = 0;
    E.SurModificationLibelle = [&](TVqSkinCustomDomaine*) { ++modifications; };
    QApplication::setActiveWindow(&E);
    E.EditLibelle()->setFocus();
    E.EditLibelle()->selectAll();
    QTest::keyClicks(E.EditLibelle(), QStringLiteral("Vacances"));
    EXPECT_EQ(E.Libelle(), QStringLiteral("Semaines")) << "taken when the edit is left";
    // Enter moves on like Tab.
    QTest::keyClick(E.EditLibelle(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(E.EditLibelle()->hasFocus());
    EXPECT_EQ(E.Libelle(), QStringLiteral("Vacances"));
    EXPECT_EQ(modifications, 1);
}

TEST_F(Editeur, HintLabelStaysEnabledAndMonthSeparators) {
    E.SetLibelle(QStringLiteral("Semaines"));
    E.SetHintLibelle(QStringLiteral("Semaines exportées"));
    E.SetSurBouton([](TVqSkinCustomDomaine*) {});
    E.SetEnabledWithHintLibelle(false);
    EXPECT_TRUE(E.PanneauLibelle()->isEnabled()) << "the label still shows its hint";
    EXPECT_EQ(E.PanneauLibelle()->toolTip(), QStringLiteral("Semaines exportées"));
    for (QWidget* w : {static_cast<QWidget*>(E.Grille()), static_cast<QWidget*>(E.BandeMois()), E.PanneauBouton(),
                       static_cast<QWidget*>(E.ChampValeur())})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(E.Bouton()->isEnabled());
    const int32_t avant = CompterSemainesDomaine(E.Domaine);
    Glisser(3, 6);
    EXPECT_EQ(CompterSemainesDomaine(E.Domaine), avant) << "a disabled grid takes no gesture";
    E.SetEnabledWithHintLibelle(true);
    EXPECT_TRUE(E.Grille()->isEnabled());
    EXPECT_TRUE(E.Bouton()->isEnabled());
    E.SetEditionDomaine(false);
    EXPECT_FALSE(E.Grille()->isVisible());
    EXPECT_FALSE(E.PanneauBouton()->isVisible());
    E.SetEditionDomaine(true);
    EXPECT_TRUE(E.Grille()->isVisible() && E.PanneauBouton()->isVisible());

    // Without month names, a thin strip of separators under the grid.
    E.SetSeparateursMois(true);
    EXPECT_TRUE(E.BandeMois()->isVisible());
    EXPECT_EQ(E.BandeMois()->geometry(), QRect(1, E.height() - 7, E.width() - 2, 6));
    EXPECT_LT(E.Grille()->geometry().bottom(), E.BandeMois()->y()) << "the grid above the strip";
    // With the months' names too, and the label beside the grid.
    E.SetInfosMois(true);
    EXPECT_LT(E.Grille()->geometry().bottom(), E.BandeMois()->y());
    EXPECT_LT(E.PanneauLibelle()->geometry().bottom(), E.BandeMois()->y());
}

// The months strip is as high as its font's text plus 4, the periods strip at least as high as
// its font's text; the other fonts go to their parts.
TEST_F(Editeur, TheStripsFontsSetTheirHeights) {
    E.resize(521, 120);
    E.SetInfosMois(true);
    QFont grande(QStringLiteral("Arial"));
    grande.setPixelSize(20);
    E.SetFontInfosMois(grande);
    EXPECT_EQ(E.BandeMois()->height(), QFontMetrics(grande).height() + 4);
    E.SetModeEdition(mePeriode);
    E.SetFontInfosPeriodes(grande);
    EXPECT_GE(E.BandePeriodes()->height(), QFontMetrics(grande).height());
    QFont petite(QStringLiteral("Arial"));
    petite.setPixelSize(9);
    E.SetFontNombres(petite);
    E.SetFontLibelle(petite);
    EXPECT_EQ(E.Grille()->font(), petite);
    EXPECT_EQ(E.PanneauLibelle()->font(), petite);
    EXPECT_EQ(E.EditLibelle()->font(), petite);
}
