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

TEST(ModeFenetres, TheProcessSwitchesAreReadInAnyForm) {
    char prog[] = "tlxserveur", f[] = "-Fenetres", s[] = "/svc";
    char* avec[] = {prog, f, nullptr};
    EXPECT_TRUE(ContexteModeFenetresProcessus(2, avec).CommutateurFenetres);
    char* service[] = {prog, s, nullptr};
    EXPECT_TRUE(ContexteModeFenetresProcessus(2, service).CommutateurService);
    EXPECT_FALSE(ContexteModeFenetresProcessus(2, service).CommutateurFenetres);
}
