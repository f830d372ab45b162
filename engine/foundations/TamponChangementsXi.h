#pragma once
// A table's change stamp, for what the engine keeps between evaluations (lists read from
// tables) and must drop once one of those tables changes.
//
// The stamp comes from one counter shared by every table: it is taken anew at each insertion,
// replacement, removal and emptying of the table and at each rolled-back level of its
// transactions, and when the stamp's hook is added to the table. A stamp is therefore larger
// than every stamp taken before it, of any table: the largest stamp of a set of tables changes
// as soon as one of them changes or is replaced by another table.
//
//     const uint64_t t = TamponChangementsTables({base->XiRelationCoursRessource(), ...});
//     if (t == 0 || t != tamponGarde) ... read the tables again, keep t
//
// The hook is added at the first request, and only while the table has no open transaction
// level (a level records the hooks present when it opens and tells only those of its end):
// until then the answer is 0, "not followed", and the caller reads the tables. The table owns
// the hook. Stamps are taken atomically; a table is followed and read on the main thread.

#include <cstdint>
#include <initializer_list>

class TXi;

// 0 for a null table or one that cannot be followed yet.
uint64_t TamponChangementsTable(TXi* ATable);
// The same taken only at insertions, removals, emptying and rolled-back levels: for what
// depends on which articles exist and not on their records.
uint64_t TamponPresencesTable(TXi* ATable);
// The largest stamp of the tables; 0 when one of them answers 0.
uint64_t TamponChangementsTables(std::initializer_list<TXi*> ATables);
