#include "storage/MappingCardinalEnsembleCardinal.h"
#include "storage/NotificationChgt.h"

#include <gtest/gtest.h>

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
