// When the program opens its window: never as a service, always with a display or the switch.

#include "host/ModeFenetres.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

TEST(ModeFenetres, OnlyOutsideTheServiceManagerAndWithADisplayOrTheSwitch) {
    struct Cas {
        bool Service, Systemd, Affichage, Commutateur, Fenetres;
    } cas[] = {
        {false, false, false, false, false}, // a shell without a display, tests
        {false, false, true, false, true},   // a desktop
        {false, false, false, true, true},   // the switch (offscreen)
        {true, false, true, true, false},    // the service switch wins
        {false, true, true, true, false},    // the unit
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ModeFenetresDemande({c.Service, c.Systemd, c.Affichage, c.Commutateur}), c.Fenetres)
            << c.Service << c.Systemd << c.Affichage << c.Commutateur;
}

// Without a display and a Qt platform that needs none, the window switch cannot be honoured:
// the program says so instead of letting Qt abort.
TEST(ModeFenetres, TheWindowSwitchWithoutADisplayIsRefused) {
    struct Cas {
        bool Service, Affichage, Commutateur, SansAffichage, Manquant;
    } cas[] = {
        {false, false, true, false, true},  // the switch in a shell without a display
        {false, true, true, false, false},  // on a desktop
        {false, false, true, true, false},  // offscreen
        {false, false, false, false, false}, // headless: nothing asked
        {true, false, true, false, false},  // as a service the switch counts for nothing
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AffichageManquant({c.Service, false, c.Affichage, c.Commutateur, c.SansAffichage}), c.Manquant)
            << c.Service << c.Affichage << c.Commutateur << c.SansAffichage;
    const struct {
        const char* Valeur;
        bool SansAffichage;
    } plateformes[] = {
        {"offscreen", true}, {"vnc:size=800x600", true}, {"xcb", false}, {"wayland-egl", false},
        {"wayland;xcb", false}, {"xcb;offscreen", true}, {"", false}, {";", false},
    };
    for (const auto& p : plateformes) EXPECT_EQ(PlateformeQtSansAffichage(p.Valeur), p.SansAffichage) << p.Valeur;
}

TEST(ModeFenetres, TheProcessSwitchesAreReadInAnyForm) {
    char prog[] = "tlxserveur", f[] = "-Fenetres", s[] = "/svc";
    char* avec[] = {prog, f, nullptr};
    EXPECT_TRUE(ContexteModeFenetresProcessus(2, avec).CommutateurFenetres);
    char* service[] = {prog, s, nullptr};
    EXPECT_TRUE(ContexteModeFenetresProcessus(2, service).CommutateurService);
    EXPECT_FALSE(ContexteModeFenetresProcessus(2, service).CommutateurFenetres);
}

// A display named that does not answer is no display: the line names it, and when only one of
// two answers Qt is told to take that one rather than choose the other and abort.
TEST(ModeFenetres, TheDisplaysNamedAreTriedAndTheOneThatAnswersIsGivenToQt) {
    const std::string fin = " : lancez-le d'une session graphique, ou sans -fenetres";
    const struct {
        TypeAffichagesNommes Affichages;
        const char* Plateforme;
        std::string Ligne;
    } cas[] = {
        {{}, nullptr, "ni DISPLAY ni WAYLAND_DISPLAY n'est défini"},
        {{":9", "", "", false, false, false}, nullptr, "l'affichage DISPLAY=:9 ne répond pas"},
        {{"", "wayland-1", "/run/user/1", false, false, false}, nullptr, "l'affichage WAYLAND_DISPLAY=wayland-1 ne répond pas"},
        {{":9", "wayland-1", "", false, false, false}, nullptr, "ni DISPLAY=:9 ni WAYLAND_DISPLAY=wayland-1 ne répond"},
        {{":0", "wayland-1", "", false, true, false}, "xcb", ""},
        {{":9", "wayland-0", "", false, false, true}, "wayland", ""},
        {{":0", "", "", false, true, false}, "xcb", ""},
        {{":0", "wayland-0", "", false, true, true}, nullptr, ""}, // both answer: Qt chooses
        {{":0", "wayland-1", "", true, true, false}, nullptr, ""}, // QT_QPA_PLATFORM chose already
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Affichages.X + "|" + c.Affichages.Wayland);
        EXPECT_STREQ(PlateformeQtRepondante(c.Affichages), c.Plateforme);
        if (!c.Ligne.empty()) {
            EXPECT_EQ(LigneAffichageManquant(c.Affichages),
                      "tlxserveur : le mode fenêtres demande un affichage, et " + c.Ligne + fin);
        }
    }
}

// QT_QPA_PLATFORM limits the displays that count to those of the platforms it lists.
TEST(ModeFenetres, OnlyTheDisplaysOfThePlatformsQtMayTakeAreTried) {
    // The process's values, given back at the end (the other tests run offscreen).
    std::vector<std::pair<const char*, std::optional<std::string>>> avant;
    for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        avant.emplace_back(nom, std::getenv(nom) ? std::optional<std::string>(std::getenv(nom)) : std::nullopt);
    setenv("DISPLAY", ":5", 1);
    setenv("WAYLAND_DISPLAY", "wayland-5", 1);
    const struct {
        const char* Plateforme;
        std::string X, Wayland;
    } cas[] = {{nullptr, ":5", "wayland-5"}, {"xcb", ":5", ""}, {"wayland-egl", "", "wayland-5"}, {"wayland;xcb", ":5", "wayland-5"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Plateforme ? c.Plateforme : "unset");
        if (c.Plateforme) setenv("QT_QPA_PLATFORM", c.Plateforme, 1);
        else unsetenv("QT_QPA_PLATFORM");
        const TypeAffichagesNommes a = AffichagesNommesProcessus();
        EXPECT_EQ(a.X, c.X);
        EXPECT_EQ(a.Wayland, c.Wayland);
        EXPECT_EQ(a.PlateformeImposee, c.Plateforme != nullptr);
    }
    for (const auto& [nom, valeur] : avant) {
        if (valeur) setenv(nom, valeur->c_str(), 1);
        else unsetenv(nom);
    }
}
