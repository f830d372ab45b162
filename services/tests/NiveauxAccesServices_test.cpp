// The levels a school base's declared services carry, checked by the server over logged-in
// connections: a consulting user reads but may not modify, a modifying user modifies but may not
// administer; a refused call never reaches the service.

#include "declarations/pupils/ServicesEleves.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "server/core/tests/ServeurEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// Stands for the services' implementations: notes which operations ran.
class TAppelsNiveauxEssai : public TObjetInterfacable, public virtual IConcentrateurAppels {
public:
    TAppelsNiveauxEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IConcentrateurAppels>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(int32_t ANumero, TCadreAppel) override { Appels.push_back(ANumero); }
    std::vector<int32_t> Appels;
};

class NiveauxAccesServices : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        for (const TDeclarationService* d : {&IServicePhotoEleve::Declaration(), &IServiceEleveHistorique::Declaration(),
                                             &IServiceAuthentifiant::Declaration()}) {
            Implementations.emplace_back(d->CreerSouche(&Appels));
            ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(*d));
            ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
            proxy->SetService(Implementations.back().get());
            Liste.AjouterProxy(proxy.get());
        }
    }
    void TearDown() override {
        ServeurEssai::TearDown();
        // The list's proxies hold the implementations, which go before it.
        Liste.Vider();
        Implementations.clear();
    }
    template <class I>
    ComPtr<I> Distant(TClientServeurEssai& AClient) {
        return DistantServeur<I>(AClient);
    }

    TAppelsNiveauxEssai Appels;
    std::vector<std::unique_ptr<TSoucheService>> Implementations;
};

} // namespace

TEST_F(NiveauxAccesServices, AConsultingUserReadsButDoesNotModify) {
    TClientServeurEssai& paul = NouveauClient();
    ASSERT_EQ(paul.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    TFluxSerialisable* photo = nullptr;
    Distant<IServicePhotoEleve>(paul)->LirePhotoEleve(4, photo);
    EXPECT_EQ(photo, nullptr);
    EXPECT_EQ(Appels.Appels, std::vector<int32_t>{IServicePhotoEleve::kNumero_LirePhotoEleve});
    EXPECT_THROW(Distant<IServiceEleveHistorique>(paul)->Supprimer(3), Exception);
    EXPECT_EQ(Appels.Appels.size(), 1u);
}

TEST_F(NiveauxAccesServices, AModifyingUserModifiesButDoesNotAdminister) {
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant<IServiceEleveHistorique>(marie)->Supprimer(3);
    EXPECT_EQ(Appels.Appels, std::vector<int32_t>{IServiceEleveHistorique::kNumero_Supprimer});
    EXPECT_THROW(Distant<IServiceAuthentifiant>(marie)->Supprimer(5), Exception);
    EXPECT_EQ(Appels.Appels.size(), 1u);
    // The same operation for an administrator of the server.
    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Distant<IServiceAuthentifiant>(anne)->Supprimer(5);
    EXPECT_EQ(Appels.Appels.back(), IServiceAuthentifiant::kNumero_Supprimer);
}
