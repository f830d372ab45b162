// The display tree: identifiers and addresses, activation with its queries and events, the
// update that hides and moves the current member, and the next accessible object.

#include "ui/affichage/ObjetsAffichage.h"

#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace objets_affichage_essai {

class TGroupesEssai : public TGroupesDeTravail {
public:
    void OnQueryActivation(TObjetAffichage*, bool, bool& AActivate) override { AActivate = true; }
};

// Groups G1 and G2, tabs T1..T3 in each, displays A1..A3 in each tab.
struct TArbre {
    TGroupesEssai Groupes;
    std::vector<String> Journal;
    TArbre() {
        for (const char16_t* g : {u"G1", u"G2"}) {
            auto* groupe = new TGroupeDeTravail(&Groupes, g);
            Suivre(groupe);
            for (const char16_t* t : {u"T1", u"T2", u"T3"}) {
                auto* onglet = new TOnglet(groupe->Onglets(), t);
                Suivre(onglet);
                for (const char16_t* a : {u"A1", u"A2", u"A3"}) Suivre(new TAffichage(onglet->Affichages(), a));
            }
        }
    }
    void Suivre(TObjetAffichage* AObjet) {
        AObjet->OnActivation = [this](TObjetAffichage* o, bool, bool cible) {
            Journal.push_back(u"+" + o->Adresse() + (cible ? u"*" : u""));
        };
        AObjet->OnDesactivation = [this](TObjetAffichage* o, bool) { Journal.push_back(u"-" + o->Adresse()); };
    }
    TAffichage* A(const char16_t* AAdresse) { return Groupes.AffichageFromAdresse(AAdresse); }
    String Courant() const {
        const TGroupeDeTravail* g = Groupes.GroupeDeTravailCourant();
        const TOnglet* o = g ? g->Onglets()->Courant() : nullptr;
        const TAffichage* a = o ? o->Affichages()->Courant() : nullptr;
        return a ? a->Adresse() : o ? o->Adresse() : g ? g->Adresse() : String();
    }
};

TEST(ObjetsAffichage, IdentifiersAndAddresses) {
    TArbre arbre;
    TGroupeDeTravail* g1 = arbre.Groupes.Item(u"g1");
    ASSERT_NE(g1, nullptr);
    // A case-only duplicate is refused and stays detached.
    auto* doublon = new TOnglet(g1->Onglets(), u"t1");
    EXPECT_EQ(doublon->Collection(), nullptr);
    EXPECT_EQ(g1->Onglets()->Ajouter(doublon), -1);
    delete doublon;
    EXPECT_EQ(g1->Onglets()->Nombre(), 3);

    EXPECT_EQ(TCollectionAffichage::FabriqueAdresse(u"G", u"T"), u"G.T");
    EXPECT_TRUE(TCollectionAffichage::SplitAdresse(u"").empty());
    EXPECT_EQ(TCollectionAffichage::SplitAdresse(u"G1.T2.A3"), (std::vector<String>{u"G1", u"T2", u"A3"}));
    EXPECT_FALSE(TCollectionAffichage::IDValide(u"A.B"));
    EXPECT_TRUE(TCollectionAffichage::IDValide(u"AB"));
    EXPECT_EQ(TGroupesDeTravail::Adresse(u"G", u"", u"A"), u"G");
    EXPECT_EQ(TGroupesDeTravail::Adresse(u"G", u"T", u""), u"G.T");
    EXPECT_EQ(TGroupesDeTravail::Adresse(u"G", u"T", u"A"), u"G.T.A");

    struct {
        const char16_t* Adresse;
        const char16_t* Attendu; // null: not found
    } cas[] = {{u"G1.T2.A3", u"G1.T2.A3"}, {u"g2.t1.a1", u"G2.T1.A1"}, {u"G1.T9.A1", nullptr},
               {u"G3.T1.A1", nullptr},    {u"", nullptr}};
    for (const auto& c : cas) {
        TAffichage* a = arbre.Groupes.AffichageFromAdresse(c.Adresse);
        EXPECT_EQ(a ? a->Adresse() : String(u"-"), c.Attendu ? String(c.Attendu) : String(u"-")) << ToUtf8(c.Adresse);
    }
    // An address that ends on a group or a tab is no display.
    EXPECT_THROW(arbre.Groupes.AffichageFromAdresse(u"G1.T1"), EInvalidCast);
    EXPECT_EQ(arbre.Groupes.OngletFromAdresse(u"G1"), nullptr);
    EXPECT_EQ(arbre.Groupes.OngletFromAdresse(u"G2.T3")->Adresse(), u"G2.T3");

    TAffichage* a = arbre.A(u"G2.T3.A2");
    EXPECT_EQ(a->Racine()->ID(), u"G2");
    EXPECT_EQ(a->PremierNiveau()->ID(), u"T3");
    EXPECT_EQ(g1->PremierNiveau(), nullptr);
    TSetupObjetAffichage::SetVisible(arbre.A(u"G2.T3.A1"), false);
    EXPECT_EQ(arbre.A(u"G2.T3.A3")->PositionVisible(), 1);
    EXPECT_EQ(arbre.A(u"G2.T3.A3")->Position(), 2);
}

TEST(ObjetsAffichage, ActivationChainAndRefusal) {
    TArbre arbre;
    ASSERT_TRUE(arbre.A(u"G1.T1.A2")->Activer(true, false));
    EXPECT_EQ(arbre.Courant(), u"G1.T1.A2");
    EXPECT_EQ(arbre.Journal, (std::vector<String>{u"+G1", u"+G1.T1", u"+G1.T1.A2*"}));

    // Another tab's display with its parents: the previous tab and its display are told first.
    arbre.Journal.clear();
    ASSERT_TRUE(arbre.A(u"G1.T3.A1")->Activer(true, true));
    EXPECT_EQ(arbre.Courant(), u"G1.T3.A1");
    EXPECT_EQ(arbre.Journal, (std::vector<String>{u"-G1", u"-G1.T1", u"-G1.T1.A2", u"+G1", u"-G1.T1", u"-G1.T1.A2",
                                                  u"+G1.T3", u"+G1.T3.A1*"}));

    // Activating a group brings its chain of current members along.
    ASSERT_TRUE(arbre.A(u"G2.T2.A3")->Activer(true, false));
    arbre.Journal.clear();
    ASSERT_TRUE(arbre.Groupes.Item(u"G1")->Activer(false, true));
    EXPECT_EQ(arbre.Courant(), u"G1.T3.A1");
    // Root first, then down the chain: the group is the target, its tab and display follow.
    EXPECT_EQ(arbre.Journal, (std::vector<String>{u"-G2", u"-G2.T2", u"-G2.T2.A3", u"+G1*", u"-G1.T3", u"-G1.T3.A1",
                                                  u"+G1.T3", u"-G1.T3.A1", u"+G1.T3.A1"}));

    // A refusal by the group changes nothing.
    arbre.Groupes.Item(u"G1")->OnQueryActivation = [](TObjetAffichage*, bool, bool& AActiver) { AActiver = false; };
    arbre.Journal.clear();
    EXPECT_FALSE(arbre.A(u"G1.T2.A2")->Activer(true, true));
    EXPECT_TRUE(arbre.Journal.empty());
    EXPECT_EQ(arbre.Courant(), u"G1.T3.A1");
    EXPECT_EQ(arbre.Groupes.Onglet(u"G1", u"T2")->Affichages()->Courant(), nullptr);
}

TEST(ObjetsAffichage, UpdateMovesTheCurrentMember) {
    // What hides or deactivates the current display, tab or group, and where the current
    // member goes.
    struct {
        const char16_t* Nom;
        std::vector<const char16_t*> Caches;   // hidden by their handlers
        std::vector<const char16_t*> Inactifs; // deactivated by their handlers
        const char16_t* Attendu;
        bool Structure;
    } cas[] = {
        {u"display hidden", {u"G1.T2.A2"}, {}, u"G1.T2.A1", true},
        {u"display deactivated", {}, {u"G1.T2.A2"}, u"G1.T2.A1", true},
        {u"all displays of the tab hidden", {u"G1.T2.A1", u"G1.T2.A2", u"G1.T2.A3"}, {}, u"G1.T1.A1", true},
        {u"tab deactivated", {}, {u"G1.T2"}, u"G1.T1.A1", true},
        {u"group hidden", {u"G1"}, {}, u"G2", true},
        {u"another display hidden", {u"G1.T3.A1"}, {}, u"G1.T2.A2", true},
        {u"nothing", {}, {}, u"G1.T2.A2", false},
    };
    for (const auto& c : cas) {
        TArbre arbre;
        ASSERT_TRUE(arbre.A(u"G1.T1.A1")->Activer(true, false));
        ASSERT_TRUE(arbre.A(u"G1.T2.A2")->Activer(true, false));
        auto noeud = [&](const char16_t* adresse) -> TObjetAffichage* {
            const std::vector<String> p = TCollectionAffichage::SplitAdresse(adresse);
            TObjetAffichage* o = arbre.Groupes.GetItemFromID(p[0]);
            for (size_t i = 1; i < p.size(); ++i) o = o->CollectionFille()->GetItemFromID(p[i]);
            return o;
        };
        for (const char16_t* a : c.Caches)
            noeud(a)->OnMiseAJour = [](TContexteMAJArborescence*, TObjetAffichage*, TEtatMiseAJour& e) { e.Visible = 0; };
        for (const char16_t* a : c.Inactifs)
            noeud(a)->OnMiseAJour = [](TContexteMAJArborescence*, TObjetAffichage*, TEtatMiseAJour& e) { e.Actif = 0; };
        TContexteMAJArborescence contexte(true);
        TypeChangementsUpdateCollectionAffichage changements = 0;
        arbre.Groupes.Update(&contexte, changements);
        EXPECT_EQ(bool(changements & CUCA_Structure), c.Structure) << ToUtf8(c.Nom);
        EXPECT_EQ(arbre.Courant(), c.Attendu) << ToUtf8(c.Nom);
    }
}

TEST(ObjetsAffichage, UpdateReportsTextsAndForcedChanges) {
    TArbre arbre;
    TAffichage* a = arbre.A(u"G1.T1.A1");
    a->OnMiseAJour = [](TContexteMAJArborescence* c, TObjetAffichage* o, TEtatMiseAJour&) {
        o->SetLibelle(c->BaseChargee() ? u"Chargée" : u"Vide");
    };
    TContexteMAJArborescence contexte(true);
    TypeChangementsUpdateCollectionAffichage changements = 0;
    arbre.Groupes.Update(&contexte, changements);
    EXPECT_EQ(changements, CUCA_Libelles);
    arbre.Groupes.Update(&contexte, changements);
    EXPECT_EQ(changements, 0);
    a->OnMiseAJour = [](TContexteMAJArborescence*, TObjetAffichage*, TEtatMiseAJour& e) { e.Forcer = 1; };
    arbre.Groupes.Update(&contexte, changements);
    EXPECT_EQ(changements, CUCA_Structure);
}

TEST(ObjetsAffichage, NextAccessibleClimbsTheTree) {
    TArbre arbre;
    TOnglet* t1 = arbre.Groupes.Onglet(u"G1", u"T1");
    TSetupObjetAffichage::SetVisible(arbre.A(u"G1.T1.A2"), false);
    TSetupObjetAffichage::SetActif(arbre.A(u"G1.T1.A3"), false);
    // The only accessible display of its tab: the next answer is another tab.
    EXPECT_EQ(arbre.A(u"G1.T1.A1")->SuivantAccessible(true), nullptr);
    EXPECT_EQ(arbre.A(u"G1.T1.A1")->SuivantAccessible(false), arbre.Groupes.Onglet(u"G1", u"T2"));
    // A hidden parent is skipped: the search goes on from it.
    TSetupObjetAffichage::SetVisible(t1, false);
    EXPECT_EQ(arbre.A(u"G1.T1.A3")->SuivantAccessible(false), arbre.Groupes.Onglet(u"G1", u"T2"));
    EXPECT_FALSE(arbre.A(u"G1.T1.A1")->EstAccessible());
    // Removing the current member leaves its collection without one.
    ASSERT_TRUE(arbre.A(u"G2.T1.A2")->Activer(true, false));
    TAffichage* a = arbre.A(u"G2.T1.A2");
    a->Collection()->Supprimer(a);
    EXPECT_EQ(arbre.Groupes.Onglet(u"G2", u"T1")->Affichages()->Courant(), nullptr);
    EXPECT_EQ(a->Position(), -1);
    delete a;
}

} // namespace objets_affichage_essai
