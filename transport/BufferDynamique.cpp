#include "transport/BufferDynamique.h"

#include <algorithm>
#include <cstring>
#include <new>

struct TBufferDynamique::TBloc {
    TBloc* Suivant;
    uint32_t Taille;

    uint8_t* Donnees() { return reinterpret_cast<uint8_t*>(this + 1); }
};

TBufferDynamique::TBloc* TBufferDynamique::NouveauBloc(uint32_t ATaille) {
    auto* bloc = static_cast<TBloc*>(::operator new(sizeof(TBloc) + ATaille));
    bloc->Suivant = nullptr;
    bloc->Taille = ATaille;
    return bloc;
}

void TBufferDynamique::LibererBloc(TBloc* ABloc) {
    ::operator delete(ABloc);
}

TBufferDynamique::TBufferDynamique(int32_t) {}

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
    if (!FPremier) {
        FPremier = ABloc;
        FSrc = 0;
    }
    FTaille += ABloc->Taille;
}

bool TBufferDynamique::Put(const void* ADonnees, uint32_t ACompte) {
    if (ACompte == 0) return true;
    TBloc* bloc = NouveauBloc(ACompte);
    std::memcpy(bloc->Donnees(), ADonnees, ACompte);
    Accrocher(bloc);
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
}

void TBufferDynamique::Restaurer() {
    if (FSauveSrc < 0) return;
    FPremier = FSauvePremier;
    FSrc = uint32_t(FSauveSrc);
    // Bytes appended since the save point are still queued behind the restored ones.
    uint32_t ajoutes = 0;
    for (TBloc* b = FPremier; b; b = b->Suivant) ajoutes += b->Taille;
    FTaille = ajoutes - FSrc;
    FSauveSrc = -1;
}

void TBufferDynamique::ReInitSauvegarde() {
    LibererJusqua(FPremier);
    FSauveSrc = -1;
    if (!FPremier) FDernier = nullptr;
}

void TBufferDynamique::Clear() {
    FSauvePremier = FSauvePremier ? FSauvePremier : FPremier;
    LibererJusqua(nullptr);
    FPremier = FDernier = nullptr;
    FSrc = 0;
    FSauveSrc = -1;
    FTaille = 0;
}

bool TBufferDynamique::LireSocket(TSocketBrut& ASocket) {
    const int64_t enAttente = ASocket.OctetsEnAttente();
    if (enAttente <= 0) return false;
    const uint32_t taille = uint32_t(std::min<int64_t>(enAttente, FreeSize()));
    TBloc* bloc = NouveauBloc(taille);
    const int64_t recus = ASocket.Recevoir(bloc->Donnees(), taille);
    if (recus <= 0) {
        LibererBloc(bloc);
        return false;
    }
    bloc->Taille = uint32_t(std::min<int64_t>(recus, taille));
    Accrocher(bloc);
    return true;
}

bool TBufferDynamique::EcrireSocket(TSocketBrut& ASocket) {
    uint8_t morceau[1024];
    while (FTaille > 0) {
        const uint32_t taille = std::min<uint32_t>(FTaille, sizeof morceau);
        Sauver();
        Get(morceau, taille);
        const int64_t envoyes = ASocket.Envoyer(morceau, taille);
        if (envoyes >= int64_t(taille)) {
            ReInitSauvegarde();
            continue;
        }
        Restaurer();
        if (envoyes > 0) {
            Get(morceau, uint32_t(envoyes));
            ReInitSauvegarde();
        }
        break;
    }
    return true;
}

bool TBufferDynamique::Check() const {
    bool premierVu = FPremier == nullptr, dernierVu = FDernier == nullptr, compter = false;
    uint32_t taille = 0;
    for (const TBloc* b = FSauvePremier; b; b = b->Suivant) {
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
