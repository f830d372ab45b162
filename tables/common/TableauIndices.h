#pragma once
// A sorted set of article numbers (courses, classes, resources) in one block that grows and
// shrinks by a fixed step, serialisable. The sorted operations (Ajouter, Enlever, Chercher,
// Contient, Fusionner, EstInclusDans, AUneIntersectionAvec) expect strictly increasing elements
// and keep them so; AjouterEnFin and Concatener append without sorting. Positions are 1-based
// in searches and removals, 0-based in GetElement0.
//
// Serialised form: int32 count n, then n uint32 elements in stored order. Reading neither sorts
// nor removes duplicates; its capacity is the count rounded up to the growth step.

#include "foundation/serialisation/ObjetSerialisable.h"

#include <span>
#include <vector>

class TTableauIndices : public TObjetSerialisable {
    TLX_CLASS(TTableauIndices, TObjetSerialisable)
public:
    static constexpr int32_t kPasParDefaut = 16;

    // Not reference-counted: the owner frees it.
    explicit TTableauIndices(int32_t APas = kPasParDefaut);
    explicit TTableauIndices(bool /*AvecComptageReferences*/) : TTableauIndices(kPasParDefaut) {}
    ~TTableauIndices() override { Vider(); }

    void Vider();
    int32_t Count() const { return FNombre; }
    int32_t Capacite() const { return int32_t(FElements.size()); }
    int32_t Pas() const { return FPas; }
    uint32_t GetElement0(int32_t APosition) const;

    // 1-based position of AValeur, or of the first element above it (Count + 1 past the end).
    int32_t PositionDe(uint32_t AValeur) const;
    // True with its position; else False with the position where it would go.
    bool Chercher(uint32_t AValeur, int32_t& APosition) const;
    bool Contient(uint32_t AValeur) const;
    // Linear, from the first element: the first equal one.
    bool ChercherSansTri(uint32_t AValeur, int32_t& APosition) const;

    // Sorted insertion; False and no change when already held.
    bool Ajouter(uint32_t AValeur);
    void Ajouter(std::span<const uint32_t> AValeurs);
    bool AjouterEnFin(uint32_t AValeur);
    // 1..Count; the block shrinks by a step when a whole step is free.
    void SupprimerPosition(int32_t APosition);
    bool Enlever(uint32_t AValeur);
    // Keeps the first occurrence of each value, in order.
    virtual void Dedoublonner();

    void Copier(const TTableauIndices& ATableau);
    // Sorted union.
    void Fusionner(const TTableauIndices& ATableau);
    void EnleverTableau(const TTableauIndices& ATableau);
    void Concatener(const TTableauIndices& ATableau);
    bool EstInclusDans(const TTableauIndices& ATableau) const;
    bool AUneIntersectionAvec(const TTableauIndices& ATableau) const;
    std::vector<uint32_t> VersTableauCardinal() const;

    const uint32_t* begin() const { return FElements.data(); }
    const uint32_t* end() const { return FElements.data() + FNombre; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Read objects are made empty with the default step.
    static void DeclarerInstanciateurs(TClasseObjetSerialisable Self, IMetaInfoClasse* AMetaInfo);

private:
    // Capacity raised by whole steps until it holds ANombre elements.
    void Reserver(int32_t ANombre);
    void Inserer(int32_t APosition, uint32_t AValeur);

    int32_t FPas;
    int32_t FNombre = 0;
    std::vector<uint32_t> FElements; // its size is the capacity
};

// The instantiator of read tables: an empty table of the default step.
class TInstanciateurTableauIndices : public TCustomInstanciateur {
    TLX_CLASS(TInstanciateurTableauIndices, TCustomInstanciateur)
public:
    using TCustomInstanciateur::TCustomInstanciateur;
    TObject* Instancier() override;
};
