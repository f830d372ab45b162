#include "data/xi/ObjetTransactionnel.h"
#include "data/xi/tests/BaseEssai.h"

#include <gtest/gtest.h>

namespace {

// One scenario per row: 'd' begin, 'v' commit, 'a' rollback, a digit sets the value.
struct TCas {
    const char* Etapes;
    int32_t Valeur;
    bool EnTransaction;
};

TEST(ObjetTransactionnel, FollowsTheTablesLazyScheme) {
    const TCas cas[] = {
        {"dd1va", 0, false},  // two begins share one backup; the commit used the merged begin
        {"d1d2av", 1, false}, // the inner rollback gives the first change back
        {"d1d2va", 0, false}, // the inner commit drops its backup; the outer one restores
        {"d1d2vv", 2, false}, //
        {"dva", 0, false},    // ends without a change cost nothing
        {"d1dd2aa", 1, true}, // two inner begins merged: the first rollback undoes their level
        {"1d2d3d4aaa", 1, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Etapes);
        TCompteurEssai o;
        for (const char* p = c.Etapes; *p; ++p) {
            switch (*p) {
            case 'd':
                o.InitTransaction();
                break;
            case 'v':
                o.Commit();
                break;
            case 'a':
                o.Rollback();
                break;
            default:
                o.SetValeur(*p - '0');
            }
        }
        EXPECT_EQ(o.Valeur(), c.Valeur);
        EXPECT_EQ(o.EnTransaction(), c.EnTransaction);
    }
}

TEST(ObjetTransactionnel, LevelCountsPendingBeginsAndBackups) {
    TCompteurEssai o;
    o.InitTransaction();
    o.InitTransaction();
    EXPECT_EQ(o.NiveauTransaction(), 2);
    o.SetValeur(1); // one backup carrying the merged begin
    EXPECT_EQ(o.NiveauTransaction(), 2);
    o.InitTransaction();
    o.SetValeur(2);
    EXPECT_EQ(o.NiveauTransaction(), 3);
    // Destroyed inside its transactions: the backups go with it.
}

class TCompteurRollback : public TCompteurEssai {
public:
    void RollbackSansSauvegarde() override { ++Appels; }
    int32_t Appels = 0;
};

TEST(ObjetTransactionnel, RollbackOutsideTransactionsCallsTheObjectsOwn) {
    TCompteurRollback o;
    o.Rollback();
    o.InitTransaction();
    o.Rollback();
    EXPECT_EQ(o.Appels, 1);
}

TEST(CollectionSingletonsTransactionnels, OneObjectPerClassAndEveryEndForwarded) {
    TCollectionSingletonsTransactionnels c;
    TCompteurEssai& compteur = c.Singleton<TCompteurEssai>();
    EXPECT_EQ(&c.Singleton<TCompteurEssai>(), &compteur);
    EXPECT_EQ(c.Nombre(), 1);
    EXPECT_THROW(c.Singleton(ClassOf<TCollectionSingletonsTransactionnels>()), EInvalidCast);
    EXPECT_EQ(c.Nombre(), 1);
    compteur.SetValeur(4);
    c.InitTransaction();
    compteur.SetValeur(5);
    c.Rollback();
    EXPECT_EQ(compteur.Valeur(), 4);
    c.Initialiser();
    EXPECT_EQ(compteur.Valeur(), 0);
}

} // namespace
