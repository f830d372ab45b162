#include "foundation/options/WinOptions.h"

TLX_CLASS_IMPL(TOptionsWrapperTlx)

TypeOptionsVeltrane OptionsVeltrane;

TOptionsWrapperTlx::TOptionsWrapperTlx() {
    Initialiser(&OptionsVeltrane, TypeOptionsVeltrane{});
}
