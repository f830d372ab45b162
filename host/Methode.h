#pragma once
// A method pointer: an object and one of its member functions. Two methods are equal when
// they designate the same function of the same object, so that a subscriber
// can unsubscribe.
template <class Sig>
class TMethode;

template <class R, class... A>
class TMethode<R(A...)> {
public:
    using TCode = R (*)(void*, A...);
    TMethode() = default;
    TMethode(void* ADonnees, TCode ACode) : FDonnees(ADonnees), FCode(ACode) {}

    R operator()(A... a) const { return FCode(FDonnees, a...); }
    explicit operator bool() const { return FCode != nullptr; }
    bool operator==(const TMethode&) const = default;
    void* Donnees() const { return FDonnees; }
    // The function, whatever the object: the same for one method of every object of a class.
    TCode Code() const { return FCode; }

private:
    void* FDonnees = nullptr;
    TCode FCode = nullptr;
};

namespace detail {
template <class M>
struct TraitsMethode;
template <class C, class R, class... A>
struct TraitsMethode<R (C::*)(A...)> {
    using Classe = C;
    using Signature = R(A...);
};
template <class C, class R, class... A>
struct TraitsMethode<R (C::*)(A...) const> : TraitsMethode<R (C::*)(A...)> {};
} // namespace detail

// The method M of AObjet: Methode<&TFoo::Sur>(this).
template <auto M, class C>
auto Methode(C* AObjet) {
    using T = detail::TraitsMethode<decltype(M)>;
    return []<class R, class... A>(C* o, R (*)(A...)) {
        return TMethode<R(A...)>(const_cast<void*>(static_cast<const void*>(o)),
                                 [](void* d, A... a) -> R { return (static_cast<C*>(d)->*M)(a...); });
    }(AObjet, static_cast<typename T::Signature*>(nullptr));
}
