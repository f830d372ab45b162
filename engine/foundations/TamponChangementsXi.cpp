#include "engine/foundations/TamponChangementsXi.h"

#include "engine/foundations/HookDeTable.h"

#include "data/xi/Xi.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// Atomic so that tables changed on different threads never take the same stamp.
std::atomic<uint64_t> G_HorlogeChangementsXi{0};

uint64_t NouveauTampon() {
    return G_HorlogeChangementsXi.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Every change and every rolled-back level takes a new stamp; a committed level changes
// nothing the changes did not already stamp. Without replacements (AvecRemplacements false) the
// stamp follows which articles exist, not their records.
template <bool AvecRemplacements>
class THookTampon final : public THookXi {
public:
    explicit THookTampon(TXi* ATable) : THookXi(ATable), Tampon(NouveauTampon()) {}

    void ApresInsertion(uint32_t) override { Marquer(); }
    void ApresRemplacement(uint32_t) override {
        if constexpr (AvecRemplacements) Marquer();
    }
    void ApresRetrait(uint32_t) override { Marquer(); }
    void ViderHook() override { Marquer(); }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override { Marquer(); }
    void ValiderNiveau(THookXi*) override {}

    uint64_t Tampon;

private:
    void Marquer() { Tampon = NouveauTampon(); }
};

// Every change stamps its article; emptying and a rolled-back level stamp them all.
class THookTamponsArticles final : public THookXi {
public:
    explicit THookTamponsArticles(TXi* ATable) : THookXi(ATable), Tampons(NouveauTampon()) {}

    void ApresInsertion(uint32_t ANumero) override { Tampons.Marquer(ANumero, NouveauTampon()); }
    void ApresRemplacement(uint32_t ANumero) override { Tampons.Marquer(ANumero, NouveauTampon()); }
    void ApresRetrait(uint32_t ANumero) override { Tampons.Marquer(ANumero, NouveauTampon()); }
    void ViderHook() override { Tampons.MarquerTous(NouveauTampon()); }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override { Tampons.MarquerTous(NouveauTampon()); }
    void ValiderNiveau(THookXi*) override {}

    TTamponsArticles Tampons;
};

template <class THook>
uint64_t TamponDuHook(TXi* ATable) {
    const THook* hook = HookDeTable<THook>(ATable);
    return hook ? hook->Tampon : 0;
}

} // namespace

uint64_t TamponChangementsTable(TXi* ATable) {
    return TamponDuHook<THookTampon<true>>(ATable);
}

uint64_t TamponPresencesTable(TXi* ATable) {
    return TamponDuHook<THookTampon<false>>(ATable);
}

uint64_t TamponChangementsTables(std::initializer_list<TXi*> ATables) {
    uint64_t tampon = 0;
    for (TXi* table : ATables) {
        const uint64_t t = TamponChangementsTable(table);
        if (t == 0) return 0;
        tampon = std::max(tampon, t);
    }
    return tampon;
}

uint64_t HorlogeChangementsXi() {
    return G_HorlogeChangementsXi.load(std::memory_order_relaxed);
}

const TTamponsArticles* TamponsArticlesTable(TXi* ATable) {
    const THookTamponsArticles* hook = HookDeTable<THookTamponsArticles>(ATable);
    return hook ? &hook->Tampons : nullptr;
}
