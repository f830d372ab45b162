#include "data/xi/Publisher.h"

#include <gtest/gtest.h>

namespace {

using Chemin = std::vector<String>;

struct TAbonne {
    std::vector<Chemin> Recus;
    static void Recevoir(void* AObjet, TPublisher*, std::span<const String> AEvenement, void*) {
        static_cast<TAbonne*>(AObjet)->Recus.emplace_back(AEvenement.begin(), AEvenement.end());
    }
    TypeCallbackNotification Handler() { return {&Recevoir, this}; }
};

class TPublisherEssai : public TPublisherStd {
public:
    bool NotificationsSuspendues() override { return Suspendu; }
    bool Suspendu = false;
};

TEST(Publisher, DeepestHandlersFirstWithTheSegmentsBelowThem) {
    TPublisherEssai p;
    TAbonne tout, cours;
    EXPECT_TRUE(p.AbonnerATout(tout.Handler()));
    EXPECT_TRUE(p.Abonner(Chemin{u"API", u"Cours"}, cours.Handler()));
    EXPECT_FALSE(p.Abonner(Chemin{u"API", u"Cours"}, cours.Handler()));
    p.NotifierApi(u"Cours", opApresCreation, nullptr, 12);
    EXPECT_EQ(cours.Recus, (std::vector<Chemin>{{u"ApresCreation", u"12"}}));
    EXPECT_EQ(tout.Recus, (std::vector<Chemin>{{u"API", u"Cours", u"ApresCreation", u"12"}}));
    int32_t op;
    uint32_t article;
    TPublisherStd::OpEtArticle(cours.Recus[0], op, article);
    EXPECT_EQ(op, opApresCreation);
    EXPECT_EQ(article, 12u);
    p.Suspendu = true;
    p.NotifierApi(u"Cours", opApresCreation, nullptr, 13);
    EXPECT_EQ(cours.Recus.size(), 1u);
}

TEST(Publisher, SwitchedOffPathsStaySilentUntilEverySwitchIsUndone) {
    TPublisherEssai p;
    TAbonne a;
    p.Abonner(Chemin{u"API"}, a.Handler());
    p.ActivationEvenement(Chemin{u"API"}, false);
    p.ActivationEvenement(Chemin{u"API"}, false);
    p.ActivationEvenement(Chemin{u"API"}, true);
    p.NotifierApi(u"X", 0, nullptr, 0);
    EXPECT_TRUE(a.Recus.empty());
    p.ActivationEvenement(Chemin{u"API"}, true);
    p.NotifierApi(u"X", 0, nullptr, 0);
    EXPECT_EQ(a.Recus, (std::vector<Chemin>{{u"X"}}));
}

TEST(Publisher, UnsubscribingFromALongerPathUsesItsDeepestExistingPrefix) {
    TPublisherEssai p;
    TAbonne a;
    p.Abonner(Chemin{u"API", u"Cours"}, a.Handler());
    EXPECT_TRUE(p.Desabonner(Chemin{u"API", u"Cours", u"ApresCreation"}, a.Handler()));
    EXPECT_FALSE(p.Desabonner(Chemin{u"API", u"Cours"}, a.Handler()));
    EXPECT_TRUE(p.Racine()->FSuffixes.empty()); // pruned
}

TEST(Publisher, ApiBlockingNotifiesOnlyAtItsEnds) {
    TPublisherEssai p;
    TAbonne mono;
    p.Abonner(Chemin{u"MONO"}, mono.Handler());
    p.BloquerApi();
    p.BloquerApi();
    EXPECT_TRUE(p.GetBlocageApi());
    p.DebloquerApi();
    p.DebloquerApi();
    p.DebloquerApi();
    EXPECT_EQ(mono.Recus, (std::vector<Chemin>{{u"ON"}, {u"OFF"}}));
    EXPECT_FALSE(p.GetBlocageApi());
}

} // namespace
