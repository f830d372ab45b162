#include "server/transfers/CompressionParMorceaux.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "platform/Processus.h"

#include <isa-l/igzip_lib.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A piece deflated: its deflate data (ending with the full flush), its Adler-32 and length.
struct TMorceauCompresse {
    std::vector<uint8_t> Octets;
    uint32_t Adler = 1;
    int64_t Taille = 0;
    bool Pret = false;
};

// What one thread keeps from a piece to the next: the source's bytes and ISA-L's working memory.
struct TAtelier {
    std::vector<uint8_t> Source;
    std::vector<uint8_t> Niveau = std::vector<uint8_t>(ISAL_DEF_LVL1_DEFAULT);

    void Deflater(const uint8_t* AOctets, uint32_t ATaille, std::vector<uint8_t>& ASortie) {
        // Room for every byte stored (5 bytes per stored block of at most 64 KiB) and the flush.
        ASortie.resize(size_t(ATaille) + ATaille / 4096 + 1024);
        isal_zstream z;
        isal_deflate_stateless_init(&z);
        z.level = 1;
        z.level_buf = Niveau.data();
        z.level_buf_size = uint32_t(Niveau.size());
        z.flush = FULL_FLUSH;
        z.end_of_stream = 0;
        z.gzip_flag = IGZIP_DEFLATE;
        z.next_in = const_cast<uint8_t*>(AOctets);
        z.avail_in = ATaille;
        z.next_out = ASortie.data();
        z.avail_out = uint32_t(ASortie.size());
        const int r = isal_deflate_stateless(&z);
        if (r != COMP_OK || z.avail_in != 0) throw EStreamError(Format(u"Erreur de compression (%d)", r));
        ASortie.resize(ASortie.size() - z.avail_out);
    }
};

} // namespace

unsigned FilsCompressionParMorceaux() {
    return FilsCompressionPour(platform::ProcesseursUtilisables());
}

unsigned FilsCompressionPour(unsigned AProcesseurs) {
    return std::clamp(AProcesseurs - 1, 1u, 4u);
}

void CompresserParMorceaux(int64_t ATaille, const TLectureSourceCompression& ALire, TStream* ADestination,
                           unsigned AFils, const std::atomic<bool>* AAnnule) {
    static constexpr uint8_t entete[2] = {0x78, 0x01};
    static constexpr uint8_t fin[2] = {0x03, 0x00};
    ADestination->WriteBuffer(entete, 2);
    const size_t compte = size_t((std::max<int64_t>(ATaille, 0) + TailleMorceauCompression - 1) / TailleMorceauCompression);
    std::vector<TMorceauCompresse> morceaux(compte);
    std::mutex verrou;
    std::condition_variable pret;
    std::atomic<size_t> suivant{0};
    std::atomic<bool> arret{false};
    std::exception_ptr erreur;

    // Deflates pieces until none is left to take (or the work stops); the caller's thread
    // stops after one piece to write what is ready.
    const auto travailler = [&](TAtelier& AAtelier, bool AUnSeul) {
        for (;;) {
            if (arret.load(std::memory_order_relaxed)) return;
            const size_t i = suivant.fetch_add(1);
            if (i >= compte) return;
            TMorceauCompresse& morceau = morceaux[i];
            try {
                if (AAnnule && AAnnule->load(std::memory_order_relaxed)) throw EAbort(u"Compression abandonnée");
                const int64_t position = int64_t(i) * TailleMorceauCompression;
                const int32_t taille = int32_t(std::min(TailleMorceauCompression, ATaille - position));
                AAtelier.Source.resize(size_t(taille));
                ALire(position, AAtelier.Source.data(), taille);
                AAtelier.Deflater(AAtelier.Source.data(), uint32_t(taille), morceau.Octets);
                morceau.Adler = isal_adler32(1, AAtelier.Source.data(), uint64_t(taille));
                morceau.Taille = taille;
            } catch (...) {
                std::lock_guard<std::mutex> garde(verrou);
                if (!erreur) erreur = std::current_exception();
                arret = true;
                pret.notify_all();
                return;
            }
            {
                std::lock_guard<std::mutex> garde(verrou);
                morceau.Pret = true;
            }
            pret.notify_all();
            if (AUnSeul) return;
        }
    };

    std::vector<std::thread> fils;
    const unsigned autres = unsigned(std::min<size_t>(std::max(AFils, 1u) - 1, compte > 1 ? compte - 1 : 0));
    for (unsigned f = 0; f < autres; ++f) {
        try {
            fils.emplace_back([&] {
                platform::PasserEnArrierePlan();
                TAtelier atelier;
                travailler(atelier, false);
            });
        } catch (const std::system_error&) {
            break; // fewer threads: the caller's does the rest
        }
    }
    // The caller writes the pieces in their order as they are ready, and deflates one itself
    // whenever the next to write is not ready and some are left to take.
    TAtelier atelier;
    uint32_t adler = 1;
    try {
        for (size_t ecrit = 0; ecrit < compte;) {
            bool prete = false;
            {
                std::unique_lock<std::mutex> garde(verrou);
                if (!morceaux[ecrit].Pret && !arret && suivant.load() >= compte)
                    pret.wait(garde, [&] { return morceaux[ecrit].Pret || arret.load(); });
                if (arret) break;
                prete = morceaux[ecrit].Pret;
            }
            if (!prete) {
                travailler(atelier, true);
                continue;
            }
            TMorceauCompresse& morceau = morceaux[ecrit];
            ADestination->WriteBuffer(morceau.Octets.data(), int32_t(morceau.Octets.size()));
            adler = uint32_t(adler32_combine64(adler, morceau.Adler, morceau.Taille));
            std::vector<uint8_t>().swap(morceau.Octets);
            ++ecrit;
        }
    } catch (...) {
        std::lock_guard<std::mutex> garde(verrou);
        if (!erreur) erreur = std::current_exception();
        arret = true;
    }
    for (std::thread& f : fils) f.join();
    if (erreur) std::rethrow_exception(erreur);
    ADestination->WriteBuffer(fin, 2);
    const uint8_t somme[4] = {uint8_t(adler >> 24), uint8_t(adler >> 16), uint8_t(adler >> 8), uint8_t(adler)};
    ADestination->WriteBuffer(somme, 4);
}
