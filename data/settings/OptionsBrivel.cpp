#include "data/settings/OptionsBrivel.h"

#include "foundation/options/OptionsInternes.h"

TLX_CLASS_IMPL(TOptionsWrapperBrivel)

TypeOptionsBrivel& OptionsBrivel() {
    static TypeOptionsBrivel options;
    return options;
}

TOptionsWrapperBrivel::TOptionsWrapperBrivel() { Initialiser(&OptionsBrivel(), TypeOptionsBrivel{}); }

namespace {
// Loaded with the other internal sets wherever the process's options are linked in.
const bool g_optionsBrivelEnregistrees = (AjouterOptionsInternes(ClassOf<TOptionsWrapperBrivel>()), true);
} // namespace
