#pragma once
// TSet: a set of values of an enumeration or of an integer subrange, with a fixed memory
// image: the bytes from (Lo div 8) to (Hi div 8); value v is bit (v mod 8) of byte
// (v div 8) - (Lo div 8). The binary formatter writes those bytes as they are.
//
//     using TypeActions = TSet<TypeAction>;          // the enumeration's whole range
//     using TypeSemaines = TSet<uint8_t, 1, 52>;     // set of 1..52
//     TypeActions a{ACS_EcritureDansFichier};
//     if (a.Contains(ACS_EcritureDansFichier)) ...

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

template <class T>
struct TBornesEnsemble {
    static constexpr int64_t Min = 0;
    static constexpr int64_t Max = 255;
};
template <EnumDeclaree E>
struct TBornesEnsemble<E> {
    static constexpr int64_t Min = int64_t(TEnumInfo<E>::Min);
    static constexpr int64_t Max = int64_t(TEnumInfo<E>::Max);
};

template <class T, int64_t Lo = TBornesEnsemble<T>::Min, int64_t Hi = TBornesEnsemble<T>::Max>
class TSet {
    static_assert(0 <= Lo && Lo <= Hi && Hi <= 255, "a set holds ordinals 0 to 255");

public:
    static constexpr int64_t Min = Lo;
    static constexpr int64_t Max = Hi;
    static constexpr size_t Size = size_t(Hi / 8 - Lo / 8 + 1);

    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<T> values) {
        for (T v : values) Include(v);
    }
    // Every value from a to b.
    static constexpr TSet Range(T a, T b) {
        TSet s;
        for (int64_t v = int64_t(a); v <= int64_t(b); ++v) s.Include(T(v));
        return s;
    }

    constexpr bool Contains(T v) const {
        int64_t o = int64_t(v);
        return o >= Lo && o <= Hi && (FBits[Octet(o)] >> (o % 8) & 1);
    }
    constexpr TSet& Include(T v) {
        int64_t o = int64_t(v);
        if (o >= Lo && o <= Hi) FBits[Octet(o)] |= uint8_t(1u << (o % 8));
        return *this;
    }
    constexpr TSet& Exclude(T v) {
        int64_t o = int64_t(v);
        if (o >= Lo && o <= Hi) FBits[Octet(o)] &= uint8_t(~(1u << (o % 8)));
        return *this;
    }
    constexpr void Clear() {
        for (auto& b : FBits) b = 0;
    }
    constexpr bool Empty() const {
        for (auto b : FBits)
            if (b) return false;
        return true;
    }
    constexpr int Count() const {
        int n = 0;
        for (auto b : FBits) n += __builtin_popcount(b);
        return n;
    }

    constexpr TSet& operator+=(const TSet& o) {
        for (size_t i = 0; i < Size; ++i) FBits[i] |= o.FBits[i];
        return *this;
    }
    constexpr TSet& operator-=(const TSet& o) {
        for (size_t i = 0; i < Size; ++i) FBits[i] &= uint8_t(~o.FBits[i]);
        return *this;
    }
    constexpr TSet& operator*=(const TSet& o) {
        for (size_t i = 0; i < Size; ++i) FBits[i] &= o.FBits[i];
        return *this;
    }
    friend constexpr TSet operator+(TSet a, const TSet& b) { return a += b; }
    friend constexpr TSet operator-(TSet a, const TSet& b) { return a -= b; }
    friend constexpr TSet operator*(TSet a, const TSet& b) { return a *= b; }
    constexpr bool operator==(const TSet&) const = default;
    // Subset and superset.
    constexpr bool operator<=(const TSet& o) const { return (*this - o).Empty(); }
    constexpr bool operator>=(const TSet& o) const { return o <= *this; }

    // The memory image.
    constexpr const uint8_t* Data() const { return FBits; }
    constexpr uint8_t* Data() { return FBits; }

    class Iterator {
    public:
        constexpr Iterator(const TSet* s, int64_t v) : s_(s), v_(v) { Avancer(); }
        constexpr T operator*() const { return T(v_); }
        constexpr Iterator& operator++() {
            ++v_;
            Avancer();
            return *this;
        }
        constexpr bool operator!=(const Iterator& o) const { return v_ != o.v_; }

    private:
        constexpr void Avancer() {
            while (v_ <= Hi && !s_->Contains(T(v_))) ++v_;
        }
        const TSet* s_;
        int64_t v_;
    };
    constexpr Iterator begin() const { return Iterator(this, Lo); }
    constexpr Iterator end() const { return Iterator(this, Hi + 1); }

private:
    static constexpr size_t Octet(int64_t o) { return size_t(o / 8 - Lo / 8); }
    uint8_t FBits[Size] = {};
};

template <class T, int64_t Lo, int64_t Hi>
struct TTypeInfoOf<TSet<T, Lo, Hi>> {
    static constexpr TTypeInfo MakeElement() {
        if constexpr (std::is_enum_v<T>)
            return detail::Ordinal<std::underlying_type_t<T>>(tkEnumeration, u"", Lo, Hi);
        else
            return detail::Ordinal<T>(tkInteger, u"", Lo, Hi);
    }
    static constexpr TTypeInfo Element = MakeElement();
    static constexpr TTypeInfo MakeInfo() {
        TTypeInfo t{tkSet, u"set", TSet<T, Lo, Hi>::Size};
        t.CompType = &Element;
        return t;
    }
    static constexpr TTypeInfo Info = MakeInfo();
};
