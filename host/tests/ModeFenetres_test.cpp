// When the program opens its window: never as a service, always with a display or the switch.

#include "host/ModeFenetres.h"

#include <gtest/gtest.h>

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
