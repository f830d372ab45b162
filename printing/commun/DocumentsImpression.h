#pragma once
// A report's pages grouped into documents: with one document per resource each resource's
// pages make one print job or one PDF file named after it; otherwise all pages form a single
// document. A target keeps a TListeDocuments filled page by page as the report finishes pages,
// with the range of pages chosen for output.

#include "foundation/rtl/String.h"
#include "printing/commun/OptionsImpression.h"

#include <cstdint>
#include <memory>
#include <vector>

// A page of the report (numbered from 1) and its orientation; pages compare by number only.
struct TPage {
    int32_t FNumeroPage = 0;
    TPrinterOrientation FOrientation = poPortrait;

    void Init(int32_t ANumero, TPrinterOrientation AOrientation) {
        FNumeroPage = ANumero;
        FOrientation = AOrientation;
    }
    friend bool operator==(const TPage& a, const TPage& b) { return a.FNumeroPage == b.FNumeroPage; }
    friend bool operator<(const TPage& a, const TPage& b) { return a.FNumeroPage < b.FNumeroPage; }
};
using TypeArrayOfPages = std::vector<TPage>;

// Pages sorted by increasing number, no number twice; a value (copies are independent).
// Positions count from 0, a negative one from the end.
class TypeEnsemblePages {
public:
    void Init() { FItems.clear(); }
    void Clear() { FItems.clear(); }
    int32_t Count() const { return int32_t(FItems.size()); }

    // False (nothing changed) when a page of that number is there.
    bool Add(const TPage& APage);
    // The number of pages added.
    int32_t Add(const TypeEnsemblePages& ASet);
    bool Remove(const TPage& APage);
    int32_t Remove(const TypeEnsemblePages& ASet);
    void Intersect(const TypeEnsemblePages& ASet);
    bool Intersects(const TypeEnsemblePages& ASet) const;
    bool Contains(const TPage& APage) const;
    // True with its position, or False with the insertion position.
    bool FindPos(const TPage& APage, int32_t& APos) const;
    const TPage& GetVal(int32_t APos) const { return FItems[size_t(APos)]; }
    // ERangeError outside the set.
    const TPage& GetValVerifiee(int32_t APos) const;
    void Delete(int32_t APos);
    // From ADebut up to AFin excluded; an end of 0 stands for the count.
    void Delete(int32_t ADebut, int32_t AFin);
    const TypeArrayOfPages& Items() const { return FItems; }
    // Count difference first, then -1 / 1 at the first differing number.
    static int32_t CompareTotal(const TypeEnsemblePages& A, const TypeEnsemblePages& B);

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    friend bool operator==(const TypeEnsemblePages& a, const TypeEnsemblePages& b) { return CompareTotal(a, b) == 0; }
    friend TypeEnsemblePages operator+(const TypeEnsemblePages& a, const TypeEnsemblePages& b);
    friend TypeEnsemblePages operator-(const TypeEnsemblePages& a, const TypeEnsemblePages& b);
    friend TypeEnsemblePages operator*(const TypeEnsemblePages& a, const TypeEnsemblePages& b);
    friend TypeEnsemblePages operator^(const TypeEnsemblePages& a, const TypeEnsemblePages& b);
    // Subset; proper subset.
    friend bool operator<=(const TypeEnsemblePages& a, const TypeEnsemblePages& b);
    friend bool operator<(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
        return a.Count() < b.Count() && a <= b;
    }
    friend bool operator>=(const TypeEnsemblePages& a, const TypeEnsemblePages& b) { return b <= a; }
    friend bool operator>(const TypeEnsemblePages& a, const TypeEnsemblePages& b) { return b < a; }

    static TypeEnsemblePages De(std::initializer_list<int32_t> ANumeros);

private:
    int32_t Normaliser(int32_t APos) const { return APos < 0 ? APos + Count() : APos; }

    TypeArrayOfPages FItems;
};

class TDocument {
public:
    // True when added (the number was not in the document).
    bool AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation);
    // Takes the other's name when its own is empty and all its pages; whether one was given.
    bool Add(const TDocument* ADocument);
    // The name made fit for a file name.
    String NomEnAscii() const;

    String FNom;
    TypeEnsemblePages Pages;
};

class TListeDocuments {
public:
    static constexpr const char16_t* RS_DocumentSansNom = u"DocumentSansNom";

    // False, nothing done, when any document already holds the page. A blank name stands for
    // RS_DocumentSansNom; names compare whole, case included.
    bool AjouterPage(const String& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation);
    // Bounded to [1, NombrePagesTotal]; the other end follows when crossed.
    void SetPremierePage(int32_t AValue);
    void SetDernierePage(int32_t AValue);
    int32_t NumeroPremierePage() const { return FNumeroPremierePage; }
    int32_t NumeroDernierePage() const { return FNumeroDernierePage; }
    int32_t NombrePagesTotal() const;
    int32_t NombrePagesDocumentCourant() const;
    int32_t Count() const { return int32_t(FListeDocuments.size()); }
    // Null outside [0, Count).
    TDocument* GetValeur(int32_t APos) const;
    TDocument& DocumentUnique() { return FDocumentUnique; }
    const TDocument& DocumentUnique() const { return FDocumentUnique; }
    void ViderDocuments() { FListeDocuments.clear(); }
    void Clear();

private:
    std::vector<std::unique_ptr<TDocument>> FListeDocuments;
    TDocument FDocumentUnique;
    int32_t FNumeroPremierePage = 0;
    int32_t FNumeroDernierePage = 0;
};
