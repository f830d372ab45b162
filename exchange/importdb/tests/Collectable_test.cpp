#include "exchange/importdb/Collectable.h"
#include "exchange/importdb/TypeDBNoyau.h"
#include "foundation/collections/TranslateurCle.h"

#include <gtest/gtest.h>

namespace {

// A child that records the mode it was asked with, and fails when told to.
class TCollectableEssai : public TCustomCollectable {
public:
    explicit TCollectableEssai(bool AEchoue = false) : TCustomCollectable(false, nullptr), FEchoue(AEchoue) {}
    void Collecter(TypeOptionsCollecte AModeCollectable, ComPtr<IErreur>& AErreur) override {
        Modes.push_back(AModeCollectable);
        if (FEchoue) AErreur = new TErreur(u"échec");
    }
    std::vector<TypeOptionsCollecte> Modes;

private:
    bool FEchoue;
};

class TPlainInterface : public TObjetInterfacable {
public:
    TPlainInterface() : TObjetInterfacable(true) {}
};

class TObjetCompteAssoc : public TObject {
public:
    explicit TObjetCompteAssoc(int& ALiberes) : FLiberes(ALiberes) {}
    ~TObjetCompteAssoc() override { ++FLiberes; }

private:
    int& FLiberes;
};

class TClasseAssocMere : public TObject {
    TLX_CLASS(TClasseAssocMere, TObject)
};
class TClasseAssocFille : public TClasseAssocMere {
    TLX_CLASS(TClasseAssocFille, TClasseAssocMere)
};
class TClasseAssocAutre : public TObject {
    TLX_CLASS(TClasseAssocAutre, TObject)
};

} // namespace

TLX_CLASS_IMPL(TClasseAssocMere)
TLX_CLASS_IMPL(TClasseAssocFille)
TLX_CLASS_IMPL(TClasseAssocAutre)

TEST(Collectables, OptionsModesEtErreurs) {
    TCustomCollectable parent(true, nullptr);
    auto* a = new TCollectableEssai(true);
    auto* b = new TCollectableEssai(true);
    EXPECT_EQ(parent.Add(a), 0);
    EXPECT_EQ(parent.Add(b), 1);
    EXPECT_EQ(parent.Add(nullptr), -1);
    EXPECT_EQ(parent.Count(), 2);
    int appels = 0;
    parent.OnErreurCollecte = [&](ICollectable*, IErreur* AErreur) {
        ++appels;
        EXPECT_EQ(AErreur->NombreResultats(), 2);
    };
    // Options [Globale] asked with [AvecTrace]: nothing, no child asked.
    parent.SetOptionsCollecte({OC_Globale});
    ComPtr<IErreur> erreur;
    parent.Collecter({OC_AvecTrace}, erreur);
    EXPECT_TRUE(a->Modes.empty());
    EXPECT_FALSE(erreur);
    // Options [Globale, AvecTrace] asked with [AvecTrace, AvecMessage]: each child gets [AvecTrace].
    parent.SetOptionsCollecte({OC_Globale, OC_AvecTrace});
    parent.Collecter({OC_AvecTrace, OC_AvecMessage}, erreur);
    ASSERT_EQ(a->Modes.size(), 1u);
    EXPECT_EQ(a->Modes[0], TypeOptionsCollecte{OC_AvecTrace});
    EXPECT_EQ(b->Modes[0], TypeOptionsCollecte{OC_AvecTrace});
    String titre;
    erreur->GetLibelle(titre);
    EXPECT_EQ(titre, u"TCustomCollectable.Collecter");
    EXPECT_EQ(appels, 1);
    // Activation: no notice for the same value; off makes collection a no-op.
    int changements = 0;
    parent.OnCollecteActiveChange = [&](ICollectable*) { ++changements; };
    parent.SetCollecteActive(true);
    EXPECT_EQ(changements, 0);
    parent.SetCollecteActive(false);
    EXPECT_EQ(changements, 1);
    ComPtr<IErreur> rien;
    parent.Collecter({OC_AvecTrace}, rien);
    EXPECT_EQ(a->Modes.size(), 1u);
    // Options added and removed down the tree.
    parent.ActiverOptionsCollecte({OC_AvecDestruction});
    EXPECT_TRUE(a->GetOptionsCollecte().Contains(OC_AvecDestruction));
    parent.DesactiverOptionsCollecte({OC_AvecDestruction});
    EXPECT_FALSE(b->GetOptionsCollecte().Contains(OC_AvecDestruction));
}

TEST(Collectables, LeServiceRefuseCeQuiNeCollectePas) {
    ComPtr<IInterface> simple(static_cast<IAvecConteneur*>(new TPlainInterface));
    EXPECT_FALSE(TSingletonCollectables::Ajouter(simple.get()));
    TCollectableEssai c;
    EXPECT_TRUE(TSingletonCollectables::Ajouter(static_cast<ICollectable*>(&c)));
    EXPECT_FALSE(TSingletonCollectables::Ajouter(static_cast<ICollectable*>(&c)));
    // The service asks with its own options ([OC_Globale]), which the child honours.
    TSingletonCollectables::Invoquer();
    ASSERT_EQ(c.Modes.size(), 1u);
    EXPECT_EQ(c.Modes[0], TypeOptionsCollecte{OC_Globale});
    EXPECT_TRUE(TSingletonCollectables::Enlever(static_cast<ICollectable*>(&c)));
}

TEST(Collectables, TextesDesOptions) {
    struct Cas {
        TypeOptionsCollecte Options;
        const char16_t* Texte;
    } cas[] = {
        {OptionsCollecteParDefaut, u"[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
        {{}, u"[]"},
        {{OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage}, u"[OC_Globale..OC_AvecMessage]"},
        {{OC_Globale, OC_AvecMessage}, u"[OC_Globale,OC_AvecMessage]"}};
    for (const Cas& c : cas) EXPECT_EQ(TChaineCollectable::StrOptionsCollecte(c.Options), c.Texte);
    EXPECT_EQ(TChaineCollectable::StrOptionCollecte(4), u"Inconnu");
}

TEST(TextesNoyau, ValeursEtNumerosDeChamps) {
    EXPECT_EQ(TChaineType::StrRegleSuppression(2), u"RSR_ValeurParDefaut");
    EXPECT_EQ(TChaineType::StrRegleSuppression(3), u"Inconnu");
    EXPECT_EQ(TChaineType::StrEtatInstance(1), u"EI_EnChargement");
    EXPECT_EQ(TChaineType::StrResultatRecherche(-1), u"Inconnu");
    struct Cas {
        TypeNumerosChamp Numeros;
        const char16_t* Texte;
    } cas[] = {{{}, u"[]"}, {{0, 1, 2, 5}, u"[0..2,5]"}, {{254, 255}, u"[254..255]"}, {{7}, u"[7]"}};
    for (const Cas& c : cas) EXPECT_EQ(TChaineType::StrNumerosChamp(c.Numeros), c.Texte);
}

TEST(AssociationClasseObjetNoyau, ClesParIdentiteEtProprieteDesValeurs) {
    int liberes = 0;
    TAssociationClasseObjet a(true, false);
    auto* mere = new TObjetCompteAssoc(liberes);
    a.SetValeur(ClassOf<TClasseAssocMere>(), mere);
    EXPECT_EQ(a.GetValeur(ClassOf<TClasseAssocFille>()), nullptr); // no climbing
    // Replacing keeps the old value alive.
    auto* autre = new TObjetCompteAssoc(liberes);
    a.SetValeur(ClassOf<TClasseAssocMere>(), autre);
    EXPECT_EQ(liberes, 0);
    delete mere;
    EXPECT_EQ(liberes, 1);
    // Removing the key frees its object.
    a.SetValeur(ClassOf<TClasseAssocMere>(), nullptr);
    EXPECT_EQ(liberes, 2);
    EXPECT_EQ(a.GetValeur(ClassOf<TClasseAssocMere>()), nullptr);
    a.SetValeur(ClassOf<TClasseAssocFille>(), new TObjetCompteAssoc(liberes));
    a.SetValeur(ClassOf<TClasseAssocAutre>(), new TObjetCompteAssoc(liberes));
    a.Vider();
    EXPECT_EQ(liberes, 4);
}
