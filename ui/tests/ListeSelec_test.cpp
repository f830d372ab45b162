// The selection list over a small provider of pupils, and the selection window around it.

#include "ui/controls/CanevasListe.h"
#include "ui/controls/TlxPanel.h"
#include "ui/controls/VqFlatBoutonImage.h"
#include "ui/controls/VqListeSelec.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/controls/VqbsSkinButton.h"
#include "ui/formes/VqSelec.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class TContenuEssai : public TContenuSelec {
public:
    std::vector<QString> Noms{QStringLiteral("Arnaud"), QStringLiteral("Bertin"), QStringLiteral("Carrel"),
                              QStringLiteral("Dumas"), QStringLiteral("Éric"), QStringLiteral("Fabre")};
    std::vector<uint8_t> Defauts = std::vector<uint8_t>(6, cNonCoche);
    std::set<std::pair<int32_t, int32_t>> Incompatibles;
    int Acceptations = 0;
    bool RienAMontrer = false;
    std::vector<int32_t> Trouves;
    TListeSelec* Liste = nullptr;

    bool Accepter(TListeSelec*, const TypeEnsembleInteger&, const TypeEnsembleInteger&) override {
        ++Acceptations;
        return true;
    }
    int Charger(TListeSelec* L, TypeEnsembleInteger& S, TypeEnsembleInteger& D, int32_t& N, bool AGarder) override {
        Liste = L;
        if (RienAMontrer) return 1;
        N = int32_t(Noms.size());
        if (!AGarder) S = D = {};
        return 0;
    }
    uint8_t EtatParDefaut(TListeSelec*, int32_t E) override { return size_t(E) < Defauts.size() ? Defauts[size_t(E)] : cNonCoche; }
    uint8_t EtatGlobal(TListeSelec* L) override {
        int coches = 0;
        for (int32_t e = 0; e < int32_t(Noms.size()); ++e) coches += L->EtatElement(e) == cCoche;
        return coches == 0 ? cNonCoche : coches == int(Noms.size()) ? cCocheEntete : cGris;
    }
    bool BasculerTout(TListeSelec*, uint8_t AEtat, TypeEnsembleInteger& AElements) override {
        AElements = {};
        if (AEtat != cCocheEntete)
            for (int32_t e = 0; e < int32_t(Noms.size()); ++e) AElements.Add(e);
        return true;
    }
    bool EstCompatible(TListeSelec*, int32_t A, int32_t B) override {
        return !Incompatibles.count({A, B}) && !Incompatibles.count({B, A});
    }
    void Texte(TListeSelec*, int32_t, int32_t E, bool&, QString& T) override { T = Noms[size_t(E)]; }
    void TexteEntete(TListeSelec*, int32_t, QString& T) override { T = QStringLiteral("Élève"); }
    std::vector<std::pair<int, int32_t>> Editions; // mode, element
    bool ModificationPermise = true;
    int Editer(TListeSelec*, int AMode, int32_t AElement, int32_t, const QRect&) override {
        Editions.push_back({AMode, AElement});
        if (AMode == 1) {
            Noms[size_t(AElement)] += QStringLiteral(" (modifié)");
            return 1;
        }
        if (AMode != 2) return 0;
        Noms.push_back(QStringLiteral("Nouvel élève"));
        Defauts.push_back(cNonCoche);
        return 1;
    }
    bool Supprimer(TListeSelec*, const TypeEnsembleInteger& E) override {
        std::vector<int32_t> elements;
        for (int32_t e : E) elements.push_back(e);
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) Noms.erase(Noms.begin() + *it);
        return true;
    }
    void ElementTrouve(TListeSelec*, int32_t E) override { Trouves.push_back(E); }
    bool ModificationElement(TListeSelec*, int APhase, int32_t) override { return APhase == 2 ? ModificationPermise : APhase == 1; }
};

struct TContainerEssai : IContainerListeSelec {
    std::vector<std::string> Appels;
    void ListeModifiee(TListeSelec*) override { Appels.push_back("modifiee"); }
    void ListeValidee(TListeSelec*, int C) override { Appels.push_back("validee " + std::to_string(C)); }
    void ElementNotifie(TListeSelec*, int G, int32_t) override { Appels.push_back("notifie " + std::to_string(G)); }
    void Occupee(TListeSelec*, bool O) override { Appels.push_back(O ? "occupee" : "libre"); }
    void RedimensionnerListe(TListeSelec* L, int W, int H) override { L->resize(W, H); }
    bool A(const std::string& AAppel) const { return std::find(Appels.begin(), Appels.end(), AAppel) != Appels.end(); }
};

// The second press of a double click, as the system delivers it.
void DoubleClic(QWidget* AVue, QPoint APoint) {
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(APoint), AVue->mapToGlobal(QPointF(APoint)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(AVue, &dbl);
    QTest::mouseRelease(AVue, Qt::LeftButton, {}, APoint);
}

struct TEssaiSelec {
    explicit TEssaiSelec(OptionsListeSelec AOptions) {
        Liste = std::make_unique<TListeSelec>(nullptr, &Container);
        Liste->DefinirLignesFixes({1.0});
        Liste->ColonnesCreation = {0};
        Liste->ColonnesEditables = {0};
        EXPECT_TRUE(Liste->Ouvrir(&Contenu, AOptions));
        Liste->show();
        QApplication::processEvents();
    }
    TTlxStringList& L() const { return *Liste->ListeChoix()->Liste(); }
    // The centre of an element's cell (column 0 is the check column in a check list).
    QPoint Cellule(int32_t AElement, int ACol = 0) const {
        return L().RectangleCellule(ACol, AElement + L().FixedRows()).center();
    }
    void Cliquer(int32_t AElement, int ACol = 0) { QTest::mouseClick(L().viewport(), Qt::LeftButton, {}, Cellule(AElement, ACol)); }
    std::vector<uint8_t> Etats() const {
        std::vector<uint8_t> etats;
        for (int32_t e = 0; e < Liste->NombreElements(); ++e) etats.push_back(Liste->EtatElement(e));
        return etats;
    }

    TContenuEssai Contenu;
    TContainerEssai Container;
    std::unique_ptr<TListeSelec> Liste;
};

} // namespace

TEST(ListeSelec, TicksFollowEachElementsDefaultState) {
    // Element defaults unticked, ticked and grey; clicks on the check cell → state and sets.
    struct TCas {
        uint8_t Defaut;
        int Clics;
        uint8_t Etat;
        bool DansCoches, DansDecoches;
    };
    const TCas cas[] = {
        {cNonCoche, 1, cCoche, true, false}, {cNonCoche, 2, cNonCoche, false, false},
        {cCoche, 1, cNonCoche, false, true}, {cCoche, 2, cCoche, false, false},
        {cGris, 1, cCoche, true, false},     {cGris, 2, cNonCoche, false, true},
    };
    for (const TCas& c : cas) {
        TEssaiSelec e(OptionsListeSelec{olsCases});
        e.Contenu.Defauts[2] = c.Defaut;
        e.Liste->SetSelection(e.Liste->GetSelection());
        EXPECT_EQ(e.Liste->EtatElement(2), c.Defaut);
        for (int i = 0; i < c.Clics; ++i) e.Cliquer(2);
        EXPECT_EQ(e.Liste->EtatElement(2), c.Etat) << int(c.Defaut) << " × " << c.Clics;
        EXPECT_EQ(e.Liste->Coches().Contains(2), c.DansCoches) << int(c.Defaut) << " × " << c.Clics;
        EXPECT_EQ(e.Liste->Decoches().Contains(2), c.DansDecoches) << int(c.Defaut) << " × " << c.Clics;
        EXPECT_TRUE(e.Container.A("modifiee"));
    }
}

TEST(ListeSelec, TickingAnElementUnticksTheIncompatibleOnes) {
    TEssaiSelec e(OptionsListeSelec{olsCases});
    e.Contenu.Incompatibles = {{1, 3}};
    e.Contenu.Defauts[3] = cCoche; // ticked by default: unticking puts it among the unticked
    e.Cliquer(0);
    e.Cliquer(1);
    EXPECT_EQ(e.Etats(), (std::vector<uint8_t>{cCoche, cCoche, cNonCoche, cNonCoche, cNonCoche, cNonCoche}));
    EXPECT_TRUE(e.Liste->Decoches().Contains(3));
    e.Cliquer(3);
    EXPECT_EQ(e.Liste->EtatElement(3), cCoche);
    EXPECT_EQ(e.Liste->EtatElement(1), cNonCoche) << "and the other way round";
}

TEST(ListeSelec, HeaderCheckCellTicksAllThenNone) {
    TEssaiSelec e(OptionsListeSelec{olsCases});
    e.L().viewport()->repaint();
    ASSERT_EQ(e.Liste->LigneEnteteCoche(), 0);
    const QPoint entete = e.L().RectangleCellule(0, 0).center();
    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, entete);
    EXPECT_EQ(e.Etats(), std::vector<uint8_t>(6, cCoche));
    EXPECT_EQ(e.Liste->EtatElement(-1), cCocheEntete);
    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, entete);
    EXPECT_EQ(e.Etats(), std::vector<uint8_t>(6, cNonCoche));
    EXPECT_EQ(e.Liste->EtatElement(-1), cNonCoche);
    e.Cliquer(4);
    EXPECT_EQ(e.Liste->EtatElement(-1), cGris);
}

TEST(ListeSelec, TypedSearch) {
    // Progressive: the first text not below the typed one, accents and case aside; beyond
    // every text, the first element. Otherwise: a text that begins with it.
    struct TCas {
        bool Progressive;
        const char* Texte;
        int32_t Ligne;
    };
    const TCas cas[] = {{true, "du", 4}, {true, "E", 5}, {true, "eri", 5}, {true, "zz", 1}, {true, "c", 3},
                        {false, "fab", 6}, {false, "zz", -1}, {false, "ar", 1}};
    TEssaiSelec e(OptionsListeSelec{});
    for (const TCas& c : cas) {
        e.Liste->DefinirRecherche(c.Progressive, 0, -1);
        EXPECT_EQ(e.Liste->Rechercher(QString::fromUtf8(c.Texte)), c.Ligne) << c.Texte;
    }
    // Typed on the list: the line found is selected.
    e.L().setFocus();
    e.Liste->DefinirRecherche(true, 0, -1);
    QTest::keyClicks(&e.L(), QStringLiteral("du"));
    EXPECT_TRUE(e.Liste->Coches().Contains(3));

    TEssaiSelec cases(OptionsListeSelec{olsCases});
    cases.Liste->DefinirRecherche(true, 0, -1);
    EXPECT_EQ(cases.Liste->Rechercher(QStringLiteral("fa")), -1) << "a check list selects no row";
    EXPECT_EQ(cases.Contenu.Trouves, std::vector<int32_t>{5});
    TEssaiSelec sans(OptionsListeSelec{olsSansRecherche});
    EXPECT_EQ(sans.Liste->Rechercher(QStringLiteral("du")), -1);
}

TEST(ListeSelec, CreationFromTheCreationLineAndDeletion) {
    TEssaiSelec e(OptionsListeSelec{olsCreation, olsToucheSuppr});
    ASSERT_EQ(e.L().FixedRows(), 2);
    QTest::mouseClick(e.L().viewport(), Qt::LeftButton, {}, e.L().RectangleCellule(0, 1).center());
    EXPECT_EQ(e.Liste->NombreElements(), 7);
    EXPECT_EQ(e.L().RowCount(), 9);
    const std::vector<std::string> attendus{"occupee", "notifie 0"};
    ASSERT_GE(e.Container.Appels.size(), 2u);
    EXPECT_EQ(e.Container.Appels.front(), "occupee");
    EXPECT_TRUE(e.Container.A("notifie 0"));
    EXPECT_EQ(e.Container.Appels.back(), "libre");

    e.Container.Appels.clear();
    e.Cliquer(1);
    ASSERT_TRUE(e.Liste->Coches().Contains(1));
    e.L().setFocus();
    QTest::keyClick(&e.L(), Qt::Key_Delete);
    EXPECT_EQ(e.Liste->NombreElements(), 6);
    EXPECT_EQ(e.Contenu.Noms[1], QStringLiteral("Carrel"));
    EXPECT_TRUE(e.Container.A("notifie 2"));
    EXPECT_EQ(e.Container.Appels.back(), "libre");
    EXPECT_EQ(e.Liste->Coches().FCount, 0);
}

TEST(ListeSelec, ModificationOfTheSelectedElement) {
    TEssaiSelec e(OptionsListeSelec{olsModification});
    e.L().setFocus();
    QTest::keyClick(&e.L(), Qt::Key_F2);
    EXPECT_TRUE(e.Contenu.Editions.empty()) << "nothing selected";
    e.Cliquer(4);
    e.Contenu.ModificationPermise = false;
    QTest::keyClick(&e.L(), Qt::Key_F2);
    EXPECT_TRUE(e.Contenu.Editions.empty()) << "refused by the provider";
    e.Contenu.ModificationPermise = true;
    QTest::keyClick(&e.L(), Qt::Key_F2);
    EXPECT_EQ(e.Contenu.Editions, (std::vector<std::pair<int, int32_t>>{{1, 4}}));
    EXPECT_EQ(e.Contenu.Noms[4], QStringLiteral("Éric (modifié)"));
    EXPECT_EQ(std::count(e.Container.Appels.begin(), e.Container.Appels.end(), "occupee"), 1);
    EXPECT_EQ(std::count(e.Container.Appels.begin(), e.Container.Appels.end(), "libre"), 1);
    EXPECT_TRUE(e.Container.A("notifie 1"));
    EXPECT_TRUE(e.Liste->Coches().Contains(4)) << "the selection kept through the reload";
}

TEST(ListeSelec, ClickOnAnEditableColumnEditsInsteadOfTicking) {
    TEssaiSelec e(OptionsListeSelec{olsCases, olsModification});
    e.Liste->ColonnesClicEdition = {0};
    e.Cliquer(2, 1);
    EXPECT_EQ(e.Contenu.Editions, (std::vector<std::pair<int, int32_t>>{{0, 2}}));
    EXPECT_EQ(e.Liste->EtatElement(2), cNonCoche);
    e.Cliquer(2, 0);
    EXPECT_EQ(e.Liste->EtatElement(2), cCoche) << "the check cell still ticks";
}

TEST(ListeSelec, DoubleClickValidates) {
    {
        TEssaiSelec e(OptionsListeSelec{});
        e.Cliquer(2);
        DoubleClic(e.L().viewport(), e.Cellule(2));
        EXPECT_EQ(e.Liste->Coches().FCount, 1);
        EXPECT_EQ(e.Contenu.Acceptations, 1);
        EXPECT_TRUE(e.Container.A("validee 0"));
    }
    // A check list: only the double click that follows the first tick within the system's time.
    for (const auto& [ecart, valide] : {std::pair{10, true}, std::pair{QApplication::doubleClickInterval() + 1, false}}) {
        TEssaiSelec e(OptionsListeSelec{olsCases});
        int64_t maintenant = 1000;
        e.Liste->Horloge = [&maintenant] { return maintenant; };
        QTest::mousePress(e.L().viewport(), Qt::LeftButton, {}, e.Cellule(2));
        QTest::mouseRelease(e.L().viewport(), Qt::LeftButton, {}, e.Cellule(2));
        maintenant += ecart;
        DoubleClic(e.L().viewport(), e.Cellule(2));
        EXPECT_EQ(e.Contenu.Acceptations, valide ? 1 : 0) << ecart;
    }
}

TEST(Selec, PlacedBesideItsReferenceInsideTheArea) {
    const QRect zone(0, 0, 1000, 800);
    const QSize taille(200, 300);
    struct TCas {
        QRect Reference;
        QRect Attendu;
    };
    const TCas cas[] = {
        {{100, 100, 50, 20}, {155, 125, 200, 300}},  // room right and below
        {{900, 100, 50, 20}, {800, 125, 200, 300}},  // right edge: moved left
        {{100, 700, 50, 20}, {155, 500, 200, 300}},  // bottom edge: moved up
        {{900, 700, 50, 20}, {800, 395, 200, 300}},  // corner, taller than wide: above it
        {{900, 780, 50, 20}, {800, 475, 200, 300}},  // corner
        {{900, 100, 50, 690}, {800, 0, 200, 300}},   // corner, top clamped
    };
    for (const TCas& c : cas) {
        const QRect place = PlacerPresDeReference(c.Reference, taille, zone);
        EXPECT_EQ(place, c.Attendu) << c.Reference.x() << "," << c.Reference.y();
        EXPECT_TRUE(zone.contains(place)) << c.Reference.x() << "," << c.Reference.y();
    }
    // Wider than high in the corner: left of the reference.
    EXPECT_EQ(PlacerPresDeReference({900, 700, 50, 20}, {300, 200}, zone), QRect(595, 600, 300, 200));
    // Higher than the area: shrunk under its top, 20 at least.
    EXPECT_EQ(PlacerPresDeReference({100, 700, 50, 20}, {200, 900}, zone), QRect(155, 0, 200, 800));
}

TEST(Selec, WindowNearEachScreenEdgeStaysInside) {
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint coin : {zone.topLeft(), zone.topRight(), zone.bottomLeft(), zone.bottomRight(), zone.center()}) {
        TContenuEssai contenu;
        auto* fenetre = new TVqSelec(nullptr, QStringLiteral("Choix"), nullptr, QRect(coin - QPoint(10, 10), QSize(20, 20)));
        EXPECT_EQ(fenetre->Executer(&contenu, ModesSelec{msNonBloquant, msResteOuvert}, OptionsListeSelec{}), 0);
        EXPECT_TRUE(zone.contains(fenetre->geometry())) << coin.x() << "," << coin.y();
        fenetre->Terminer(2);
        QApplication::processEvents();
    }
}

TEST(Selec, ValidatedCancelledAndAbortedResults) {
    {
        TContenuEssai contenu;
        contenu.RienAMontrer = true;
        TVqSelec fenetre(nullptr, QStringLiteral("Choix"), nullptr, QRect());
        EXPECT_EQ(fenetre.Executer(&contenu, ModesSelec{msResteOuvert}, OptionsListeSelec{}), 3);
        EXPECT_FALSE(fenetre.isVisible());
    }
    {
        TContenuEssai contenu;
        TVqSelec fenetre(nullptr, QStringLiteral("Choix"), nullptr, QRect(100, 100, 20, 20));
        QTimer::singleShot(0, &fenetre, [&] { fenetre.BoutonFermer()->click(); });
        EXPECT_EQ(fenetre.Executer(&contenu, ModesSelec{msResteOuvert}, OptionsListeSelec{}), 2);
    }
    {
        TContenuEssai contenu;
        TVqSelec fenetre(nullptr, QStringLiteral("Choix"), nullptr, QRect(100, 100, 20, 20));
        QTimer::singleShot(0, &fenetre, [&] {
            TTlxStringList& L = *fenetre.Liste()->ListeChoix()->Liste();
            EXPECT_FALSE(fenetre.BoutonValider()->isEnabled());
            // Typed while the focus is on a button: the list searches.
            fenetre.BoutonFermer()->setFocus();
            QTest::keyClicks(fenetre.BoutonFermer(), QStringLiteral("ca"));
            EXPECT_TRUE(fenetre.Liste()->Coches().Contains(2));
            EXPECT_TRUE(fenetre.BoutonValider()->isEnabled());
            DoubleClic(L.viewport(), L.RectangleCellule(0, 2 + L.FixedRows()).center());
        });
        EXPECT_EQ(fenetre.Executer(&contenu, ModesSelec{msResteOuvert}, OptionsListeSelec{}), 1);
        EXPECT_EQ(contenu.Acceptations, 1);
    }
}

TEST(Selec, TheWheelTurnedOnAButtonScrollsTheList) {
    TContenuEssai contenu;
    for (int i = 0; i < 40; ++i) contenu.Noms.push_back(QStringLiteral("Nom %1").arg(i));
    contenu.Defauts.resize(contenu.Noms.size(), cNonCoche);
    auto& fenetre = *new TVqSelec(nullptr, QStringLiteral("Choix"), nullptr, QRect(100, 100, 20, 20));
    ASSERT_EQ(fenetre.Executer(&contenu, ModesSelec{msNonBloquant, msResteOuvert}, OptionsListeSelec{}), 0);
    TTlxStringList& L = *fenetre.Liste()->ListeChoix()->Liste();
    const int32_t haut = L.TopRow();
    const auto tourner = [&](QWidget* ACible, int ADelta) {
        const QPointF centre = QPointF(ACible->rect().center());
        QWheelEvent roue(centre, ACible->mapToGlobal(centre), {}, QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(ACible, &roue);
    };
    tourner(fenetre.BoutonFermer(), -120);
    EXPECT_EQ(L.TopRow(), haut + 1);
    tourner(&fenetre, 120);
    EXPECT_EQ(L.TopRow(), haut);
    fenetre.Terminer(2); // frees itself
    QApplication::processEvents();
}

TEST(ListeSelec, RightClickAndContextMenuGoToTheCaller) {
    TEssaiSelec e(OptionsListeSelec{olsCases});
    std::vector<std::pair<int32_t, int32_t>> clics;
    e.Liste->SurClicDroit = [&](TListeSelec*, int32_t AElement, int32_t AColonne) { clics.push_back({AElement, AColonne}); };
    QTest::mouseClick(e.L().viewport(), Qt::RightButton, {}, e.Cellule(2, 1));
    QTest::mouseClick(e.L().viewport(), Qt::RightButton, {}, e.Cellule(-1, 0));
    EXPECT_EQ(clics, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {-1, -1}}));
    EXPECT_EQ(e.Liste->EtatElement(2), cNonCoche) << "a right press ticks nothing";
    e.Cliquer(4);
    int menus = 0;
    e.Liste->SurMenuContextuel = [&](TListeSelec*, const TypeEnsembleInteger& C, const TypeEnsembleInteger&) -> TVqPopupMenu* {
        EXPECT_TRUE(C.Contains(4));
        ++menus;
        return nullptr;
    };
    QContextMenuEvent menu(QContextMenuEvent::Mouse, e.Cellule(1), e.L().viewport()->mapToGlobal(e.Cellule(1)));
    QApplication::sendEvent(e.L().viewport(), &menu);
    EXPECT_EQ(menus, 1);
}

TEST(ListeSelec, ColumnsDeclaredThenFittedToTheFrame) {
    TContainerEssai container;
    TListeSelec liste(nullptr, &container);
    liste.DefinirColonnes({1, 2, 3}, {1, 1, 1});
    EXPECT_EQ(liste.LargeursColonnes(), (std::vector<int32_t>{10, 10, 10})) << "at least 10 pixels";
    ASSERT_TRUE(liste.AjusterLargeurColonnes(liste.LargeurFixe() + 100, false, 0));
    EXPECT_EQ(liste.LargeursColonnes(), (std::vector<int32_t>{33, 33, 34})) << "the rest to the last share";
    EXPECT_FALSE(liste.AjusterLargeurColonnes(liste.LargeurFixe() + 20, false, 0));
    EXPECT_EQ(liste.LargeursColonnes(), (std::vector<int32_t>{33, 33, 34})) << "a share under 10 pixels changes nothing";

    liste.DefinirColonnes({1, 2, 3}, {0, -40, 0});
    EXPECT_EQ(liste.LargeursColonnes(), (std::vector<int32_t>{33, -40, 34})) << "a zero keeps the former width";
    liste.setMinimumWidth(liste.LargeurFixe() + 200);
    liste.DefinirColonnes({1, 2, 3}, {50, -40, 50});
    EXPECT_EQ(liste.LargeursColonnes(), (std::vector<int32_t>{50, -40, 110})) << "the last share fills the minimum width";
    EXPECT_EQ(liste.width(), liste.minimumWidth());
}

TEST(ListeSelec, SortCursorsOfTheListReachTheProvider) {
    struct TContenuTri : TContenuEssai {
        std::vector<std::pair<int32_t, int32_t>> Tris;
        int Chargements = 0;
        void TriModifie(TListeSelec*, int32_t A, int32_t B) override { Tris.push_back({A, B}); }
        int Charger(TListeSelec* L, TypeEnsembleInteger& S, TypeEnsembleInteger& D, int32_t& N, bool AGarder) override {
            ++Chargements;
            return TContenuEssai::Charger(L, S, D, N, AGarder);
        }
    } contenu;
    TContainerEssai container;
    TListeSelec liste(nullptr, &container);
    liste.DefinirColonnes({7, 8}, {100, 100});
    liste.SetColonnesTri(8, -1);
    ASSERT_TRUE(liste.Ouvrir(&contenu, OptionsListeSelec{olsCases}));
    EXPECT_EQ(contenu.Tris, (std::vector<std::pair<int32_t, int32_t>>{{8, -1}})) << "told before the first load";
    TVqSkinListe& vue = *liste.ListeChoix();
    EXPECT_EQ(vue.GetNomColParNumTri(1), QStringLiteral("TListeSelec_8"));
    // The user puts level 1 on the other column: the provider is told, the list reloaded.
    const int chargements = contenu.Chargements;
    vue.SetNomColParNumTri(1, QStringLiteral("TListeSelec_7"));
    vue.SurTrierColonnes(&vue, cTri1);
    EXPECT_EQ(contenu.Tris.back(), (std::pair<int32_t, int32_t>{7, -1}));
    EXPECT_EQ(contenu.Chargements, chargements + 1);
    // On the check column, which is no column of the elements: the cursor goes back.
    vue.SetNomColParNumTri(1, QStringLiteral("Check"));
    vue.SurTrierColonnes(&vue, cTri1);
    EXPECT_EQ(liste.ColonneTri(1), 7);
    EXPECT_EQ(vue.GetNomColParNumTri(1), QStringLiteral("TListeSelec_7"));
}

TEST(ListeSelec, SortChoicePanelAboveTheList) {
    TEssaiSelec e(OptionsListeSelec{});
    const int hauteur = e.Liste->height();
    EXPECT_TRUE(e.Liste->PanelTri()->isHidden()) << "no entries, no panel";
    std::vector<int> choix;
    e.Liste->DefinirChoixTri({QStringLiteral("Classe"), QStringLiteral("Option")}, 1,
                             [&](TListeSelec* L, int AEntree) {
                                 EXPECT_EQ(L, e.Liste.get());
                                 choix.push_back(AEntree);
                             });
    EXPECT_FALSE(e.Liste->PanelTri()->isHidden());
    EXPECT_EQ(e.Liste->LabelPar()->text(), QStringLiteral("Cumul par : "));
    EXPECT_EQ(e.Liste->LabelTri()->text(), QStringLiteral("Option"));
    EXPECT_EQ(e.Liste->LabelPar()->x(), e.Liste->BoutonTri()->geometry().right() + 1 + 3);
    EXPECT_EQ(e.Liste->LabelTri()->x(), e.Liste->LabelPar()->geometry().right() + 1 + 3);
    ASSERT_EQ(e.Liste->MenuTri()->actions().size(), 2);
    e.Liste->MenuTri()->actions()[0]->trigger();
    EXPECT_EQ(choix, std::vector<int>{0});
    EXPECT_EQ(e.Liste->LabelTri()->text(), QStringLiteral("Classe"));
    // The list stands under the panel, and the wished height holds it.
    e.Liste->Recharger(true);
    EXPECT_EQ(e.Liste->ListeChoix()->y(), e.Liste->PanelTri()->height());
    EXPECT_EQ(e.Liste->height(), hauteur + e.Liste->PanelTri()->height());
    // A prefix of the caller's; no entries hide the panel again.
    e.Liste->DefinirChoixTri({QStringLiteral("Niveau")}, 0, {}, QStringLiteral("Par : "));
    EXPECT_EQ(e.Liste->LabelPar()->text(), QStringLiteral("Par : "));
    e.Liste->DefinirChoixTri({}, 0, {});
    EXPECT_TRUE(e.Liste->PanelTri()->isHidden());
    EXPECT_EQ(e.Liste->ListeChoix()->y(), 0);
}

namespace {
// Records the drawing hooks and gives hints of its own for column 0.
class TContenuCrochets : public TContenuEssai {
public:
    std::vector<std::string> Appels;
    bool TexteDansCoche = false;
    void PreparerCellule(TListeSelec*, int32_t, int32_t E, bool, QFont& F, QColor&, QString& T, const QRect&, int&) override {
        Appels.push_back("preparer " + std::to_string(E));
        F.setItalic(true);
        T = T.toUpper();
    }
    void ApresDessinCellule(TListeSelec* L, int32_t, int32_t E, bool, TCanevasListe& C, const QRect&) override {
        Appels.push_back("apres " + std::to_string(E) + (C.Police.italic() ? " italique" : ""));
        EXPECT_TRUE(L);
    }
    void PreparerEntete(TListeSelec*, int32_t H, int32_t, QFont&, QColor&, QString& T, const QRect&, int&) override {
        Appels.push_back("entete " + std::to_string(H) + " " + T.toStdString());
    }
    void ApresDessinEntete(TListeSelec*, int32_t H, int32_t, TCanevasListe& C, const QRect&) override {
        Appels.push_back("apres entete " + std::to_string(H) + (C.Police.italic() ? " italique" : ""));
    }
    bool DessinerCaseCoche(TListeSelec* L, int32_t R, const QRect& Rect, uint8_t S, TCanevasListe& C) override {
        Appels.push_back("coche " + std::to_string(L->ElementDeLigne(R)) + "=" + std::to_string(S));
        return TContenuEssai::DessinerCaseCoche(L, R, Rect, S, C);
    }
    bool CaseCocheEnTexte(int32_t) override { return TexteDansCoche; }
    void HintColonne(TListeSelec*, int32_t, QString& T) override { T = QStringLiteral("Nom de l'élève"); }
};

bool Contient(const std::vector<std::string>& A, const std::string& B) { return std::find(A.begin(), A.end(), B) != A.end(); }
} // namespace

TEST(ListeSelec, ProviderHooksDrawAndHint) {
    TContenuCrochets contenu;
    TContainerEssai container;
    TListeSelec liste(nullptr, &container);
    liste.DefinirLignesFixes({1.0});
    ASSERT_TRUE(liste.Ouvrir(&contenu, OptionsListeSelec{olsCases, olsHint}));
    liste.show();
    QApplication::processEvents();
    liste.BasculerElement(1, 0);
    contenu.Appels.clear();
    liste.ListeChoix()->Liste()->viewport()->repaint();
    const auto& a = contenu.Appels;
    // Each element prepared before it is drawn; the provider's font lasts for its cell only.
    for (int e = 0; e < 6; ++e) {
        const auto p = std::find(a.begin(), a.end(), "preparer " + std::to_string(e));
        EXPECT_NE(p, a.end()) << e;
        EXPECT_TRUE(Contient(a, "apres " + std::to_string(e) + " italique")) << e;
    }
    EXPECT_TRUE(Contient(a, "entete 0 Élève"));
    EXPECT_TRUE(Contient(a, "apres entete 0")) << "the header's font is not the cells'";
    EXPECT_TRUE(Contient(a, "coche 1=1"));
    EXPECT_TRUE(Contient(a, "coche 0=0"));
    EXPECT_TRUE(Contient(a, "coche -1=2")) << "the header's check cell with the global state";
    // A check cell that shows a text instead gets no tick picture.
    auto vert = [&] {
        TTlxStringList& L = *liste.ListeChoix()->Liste();
        const QImage image = L.viewport()->grab().toImage();
        const QRect r = L.RectangleCellule(0, 1 + L.FixedRows());
        int verts = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                verts += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
            }
        return verts;
    };
    EXPECT_GT(vert(), 0);
    contenu.TexteDansCoche = true;
    EXPECT_EQ(vert(), 0);

    // Hints: the cell's text, the column's title on the lowest header row; nothing without
    // the options.
    TVqSkinListe& vue = *liste.ListeChoix();
    QString nom;
    int sup = 0;
    EXPECT_EQ(vue.SurAccederHint(&vue, 2, 3, nom, sup), QStringLiteral("Carrel"));
    EXPECT_EQ(vue.SurAccederHint(&vue, 2, 0, nom, sup), QStringLiteral("Élève"));
    EXPECT_EQ(vue.SurAccederHint(&vue, 1, 3, nom, sup), QString()) << "the check column";
    EXPECT_TRUE(vue.AvecHintTitres) << "a column title hint shows the titles' hints";
    TEssaiSelec creation(OptionsListeSelec{olsCreation, olsHintAutorise});
    TVqSkinListe& v2 = *creation.Liste->ListeChoix();
    EXPECT_EQ(v2.SurAccederHint(&v2, 1, -1, nom, sup), QStringLiteral("Élève")) << "lowest header above the creation line";
    EXPECT_EQ(v2.SurAccederHint(&v2, 1, 0, nom, sup), QString()) << "the creation line";
    TEssaiSelec sans(OptionsListeSelec{});
    EXPECT_EQ(sans.Liste->ListeChoix()->SurAccederHint(sans.Liste->ListeChoix(), 1, 3, nom, sup), QString());
}

namespace {
struct TActionEssai : TypeActionCustom {
    int Code = 1;
    std::vector<QRect> Rects;
    std::function<void()> Avant;
    int Lancer(const QRect& R) override {
        Rects.push_back(R);
        if (Avant) Avant();
        return Code;
    }
};
} // namespace

TEST(Selec, CustomButtonReloadsOrEnds) {
    TContenuEssai contenu;
    TActionEssai action;
    TVqSelec fenetre(nullptr, QStringLiteral("Choix"), nullptr, QRect(100, 100, 20, 20));
    EXPECT_TRUE(fenetre.BoutonCustom()->isHidden());
    fenetre.DefinirActionCustom(QStringLiteral("Nouveau"), &action);
    EXPECT_EQ(fenetre.Executer(&contenu, ModesSelec{msNonBloquant, msResteOuvert}, OptionsListeSelec{olsMultiSelection}), 0);
    ASSERT_FALSE(fenetre.BoutonCustom()->isHidden());
    EXPECT_EQ(fenetre.BoutonCustom()->text(), QStringLiteral("Nouveau"));
    // Three buttons side by side, inside the window.
    EXPECT_GE(fenetre.ClientWidth(), 3 * 75 + 15);
    EXPECT_EQ(fenetre.BoutonCustom()->geometry().right() + 1 + 3, fenetre.BoutonFermer()->x());
    EXPECT_GE(fenetre.BoutonCustom()->x(), 0);

    TypeEnsembleInteger deux;
    deux.Add(2);
    fenetre.Liste()->SetSelection(deux);
    ASSERT_TRUE(fenetre.Liste()->Coches().Contains(2));
    action.Avant = [&] { contenu.Noms.push_back(QStringLiteral("Gautier")); };
    const QRect rect = fenetre.Liste()->rect();
    fenetre.BoutonCustom()->click();
    EXPECT_EQ(action.Rects, std::vector<QRect>{rect}) << "the list's client rectangle";
    EXPECT_EQ(fenetre.Liste()->NombreElements(), 7) << "reloaded";
    EXPECT_TRUE(fenetre.Liste()->Coches().Contains(2)) << "code 1 keeps the selection";
    action.Code = 2;
    fenetre.BoutonCustom()->click();
    EXPECT_EQ(fenetre.Liste()->Coches().FCount, 0) << "code 2 reloads anew";
    action.Code = 0;
    action.Avant = [&] { contenu.Noms.clear(); };
    fenetre.BoutonCustom()->click();
    EXPECT_EQ(fenetre.Liste()->NombreElements(), 8) << "another code leaves the list";
    action.Code = 1;
    action.Avant = [&] { contenu.RienAMontrer = true; };
    fenetre.BoutonCustom()->click();
    EXPECT_EQ(fenetre.Resultat(), 3) << "nothing left to show ends the window";
}

TEST(Selec, ExtraControlBesideTheList) {
    struct TCas {
        TPositionControleSelec Position;
        const char* Nom;
    };
    for (const TCas& c : {TCas{pcsDessus, "above"}, TCas{pcsDessous, "below"}, TCas{pcsGauche, "left"}, TCas{pcsDroite, "right"}}) {
        TContenuEssai contenu;
        // Given back when the window goes, then freed here.
        const auto extra = std::make_unique<QWidget>();
        TVqSelec fenetre(nullptr, QStringLiteral("Choix"), nullptr, QRect(100, 100, 20, 20));
        fenetre.DefinirControleSupplementaire(extra.get(), c.Position, 60, 30);
        fenetre.Executer(&contenu, ModesSelec{msNonBloquant, msResteOuvert}, OptionsListeSelec{});
        const QRect liste(fenetre.Liste()->parentWidget()->geometry());
        const QRect controle = extra->geometry();
        switch (c.Position) {
        case pcsDessus:
            EXPECT_EQ(controle, QRect(3, 3, liste.width(), 30)) << c.Nom;
            EXPECT_EQ(liste.top(), 33) << c.Nom;
            break;
        case pcsDessous:
            EXPECT_EQ(controle, QRect(3, liste.bottom() + 1, liste.width(), 30)) << c.Nom;
            break;
        case pcsGauche:
            EXPECT_EQ(controle, QRect(3, 3, 60, liste.height())) << c.Nom;
            EXPECT_EQ(liste.left(), 63) << c.Nom;
            break;
        case pcsDroite:
            EXPECT_EQ(controle, QRect(liste.width() + 6, 3, 60, liste.height())) << c.Nom;
            break;
        }
        const bool cote = c.Position == pcsGauche || c.Position == pcsDroite;
        EXPECT_EQ(fenetre.ClientWidth(), liste.width() + (cote ? 60 : 0) + 6) << c.Nom;
        EXPECT_EQ(fenetre.ClientHeight(), liste.height() + 26 + (cote ? 0 : 30) + 9) << c.Nom;
        fenetre.Terminer(2);
    }
    // Destroyed, the window gives back a control it does not own, and frees one it owns.
    QPointer<QWidget> prete = new QWidget, possede = new QWidget;
    for (auto [controle, posseder] : {std::pair{prete, false}, std::pair{possede, true}}) {
        auto* fenetre = new TVqSelec(nullptr, QStringLiteral("Choix"), nullptr, QRect());
        fenetre->DefinirControleSupplementaire(controle, pcsDessous, 0, 20, posseder);
        delete fenetre;
    }
    ASSERT_TRUE(prete);
    EXPECT_EQ(prete->parentWidget(), nullptr);
    EXPECT_FALSE(possede);
    delete prete;
}

TEST(Selec, UserResizingGoesThroughTheList) {
    TContenuEssai contenu;
    contenu.Noms.resize(30, QStringLiteral("Zoé"));
    contenu.Defauts.resize(30, cNonCoche);
    TVqSelec fenetre(nullptr, QStringLiteral("Choix"), nullptr, QRect(100, 100, 20, 20));
    fenetre.Liste()->SetNombreLignesVisibles(8);
    fenetre.Liste()->DefinirColonnes({0, 1}, {-200, 100});
    fenetre.Executer(&contenu, ModesSelec{msNonBloquant, msResteOuvert, msRedimensionnable}, OptionsListeSelec{});
    const QSize avant = fenetre.size();
    const int listeAvant = fenetre.Liste()->height();
    // Taller and wider: the list takes the room, its rows recounted, the share column widened.
    fenetre.resize(avant + QSize(40, 95));
    EXPECT_EQ(fenetre.size(), avant + QSize(40, 95));
    EXPECT_EQ(fenetre.Liste()->height(), listeAvant + 95);
    EXPECT_GT(fenetre.Liste()->NombreLignesVisibles(), 8);
    EXPECT_EQ(fenetre.Liste()->LargeursColonnes(), (std::vector<int32_t>{-200, 140}));
    // So narrow that the share column would fall under 10 pixels: refused.
    const QSize grand = fenetre.size();
    fenetre.resize(grand.width() - 135, grand.height());
    EXPECT_EQ(fenetre.size(), grand);
    EXPECT_EQ(fenetre.Liste()->LargeursColonnes(), (std::vector<int32_t>{-200, 140}));
    fenetre.Terminer(2);
}
