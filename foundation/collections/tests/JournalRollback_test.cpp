#include "foundation/collections/JournalRollback.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<TypeGenreRollback> Genres(const TJournalRollback& j) {
    std::vector<TypeGenreRollback> r;
    for (const TypeOpRollback* op = j.Op(); op; op = op->Next) r.push_back(op->Genre);
    return r;
}

TEST(JournalRollback, UnElementParRecord) {
    TJournalRollback j(8);
    // Header, then a payload big enough for a position and a pointer.
    EXPECT_EQ(j.TailleBloc(), int32_t(sizeof(TypeOpRollback) + sizeof(TypeOpPosVal)));
    j.AjouterOp(opSet, 1, 2); // no level: nothing to undo it, nothing recorded
    EXPECT_EQ(j.Op(), nullptr);

    j.InitNewTrans();
    j.AjouterOp(opDel, 3, 0x123456789ABCDEF0u);
    j.AjouterOp(opMove, 4, 1);
    EXPECT_EQ(j.NbElemsAlloues(), 2);
    EXPECT_EQ(Genres(j), (std::vector<TypeGenreRollback>{opMove, opDel}));
    const TypeOpPosVal* p = TJournalRollback::PosVal(j.Op()->Next);
    EXPECT_EQ(p->Pos, 3);
    EXPECT_EQ(p->Val, 0x123456789ABCDEF0u);
    EXPECT_EQ(static_cast<const void*>(p),
              static_cast<const void*>(j.Op()->Next + 1)); // just after the header
}

TEST(JournalRollback, BackupSuspendLesRecordsDuNiveau) {
    TJournalRollback j(8);
    j.InitNewTrans();
    j.AjouterOp(opDel, 0, 1);
    j.SauverContenu(5, std::malloc(20));
    EXPECT_EQ(j.NbBackups(), 1);
    j.AjouterOp(opDel, 1, 1);
    j.SauverContenu(0, std::malloc(4)); // freed at once
    EXPECT_EQ(j.NbBackups(), 1);
    EXPECT_EQ(Genres(j), (std::vector<TypeGenreRollback>{opRestore, opDel}));

    j.InitNewTrans(); // a new level records again
    EXPECT_EQ(j.TransactionCourante()->PrevOp, j.Op());
    j.AjouterOp(opSet, 2, 3);
    EXPECT_EQ(j.NbElemsAlloues(), 3);
}

TEST(JournalRollback, CommitEtRollbackDesBackups) {
    TJournalRollback j(8);
    j.InitNewTrans();
    j.InitNewTrans();
    j.SauverContenu(1, std::malloc(4));
    const TypeOpRollback* backup = j.Op();
    j.ValiderNiveau(); // becomes level 1's backup
    EXPECT_EQ(j.NbTrans(), 1);
    EXPECT_EQ(j.TransactionCourante()->FullBackup, backup);

    j.InitNewTrans();
    j.AjouterOp(opDel, 0, 7);
    j.SauverContenu(2, std::malloc(8));
    j.ValiderNiveau(); // level 1 keeps its own: this one is released, its record stays
    EXPECT_EQ(j.NbBackups(), 1);
    EXPECT_TRUE(TJournalRollback::EstBackupLibere(TJournalRollback::PosVal(j.Op())));
    EXPECT_EQ(TJournalRollback::PosVal(j.Op())->Contenu, nullptr);

    // Rollback of level 1: what follows its backup goes unapplied, then the backup.
    j.AbandonnerOpsApresBackup();
    EXPECT_EQ(j.Op(), backup);
    EXPECT_EQ(j.NbElemsAlloues(), 1);
    TypeOpRollback* op = j.ExtraireOp();
    ASSERT_EQ(op, backup);
    int32_t count;
    void* contenu;
    j.ReprendreBackup(op, count, contenu);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(j.NbBackups(), 0);
    EXPECT_EQ(j.TransactionCourante()->FullBackup, nullptr);
    std::free(contenu);
    j.Liberer(op);
    EXPECT_EQ(j.ExtraireOp(), nullptr);
    j.FermerNiveau();
    EXPECT_EQ(j.NbTrans(), 0);
    EXPECT_EQ(j.NbElemsAlloues(), 0);
}

TEST(JournalRollback, ViderGardeLesBlocsEtLesNiveaux) {
    TJournalRollback j(8);
    auto records = [&] {
        std::vector<const void*> vus;
        for (const TypeOpRollback* op = j.Op(); op; op = op->Next) vus.push_back(op);
        std::sort(vus.begin(), vus.end());
        return vus;
    };
    j.InitNewTrans();
    const TTransaction* niveau1 = j.TransactionCourante();
    for (int32_t i = 0; i < 15; ++i) j.AjouterOp(opDel, i, uint64_t(i));
    j.InitNewTrans();
    j.SauverContenu(4, std::malloc(16)); // held by level 2: freed by Vider (sanitizers)
    const std::vector<const void*> avant = records(); // 16 records: blocks of 3, 5 and 8, full
    j.Vider();
    EXPECT_EQ(j.NbTrans(), 0);
    EXPECT_EQ(j.NbBackups(), 0);
    EXPECT_EQ(j.NbElemsAlloues(), 0);
    EXPECT_EQ(j.Op(), nullptr);

    // The next level takes a kept level record, and its records the same blocks as before.
    j.InitNewTrans();
    EXPECT_EQ(j.TransactionCourante(), niveau1);
    EXPECT_EQ(j.TransactionCourante()->Next, nullptr);
    EXPECT_EQ(j.TransactionCourante()->PrevOp, nullptr);
    EXPECT_EQ(j.TransactionCourante()->FullBackup, nullptr);
    for (int32_t i = 0; i < 16; ++i) j.AjouterOp(opSet, i, 0);
    EXPECT_EQ(records(), avant);
    // A rollback of the level stops at its start: no record from before the emptying remains.
    int32_t n = 0;
    while (TypeOpRollback* op = j.ExtraireOp()) {
        ASSERT_LT(n++, 16);
        EXPECT_EQ(op->Genre, opSet);
        j.Liberer(op);
    }
    EXPECT_EQ(j.NbElemsAlloues(), 0);
}

} // namespace
