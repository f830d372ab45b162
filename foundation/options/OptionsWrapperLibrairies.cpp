#include "foundation/options/OptionsWrapperLibrairies.h"

TLX_CLASS_IMPL(TOptionsWrapperLibrairies)

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() {
    Initialiser(&OptionsLibrairies, TypeOptionsLibrairies{});
}
