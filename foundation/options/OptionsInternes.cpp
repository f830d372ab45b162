#include "foundation/options/OptionsInternes.h"

#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/options/OptionsWrapperLibrairies.h"
#include "foundation/options/WinOptions.h"

void ChargerOptionsInternes() {
    for (TClass c : {ClassOf<TOptionsWrapperTlx>(), ClassOf<TOptionsWrapperCommunProduits>(),
                     ClassOf<TOptionsWrapperLibrairies>()})
        TOptionsWrapper::ChargerDepuisFichier(c);
}
