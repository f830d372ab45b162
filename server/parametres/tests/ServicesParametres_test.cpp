// The base-parameter services over a base holding the settings groups: each operation reaches
// its group's setter (a compound setting changed in one member), an unchanged value publishes
// nothing, and the interfaces keep their operations' order.

#include "data/settings/tests/ParametresEssai.h"
#include "server/parametres/ServicesParametres.h"
#include "transport/invocation/InfoServiceInvocable.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(essai_parametres::TLienEssai)

using namespace essai_parametres;

namespace {

// A base without tables holding the settings groups these services change.
class TBaseParametresServices : public TBaseXi {
public:
    TBaseParametresServices() : TBaseXi(0) {}
    void CreerParametres() override {
        for (TParametresBrv* p : std::initializer_list<TParametresBrv*>{
                 TachesAuto = new TParametresTachesAuto, Previsionnel = new TParametresPrevisionnel,
                 Impression = new TParametresImpression, GEP = new TParametresGEP,
                 Statistiques = new TParametresStatistiques}) {
            p->InitialiserValeurs();
            AjouterParametres(p);
        }
    }
    void CreerTables() override {}
    TParametresTachesAuto* TachesAuto = nullptr;
    TParametresPrevisionnel* Previsionnel = nullptr;
    TParametresImpression* Impression = nullptr;
    TParametresGEP* GEP = nullptr;
    TParametresStatistiques* Statistiques = nullptr;
};

class ServicesParametres : public ::testing::Test {
protected:
    void SetUp() override {
        Base = TBaseXi::Creer<TBaseParametresServices>();
        Base->SetListeServices(Liste.get());
        CreerServicesParametres(Liste.get(), Base.get());
        for (TParametresBrv* b : std::initializer_list<TParametresBrv*>{Base->TachesAuto, Base->Previsionnel}) {
            Liens.push_back(std::make_unique<TLienEssai>(b->Etiquette(), &Journal));
            b->SetPersistance(Liens.back().get());
        }
    }
    void TearDown() override {
        for (TParametresBrv* b : std::initializer_list<TParametresBrv*>{Base->TachesAuto, Base->Previsionnel})
            b->SetPersistance(nullptr);
        Liste->Vider();
    }

    THorlogeFixe Horloge;
    ComPtr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables()};
    std::unique_ptr<TBaseParametresServices> Base;
    std::vector<std::unique_ptr<TLienEssai>> Liens;
    std::vector<TEnregistrement> Journal;
};

TEST_F(ServicesParametres, AutomaticTasksReachTheirRecordOfTheChosenUse) {
    auto service = GetServiceParametresTachesAuto(Liste.get());
    ASSERT_TRUE(service);
    service->ModifierArchivageTlx(true, true, TypeOptionsArchivage{oaQuotidien, oaAChaqueOuverture}, 600, u"/arch", 4);
    const auto& a = Base->TachesAuto->Valeurs().ArchivageTlx;
    EXPECT_EQ(a[1], (TypeArchivageAutomatiqueTlx{true, {oaQuotidien, oaAChaqueOuverture}, 600, u"/arch", 4}));
    EXPECT_EQ(a[0], TParametresTachesAuto::InitialiserArchivageTlx());

    service->ModifierSauvegardeTlx(true, true, 3, u"/sauv", 2, EncodeDate(2025, 3, 1));
    service->ModifierSauvegardeCompteur(true, 3);
    const auto& s = Base->TachesAuto->Valeurs().SauvegardeTlx[1];
    EXPECT_EQ(s, (TypeParametresSauvegarde{true, 3, u"/sauv", 3, EncodeDate(2025, 3, 1)}));

    // The same values again: nothing published.
    const size_t publies = Journal.size();
    service->ModifierSauvegardeTlx(true, true, 3, u"/sauv", 3, EncodeDate(2025, 3, 1));
    EXPECT_EQ(Journal.size(), publies);

    service->ModifierExportationSocleEnt(false, true, TypeModificationsExportAutoVA{MEAVA_ABS}, true, false, 90, true,
                                         0.5, TSEP_VELTRANE);
    const auto& e = Base->TachesAuto->Valeurs().ExportSocleEnt[0];
    EXPECT_TRUE(e.Activer);
    EXPECT_EQ(e.TypeModif, TypeModificationsExportAutoVA{MEAVA_ABS});
    EXPECT_EQ(e.HeureExport, 90u);
    EXPECT_EQ(double(e.PeriodeExport), 0.5);
    EXPECT_EQ(e.SocleEntPartenaire, TSEP_VELTRANE);
}

TEST_F(ServicesParametres, ARefusedExportByProductIdentifierStoresNothing) {
    auto service = GetServiceParametresTachesAuto(Liste.get());
    const auto avant = Base->TachesAuto->Valeurs().InfoExportCasIdProduit;
    EXPECT_THROW(service->ModifierInfoExportCasIdProduit({true, DEIP_Aucun, u"R", u"", false}), Exception);
    EXPECT_EQ(Base->TachesAuto->Valeurs().InfoExportCasIdProduit, avant);
    // Not searching by product identifier: nothing to check.
    service->ModifierInfoExportCasIdProduit({false, DEIP_Kosmos, u"C", u"", false});
    EXPECT_EQ(Base->TachesAuto->Valeurs().InfoExportCasIdProduit.CodeRapprochement, u"C");
}

TEST_F(ServicesParametres, ForecastPreferencesChangeOneMemberAndTheOthersForward) {
    auto service = GetServiceParametresPrevisionnel(Liste.get());
    ASSERT_TRUE(service);
    service->ModifierColsMasqueesDesPreferences(TypeOptionsColService{ColServiceME});
    service->ModifierCalculParClassePrevDesPreferences(true);
    const auto& p = Base->Previsionnel->Valeurs();
    EXPECT_TRUE(p.Preferences.CalculParClassePrev);
    EXPECT_EQ(p.Preferences.ColsMasquees, TypeOptionsColService{ColServiceME});
    service->ModifierTotalDGH(12.5);
    service->ModifierNombreElevesParGroupeParDefaut(14);
    EXPECT_EQ(double(p.TotalDGH), 12.5);
    EXPECT_EQ(p.NombreElevesParGroupeParDefaut, 14u);

    GetServiceParametresGEP(Liste.get())->ModifierNumeroServiceGEPAGenerer(7);
    EXPECT_EQ(Base->GEP->NumeroServiceGEPAGenerer(), 7u);
    GetServiceParametresStatistiques(Liste.get())->ModifierCompterTrousAutourDPClasse(true);
    EXPECT_TRUE(Base->Statistiques->CompterTrousAutourDPClasse());
    GetServiceParametresImpression(Liste.get())->ModifierImpressionSeuilAlarmeSurNombrePages(40);
    EXPECT_EQ(Base->Impression->Valeurs().ImpressionSeuilAlarmeSurNombrePages, 40u);
    GetServiceGestionImportation(Liste.get())->VerouillerLeVerificateur();
}

TEST(ServicesParametresDeclares, OperationsKeepTheirWireNumbers) {
    struct TCas {
        const TDeclarationService& Declaration;
        int32_t Numero;
        const char16_t* Nom;
    };
    const TCas cas[] = {
        {IServiceParametresTachesAuto::Declaration(), 3, u"ModifierExportationVarenta"},
        {IServiceParametresTachesAuto::Declaration(), 7, u"ModifierArchivageTlx"},
        {IServiceParametresTachesAuto::Declaration(), 11, u"ModifierParametresExportAutoICAL"},
        {IServiceParametresPrevisionnel::Declaration(), 10, u"ModifierNombreElevesParGroupeParDefaut"},
        {IServiceParametresImpression::Declaration(), 7, u"ModifierParamImpBulletin"},
        {IServiceParametresGEP::Declaration(), 5, u"ModifierBaseCreeeAPartirDePROECO"},
        {IServiceParametresStatistiques::Declaration(), 4, u"ModifierCompterTrousAutourDPClasse"},
        {IServiceGestionImportation::Declaration(), 5, u"SupprimerLesArticlesOrphelins"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Nom));
        ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(c.Declaration));
        EXPECT_EQ(info->GetInfoMethodeDIndice(c.Numero)->FNom, c.Nom);
    }
    EXPECT_EQ(ComPtr<IInfoServiceInvocable>(new TInfoServiceInvocableAuto(IServiceParametresTachesAuto::Declaration()))
                  ->NombreMethodes(),
              12);
}

} // namespace
