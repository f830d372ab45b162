#include "foundation/rtl/RecordPartage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

struct TypeRecordPartageEssai {
    TTexteCompact Nom;
    uint32_t Numero;
    bool operator==(const TypeRecordPartageEssai&) const = default;
};
TLX_RECORD(TypeRecordPartageEssai, Nom, Numero)
// A poor hash on purpose: values that collide are still told apart.
size_t HachageRecordPartage(const TypeRecordPartageEssai& AValeur) {
    return AValeur.Numero % 7;
}

namespace {

TypeRecordPartageEssai Valeur(uint32_t i) {
    return {TTexteCompact(u"Valeur n° " + IntToStr(int32_t(i))), i};
}

// Threads sharing values in their own orders, each value new to some of them: every thread
// gets one handle per value, the same as the others, that reads back its value; a value taken
// before the others were added stays where it was.
TEST(RecordPartage, EqualValuesShareOneHandleAcrossThreads) {
    using TPartage = TRecordPartage<TypeRecordPartageEssai>;
    const TPartage premier(Valeur(0));
    const TypeRecordPartageEssai* adresse = &premier.Valeur();
    constexpr uint32_t kValeurs = 3000, kFils = 8;
    std::vector<std::vector<TPartage>> handles(kFils, std::vector<TPartage>(kValeurs));
    std::vector<std::thread> fils;
    for (uint32_t f = 0; f < kFils; ++f)
        fils.emplace_back([&handles, f] {
            std::vector<uint32_t> ordre(kValeurs);
            for (uint32_t i = 0; i < kValeurs; ++i) ordre[i] = i;
            std::shuffle(ordre.begin(), ordre.end(), std::mt19937(f));
            for (const uint32_t i : ordre) handles[f][i] = Valeur(i);
        });
    for (auto& f : fils) f.join();
    for (uint32_t i = 0; i < kValeurs; ++i) {
        for (uint32_t f = 1; f < kFils; ++f) ASSERT_TRUE(handles[f][i] == handles[0][i]) << i;
        ASSERT_TRUE(handles[0][i].Valeur() == Valeur(i)) << i;
        if (i > 0) {
            ASSERT_FALSE(handles[0][i] == handles[0][i - 1]) << i;
        }
    }
    EXPECT_EQ(&premier.Valeur(), adresse);
    EXPECT_TRUE(premier == handles[3][0]);

    // The value-initialised record is the zero handle, as zeroed memory holds it.
    TPartage vide(TypeRecordPartageEssai{});
    const uint32_t zero = 0;
    EXPECT_EQ(std::memcmp(&vide, &zero, sizeof zero), 0);
    EXPECT_TRUE(TPartage() == vide);
    vide.Modifier([](TypeRecordPartageEssai& AValeur) { AValeur.Numero = 2; });
    EXPECT_TRUE((vide == TypeRecordPartageEssai{TTexteCompact(), 2}));
    EXPECT_EQ(vide->Numero, 2u);
}

} // namespace
