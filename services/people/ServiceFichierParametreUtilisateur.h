#pragma once
// A user's preferences kept beside the base (its companion folder's "UTILISATEURS", one file per
// user and client product): deleted on an administrator's request unless the user is logged in,
// whose client would write them back when it closes. The user is logged in when the network
// server has a connection of his, or, without a server, when he is the connected user.
//
// The print parameters have no file of their own on this server: nothing names one, so the
// second operation never deletes anything and answers that the file does not exist (a name
// guessed here could delete another file of the user's).

#include "declarations/ServiceFichierParametreUtilisateur.h"
#include "services/ServiceBrivel.h"

class TNetBase;

class TServiceFichierParametreUtilisateur : public TServiceBrivel, public virtual IServiceFichierParametreUtilisateur {
    TLX_CLASS(TServiceFichierParametreUtilisateur, TServiceBrivel)
    TLX_INTERFACES(IServiceFichierParametreUtilisateur)
public:
    TServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiBrv* ABase);
    void DeclarerProxies() override;

    ComPtr<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur, TypeProduitVeltrane AGenreClient,
                                                           bool& AUtilisateurConnecte,
                                                           bool& AFichierInexistant) override;
    ComPtr<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur, TypeProduitVeltrane AGenreClient,
                                                          bool& AUtilisateurConnecte,
                                                          bool& AFichierInexistant) override;

    // Whether the user (his ident in the user base) is logged in.
    static bool UtilisateurConnecte(uint32_t ANumeroUtilisateur);

private:
    TNetBase* FNetBase;
};
