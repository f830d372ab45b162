// A user base sent by the server to a connected program (TCommandeRecupererBaseUtilisateurs):
// the size-prefixed file, then the state of the profiles, read by the program's manager. The
// first byte chooses the profiles-only form.

#include "foundation/rtl/Streams.h"
#include "fuzz/BaseUtilisateursFuzz.h"

extern "C" int TLX_FUZZ_ENTREE(user_base_stream)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    TGestionBaseUtilisateurs* gestion = nullptr;
    ComPtr<IGestionNetBaseUtilisateurs> garde = GestionFuzz(gestion);
    TMemoryStream flux;
    flux.Write(AData + 1, int32_t(ATaille - 1));
    try {
        gestion->LireBaseDepuisFlux(&flux, (AData[0] & 1) != 0);
    } catch (const Exception&) {
    }
    return 0;
}

void TLX_FUZZ_GRAINES(user_base_stream)(std::vector<TGraine>& AGraines) {
    TGestionBaseUtilisateurs* gestion = nullptr;
    ComPtr<IGestionNetBaseUtilisateurs> garde = GestionFuzz(gestion);
    if (FichierUtilisateursFuzz(gestion).empty()) return;
    for (uint8_t profils : {0, 1}) {
        TMemoryStream flux;
        gestion->EcrireBaseDansFlux(&flux, profils != 0);
        TBytes graine{profils};
        const TBytes contenu = Contenu(flux);
        graine.insert(graine.end(), contenu.begin(), contenu.end());
        AGraines.push_back({profils ? "profils" : "entiere", graine});
    }
}
