#pragma once
// Objects whose last release may wait: while a scope is open on the calling thread, an object
// handed over is released at the scope's end instead of at once. A request's handler opens one
// around the order it runs, so that what the work leaves behind (its transaction levels with
// their rollback records) is freed after the reply has left rather than before it:
//
//     {
//         TPorteeLiberationsDifferees portee;
//         ... DifererLiberation(std::move(transaction));   // kept until the scope ends
//         ... reply sent ...
//     }                                                     // released here, in order
//
// Without an open scope, DifererLiberation releases at once. Scopes nest: an inner scope's
// objects go at the inner end.

#include "foundation/rtl/Interface.h"

#include <cstddef>
#include <vector>

class TPorteeLiberationsDifferees {
public:
    // With AReprise, what was handed over inside the scope is appended there at its end, in the
    // order it came, for its holder to release later (the orders of a lot of output, freed once
    // the lot has left), instead of being released.
    explicit TPorteeLiberationsDifferees(std::vector<ComPtr<IInterface>>* AReprise = nullptr);
    // Releases what was handed over inside it, in the order it came (what those releases hand
    // over in their turn goes too).
    ~TPorteeLiberationsDifferees();
    TPorteeLiberationsDifferees(const TPorteeLiberationsDifferees&) = delete;
    TPorteeLiberationsDifferees& operator=(const TPorteeLiberationsDifferees&) = delete;

private:
    // Where this scope's objects start in the thread's list (kept between scopes: no
    // allocation once it has grown).
    size_t FDebut;
    std::vector<ComPtr<IInterface>>* FReprise;
};

// Keeps AObjet's reference until the innermost open scope of this thread ends; without one, the
// reference goes now.
void DifererLiberation(ComPtr<IInterface> AObjet);
