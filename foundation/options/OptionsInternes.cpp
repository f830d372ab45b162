#include "foundation/options/OptionsInternes.h"

#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/options/OptionsWrapperLibrairies.h"
#include "foundation/options/WinOptions.h"

#include <vector>

namespace {
std::vector<TClass>& OptionsInternesAjoutees() {
    static std::vector<TClass> classes;
    return classes;
}
} // namespace

void AjouterOptionsInternes(TClass AClasse) { OptionsInternesAjoutees().push_back(AClasse); }

void ChargerOptionsInternes() {
    for (TClass c : {ClassOf<TOptionsWrapperTlx>(), ClassOf<TOptionsWrapperCommunProduits>(),
                     ClassOf<TOptionsWrapperLibrairies>()})
        TOptionsWrapper::ChargerDepuisFichier(c);
    for (TClass c : OptionsInternesAjoutees()) TOptionsWrapper::ChargerDepuisFichier(c);
}
