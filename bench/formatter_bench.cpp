// TBinaryFormatter on a TMemoryStream, one call per value, beside appending the same bytes
// to a std::vector<uint8_t>: the cost of the formatter's calls over the bare copy. The bare
// reads come twice: unchecked (which the compiler turns into a vectorised sum), and with the
// one bounds check per value that a reader of outside bytes makes (...Verifie). Both keep
// their memory from one iteration to the next, so that the allocator and the first touch of
// fresh pages, which dominate otherwise, stay out of the comparison.

#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kEntiers = 1'000'000;
constexpr int kReels = 1'000'000;
constexpr int kChaines = 100'000;
const String kChaine = u"Emploi du temps 2024"; // 20 characters

// The same bytes, appended to a vector.
class TVecteur {
public:
    void Vider() {
        FOctets.clear();
        FPosition = 0;
    }
    void Rembobiner() { FPosition = 0; }
    void Ajouter(const void* AOctets, size_t ACount) {
        size_t debut = FOctets.size();
        FOctets.resize(debut + ACount);
        std::memcpy(FOctets.data() + debut, AOctets, ACount);
    }
    void AjouterChaine(const String& AValeur) {
        int32_t n = int32_t(AValeur.size()); // ASCII: one byte per character
        Ajouter(&n, 4);
        size_t debut = FOctets.size();
        FOctets.resize(debut + AValeur.size());
        std::copy(AValeur.begin(), AValeur.end(), FOctets.begin() + debut);
    }
    // A reader of outside bytes: one bounds check per value.
    template <class T>
    T LireVerifie() {
        if (FOctets.size() - FPosition < sizeof(T)) throw std::out_of_range("court");
        return Lire<T>();
    }
    template <class T>
    T Lire() {
        T v;
        std::memcpy(&v, FOctets.data() + FPosition, sizeof(T));
        FPosition += sizeof(T);
        return v;
    }
    void LireChaine(String& AValeur) {
        int32_t n = Lire<int32_t>();
        const uint8_t* p = FOctets.data() + FPosition;
        AValeur.assign(p, p + n);
        FPosition += size_t(n);
    }
    size_t Taille() const { return FOctets.size(); }

private:
    std::vector<uint8_t> FOctets;
    size_t FPosition = 0;
};

void EcrireEntiers(benchmark::State& state) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    for (auto _ : state) {
        flux.SetPosition(0);
        for (int32_t i = 0; i < kEntiers; ++i) f.WriteInteger(i);
        benchmark::DoNotOptimize(flux.Memory());
    }
    state.SetBytesProcessed(state.iterations() * kEntiers * 4);
}

void EcrireEntiersVecteur(benchmark::State& state) {
    TVecteur v;
    for (auto _ : state) {
        v.Vider();
        for (int32_t i = 0; i < kEntiers; ++i) v.Ajouter(&i, 4);
        benchmark::DoNotOptimize(v.Taille());
    }
    state.SetBytesProcessed(state.iterations() * kEntiers * 4);
}

void LireEntiers(benchmark::State& state) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    for (int32_t i = 0; i < kEntiers; ++i) f.WriteInteger(i);
    for (auto _ : state) {
        flux.SetPosition(0);
        int64_t somme = 0;
        int32_t v = 0;
        for (int i = 0; i < kEntiers; ++i) {
            f.ReadInteger(v);
            somme += v;
        }
        benchmark::DoNotOptimize(somme);
    }
    state.SetBytesProcessed(state.iterations() * kEntiers * 4);
}

// The same values read in runs of 1024 (ReadIntegers): one bounds check and one copy per run.
void LireEntiersEnBloc(benchmark::State& state) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    for (int32_t i = 0; i < kEntiers; ++i) f.WriteInteger(i);
    int32_t lot[1024];
    for (auto _ : state) {
        flux.SetPosition(0);
        int64_t somme = 0;
        for (int i = 0; i < kEntiers; i += 1024) {
            const int n = std::min(1024, kEntiers - i);
            f.ReadIntegers(std::span<int32_t>(lot, size_t(n)));
            for (int k = 0; k < n; ++k) somme += lot[k];
        }
        benchmark::DoNotOptimize(somme);
    }
    state.SetBytesProcessed(state.iterations() * kEntiers * 4);
}

void LireEntiersVecteur(benchmark::State& state) {
    TVecteur source;
    for (int32_t i = 0; i < kEntiers; ++i) source.Ajouter(&i, 4);
    for (auto _ : state) {
        source.Rembobiner();
        TVecteur& v = source;
        int64_t somme = 0;
        for (int i = 0; i < kEntiers; ++i) somme += v.Lire<int32_t>();
        benchmark::DoNotOptimize(somme);
    }
    state.SetBytesProcessed(state.iterations() * kEntiers * 4);
}

void LireEntiersVecteurVerifie(benchmark::State& state) {
    TVecteur source;
    for (int32_t i = 0; i < kEntiers; ++i) source.Ajouter(&i, 4);
    for (auto _ : state) {
        source.Rembobiner();
        TVecteur& v = source;
        int64_t somme = 0;
        for (int i = 0; i < kEntiers; ++i) somme += v.LireVerifie<int32_t>();
        benchmark::DoNotOptimize(somme);
    }
    state.SetBytesProcessed(state.iterations() * kEntiers * 4);
}

void EcrireReels(benchmark::State& state) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    for (auto _ : state) {
        flux.SetPosition(0);
        for (int i = 0; i < kReels; ++i) f.WriteDouble(i * 0.5);
        benchmark::DoNotOptimize(flux.Memory());
    }
    state.SetBytesProcessed(state.iterations() * kReels * 8);
}

void EcrireReelsVecteur(benchmark::State& state) {
    TVecteur v;
    for (auto _ : state) {
        v.Vider();
        for (int i = 0; i < kReels; ++i) {
            double d = i * 0.5;
            v.Ajouter(&d, 8);
        }
        benchmark::DoNotOptimize(v.Taille());
    }
    state.SetBytesProcessed(state.iterations() * kReels * 8);
}

void LireReels(benchmark::State& state) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    for (int i = 0; i < kReels; ++i) f.WriteDouble(i * 0.5);
    for (auto _ : state) {
        flux.SetPosition(0);
        double somme = 0, v = 0;
        for (int i = 0; i < kReels; ++i) {
            f.ReadDouble(v);
            somme += v;
        }
        benchmark::DoNotOptimize(somme);
    }
    state.SetBytesProcessed(state.iterations() * kReels * 8);
}

void LireReelsVecteur(benchmark::State& state) {
    TVecteur source;
    for (int i = 0; i < kReels; ++i) {
        double d = i * 0.5;
        source.Ajouter(&d, 8);
    }
    for (auto _ : state) {
        source.Rembobiner();
        TVecteur& v = source;
        double somme = 0;
        for (int i = 0; i < kReels; ++i) somme += v.Lire<double>();
        benchmark::DoNotOptimize(somme);
    }
    state.SetBytesProcessed(state.iterations() * kReels * 8);
}

void LireReelsVecteurVerifie(benchmark::State& state) {
    TVecteur source;
    for (int i = 0; i < kReels; ++i) {
        double d = i * 0.5;
        source.Ajouter(&d, 8);
    }
    for (auto _ : state) {
        source.Rembobiner();
        TVecteur& v = source;
        double somme = 0;
        for (int i = 0; i < kReels; ++i) somme += v.LireVerifie<double>();
        benchmark::DoNotOptimize(somme);
    }
    state.SetBytesProcessed(state.iterations() * kReels * 8);
}

void EcrireChaines(benchmark::State& state) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    for (auto _ : state) {
        flux.SetPosition(0);
        for (int i = 0; i < kChaines; ++i) f.WriteString(kChaine);
        benchmark::DoNotOptimize(flux.Memory());
    }
    state.SetItemsProcessed(state.iterations() * kChaines);
}

void EcrireChainesVecteur(benchmark::State& state) {
    TVecteur v;
    for (auto _ : state) {
        v.Vider();
        for (int i = 0; i < kChaines; ++i) v.AjouterChaine(kChaine);
        benchmark::DoNotOptimize(v.Taille());
    }
    state.SetItemsProcessed(state.iterations() * kChaines);
}

void LireChaines(benchmark::State& state) {
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, true, &flux, false);
    for (int i = 0; i < kChaines; ++i) f.WriteString(kChaine);
    String s;
    for (auto _ : state) {
        flux.SetPosition(0);
        size_t total = 0;
        for (int i = 0; i < kChaines; ++i) {
            f.ReadString(s);
            total += s.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kChaines);
}

void LireChainesVecteur(benchmark::State& state) {
    TVecteur source;
    for (int i = 0; i < kChaines; ++i) source.AjouterChaine(kChaine);
    String s;
    for (auto _ : state) {
        source.Rembobiner();
        TVecteur& v = source;
        size_t total = 0;
        for (int i = 0; i < kChaines; ++i) {
            v.LireChaine(s);
            total += s.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kChaines);
}

} // namespace

BENCHMARK(EcrireEntiers)->Unit(benchmark::kMillisecond);
BENCHMARK(EcrireEntiersVecteur)->Unit(benchmark::kMillisecond);
BENCHMARK(LireEntiers)->Unit(benchmark::kMillisecond);
BENCHMARK(LireEntiersEnBloc)->Unit(benchmark::kMillisecond);
BENCHMARK(LireEntiersVecteur)->Unit(benchmark::kMillisecond);
BENCHMARK(LireEntiersVecteurVerifie)->Unit(benchmark::kMillisecond);
BENCHMARK(EcrireReels)->Unit(benchmark::kMillisecond);
BENCHMARK(EcrireReelsVecteur)->Unit(benchmark::kMillisecond);
BENCHMARK(LireReels)->Unit(benchmark::kMillisecond);
BENCHMARK(LireReelsVecteur)->Unit(benchmark::kMillisecond);
BENCHMARK(LireReelsVecteurVerifie)->Unit(benchmark::kMillisecond);
BENCHMARK(EcrireChaines)->Unit(benchmark::kMillisecond);
BENCHMARK(EcrireChainesVecteur)->Unit(benchmark::kMillisecond);
BENCHMARK(LireChaines)->Unit(benchmark::kMillisecond);
BENCHMARK(LireChainesVecteur)->Unit(benchmark::kMillisecond);
