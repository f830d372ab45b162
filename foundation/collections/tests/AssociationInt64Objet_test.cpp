#include "foundation/collections/AssociationInt64Objet.h"

#include <gtest/gtest.h>

namespace association_int64_essai {

class TObjetCompteInt64 : public TObject {
    TLX_CLASS(TObjetCompteInt64, TObject)
public:
    explicit TObjetCompteInt64(int& ACompteur) : FCompteur(&ACompteur) {}
    ~TObjetCompteInt64() override { ++*FCompteur; }

private:
    int* FCompteur;
};

} // namespace association_int64_essai

TLX_CLASS_IMPL(association_int64_essai::TObjetCompteInt64)

namespace association_int64_essai {

TEST(AssociationInt64Objet, SignedKeysInOrder) {
    TAssociationInt64Objet a(false, false);
    TObject x, y, z, w;
    a.SetValeur(1, &x);
    a.SetValeur(-1, &y);
    a.SetValeur(int64_t(1) << 32, &z);
    a.SetValeur(int64_t(-1) << 40, &w);
    std::vector<int64_t> cles;
    int64_t cle = 0;
    for (bool encore = a.PremiereCle(cle); encore; encore = a.CleSuivante(cle)) cles.push_back(cle);
    EXPECT_EQ(cles, (std::vector<int64_t>{int64_t(-1) << 40, -1, 1, int64_t(1) << 32}));
    EXPECT_EQ(a.GetValeur(-1), &y);
    EXPECT_EQ(a.GetValeur(2), nullptr);
    // The default object for a missing key changes nothing; for a present one it removes.
    a.SetValeur(7, nullptr);
    EXPECT_EQ(a.NombreCles(), 4);
    a.SetValeur(1, nullptr);
    EXPECT_FALSE(a.Existe(1));
}

TEST(AssociationInt64Objet, OwnedObjectsAreFreedOnceWithTheirLastKey) {
    int liberes = 0;
    {
        TAssociationInt64Objet a(true, true);
        auto* o = new TObjetCompteInt64(liberes);
        auto* remplace = new TObjetCompteInt64(liberes);
        a.SetAssocies(10, o, true);
        a.SetAssocies(20, o, true);
        a.SetValeur(30, remplace);
        a.SupprimerCle(10);
        EXPECT_EQ(liberes, 0);
        // Replacing a value leaves the old object alive: the caller keeps it.
        a.SetValeur(30, new TObjetCompteInt64(liberes));
        EXPECT_EQ(liberes, 0);
        delete remplace;
        EXPECT_EQ(liberes, 1);
        a.SupprimerCle(20);
        EXPECT_EQ(liberes, 2);
    }
    EXPECT_EQ(liberes, 3);
}

} // namespace association_int64_essai
