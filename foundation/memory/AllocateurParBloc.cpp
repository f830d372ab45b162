#include "foundation/memory/AllocateurParBloc.h"

#include "foundation/rtl/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

TLX_CLASS_IMPL(TAllocateurParBloc)

namespace {
constexpr int32_t AlignementElement = int32_t(alignof(void*));
// Elements start after the header at the allocator's fundamental alignment.
constexpr size_t TailleEntete = (sizeof(TypeBlocMemoire) + alignof(std::max_align_t) - 1) /
                                alignof(std::max_align_t) * alignof(std::max_align_t);

// The freed blocks of TailleBlocReserve bytes, shared by every allocator of the process (a
// block may be freed by another thread than the one that took it). Never destroyed, so that
// allocators destroyed at exit still find it.
class TReserveBlocs {
public:
    static constexpr size_t NbMax = 1024; // 256 MiB

    void* Prendre() {
        std::lock_guard<std::mutex> verrou(FVerrou);
        if (FBlocs.empty()) return nullptr;
        void* b = FBlocs.back();
        FBlocs.pop_back();
        return b;
    }
    void Rendre(void* ABloc) {
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            if (FBlocs.size() < NbMax) {
                FBlocs.push_back(ABloc);
                return;
            }
        }
        ::operator delete(ABloc);
    }
    size_t Octets() {
        std::lock_guard<std::mutex> verrou(FVerrou);
        return FBlocs.size() * TAllocateurParBloc::TailleBlocReserve;
    }

private:
    std::mutex FVerrou;
    std::vector<void*> FBlocs;
};

TReserveBlocs& Reserve() {
    static auto* reserve = new TReserveBlocs;
    return *reserve;
}

int32_t Aligner(int32_t ATaille) {
    return int32_t((int64_t(ATaille) + AlignementElement - 1) / AlignementElement * AlignementElement);
}
} // namespace

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleBloc, int32_t ANbElementsPremierBloc)
    : FTailleBloc(Aligner(std::max<int32_t>(ATailleBloc, sizeof(void*)))),
      FNbElementsProchaineAlloc(std::max<int32_t>(ANbElementsPremierBloc, 1)) {}

TAllocateurParBloc::~TAllocateurParBloc() {
    TAllocateurParBloc::Clear();
}

int32_t TAllocateurParBloc::AgrandirElement(int32_t N) {
    if (FDernierBloc) throw EInvalidOperation(u"Taille d'élément modifiée après la première allocation");
    const int32_t ancienne = FTailleBloc;
    FTailleBloc += Aligner(std::max<int32_t>(N, 0));
    return ancienne;
}

void TAllocateurParBloc::NumeroterBlocs(std::vector<uintptr_t>* AAdresses, uint32_t AMaxBlocs) {
    if (FDernierBloc) throw EInvalidOperation(u"Blocs numérotés après la première allocation");
    FAdressesBlocs = AAdresses;
    FMaxBlocs = std::min(AMaxBlocs, MaxBlocsNumerotes);
    FAdressesBlocs->assign(1, 0);
}

int32_t TAllocateurParBloc::NbElemsBlocReserve() const {
    return int32_t((TailleBlocReserve - TailleEntete) / size_t(FTailleBloc));
}

void TAllocateurParBloc::NouveauBloc() {
    if (FBlocRepris) {
        FBlocRepris = FBlocRepris->BlocPrecedent;
        if (FBlocRepris) {
            FAddrElementLibre = FBlocRepris->Adresse;
            FNbElemsAvantNouvelleAlloc = FBlocRepris->NbElems;
            return;
        }
    }
    const int32_t nbReserve = NbElemsBlocReserve();
    int32_t n = FNbElementsProchaineAlloc;
    uint32_t numero = 0;
    if (FAdressesBlocs) {
        // Every element starts within the first 256 KiB of its block: its offset fits a place.
        if (nbReserve == 0) n = 1;
        numero = uint32_t(FAdressesBlocs->size());
        if (numero > FMaxBlocs) throw std::bad_alloc();
        // Room for the new address first: once the block is made, nothing may fail.
        if (FAdressesBlocs->size() == FAdressesBlocs->capacity()) FAdressesBlocs->reserve(2 * size_t(numero));
    }
    void* memoire = nullptr;
    if (nbReserve > 0 && n >= nbReserve) {
        n = nbReserve;
        memoire = Reserve().Prendre();
        if (!memoire) memoire = ::operator new(TailleBlocReserve);
    } else {
        memoire = ::operator new(TailleEntete + size_t(FTailleBloc) * size_t(n));
    }
    FDernierBloc = new (memoire) TypeBlocMemoire{static_cast<char*>(memoire) + TailleEntete, n, numero, FDernierBloc};
    if (FAdressesBlocs) FAdressesBlocs->push_back(reinterpret_cast<uintptr_t>(memoire));
    FAddrElementLibre = FDernierBloc->Adresse;
    FNbElemsAvantNouvelleAlloc = n;
    FNbElementsProchaineAlloc =
        int32_t(std::min<int64_t>(int64_t(n) + n / 2 + 1, std::numeric_limits<int32_t>::max()));
}

void TAllocateurParBloc::Clear() {
    while (FDernierBloc) {
        TypeBlocMemoire* precedent = FDernierBloc->BlocPrecedent;
        FNbElementsProchaineAlloc = FDernierBloc->NbElems;
        if (FDernierBloc->NbElems == NbElemsBlocReserve())
            Reserve().Rendre(FDernierBloc);
        else
            ::operator delete(static_cast<void*>(FDernierBloc));
        FDernierBloc = precedent;
    }
    FAddrElementLibre = nullptr;
    FAddrRecyclage = nullptr;
    FNbElemsAvantNouvelleAlloc = 0;
    FBlocRepris = nullptr;
    if (FAdressesBlocs) FAdressesBlocs->resize(1);
}

void TAllocateurParBloc::Recommencer() {
    if (FNbElemsAlloues != 0 || !FDernierBloc) return;
    FAddrRecyclage = nullptr;
    FBlocRepris = FDernierBloc;
    FAddrElementLibre = FBlocRepris->Adresse;
    FNbElemsAvantNouvelleAlloc = FBlocRepris->NbElems;
}

size_t TAllocateurParBloc::OctetsEnReserve() {
    return Reserve().Octets();
}

TAllocateurParBloc* TAllocateurParBloc::Proprietaire(const void* AElement) const {
    TAllocateurParBloc* p;
    std::memcpy(&p, static_cast<const char*>(AElement) + FOffsetOwner, sizeof p);
    return p;
}

void TAllocateurParBloc::EcrireProprietaire(void* AElement, TAllocateurParBloc* AProprietaire) const {
    std::memcpy(static_cast<char*>(AElement) + FOffsetOwner, &AProprietaire, sizeof AProprietaire);
}
