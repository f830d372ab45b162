#pragma once
// Fields derived from the other articles of a table, recomputed on demand: a display order
// (an integer field that follows a comparison of the records, optionally as a tree of
// parent and child rows) and a Boolean flag computed from each record. Only what changed
// is written back, through the table's replacement, so that indexes, transactions and the
// current article follow.

#include "data/xi/ChampsXi.h"
#include "foundation/objects/ObjetInterfacable.h"

#include <functional>
#include <vector>

struct IChampTri : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}");
    virtual void Update() = 0;
};

struct IMajChampBool : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{E91F686F-54AF-44E2-A6E2-406450699C37}");
    virtual void Update() = 0;
};

// The comparison of two records: negative, zero or positive.
using TComparateurContenuSimple_ = std::function<int32_t(const void* A, const void* B)>;
// A flag computed from a record.
using TCalculBool = std::function<bool(const void* ARecord)>;

class TChampTri : public TObjetInterfacable, public virtual IChampTri {
    TLX_CLASS(TChampTri, TObjetInterfacable)
    TLX_INTERFACES(IChampTri)
public:
    // AChamp: a 32-bit integer field of the record.
    TChampTri(TXi* ATable, const TChampXi& AChamp, TComparateurContenuSimple_ AComparateur);

    // Numbers the articles from 1 in comparison order (equal records by number) when the
    // order field does not already follow it.
    void Update() override;

protected:
    // The order of two articles; ties are left to the caller.
    virtual int32_t Comparer(uint32_t A, uint32_t B);

    TXi* FXi;
    TChampXi FChamp;
    TComparateurContenuSimple_ FComparateur;
    std::vector<uint32_t> FCacheDernierTri;

private:
    int32_t Ordre(uint32_t ANumero) const;
    bool CacheAJour() const;
};

class TChampTriAvecParente : public TChampTri {
    TLX_CLASS(TChampTriAvecParente, TChampTri)
public:
    // AChampParent: the number of the parent article, 0 for a top row.
    TChampTriAvecParente(TXi* ATable, const TChampXi& AChamp, const TChampXi& AChampParent,
                         TComparateurContenuSimple_ AComparateur);

    void Update() override;

protected:
    // Depth-first order of the tree: a row after its ancestors and before the next sibling
    // of each of them; siblings by the simple comparison.
    int32_t Comparer(uint32_t A, uint32_t B) override;

private:
    uint32_t Parent(uint32_t ANumero) const;
    void Ancetres(uint32_t ANumero, std::vector<uint32_t>& AChaine) const;
    int32_t ComparerFreres(uint32_t A, uint32_t B);

    TComparateurContenuSimple_ FComparateurSimple;
    int32_t FOffsetParent;
    std::vector<uint32_t> FCacheParents1, FCacheParents2;
};

class TCalculChampBool : public TObjetInterfacable, public virtual IMajChampBool {
    TLX_CLASS(TCalculChampBool, TObjetInterfacable)
    TLX_INTERFACES(IMajChampBool)
public:
    TCalculChampBool(TXi* ATable, const TChampXi& AChampBool, TCalculBool ACalcul);

    // Recomputes the flag of every article; writes back those that change.
    void Update() override;

private:
    TXi* FXi;
    TChampXi FChampBool;
    TCalculBool FCalcul;
    void* FBuffer = nullptr;
};

void CreerChampTri(TXi* ATable, const TChampXi& AChamp, TComparateurContenuSimple_ AComparateur,
                   ComPtr<IChampTri>& AChampTri);
void CreerChampTriAvecParente(TXi* ATable, const TChampXi& AChamp, const TChampXi& AChampParent,
                              TComparateurContenuSimple_ AComparateur, ComPtr<IChampTri>& AChampTri);
void CreerCalculChampBool(TXi* ATable, const TChampXi& AChampBool, TCalculBool ACalcul,
                          ComPtr<IMajChampBool>& ACalculBool);
