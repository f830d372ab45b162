#pragma once
// Indexes of the Xi tables: hooks that keep the table's numbers in an order and answer
// walks by rank. Every table has a natural index (TIndexCreation_: the existing numbers in
// ascending order, derived from the free-number set, storing nothing); comparison indexes
// (IndexComparaison.h) sort on record fields.

#include "data/xi/Xi.h"

#include <cstdint>
#include <memory>
#include <vector>

// How an index's filter places a record.
enum TypeModeIndexation : uint8_t {
    modeNonIndexe, // not in the index
    modeUnique,    // sorted in at once, duplicate keys refused
    modeNonUnique  // sorted in when the index is next read
};
TLX_ENUM(TypeModeIndexation, modeNonIndexe, modeUnique, modeNonUnique)

// compare(data, record A, record B, N): negative, zero or positive; N leading key fields
// (0: all).
using TFonctionComparaisonXi = int32_t (*)(void* ADonnee, const void* A, const void* B, int32_t N);

class TIndexXi : public THookXi {
    TLX_CLASS(TIndexXi, THookXi)
public:
    TIndexXi(TXi* ATable, TFonctionComparaisonXi AFonction, void* ADonnee, TObject* AObjetPossede);
    ~TIndexXi() override;

    // Steps a walk position to the next article; ANumero becomes 0 at the end.
    virtual void SuivantDansIndex(int32_t& ARang, uint32_t& ANumero) = 0;
    // The number at a 1-based rank, 0 outside 1..count.
    virtual uint32_t NumeroDeRang(int32_t ARang) = 0;
    // The 1-based rank of a number, 0 when it is not in the index.
    virtual int32_t RangDeNumero(uint32_t ANumero) = 0;
    virtual void NumerosDansOrdre(std::vector<uint32_t>& ANumeros) = 0;
    virtual int32_t NombreDansIndex() = 0;

    // The class name, then a blank and the owned object's text when there is one.
    virtual String ToString() const;
    // The owned object's text; empty without one.
    virtual String TexteObjetPossede() const { return String(); }

    // The comparison of two records over every key field; 0 for an index without one.
    int32_t ComparerCles(const void* A, const void* B, int32_t N = 0) const {
        return FFonction ? FFonction(FDonnee, A, B, N) : 0;
    }
    TObject* ObjetPossede() const { return FObjetPossede.get(); }

protected:
    std::unique_ptr<TObject> FObjetPossede;
    TFonctionComparaisonXi FFonction;
    void* FDonnee;
};

// The natural index: ascending numbers, from the table's free-number set.
class TIndexCreation_ : public TIndexXi {
    TLX_CLASS(TIndexCreation_, TIndexXi)
public:
    explicit TIndexCreation_(TXi* ATable) : TIndexXi(ATable, nullptr, nullptr, nullptr) {}

    // It reads the table's numbers: nothing to keep.
    uint32_t AvantInsertionLot(uint32_t, void* const*, uint32_t ANombre) override { return ANombre; }

    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

    void SuivantDansIndex(int32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroDeRang(int32_t ARang) override;
    int32_t RangDeNumero(uint32_t ANumero) override;
    void NumerosDansOrdre(std::vector<uint32_t>& ANumeros) override;
    int32_t NombreDansIndex() override;
};
