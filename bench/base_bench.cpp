// The base file against the bare system calls, on the same disk in the same run:
//
// - the commit of a transaction that creates one article (its command section appended to the
//   journal and forced to disk), beside a bare write + fdatasync of the same number of bytes
//   at the end of a file of the same folder;
// - loading a base file of more than 100 MB (headers, one data section of 400,000 articles, a
//   journal), in bytes per second, beside reading the same file into memory.
//
// The files go to a folder of $TMPDIR (else /tmp) removed at the end.

#include "storage/tests/BaseEssai.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)

namespace {

TDossierEssai& Dossier() {
    static TDossierEssai dossier;
    return dossier;
}

size_t TailleSectionCommande = 0;

void BM_CommitUnArticle(benchmark::State& state) {
    const String nom = Dossier().Nom("commit.tlx");
    TPersonnalisationEssai perso;
    TCoupleEssai couple(&perso);
    couple.Creer(nom);
    int32_t n = 0;
    const auto avant = std::filesystem::file_size(ToUtf8(nom));
    for (auto _ : state) couple.AjouterValide(u"Article de banc", ++n);
    TailleSectionCommande = size_t((std::filesystem::file_size(ToUtf8(nom)) - avant) / uintmax_t(n));
    state.counters["octets"] = double(TailleSectionCommande);
}
BENCHMARK(BM_CommitUnArticle)->UseRealTime()->MinTime(2.0);

void BM_EcritureEtFdatasyncBruts(benchmark::State& state) {
    const std::string nom = Dossier().Chemin + "/brut.bin";
    const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    const std::vector<char> octets(TailleSectionCommande ? TailleSectionCommande : 80, 'x');
    for (auto _ : state) {
        if (::write(fd, octets.data(), octets.size()) != ssize_t(octets.size())) state.SkipWithError("write");
        if (::fdatasync(fd) != 0) state.SkipWithError("fdatasync");
    }
    ::close(fd);
    state.counters["octets"] = double(octets.size());
}
BENCHMARK(BM_EcritureEtFdatasyncBruts)->UseRealTime()->MinTime(2.0);

// A base of more than 100 MB, made once.
const String& GrosseBase() {
    static const String nom = [] {
        const String n = Dossier().Nom("grosse.tlx");
        TPersonnalisationEssai perso;
        TCoupleEssai couple(&perso);
        couple.Creer(n);
        const String texte(240, u'x');
        ComPtr<ITransactionBase> t;
        couple.BaseXi->DebuterTransaction(false, t);
        for (int32_t i = 0; i < 400'000; ++i) couple.BaseXi->Articles->Ajouter(texte + FromUtf8(std::to_string(i)), i);
        t->Valider();
        ComPtr<IResultat> resultat;
        couple.Net->Ecrire(nullptr, nullptr, resultat);
        for (int32_t i = 0; i < 100; ++i) couple.AjouterValide(u"journal", i);
        return n;
    }();
    return nom;
}

void BM_ChargementBase(benchmark::State& state) {
    const String& nom = GrosseBase();
    const auto taille = std::filesystem::file_size(ToUtf8(nom));
    for (auto _ : state) {
        TPersonnalisationEssai perso;
        TCoupleEssai couple(&perso);
        couple.Lire(nom);
        benchmark::DoNotOptimize(couple.BaseXi->Articles->NombreArticles());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(taille));
}
BENCHMARK(BM_ChargementBase)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_LectureFichierEnMemoire(benchmark::State& state) {
    const String& nom = GrosseBase();
    const auto taille = std::filesystem::file_size(ToUtf8(nom));
    for (auto _ : state) {
        std::vector<char> octets(taille);
        std::ifstream f(ToUtf8(nom), std::ios::binary);
        f.read(octets.data(), std::streamsize(taille));
        benchmark::DoNotOptimize(octets.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(taille));
}
BENCHMARK(BM_LectureFichierEnMemoire)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
