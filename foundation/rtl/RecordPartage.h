#pragma once
// A record field held as a four-byte handle to one copy of its value shared by every row that
// holds an equal value: a table of a million rows that nearly all name the same few records (the
// application that wrote a log entry, the base's version) keeps each of them once instead of in
// every row.
//
//     struct TypeLigne { TRecordPartage<TypeApplication> Application; uint32_t Ident; };
//     ligne.Application = application;        // the handle of an equal value, made if new
//     ligne.Application->Titre                // the shared value, read only
//
// Equal values have the same handle, so a handle compares, copies and moves as its four bytes,
// and zero stands for the value-initialised record (zeroed memory holds it). Values are never
// freed: a school's rows name a handful of distinct ones, and a handle copied anywhere (a
// backup, a journal's image of a row, another thread's buffer) stays valid for the process's
// life. The values sit in blocks that never move, so another thread reads a handle's value
// without a lock while new ones are added.
//
// Its type information has a kind of its own (tkRecordPartage) and the record's type as ElType:
// the record serialisers, the formatters' field walkers and the parameter serialisers write and
// read it as the record it stands for, so a row writes the same bytes whichever form its field
// has. The record type needs `==` and `size_t HachageRecordPartage(const T&)`.

#include "foundation/rtl/TexteCompact.h"
#include "foundation/rtl/TypeInfo.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <mutex>
#include <new>
#include <typeinfo>
#include <unordered_map>

inline constexpr TTypeKind tkRecordPartage = TTypeKind(tkProcedure + 2);

// The table of shared records of the type (made by ACreer the first time), the same in the program
// and every module it loads (RecordPartage.cpp).
void* TableRecordsPartagesDuType(const std::type_info& AType, void* (*ACreer)());

// Hashes to combine a record's fields.
inline size_t CombinerHachage(size_t AHachage, size_t AValeur) {
    return AHachage ^ (AValeur + 0x9e3779b97f4a7c15u + (AHachage << 6) + (AHachage >> 2));
}

// The distinct values of one record type, by handle (1 for the first value kept).
template <class T>
class TTableRecordsPartages {
public:
    static TTableRecordsPartages& Instance() {
        // The program's one table, found once per module: a module loaded with its symbols hidden
        // (the windows) holds its own copy of a template's statics, and a handle the server made
        // must read the same value there. Never destroyed: rows in static tables may outlive any
        // static destructor order.
        static auto* table = static_cast<TTableRecordsPartages*>(
            TableRecordsPartagesDuType(typeid(T), [] { return static_cast<void*>(new TTableRecordsPartages); }));
        return *table;
    }

    const T& Valeur(uint32_t ANumero) const {
        if (ANumero == 0) return Defaut();
        const uint64_t rang = uint64_t(ANumero) - 1 + PremierBloc;
        const int bloc = std::bit_width(rang) - 1 - DecalagePremierBloc;
        return FBlocs[bloc].load(std::memory_order_acquire)[rang - (uint64_t(PremierBloc) << bloc)];
    }

    uint32_t Numero(const T& AValeur) {
        // The value of the thread's last call first: rows read in turn nearly always repeat it.
        thread_local uint32_t dernier = 0;
        if (Valeur(dernier) == AValeur) return dernier;
        if (AValeur == Defaut()) return dernier = 0;
        const size_t hachage = HachageRecordPartage(AValeur);
        std::lock_guard verrou(FVerrou);
        const auto [debut, fin] = FIndex.equal_range(hachage);
        for (auto it = debut; it != fin; ++it)
            if (Valeur(it->second) == AValeur) return dernier = it->second;
        if (FNombre == MaxValeurs) throw std::bad_alloc();
        const uint64_t rang = uint64_t(FNombre) + PremierBloc;
        const int bloc = std::bit_width(rang) - 1 - DecalagePremierBloc;
        T* valeurs = FBlocs[bloc].load(std::memory_order_relaxed);
        if (!valeurs) {
            valeurs = static_cast<T*>(::operator new(sizeof(T) * (size_t(PremierBloc) << bloc)));
            FBlocs[bloc].store(valeurs, std::memory_order_release);
        }
        ::new (valeurs + (rang - (uint64_t(PremierBloc) << bloc))) T(AValeur);
        FIndex.emplace(hachage, FNombre + 1);
        // A reader of the new handle reaches its value through the lock's release.
        return dernier = ++FNombre;
    }

private:
    TTableRecordsPartages() = default;
    static const T& Defaut() {
        static const T defaut{};
        return defaut;
    }

    // Block k holds PremierBloc << k values: 26 blocks reach 2^32 - 1 handles.
    static constexpr int DecalagePremierBloc = 6;
    static constexpr uint32_t PremierBloc = 1u << DecalagePremierBloc;
    static constexpr uint32_t MaxValeurs = UINT32_MAX - PremierBloc;
    std::atomic<T*> FBlocs[33 - DecalagePremierBloc] = {};
    std::mutex FVerrou;
    std::unordered_multimap<size_t, uint32_t> FIndex;
    uint32_t FNombre = 0;
};

template <class T>
class TRecordPartage {
public:
    TRecordPartage() noexcept = default;
    TRecordPartage(const T& AValeur) : FNumero(Table().Numero(AValeur)) {}
    TRecordPartage& operator=(const T& AValeur) {
        FNumero = Table().Numero(AValeur);
        return *this;
    }

    const T& Valeur() const { return Table().Valeur(FNumero); }
    operator const T&() const { return Valeur(); }
    const T* operator->() const { return &Valeur(); }
    // The value changed by AModifier(T&), then shared.
    template <class F>
    void Modifier(F&& AModifier) {
        T valeur = Valeur();
        AModifier(valeur);
        *this = valeur;
    }

    bool operator==(const TRecordPartage&) const = default;
    bool operator==(const T& AValeur) const { return Valeur() == AValeur; }

private:
    static TTableRecordsPartages<T>& Table() { return TTableRecordsPartages<T>::Instance(); }
    uint32_t FNumero = 0;
};

template <class T>
struct TTypeInfoOf<TRecordPartage<T>> {
    static constexpr TTypeInfo MakeInfo() {
        TTypeInfo t{tkRecordPartage, TTypeInfoOf<T>::Info.Name, sizeof(TRecordPartage<T>)};
        t.ElType = &TTypeInfoOf<T>::Info;
        t.ElSize = sizeof(T);
        t.ValeurPartagee = [](const void* AHandle) -> const void* {
            return &static_cast<const TRecordPartage<T>*>(AHandle)->Valeur();
        };
        t.AffecterPartage = [](void* AHandle, const void* AValeur) {
            *static_cast<TRecordPartage<T>*>(AHandle) = *static_cast<const T*>(AValeur);
        };
        t.TamponPartage = [](const void* AHandle) -> void* {
            thread_local T tampon;
            if (AHandle) tampon = static_cast<const TRecordPartage<T>*>(AHandle)->Valeur();
            return &tampon;
        };
        return t;
    }
    static constexpr TTypeInfo Info = MakeInfo();
};
