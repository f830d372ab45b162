#include "foundation/objects/DictionnaireExtensions.h"
#include "storage/tests/BaseEssai.h"
#include "transport/base/InstanciateurBase.h"
#include "transport/invocation/Interlocuteurs.h"

#include <gtest/gtest.h>

namespace {

// The test base; a base of a remote server when created with a server name.
class TNetBaseInstanciateurEssai : public TNetBaseEssai {
public:
    using TNetBaseEssai::TNetBaseEssai;
    bool EstLocale() const override { return Locale; }
    bool Locale = true;
};

class TInstanciateurBaseEssai : public TCustomInstanciateurBase {
public:
    using TCustomInstanciateurBase::TCustomInstanciateurBase;
    void CreerBase(const String& ANomServeur, std::unique_ptr<TBaseXi>& ABaseXi,
                   std::unique_ptr<TNetBase>& ANetBase) override {
        std::unique_ptr<TBaseXiEssai> base = TBaseXi::Creer<TBaseXiEssai>();
        auto net = TNetBase::Creer<TNetBaseInstanciateurEssai>(0, &Invocateurs, this, TypeModesNetBase{}, base.get());
        net->Locale = ANomServeur.empty();
        ABaseXi = std::move(base);
        ANetBase = std::move(net);
    }
    void CreerFichier(TNetBase* ANetBase, ComPtr<IFichierNetBase>& AFichier) override {
        AFichier = ComPtr<IFichierNetBase>(new TFichierNetBase(ANetBase, nullptr, u".tlx"));
    }
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override {
        AListe = TListeNetFormatterClass::Creer<TListeNetFormatterClassBrv>();
    }
    TGestionnaireInvocateursMultiples Invocateurs;
};

// A base made by an instantiator, with its own list of service proxies; closed at the end.
struct TBaseInstanciateurEssai {
    TBaseInstanciateurEssai(TInstanciateurBaseEssai& AInstanciateur, const String& AServeur = String()) {
        AInstanciateur.CreerBase(AServeur, BaseXi, Net);
        Net->SetListeServicesPropre(&Liste);
    }
    ~TBaseInstanciateurEssai() {
        if (Net) Net->Fermer(false);
    }
    void Ouvrir(const String& ANom) {
        Net->SetListeServicesPropre(&Liste);
        Net->CreerFichier(ANom, {}, nullptr);
    }

    TListeProxiesServicesInvocables Liste;
    std::unique_ptr<TBaseXi> BaseXi;
    std::unique_ptr<TNetBase> Net;
};

class InstanciateurBase : public ::testing::Test {
protected:
    void SetUp() override {
        Registre->Ajouter({1}, Local.get());
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    }
    IInterface* ContexteLocal() {
        ComPtr<IInterface> contexte;
        Local->GetContexte(contexte);
        return contexte.get();
    }
    bool ListeSurLocal(TListeProxiesServicesInvocables& AListe) {
        try {
            return Local->GetListeProxies(AListe.IdentifiantReseau()) == &AListe;
        } catch (const Exception&) {
            return false;
        }
    }

    TDossierEssai Dossier;
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    ComPtr<TInterlocuteur> Local{new TInterlocuteur(1, nullptr)};
};

} // namespace

// A local base is published once opened: its proxies and its context go to the local
// interlocutor. A second base must wait until the first is closed.
TEST_F(InstanciateurBase, OneBaseAtATimeIsPublished) {
    TInstanciateurBaseEssai instanciateur(true);
    TBaseInstanciateurEssai un(instanciateur), deux(instanciateur);
    EXPECT_EQ(instanciateur.GetBasePubliee(), nullptr);
    un.Ouvrir(Dossier.Nom("un.tlx"));
    EXPECT_EQ(instanciateur.GetBasePubliee(), un.Net.get());
    EXPECT_EQ(ContexteLocal(), static_cast<IInterface*>(un.Net->Contexte()));
    EXPECT_TRUE(ListeSurLocal(un.Liste));
    instanciateur.Publier(un.Net.get()); // the same base: nothing
    EXPECT_TRUE(ListeSurLocal(un.Liste));

    try {
        instanciateur.Publier(deux.Net.get());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Impossible de publier deux bases");
    }
    // Opening the second fails and leaves the first published.
    EXPECT_THROW(deux.Ouvrir(Dossier.Nom("deux.tlx")), Exception);
    EXPECT_FALSE(deux.Net->EstChargee());
    EXPECT_EQ(instanciateur.GetBasePubliee(), un.Net.get());
    EXPECT_EQ(ContexteLocal(), static_cast<IInterface*>(un.Net->Contexte()));
    EXPECT_FALSE(ListeSurLocal(deux.Liste));

    un.Net->Fermer(false);
    EXPECT_EQ(instanciateur.GetBasePubliee(), nullptr);
    EXPECT_EQ(ContexteLocal(), nullptr);
    EXPECT_FALSE(ListeSurLocal(un.Liste));
    deux.Ouvrir(Dossier.Nom("deux.tlx"));
    EXPECT_EQ(instanciateur.GetBasePubliee(), deux.Net.get());
    EXPECT_TRUE(ListeSurLocal(deux.Liste));
}

TEST_F(InstanciateurBase, UnpublishingWithNothingPublishedClearsTheInterlocutorsContext) {
    TInstanciateurBaseEssai instanciateur(true);
    ComPtr<IContexteSerialisation> contexte(new TContexteSerialisation);
    Local->SetContexte(contexte.get());
    instanciateur.Publier(nullptr);
    EXPECT_EQ(ContexteLocal(), nullptr);
    EXPECT_EQ(instanciateur.GetBasePubliee(), nullptr);
}

// Without the proxies flag only the context is given; the base of a remote server is never
// published.
TEST_F(InstanciateurBase, TheFlagKeepsTheProxiesAndARemoteBaseIsNotPublished) {
    TInstanciateurBaseEssai instanciateur(false);
    {
        TBaseInstanciateurEssai locale(instanciateur);
        locale.Ouvrir(Dossier.Nom("locale.tlx"));
        EXPECT_EQ(instanciateur.GetBasePubliee(), locale.Net.get());
        EXPECT_EQ(ContexteLocal(), static_cast<IInterface*>(locale.Net->Contexte()));
        EXPECT_FALSE(ListeSurLocal(locale.Liste));
    }
    EXPECT_EQ(instanciateur.GetBasePubliee(), nullptr);
    TBaseInstanciateurEssai distante(instanciateur, u"serveur");
    distante.Ouvrir(Dossier.Nom("distante.tlx"));
    EXPECT_TRUE(distante.Net->EstChargee());
    EXPECT_EQ(instanciateur.GetBasePubliee(), nullptr);
    EXPECT_EQ(ContexteLocal(), nullptr);
}

// What every product's base gets unless its instantiator says otherwise.
TEST_F(InstanciateurBase, DefaultsOfTheCustomisation) {
    TInstanciateurBaseEssai instanciateur(true);
    TBaseInstanciateurEssai base(instanciateur);
    TModesOuvertureFichier modes;
    instanciateur.GetModesOuverture(base.Net.get(), modes);
    EXPECT_EQ(modes, TModesOuvertureFichier{2});
    std::vector<ComPtr<IListePatcheursNetBase>> patcheurs(1);
    instanciateur.GetPatcheurs(base.Net.get(), patcheurs);
    EXPECT_TRUE(patcheurs.empty());
    EXPECT_EQ(instanciateur.CreerVerificateur(base.BaseXi.get()), nullptr);

    // The context names the net base and its base of tables, and answers a stored block's name
    // with the block even over an object registered under that name.
    IContexteSerialisation* contexte = base.Net->Contexte();
    ASSERT_TRUE(ObjetDe<TContexteSerialisationNetBase>(contexte));
    EXPECT_EQ(contexte->GetObjet(u"NetBase"), base.Net.get());
    EXPECT_EQ(contexte->GetObjet(u"BaseXi"), base.BaseXi.get());
    base.Net->CreerFichier(Dossier.Nom("defauts.tlx"), {}, nullptr);
    TObject autre;
    contexte->SetObjet(u"ARTICLES", &autre);
    EXPECT_EQ(contexte->GetObjet(u"ARTICLES"), base.Net->GetNetDonneeParNom(u"ARTICLES"));
    EXPECT_NE(contexte->GetObjet(u"ARTICLES"), nullptr);
    EXPECT_THROW(contexte->GetObjet(u"netbase"), EListError);
}
