#include "foundation/collections/ListeTransactionnelle.h"
#include "foundation/rtl/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

using Valeurs = std::vector<uint32_t>;

int32_t NbRecords(const TListe_Transactionnelle& l) {
    return l.Journal() ? l.Journal()->NbElemsAlloues() : 0;
}

TEST(ListeTransactionnelle, HorsTransaction) {
    TListe_Transactionnelle l;
    l.Append(1);
    l.Append(3);
    l.Insert(1, 2);
    l.Insert(0, 0);
    EXPECT_EQ(l.Items(), (Valeurs{0, 1, 2, 3}));
    EXPECT_EQ(l.Capacity(), 20); // first storage
    EXPECT_EQ(l.Delete(1), 1u);
    EXPECT_EQ(l.GetVal(l.Count()), 0u) << "the vacated slot is zeroed";
    l.SetVal(0, 9);
    l.MovePos(0, 2);
    EXPECT_TRUE(l.IsEqual({2, 3, 9}));
    EXPECT_FALSE(l.IsEqual({2, 3}));
    EXPECT_FALSE(l.IsEqual({2, 3, 8}));
    EXPECT_TRUE(l.Contains(9));
    EXPECT_FALSE(l.Contains(1));
    EXPECT_EQ(l.Journal(), nullptr);

    l.Clear(); // outside a level the storage stays
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 20);
    EXPECT_TRUE(l.IsEqual({}));
}

TEST(ListeTransactionnelle, CroissanceDuStockage) {
    TListe_Transactionnelle l;
    std::vector<int32_t> capacites;
    for (uint32_t i = 0; i < 50; ++i) {
        l.Append(i);
        if (capacites.empty() || capacites.back() != l.Capacity()) capacites.push_back(l.Capacity());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{20, 31, 47, 71})); // count + count div 2 + 1
    {
        // Past 65,536 elements the storage grows by a quarter.
        TListe_Transactionnelle grande;
        std::vector<int32_t> dernieres;
        for (uint32_t i = 0; i < 100'000; ++i) {
            grande.Append(i);
            if (dernieres.empty() || dernieres.back() != grande.Capacity()) dernieres.push_back(grande.Capacity());
        }
        EXPECT_EQ(std::vector<int32_t>(dernieres.end() - 4, dernieres.end()),
                  (std::vector<int32_t>{47425, 71138, 88922, 111152}));
    }
    Valeurs attendu(50);
    std::iota(attendu.begin(), attendu.end(), 0u);
    EXPECT_EQ(l.Items(), attendu);

    l.Grow(10);
    EXPECT_EQ(l.Capacity(), 10);
    EXPECT_EQ(l.Count(), 10);
    l.Grow(0);
    EXPECT_EQ(l.Count(), 0);
    l.Append(7); // storage again from nothing
    EXPECT_EQ(l.Items(), (Valeurs{7}));
    EXPECT_EQ(l.Capacity(), 20);
}

// Appends meet every state of the storage: none yet, room behind, a full block, room at the
// front only (made by front insertions), a deleted last element; inside a level they are
// journalled and roll back. After each the list is its model, and a later front insertion
// still finds the elements where they should be.
TEST(ListeTransactionnelle, AjoutsEnFinDansChaqueEtatDuStockage) {
    TListe_Transactionnelle l;
    Valeurs modele;
    auto ajouter = [&](uint32_t v) {
        l.Append(v);
        modele.push_back(v);
        ASSERT_EQ(l.Items(), modele);
    };
    for (uint32_t i = 0; i < 20; ++i) ajouter(i); // up to the first block's capacity
    ASSERT_EQ(l.Count(), l.Capacity());
    ajouter(20); // the block grows
    for (uint32_t i = 21; i < 40; ++i) ajouter(i);
    for (uint32_t i = 0; i < 3; ++i) { // front room made in the block
        l.Insert(0, 100 + i);
        modele.insert(modele.begin(), 100 + i);
    }
    ASSERT_EQ(l.Items(), modele);
    const int32_t capacite = l.Capacity();
    while (l.Count() < capacite + 3) ajouter(uint32_t(200 + l.Count())); // through the end of the block
    l.Delete(l.Count() - 1);
    modele.pop_back();
    ajouter(7);
    l.Insert(0, 9);
    modele.insert(modele.begin(), 9);
    EXPECT_EQ(l.Items(), modele);

    const Valeurs avant = modele;
    l.InitTrans();
    ajouter(300);
    ajouter(301);
    l.Rollback();
    EXPECT_EQ(l.Items(), avant);
    EXPECT_EQ(l.Journal(), nullptr);
}

TEST(ListeTransactionnelle, MovePosDansLesDeuxSens) {
    TListe_Transactionnelle l;
    l.Assign({0, 1, 2, 3, 4});
    l.MovePos(0, 3);
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3, 0, 4}));
    l.MovePos(4, 1);
    EXPECT_EQ(l.Items(), (Valeurs{1, 4, 2, 3, 0}));
    l.MovePos(2, 2);
    EXPECT_EQ(l.Items(), (Valeurs{1, 4, 2, 3, 0}));
}

TEST(ListeTransactionnelle, RemoveAllEtRemoveVal) {
    TListe_Transactionnelle l;
    l.Assign({5, 1, 5, 5, 2, 5});
    l.InitTrans();
    EXPECT_EQ(l.RemoveAll(5), 4);
    EXPECT_EQ(l.Items(), (Valeurs{1, 2}));
    EXPECT_EQ(NbRecords(l), 4); // one opInsert per deletion
    EXPECT_EQ(l.RemoveAll(9), 0);
    TCollection_Transactionnelle_Cardinal& c = l;
    c.RemoveVal(1);
    EXPECT_EQ(l.Items(), (Valeurs{2}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{5, 1, 5, 5, 2, 5}));
}

TEST(ListeTransactionnelle, EnumerateurVivant) {
    TListe_Transactionnelle l;
    l.Assign({1, 2, 3});
    Valeurs vus;
    for (uint32_t v : l) {
        vus.push_back(v);
        if (v == 1) l.Append(4); // seen
        if (v == 2) l.Delete(0); // the enumeration goes on at the next position
    }
    EXPECT_EQ(vus, (Valeurs{1, 2, 4}));

    TypeEnumerateur_Collection_Cardinal e = l.GetEnumerator();
    EXPECT_EQ(e.FPos, -1);
    l.Clear();
    EXPECT_FALSE(e.MoveNext());
}

// Each change, made in one level from [10, 20, 30, 40, 50] and rolled back, leaves the
// list as it was and no journal.
TEST(ListeTransactionnelle, RollbackDeChaqueChangement) {
    struct Cas {
        const char* nom;
        std::function<void(TListe_Transactionnelle&)> changement;
        Valeurs pendant;
    };
    const Cas cas[] = {
        {"Append", [](auto& l) { l.Append(60); }, {10, 20, 30, 40, 50, 60}},
        {"Insert", [](auto& l) { l.Insert(2, 25); }, {10, 20, 25, 30, 40, 50}},
        {"Insert au début", [](auto& l) { l.Insert(0, 5); }, {5, 10, 20, 30, 40, 50}},
        {"Delete", [](auto& l) { l.Delete(1); }, {10, 30, 40, 50}},
        {"Delete du dernier", [](auto& l) { l.Delete(4); }, {10, 20, 30, 40}},
        {"MovePos(0, 3)", [](auto& l) { l.MovePos(0, 3); }, {20, 30, 40, 10, 50}},
        {"MovePos(4, 0)", [](auto& l) { l.MovePos(4, 0); }, {50, 10, 20, 30, 40}},
        {"SetVal", [](auto& l) { l.SetVal(2, 99); }, {10, 20, 99, 40, 50}},
        {"Clear", [](auto& l) { l.Clear(); }, {}},
        {"Clear puis Append", [](auto& l) { l.Clear(), l.Append(1); }, {1}},
        {"Assign",
         [](auto& l) {
             l.Assign({7, 8});
         },
         {7, 8}},
        {"Assign vide", [](auto& l) { l.Assign({}); }, {}},
        {"RemoveAll", [](auto& l) { l.RemoveAll(30); }, {10, 20, 40, 50}},
        {"suite",
         [](auto& l) { l.Append(1), l.MovePos(5, 0), l.SetVal(3, 3), l.Delete(2), l.Insert(1, 2); },
         {1, 2, 10, 3, 40, 50}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TListe_Transactionnelle l;
        l.Assign({10, 20, 30, 40, 50});
        l.InitTrans();
        c.changement(l);
        EXPECT_EQ(l.Items(), c.pendant);
        l.Rollback();
        EXPECT_EQ(l.Items(), (Valeurs{10, 20, 30, 40, 50}));
        EXPECT_EQ(l.Journal(), nullptr);
    }
}

TEST(ListeTransactionnelle, RollbackSansChangementHorsDuNiveau) {
    TListe_Transactionnelle l;
    l.Append(1);
    l.InitTrans();
    l.Append(5);
    l.Append(7);
    EXPECT_EQ(l.Journal()->NbTrans(), 1);
    EXPECT_EQ(NbRecords(l), 2);
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1}));
    EXPECT_EQ(l.Journal(), nullptr);
}

TEST(ListeTransactionnelle, CommitDeLaDerniereTransactionGardeTout) {
    TListe_Transactionnelle l;
    l.InitTrans();
    l.Append(5);
    l.InitTrans();
    l.Clear();
    l.Append(6);
    l.Commit();
    EXPECT_EQ(l.Journal()->NbTrans(), 1);
    l.Commit();
    EXPECT_EQ(l.Journal(), nullptr);
    EXPECT_EQ(l.Items(), (Valeurs{6}));
}

TEST(ListeTransactionnelle, CommitDuNiveauInterieurPuisRollbackDuNiveauExterieur) {
    TListe_Transactionnelle l;
    l.Assign({1, 2});
    l.InitTrans();
    l.Append(5);
    l.InitTrans();
    l.Delete(0);
    l.Commit();
    EXPECT_EQ(l.Items(), (Valeurs{2, 5}));
    EXPECT_EQ(l.Journal()->NbTrans(), 1);
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2}));
    EXPECT_EQ(l.Journal(), nullptr);
}

TEST(ListeTransactionnelle, RollbackDuNiveauInterieurSeulement) {
    TListe_Transactionnelle l;
    l.Assign({1, 2});
    l.InitTrans();
    l.Append(3);
    l.InitTrans();
    l.SetVal(0, 9);
    l.MovePos(0, 2);
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
    EXPECT_EQ(l.Journal()->NbTrans(), 1);
    l.Delete(2);
    l.Commit();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2}));
}

TEST(ListeTransactionnelle, ClearEnTransactionNeCouteQuUnRecord) {
    TListe_Transactionnelle l;
    Valeurs mille(1000);
    std::iota(mille.begin(), mille.end(), 1u);
    l.Assign(mille);
    l.InitTrans();
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 0);
    for (uint32_t i = 0; i < 10; ++i) l.Append(i);
    l.SetVal(0, 42);
    l.Delete(1);
    EXPECT_EQ(NbRecords(l), 1);
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    l.Rollback();
    EXPECT_EQ(l.Items(), mille);
    EXPECT_EQ(l.Capacity(), 1000); // the saved count
    l.Append(1001);                // the restored storage grows as any other
    EXPECT_EQ(l.Count(), 1001);
}

TEST(ListeTransactionnelle, ClearApresDesChangementsDuNiveau) {
    // Records made before the backup are undone after the storage is put back.
    TListe_Transactionnelle l;
    l.Assign({1, 2, 3});
    l.InitTrans();
    l.Delete(0);
    l.Append(4);
    l.MovePos(0, 2);
    l.Clear();
    l.Append(8);
    l.Clear(); // the level already holds a backup: this storage is simply freed
    EXPECT_EQ(NbRecords(l), 4);
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
}

TEST(ListeTransactionnelle, BackupsDeDeuxNiveaux) {
    TListe_Transactionnelle l;
    l.Assign({1, 2, 3});
    l.InitTrans();
    l.Clear();
    l.Append(4);
    l.InitTrans();
    l.Append(5);
    l.Clear();
    l.Append(6);
    EXPECT_EQ(l.Journal()->NbBackups(), 2);
    l.Commit(); // level 2's backup is freed: level 1 keeps its own
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    EXPECT_EQ(l.Items(), (Valeurs{6}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
    EXPECT_EQ(l.Journal(), nullptr);
}

TEST(ListeTransactionnelle, BackupDuNiveauInterieurRemonte) {
    TListe_Transactionnelle l;
    l.Assign({1, 2, 3});
    l.InitTrans();
    l.Append(4);
    l.InitTrans();
    l.Delete(0);
    l.Clear();
    l.Append(9);
    l.Commit(); // level 1 had no backup: level 2's becomes its own
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    EXPECT_NE(l.Journal()->TransactionCourante()->FullBackup, nullptr);
    l.Append(10); // not recorded: level 1 now holds a backup
    l.InitTrans();
    l.Append(11);
    l.Rollback(); // level 2 again: its record only
    EXPECT_EQ(l.Items(), (Valeurs{9, 10}));
    l.Rollback();
    EXPECT_EQ(l.Items(), (Valeurs{1, 2, 3}));
}

TEST(ListeTransactionnelle, RecordsApresLeBackupAbandonnes) {
    // A committed child's records follow the level's backup; the level changes further
    // (unrecorded) and is rolled back: those records no longer fit the content and must be
    // dropped unapplied.
    TListe_Transactionnelle l;
    l.Assign({1, 2});
    l.InitTrans();
    l.InitTrans();
    l.Clear();
    l.Assign({5, 6, 7});
    l.InitTrans();
    l.Append(8); // opDel at position 3
    l.Commit();
    l.Clear(); // empty, no storage
    const int32_t records = l.Journal()->NbElemsAlloues();
    l.Rollback();
    EXPECT_TRUE(l.IsEqual({1, 2}));
    EXPECT_EQ(l.Journal()->NbElemsAlloues(), records - 2);
    l.Rollback();
    EXPECT_TRUE(l.IsEqual({1, 2}));
}

TEST(ListeTransactionnelle, CommitOuRollbackSansNiveau) {
    TListe_Transactionnelle l;
    EXPECT_THROW(l.Commit(), EInvalidOperation);
    EXPECT_THROW(l.Rollback(), EInvalidOperation);
    l.InitTrans();
    l.Commit();
    EXPECT_THROW(l.Rollback(), EInvalidOperation);
}

TEST(ListeTransactionnelle, JournalRendu) {
    // The journal of a finished transaction serves the next one, of any collection, empty.
    TListe_Transactionnelle a, b;
    a.Assign({1, 2, 3});
    a.InitTrans();
    a.Append(4);
    a.InitTrans();
    a.Clear(); // a backup held by the inner level
    a.Append(5);
    const TJournalRollback* journal = a.Journal();
    a.Commit();
    a.Commit();
    EXPECT_EQ(a.Journal(), nullptr);
    EXPECT_EQ(a.Items(), (Valeurs{5}));

    b.Assign({7, 8});
    b.InitTrans();
    ASSERT_EQ(b.Journal(), journal);
    EXPECT_EQ(b.Journal()->NbTrans(), 1);
    EXPECT_EQ(b.Journal()->NbBackups(), 0);
    EXPECT_EQ(NbRecords(b), 0);
    b.Delete(0);
    b.Append(9);
    EXPECT_EQ(NbRecords(b), 2);
    b.Rollback();
    EXPECT_EQ(b.Items(), (Valeurs{7, 8}));
    EXPECT_EQ(b.Journal(), nullptr);

    // Given back by the rollback too.
    a.InitTrans();
    EXPECT_EQ(a.Journal(), journal);
    a.Append(6);
    a.Rollback();
    EXPECT_EQ(a.Items(), (Valeurs{5}));
}

TEST(ListeTransactionnelle, DestructionAvecNiveauxOuverts) {
    // The storage held by backups is freed with the journal (checked by the sanitizers).
    auto l = std::make_unique<TListe_Transactionnelle>();
    l->Assign({1, 2, 3});
    l->InitTrans();
    l->Clear();
    l->Append(1);
    l->InitTrans();
    l->Clear();
    l->Append(2);
    EXPECT_EQ(l->Journal()->NbBackups(), 2);
    l.reset();
}

} // namespace
