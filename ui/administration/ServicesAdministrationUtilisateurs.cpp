#include "ui/administration/ServicesAdministrationUtilisateurs.h"

#include "data/xi/BaseXi.h"
#include "declarations/ServiceFichierParametreUtilisateur.h"
#include "tables/common/ServicesCopiesUtilisateurs.h"

TSourceServicesUtilisateurs SourceDeListe(IListeServicesInvocables* AListe) {
    return [AListe](const TGUID& AIID) {
        ComPtr<IInterface> service;
        if (AListe) AListe->GetService(AIID, service);
        return service;
    };
}

template <class I>
ComPtr<I> TServicesAdministrationUtilisateurs::Service() const {
    return FSource ? Supports<I>(FSource(I::IID)) : ComPtr<I>();
}

template <class I, class F>
bool TServicesAdministrationUtilisateurs::Appeler(F AAppel) {
    FDernierRefus.clear();
    ComPtr<I> service = Service<I>();
    if (!service) {
        FDernierRefus = u"Service non recensé";
        return false;
    }
    try {
        if (FEnveloppe)
            FEnveloppe([&] { AAppel(*service); });
        else
            AAppel(*service);
        return true;
    } catch (const Exception& e) {
        FDernierRefus = e.Message();
    } catch (const std::exception& e) {
        FDernierRefus = FromUtf8(e.what());
    }
    return false;
}

ComPtr<IServiceGroupeUtilisateurs> TServicesAdministrationUtilisateurs::ServiceGroupes() const {
    return Service<IServiceGroupeUtilisateurs>();
}
ComPtr<IServiceAffectationUtilisateur> TServicesAdministrationUtilisateurs::ServiceAffectations() const {
    return Service<IServiceAffectationUtilisateur>();
}
ComPtr<IServiceUtilisateur> TServicesAdministrationUtilisateurs::ServiceUtilisateurs() const {
    return Service<IServiceUtilisateur>();
}
ComPtr<IServiceCopieUtilisateur> TServicesAdministrationUtilisateurs::ServiceCopiesUtilisateurs() const {
    return Service<IServiceCopieUtilisateur>();
}
ComPtr<IServiceCopieGroupeUtilisateur> TServicesAdministrationUtilisateurs::ServiceCopiesGroupes() const {
    return Service<IServiceCopieGroupeUtilisateur>();
}

bool TServicesAdministrationUtilisateurs::CreerGroupe(TypeGenreAutorisation AGenre, const String& ANom,
                                                      const TBytes& ADroits, const TBytes& ADroitsTlx, uint32_t& ANumero) {
    ANumero = 0;
    return Appeler<IServiceGroupeUtilisateurs>(
               [&](IServiceGroupeUtilisateurs& S) { S.Creer(AGenre, ANom, ADroits, ADroitsTlx, ANumero); }) &&
           ANumero != 0;
}
bool TServicesAdministrationUtilisateurs::ModifierNomGroupe(uint32_t AGroupe, const String& ANom) {
    return Appeler<IServiceGroupeUtilisateurs>([&](IServiceGroupeUtilisateurs& S) { S.ModifierNom(AGroupe, ANom); });
}
bool TServicesAdministrationUtilisateurs::ModifierAutorisations(uint32_t AGroupe, TypeGenreAutorisation AGenre) {
    return Appeler<IServiceGroupeUtilisateurs>(
        [&](IServiceGroupeUtilisateurs& S) { S.ModifierAutorisations(AGroupe, AGenre); });
}
bool TServicesAdministrationUtilisateurs::ModifierDroits(uint32_t AGroupe, const TBytes& ADroits) {
    return Appeler<IServiceGroupeUtilisateurs>([&](IServiceGroupeUtilisateurs& S) { S.ModifierDroits(AGroupe, ADroits); });
}
bool TServicesAdministrationUtilisateurs::ModifierDroitsTlx(uint32_t AGroupe, const TBytes& ADroitsTlx) {
    return Appeler<IServiceGroupeUtilisateurs>(
        [&](IServiceGroupeUtilisateurs& S) { S.ModifierDroitsTlx(AGroupe, ADroitsTlx); });
}
bool TServicesAdministrationUtilisateurs::ModifierDeconnexionAutomatique(uint32_t AGroupe, bool AActive, int32_t ADelai) {
    return Appeler<IServiceGroupeUtilisateurs>(
        [&](IServiceGroupeUtilisateurs& S) { S.ModifierOptionsDeconnexionAutomatique(AGroupe, AActive, ADelai); });
}
bool TServicesAdministrationUtilisateurs::SupprimerGroupe(uint32_t AGroupe) {
    return Appeler<IServiceGroupeUtilisateurs>([&](IServiceGroupeUtilisateurs& S) { S.Supprimer(AGroupe); });
}

bool TServicesAdministrationUtilisateurs::CreerAffectation(uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe,
                                                           uint32_t& ANumero) {
    ANumero = 0;
    return Appeler<IServiceAffectationUtilisateur>(
               [&](IServiceAffectationUtilisateur& S) { S.Creer(AProfil, AUtilisateur, AGroupe, ANumero); }) &&
           ANumero != 0;
}
bool TServicesAdministrationUtilisateurs::ModifierGroupeAffectation(uint32_t AAffectation, uint32_t AGroupe) {
    return Appeler<IServiceAffectationUtilisateur>(
        [&](IServiceAffectationUtilisateur& S) { S.ModifierGroupe(AAffectation, AGroupe); });
}

bool TServicesAdministrationUtilisateurs::CreerUtilisateur(const String& ANom, const TypeLoginChiffre& ALogin,
                                                           uint32_t& ANumero) {
    ANumero = 0;
    return Appeler<IServiceUtilisateur>(
               [&](IServiceUtilisateur& S) { S.Creer(String(), ANom, String(), ALogin, GU_Standard, ANumero); }) &&
           ANumero != 0;
}
bool TServicesAdministrationUtilisateurs::ModifierNomUtilisateur(uint32_t AUtilisateur, const String& ANom) {
    return Appeler<IServiceUtilisateur>([&](IServiceUtilisateur& S) { S.ModifierNom(AUtilisateur, ANom); });
}
bool TServicesAdministrationUtilisateurs::ModifierLogin(uint32_t AUtilisateur, const TypeLoginChiffre& ALogin) {
    return Appeler<IServiceUtilisateur>([&](IServiceUtilisateur& S) { S.ModifierLogin(AUtilisateur, ALogin); });
}
bool TServicesAdministrationUtilisateurs::ModifierMotDePasse(uint32_t AUtilisateur, const TypeMotDePasseChiffre& AMotDePasse) {
    return Appeler<IServiceUtilisateur>([&](IServiceUtilisateur& S) { S.ModifierMotDePasse(AUtilisateur, AMotDePasse); });
}
bool TServicesAdministrationUtilisateurs::ModifierAdminPotentiel(uint32_t AUtilisateur, bool AValeur) {
    return Appeler<IServiceUtilisateur>([&](IServiceUtilisateur& S) { S.ModifierAdminPotentiel(AUtilisateur, AValeur); });
}
bool TServicesAdministrationUtilisateurs::ModifierMDPModifiable(uint32_t AUtilisateur, bool AValeur) {
    return Appeler<IServiceUtilisateur>([&](IServiceUtilisateur& S) { S.ModifierMDPModifiable(AUtilisateur, AValeur); });
}
bool TServicesAdministrationUtilisateurs::SupprimerUtilisateur(uint32_t AUtilisateur) {
    return Appeler<IServiceUtilisateur>([&](IServiceUtilisateur& S) { S.Supprimer(AUtilisateur); });
}

bool TServicesAdministrationUtilisateurs::TransfererCopieUtilisateur(uint32_t ACopie, uint32_t ARemplacant) {
    return Appeler<IServiceCopieUtilisateur>([&](IServiceCopieUtilisateur& S) { S.TransfererA(ACopie, ARemplacant); });
}
bool TServicesAdministrationUtilisateurs::SupprimerCopieUtilisateur(uint32_t ACopie) {
    return Appeler<IServiceCopieUtilisateur>([&](IServiceCopieUtilisateur& S) { S.Supprimer(ACopie); });
}
bool TServicesAdministrationUtilisateurs::SupprimerCopieGroupe(uint32_t ACopie) {
    return Appeler<IServiceCopieGroupeUtilisateur>([&](IServiceCopieGroupeUtilisateur& S) { S.Supprimer(ACopie); });
}

bool TServicesAdministrationUtilisateurs::OffreFichierParametreUtilisateur() const {
    return bool(Service<IServiceFichierParametreUtilisateur>());
}
bool TServicesAdministrationUtilisateurs::SupprimerFichierParametreUtilisateur(uint32_t AIdentUtilisateur, bool& AConnecte,
                                                                              bool& AInexistant) {
    AConnecte = false;
    AInexistant = false;
    return Appeler<IServiceFichierParametreUtilisateur>([&](IServiceFichierParametreUtilisateur& S) {
        S.SupprimerFichierParametreUtilisateur(AIdentUtilisateur, PVQ_TLX, AConnecte, AInexistant);
    });
}
