// A converter library for the compaction tests, built once per name (CONVBASE_NOM), accepting
// every base or none (CONVBASE_ACCEPTE). What it does is told by the environment:
//  - TLX_CONVBASE_TRACE: a file where each call appends "<name> <function> <arguments>";
//  - TLX_CONVBASE_SORTIE: the file whose content Convertir gives back (absent: it fails).

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Tracer(const char* AFonction, unsigned long long A = 0, unsigned long long B = 0,
            unsigned long long C = 0, unsigned long long D = 0, unsigned long long E = 0) {
    const char* trace = std::getenv("TLX_CONVBASE_TRACE");
    if (!trace) return;
    if (FILE* f = std::fopen(trace, "a")) {
        std::fprintf(f, "%s %s %llu %llu %llu %llu %llu\n", CONVBASE_NOM, AFonction, A, B, C, D, E);
        std::fclose(f);
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) uint32_t VersionEstGeree(uint32_t AProduit, uint32_t A, uint32_t B,
                                                                uint32_t C, uint32_t D) {
    Tracer("VersionEstGeree", AProduit, A, B, C, D);
    // Only the low byte counts: the rest is noise a caller must ignore.
    return CONVBASE_ACCEPTE ? 0xABCD0001u : 0xABCD0000u;
}

__attribute__((visibility("default"))) int32_t Convertir(const void*, uint32_t ATailleBasse,
                                                         uint32_t ATailleHaute, void** ASortie,
                                                         uint32_t* ATailleSortie) {
    Tracer("Convertir", ATailleBasse, ATailleHaute);
    *ASortie = nullptr;
    *ATailleSortie = 0;
    const char* nom = std::getenv("TLX_CONVBASE_SORTIE");
    FILE* f = nom ? std::fopen(nom, "rb") : nullptr;
    if (!f) return 0;
    std::fseek(f, 0, SEEK_END);
    const long taille = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    void* sortie = std::malloc(taille > 0 ? size_t(taille) : 1);
    const size_t lus = std::fread(sortie, 1, size_t(taille), f);
    std::fclose(f);
    *ASortie = sortie;
    *ATailleSortie = uint32_t(lus);
    return 1;
}

__attribute__((visibility("default"))) void LibererMemoire(void* ASortie) {
    Tracer("LibererMemoire", ASortie != nullptr);
    std::free(ASortie);
}

} // extern "C"
