#include "host/HooksTraduction.h"

#include "foundation/text/ChainesRessources.h"
#include "host/ChangementDeLangue.h"
#include "platform/Modules.h"

#include <string>

uint8_t UNatureExecutable = neNonTraite;

namespace {

String ChargerChaineNumerotee(int32_t AIdentifiant) {
    return LoadStrModifiee(AIdentifiant);
}

// The program's DRC listing, made once every resource string is registered; the resource
// table keeps a pointer to its bytes.
void DonnerListingDrc() {
    static const std::string listing = ListingDrcProgramme();
    platform::RegisterResource(0, u"RCDATA", u"DRC", listing.data(), listing.size());
}

} // namespace

platform::ModuleHandle LoadResourceModuleModifiee(const String& ANomModule) {
    ChargerModulePourLaLocale(0, nullptr);
    const std::string nom = ToUtf8(ANomModule);
    for (platform::ModuleHandle module : platform::ProgramModules())
        if (platform::ModuleFileName(module) == nom) return platform::ResourceModule(module);
    return 0;
}

String LoadResStringModifiee(int32_t AIdentifiant, platform::ModuleHandle AModule) {
    return ChargerChaineRessource(AIdentifiant, AModule);
}

String LoadStrModifiee(int32_t AIdentifiant) {
    for (platform::ModuleHandle module : platform::ProgramModules()) {
        String texte = ChaineDuModule(module, AIdentifiant, 1024);
        if (!texte.empty()) return texte;
    }
    return String();
}

String FmtLoadStrModifieeV(int32_t AIdentifiant, const TVarRec* AArgs, size_t ACount) {
    return FormatV(LoadStrModifiee(AIdentifiant), AArgs, ACount);
}

void InitialiserHooks() {
    if (UNatureExecutable != neNonTraite) return;
    DonnerListingDrc();
    RedirigerChargeursRessources(
        {&LoadResStringModifiee, &ChargerChaineNumerotee, &LoadResourceModuleModifiee});
    UNatureExecutable = neTraite;
    // As the start-up registration of the program's module asked for its resource module.
    LoadResourceModule(FromUtf8(platform::ModuleFileName(0)));
}
