#pragma once
// How the user-base windows change the user base: only through its services, as a connected
// program would, so that the server's checks (an administration group or the super user; into
// the super group only a potential administrator) hold for the windows too. The services come
// from a source the window is given: on the server the user base's own list of proxies, for a
// test or a remote window the proxies of a logged-in connection. Each wrapper makes one call
// and turns a refusal into False, keeping the refusal's message.

#include "users/AccesBaseUtilisateurs.h"
#include "users/ServicesBaseUtilisateurs.h"

#include <functional>

struct IServiceCopieUtilisateur;
struct IServiceCopieGroupeUtilisateur;

using TSourceServicesUtilisateurs = std::function<ComPtr<IInterface>(const TGUID& AIID)>;
// What a call runs within: on the server, one transaction of the user base (the services are
// then called as objects, not through the proxies that give a client's call its transaction).
using TEnveloppeAppelsUtilisateurs = std::function<void(const std::function<void()>& AAppel)>;

// The source over a list of service proxies (the user base's, or a school base's).
TSourceServicesUtilisateurs SourceDeListe(IListeServicesInvocables* AListe);

class TServicesAdministrationUtilisateurs {
public:
    explicit TServicesAdministrationUtilisateurs(TSourceServicesUtilisateurs ASource,
                                                 TEnveloppeAppelsUtilisateurs AEnveloppe = {})
        : FSource(std::move(ASource)), FEnveloppe(std::move(AEnveloppe)) {}

    // The typed services; nil when the source has none.
    ComPtr<IServiceGroupeUtilisateurs> ServiceGroupes() const;
    ComPtr<IServiceAffectationUtilisateur> ServiceAffectations() const;
    ComPtr<IServiceUtilisateur> ServiceUtilisateurs() const;
    ComPtr<IServiceCopieUtilisateur> ServiceCopiesUtilisateurs() const;
    ComPtr<IServiceCopieGroupeUtilisateur> ServiceCopiesGroupes() const;

    bool CreerGroupe(TypeGenreAutorisation AGenre, const String& ANom, const TBytes& ADroits, const TBytes& ADroitsTlx,
                     uint32_t& ANumero);
    bool ModifierNomGroupe(uint32_t AGroupe, const String& ANom);
    bool ModifierAutorisations(uint32_t AGroupe, TypeGenreAutorisation AGenre);
    bool ModifierDroits(uint32_t AGroupe, const TBytes& ADroits);
    bool ModifierDroitsTlx(uint32_t AGroupe, const TBytes& ADroitsTlx);
    bool ModifierDeconnexionAutomatique(uint32_t AGroupe, bool AActive, int32_t ADelai);
    bool SupprimerGroupe(uint32_t AGroupe);

    bool CreerAffectation(uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe, uint32_t& ANumero);
    bool ModifierGroupeAffectation(uint32_t AAffectation, uint32_t AGroupe);

    bool CreerUtilisateur(const String& ANom, const TypeLoginChiffre& ALogin, uint32_t& ANumero);
    bool ModifierNomUtilisateur(uint32_t AUtilisateur, const String& ANom);
    bool ModifierLogin(uint32_t AUtilisateur, const TypeLoginChiffre& ALogin);
    bool ModifierMotDePasse(uint32_t AUtilisateur, const TypeMotDePasseChiffre& AMotDePasse);
    bool ModifierAdminPotentiel(uint32_t AUtilisateur, bool AValeur);
    bool ModifierMDPModifiable(uint32_t AUtilisateur, bool AValeur);
    bool SupprimerUtilisateur(uint32_t AUtilisateur);

    // The copies a school base keeps of the user base's users and groups.
    bool TransfererCopieUtilisateur(uint32_t ACopie, uint32_t ARemplacant);
    bool SupprimerCopieUtilisateur(uint32_t ACopie);
    bool SupprimerCopieGroupe(uint32_t ACopie);

    // The published base's service of the users' preferences files, when it offers one.
    bool OffreFichierParametreUtilisateur() const;
    // Deletes the preferences file of the user of that Ident unless he is connected; the two
    // flags tell what stopped it.
    bool SupprimerFichierParametreUtilisateur(uint32_t AIdentUtilisateur, bool& AConnecte, bool& AInexistant);

    // The message of the last refusal; empty after a success.
    const String& DernierRefus() const { return FDernierRefus; }

private:
    template <class I>
    ComPtr<I> Service() const;
    template <class I, class F>
    bool Appeler(F AAppel);

    TSourceServicesUtilisateurs FSource;
    TEnveloppeAppelsUtilisateurs FEnveloppe;
    String FDernierRefus;
};
