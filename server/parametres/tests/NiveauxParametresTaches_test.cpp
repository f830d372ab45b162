// The levels of the automatic-task settings over logged-in connections: a modifying user sets
// the backups, but the automatic exports, their targets and the calendars only an administrator;
// a refused call never reaches the settings.

#include "server/core/tests/ServeurEssai.h"
#include "server/parametres/ServicesParametresDeclares.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// Stands for the settings service: notes which operations ran.
class TAppelsParametresTaches : public TObjetInterfacable, public virtual IConcentrateurAppels {
public:
    TAppelsParametresTaches() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IConcentrateurAppels>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void Invoquer(int32_t ANumero, TCadreAppel) override { Appels.push_back(ANumero); }
    std::vector<int32_t> Appels;
};

class NiveauxParametresTaches : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        Implementation.reset(IServiceParametresTachesAuto::Declaration().CreerSouche(&Appels));
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceParametresTachesAuto::Declaration()));
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetService(Implementation.get());
        Liste.AjouterProxy(proxy.get());
    }
    void TearDown() override {
        ServeurEssai::TearDown();
        Liste.Vider();
        Implementation.reset();
    }
    ComPtr<IServiceParametresTachesAuto> Distant(TClientServeurEssai& AClient) {
        return DistantServeur<IServiceParametresTachesAuto>(AClient);
    }

    TAppelsParametresTaches Appels;
    std::unique_ptr<TSoucheService> Implementation;
};

} // namespace

TEST_F(NiveauxParametresTaches, OnlyAnAdministratorSetsTheAutomaticExports) {
    using I = IServiceParametresTachesAuto;
    const std::vector<std::pair<int32_t, std::function<void(I&)>>> exports = {
        {I::kNumero_ModifierExportationVarenta,
         [](I& s) { s.ModifierExportationVarenta(true, true, {}, false, false, 480, true, 1.0); }},
        {I::kNumero_ModifierExportationSocleEnt,
         [](I& s) { s.ModifierExportationSocleEnt(true, true, {}, false, false, 480, true, 1.0, TSEP_Aucun); }},
        {I::kNumero_ModifierInfoExportCasIdProduit, [](I& s) { s.ModifierInfoExportCasIdProduit({}); }},
        {I::kNumero_ModifierParametresExportAutoICAL,
         [](I& s) { s.ModifierParametresExportAutoICAL(teiCal_Classe, TypeParametresExportAutoICal{}); }},
    };
    TClientServeurEssai& marie = NouveauClient();
    ASSERT_EQ(marie.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    Distant(marie)->ModifierSauvegardeCompteur(true, 3);
    EXPECT_EQ(Appels.Appels, std::vector<int32_t>{I::kNumero_ModifierSauvegardeCompteur});
    for (const auto& [numero, appel] : exports) {
        SCOPED_TRACE(numero);
        EXPECT_THROW(appel(*Distant(marie)), Exception);
    }
    EXPECT_EQ(Appels.Appels.size(), 1u);

    TClientServeurEssai& anne = NouveauClient();
    ASSERT_EQ(anne.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    for (const auto& [numero, appel] : exports) {
        appel(*Distant(anne));
        EXPECT_EQ(Appels.Appels.back(), numero);
    }
    EXPECT_EQ(Appels.Appels.size(), 5u);
}
