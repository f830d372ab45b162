// Choosing the deflate implementation and level for frames and compressed streams: 1 MiB pieces
// of a school base's file (its base-information log filled with 100,000 rows), deflated into one
// zlib stream by zlib at its default level (6, what frames used before) and at level 1, and by
// libdeflate at levels 1 to 6, and by the deflate of a large compressed download (ISA-L at level
// 1, the piece ending with a full flush, CompressionParMorceaux.h: libdeflate cannot leave a
// piece open for the next); then a piece of the file already deflated, as the pieces of a
// compressed download are, deflated by zlib again (what frames did) and sent stored (what they do:
// the transfer manager marks them). The counter "taille" is the compressed size over the piece's.

#include "server/transfers/CompressionParMorceaux.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "transport/CompressionZlib.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <libdeflate.h>
#include <zlib.h>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

// 1 MiB from the middle of a school base's file.
const TBytes& MorceauBase() {
    static const TBytes morceau = [] {
        const std::filesystem::path chemin = std::filesystem::temp_directory_path() / "tlx-bench-compression.tlx";
        {
            TCoupleBrvEssai couple;
            couple.Creer(FromUtf8(chemin.string()));
            TXiInformationBase& table = *couple.BaseXi->Informations;
            TypeInformationBase ligne;
            table.RemplirArticleDefaut(ligne);
            for (int32_t i = 0; i < 100000; ++i) {
                ligne.Ident = uint32_t(i + 1);
                ligne.Date = TDateTime(44000.0 + i / 1440.0);
                ligne.Operation = TypeInfoBaseOperation(i % 20);
                ligne.ComplementInfo = u"Import du " + FromUtf8(std::to_string(i)) + u" : classes 6A";
                table.CreerArticleSansControle(ligne);
            }
            table.SetCompteurIdent(100000);
            couple.Enregistrer();
        }
        std::ifstream f(chemin, std::ios::binary);
        const TBytes tout{std::istreambuf_iterator<char>(f), {}};
        std::filesystem::remove(chemin);
        const size_t debut = tout.size() > (2 << 20) ? tout.size() / 2 - (1 << 19) : 0;
        return TBytes(tout.begin() + long(debut), tout.begin() + long(std::min(tout.size(), debut + (1 << 20))));
    }();
    return morceau;
}

const TBytes& MorceauDeflate() {
    static const TBytes morceau = [] {
        TBytes z;
        CompresserZlibA(MorceauBase().data(), MorceauBase().size(), 1, z);
        // As long as a piece: the deflated piece repeated would compress, so it is
        // completed with deflate output of other bytes.
        TBytes suite = z;
        while (suite.size() < MorceauBase().size()) {
            TBytes autre(MorceauBase());
            for (size_t i = 0; i < autre.size(); ++i) autre[i] ^= uint8_t(suite.size() + i / 4096);
            TBytes z2;
            CompresserZlibA(autre.data(), autre.size(), 1, z2);
            suite.insert(suite.end(), z2.begin(), z2.end());
        }
        suite.resize(MorceauBase().size());
        return suite;
    }();
    return morceau;
}

void Zlib(benchmark::State& AEtat, const TBytes& AMorceau, int ANiveau) {
    TBytes sortie(compressBound(uLong(AMorceau.size())));
    uLongf n = 0;
    for (auto _ : AEtat) {
        n = uLongf(sortie.size());
        compress2(sortie.data(), &n, AMorceau.data(), uLong(AMorceau.size()), ANiveau);
        benchmark::DoNotOptimize(sortie.data());
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(AMorceau.size()));
    AEtat.counters["taille"] = double(n) / double(AMorceau.size());
}

void Libdeflate(benchmark::State& AEtat, const TBytes& AMorceau, int ANiveau) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(ANiveau);
    TBytes sortie(libdeflate_zlib_compress_bound(c, AMorceau.size()));
    size_t n = 0;
    for (auto _ : AEtat) {
        n = libdeflate_zlib_compress(c, AMorceau.data(), AMorceau.size(), sortie.data(), sortie.size());
        benchmark::DoNotOptimize(sortie.data());
    }
    libdeflate_free_compressor(c);
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(AMorceau.size()));
    AEtat.counters["taille"] = double(n) / double(AMorceau.size());
}

// A large download's stream, over the piece alone (one piece, one thread).
void BM_BaseMorceauxIsal(benchmark::State& AEtat) {
    const TBytes& morceau = MorceauBase();
    TMemoryStream sortie;
    for (auto _ : AEtat) {
        sortie.SetSize(0);
        CompresserParMorceaux(
            int64_t(morceau.size()),
            [&](int64_t APosition, uint8_t* ACible, int32_t ATaille) {
                std::memcpy(ACible, morceau.data() + APosition, size_t(ATaille));
            },
            &sortie, 1);
        benchmark::DoNotOptimize(sortie.Memory());
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(morceau.size()));
    AEtat.counters["taille"] = double(sortie.Size()) / double(morceau.size());
}

// What a frame does now: sample, then deflate or store (ANiveau 0: a marked piece, stored).
void Trame(benchmark::State& AEtat, const TBytes& AMorceau, int ANiveau = NiveauCompressionTrames) {
    TBytes sortie;
    for (auto _ : AEtat) {
        CompresserZlibA(AMorceau.data(), AMorceau.size(), ANiveau, sortie, 6);
        benchmark::DoNotOptimize(sortie.data());
    }
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(AMorceau.size()));
    AEtat.counters["taille"] = double(sortie.size() - 6) / double(AMorceau.size());
}

void BM_BaseZlib(benchmark::State& AEtat) {
    Zlib(AEtat, MorceauBase(), int(AEtat.range(0)));
}
void BM_BaseLibdeflate(benchmark::State& AEtat) {
    Libdeflate(AEtat, MorceauBase(), int(AEtat.range(0)));
}
void BM_BaseTrame(benchmark::State& AEtat) {
    Trame(AEtat, MorceauBase());
}
void BM_DejaDeflateZlib6(benchmark::State& AEtat) {
    Zlib(AEtat, MorceauDeflate(), 6);
}
void BM_DejaDeflateTrame(benchmark::State& AEtat) {
    Trame(AEtat, MorceauDeflate(), 0);
}

} // namespace

BENCHMARK(BM_BaseZlib)->Arg(6)->Arg(1);
BENCHMARK(BM_BaseLibdeflate)->DenseRange(1, 6);
BENCHMARK(BM_BaseMorceauxIsal);
BENCHMARK(BM_BaseTrame);
BENCHMARK(BM_DejaDeflateZlib6);
BENCHMARK(BM_DejaDeflateTrame);
