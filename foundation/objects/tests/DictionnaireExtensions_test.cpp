#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/GestionSkin.h"
#include "foundation/objects/InformationApplication.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/objects/MonsieurFiche.h"
#include "foundation/product/OptionsLibrairies.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr TGUID G1 = TGUID::Parse("{00000001-0000-0000-0000-000000000000}");
constexpr TGUID G2 = TGUID::Parse("{00000002-0000-0000-0000-000000000000}");
constexpr TGUID G3 = TGUID::Parse("{00000003-0000-0000-0000-000000000000}");

int g_detruitsDictionnaireExtensions = 0;

class TService : public TObjetInterfacable,
                 public virtual IInformationApplication,
                 public virtual IJournauxEvenements {
    TLX_CLASS(TService, TObjetInterfacable)
    TLX_INTERFACES(IInformationApplication, IJournauxEvenements)
public:
    TService() : TObjetInterfacable(true) {}
    ~TService() override { ++g_detruitsDictionnaireExtensions; }

    TypeInfoBaseTypeApplication GetGenreProgramme() override { return IBTA_NonDefini; }
    TypeVersion GetVersion() override { return {}; }
    String GetNomProduitCourt() override { return {}; }
    String GetNomProduitLong() override { return {}; }
    String GetTitre() override { return {}; }
    String GetTexteVersion(int32_t, uint32_t) override { return {}; }
    String TexteVersion(const TypeVersion&, int32_t, uint32_t) override { return {}; }
    String TexteVersionProduit(const TypeVersion&, int32_t, TypeInfoBaseTypeApplication, TypeProduitVeltrane,
                               uint32_t) override {
        return {};
    }
    int32_t VersionMajeureVoisine(TypeProduitVeltrane, int32_t, int32_t) override { return 0; }
    String GetNomApplication() override { return {}; }
    String GetSousRepertoire() override { return {}; }
    String GetAnnee() override { return {}; }
    String GetCodeLangue() override { return {}; }
    TypeProduitVeltrane GetProduit() override { return PVQ_NONASSIGNE; }
    bool GetDrapeau() override { return false; }
    void GetRepertoire(int32_t, int32_t, String&, bool) override {}

    void Initialiser() override {}
    void Ecrire(const String&, const String&, const String&, const String&, uint32_t) override {}
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t,
                          uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>&) override {}
    void GetNomFichier(uint8_t, String&) override {}
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
};
TLX_CLASS_IMPL(TService)

class Extensions : public ::testing::Test {
protected:
    void SetUp() override {
        g_detruitsDictionnaireExtensions = 0;
        TSingletonDictionnaireExtensions::ViderExtensions();
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::ViderExtensions();
        OptionsLibrairies.Extensions.VerifierComptageReference = false;
    }
};

TEST_F(Extensions, RegisteredObjectIsFoundUntilRemoved) {
    auto* service = new TService;
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       static_cast<IInformationApplication*>(service));
    EXPECT_EQ(service->CompteurReferences(), 1);
    ComPtr<IInterface> trouve = TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID);
    EXPECT_TRUE(MemeObjet(trouve.get(), static_cast<IInformationApplication*>(service)));
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G1));
    trouve = nullptr;

    EXPECT_TRUE(GetInformationApplication());
    EXPECT_FALSE(GetGestionSkin());
    EXPECT_FALSE(GetMonsieurFiche());
    ComPtr<IJournauxEvenements> journaux;
    EXPECT_FALSE(TrouverJournauxEvenements(journaux));

    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    EXPECT_EQ(g_detruitsDictionnaireExtensions, 1);
    EXPECT_FALSE(GetInformationApplication());
    TSingletonDictionnaireExtensions::SupprimerExtension(
        IInformationApplication::IID); // nothing left: nothing
}

TEST_F(Extensions, DuplicateIsRefusedAndTheFirstKept) {
    ComPtr<IInformationApplication> premier(new TService), second(new TService);
    TSingletonDictionnaireExtensions::AjouterExtension(G1, premier.get());
    try {
        TSingletonDictionnaireExtensions::AjouterExtension(G1, second.get());
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), u"Doublons non autorisés");
    }
    EXPECT_TRUE(MemeObjet(TSingletonDictionnaireExtensions::GetExtension(G1).get(), premier.get()));

    // Under several GUIDs, a duplicate stops at its GUID.
    TSingletonDictionnaireExtensions::AjouterExtension(G3, premier.get());
    EXPECT_THROW(
        TSingletonDictionnaireExtensions::AjouterExtension({G2, G3, IJournauxEvenements::IID}, second.get()),
        EListError);
    EXPECT_TRUE(MemeObjet(TSingletonDictionnaireExtensions::GetExtension(G2).get(), second.get()));
    EXPECT_FALSE(GetJournauxEvenements());
}

TEST_F(Extensions, RemovingOneGuidUnregistersTheObjectUnderAllOfThem) {
    for (bool verifier : {false, true}) {
        SCOPED_TRACE(verifier);
        OptionsLibrairies.Extensions.VerifierComptageReference = verifier;
        g_detruitsDictionnaireExtensions = 0;
        auto* service = new TService;
        IInterface* i = static_cast<IInformationApplication*>(service);
        TSingletonDictionnaireExtensions::AjouterExtension({G1, G2, IJournauxEvenements::IID}, i);
        ComPtr<IInterface> autre(new TService);
        TSingletonDictionnaireExtensions::AjouterExtension(G3, autre.get());
        EXPECT_EQ(service->CompteurReferences(), 3);

        ComPtr<IJournauxEvenements> journaux;
        EXPECT_TRUE(TrouverJournauxEvenements(journaux));
        journaux = nullptr;

        TSingletonDictionnaireExtensions::SupprimerExtension(G2);
        EXPECT_EQ(g_detruitsDictionnaireExtensions, 1); // released once per registration, hence freed
        for (const TGUID& g : {G1, G2, IJournauxEvenements::IID})
            EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(g));
        EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(G3));
        TSingletonDictionnaireExtensions::ViderExtensions();
    }
}

TEST_F(Extensions, OtherThreadsFindNothing) {
    ComPtr<IInformationApplication> service(new TService);
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, service.get());
    bool trouve = true, trouveParAcces = true;
    std::thread([&] {
        trouve = bool(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
        trouveParAcces = bool(GetInformationApplication());
    }).join();
    EXPECT_FALSE(trouve);
    EXPECT_FALSE(trouveParAcces);
    EXPECT_TRUE(GetInformationApplication());
}

TEST_F(Extensions, FormattedListOfClassNames) {
    TDictionnaireExtensions d;
    EXPECT_EQ(d.FormatterExtensions(), u"");
    ComPtr<IInformationApplication> service(new TService);
    d.AjouterExtension(G1, service.get());
    EXPECT_EQ(d.FormatterExtensions(), u"\"TService\"");
    d.AjouterExtension(G2, service.get());
    EXPECT_EQ(d.FormatterExtensions(), u"\"TService\", \"TService\"");
}

TEST_F(Extensions, FinaliserFreesTheLocatorAndItsObjects) {
    TSingletonDictionnaireExtensions::AjouterExtension(G1,
                                                       static_cast<IInformationApplication*>(new TService));
    TSingletonDictionnaireExtensions::Finaliser();
    EXPECT_EQ(g_detruitsDictionnaireExtensions, 1);
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G1)); // a new, empty locator
}

} // namespace
