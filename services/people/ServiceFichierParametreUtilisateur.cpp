#include "services/people/ServiceFichierParametreUtilisateur.h"

#include "data/persistence/NetBase.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/serialisation/ExceptionSerialisable.h"
#include "transport/Serveur.h"
#include "users/AccesBaseUtilisateurs.h"

#include <filesystem>
#include <system_error>

TLX_CLASS_IMPL(TServiceFichierParametreUtilisateur)

TServiceFichierParametreUtilisateur::TServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListe,
                                                                         TNetBase* ANetBase, TBaseXiBrv* ABase)
    : TServiceBrivel(AListe, ABase), FNetBase(ANetBase) {}

void TServiceFichierParametreUtilisateur::DeclarerProxies() {
    // Also for the holder of the exclusive mode and the other connections meanwhile.
    EnregistrerService(IServiceFichierParametreUtilisateur::Declaration(), -1, {},
                       {{u"SupprimerFichierParametreUtilisateur", AS_AutoriseTous},
                        {u"SupprimerFichierParametreImpression", AS_AutoriseTous}});
}

bool TServiceFichierParametreUtilisateur::UtilisateurConnecte(uint32_t ANumeroUtilisateur) {
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>()) return serveur->UtilisateurConnecte(ANumeroUtilisateur);
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    return connecte && connecte->GetIdentUtilisateur() == ANumeroUtilisateur;
}

ComPtr<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreUtilisateur(
    uint32_t ANumeroUtilisateur, TypeProduitVeltrane AGenreClient, bool& AUtilisateurConnecte, bool& AFichierInexistant) {
    VerifierEnumeration(AGenreClient, PVQ_OUTIL);
    // A base never saved has no companion folder, hence no preferences.
    const String nom = FNetBase && !FNetBase->NomFichier().empty()
                           ? FNetBase->NomFichierParametresUtilisateur(0, ANumeroUtilisateur, uint8_t(AGenreClient))
                           : String();
    const std::filesystem::path chemin = nom.empty() ? std::filesystem::path() : std::filesystem::path(CheminSysteme(nom));
    std::error_code erreur;
    AFichierInexistant = chemin.empty() || !std::filesystem::is_regular_file(chemin, erreur);
    AUtilisateurConnecte = UtilisateurConnecte(ANumeroUtilisateur);
    if (!AUtilisateurConnecte && !AFichierInexistant && !std::filesystem::remove(chemin, erreur))
        throw EExceptionSerialisable(u"Impossible de supprimer le fichier " + nom);
    return nullptr;
}

ComPtr<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreImpression(
    uint32_t ANumeroUtilisateur, TypeProduitVeltrane AGenreClient, bool& AUtilisateurConnecte, bool& AFichierInexistant) {
    VerifierEnumeration(AGenreClient, PVQ_OUTIL);
    AUtilisateurConnecte = UtilisateurConnecte(ANumeroUtilisateur);
    AFichierInexistant = true;
    return nullptr;
}
