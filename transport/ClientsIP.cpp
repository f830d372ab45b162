#include "transport/ClientsIP.h"

#include "data/xi/XiTypes.h"

#include <cstring>

TLX_CLASS_IMPL(TXiClientConnecte)
TLX_CLASS_IMPL(TXiClientAContacter)
TLX_CLASS_IMPL(TXiClientPresent)

namespace {

const TypeClientIP& C(const void* ARecord) {
    return *static_cast<const TypeClientIP*>(ARecord);
}

template <class T>
int32_t Cmp(T A, T B) {
    return A < B ? -1 : A > B ? 1 : 0;
}

// Compares keys one after the other, at most N of them (0: all).
template <class... F>
int32_t Cles(int32_t N, F... AComparaisons) {
    int32_t niveau = 0, r = 0;
    (void)((N > 0 && niveau++ >= N ? true : (r = AComparaisons()) != 0) || ...);
    return r;
}

int32_t ParIdent(void*, const void* A, const void* B, int32_t) {
    return Cmp(C(A).IdentConnexion, C(B).IdentConnexion);
}
int32_t ParUtilisateur(void*, const void* A, const void* B, int32_t N) {
    return Cles(N, [&] { return Cmp(C(A).GenreUtilisateur, C(B).GenreUtilisateur); },
                [&] { return Cmp(C(A).IdentUtilisateur, C(B).IdentUtilisateur); });
}
int32_t ParSocket(void*, const void* A, const void* B, int32_t N) {
    return Cles(N, [&] { return Cmp(uintptr_t(C(A).SocketClient), uintptr_t(C(B).SocketClient)); },
                [&] { return Cmp(C(A).IdentConnexion, C(B).IdentConnexion); });
}
int32_t ParRelais(void*, const void* A, const void* B, int32_t) {
    return Cmp(C(A).IdentConnexionServeur, C(B).IdentConnexionServeur);
}
int32_t ParParent(void*, const void* A, const void* B, int32_t N) {
    return Cles(N, [&] { return Cmp(C(A).IdentConnexionParent, C(B).IdentConnexionParent); },
                [&] { return Cmp(C(A).IdentConnexion, C(B).IdentConnexion); });
}
int32_t ParAdresse(void*, const void* A, const void* B, int32_t) {
    const int r = std::memcmp(&C(A).Adresse, &C(B).Adresse, sizeof(sockaddr_in));
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}
int32_t ParGenreEtProfil(void*, const void* A, const void* B, int32_t N) {
    return Cles(N, [&] { return Cmp(C(A).GenreClient, C(B).GenreClient); },
                [&] { return Cmp(C(A).IdentProfilServeur, C(B).IdentProfilServeur); });
}
int32_t ParWinSocket(void*, const void* A, const void* B, int32_t) {
    return Cmp(static_cast<const TypeClientAContacter*>(A)->WinSocket,
               static_cast<const TypeClientAContacter*>(B)->WinSocket);
}

template <class T>
TIndexComparaison<T>* Index(TXi* ATable, bool AUnique, TFonctionComparaisonXi AFonction) {
    return new TIndexComparaison<T>(ATable, nullptr, DeclIndex(AUnique), AFonction, nullptr, {});
}

TypeClientIP CleIdent(int32_t AIdent) {
    TypeClientIP c;
    c.IdentConnexion = AIdent;
    return c;
}

} // namespace

// Connected clients ---------------------------------------------------------------------------

TXiClientConnecte::TXiClientConnecte() : TXi(ClasseArticle<TypeClientIP>()) {
    FIndex[0] = Index<TypeClientIP>(this, true, &ParIdent);
    FIndex[1] = Index<TypeClientIP>(this, false, &ParUtilisateur);
    FIndex[2] = Index<TypeClientIP>(this, false, &ParSocket);
    FIndex[3] = Index<TypeClientIP>(this, false, &ParRelais);
    FIndex[4] = Index<TypeClientIP>(this, false, &ParParent);
    FIndex[5] = Index<TypeClientIP>(this, false, &ParAdresse);
    FIndex[6] = Index<TypeClientIP>(this, false, &ParGenreEtProfil);
}

uint32_t TXiClientConnecte::ChercherIdent(int32_t AIdent) {
    FCle.IdentConnexion = AIdent;
    return FIndex[0]->Chercher(FCle);
}

uint32_t TXiClientConnecte::ChercherAdresse(const sockaddr_in& AAdresse) {
    FCle.Adresse = AAdresse;
    return FIndex[5]->Chercher(FCle);
}

uint32_t TXiClientConnecte::ChercherSocket(const TSocketTcp* ASocket) {
    FCle.SocketClient = const_cast<TSocketTcp*>(ASocket);
    return FIndex[2]->Chercher(FCle, 1);
}

uint32_t TXiClientConnecte::ChercherRelais(int32_t AIdentConnexionServeur) {
    FCle.IdentConnexionServeur = AIdentConnexionServeur;
    return FIndex[3]->Chercher(FCle);
}

uint32_t TXiClientConnecte::ChercherGenreProcessEtProfil(TypeGenreProcess AGenre, uint32_t AIdentProfilServeur) {
    FCle.GenreClient = AGenre;
    FCle.IdentProfilServeur = AIdentProfilServeur;
    return FIndex[6]->Chercher(FCle);
}

std::vector<uint32_t> TXiClientConnecte::Enfants(int32_t AIdent) {
    FCle.IdentConnexionParent = AIdent;
    std::vector<uint32_t> numeros, r;
    FIndex[4]->NumerosCorrespondants(FCle, 1, numeros);
    for (uint32_t n : numeros)
        if (Client(n).IdentConnexion != AIdent) r.push_back(n);
    return r;
}

std::vector<uint32_t> TXiClientConnecte::ClientsDUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                             uint16_t AStatuts) {
    FCle.GenreUtilisateur = AGenreUtilisateur;
    FCle.IdentUtilisateur = AIdentUtilisateur;
    std::vector<uint32_t> numeros, r;
    FIndex[1]->NumerosCorrespondants(FCle, 0, numeros);
    for (uint32_t n : numeros) {
        const uint8_t statut = Client(n).Statut;
        if (statut < 16 && (AStatuts >> statut) & 1) r.push_back(n);
    }
    return r;
}

// Peers to contact ------------------------------------------------------------------------------

TXiClientAContacter::TXiClientAContacter()
    : TXi(ClasseArticle<TypeClientAContacter>()),
      FIndexSocket(Index<TypeClientAContacter>(this, true, &ParWinSocket)) {}

uint32_t TXiClientAContacter::ChercherSocket(const TSocketTcp* ASocket) {
    TypeClientAContacter cle;
    cle.WinSocket = intptr_t(ASocket);
    return FIndexSocket->Chercher(cle);
}

// Present peers -------------------------------------------------------------------------------

TXiClientPresent::TXiClientPresent()
    : TXi(ClasseArticle<TypeClientIP>()),
      FIndexAdresse(Index<TypeClientIP>(this, true, &ParAdresse)),
      FIndexIdent(Index<TypeClientIP>(this, true, &ParIdent)) {}

uint32_t TXiClientPresent::ChercherAdresse(const sockaddr_in& AAdresse) {
    TypeClientIP cle;
    cle.Adresse = AAdresse;
    return FIndexAdresse->Chercher(cle);
}

uint32_t TXiClientPresent::ChercherIdent(int32_t AIdent) {
    return FIndexIdent->Chercher(CleIdent(AIdent));
}
