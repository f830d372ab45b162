// A user-base file ("Tlx2012.profils") read by the server's stored base: the current layout
// (signature 341) or the layout that predates the base-file format (any other first Word), with
// its stored tables, older layouts, references and enciphered values. The file is opened
// read-only, so that the read changes nothing.

#include "fuzz/BaseUtilisateursFuzz.h"

extern "C" int TLX_FUZZ_ENTREE(user_base_file)(const uint8_t* AData, size_t ATaille) {
    const std::filesystem::path chemin = DossierFuzz() / "profils" / "Tlx2012.profils";
    TGestionBaseUtilisateurs* gestion = nullptr;
    ComPtr<IGestionNetBaseUtilisateurs> garde = GestionFuzz(gestion);
    std::filesystem::create_directories(chemin.parent_path());
    EcrireFichier(chemin, AData, ATaille);
    try {
        ComPtr<IResultat> resultat;
        gestion->GetNetBase()->LireBase(FromUtf8(chemin.string()), {1}, nullptr, resultat);
        TXiUtilisateur& utilisateurs = *gestion->GetBaseXi()->Utilisateurs();
        for (uint32_t n : utilisateurs) utilisateurs.NomAffichage(n);
    } catch (const Exception&) {
    }
    return 0;
}

void TLX_FUZZ_GRAINES(user_base_file)(std::vector<TGraine>& AGraines) {
    TGestionBaseUtilisateurs* gestion = nullptr;
    ComPtr<IGestionNetBaseUtilisateurs> garde = GestionFuzz(gestion);
    AGraines.push_back({"courant", FichierUtilisateursFuzz(gestion)});
    AGraines.push_back({"ancien", FichierUtilisateursAncienFuzz()});
}
