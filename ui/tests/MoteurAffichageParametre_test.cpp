// The menu engine and the settings window's engine: a menu built from a tree of two groups and
// refreshed as the tree's state changes, an entry that activates its object and opens a form,
// and the settings window opened on a category and a page through the registered engine.

#include "foundation/objects/DictionnaireExtensions.h"
#include "ui/affichage/ControlesOnglets.h"
#include "ui/affichage/MoteurAffichageParametre.h"
#include "ui/affichage/VqMenuItem.h"
#include "ui/controls/GestionSkin.h"
#include "ui/formes/VqFormArrondie.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace moteur_parametre_essai {

// A form opened from a menu entry: notes the engine and each show.
class TFicheMenuEssai : public TVqSkinFormArrondie, public IFicheMoteurAffichage {
    TLX_CLASS(TFicheMenuEssai, TVqSkinFormArrondie)
public:
    explicit TFicheMenuEssai(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) { ++Crees; }
    ~TFicheMenuEssai() override { ++Liberees; }
    void SetMoteurAffichage(IMoteurAffichage* AMoteur) override { Moteur = AMoteur; }
    void Afficher() override {
        ++Affichages;
        Skin = GetVqSkinData();
    }
    static inline int Crees = 0, Liberees = 0, Affichages = 0;
    static inline IMoteurAffichage* Moteur = nullptr;
    static inline TVqbsSkinData* Skin = nullptr;
};
TLX_CLASS_IMPL(TFicheMenuEssai)

// A form without the menu forms' interface.
class TFicheSansInterfaceEssai : public TVqSkinFormArrondie {
    TLX_CLASS(TFicheSansInterfaceEssai, TVqSkinFormArrondie)
public:
    explicit TFicheSansInterfaceEssai(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {}
    ~TFicheSansInterfaceEssai() override { ++Liberees; }
    static inline int Liberees = 0;
};
TLX_CLASS_IMPL(TFicheSansInterfaceEssai)

// The settings window: notes what it was given and the page current when it shows, then
// closes itself (or raises, when asked to).
class TFenetreParametresEssai : public TVqSkinFormArrondie, public IFenetreParametres {
    TLX_CLASS(TFenetreParametresEssai, TVqSkinFormArrondie)
public:
    explicit TFenetreParametresEssai(QWidget* AOwner) : TVqSkinFormArrondie(AOwner) {
        if (Lever) throw Exception(u"fenêtre en panne");
    }
    ~TFenetreParametresEssai() override { ++Liberees; }
    void SetModeCreation(bool AModeCreation) override { ModeCreation = AModeCreation; }
    void SetGroupesDeTravail(TGroupesParametres* AGroupes) override { Groupes = AGroupes; }
    static inline bool Lever = false, ModeCreation = false;
    static inline TGroupesParametres* Groupes = nullptr;
    static inline int Liberees = 0, Montrees = 0;
    static inline String PageMontree;
    static inline bool ModaleMontree = false;

protected:
    void showEvent(QShowEvent* AEvent) override {
        TVqSkinFormArrondie::showEvent(AEvent);
        ++Montrees;
        ModaleMontree = isModal();
        TOnglet* page = Groupes && Groupes->GroupeDeTravailCourant()
                            ? Groupes->GroupeDeTravailCourant()->Onglets()->Courant()
                            : nullptr;
        PageMontree = page ? page->Adresse() : String();
        QTimer::singleShot(0, this, [this] { close(); });
    }
};
TLX_CLASS_IMPL(TFenetreParametresEssai)

// Two groups of two tabs of two displays; each node's visibility read from a set of hidden
// addresses when the tree is updated.
struct TArbreEssai {
    std::set<String> Caches;
    template <class G = TVqGroupesDeTravail>
    std::unique_ptr<G> Creer() {
        auto groupes = std::make_unique<G>();
        for (const char16_t* g : {u"G1", u"G2"}) {
            auto* groupe = new TGroupeDeTravail(groupes.get(), g);
            groupe->SetTextes(String(u"Groupe ") + g, {}, {});
            Surveiller(groupe);
            for (const char16_t* t : {u"T1", u"T2"}) {
                TOnglet* onglet = String(t) == u"T1" ? new TOngletParametre(groupe->Onglets(), t)
                                                     : new TOnglet(groupe->Onglets(), t);
                onglet->SetTextes(String(u"Onglet ") + t, {}, {});
                Surveiller(onglet);
                for (const char16_t* a : {u"A1", u"A2"}) {
                    auto* affichage = new TAffichage(onglet->Affichages(), a);
                    affichage->SetTextes(String(u"Affichage ") + a, {}, {});
                    Surveiller(affichage);
                }
            }
        }
        return groupes;
    }
    void Surveiller(TObjetAffichage* AObjet) {
        AObjet->OnMiseAJour = [this](TContexteMAJArborescence*, TObjetAffichage* o, TEtatMiseAJour& AEtat) {
            AEtat.Visible = Caches.count(o->Adresse()) ? 0 : 1;
        };
    }
};

QStringList Textes(QMenu& AMenu, bool AVisiblesSeulement) {
    QStringList textes;
    for (QAction* a : AMenu.actions())
        if (!AVisiblesSeulement || a->isVisible())
            textes << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return textes;
}

TVqMenuItem* Entree(QMenu& AMenu, const QString& ATexte) {
    for (QAction* a : AMenu.actions())
        if (a->text() == ATexte) return dynamic_cast<TVqMenuItem*>(a);
    return nullptr;
}

TEST(MoteurAffichageMenu, TheMenuListsEachGroupWithItsTabsAndDisplaysAndHidesSeparatorsWithTheirNeighbours) {
    TArbreEssai arbre;
    ComPtr<IMoteurAffichageMenu> moteur(
        new TMoteurAffichageMenu(arbre.Creer(), std::make_unique<TCompositionAffichageFenetre>()));
    moteur->GetGroupesDeTravail()->AffichageFromAdresse(u"G1.T1.A1")->Activer(true, false);
    moteur->GetGroupesDeTravail()->AffichageFromAdresse(u"G2.T2.A1")->Activer(true, false);
    QMenu menu;
    moteur->ConstruireMenu(&menu);
    const QStringList groupe1 = {QStringLiteral("GROUPE G1"),       QStringLiteral("   Onglet T1"),
                                 QStringLiteral("   Affichage A1"), QStringLiteral("   Affichage A2"),
                                 QStringLiteral("   Onglet T2"),    QStringLiteral("   Affichage A1"),
                                 QStringLiteral("   Affichage A2")};
    QStringList groupe2 = groupe1;
    groupe2[0] = QStringLiteral("GROUPE G2");
    EXPECT_EQ(Textes(menu, false), groupe1 + QStringList{QStringLiteral("-")} + groupe2);
    QStringList coches;
    for (QAction* a : menu.actions())
        if (a->isChecked())
            coches << QString::fromStdU16String(dynamic_cast<TVqMenuItem*>(a)->Tag->Adresse());
    EXPECT_EQ(coches, (QStringList{QStringLiteral("G1.T1"), QStringLiteral("G1.T1.A1"), QStringLiteral("G2"),
                                   QStringLiteral("G2.T2"), QStringLiteral("G2.T2.A1")}))
        << "the current member at each level";
    auto* separateur = dynamic_cast<TVqMenuItem*>(menu.actions()[7]);
    ASSERT_TRUE(separateur && separateur->isSeparator() && !separateur->Tag);

    // Each opening refreshes the entries from the updated tree.
    struct TCas {
        std::set<String> Caches;
        String SautDeColonne;
        bool SeparateurVisible;
        const char* Pourquoi;
    };
    const TCas cas[] = {
        {{}, {}, true, "both neighbours visible"},
        {{u"G1.T2.A2"}, {}, false, "the entry just before it hidden"},
        {{u"G2"}, {}, false, "the second group hidden"},
        {{u"G1.T1"}, {}, true, "a hidden tab further up"},
        {{}, u"G2", false, "the second group starts a column"},
    };
    for (const TCas& c : cas) {
        TArbreEssai arbreCas;
        arbreCas.Caches = c.Caches;
        ComPtr<IMoteurAffichageMenu> m(
            new TMoteurAffichageMenu(arbreCas.Creer(), std::make_unique<TCompositionAffichageFenetre>()));
        m->SetIDGroupeSautDeColonne(c.SautDeColonne);
        QMenu menuCas;
        m->ConstruireMenu(&menuCas);
        emit menuCas.aboutToShow();
        EXPECT_EQ(menuCas.actions()[7]->isVisible(), c.SeparateurVisible) << c.Pourquoi;
    }

    // A hidden tab hides its displays (and with the last of them the separator after it); a
    // display made inactive is greyed.
    arbre.Caches = {u"G1.T2"};
    moteur->GetGroupesDeTravail()->AffichageFromAdresse(u"G1.T1.A2")->OnMiseAJour =
        [](TContexteMAJArborescence*, TObjetAffichage*, TEtatMiseAJour& AEtat) { AEtat.Actif = 0; };
    emit menu.aboutToShow();
    EXPECT_EQ(Textes(menu, true), QStringList(groupe1.begin(), groupe1.begin() + 4) + groupe2);
    EXPECT_FALSE(menu.actions()[3]->isEnabled());
    EXPECT_TRUE(menu.actions()[2]->isEnabled());
}

TEST(MoteurAffichageMenu, AnEntryActivatesItsObjectThenOpensTheFormWhenItHasTheMenuFormsInterface) {
    TFicheMenuEssai::Crees = TFicheMenuEssai::Liberees = TFicheMenuEssai::Affichages = 0;
    TFicheSansInterfaceEssai::Liberees = 0;
    ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, gestion.get());
    TArbreEssai arbre;
    auto* brut = new TMoteurAffichageMenu(arbre.Creer(), std::make_unique<TCompositionAffichageFenetre>());
    ComPtr<IMoteurAffichageMenu> moteur(brut);
    QMenu menu;
    moteur->ConstruireMenu(&menu);

    Entree(menu, QStringLiteral("GROUPE G2"))->trigger();
    EXPECT_EQ(moteur->GetGroupesDeTravail()->GroupeDeTravailCourant()->ID(), u"G2");
    EXPECT_EQ(TFicheMenuEssai::Crees, 0) << "no form class: nothing opened";

    moteur->SetClasseFiche(&TFicheMenuEssai::ClassInfo);
    EXPECT_EQ(moteur->GetClasseFiche(), &TFicheMenuEssai::ClassInfo);
    menu.actions()[5]->trigger(); // G1.T2.A1
    EXPECT_EQ(moteur->GetGroupesDeTravail()->AffichageFromAdresse(u"G1.T2.A1"),
              moteur->GetGroupesDeTravail()->Affichage(u"G1", {}, {}));
    EXPECT_EQ(moteur->GetGroupesDeTravail()->GroupeDeTravailCourant()->ID(), u"G1") << "with its parents";
    EXPECT_EQ(TFicheMenuEssai::Affichages, 1);
    EXPECT_EQ(TFicheMenuEssai::Moteur, static_cast<IMoteurAffichage*>(brut));
    EXPECT_EQ(TFicheMenuEssai::Skin, gestion->GetSkinData(1)) << "created through the skin manager";
    EXPECT_EQ(TFicheMenuEssai::Liberees, TFicheMenuEssai::Crees) << "freed after its show";

    moteur->SetClasseFiche(&TFicheSansInterfaceEssai::ClassInfo);
    menu.actions()[1]->trigger();
    EXPECT_EQ(TFicheSansInterfaceEssai::Liberees, 1) << "created and freed without being shown";
    EXPECT_EQ(TFicheMenuEssai::Affichages, 1);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

TEST(MoteurAffichageParametre, TheSettingsWindowOpensOnTheCategoryAndPageAskedAndNothingElseOpensIt) {
    TFenetreParametresEssai::Liberees = TFenetreParametresEssai::Montrees = 0;
    TArbreEssai arbre;
    auto* brut = new TMoteurAffichageParametre(arbre.Creer<TGroupesParametres>(),
                                               std::make_unique<TCompositionAffichageParametre>());
    ComPtr<IMoteurAffichageParametre> moteur(brut);
    auto* groupes = static_cast<TGroupesParametres*>(moteur->GetGroupesDeTravail());
    EXPECT_FALSE(moteur->GetOptionParametre());
    moteur->SetOptionParametre(true);
    EXPECT_TRUE(moteur->GetOptionParametre());

    // Not registered: nothing opens.
    groupes->SetFenetreParametresClass(&TFenetreParametresEssai::ClassInfo);
    TGroupesParametres::AfficherFicheParametres(true, u"G1", u"T1");
    EXPECT_EQ(TFenetreParametresEssai::Montrees, 0);
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, moteur.get());
    EXPECT_EQ(GetMoteurAffichageParametre().get(), moteur.get());

    TGroupesParametres::AfficherFicheParametres(true, u"g2", u"T1");
    EXPECT_EQ(TFenetreParametresEssai::Montrees, 1);
    EXPECT_EQ(TFenetreParametresEssai::PageMontree, u"G2.T1");
    EXPECT_TRUE(TFenetreParametresEssai::ModaleMontree);
    EXPECT_TRUE(TFenetreParametresEssai::ModeCreation);
    EXPECT_EQ(TFenetreParametresEssai::Groupes, groupes);
    EXPECT_EQ(TFenetreParametresEssai::Liberees, 1) << "freed once closed";

    // The category alone: it becomes current with its current page.
    groupes->Onglet(u"G1", u"T2")->Activer(false, false);
    TGroupesParametres::AfficherFicheParametres(false, u"G1", {});
    EXPECT_EQ(TFenetreParametresEssai::Montrees, 2);
    EXPECT_EQ(TFenetreParametresEssai::PageMontree, u"G1.T2");
    EXPECT_FALSE(TFenetreParametresEssai::ModeCreation);

    // A page that is not a settings page, a missing category or page, no window class: nothing
    // shown, the current page kept. A window that fails raises nothing.
    groupes->Onglet(u"G2", u"T1")->Activer(true, false);
    TGroupesParametres::AfficherFicheParametres(true, u"G1", u"T2");
    TGroupesParametres::AfficherFicheParametres(true, u"G3", {});
    TGroupesParametres::AfficherFicheParametres(true, u"G1", u"T9");
    groupes->SetFenetreParametresClass(nullptr);
    TGroupesParametres::AfficherFicheParametres(true, u"G1", u"T1");
    EXPECT_EQ(groupes->GroupeDeTravailCourant()->ID(), u"G2");
    groupes->SetFenetreParametresClass(&TFenetreParametresEssai::ClassInfo);
    TFenetreParametresEssai::Lever = true;
    EXPECT_NO_THROW(TGroupesParametres::AfficherFicheParametres(true, u"G1", {}));
    TFenetreParametresEssai::Lever = false;
    EXPECT_EQ(TFenetreParametresEssai::Montrees, 2);

    // The colour set goes to every group; a settings page is always allowed.
    TJeuxCouleurs jeu = JeuCouleurs(5);
    groupes->SetJeuxCouleurs(jeu);
    EXPECT_EQ(groupes->Item(1)->JeuxCouleurs().Nom, jeu.Nom);
    EXPECT_EQ(groupes->JeuxCouleurs().Nom, jeu.Nom);
    bool activer = false;
    groupes->OnQueryActivation(groupes->Item(0), true, activer);
    EXPECT_TRUE(activer);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametre::IID);
    EXPECT_FALSE(GetMoteurAffichageParametre());
}

} // namespace moteur_parametre_essai

namespace moteur_parametre_essai {

TEST(MoteurAffichageParametre, RefreshingTheRowsGivesTheirWindowSkinOneAgain) {
    ComPtr<TGestionSkinOutils> gestion = TGestionSkin::Creer<TGestionSkinOutils>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, gestion.get());
    TArbreEssai arbre;
    auto* brut = new TMoteurAffichageParametre(arbre.Creer<TGroupesParametres>(),
                                               std::make_unique<TCompositionAffichageParametre>());
    ComPtr<IMoteurAffichageParametre> moteur(brut);
    TVqSkinFormArrondie fenetre;
    auto* rangee = new TVqControleCollectionAffichage(fenetre.Client());
    rangee->Associer(brut->GetGroupesDeTravail());
    brut->SetControles(nullptr, rangee);
    fenetre.SetVqSkinData(gestion->GetSkinData(0));
    brut->RafraichirControles();
    EXPECT_EQ(fenetre.GetVqSkinData(), gestion->GetSkinData(1));
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
}

} // namespace moteur_parametre_essai
