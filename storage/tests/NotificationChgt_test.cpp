#include "storage/MappingCardinalEnsembleCardinal.h"
#include "storage/NotificationChgt.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(MappingCardinalEnsembleCardinal, ClesNonSigneesEnsemblesEtCopiesIndependantes) {
    TypeMappingCardinalEnsembleCardinal m;
    m.Init(true);
    m.AddTo(0x80000000u, 1);
    m.AddTo(0x80000000u, 2);
    m.AddTo(5, 3);
    EXPECT_EQ(m.Keys(), (std::vector<uint32_t>{5, 0x80000000u}));
    // {3} before {1, 2}: fewer elements first.
    EXPECT_EQ(m.Keys(true), (std::vector<uint32_t>{5, 0x80000000u}));
    EXPECT_EQ(m.Keys(false, true), (std::vector<uint32_t>{0x80000000u, 5}));
    uint32_t cle = 0;
    TypeEnsembleCardinal v;
    v.Add({1, 2});
    EXPECT_TRUE(m.HasValue(v, cle));
    EXPECT_EQ(cle, 0x80000000u);

    TypeMappingCardinalEnsembleCardinal copie = m;
    copie.RemoveOf(5, 3);
    EXPECT_TRUE(copie.HasKey(5));
    EXPECT_FALSE(copie.Contains(5, 3));
    EXPECT_TRUE(m.Contains(5, 3));
    copie.DelKey(5);
    EXPECT_EQ(copie.IndexOf(5), -1);
    EXPECT_EQ(m.Count(), 2);
    std::vector<uint32_t> elements;
    m.GetItems(0x80000000u, elements);
    EXPECT_EQ(elements, (std::vector<uint32_t>{1, 2}));
}

// Removing several keys in one pass: absent keys are passed over, the removed sets come out in
// key order, and the keys kept (before, between and after) are still found, in value order too.
TEST(MappingCardinalEnsembleCardinal, ClesRetireesEnUnePasse) {
    struct TCas {
        const char* Nom;
        std::vector<uint32_t> ARetirer;
        std::vector<uint32_t> Restent;
    };
    const TCas cas[] = {
        {"aucune", {}, {1, 2, 4, 6}},
        {"absentes seulement", {0, 3, 9}, {1, 2, 4, 6}},
        {"premiere, milieu et absentes", {0, 1, 3, 4, 9}, {2, 6}},
        {"derniere", {6}, {1, 2, 4}},
        {"toutes", {1, 2, 4, 6}, {}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeMappingCardinalEnsembleCardinal m;
        m.Init(true);
        // Key k holds {k, 10 + k}, except 6 that holds {6}: the value order differs from the keys'.
        for (uint32_t k : {6u, 1u, 4u, 2u}) {
            m.AddTo(k, k);
            if (k != 6) m.AddTo(k, 10 + k);
        }
        std::vector<TypeEnsembleCardinal> retires;
        m.DelKeys(c.ARetirer, &retires);
        EXPECT_EQ(m.Keys(), c.Restent);
        std::vector<uint32_t> premiers;
        for (const TypeEnsembleCardinal& e : retires) premiers.push_back(e.GetItems().front());
        std::vector<uint32_t> attendus;
        for (uint32_t k : {1u, 2u, 4u, 6u})
            if (std::find(c.ARetirer.begin(), c.ARetirer.end(), k) != c.ARetirer.end()) attendus.push_back(k);
        EXPECT_EQ(premiers, attendus);
        for (uint32_t k : c.Restent) {
            EXPECT_TRUE(m.Contains(k, k));
            uint32_t cle = 0;
            EXPECT_TRUE(m.HasValue(m.GetValue(k), cle));
            EXPECT_EQ(cle, k);
        }
        if (std::find(c.Restent.begin(), c.Restent.end(), 6u) != c.Restent.end()) {
            EXPECT_EQ(m.KeyOfIndex(0, true), 6u);
        }
    }
}

TEST(NotificationChgt, ChaqueConsommateurAcquitteSesChangements) {
    ComPtr<INotificationChgt> suivi(new TNotificationChgtTlx);
    EXPECT_FALSE(suivi->ChangementEnAttente(MEAVA_ABS, 0));
    suivi->SignalerChangement(MEAVA_ABS);
    suivi->SignalerChangement(MEAVA_ABS);
    EXPECT_TRUE(suivi->ChangementEnAttente(MEAVA_ABS, 0));
    EXPECT_TRUE(suivi->ChangementEnAttente(MEAVA_ABS, 0x80)); // low 7 bits
    suivi->AcquitterChangements(0);
    EXPECT_FALSE(suivi->ChangementEnAttente(MEAVA_ABS, 0));
    EXPECT_TRUE(suivi->ChangementEnAttente(MEAVA_ABS, 1));
    EXPECT_TRUE(suivi->ChangementEnAttenteQuelconque(MEAVA_ABS));
    EXPECT_FALSE(suivi->ChangementEnAttenteQuelconque(MEAVA_TLX));
}
