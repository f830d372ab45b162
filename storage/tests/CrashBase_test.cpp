// A child process commits numbered transactions and reports each acknowledged number on a pipe;
// the parent kills it with SIGKILL at random moments, during commits and during full saves.
// After each kill the base must open and hold every acknowledged number, and at most the one
// in flight besides.

#include "storage/tests/BaseEssai.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int32_t DebutSauvegarde = -1;
constexpr int32_t FinSauvegarde = -2;

void Envoyer(int ATube, int32_t AValeur) {
    const char* p = reinterpret_cast<const char*>(&AValeur);
    size_t fait = 0;
    while (fait < 4) {
        const ssize_t r = ::write(ATube, p + fait, 4 - fait);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) ::_exit(4);
        fait += size_t(r);
    }
}

// Commits numbers from the next one on, forever; a full save after every third commit.
[[noreturn]] void Enfant(const String& ANom, int ATube) {
    try {
        TPersonnalisationEssai perso;
        TCoupleEssai couple(&perso);
        couple.Lire(ANom);
        int32_t numero = int32_t(couple.BaseXi->Articles->NombreArticles()) + 1;
        for (;; ++numero) {
            couple.AjouterValide(FromUtf8(std::to_string(numero)), numero);
            Envoyer(ATube, numero);
            if (numero % 3 == 0) {
                Envoyer(ATube, DebutSauvegarde);
                ComPtr<IResultat> resultat;
                couple.Net->Ecrire(nullptr, nullptr, resultat);
                Envoyer(ATube, FinSauvegarde);
            }
        }
    } catch (...) {
    }
    ::_exit(3);
}

// The numbers the base holds; the test fails when it cannot be opened.
std::set<int32_t> NumerosDeLaBase(const String& ANom) {
    TPersonnalisationEssai perso;
    TCoupleEssai couple(&perso);
    couple.Lire(ANom);
    std::set<int32_t> numeros;
    for (uint32_t n : *couple.BaseXi->Articles) numeros.insert(couple.BaseXi->Articles->Lire(n).Valeur);
    return numeros;
}

} // namespace

TEST(CrashBase, ToutNumeroAcquitteSurvitAUnSIGKILL) {
    TDossierEssai dossier;
    const String nom = dossier.Nom("crash.tlx");
    {
        TPersonnalisationEssai perso;
        TCoupleEssai couple(&perso);
        couple.Creer(nom);
    }
    std::mt19937 alea(20261214);
    std::set<int32_t> acquittes;
    int tuesPendantSauvegarde = 0;
    constexpr int NombreTours = 200;
    for (int tour = 0; tour < NombreTours; ++tour) {
        SCOPED_TRACE(tour);
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            ::close(tube[0]);
            Enfant(nom, tube[1]);
        }
        ::close(tube[1]);
        // Every fourth round the kill aims at a full save; the others after a few commits.
        const bool viserSauvegarde = tour % 4 == 0;
        const int commits = int(alea() % 5);
        const useconds_t delai = useconds_t(alea() % 400);
        int recus = 0;
        bool enSauvegarde = false;
        bool tue = false;
        auto lire = [&] {
            int32_t valeur = 0;
            const ssize_t r = ::read(tube[0], &valeur, 4);
            if (r != 4) return false;
            if (valeur == DebutSauvegarde) {
                enSauvegarde = true;
            } else if (valeur == FinSauvegarde) {
                enSauvegarde = false;
            } else {
                acquittes.insert(valeur);
                ++recus;
            }
            return true;
        };
        while (!tue && lire()) {
            if (viserSauvegarde ? enSauvegarde : recus >= commits) {
                if (delai) ::usleep(delai);
                if (viserSauvegarde && enSauvegarde) ++tuesPendantSauvegarde;
                ::kill(enfant, SIGKILL);
                tue = true;
            }
        }
        // What was acknowledged before the kill is still in the pipe.
        while (lire()) {
        }
        ::close(tube[0]);
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        ASSERT_TRUE(tue) << "the child ended by itself";
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);

        const std::set<int32_t> presents = NumerosDeLaBase(nom);
        const int32_t dernier = acquittes.empty() ? 0 : *acquittes.rbegin();
        for (int32_t n : acquittes) ASSERT_TRUE(presents.count(n)) << "acknowledged " << n << " lost";
        for (int32_t n : presents) ASSERT_TRUE(acquittes.count(n) || n == dernier + 1) << "unexpected " << n;
        // The one in flight that reached the disk counts from now on.
        if (presents.count(dernier + 1)) acquittes.insert(dernier + 1);
    }
    EXPECT_GT(tuesPendantSauvegarde, NombreTours / 8);
}
