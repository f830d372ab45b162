#pragma once
// The three block allocators of a table: articles, backups of articles (transactions) and
// temporary record buffers (search keys). Each builds the record in the memory it hands
// out and destroys it when the memory comes back, through the table's row descriptor.

#include "data/xi/ArticleXi.h"
#include "foundation/memory/AllocateurParBloc.h"

// A backup of an article, taken by the first change of the article in a transaction level.
//
//     +---------------------------+----------------------+---------+-----------------------+
//     | FArticle (live article)   | FTransaction (int32) | padding | record, at offset 16  |
//     +---------------------------+----------------------+---------+-----------------------+
struct TSauvegardeXi {
    TArticleXi_* FArticle; // the live article
    int32_t FTransaction;  // the live article's stamp before the backup
    int32_t FReserve;

    static constexpr int32_t PositionRecord = 16;
    void* Record() { return reinterpret_cast<char*>(this) + PositionRecord; }
};
static_assert(sizeof(TSauvegardeXi) == TSauvegardeXi::PositionRecord);

// Articles in numbered blocks: each article knows its place (FPlace), from which the table's
// slot list, four bytes a slot, reaches it through AAdresses (the owner's, at least as long-lived
// as the allocator).
class TAllocateurArticlesXi : public TAllocateurParBloc {
    TLX_CLASS(TAllocateurArticlesXi, TAllocateurParBloc)
public:
    TAllocateurArticlesXi(const TypeInfosArticleXi& AInfos, int32_t ANbElementsPremierBloc,
                          std::vector<uintptr_t>* AAdresses, uint32_t AMaxBlocs = MaxBlocsNumerotes);

    // A new article: stamp zero, its place set, record a copy of ASource (with ADeplacer, built
    // from its content, which is moved out: strings are not copied again). Past the last block
    // number: std::bad_alloc, nothing changed.
    TArticleXi_* Nouveau(const void* ASource, bool ADeplacer = false);
    // Destroys the record (unless abandoned) and gives the memory back.
    void Rendre(TArticleXi_* AArticle);
    // Destroys the record and stamps the article abandoned; its memory stays taken.
    void Abandonner(TArticleXi_* AArticle);

private:
    const TypeInfosArticleXi& FInfos;
};

class TAllocateurBackups : public TAllocateurParBloc {
    TLX_CLASS(TAllocateurBackups, TAllocateurParBloc)
public:
    TAllocateurBackups(const TypeInfosArticleXi& AInfos, int32_t ANbElementsPremierBloc);

    // A backup of the live article: its stamp and a copy of its record. Inline for records
    // of plain fields: the first change of each article in a level takes one.
    TSauvegardeXi* Sauver(TArticleXi_* AArticle) {
        if (FInfos.AvecFinalisation) return SauverGere(AArticle);
        auto* s = static_cast<TSauvegardeXi*>(Allouer());
        s->FArticle = AArticle;
        s->FTransaction = AArticle->FTransaction;
        s->FReserve = 0;
        CopierOctetsRecord(s->Record(), AArticle->Record(FInfos.PositionRecord), FInfos.TailleRecord);
        return s;
    }
    void Rendre(TSauvegardeXi* ASauvegarde) {
        if (!ASauvegarde) return;
        if (FInfos.AvecFinalisation) FInfos.Detruire(ASauvegarde->Record());
        Liberer(ASauvegarde);
    }

private:
    TSauvegardeXi* SauverGere(TArticleXi_* AArticle);

    const TypeInfosArticleXi& FInfos;
};

class TAllocateurBufferTmp : public TAllocateurParBloc {
    TLX_CLASS(TAllocateurBufferTmp, TAllocateurParBloc)
public:
    TAllocateurBufferTmp(const TypeInfosArticleXi& AInfos, int32_t ANbElementsPremierBloc);

    // A record buffer holding the record's zero value.
    void* Obtenir();
    void Rendre(void* ATampon);

private:
    const TypeInfosArticleXi& FInfos;
};
