// Deferred treatments queued from a menu handler run after it, one per turn, in order; the
// queue's positions and postponed marks; the registries; closing the secondary windows.

#include "ui/shell/Interfaceurs.h"

#include "ui/controls/FenetresProprietaires.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>

#include <gtest/gtest.h>

namespace interfaceurs_essai {

// A widget that is also an interface of the engine's kind.
struct IGrilleEssai : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{5B0E3F1C-2D47-4A8E-9C61-7F3A2B8D4E05}");
    virtual int Cours() = 0;
};

class TGrilleEssai : public QWidget, public virtual IGrilleEssai {
public:
    HRESULT QueryInterface(const TGUID& IID, void** Obj) override {
        if (IID != IGrilleEssai::IID && IID != IInterface::IID) return E_NOINTERFACE;
        *Obj = static_cast<IGrilleEssai*>(this);
        return S_OK;
    }
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    int Cours() override { return 12; }
};

TEST(Interfaceurs, TreatmentsQueuedInAHandlerRunAfterItOnePerTurn) {
    TInterfaceurPrincipalFenetre interfaceur;
    std::vector<QString> journal;
    QMenu menu;
    QAction* action = menu.addAction(QStringLiteral("Paramètres"));
    QObject::connect(action, &QAction::triggered, [&] {
        for (const char* nom : {"un", "deux", "trois"})
            interfaceur.AjouterTraitementDiffere(nullptr, false, [&journal, nom](QObject*) {
                journal.push_back(QString::fromLatin1(nom));
            });
        journal.push_back(QStringLiteral("menu"));
    });
    action->trigger();
    EXPECT_EQ(journal, (std::vector<QString>{QStringLiteral("menu")}));
    EXPECT_TRUE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal.back(), QStringLiteral("un"));
    EXPECT_TRUE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_TRUE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_FALSE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_EQ(journal, (std::vector<QString>{QStringLiteral("menu"), QStringLiteral("un"), QStringLiteral("deux"),
                                             QStringLiteral("trois")}));

    // A treatment that postpones itself runs again later; one that raises leaves the queue;
    // one queued while another runs waits for its own turn.
    int fois = 0;
    interfaceur.AjouterTraitementDiffere(nullptr, false, [&](QObject*) {
        if (++fois < 3) interfaceur.ReporterTraitementCourant();
        interfaceur.AjouterTraitementDiffere(nullptr, false, [](QObject*) { throw std::runtime_error("échec"); });
    });
    EXPECT_TRUE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_EQ(interfaceur.NombreTraitementsDifferes(), 2);
    EXPECT_TRUE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_TRUE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_EQ(fois, 3);
    while (interfaceur.ExecuterTraitementDiffere()) {
    }
    EXPECT_EQ(interfaceur.NombreTraitementsDifferes(), 0);
    EXPECT_FALSE(interfaceur.AjouterTraitementDiffere(nullptr, false, {}));
    EXPECT_EQ(interfaceur.NombreTraitementsDifferes(), 0);
}

TEST(Interfaceurs, QueuePositionsAndPostponedEntries) {
    TListeTraitementDiffere liste;
    auto rien = [](QObject*) {};
    for (int i = 0; i < 4; ++i) liste.Add(new TTraitementDiffere(rien, nullptr, false));
    liste.SetTraitementDiffere(1, nullptr);
    int position = -1;
    TTraitementDiffere* t = nullptr;
    std::vector<int> positions;
    while (liste.GetNextTraitementDiffere(position, t)) positions.push_back(position);
    EXPECT_EQ(positions, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(position, -1);
    position = -2;
    EXPECT_FALSE(liste.GetNextTraitementDiffere(position, t));

    liste.Reporter(2);
    liste.Vider(-1, false);
    // The empty entry and the postponed one stay.
    EXPECT_EQ(liste.Count(), 2);
    EXPECT_TRUE(liste.GetTraitementDiffere(1)->Reporte());
    liste.Vider(-1, true);
    EXPECT_EQ(liste.Count(), 0);
}

TEST(Interfaceurs, RegistriesAndOwnedSenders) {
    TInterfaceurPrincipalFenetre interfaceur;
    QWidget fiche;
    TInterfaceurDeFicheFenetre* i = interfaceur.CreerInterfaceurDeFiche(&fiche, QStringLiteral("Eleves"));
    EXPECT_EQ(interfaceur.InterfaceurDeFiche(QStringLiteral("Eleves")), i);
    EXPECT_EQ(i->Composant(QStringLiteral("ComposantFiche")), &fiche);
    {
        auto* bouton = new QObject;
        bouton->setObjectName(QStringLiteral("BoutonValider"));
        i->AjouterComposant(bouton);
        EXPECT_EQ(i->Composant(QStringLiteral("BoutonValider")), bouton);
        delete bouton;
        EXPECT_EQ(i->Composant(QStringLiteral("BoutonValider")), nullptr);
    }
    QPointer<QObject> parametre = new QObject;
    QObject* recu = nullptr;
    i->AjouterTraitement(QStringLiteral("Remplir"), [&](QObject* p) { recu = p; });
    i->ExecuterTraitement(QStringLiteral("Remplir"), parametre, true);
    EXPECT_TRUE(recu);
    EXPECT_TRUE(parametre.isNull());

    auto* autre = new TInterfaceurDeFicheFenetre;
    std::unique_ptr<TInterfaceurDeFiche> detache =
        interfaceur.RemplacerInterfaceurDeFiche(QStringLiteral("Eleves"), std::unique_ptr<TInterfaceurDeFiche>(autre));
    EXPECT_EQ(detache.get(), i);
    EXPECT_EQ(InterfaceurPrincipal().Chercher(u"Eleves"), autre);
    detache.reset();
    interfaceur.SupprimerInterfaceurDeFiche(QStringLiteral("Eleves"));
    EXPECT_EQ(interfaceur.InterfaceurDeFiche(QStringLiteral("Eleves")), nullptr);
    EXPECT_EQ(InterfaceurPrincipal().Chercher(u"Eleves"), nullptr);

    // A queued treatment that owns its sender frees it with itself.
    QPointer<QObject> envoyeur = new QObject;
    interfaceur.AjouterTraitementDiffere(envoyeur, true, [](QObject*) {});
    EXPECT_TRUE(interfaceur.ExecuterTraitementDiffere());
    EXPECT_TRUE(envoyeur.isNull());
}

// The window's forms and the engine's lookups meet in the one registry: a form registered by the
// window is found by key, its widgets as the interfaces they implement, its treatments run
// from either side with their parameters; the key's interfacer goes when the form is removed.
TEST(Interfaceurs, WindowFormsAreTheSharedRegistrys) {
    TInterfaceurPrincipalFenetre interfaceur;
    QWidget fiche;
    TInterfaceurDeFicheFenetre* i = interfaceur.CreerInterfaceurDeFiche(&fiche, QStringLiteral("BFicheAffPlanning"));
    TInterfaceurDeFiche* vu = InterfaceurPrincipal().Chercher(u"BFicheAffPlanning");
    ASSERT_EQ(vu, i);
    auto grille = std::make_unique<TGrilleEssai>();
    i->AjouterComposant(grille.get(), QStringLiteral("Grille"));
    ComPtr<IGrilleEssai> g = vu->ComposantComme<IGrilleEssai>(u"Grille");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Cours(), 12);
    EXPECT_EQ(vu->ComposantComme<IGrilleEssai>(u"ComposantFiche"), nullptr) << "a plain widget offers none";

    QObject* recu = nullptr;
    int fois = 0;
    i->AjouterTraitement(QStringLiteral("TtActualiser"), [&](QObject* P) {
        recu = P;
        ++fois;
    });
    vu->ExecuterTraitement(u"TtActualiser");
    EXPECT_EQ(fois, 1);
    EXPECT_EQ(recu, nullptr);
    i->ExecuterTraitement(QStringLiteral("TtActualiser"), &fiche, false);
    EXPECT_EQ(recu, &fiche);
    EXPECT_EQ(fois, 2);

    // A treatment that replaces itself while it runs finishes as it began.
    i->AjouterTraitement(QStringLiteral("TtUneFois"), [&](QObject*) {
        i->AjouterTraitement(QStringLiteral("TtUneFois"), {});
        ++fois;
    });
    vu->ExecuterTraitement(u"TtUneFois");
    vu->ExecuterTraitement(u"TtUneFois");
    EXPECT_EQ(fois, 3);

    g = nullptr;
    grille.reset();
    EXPECT_EQ(vu->ComposantComme<IGrilleEssai>(u"Grille"), nullptr) << "a destroyed widget is gone";
    interfaceur.SupprimerInterfaceurDeFiche(QStringLiteral("BFicheAffPlanning"));
    EXPECT_EQ(InterfaceurPrincipal().Chercher(u"BFicheAffPlanning"), nullptr);
}

TEST(Interfaceurs, ClosingSecondaryWindows) {
    QWidget principale;
    principale.show();
    EXPECT_FALSE(FermerFenetresSecondaires(&principale));
    QWidget secondaire;
    secondaire.show();
    QDialog modal;
    modal.setModal(true);
    modal.show();
    EXPECT_TRUE(FermerFenetresSecondaires(&principale));
    EXPECT_FALSE(secondaire.isVisible());
    // The modal one is cancelled, and left for its loop to end.
    EXPECT_TRUE(modal.isVisible());
    EXPECT_EQ(modal.result(), QDialog::Rejected);
    QApplication::processEvents();
    EXPECT_FALSE(modal.isVisible());
    EXPECT_TRUE(principale.isVisible());
}

// Given no main window (as a restoration's end calls it), the program's main window stays, and
// so do the menus, hints and ghosts over it; only the secondary windows go.
TEST(Interfaceurs, ClosingSecondaryWindowsKeepsTheProgramsMainWindow) {
    QWidget principale;
    DefinirFenetrePrincipaleApplication(&principale);
    principale.show();
    QWidget secondaire(&principale, Qt::Window);
    secondaire.show();
    QWidget fantome(&principale, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    fantome.show();
    QWidget bulle(nullptr, Qt::ToolTip);
    bulle.show();
    EXPECT_TRUE(FermerFenetresSecondaires(nullptr));
    EXPECT_TRUE(principale.isVisible());
    EXPECT_FALSE(secondaire.isVisible());
    EXPECT_TRUE(fantome.isVisible());
    EXPECT_TRUE(bulle.isVisible());
    EXPECT_FALSE(FermerFenetresSecondaires(nullptr)) << "nothing left to close";
    DefinirFenetrePrincipaleApplication(nullptr);
}

} // namespace interfaceurs_essai
