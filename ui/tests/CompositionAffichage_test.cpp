// The layout of a display's zones: the bars' stored positions, the second pass when the lists
// shrink, a bar dragged, zones torn down on the next display, errors shown in one message.

#include "ui/affichage/CompositionAffichage.h"
#include "ui/affichage/GroupesDeTravailFenetre.h"
#include "ui/tests/AffichageEssai.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionMessageSimple.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace composition_essai {

using affichage_essai::TZoneBaseEssai;
using affichage_essai::TZoneListeEssai;

struct TMontage {
    QWidget Parent;
    TVqGroupesDeTravail Groupes;
    TCompositionAffichageFenetre Composition;
    TVqAffichage* Affichage;
    QPointer<TZoneListeEssai> Liste1, Liste2;
    QPointer<TZoneBaseEssai> Base;
    explicit TMontage(int ALargeurListes = 0, bool ADeuxListes = false) {
        Parent.resize(400, 300);
        auto* g = new TGroupeDeTravail(&Groupes, u"G");
        auto* o = new TOnglet(g->Onglets(), u"T");
        Affichage = new TVqAffichage(o->Affichages(), u"A");
        Affichage->ClasseListe1 = [this, ALargeurListes](QWidget* w) { return Liste1 = new TZoneListeEssai(w, ALargeurListes); };
        if (ADeuxListes)
            Affichage->ClasseListe2 = [this, ALargeurListes](QWidget* w) {
                return Liste2 = new TZoneListeEssai(w, ALargeurListes);
            };
        Affichage->ClasseBase = [this](QWidget* w) { return Base = new TZoneBaseEssai(w); };
        Composition.SetGroupesDeTravail(&Groupes);
    }
};

TEST(CompositionAffichage, StoredBarPositionsAreKeptInside) {
    TMontage m;
    m.Composition.ChangerAffichage(m.Affichage, &m.Parent);
    TGestionSeparateurAffichage* barre = m.Composition.SeparateurVertical();
    ASSERT_NE(barre, nullptr);
    ASSERT_EQ(barre->PanelSeparateur()->parentWidget()->width(), 400);
    struct {
        int Stockee, Lue;
    } cas[] = {{0, 0}, {5, 20}, {200, 200}, {395, 380}};
    for (const auto& c : cas) {
        m.Affichage->PositionSeparateurVertical = c.Stockee;
        EXPECT_EQ(barre->GetCoordonneeSeparatrice(), c.Lue) << c.Stockee;
    }
    barre->SetCoordonneeSeparatrice(1000);
    EXPECT_EQ(m.Affichage->PositionSeparateurVertical, 380);
}

TEST(CompositionAffichage, ShrinkingListsMakeASecondPass) {
    // The base asks for half the room: W - BW - 15 = 400 - 195 - 15, the lists' right edge 190
    // until they shrink to 120 (right edge 125).
    TMontage m(120, true);
    m.Composition.ChangerAffichage(m.Affichage, &m.Parent);
    ASSERT_TRUE(m.Liste1 && m.Liste2 && m.Base);
    EXPECT_EQ(m.Liste1->Place.Right, 125);
    EXPECT_EQ(m.Liste2->Place.Right, 125);
    EXPECT_EQ(m.Composition.SeparateurVertical()->PanelSeparateur()->x(), 125);
    EXPECT_EQ(m.Base->Place.Left, 130);
    EXPECT_EQ(m.Base->Place.Right, 395);
    // The two lists share the height, the horizontal bar between them.
    EXPECT_EQ(m.Liste2->Place.Top, m.Liste1->Place.Bottom + 5);
    EXPECT_EQ(m.Composition.SeparateurHorizontal()->PanelSeparateur()->y(), m.Liste2->Place.Top - 5);
}

TEST(CompositionAffichage, DraggingTheBarPlacesTheZonesAgain) {
    TMontage m;
    m.Composition.ChangerAffichage(m.Affichage, &m.Parent);
    ASSERT_TRUE(m.Liste1 && m.Base);
    EXPECT_EQ(m.Liste1->Place.Right, 190);
    TGestionSeparateurAffichage* barre = m.Composition.SeparateurVertical();
    barre->Enfoncer();
    EXPECT_TRUE(barre->Dragging());
    barre->Deplacer(QPoint(250, 40));
    EXPECT_EQ(m.Liste1->Place.Right, 250);
    EXPECT_EQ(m.Base->Place.Left, 255);
    barre->Relacher();
    EXPECT_FALSE(barre->Dragging());
    EXPECT_EQ(m.Affichage->PositionSeparateurVertical, 250);

    // The position lives in the display: another display and back keeps it.
    const int enfants = m.Parent.children().size();
    QPointer<TZoneBaseEssai> ancienneBase = m.Base;
    auto* autre = new TVqAffichage(m.Affichage->Collection(), u"B");
    autre->ClasseBase = [](QWidget* w) { return new TZoneBaseEssai(w); };
    m.Composition.ChangerAffichage(autre, &m.Parent);
    EXPECT_TRUE(ancienneBase.isNull());
    EXPECT_EQ(m.Parent.children().size(), enfants);
    m.Composition.ChangerAffichage(m.Affichage, &m.Parent);
    EXPECT_EQ(m.Liste1->Place.Right, 250);
    EXPECT_EQ(m.Parent.children().size(), enfants);
}

TEST(CompositionAffichage, ClosingDeactivatesTheGroup) {
    TMontage m;
    std::vector<String> journal;
    for (TObjetAffichage* o : {static_cast<TObjetAffichage*>(m.Groupes.Item(0)), m.Affichage->Parent(),
                               static_cast<TObjetAffichage*>(m.Affichage)})
        o->OnDesactivation = [&journal](TObjetAffichage* x, bool) { journal.push_back(x->ID()); };
    ASSERT_TRUE(m.Affichage->Activer(true, false));
    m.Composition.ChangerAffichage(m.Affichage, &m.Parent);
    const int enfants = m.Parent.children().size();
    m.Composition.ChangerAffichage(nullptr, nullptr);
    EXPECT_EQ(journal, (std::vector<String>{u"G", u"T", u"A"}));
    EXPECT_EQ(m.Composition.PanelZoneClient(), nullptr);
    EXPECT_EQ(m.Parent.children().size(), enfants - 1);
}

std::vector<std::pair<String, String>>* g_Messages = nullptr;

int32_t Noter(const String& AMessage, const String& ATitre, TypeGenreMessageSimple) {
    if (g_Messages) g_Messages->emplace_back(AMessage, ATitre);
    return 1;
}

TEST(CompositionAffichage, AnErrorWhileBuildingIsShownOnce) {
    std::vector<std::pair<String, String>> messages;
    g_Messages = &messages;
    ComPtr<IPileGestionMessageSimple> pile(new TPileGestionMessageSimple(new TGestionMessageSimpleCallback(Noter, false, nullptr)));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    TMontage m;
    m.Affichage->ClasseListe1 = [](QWidget* w) {
        auto* z = new TZoneListeEssai(w);
        z->AInstaller = [] { throw Exception(u"Zone introuvable"); };
        return z;
    };
    m.Composition.ChangerAffichage(m.Affichage, &m.Parent);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    g_Messages = nullptr;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, u"Zone introuvable");
    EXPECT_EQ(messages[0].second, u"Exception lors du changement de l'affichage");
    EXPECT_EQ(m.Composition.AffichageCourant(), m.Affichage);
}

} // namespace composition_essai

namespace composition_essai {

// The window can go before its composition: nothing is freed twice.
TEST(CompositionAffichage, TheParentMayGoFirst) {
    TVqGroupesDeTravail groupes;
    auto* g = new TGroupeDeTravail(&groupes, u"G");
    auto* a = new TVqAffichage((new TOnglet(g->Onglets(), u"T"))->Affichages(), u"A");
    a->ClasseListe1 = [](QWidget* w) { return new TZoneListeEssai(w); };
    a->ClasseBase = [](QWidget* w) { return new TZoneBaseEssai(w); };
    auto composition = std::make_unique<TCompositionAffichageFenetre>();
    auto parent = std::make_unique<QWidget>();
    parent->resize(300, 200);
    composition->ChangerAffichage(a, parent.get());
    ASSERT_NE(composition->PanelZoneClient(), nullptr);
    parent.reset();
    EXPECT_EQ(composition->PanelZoneClient(), nullptr);
    composition.reset();
}

} // namespace composition_essai
