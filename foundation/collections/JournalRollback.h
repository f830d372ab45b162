#pragma once
// The undo journal of a transactional collection: nested transaction levels and, for each
// change made while a level is open, one undo record taken from a block allocator.
//
// Records form one list, newest first. Each level remembers the newest record when it
// opened (PrevOp): the records in front of it are the level's own.
//
//     FOp -> r7 -> r6 -> r5 -> r4 -> r3 -> r2 -> r1 -> null
//            '-level 3-'  '-- level 2 --'  '-level 1-'
//     FTransactionCourante = level 3 (PrevOp r5) -> level 2 (PrevOp r2) -> level 1 (PrevOp null)
//
// A record (one allocator element):
//
//     +------------------------------------+---------------------------------------------+
//     | TypeOpRollback: Genre, Next        | payload (TypeOpPosVal): Pos, Val or Contenu |
//     +------------------------------------+---------------------------------------------+
//
// The value slot is 64-bit so that it holds an element pointer as well as a 32-bit number.
//
// Level states:
//
//     no level --open--> level 1 --open--> level 2 ... (FNbTrans levels)
//     commit of level n > 1: its records and its full backup go to level n-1
//     rollback of level n: its records are undone, newest first, down to its PrevOp
//     closing level 1 (either way): the collection gives the journal back (Vider), its
//     blocks and level records kept for the next level 1 of some collection.
//
// A level that holds a full backup (opRestore, taken by a Clear) records nothing more: its
// rollback restores the backup, which makes any later record of the level useless.
//
// Storage blocks handed over by SauverContenu come from malloc/realloc; the journal frees
// them with free.
//
// Level records (TTransaction) closed are kept in a list of their own and handed out again by
// the next opening, so that a journal used again allocates nothing while its blocks suffice.

#include "foundation/memory/AllocateurParBloc.h"

#include <cstdint>

// Kind of an undo record: the operation that undoes the recorded change.
enum TypeGenreRollback : uint8_t {
    opInsert,  // after a deletion: insert the value back at the position
    opDel,     // after an insertion: delete the element at the position
    opMove,    // after a move p1 -> p2 (Pos = p2, Val = p1): move it back
    opRestore, // after a clear: put the saved storage back (Pos = count, Contenu = storage)
    opSet      // after an overwrite: store the previous value at the position
};

// Header of an undo record; the payload follows it in the same element.
struct TypeOpRollback {
    TypeGenreRollback Genre;
    TypeOpRollback* Next; // next older record
};

// Payload of the collections' records.
struct TypeOpPosVal {
    int32_t Pos; // position, or the saved count; -1 once a backup is released
    union {
        uint64_t Val;  // an element's bytes (first sizeof(element) bytes), or a position
        void* Contenu; // opRestore: the saved storage block; null once released
    };
};

// One open transaction level.
struct TTransaction {
    TTransaction* Next;         // enclosing level
    TypeOpRollback* PrevOp;     // newest record when the level opened: its rollback stops there
    TypeOpRollback* FullBackup; // the opRestore record of this level, or null
};

class TJournalRollback : public TAllocateurParBloc {
    TLX_CLASS(TJournalRollback, TAllocateurParBloc)
public:
    // Elements of header + ATailleMaxAuxData bytes (at least a TypeOpPosVal), first block of 3.
    explicit TJournalRollback(int32_t ATailleMaxAuxData);
    // Closes every level: storage still held by a backup is freed, then the blocks.
    ~TJournalRollback() override;

    // Closes every level and drops every record (storage still held by a backup is freed): the
    // journal is then as new, its blocks handed out again from the newest. A journal whose
    // next block would hold more than ElementsGardesMax records frees its blocks instead, so
    // that a large transaction does not leave them held.
    void Vider();
    static constexpr int32_t ElementsGardesMax = 64;

    // Opens a level nested in the current one.
    void InitNewTrans();

    // A new record of AGenre at the head of the list, answering its payload; null when the
    // current level holds a full backup, or when no level is open (nothing is recorded then).
    void* AjouterOpPosVal(TypeGenreRollback AGenre);
    void AjouterOp(TypeGenreRollback AGenre, int32_t APos, uint64_t AVal);
    // Takes a cleared collection's storage: kept as the level's full backup, or freed when
    // the level already holds one (or when no level is open).
    void SauverContenu(int32_t ACount, void* AContenu);

    // Commit of the current level into the enclosing one (FNbTrans > 1): its records now
    // belong to the enclosing level; its backup becomes the enclosing level's, or is freed
    // when that level already holds one.
    void ValiderNiveau();

    // Rollback, in three steps driven by the collection (which applies the records):
    // drops the records newer than the current level's backup without applying them;
    void AbandonnerOpsApresBackup();
    // unlinks and answers the newest record of the current level, null when none is left
    // (the caller applies it, then gives it back with Liberer);
    TypeOpRollback* ExtraireOp();
    // for an opRestore record still holding storage: hands the saved count and storage
    // back, marks the payload released and clears the level's backup;
    void ReprendreBackup(TypeOpRollback* AOp, int32_t& ACount, void*& AContenu);
    // closes the current level (a backup it still holds is freed); the enclosing level
    // becomes current.
    void FermerNiveau();

    static TypeOpPosVal* PosVal(TypeOpRollback* AOp) {
        return reinterpret_cast<TypeOpPosVal*>(reinterpret_cast<char*>(AOp) + sizeof(TypeOpRollback));
    }
    static const TypeOpPosVal* PosVal(const TypeOpRollback* AOp) {
        return reinterpret_cast<const TypeOpPosVal*>(reinterpret_cast<const char*>(AOp) +
                                                     sizeof(TypeOpRollback));
    }
    static bool EstBackupLibere(const TypeOpPosVal* APayload) { return APayload->Pos < 0; }

    int32_t NbBackups() const { return FNbBackups; }
    int32_t NbTrans() const { return FNbTrans; }
    const TypeOpRollback* Op() const { return FOp; }
    const TTransaction* TransactionCourante() const { return FTransactionCourante; }

private:
    void LibererBackup(TypeOpRollback* AOp);

    int32_t FNbBackups = 0; // opRestore records still holding storage
    TypeOpRollback* FOp = nullptr;
    TTransaction* FTransactionCourante = nullptr;
    int32_t FNbTrans = 0;
    TTransaction* FNiveauxLibres = nullptr; // closed level records, linked by Next
};
