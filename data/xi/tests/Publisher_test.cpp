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

// A one-shot handler: it leaves its path, which prunes its node and the empty ones above it,
// and subscribes elsewhere, while the notification still walks up to the root.
struct TAbonneUnique : TAbonne {
    TAbonne* Suivant = nullptr;
    static void Recevoir(void* AObjet, TPublisher* ASender, std::span<const String> AEvenement, void* AArg) {
        auto* moi = static_cast<TAbonneUnique*>(AObjet);
        TAbonne::Recevoir(AObjet, ASender, AEvenement, AArg);
        ASender->Desabonner(Chemin{u"API", u"Cours"}, moi->Handler());
        ASender->Abonner(Chemin{u"Autre"}, moi->Suivant->Handler());
    }
    TypeCallbackNotification Handler() { return {&Recevoir, this}; }
};

TEST(Publisher, HandlerMayUnsubscribeDuringANotification) {
    TPublisherEssai p;
    TAbonne tout, autre;
    TAbonneUnique unique;
    unique.Suivant = &autre;
    p.AbonnerATout(tout.Handler());
    p.Abonner(Chemin{u"API", u"Cours"}, unique.Handler());
    p.NotifierApi(u"Cours", opApresCreation, nullptr, 3);
    EXPECT_EQ(unique.Recus, (std::vector<Chemin>{{u"ApresCreation", u"3"}}));
    EXPECT_EQ(tout.Recus, (std::vector<Chemin>{{u"API", u"Cours", u"ApresCreation", u"3"}}));
    EXPECT_TRUE(autre.Recus.empty());
    // The pruned nodes are gone from the tree.
    ASSERT_EQ(p.Racine()->FSuffixes.size(), 1u);
    EXPECT_EQ(p.Racine()->FSuffixes[0]->FContenu, u"Autre");
    p.NotifierApi(u"Cours", opApresCreation, nullptr, 4);
    EXPECT_EQ(unique.Recus.size(), 1u);
    EXPECT_EQ(tout.Recus.size(), 2u);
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

TEST(Publisher, ReadersOfRelativeEvents) {
    const Chemin netXi{u"Cours", u"ApresModification", u"4294967295"};
    String objet;
    int32_t op;
    uint32_t article;
    TPublisherStd::NetXiOpEtArticle(netXi, objet, op, article);
    EXPECT_EQ(objet, u"Cours");
    EXPECT_EQ(op, opApresModification);
    EXPECT_EQ(article, 4294967295u);
    TPublisherStd::NetXiOpEtArticle({}, objet, op, article);
    EXPECT_EQ(objet, u"");
    EXPECT_EQ(op, 0);
    EXPECT_EQ(article, 0u);
    String parametre = u"x";
    TPublisherStd::OpEtParametre(Chemin{u"AvantCreation"}, op, parametre);
    EXPECT_EQ(op, opAvantCreation);
    EXPECT_EQ(parametre, u"");
    for (const char16_t* pasUnArticle : {u"", u"abc", u"-3", u"0", u"4294967296", u"12a"})
        EXPECT_EQ(TPublisherStd::QuelArticle(pasUnArticle), 0u) << ToUtf8(pasUnArticle);
    EXPECT_EQ(TPublisherStd::QuelleOperation(u"apresCreation"), 0); // exact comparison
    EXPECT_EQ(TPublisherStd::EvenementApi(Chemin{u"Cours", u"X"}), (Chemin{u"API", u"Cours", u"X"}));
    EXPECT_EQ(TPublisherStd::EvenementApi(u"Cours", 0, 0), (Chemin{u"API", u"Cours"}));
    EXPECT_EQ(TPublisherStd::EvenementApi(u"Cours", 0, 5),
              (Chemin{u"API", u"Cours", u"NotifGenerique", u"5"}));
}

} // namespace
