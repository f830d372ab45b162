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
#include <vector>

class TXi;

// 0 for a null table or one that cannot be followed yet.
uint64_t TamponChangementsTable(TXi* ATable);
// The same taken only at insertions, removals, emptying and rolled-back levels: for what
// depends on which articles exist and not on their records.
uint64_t TamponPresencesTable(TXi* ATable);
// The largest stamp of the tables; 0 when one of them answers 0.
uint64_t TamponChangementsTables(std::initializer_list<TXi*> ATables);
// The shared counter as it stands: while it keeps a value, no table has taken a stamp (nor an
// article, nor a hook added), so every stamp read since it had that value still stands.
uint64_t HorlogeChangementsXi();

// The stamp of each article of a table, for what is kept per article and must be read again
// only where an article changed: an article's stamp is taken at its insertion, replacement and
// removal; emptying the table and a rolled-back level (which does not say which articles it
// restores) take one stamp for every article at once. Stamps come from the same counter as
// the table stamps above: an article changed after a table stamp was taken has a larger stamp.
//
//     const TTamponsArticles* a = TamponsArticlesTable(base->XiCours());
//     if (!a || a->Article(n) > tamponLu) ... read article n again
class TTamponsArticles {
public:
    explicit TTamponsArticles(uint64_t ATampon) : FTous(ATampon) {}
    uint64_t Article(uint32_t ANumero) const { return ANumero < FArticles.size() ? FArticles[ANumero] : FTous; }
    void Marquer(uint32_t ANumero, uint64_t ATampon) {
        if (ANumero >= FArticles.size()) FArticles.resize(size_t(ANumero) + 1, FTous);
        FArticles[ANumero] = ATampon;
    }
    void MarquerTous(uint64_t ATampon) {
        FTous = ATampon;
        FArticles.clear();
    }

private:
    uint64_t FTous;                  // the stamp of every article not stamped since
    std::vector<uint64_t> FArticles; // by article number, dense: a lookup touches one word
};

// Null for a null table or one that cannot be followed yet; else owned by the table.
const TTamponsArticles* TamponsArticlesTable(TXi* ATable);
