#pragma once
// Transactions of an Xi table: lazy, nested, one unit of rollback per table.
//
// A begin (OuvrirTransaction) only counts; the first change after it opens a level: the
// table's header is saved, each hook gives its saved counterpart and the slot list and the
// free-number set open a journal level. Inside a level an article changed for the first
// time is backed up, a created article is listed, and a removed article stays alive until
// the level ends.
//
// Table states:
//
//     outside --begin--> pending --change--> in a level --begin--> (pending inside a level)
//        ^                  |                   |
//        '---commit/rollback (count only)        '--commit: into the enclosing level
//                                                '--rollback: records, slots, numbers,
//                                                   indexes, count and header restored
//
// Begins made in a row without a change share one level: the extra ones are counted in the
// level's saved header and consumed by later ends before the level itself ends.
//
// Article stamps (TArticleXi_::FTransaction), for a level of tag t (4 for an outermost
// level, the enclosing level's tag + 4 otherwise):
//     t + 1  created in the level;
//     t + 2  backed up in the level;
//     -2     committed by an outermost level; 0 allocated outside any level; -1 destroyed;
//     -3     created in a level and removed in it out of creation order: its record is
//            destroyed and it waits in the level's created list (FNbAbandonnes counts them)
//            until the list is compacted or the level ends, when its memory goes back.
//
// So the release of a level's created article is O(1): the last created goes at once, any
// other is stamped -3; the list is compacted once the stamped ones are half of it.

#include "data/xi/AllocateursXi.h"
#include "data/xi/Xi.h"

#include <utility>
#include <vector>

struct TInfosTransaction {
    // The header as it was when the level opened: its level is the enclosing one, its
    // pending begins those merged into this level.
    TypeEnteteXi FEntete;
    // Each hook's saved counterpart, by position in the hook list.
    std::vector<THookXi*> FHooksSauves;
    int32_t FTag;
    std::vector<TSauvegardeXi*> FBackups;
    std::vector<TArticleXi_*> FCrees; // with the articles stamped -3
    std::vector<TArticleXi_*> FRetires;
    size_t FNbAbandonnes = 0;

    int32_t TagCree() const { return FTag + 1; }
    int32_t TagSauve() const { return FTag + 2; }
    // Created or backed up in this level.
    bool Possede(const TArticleXi_* AArticle) const {
        return AArticle->FTransaction == TagCree() || AArticle->FTransaction == TagSauve();
    }
};

// What a base transaction keeps beside its tables to undo or confirm state that lives
// outside them; the base transaction calls one or the other when it ends.
class TInfosTransactionSupplementaire : public TObject {
    TLX_CLASS(TInfosTransactionSupplementaire, TObject)
public:
    // ANom names the kind of record (a constant of its class): it must outlive the record.
    explicit TInfosTransactionSupplementaire(StringView ANom = StringView()) : FNom(ANom) {}

    virtual void Rollback(bool AEtaitSimulation) = 0;
    virtual void Commit() {}

    // A view, not a copy: each commit opens two levels, and the names are longer than a
    // string keeps without an allocation.
    StringView FNom;
};
