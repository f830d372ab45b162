#include "foundation/collections/TranslateurCle.h"

#include <gtest/gtest.h>

namespace {

// Two table classes whose names the translator keys on.
class TTableUnTraduite : public TObject {
    TLX_CLASS(TTableUnTraduite, TObject)
};
class TTableDeuxTraduite : public TObject {
    TLX_CLASS(TTableDeuxTraduite, TObject)
};

// Counts its destructions, to see who frees it.
class TObjetCompteTraduit : public TObject {
    TLX_CLASS(TObjetCompteTraduit, TObject)
public:
    explicit TObjetCompteTraduit(int& ACompteur) : FCompteur(&ACompteur) {}
    ~TObjetCompteTraduit() override { ++*FCompteur; }

private:
    int* FCompteur;
};

} // namespace

TLX_CLASS_IMPL(TTableUnTraduite)
TLX_CLASS_IMPL(TTableDeuxTraduite)
TLX_CLASS_IMPL(TObjetCompteTraduit)

TEST(TranslateurCle, LaDerniereTranslationDUnNumeroLEmporteEtLesTablesNeSeMelentPas) {
    TTranslateurCle t;
    t.AjouterTranslation(ClassOf<TTableUnTraduite>(), 5, 12);
    t.AjouterTranslation(ClassOf<TTableUnTraduite>(), 5, 40);
    t.AjouterTranslation(ClassOf<TTableDeuxTraduite>(), 5, 7);

    uint32_t n = 5;
    EXPECT_TRUE(t.Translater(ClassOf<TTableUnTraduite>(), n));
    EXPECT_EQ(n, 40u);
    n = 5;
    EXPECT_TRUE(t.Translater(u"TTableDeuxTraduite", n)); // the class's name meets the same map
    EXPECT_EQ(n, 7u);
    uint32_t dest = 99;
    EXPECT_TRUE(t.ChercherTranslation(u"TTableUnTraduite", 5, dest));
    EXPECT_EQ(dest, 40u);
}

TEST(TranslateurCle, UnNumeroOuUneTableInconnusNeSontPasTraduitsEtRestentTels) {
    TTranslateurCle t;
    t.AjouterTranslation(ClassOf<TTableUnTraduite>(), 1, 2);
    struct Cas {
        const char16_t* Cle;
        uint32_t Numero;
    } cas[] = {{u"TTableUnTraduite", 3}, {u"TTableDeuxTraduite", 1}, {u"", 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Cle));
        uint32_t n = c.Numero;
        EXPECT_FALSE(t.Translater(c.Cle, n));
        EXPECT_EQ(n, c.Numero);
        uint32_t dest = 77;
        EXPECT_FALSE(t.ChercherTranslation(c.Cle, c.Numero, dest));
        EXPECT_EQ(dest, 77u);
    }
}

TEST(AssociationClasseObjet, LaCarteQuiPossedeSesObjetsLesLibereUneFois) {
    int liberes = 0;
    {
        TAssociationClasseObjet a(true, false);
        a.SetValeur(ClassOf<TTableUnTraduite>(), new TObjetCompteTraduit(liberes));
        a.SetValeur(ClassOf<TTableDeuxTraduite>(), new TObjetCompteTraduit(liberes));
        EXPECT_NE(a.GetValeur(ClassOf<TTableUnTraduite>()), nullptr);
        EXPECT_EQ(a.GetValeur(ClassOf<TObjetCompteTraduit>()), nullptr);
        EXPECT_EQ(liberes, 0);
    }
    EXPECT_EQ(liberes, 2);
}
