#include "ui/branchement/RecuperationUtilisateurs.h"

#include "data/persistence/NetBase.h"
#include "data/settings/FluxSerialisable.h"
#include "data/xi/BaseXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/Resultat.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/ServicesBaseUtilisateurs.h"

#include <fstream>
#include <memory>

namespace {

namespace t = textes_recuperation_utilisateurs;

// A detached pair, freed with its scope: the stored base leaves the user base first.
struct TCoupleRecuperationUtilisateurs {
    ~TCoupleRecuperationUtilisateurs() {
        if (NetBase) NetBase->SetBaseXi(nullptr);
        NetBase.reset();
        BaseXi.reset();
    }
    std::unique_ptr<TBaseXiUtilisateurs> BaseXi;
    std::unique_ptr<TNetBaseUtilisateurs> NetBase;
};

ComPtr<IServiceImportBaseUtilisateurs> ServiceImport(IGestionBaseUtilisateurs& AGestion) {
    TBaseXiUtilisateurs* base = AGestion.GetBaseXi();
    TNetBaseUtilisateurs* stockee = AGestion.GetNetBase();
    IListeServicesInvocables* liste = stockee && stockee->ListeServicesPropre() ? stockee->ListeServicesPropre()
                                      : base ? static_cast<TBaseXi*>(base)->ListeServices()
                                             : nullptr;
    ComPtr<IInterface> service;
    if (liste) liste->GetService(IServiceImportBaseUtilisateurs::IID, service);
    return Supports<IServiceImportBaseUtilisateurs>(service);
}

String Ligne(uint32_t ANombre, const char16_t* AUn, const char16_t* APlusieurs) {
    if (ANombre == 0) return {};
    return UIntToStr(ANombre) + u" " + (ANombre == 1 ? AUn : APlusieurs);
}

} // namespace

String RefusRecuperationUtilisateurs(const String& AFichier, bool AAjouter, bool AMettreAJour) {
    if (!AAjouter && !AMettreAJour) return t::SSansOption;
    std::ifstream fichier(ToUtf8(AFichier), std::ios::binary);
    if (!fichier) return t::SFichierUtilise;
    return {};
}

TypeRecuperationUtilisateurs RecupererUtilisateursDepuis(const String& AFichier, bool AAjouter, bool AMettreAJour) {
    TypeRecuperationUtilisateurs r;
    ComPtr<IGestionBaseUtilisateurs> gestion = ExtensionDe<IGestionBaseUtilisateurs>();
    ComPtr<IServiceImportBaseUtilisateurs> service = gestion ? ServiceImport(*gestion) : nullptr;
    if (!service) return r;
    try {
        // The other file read aside, then sent whole as the stream the service reads.
        TFluxSerialisable flux;
        {
            TCoupleRecuperationUtilisateurs autre;
            gestion->CreerBaseDeTravail(autre.BaseXi, autre.NetBase);
            ComPtr<IResultat> lecture;
            autre.NetBase->LireBase(AFichier, {1}, nullptr, lecture);
            TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &flux, false);
            formateur.SetContexte(autre.NetBase->Contexte());
            autre.NetBase->EcrireDansFormatterTaille(&formateur, false);
        }
        ComPtr<IResultat> resultat = service->RecupererDonnees(&flux, AAjouter, AMettreAJour, r.GroupesAjoutes,
                                                               r.GroupesModifies, r.UtilisateursAjoutes,
                                                               r.UtilisateursModifies);
        r.Reussie = !resultat || !resultat->EstErreur();
    } catch (const Exception&) {
        r.Reussie = false;
    }
    return r;
}

String TexteRecuperationUtilisateurs(const TypeRecuperationUtilisateurs& R) {
    String texte;
    for (const String& ligne :
         {Ligne(R.GroupesAjoutes, u"groupe d'utilisateurs a été récupéré.", u"groupes d'utilisateurs ont été récupérés."),
          Ligne(R.GroupesModifies, u"groupe d'utilisateurs a été modifié.", u"groupes d'utilisateurs ont été modifiés."),
          Ligne(R.UtilisateursAjoutes, u"utilisateur a été récupéré.", u"utilisateurs ont été récupérés."),
          Ligne(R.UtilisateursModifies, u"utilisateur a été modifié.", u"utilisateurs ont été modifiés.")})
        if (!ligne.empty()) texte += (texte.empty() ? String() : String(u"\r\n")) + ligne;
    if (R.Reussie) return texte.empty() ? String(t::SRienARecuperer) : texte;
    return texte.empty() ? String(t::SRienRecupere) : texte + u"\r\n" + t::SInterrompue;
}
