#pragma once
// What the tests of the scheduled tasks share: a clock that the test moves (Now() reads it),
// the Qt application that main-thread timers need, and a task that counts its runs. Timers
// are never waited for: the test reads their interval and fires them itself.

#include "host/ApplicationQt.h"
#include "host/Minuterie.h"
#include "foundation/serialisation/Erreur.h"
#include "server/taches/TacheSauvegarde.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace essaitaches {

inline TDateTime g_maintenant = 0;
inline TDateTime HorlogeEssai() {
    return g_maintenant;
}

constexpr double Seconde = 1.0 / 86400;
constexpr double Minute = 1.0 / 1440;
constexpr double Heure = 1.0 / 24;
// 1 March 2026, 08:00.
constexpr TDateTime Origine = 46082 + 8 * Heure;

// A fixture whose clock starts at Origine and whose process has its Qt application.
class TachesEssai : public ::testing::Test {
protected:
    void SetUp() override {
        g_maintenant = Origine;
        DefinirHorloge(&HorlogeEssai);
        TApplicationQt::DefinirSortieMessages([](const String&, TApplicationQt::TypeBoite) {});
        // Window tests run in the Qt application their program made.
        if (!QCoreApplication::instance()) Qt = std::make_unique<TApplicationQt>(Argc, Argv);
    }
    void TearDown() override {
        Qt.reset();
        TApplicationQt::DefinirSortieMessages(nullptr);
        DefinirHorloge(nullptr);
    }
    static void Avancer(double AJours) { g_maintenant += AJours; }

    int Argc = 1;
    char Nom[8] = "test";
    char* Argv[2] = {Nom, nullptr};
    std::unique_ptr<TApplicationQt> Qt;
};

// A task that notes when it ran; it may raise or report an error.
class TTacheComptee : public TCustomTachePlanifiee {
public:
    using TCustomTachePlanifiee::TCustomTachePlanifiee;
    void Traiter(ComPtr<IErreur>& AErreur) override {
        Runs.push_back(Now());
        if (Lever) throw Exception(u"échec");
        AErreur = Erreur;
    }
    void TraiterException(const Exception&) override { ++Exceptions; }

    std::vector<TDateTime> Runs;
    bool Lever = false;
    ComPtr<IErreur> Erreur;
    int Exceptions = 0;
};

// A savable that counts its calls and may report or raise.
class TSauvegardableEssai : public TObjetInterfacable, public virtual ISauvegardable {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(ISauvegardable)
public:
    explicit TSauvegardableEssai(String AErreur = String()) : TObjetInterfacable(false), Erreur(std::move(AErreur)) {}
    TObject* GetObjet() override { return this; }
    void Sauvegarder(ComPtr<IErreur>& AErreur) override {
        ++Appels;
        if (Lever) throw Exception(u"panne");
        if (!Erreur.empty()) AErreur = new TErreur(Erreur);
    }
    int Appels = 0;
    bool Lever = false;
    String Erreur;
};

} // namespace essaitaches
