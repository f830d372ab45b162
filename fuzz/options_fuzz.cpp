// Option sets loaded at start-up from their XML file beside the executable: the first byte of
// the input chooses the set (the product's, the products' in common, the libraries', the
// demonstration set), the rest is its file. The set reads it into its current tree and applies
// it to the live options; its options are then listed as the options dialog shows them.

#include "foundation/options/OptionsCommunProduits.h"
#include "foundation/options/OptionsWrapperLibrairies.h"
#include "foundation/options/OptionsWrapperTest.h"
#include "foundation/options/WinOptions.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"

#include <memory>

namespace {

std::unique_ptr<TOptionsWrapper> Creer(uint8_t AChoix) {
    const TClass classes[] = {ClassOf<TOptionsWrapperTlx>(), ClassOf<TOptionsWrapperCommunProduits>(),
                              ClassOf<TOptionsWrapperLibrairies>(), ClassOf<TOptionsWrapperTest>()};
    TOptionsWrapper::DefinirRepertoireOptions(FromUtf8(DossierFuzz().string()));
    std::unique_ptr<TObject> objet(classes[AChoix % 4]->Create());
    auto* options = dynamic_cast<TOptionsWrapper*>(objet.get());
    if (!options) std::abort();
    objet.release();
    if (options->NomOptions().empty()) options->SetNomOptions(u"Test");
    options->Initialiser();
    return std::unique_ptr<TOptionsWrapper>(options);
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(options)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    try {
        std::unique_ptr<TOptionsWrapper> options = Creer(AData[0]);
        EcrireFichier(ToUtf8(options->FichierSauvegarde()), AData + 1, ATaille - 1);
        options->FromFile();
        for (int32_t i = 0; i < options->GetNbOptions(); ++i) {
            options->GetStrValeur(i);
            options->GetStrType(i);
            options->GetEstValeurParDefaut(i);
        }
    } catch (const Exception&) {
    }
    return 0;
}

// Each set's file as the set saves it.
void TLX_FUZZ_GRAINES(options)(std::vector<TGraine>& AGraines) {
    for (uint8_t choix = 0; choix < 4; ++choix) {
        std::unique_ptr<TOptionsWrapper> options = Creer(choix);
        options->ToFile();
        TBytes octets = LireFichier(ToUtf8(options->FichierSauvegarde()));
        octets.insert(octets.begin(), choix);
        AGraines.push_back({"options-" + std::to_string(choix), octets});
    }
}
