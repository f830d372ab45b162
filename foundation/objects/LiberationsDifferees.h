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

class TPorteeLiberationsDifferees {
public:
    TPorteeLiberationsDifferees();
    // Releases what was handed over inside it, in the order it came (what those releases hand
    // over in their turn goes too).
    ~TPorteeLiberationsDifferees();
    TPorteeLiberationsDifferees(const TPorteeLiberationsDifferees&) = delete;
    TPorteeLiberationsDifferees& operator=(const TPorteeLiberationsDifferees&) = delete;

private:
    // Where this scope's objects start in the thread's list (kept between scopes: no
    // allocation once it has grown).
    size_t FDebut;
};

// Keeps AObjet's reference until the innermost open scope of this thread ends; without one, the
// reference goes now.
void DifererLiberation(ComPtr<IInterface> AObjet);
