#include "foundation/objects/MetaInfo.h"

#include "platform/Locale.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

class TRacineTest : public TObject {
    TLX_CLASS(TRacineTest, TObject)
};
class TMilieuTest : public TRacineTest {
    TLX_CLASS(TMilieuTest, TRacineTest)
};
class TFeuilleTest : public TMilieuTest {
    TLX_CLASS(TFeuilleTest, TMilieuTest)
};
class TÉlèveTest : public TObject {
    TLX_CLASS(TÉlèveTest, TObject)
};
class TInviteTest : public TObject {
    TLX_CLASS(TInviteTest, TObject)
};
TLX_CLASS_IMPL(TRacineTest)
TLX_CLASS_IMPL(TMilieuTest)
TLX_CLASS_IMPL(TFeuilleTest)
TLX_CLASS_IMPL(TÉlèveTest)
TLX_CLASS_IMPL(TInviteTest)

String Nom(IMetaInfo* AMetaInfo) {
    String nom;
    AMetaInfo->GetNom(nom);
    return nom;
}

ComPtr<IMetaInfoClasse> Parent(IMetaInfoClasse* AMetaInfo) {
    ComPtr<IMetaInfoClasse> parent;
    AMetaInfo->GetMetaInfoParent(parent);
    return parent;
}

TEST(MetaInfo, DeclaringAGuidTwiceKeepsTheFirstEntryAndName) {
    constexpr TGUID g = TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747001}");
    auto premiere = TSingletonMetaInfo::GetMetaInfo(g, u"PremierNomTest");
    auto seconde = TSingletonMetaInfo::GetMetaInfo(g, u"SecondNomTest");
    EXPECT_TRUE(MemeObjet(premiere.get(), seconde.get()));
    EXPECT_EQ(Nom(seconde.get()), u"PremierNomTest"); // the case it was declared with
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"SecondNomTest"));

    auto guid = Supports<IGuidMetaInfo>(premiere);
    TGUID lu;
    guid->GetGuid(lu);
    EXPECT_EQ(lu, g);
    EXPECT_TRUE(guid->GetGuidConnu());
}

TEST(MetaInfo, NamesAreLookedUpWithoutRegardToCase) {
    auto entree = TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747002}"),
                                                  u"BOOLEENTEST", {u"Drapeau_Test"});
    // A name in capitals is found as it stands, the others through their capitals.
    for (String nom : {u"BOOLEENTEST", u"booleentest", u"BooleenTest", u"DRAPEAU_TEST", u"drapeau_test"}) {
        SCOPED_TRACE(ToUtf8(nom));
        EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfoParNom(nom).get(), entree.get()));
    }
    // Upper-casing is the locale's, accents included.
    auto accentuee = TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747003}"),
                                                     u"Élève_Test");
    EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfoParNom(u"élève_test").get(), accentuee.get()));
    EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfoParNom(u"ÉLÈVE_TEST").get(), accentuee.get()));
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"inconnu_test"));
}

// Names come from streams: looking them up must not grow the registry.
TEST(MetaInfo, LookingUpUnknownNamesRegistersNothing) {
    TListeMetaInfo liste;
    liste.GetMetaInfo(TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747006}"), u"ConnuTest");
    const size_t noms = liste.NombreNoms();
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(liste.GetMetaInfoParNom(u"Inconnu" + IntToStr(i)));
    EXPECT_TRUE(liste.GetMetaInfoParNom(u"connutest"));
    EXPECT_EQ(liste.NombreNoms(), noms);
}

TEST(MetaInfo, ASharedNameFindsNothingButEachGuidItsEntry) {
    constexpr TGUID g1 = TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747004}");
    constexpr TGUID g2 = TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747005}");
    auto e1 = TSingletonMetaInfo::GetMetaInfo(g1, u"PartageTest");
    auto e2 = TSingletonMetaInfo::GetMetaInfo(g2, u"AutreTest", {u"partagetest"});
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"PartageTest"));
    EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfo(g1, u"").get(), e1.get()));
    EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfo(g2, u"").get(), e2.get()));
}

// The generation tells a caller that keeps an answer by name when to ask again: it moves with
// every entry added, never with a look-up or a declaration found already.
TEST(MetaInfo, TheGenerationMovesWithEveryEntryAddedAndOnlyThen) {
    constexpr TGUID g = TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747010}");
    const uint64_t debut = TSingletonMetaInfo::Generation();
    TSingletonMetaInfo::GetMetaInfoParNom(u"GenerationTest");
    EXPECT_EQ(TSingletonMetaInfo::Generation(), debut);
    TSingletonMetaInfo::GetMetaInfo(g, u"GenerationTest");
    const uint64_t declaree = TSingletonMetaInfo::Generation();
    EXPECT_NE(declaree, debut);
    TSingletonMetaInfo::GetMetaInfo(g, u"GenerationTest");
    TSingletonMetaInfo::GetMetaInfoParNom(u"GenerationTest");
    EXPECT_EQ(TSingletonMetaInfo::Generation(), declaree);
    TSingletonMetaInfo::GetMetaInfoClasse(&TInviteTest::ClassInfo);
    const uint64_t classe = TSingletonMetaInfo::Generation();
    TSingletonMetaInfo::GetMetaInfoClasse(&TInviteTest::ClassInfo);
    EXPECT_EQ(TSingletonMetaInfo::Generation(), classe);
}

TEST(MetaInfo, AClassEntryBringsItsAncestorsUpToTheRoot) {
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));

    auto feuille = TSingletonMetaInfo::GetMetaInfoClasse(ClassOf<TFeuilleTest>());
    ASSERT_TRUE(feuille);
    EXPECT_EQ(Nom(feuille.get()), u"TFEUILLETEST");
    EXPECT_EQ(feuille->GetClasse(), ClassOf<TFeuilleTest>());

    const TClass attendues[] = {ClassOf<TMilieuTest>(), ClassOf<TRacineTest>(), ClassOf<TObject>()};
    ComPtr<IMetaInfoClasse> courante = feuille;
    for (TClass attendue : attendues) {
        courante = Parent(courante.get());
        ASSERT_TRUE(courante);
        EXPECT_EQ(courante->GetClasse(), attendue);
        EXPECT_TRUE(MemeObjet(courante.get(), TSingletonMetaInfo::GetMetaInfoClasse(attendue).get()));
    }
    EXPECT_FALSE(Parent(courante.get())); // the root's

    // Found again, and by its name in any case.
    EXPECT_TRUE(
        MemeObjet(TSingletonMetaInfo::GetMetaInfoClasse(ClassOf<TFeuilleTest>()).get(), feuille.get()));
    EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfoParNom(u"tFeuilleTest").get(), feuille.get()));

    // A class entry has no GUID until asked for one.
    auto guid = Supports<IGuidMetaInfo>(feuille);
    TGUID g;
    guid->GetGuid(g);
    EXPECT_TRUE(g.IsEmpty());
    EXPECT_FALSE(guid->GetGuidConnu());
}

TEST(MetaInfo, ClassNamesAreUpperCasedWithTheLocale) {
    auto entree = TSingletonMetaInfo::GetMetaInfoClasse(ClassOf<TÉlèveTest>());
    EXPECT_EQ(Nom(entree.get()), u"TÉLÈVETEST");
}

// Under a Turkic locale the locale's capital of "i" is "İ": an ASCII name keeps the same key
// and the same written name whatever the locale, so that a class entered then is still found by
// the name a peer sends.
TEST(MetaInfo, AsciiNamesDoNotDependOnTheLocale) {
    const std::string avant = platform::GetLocale();
    platform::SetLocale("tr_TR");
    auto entree = TSingletonMetaInfo::GetMetaInfoClasse(ClassOf<TInviteTest>());
    const bool trouvee = MemeObjet(TSingletonMetaInfo::GetMetaInfoParNom(u"TInviteTest").get(), entree.get());
    const String nom = Nom(entree.get());
    platform::SetLocale(avant.c_str());
    EXPECT_TRUE(trouvee);
    EXPECT_EQ(nom, u"TINVITETEST");
    EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfoParNom(u"tinvitetest").get(), entree.get()));
}

TEST(MetaInfo, AGuidIsMadeOnceForAClassEntryAndThenFindsIt) {
    auto entree = TSingletonMetaInfo::GetMetaInfoClasse(ClassOf<TMilieuTest>());
    TGUID g = TSingletonMetaInfo::GetGuidMetaInfo(entree.get());
    EXPECT_FALSE(g.IsEmpty());
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(entree.get()), g);
    EXPECT_TRUE(Supports<IGuidMetaInfo>(entree)->GetGuidConnu());
    EXPECT_TRUE(MemeObjet(TSingletonMetaInfo::GetMetaInfo(g, u"IGNORE").get(), entree.get()));
}

TEST(MetaInfo, AnEntryIsExtensibleAndSaysItsOwnClass) {
    auto entree = TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{D5381AE6-CC50-4DE4-A078-91796D747006}"),
                                                  u"ExtensibleTest");
    EXPECT_TRUE(Supports<IInterfaceExtensible>(entree));
    ComPtr<IMetaInfoClasse> classe;
    Supports<IAvecMetaInfoClasse>(entree)->GetMetaInfoClasse(classe);
    EXPECT_EQ(classe->GetClasse(), ClassOf<TMetaInfo>());
    EXPECT_FALSE(Supports<IMetaInfoClasse>(entree)); // a value-type entry is no class entry
}

// The deferred lock ------------------------------------------------------------------------------

TEST(SectionCritiqueDifferee, IsCreatedOnFirstEntryAndKeptUntilDeletionIsRequested) {
    TypeSectionCritiqueDifferee verrou;
    verrou.Entrer();
    verrou.Entrer(); // re-entrant, as the platform's critical sections
    EXPECT_EQ(verrou.Etat.load(), 0x40000002u);
    verrou.Sortir();
    verrou.Sortir();
    EXPECT_EQ(verrou.Etat.load(), 0x40000000u);
    EXPECT_NE(verrou.SectionCritique.load(), nullptr);

    verrou.DemanderSuppression();
    verrou.DemanderSuppression(); // a second request does nothing
    EXPECT_EQ(verrou.Etat.load(), 0xC0000000u);

    // Usable after the deletion: each use creates it and its last leave deletes it again.
    for (int i = 0; i < 2; ++i) {
        verrou.Entrer();
        EXPECT_EQ(verrou.Etat.load(), 0xC0000001u);
        verrou.Sortir();
        EXPECT_EQ(verrou.Etat.load(), 0x80000000u);
        EXPECT_EQ(verrou.SectionCritique.load(), nullptr);
    }
}

TEST(SectionCritiqueDifferee, ExcludesThreadsWhileBeingCreatedAndDeletedOverAndOver) {
    TypeSectionCritiqueDifferee verrou;
    verrou.DemanderSuppression(); // every last leave deletes it, every first entry creates it
    int compteur = 0;
    constexpr int kThreads = 4, kTours = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kTours; ++i) {
                verrou.Entrer();
                int lu = compteur;
                compteur = lu + 1;
                verrou.Sortir();
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(compteur, kThreads * kTours);
    EXPECT_EQ(verrou.Etat.load(), 0x80000000u);
    EXPECT_EQ(verrou.SectionCritique.load(), nullptr);
}

} // namespace
