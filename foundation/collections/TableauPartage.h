#pragma once
// TTableauPartage<T>: a reference-counted dynamic array, the storage of the record
// collections.
//
// Copies share one block, which counts its holders. The count is not atomic: the system's
// logic runs on one thread, and the collections sit on its hottest paths. Reading never
// copies; a writer calls Modifier(), which first copies the block when another holder
// shares it, so that holders never see each other's writes. Every slot of a block holds a
// constructed element, value-initialised when the block grows (0, nil, empty string).
//
// Block layout: [count of holders | length | elements...]; the object points at the
// first element, the header sits just before it. An empty array holds no block.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace collections_detail {
// Raises ERangeError: a length that is negative or too large for a block.
[[noreturn]] void LeverLongueurInvalide();
} // namespace collections_detail

template <class T>
class TTableauPartage {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned elements");

public:
    TTableauPartage() noexcept = default;
    // A new unshared block of ALength value-initialised elements (none when 0).
    explicit TTableauPartage(int32_t ALength)
        : FDonnees(Allouer(ALength, static_cast<const T*>(nullptr), 0)) {}
    // A new unshared block holding a copy of ASource, ALength >= its size (extra slots
    // value-initialised).
    TTableauPartage(std::span<const T> ASource, int32_t ALength)
        : FDonnees(Allouer(ALength, ASource.data(), Taille(ASource) < ALength ? Taille(ASource) : ALength)) {}
    explicit TTableauPartage(std::span<const T> ASource) : TTableauPartage(ASource, Taille(ASource)) {}

    TTableauPartage(const TTableauPartage& A) noexcept : FDonnees(A.FDonnees) {
        if (FDonnees) ++EnTete()->FReferences;
    }
    TTableauPartage(TTableauPartage&& A) noexcept : FDonnees(std::exchange(A.FDonnees, nullptr)) {}
    TTableauPartage& operator=(TTableauPartage A) noexcept {
        std::swap(FDonnees, A.FDonnees);
        return *this;
    }
    ~TTableauPartage() { Liberer(); }

    int32_t Length() const noexcept { return FDonnees ? EnTete()->FLongueur : 0; }
    int32_t size() const noexcept { return Length(); }
    // Number of holders of the block (0 for an empty array).
    int32_t NombreReferences() const noexcept { return FDonnees ? EnTete()->FReferences : 0; }
    bool EstPartage() const noexcept { return FDonnees && EnTete()->FReferences > 1; }
    // Whether two arrays hold the same block.
    bool MemeBloc(const TTableauPartage& A) const noexcept { return FDonnees == A.FDonnees; }

    const T* data() const noexcept { return FDonnees; }
    const T* begin() const noexcept { return FDonnees; }
    const T* end() const noexcept { return FDonnees + Length(); }
    const T& operator[](int32_t AIndex) const noexcept { return FDonnees[AIndex]; }

    // The elements for writing: the block is copied first when it is shared.
    T* Modifier() {
        if (EstPartage()) *this = TTableauPartage(std::span<const T>(FDonnees, size_t(Length())));
        return FDonnees;
    }

    // SetLength: the array becomes unshared with ALength slots, keeping the first elements;
    // new slots are value-initialised; 0 releases the block.
    void SetLength(int32_t ALength) {
        const int32_t ancienne = Length();
        if (ALength == ancienne && !EstPartage()) return;
        if (ALength == 0) {
            Liberer();
            return;
        }
        const int32_t gardes = ancienne < ALength ? ancienne : ALength;
        T* nouveau = EstPartage() ? Allouer(ALength, static_cast<const T*>(FDonnees), gardes)
                                  : Allouer(ALength, std::make_move_iterator(FDonnees), gardes);
        Liberer();
        FDonnees = nouveau;
    }

    // Drops this holder's reference; the array becomes empty.
    void Liberer() noexcept {
        if (!FDonnees) return;
        TEnTete* e = EnTete();
        if (--e->FReferences == 0) {
            std::destroy_n(FDonnees, e->FLongueur);
            ::operator delete(e);
        }
        FDonnees = nullptr;
    }

private:
    struct TEnTete {
        int32_t FReferences;
        int32_t FLongueur;
    };
    static constexpr size_t Decalage = (sizeof(TEnTete) + alignof(T) - 1) / alignof(T) * alignof(T);

    TEnTete* EnTete() const noexcept {
        return std::launder(reinterpret_cast<TEnTete*>(reinterpret_cast<char*>(FDonnees) - Decalage));
    }
    static int32_t Taille(std::span<const T> A) {
        if (A.size() > size_t(INT32_MAX)) collections_detail::LeverLongueurInvalide();
        return int32_t(A.size());
    }

    // A block of ALength slots whose first ANb are made from ASource (an iterator: copying
    // or moving), the rest value-initialised. Null for length 0.
    template <class It>
    static T* Allouer(int32_t ALength, It ASource, int32_t ANb) {
        if (ALength < 0 || size_t(ALength) > (SIZE_MAX - Decalage) / sizeof(T))
            collections_detail::LeverLongueurInvalide();
        if (ALength == 0) return nullptr;
        void* bloc = ::operator new(Decalage + size_t(ALength) * sizeof(T));
        T* donnees = reinterpret_cast<T*>(static_cast<char*>(bloc) + Decalage);
        try {
            std::uninitialized_copy_n(ASource, ANb, donnees);
            try {
                std::uninitialized_value_construct_n(donnees + ANb, ALength - ANb);
            } catch (...) {
                std::destroy_n(donnees, ANb);
                throw;
            }
        } catch (...) {
            ::operator delete(bloc);
            throw;
        }
        ::new (bloc) TEnTete{1, ALength};
        return donnees;
    }

    T* FDonnees = nullptr;
};
