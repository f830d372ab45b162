#include "host/ServicesApplication.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::string g_traceServices;

// A service that writes its name to the trace and answers what it is told.
class TServiceTrace : public TServiceVeltrane {
public:
    TServiceTrace(const String& ANom, bool AReponse = true)
        : TServiceVeltrane(ANom, nullptr), reponse(AReponse) {}
    void Executer(ComPtr<IErreur>& AErreur) override {
        g_traceServices += ToUtf8(FNomService);
        if (action) action(*this);
        if (erreur) AErreur = erreur;
    }
    bool Invoquer() override { return TServiceVeltrane::Invoquer() && reponse; }
    bool reponse;
    std::function<void(TServiceTrace&)> action;
    ComPtr<IErreur> erreur;
};

ComPtr<TServiceTrace> Service(const char16_t* ANom, bool AReponse = true) {
    return new TServiceTrace(ANom, AReponse);
}

class ServicesApplication : public ::testing::Test {
protected:
    void SetUp() override { g_traceServices.clear(); }
    void TearDown() override { TServicesApplication::Finaliser(); }
};

TEST_F(ServicesApplication, NothingRegisteredOrActiveAnswersTrue) {
    EXPECT_TRUE(TServicesApplication::Invoquer(S_Defaut));
    auto a = Service(u"a", false);
    TServicesApplication::Ajouter(a.get(), S_Defaut, 0, false);
    EXPECT_TRUE(TServicesApplication::Invoquer(S_Defaut));
    EXPECT_EQ(g_traceServices, "");
}

TEST_F(ServicesApplication, PrioritiesThenRegistrationOrderAndTheAndOfAnswers) {
    auto a = Service(u"a"), b = Service(u"b", false), c = Service(u"c"), i = Service(u"i");
    TServicesApplication::Ajouter(a.get(), S_Defaut, 2, true);
    TServicesApplication::Ajouter(b.get(), S_Defaut, 0, true);
    TServicesApplication::Ajouter(c.get(), S_Defaut, 0, true);
    TServicesApplication::Ajouter(i.get(), S_OnIdle, 0, true);
    EXPECT_FALSE(TServicesApplication::Invoquer(S_Defaut)); // b answered False; every one still ran
    EXPECT_EQ(g_traceServices, "bca");
    g_traceServices.clear();
    EXPECT_TRUE(TServicesApplication::Invoquer(S_OnIdle));
    EXPECT_EQ(g_traceServices, "i");
    EXPECT_THROW(TServicesApplication::Ajouter(a.get(), S_Defaut, 3, true), ERangeError);
}

TEST_F(ServicesApplication, RegisteringTwiceMovesTheService) {
    auto a = Service(u"a"), b = Service(u"b");
    EXPECT_TRUE(TServicesApplication::Ajouter(a.get(), S_Defaut, 0, true));
    EXPECT_TRUE(TServicesApplication::Ajouter(b.get(), S_Defaut, 1, true));
    EXPECT_FALSE(TServicesApplication::Ajouter(a.get(), S_Defaut, 2, false));
    TServicesApplication::Invoquer(S_Defaut);
    EXPECT_EQ(g_traceServices, "ba");
    EXPECT_TRUE(TServicesApplication::Enlever(a.get()));
    EXPECT_FALSE(TServicesApplication::Enlever(a.get()));
    auto jamais = Service(u"x");
    EXPECT_FALSE(TServicesApplication::Enlever(jamais.get()));
}

TEST_F(ServicesApplication, StopSwitchesEveryServiceOff) {
    auto a = Service(u"a"), i = Service(u"i");
    TServicesApplication::Ajouter(a.get(), S_Defaut, 1, true);
    TServicesApplication::Ajouter(i.get(), S_OnIdle, 2, true);
    TServicesApplication::Arreter();
    EXPECT_FALSE(a->GetServiceActif());
    EXPECT_FALSE(i->GetServiceActif());
}

TEST_F(ServicesApplication, ReentranceIsRefusedAndOnceSwitchesOff) {
    auto a = Service(u"a");
    bool interne = true;
    a->action = [&](TServiceTrace& s) { interne = s.Invoquer(); };
    a->SetServiceActif(true);
    a->SetInvoquerUneSeuleFois(true);
    EXPECT_TRUE(a->Invoquer());
    EXPECT_FALSE(interne);
    EXPECT_EQ(g_traceServices, "a");
    EXPECT_FALSE(a->GetServiceActif());
}

TEST_F(ServicesApplication, AnExceptionLeavesTheServiceReadyForTheNextRun) {
    auto a = Service(u"a");
    a->action = [](TServiceTrace&) { throw Exception(u"échec"); };
    EXPECT_THROW(a->Invoquer(), Exception);
    a->action = nullptr;
    EXPECT_TRUE(a->Invoquer());
}

struct TRecepteurServices {
    IErreur* recu = nullptr;
    void Sur(IErreur* e) { recu = e; }
};

TEST_F(ServicesApplication, ErrorsGoToTheSubscribers) {
    auto a = Service(u"a");
    ComPtr<IErreur> erreur(new TErreur(u"échec de la vérification"));
    a->erreur = erreur;
    TRecepteurServices r;
    a->SurErreurService().Ajouter(Methode<&TRecepteurServices::Sur>(&r));
    a->Invoquer();
    EXPECT_EQ(r.recu, erreur.get());
}

} // namespace
