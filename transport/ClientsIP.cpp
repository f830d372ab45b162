#include "transport/ClientsIP.h"

#include "data/xi/XiTypes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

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

// The bytes of a row field: where it lies and its size (a row holds strings, which offsetof
// does not allow).
struct TOctetsChamp {
    size_t Position, Taille;
};
template <class M>
TOctetsChamp Champ(M TypeClientIP::*AChamp) {
    static const TypeClientIP modele;
    return {size_t(reinterpret_cast<const char*>(&(modele.*AChamp)) - reinterpret_cast<const char*>(&modele)),
            sizeof(M)};
}

// An unfiltered index of connected clients whose comparison reads only the given fields: a row
// replaced with the bytes that cover them unchanged (most changes of a connection's row) is
// not told to it, as it would change nothing there.
class TIndexClient : public TIndexComparaison<TypeClientIP> {
public:
    TIndexClient(TXi* ATable, bool AUnique, TFonctionComparaisonXi AFonction,
                 std::initializer_list<TOctetsChamp> AChamps)
        : TIndexComparaison<TypeClientIP>(ATable, nullptr, DeclIndex(AUnique), AFonction, nullptr, {}) {
        size_t debut = SIZE_MAX, fin = 0;
        for (const TOctetsChamp& c : AChamps) {
            debut = std::min(debut, c.Position);
            fin = std::max(fin, c.Position + c.Taille);
        }
        FPositionCle = int32_t(debut);
        FTailleCle = int32_t(fin - debut);
    }
};

TypeClientIP CleIdent(int32_t AIdent) {
    TypeClientIP c;
    c.IdentConnexion = AIdent;
    return c;
}

} // namespace

// Connected clients ---------------------------------------------------------------------------

TXiClientConnecte::TXiClientConnecte() : TXi(ClasseArticle<TypeClientIP>()) {
    using C = TypeClientIP;
    FIndex[0] = new TIndexClient(this, true, &ParIdent, {Champ(&C::IdentConnexion)});
    FIndex[1] = new TIndexClient(this, false, &ParUtilisateur, {Champ(&C::GenreUtilisateur), Champ(&C::IdentUtilisateur)});
    FIndex[2] = new TIndexClient(this, false, &ParSocket, {Champ(&C::SocketClient), Champ(&C::IdentConnexion)});
    FIndex[3] = new TIndexClient(this, false, &ParRelais, {Champ(&C::IdentConnexionServeur)});
    FIndex[4] = new TIndexClient(this, false, &ParParent, {Champ(&C::IdentConnexionParent), Champ(&C::IdentConnexion)});
    FIndex[5] = new TIndexClient(this, false, &ParAdresse, {Champ(&C::Adresse)});
    // Its fields lie apart, a string between them: every replacement is told to it.
    FIndex[6] = Index<TypeClientIP>(this, false, &ParGenreEtProfil);
}

uint32_t TXiClientConnecte::ChercherIdent(int32_t AIdent) {
    if (Existe(FDernierIdent) && Client(FDernierIdent).IdentConnexion == AIdent) return FDernierIdent;
    FCle.IdentConnexion = AIdent;
    const uint32_t numero = FIndex[0]->Chercher(FCle);
    if (numero != 0) FDernierIdent = numero;
    return numero;
}

uint32_t TXiClientConnecte::ChercherAdresse(const sockaddr_in& AAdresse) {
    FCle.Adresse = AAdresse;
    return FIndex[5]->Chercher(FCle);
}

uint32_t TXiClientConnecte::ChercherSocket(const TSocketTcp* ASocket) {
    // Only a direct connection's row holds a socket, its own: a row found with it stays the one.
    if (ASocket && Existe(FDernierSocket) && Client(FDernierSocket).SocketClient == ASocket) return FDernierSocket;
    FCle.SocketClient = const_cast<TSocketTcp*>(ASocket);
    const uint32_t numero = FIndex[2]->Chercher(FCle, 1);
    if (numero != 0 && ASocket) FDernierSocket = numero;
    return numero;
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
    if (NombreArticles() == 0) return 0; // the usual case: an accepted connection, no peer to contact
    // A contacted peer's frames and replies ask for its row one after another: the row found
    // last serves while it still holds that socket.
    if (ASocket && Existe(FDernierSocket) && Client(FDernierSocket).WinSocket == intptr_t(ASocket))
        return FDernierSocket;
    TypeClientAContacter cle;
    cle.WinSocket = intptr_t(ASocket);
    const uint32_t numero = FIndexSocket->Chercher(cle);
    if (numero != 0 && ASocket) FDernierSocket = numero;
    return numero;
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

uint32_t TXiClientPresent::PlusAncien() {
    return FIndexIdent->NumeroDeRang(1);
}
