#include "transport/BufferDynamique.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

struct TBufferDynamique::TBloc {
    TBloc* Suivant;
    uint32_t Taille;
    uint32_t Capacite;

    uint8_t* Donnees() { return reinterpret_cast<uint8_t*>(this + 1); }
    const uint8_t* Donnees() const { return reinterpret_cast<const uint8_t*>(this + 1); }
};

namespace {

// One emptied chunk kept per thread for the next queue that asks for the same room: a
// connection of small frames takes a chunk of its read size for each frame and frees it once
// the frame is handled, and for the heap each of those is a large allocation (its free lists
// merged first) and a free. The largest freed up to this size is kept.
constexpr uint32_t CapaciteMaxGardee = 64 * 1024;

struct TBlocGarde {
    void* Memoire = nullptr;
    uint32_t Capacite = 0;
    ~TBlocGarde() { ::operator delete(Memoire); }
};

thread_local TBlocGarde BlocGarde;

} // namespace

TBufferDynamique::TBloc* TBufferDynamique::NouveauBloc(uint32_t ACapacite) {
    void* memoire = BlocGarde.Memoire && BlocGarde.Capacite == ACapacite
                        ? std::exchange(BlocGarde.Memoire, nullptr)
                        : ::operator new(sizeof(TBloc) + ACapacite);
    auto* bloc = static_cast<TBloc*>(memoire);
    bloc->Suivant = nullptr;
    bloc->Taille = 0;
    bloc->Capacite = ACapacite;
    FAllocation += sizeof(TBloc) + ACapacite;
    return bloc;
}

void TBufferDynamique::LibererBloc(TBloc* ABloc) {
    FAllocation -= sizeof(TBloc) + ABloc->Capacite;
    if (ABloc->Capacite <= CapaciteMaxGardee && (!BlocGarde.Memoire || ABloc->Capacite > BlocGarde.Capacite)) {
        ::operator delete(std::exchange(BlocGarde.Memoire, ABloc));
        BlocGarde.Capacite = ABloc->Capacite;
        return;
    }
    ::operator delete(ABloc);
}

TBufferDynamique::TBufferDynamique(int32_t AHint) : FCapaciteMin(uint32_t(std::clamp(AHint, 16, 65536))) {}

TBufferDynamique::~TBufferDynamique() {
    Clear();
}

void TBufferDynamique::ReleaseRef() {
    if (--FRefCount < 1) delete this;
}

void TBufferDynamique::Accrocher(TBloc* ABloc) {
    if (FDernier)
        FDernier->Suivant = ABloc;
    else
        FSauvePremier = ABloc; // the queue held no chunk at all
    FDernier = ABloc;
}

uint8_t* TBufferDynamique::PlaceEnQueue(uint32_t ACompte, uint32_t& APlace) {
    APlace = 0;
    if (!FDernier || FDernier->Taille == FDernier->Capacite) return nullptr;
    APlace = std::min(ACompte, FDernier->Capacite - FDernier->Taille);
    return FDernier->Donnees() + FDernier->Taille;
}

void TBufferDynamique::Ajoutes(uint32_t ACompte) {
    if (ACompte == 0) return;
    if (!FPremier) {
        // Everything before was read: the head is where these bytes begin.
        FPremier = FDernier;
        FSrc = FDernier->Taille;
    }
    FDernier->Taille += ACompte;
    FTaille += ACompte;
}

bool TBufferDynamique::Put(const void* ADonnees, uint32_t ACompte) {
    if (ACompte == 0) return true; // nothing to copy, and the source may then be null
    const auto* source = static_cast<const uint8_t*>(ADonnees);
    uint32_t place = 0;
    if (uint8_t* destination = PlaceEnQueue(ACompte, place)) {
        std::memcpy(destination, source, place);
        Ajoutes(place);
        source += place;
        ACompte -= place;
    }
    if (ACompte == 0) return true;
    Accrocher(NouveauBloc(std::max(ACompte, FCapaciteMin)));
    std::memcpy(FDernier->Donnees(), source, ACompte);
    Ajoutes(ACompte);
    return true;
}

bool TBufferDynamique::Copier(void* ADestination, uint32_t ACompte) const {
    if (ACompte > FTaille) return false;
    auto* destination = static_cast<uint8_t*>(ADestination);
    const TBloc* bloc = FPremier;
    uint32_t src = FSrc;
    while (ACompte > 0) {
        const uint32_t n = std::min(ACompte, bloc->Taille - src);
        std::memcpy(destination, bloc->Donnees() + src, n);
        destination += n;
        ACompte -= n;
        bloc = bloc->Suivant;
        src = 0;
    }
    return true;
}

bool TBufferDynamique::Get(void* ADestination, uint32_t ACompte) {
    if (ACompte > FTaille) return false;
    auto* destination = static_cast<uint8_t*>(ADestination);
    uint32_t reste = ACompte;
    while (reste > 0) {
        const uint32_t n = std::min(reste, FPremier->Taille - FSrc);
        std::memcpy(destination, FPremier->Donnees() + FSrc, n);
        destination += n;
        reste -= n;
        FSrc += n;
        if (FSrc == FPremier->Taille) {
            FPremier = FPremier->Suivant;
            FSrc = 0;
        }
    }
    FTaille -= ACompte;
    FPrisSauve += ACompte;
    return true;
}

void TBufferDynamique::LibererJusqua(TBloc* AArret) {
    while (FSauvePremier && FSauvePremier != AArret) {
        TBloc* suivant = FSauvePremier->Suivant;
        LibererBloc(FSauvePremier);
        FSauvePremier = suivant;
    }
}

void TBufferDynamique::Sauver() {
    LibererJusqua(FPremier);
    if (!FPremier) FDernier = nullptr;
    FSauvePremier = FPremier;
    FSauveSrc = int32_t(FSrc);
    FPrisSauve = 0;
}

void TBufferDynamique::Restaurer() {
    if (FSauveSrc < 0) return;
    // What was taken since the save point is queued again, before what was appended since.
    if (FPrisSauve > 0) {
        FPremier = FSauvePremier;
        FSrc = uint32_t(FSauveSrc);
        FTaille += FPrisSauve;
    }
    FPrisSauve = 0;
    FSauveSrc = -1;
}

void TBufferDynamique::ReInitSauvegarde() {
    LibererJusqua(FPremier);
    FSauveSrc = -1;
    FPrisSauve = 0;
    if (!FPremier) FDernier = nullptr;
}

void TBufferDynamique::Clear() {
    FSauvePremier = FSauvePremier ? FSauvePremier : FPremier;
    LibererJusqua(nullptr);
    FPremier = FDernier = nullptr;
    FSrc = 0;
    FSauveSrc = -1;
    FTaille = 0;
    FPrisSauve = 0;
}

bool TBufferDynamique::LireSocket(TSocketBrut& ASocket) {
    int64_t enAttente = ASocket.OctetsEnAttente();
    if (enAttente <= 0) return false;
    uint32_t taille = uint32_t(std::min<int64_t>(enAttente, FreeSize()));
    // The tail chunk's room first, whatever waits: a socket that cannot tell what waits
    // announces a read's worth, and a frame arriving a byte at a time would otherwise take a
    // new chunk of that size for each byte.
    uint32_t place = 0;
    bool lus = false;
    if (uint8_t* destination = PlaceEnQueue(taille, place)) {
        const int64_t recus = ASocket.Recevoir(destination, place);
        if (recus <= 0) return false;
        Ajoutes(uint32_t(std::min<int64_t>(recus, place)));
        if (recus < place || place == taille) return true;
        // The room is full and more waits: the rest goes to a chunk of its size, in this
        // same pass.
        lus = true;
        enAttente = ASocket.OctetsEnAttente();
        if (enAttente <= 0) return true;
        taille = uint32_t(std::min<int64_t>(enAttente, FreeSize()));
    }
    if (enAttente == LectureSansTaille && taille == uint32_t(LectureSansTaille)) {
        // Read on the stack first, then kept in a chunk of what came: a chunk of a read's room
        // for a frame of a few hundred bytes cost a large allocation for each frame (the heap's
        // free lists merged first), where copying the bytes costs next to nothing.
        uint8_t pile[LectureSansTaille];
        const int64_t recus = ASocket.Recevoir(pile, taille);
        if (recus <= 0) return lus;
        Put(pile, uint32_t(std::min<int64_t>(recus, taille)));
        if (recus < taille) return true;
        // Filled: the rest, now that the socket can tell it, in this same pass.
        lus = true;
        enAttente = ASocket.OctetsEnAttente();
        if (enAttente <= 0) return true;
        taille = uint32_t(std::min<int64_t>(enAttente, FreeSize()));
        if (taille == 0) return true;
    }
    TBloc* bloc = NouveauBloc(std::max(taille, FCapaciteMin));
    const int64_t recus = ASocket.Recevoir(bloc->Donnees(), taille);
    if (recus <= 0) {
        LibererBloc(bloc);
        return lus;
    }
    Accrocher(bloc);
    Ajoutes(uint32_t(std::min<int64_t>(recus, taille)));
    return true;
}

bool TBufferDynamique::EcrireSocket(TSocketBrut& ASocket) {
    // Each chunk goes to the socket from where it lies, as much of it as the socket takes.
    Sauver();
    while (FTaille > 0) {
        const uint32_t taille = FPremier->Taille - FSrc;
        const int64_t envoyes = ASocket.Envoyer(FPremier->Donnees() + FSrc, taille);
        if (envoyes <= 0) break;
        // Exactly what the socket took leaves the queue.
        const uint32_t partis = uint32_t(std::min<int64_t>(envoyes, taille));
        FSrc += partis;
        FTaille -= partis;
        if (FSrc == FPremier->Taille) {
            FPremier = FPremier->Suivant;
            FSrc = 0;
        }
        if (partis < taille) break;
    }
    ReInitSauvegarde();
    return true;
}

uint8_t* TBufferDynamique::NouveauBlocApart(uint32_t ACapacite) {
    auto* bloc = static_cast<TBloc*>(::operator new(sizeof(TBloc) + ACapacite));
    bloc->Suivant = nullptr;
    bloc->Taille = 0;
    bloc->Capacite = ACapacite;
    return bloc->Donnees();
}

void TBufferDynamique::LibererBlocApart(uint8_t* ADonnees) {
    if (ADonnees) ::operator delete(reinterpret_cast<TBloc*>(ADonnees) - 1);
}

void TLibererBlocApart::operator()(uint8_t* ADonnees) const {
    TBufferDynamique::LibererBlocApart(ADonnees);
}

void TBufferDynamique::AjouterBlocApart(uint8_t* ADonnees, uint32_t ATaille, uint32_t ADebut) {
    TBloc* bloc = reinterpret_cast<TBloc*>(ADonnees) - 1;
    if (ADebut >= ATaille || (ADebut != 0 && FPremier)) {
        // Nothing of it left to send; or read in part behind what waits, which cannot be.
        if (ADebut < ATaille) Put(ADonnees + ADebut, ATaille - ADebut);
        LibererBlocApart(ADonnees);
        return;
    }
    bloc->Suivant = nullptr;
    bloc->Taille = ATaille;
    FAllocation += sizeof(TBloc) + bloc->Capacite;
    Accrocher(bloc);
    if (!FPremier) {
        FPremier = bloc;
        FSrc = ADebut;
    }
    FTaille += ATaille - ADebut;
}

bool TBufferDynamique::Check() const {
    bool premierVu = FPremier == nullptr, dernierVu = FDernier == nullptr, compter = false;
    uint32_t taille = 0;
    for (const TBloc* b = FSauvePremier; b; b = b->Suivant) {
        if (b->Taille > b->Capacite) return false;
        if (b == FPremier) premierVu = compter = true;
        if (compter) taille += b->Taille;
        if (b == FDernier) {
            dernierVu = true;
            if (b->Suivant) return false;
        }
        if (FSauveSrc >= 0 && b == FSauvePremier && uint32_t(FSauveSrc) > b->Taille) return false;
    }
    if (!premierVu || !dernierVu) return false;
    if (FPremier && FSrc >= FPremier->Taille) return false;
    if (FSauveSrc >= 0 && FSauvePremier == FPremier && uint32_t(FSauveSrc) > FSrc) return false;
    return taille - (FPremier ? FSrc : 0) == FTaille;
}
