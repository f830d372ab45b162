#pragma once
// What the benchmarks of a school base's services share: the measured work in one committed base
// transaction, as one call of a client runs it, and names made of letters only, distinct for
// each number (the people tables refuse digits in names).

#include "bench/RatiosBanc.h"
#include "data/xi/BaseXi.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <type_traits>

// Runs AOperation in one transaction of ABase, committed; its result, if it has one.
template <class F>
auto EnUneTransactionBanc(TBaseXi* ABase, const F& AOperation) {
    ComPtr<ITransactionBase> transaction;
    ABase->DebuterTransaction(false, transaction);
    if constexpr (std::is_void_v<std::invoke_result_t<const F&>>) {
        AOperation();
        transaction->Valider();
    } else {
        auto r = AOperation();
        transaction->Valider();
        return r;
    }
}

// The thread's processor seconds that EnUneTransactionBanc took.
template <class F>
double TempsEnUneTransactionBanc(TBaseXi* ABase, const F& AOperation) {
    const double t0 = TempsProcesseur();
    EnUneTransactionBanc(ABase, AOperation);
    return TempsProcesseur() - t0;
}

// "P" then the number's base-26 digits as letters, lowest first.
inline String NomDuRangBanc(uint32_t ARang) {
    String nom = u"P";
    do {
        nom += char16_t(u'a' + ARang % 26);
        ARang /= 26;
    } while (ARang != 0);
    return nom;
}
