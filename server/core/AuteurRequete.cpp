#include "server/core/AuteurRequete.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "transport/ClientsIP.h"
#include "transport/IPAddress.h"
#include "transport/Serveur.h"
#include "users/AccesBaseUtilisateurs.h"

int32_t ConnexionRequete() {
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    return contexte ? contexte->GetIdentConnexion() : 0;
}

String AuteurRequete() {
    using namespace auteur_requete_messages;
    const int32_t connexion = ConnexionRequete();
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    const TypeClientIP* client = connexion != 0 && serveur ? serveur->ClientConnecte(connexion) : nullptr;
    if (!client) return SAuteurServeur;
    return Format(SAuteurConnexion,
                  {client->StrIdentiteClient, connexion, TIPAddress::EnChaine(client->Adresse.sin_addr.s_addr)});
}
