#include "foundation/rtl/Interface.h"

bool MemeObjet(IInterface* a, IInterface* b) {
    if (!a || !b) return a == b;
    ComPtr<IInterface> ia = Supports<IInterface>(a);
    ComPtr<IInterface> ib = Supports<IInterface>(b);
    return ia.get() == ib.get();
}
