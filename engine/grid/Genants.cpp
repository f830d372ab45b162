#include "engine/grid/Genants.h"

#include "foundation/memory/AllocateurRawObjects.h"

#include <algorithm>

// The block allocator of the entries, which can forget every entry at once: entries need no
// destruction, so the blocks are simply handed out again from their first element.
class TAllocateurGenants : public TAllocateurRawObjects {
public:
    TAllocateurGenants() : TAllocateurRawObjects(ClasseObjetsBruts<TGenant>, false, 20) {}
    void ToutRendre() {
        FNbElemsAlloues = 0;
        Recommencer();
    }
};

static_assert(std::is_trivially_destructible_v<TGenant>);

TGenantsParPlace::TGenantsParPlace(int32_t ANbPlaces)
    : FAllocateur(std::make_unique<TAllocateurGenants>()), FNbPlaces(std::max(ANbPlaces, 0)),
      FGenantsParPlace(size_t(FNbPlaces), nullptr) {}

TGenantsParPlace::~TGenantsParPlace() = default;

TGenant* TGenantsParPlace::Nouveau(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TGenant* ASuivant) {
    TGenant* g = FAllocateur->AllouerObjet<TGenant>();
    g->FGenantSuivant = ASuivant;
    g->NumeroGenant = ANumeroCours;
    g->Domaine = ADomaine;
    return g;
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, int32_t APlace, const TypeDomaine& ADomaine) {
    TGenant** lien = &FGenantsParPlace[size_t(APlace)];
    while (*lien && (*lien)->NumeroGenant < ANumeroCours) lien = &(*lien)->FGenantSuivant;
    if (*lien && (*lien)->NumeroGenant == ANumeroCours)
        (*lien)->Domaine.AjouterDomaine(ADomaine);
    else
        *lien = Nouveau(ANumeroCours, ADomaine, *lien);
}

void TGenantsParPlace::AjouterGenant(uint32_t ANumeroCours, int32_t APlace, uint32_t ASemaine) {
    TypeDomaine d;
    d.AjouterSemaine(ASemaine);
    AjouterGenant(ANumeroCours, APlace, d);
}

int32_t TGenantsParPlace::NombreGenants(int32_t APlace, const TypeDomaine& ADomaine) const {
    int32_t n = 0;
    for (const TGenant* g = Genants(APlace); g; g = g->FGenantSuivant) n += g->Concerne(ADomaine);
    return n;
}

std::vector<uint32_t> TGenantsParPlace::GetTGenants(int32_t APlace, uint32_t ASemaine) const {
    std::vector<uint32_t> r;
    for (const TGenant* g = Genants(APlace); g; g = g->FGenantSuivant)
        if (g->ConcerneSemaine(ASemaine)) r.push_back(g->NumeroGenant);
    return r;
}

TypeEnsembleCardinal TGenantsParPlace::GetGenants(int32_t APlace, const TypeDomaine& ADomaine) const {
    std::vector<uint32_t> numeros;
    for (const TGenant* g = Genants(APlace); g; g = g->FGenantSuivant)
        if (g->Concerne(ADomaine)) numeros.push_back(g->NumeroGenant);
    TypeEnsembleCardinal r;
    r.Assign(numeros); // already ascending
    return r;
}

bool TGenantsParPlace::ContientUnCours(int32_t APlace, const TypeDomaine& ADomaine,
                                       std::span<const uint32_t> AListeCours) const {
    for (const TGenant* g = Genants(APlace); g; g = g->FGenantSuivant)
        if (g->Concerne(ADomaine) && std::find(AListeCours.begin(), AListeCours.end(), g->NumeroGenant) !=
                                         AListeCours.end())
            return true;
    return false;
}

void TGenantsParPlace::Copier(const TGenantsParPlace& ASource) {
    if (&ASource == this) return;
    Vider();
    FNbPlaces = ASource.FNbPlaces;
    FGenantsParPlace.assign(size_t(FNbPlaces), nullptr);
    for (int32_t p = 0; p < FNbPlaces; ++p) CopierALaPlace(ASource, p);
}

void TGenantsParPlace::CopierALaPlace(const TGenantsParPlace& ASource, int32_t APlace) {
    if (&ASource == this) return;
    TGenant** lien = &FGenantsParPlace[size_t(APlace)];
    for (const TGenant* g = ASource.Genants(APlace); g; g = g->FGenantSuivant) {
        *lien = Nouveau(g->NumeroGenant, g->Domaine, nullptr);
        lien = &(*lien)->FGenantSuivant;
    }
    *lien = nullptr;
}

void TGenantsParPlace::Vider() {
    std::fill(FGenantsParPlace.begin(), FGenantsParPlace.end(), nullptr);
    FAllocateur->ToutRendre();
}

void TGenantsCollectifsParPlace::Fusionner(const TGenantsParPlace& AGenants) {
    for (int32_t p = 0; p < AGenants.NbPlaces() && p < NbPlaces(); ++p)
        for (const TGenant* g = AGenants.Genants(p); g; g = g->FGenantSuivant)
            AjouterGenant(g->NumeroGenant, p, g->Domaine);
}
