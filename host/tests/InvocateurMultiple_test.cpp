#include "host/InvocateurMultiple.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TAbonne {
    std::string* trace;
    char nom;
    TInvocateurMultiple<void(int)>* source = nullptr;
    TAbonne* aEnlever = nullptr;
    TAbonne* aAjouter = nullptr;
    void Sur(int v) {
        *trace += nom + std::to_string(v);
        if (aEnlever) source->Enlever(Methode<&TAbonne::Sur>(aEnlever));
        if (aAjouter) source->Ajouter(Methode<&TAbonne::Sur>(aAjouter));
    }
    void Autre(int) { *trace += '!'; }
};

struct TEvtA {
    using Signature = void(int);
};
struct TEvtB {
    using Signature = void(int);
};

TEST(InvocateurMultiple, CallsEverySubscriberInOrderOnce) {
    std::string trace;
    TInvocateurMultiple<void(int)> e;
    TAbonne a{&trace, 'a'}, b{&trace, 'b'};
    EXPECT_TRUE(e.Ajouter(Methode<&TAbonne::Sur>(&a)));
    EXPECT_TRUE(e.Ajouter(Methode<&TAbonne::Sur>(&b)));
    EXPECT_FALSE(e.Ajouter(Methode<&TAbonne::Sur>(&a)));
    EXPECT_TRUE(e.Ajouter(Methode<&TAbonne::Autre>(&a))); // another method of the same object
    e.Invoquer(1);
    EXPECT_EQ(trace, "a1b1!");
    EXPECT_TRUE(e.Enlever(Methode<&TAbonne::Sur>(&a)));
    EXPECT_FALSE(e.Enlever(Methode<&TAbonne::Sur>(&a)));
    trace.clear();
    e.Invoquer(2);
    EXPECT_EQ(trace, "b2!");
}

TEST(InvocateurMultiple, ASubscriberRemovedDuringTheCallIsNotCalled) {
    std::string trace;
    TInvocateurMultiple<void(int)> e;
    TAbonne a{&trace, 'a'}, b{&trace, 'b'};
    a.source = &e;
    a.aEnlever = &b;
    e.Ajouter(Methode<&TAbonne::Sur>(&a));
    e.Ajouter(Methode<&TAbonne::Sur>(&b));
    e.Invoquer(3);
    EXPECT_EQ(trace, "a3");
    EXPECT_EQ(e.Nombre(), 1u);
}

// One that a call subscribes waits for the next call, while one it unsubscribes is not called
// afterwards.
TEST(InvocateurMultiple, ASubscriberAddedDuringTheCallWaitsForTheNext) {
    std::string trace;
    TInvocateurMultiple<void(int)> e;
    TAbonne a{&trace, 'a'}, b{&trace, 'b'}, c{&trace, 'c'};
    a.source = &e;
    a.aEnlever = &b;
    a.aAjouter = &c;
    e.Ajouter(Methode<&TAbonne::Sur>(&a));
    e.Ajouter(Methode<&TAbonne::Sur>(&b));
    e.Invoquer(1);
    EXPECT_EQ(trace, "a1");
    a.aEnlever = a.aAjouter = nullptr;
    trace.clear();
    e.Invoquer(2);
    EXPECT_EQ(trace, "a2c2");
}

// Lists on both sides of the length kept on the stack: the last subscriber, removed by the
// first during the call, is not called; one added waits for the next call.
TEST(InvocateurMultiple, LongAndShortListsKeepTheOrderAndTheChangesMadeDuringTheCall) {
    for (const size_t nombre : {2u, 8u, 9u, 20u}) {
        SCOPED_TRACE(nombre);
        std::string trace, attendu;
        TInvocateurMultiple<void(int)> e;
        std::vector<TAbonne> abonnes(nombre, TAbonne{&trace, 'a'});
        TAbonne ajoute{&trace, 'z'};
        for (size_t i = 0; i < nombre; ++i) {
            abonnes[i].nom = char('a' + i);
            e.Ajouter(Methode<&TAbonne::Sur>(&abonnes[i]));
        }
        abonnes[0].source = &e;
        abonnes[0].aEnlever = &abonnes[nombre - 1];
        abonnes[0].aAjouter = &ajoute;
        e.Invoquer(1);
        for (size_t i = 0; i + 1 < nombre; ++i) attendu += std::string(1, char('a' + i)) + "1";
        EXPECT_EQ(trace, attendu);
        abonnes[0].aEnlever = abonnes[0].aAjouter = nullptr;
        trace.clear();
        e.Invoquer(2);
        attendu.clear();
        for (size_t i = 0; i + 1 < nombre; ++i) attendu += std::string(1, char('a' + i)) + "2";
        EXPECT_EQ(trace, attendu + "z2");
    }
}

// Suspended twice and resumed once, a call still reaches nobody; resumed again, everybody.
TEST(InvocateurMultiple, ASuspendedCallReachesNobodyUntilEverySuspensionIsResumed) {
    std::string trace;
    TInvocateurMultiple<void(int)> e;
    TAbonne a{&trace, 'a'}, b{&trace, 'b'};
    e.Ajouter(Methode<&TAbonne::Sur>(&a));
    e.Ajouter(Methode<&TAbonne::Sur>(&b));
    e.Suspendre();
    e.Suspendre();
    e.Reprendre();
    e.Invoquer(1);
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(e.Suspendu());
    e.Reprendre();
    e.Invoquer(2);
    EXPECT_EQ(trace, "a2b2");
}

TEST(InvocateurMultiple, RegistryGivesOneMulticastPerEventType) {
    TGestionnaireInvocateursMultiples g;
    auto& a = g.Creer<TEvtA>();
    EXPECT_EQ(&g.Creer<TEvtA>(), &a);
    EXPECT_NE(static_cast<void*>(&g.Creer<TEvtB>()), static_cast<void*>(&a));
    // Each registry keeps its own, whichever asked first and however often.
    TGestionnaireInvocateursMultiples h;
    auto& hb = h.Creer<TEvtB>();
    auto& ha = h.Creer<TEvtA>();
    EXPECT_NE(&ha, &a);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(&g.Creer<TEvtA>(), &a);
        EXPECT_EQ(&h.Creer<TEvtA>(), &ha);
        EXPECT_EQ(&h.Creer<TEvtB>(), &hb);
        EXPECT_NE(static_cast<void*>(&g.Creer<TEvtB>()), static_cast<void*>(&hb));
    }
}

} // namespace
