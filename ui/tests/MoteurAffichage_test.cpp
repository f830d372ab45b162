// The display engine: addresses shown, remembered and made current again, the current ids,
// the selections kept per class, and the update that replaces a display hidden while shown.

#include "ui/affichage/MoteurAffichageFenetre.h"
#include "ui/tests/AffichageEssai.h"

#include "foundation/objects/DictionnaireExtensions.h"

#include <gtest/gtest.h>

namespace moteur_affichage_essai {

using affichage_essai::TFenetreAffichage;

class TSelectionEssai : public TObject {
    TLX_CLASS(TSelectionEssai, TObject)
public:
    std::vector<int> Elements;
};
TLX_CLASS_IMPL(TSelectionEssai)

TEST(MoteurAffichage, RegisteredAndAnsweringTheShownDisplay) {
    {
        TFenetreAffichage f;
        ComPtr<IMoteurAffichage> moteur = ExtensionDe<IMoteurAffichage>();
        ASSERT_TRUE(moteur);
        uint8_t genre = 9;
        ComPtr<IInterface> objet;
        f.A(u"G1.T1.A1")->Genre = 4;
        EXPECT_TRUE(moteur->AffichageCourant(genre, objet));
        EXPECT_EQ(genre, 4);
        String id;
        f.Moteur->IDCourant(0, id);
        EXPECT_EQ(id, u"G1");
        f.Moteur->IDCourant(2, id);
        EXPECT_EQ(id, u"A1");
        const String groupes[] = {u"G2", u"G1"};
        EXPECT_TRUE(f.Moteur->EstUnDesGroupesCourants(groupes));
        EXPECT_TRUE(f.Moteur->EstOngletCourant(u"G1", u"T1"));
        EXPECT_FALSE(f.Moteur->EstOngletCourant(u"G1", u"T2"));

        // Through the engine-side interface: an address as its parts.
        const String adresse[] = {u"G2", u"T3", u"A2"};
        moteur->AfficherAdresse(adresse, false);
        EXPECT_EQ(f.Affiche(), u"G2.T3.A2");
        EXPECT_EQ(f.ControleOnglets->GroupeDeTravail()->ID(), u"G2");
        EXPECT_TRUE(f.Moteur->ActiverOnglet(u"G1", u"T2", u"A3", true));
        EXPECT_EQ(f.Affiche(), u"G1.T2.A3");
        // The tab already current keeps its display.
        EXPECT_TRUE(f.Moteur->ActiverOnglet(u"G1", u"T2", u"A1", true));
        EXPECT_EQ(f.Affiche(), u"G1.T2.A3");
    }
    EXPECT_FALSE(ExtensionDe<IMoteurAffichage>());
}

TEST(MoteurAffichage, ClosingRemembersTheAddressAndDropsSelections) {
    TFenetreAffichage f;
    EXPECT_TRUE(f.Moteur->ActiverAdresse(u"G1.T3.A2", true));
    auto* s = static_cast<TSelectionEssai*>(f.Moteur->Selection(&TSelectionEssai::ClassInfo));
    ASSERT_NE(s, nullptr);
    s->Elements = {5, 7};
    EXPECT_EQ(f.Moteur->Selection(&TSelectionEssai::ClassInfo), s);
    // Away and back: the selection of that kind is still there.
    EXPECT_TRUE(f.Moteur->ActiverAdresse(u"G2.T1.A1", true));
    EXPECT_TRUE(f.Moteur->ActiverAdresse(u"G1.T3.A2", true));
    EXPECT_EQ(static_cast<TSelectionEssai*>(f.Moteur->Selection(&TSelectionEssai::ClassInfo))->Elements,
              (std::vector<int>{5, 7}));

    f.Moteur->Afficher(nullptr, nullptr);
    EXPECT_EQ(f.Affiche(), u"");
    String adresse;
    f.Moteur->GetAdresseAffichageCourant(adresse);
    EXPECT_EQ(adresse, u"G1.T3.A2");
    EXPECT_FALSE(f.ControleGroupes->isEnabled());
    EXPECT_FALSE(f.ControleOnglets->isVisible());
    EXPECT_TRUE(static_cast<TSelectionEssai*>(f.Moteur->Selection(&TSelectionEssai::ClassInfo))->Elements.empty());

    // An empty address shows the remembered one again.
    f.ControleGroupes->SetActif(true);
    EXPECT_TRUE(f.Moteur->ActiverAdresse(u"", false));
    EXPECT_EQ(f.Affiche(), u"G1.T3.A2");
    f.Moteur->SetAdresseMemorisee(u"");
    f.Moteur->Afficher(nullptr, nullptr);
    f.Moteur->SetAdresseMemorisee(u"");
    EXPECT_FALSE(f.Moteur->ActiverAdresse(u"", false));
}

TEST(MoteurAffichage, UpdateReplacesADisplayHiddenWhileShown) {
    struct {
        bool Activer;
        const char16_t* Caches[3];
        const char16_t* Attendu;
    } cas[] = {{true, {u"A2"}, u"G1.T2.A1"},
               {true, {u"A1", u"A2", u"A3"}, u"G1.T1.A1"}};
    for (const auto& c : cas) {
        TFenetreAffichage f;
        ASSERT_TRUE(f.Moteur->ActiverAdresse(u"G1.T2.A2", true));
        for (const char16_t* id : c.Caches) {
            if (!id) continue;
            f.Moteur->GetGroupesDeTravail()->Affichage(u"G1", u"T2", id)->OnMiseAJour =
                [](TContexteMAJArborescence*, TObjetAffichage*, TEtatMiseAJour& e) { e.Visible = 0; };
        }
        EXPECT_TRUE(f.Moteur->MettreAJour(c.Activer, false));
        EXPECT_EQ(f.Affiche(), c.Attendu);
        EXPECT_FALSE(f.Moteur->EstAdresseAccessible(u"G1.T2.A2"));
        EXPECT_TRUE(f.Moteur->EstAdresseAccessible(u"G1.T1.A3"));
        EXPECT_FALSE(f.Moteur->EstAdresseAccessible(u"G1.T1"));
        // Nothing changed the second time.
        EXPECT_FALSE(f.Moteur->MettreAJour(c.Activer, true));
    }
}

} // namespace moteur_affichage_essai
