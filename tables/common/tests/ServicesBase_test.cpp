#include "tables/common/ExceptionsServices.h"
#include "tables/common/PartenairesENT.h"
#include "tables/common/ServicesBase.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The services of the base: each call is noted; Reponse decides what the array operations
// hand back, Refuser makes every call raise.
class TServicesEssai : public TObjetInterfacable,
                       public virtual IListeServicesInvocables,
                       public virtual IServiceEtablissementBase,
                       public virtual IServiceInformationBase {
    TLX_CLASS(TServicesEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeServicesInvocables, IServiceEtablissementBase, IServiceInformationBase)
public:
    TServicesEssai() : TObjetInterfacable(false) {}

    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = nullptr;
        if (AGuid == IServiceEtablissementBase::IID || AGuid == IServiceInformationBase::IID)
            AService = ComPtr<IInterface>(static_cast<IServiceEtablissementBase*>(this));
    }

    void Noter(const char16_t* AAppel) {
        Appels.push_back(AAppel);
        if (Refuser) throw EArgumentInvalide(u"refusé");
    }

    void Creer(TypeRangEtablissement, const String&, const String&, uint32_t& N) override {
        Noter(u"Creer");
        N = 7;
    }
    void ModifierRang(uint32_t, TypeRangEtablissement) override { Noter(u"ModifierRang"); }
    void ModifierSensible(uint32_t, bool) override { Noter(u"ModifierSensible"); }
    void ModifierNumeroRNESconet(uint32_t, const String&) override { Noter(u"ModifierNumeroRNESconet"); }
    void ModifierDateFichiersSconet(uint32_t, const TDateTime&) override { Noter(u"ModifierDateFichiersSconet"); }
    void ModifierAnneeScolaireSconet(uint32_t, int32_t) override { Noter(u"ModifierAnneeScolaireSconet"); }
    void ModifierMotDePasseSynchroSconetEnHexa(uint32_t, const String&) override { Noter(u"MotDePasse"); }
    void ModifierInfosSynchroSconet(uint32_t, const TByteDynArray&, const String&, const String&) override {
        Noter(u"InfosSynchro");
    }
    void ModifierOrigineConstruction(uint32_t, TypeOrigineConstruction) override {
        Noter(u"ModifierOrigineConstruction");
    }
    ComPtr<IResultat> ModifierOrigineConstructionTableau(std::span<const uint32_t>, TypeOrigineConstruction,
                                                         TypeOptionOperationTableau AOption) override {
        Noter(u"ModifierOrigineConstructionTableau");
        Options.push_back(AOption);
        return Reponse;
    }
    void ModifierCheminExportVarenta(uint32_t, const String&) override {
        Noter(u"ModifierCheminExportVarenta");
    }
    void ModifierNumeroHebergement(uint32_t, const String&) override { Noter(u"ModifierNumeroHebergement"); }
    void ModifierCheminExportSocleEnt(uint32_t, const String&) override {
        Noter(u"ModifierCheminExportSocleEnt");
    }
    void ModifierEtablissement(uint32_t, uint32_t) override { Noter(u"ModifierEtablissement"); }
    void ModifierEnteteParDefaut(uint32_t, uint32_t) override { Noter(u"ModifierEnteteParDefaut"); }
    ComPtr<IResultat> ModifierEnteteParDefautTableau(std::span<const uint32_t>, uint32_t,
                                                     TypeOptionOperationTableau) override {
        Noter(u"ModifierEnteteParDefautTableau");
        return Reponse;
    }
    void Supprimer(uint32_t) override { Noter(u"Supprimer"); }

    void CreerSurModele(TypeInformationBase&, bool AVraiment, uint32_t&) override {
        Noter(AVraiment ? u"CreerSurModele vraiment" : u"CreerSurModele");
    }
    void Creer(TypeInfoBaseOperation, uint32_t&) override { Noter(u"Creer information"); }
    void CreerEnErreur(TypeInfoBaseOperation, uint32_t&) override { Noter(u"CreerEnErreur"); }
    void ModifierResultatOperation(uint32_t, TypeInfoBaseResultatOperation) override { Noter(u"Resultat"); }
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override {
        Noter(u"SupprimerTableau");
        return Reponse;
    }
    ComPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
        Noter(u"SupprimerToutes");
        Options.push_back(AOption);
        return Reponse;
    }

    std::vector<String> Appels;
    std::vector<TypeOptionOperationTableau> Options;
    ComPtr<IResultat> Reponse;
    bool Refuser = false;
};
TLX_CLASS_IMPL(TServicesEssai)

class TBaseVide : public TBaseXi {
    TLX_CLASS(TBaseVide, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    void CreerTables() override {}
};
TLX_CLASS_IMPL(TBaseVide)

// Base 3, in service, bound to the test services.
class ServicesBase : public ::testing::Test {
protected:
    void SetUp() override {
        Base->SetListeServices(&Services);
        EnService.emplace(Base.get(), 3);
    }
    void TearDown() override { EnService.reset(); }

    TServicesEssai Services;
    std::unique_ptr<TBaseVide> Base = TBaseXi::Creer<TBaseVide>(3);
    std::optional<TBaseEnServiceEssai> EnService;
};

TEST_F(ServicesBase, TheTypedGettersFindTheServicesOfAList) {
    EXPECT_EQ(GetServiceEtablissementBase(&Services).get(),
              static_cast<IServiceEtablissementBase*>(&Services));
    EXPECT_TRUE(GetServiceInformationBase(&Services));
    EXPECT_FALSE(GetServiceParametresConfiguration(&Services));
    EXPECT_FALSE(GetServiceIntegriteEtablissement(nullptr));
}

TEST_F(ServicesBase, ACallAnswersWhetherTheServiceOfTheBaseInServiceReturned) {
    EXPECT_TRUE(CreerEtablissementBase(Et_Principal, u"Lycée", u"0350001A"));
    EXPECT_TRUE(ModifierSensibleEtablissementBase(1, true));
    TypeInformationBase information{};
    uint32_t numero = 0;
    EXPECT_TRUE(CreerInformationBaseSurModele(information, numero));
    EXPECT_TRUE(CreerInformationBase(IBO_Fusion, true));
    EXPECT_TRUE(CreerInformationBase(IBO_Fusion, false));
    EXPECT_EQ(Services.Appels, (std::vector<String>{u"Creer", u"ModifierSensible", u"CreerSurModele vraiment",
                                                    u"CreerEnErreur", u"Creer information"}));

    Services.Refuser = true;
    EXPECT_FALSE(SupprimerEtablissementBase(1));
    EXPECT_FALSE(CreerInformationBase(IBO_Fusion, false));
    Services.Refuser = false;

    SetNumeroBaseCourante(4); // no base there
    EXPECT_FALSE(ModifierRangEtablissementBase(1, Et_Secondaire));
}

TEST_F(ServicesBase, AnArrayCallFailsWhenItsResultIsAnError) {
    const uint32_t numeros[] = {1, 2};
    EXPECT_TRUE(ModifierOrigineConstructionEtablissementsBase({}, OC_GEP));
    EXPECT_TRUE(Services.Appels.empty());

    EXPECT_TRUE(ModifierOrigineConstructionEtablissementsBase(numeros, OC_GEP));
    EXPECT_TRUE(SupprimerToutesInformationsBase());
    Services.Reponse = ComPtr<IResultat>(new TResultat);
    EXPECT_TRUE(SupprimerToutesInformationsBase());
    Services.Reponse = ComPtr<IResultat>(new TErreur(u"refus"));
    EXPECT_FALSE(SupprimerToutesInformationsBase());
    EXPECT_FALSE(ModifierOrigineConstructionEtablissementsBase(numeros, OC_GEP));
    for (TypeOptionOperationTableau option : Services.Options) EXPECT_EQ(option, OOT_ContinuerSiErreur);
}

// A base with its establishments.
class TBaseEtablissementsEssai : public TBaseXi {
    TLX_CLASS(TBaseEtablissementsEssai, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    void CreerTables() override {
        AjouterTable(Entetes = new TXiEntete);
        AjouterTable(Etablissements = new TXiEtablissement(nullptr, nullptr, nullptr));
        AjouterTable(EtablissementsBase = new TXiEtablissementBase(Entetes, Etablissements));
    }
    // Adds a base establishment of that origin on a new directory entry.
    uint32_t AjouterEtablissementBase(TypeRangEtablissement ARang, TypeOrigineConstruction AOrigine) {
        TypeEtablissement entree{};
        entree.Nom = u"Lycée";
        TypeEtablissementBase e;
        EtablissementsBase->InitialiserArticle(&e);
        e.Rang = ARang;
        e.OrigineConstruction = AOrigine;
        e.NumeroEtablissement = Etablissements->CreerArticle(entree);
        return EtablissementsBase->CreerArticle(e);
    }

    TXiEntete* Entetes = nullptr;
    TXiEtablissement* Etablissements = nullptr;
    TXiEtablissementBase* EtablissementsBase = nullptr;
};
TLX_CLASS_IMPL(TBaseEtablissementsEssai)

// The directory service of that base: creations and deletions go to its table.
class TAnnuaireEssai : public TObjetInterfacable,
                       public virtual IListeServicesInvocables,
                       public virtual IServiceEtablissement {
    TLX_CLASS(TAnnuaireEssai, TObjetInterfacable)
    TLX_INTERFACES(IListeServicesInvocables, IServiceEtablissement)
public:
    explicit TAnnuaireEssai(TXiEtablissement* AEtablissements)
        : TObjetInterfacable(false), Etablissements(AEtablissements) {}

    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IServiceEtablissement::IID ? ComPtr<IInterface>(static_cast<IServiceEtablissement*>(this))
                                                       : nullptr;
    }
    void Creer(const String& ANom, const String& ANumeroRNE, const TypeUtilisationsEtablissement& AUtilisation,
               uint32_t& ANumeroCree) override {
        TypeEtablissement entree{0, ANom, u"", u"", AUtilisation, 0, 0, ANumeroRNE, u"", 0, SE_Public};
        ANumeroCree = Etablissements->CreerArticle(entree); // raises for a number already given
    }
    void CreerSurModele(TypeEtablissement&, uint32_t&) override {}
    void ModifierSurModele(uint32_t, const TypeEtablissement&) override {}
    void ModifierNom(uint32_t, const String&) override { ++Modifications; }
    void ModifierAbreviation(uint32_t, const String&) override {}
    void ModifierSigle(uint32_t, const String&) override {}
    void ModifierGenreEtablissement(uint32_t, uint32_t) override {}
    void ModifierAcademie(uint32_t, const String&) override {}
    void ModifierZone(uint32_t, uint32_t) override {}
    void ModifierStatut(uint32_t, TypeStatutEtablissement) override {}
    void ModifierUtilisation(uint32_t, const TypeUtilisationsEtablissement&) override {}
    void ModifierNumeroRNE(uint32_t, const String&) override {}
    void ModifierCoordonnees(uint32_t, const TypeCoordonneesEtablissement&) override { ++Modifications; }
    void ModifierAdresse1(uint32_t, const String&) override {}
    void ModifierAdresse2(uint32_t, const String&) override {}
    void ModifierAdresse3(uint32_t, const String&) override {}
    void ModifierAdresse4(uint32_t, const String&) override {}
    void ModifierCodePostal(uint32_t, const String&) override {}
    void ModifierVille(uint32_t, uint32_t) override {}
    void ModifierDepartement(uint32_t, uint32_t) override {}
    void ModifierPays(uint32_t, uint32_t) override {}
    void ModifierTelSecretariat(uint32_t, const String&) override {}
    void ModifierTelScolarite(uint32_t, const String&) override {}
    void ModifierFax(uint32_t, const String&) override {}
    void ModifierEmail(uint32_t, const String&, bool) override {}
    void ModifierSiteInternet(uint32_t, const String&) override {}
    void Supprimer(uint32_t ANumero) override { Etablissements->Supprimer(ANumero); }
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) override {
        return nullptr;
    }

    TXiEtablissement* Etablissements;
    int Modifications = 0;
};
TLX_CLASS_IMPL(TAnnuaireEssai)

// The base at number 3, in service, with its principal header.
class EtablissementsEnService : public ::testing::Test {
protected:
    void SetUp() override {
        Base->SetListeServices(&Annuaire);
        Base->Entetes->TrouverOuCreerEntetePrincipal(false);
        EnService.emplace(Base.get(), 3);
    }
    void TearDown() override { EnService.reset(); }

    std::unique_ptr<TBaseEtablissementsEssai> Base = TBaseXi::Creer<TBaseEtablissementsEssai>(3);
    TAnnuaireEssai Annuaire{Base->Etablissements};
    std::optional<TBaseEnServiceEssai> EnService;
};

TEST_F(EtablissementsEnService, TheEstablishmentToProcessAndTheEstablishmentsOfTheBase) {
    EXPECT_FALSE(EstBaseMultiEtablissement());
    EXPECT_EQ(GetOrigineConstructionBase(), OC_NouvelleBase);
    const uint32_t principal = Base->AjouterEtablissementBase(Et_Principal, OC_GEP);
    EXPECT_FALSE(EstBaseMultiEtablissement());
    EXPECT_EQ(GetOrigineConstructionBase(), OC_GEP);
    // Computed once, then kept: the base was built from the GEP files.
    EXPECT_EQ(NomLogicielAdministratif(0), u"GEP");
    EXPECT_EQ(NomLogicielAdministratif(1), u"GEP");
    const uint32_t secondaire = Base->AjouterEtablissementBase(Et_Secondaire, OC_STSWEB);
    EXPECT_TRUE(EstBaseMultiEtablissement());
    EXPECT_EQ(GetOrigineConstructionBase(), OC_GEP);
    TypeEtablissementBase e;
    Base->EtablissementsBase->LireArticle(principal, e);
    e.OrigineConstruction = OC_NouvelleBase;
    Base->EtablissementsBase->ModifierArticle(principal, e);
    EXPECT_EQ(NomLogicielAdministratif(0), u"GEP");
    // Until an import that rebuilt the principal establishment asks for them again.
    RafraichirNomsLogicielsAdministratifs();
    EXPECT_EQ(NomLogicielAdministratif(0), u"STSWEB");
    EXPECT_EQ(NomLogicielAdministratif(1), u"SIECLE");

    EXPECT_EQ(GetEtablissementATraiter(), 0u);
    EXPECT_TRUE(SetEtablissementATraiter(secondaire));
    EXPECT_FALSE(SetEtablissementATraiter(secondaire + 1)); // not an establishment of the base
    EXPECT_FALSE(SetEtablissementATraiter(0));
    EXPECT_EQ(GetEtablissementATraiter(), secondaire);

    SetNumeroBaseCourante(4); // no base in service
    EXPECT_FALSE(EstBaseMultiEtablissement());
    EXPECT_EQ(GetOrigineConstructionBase(), OC_NouvelleBase);
    EXPECT_FALSE(SetEtablissementATraiter(principal));
    EXPECT_EQ(GetEtablissementATraiter(), secondaire);
    SetNumeroBaseCourante(3);
    EXPECT_TRUE(SetEtablissementATraiter(principal));
}

TEST_F(EtablissementsEnService, ACreatedEstablishmentBecomesTheCurrentEntry) {
    EXPECT_TRUE(CreerEtablissement(u"Collège", u"0350001A", TypeUtilisationsEtablissement{UE_Eleve}));
    const uint32_t cree = Base->Etablissements->ChercherParRNE(u"0350001A");
    EXPECT_NE(cree, 0u);
    EXPECT_EQ(Base->Etablissements->GestionCourant()->NumeroArticleCourant(), cree);
    // A call that raises answers False and changes no current article.
    EXPECT_FALSE(CreerEtablissement(u"Autre", u"0350001A", TypeUtilisationsEtablissement{}));
    EXPECT_EQ(Base->Etablissements->GestionCourant()->NumeroArticleCourant(), cree);
    EXPECT_TRUE(ModifierNomEtablissement(cree, u"Collège Jean Moulin"));
    EXPECT_TRUE(ModifierCoordonneesEtablissement(cree, TypeCoordonneesEtablissement{}));
    EXPECT_EQ(Annuaire.Modifications, 2);
    EXPECT_TRUE(SupprimerEtablissement(cree));
    EXPECT_FALSE(SupprimerEtablissement(cree));
    EXPECT_TRUE(GetServiceEtablissement(&Annuaire));
}

TEST(PartenairesENT, TheDeclaredPartnersAreListedInTheirOrder) {
    TypeTabInfosPartenaireENT liste;
    ListePartenairesENT(liste);
    ASSERT_EQ(liste.size(), 7u);
    EXPECT_EQ(liste[0].SocleEntPartenaire, TSEP_Aucun);
    EXPECT_EQ(liste[0].StrNomAffiche, u"Aucun");
    EXPECT_FALSE(liste[0].Activable);
    const TypeSocleEntPartenaire ordre[] = {TSEP_RENNES,      TSEP_KOSMOS,    TSEP_SCOLASTANCE,
                                            TSEP_CHARLEMAGNE, TSEP_LIBERSCOL, TSEP_ENT02};
    for (size_t i = 0; i < std::size(ordre); ++i) {
        EXPECT_EQ(liste[i + 1].SocleEntPartenaire, ordre[i]);
        EXPECT_TRUE(liste[i + 1].Activable);
    }
    EXPECT_EQ(liste[2].StrNomAffiche, u"K-d'école");
}

TEST(PartenairesENT, RecipientsDepartmentsAndKeys) {
    TypeInfosDestinataireExport infos;
    EXPECT_TRUE(InfosDestinataireExport(TSEP_VELTRANE, infos));
    EXPECT_EQ(infos.Nom, u"VELTRANE");
    EXPECT_TRUE(InfosDestinataireExport(TSEP_RENNES, infos));
    EXPECT_EQ(infos.Nom, u"AC-RENNES");
    EXPECT_FALSE(InfosDestinataireExport(TSEP_Aucun, infos));
    EXPECT_FALSE(InfosDestinataireExport(TSEP_IntegrateurTest, infos));

    TypeEntierRsa2048 exposant{}, modulo{};
    exposant[0] = 65537;
    modulo[63] = 0x80000000u;
    DefinirClePartenaire(TSEP_KOSMOS, exposant, modulo);
    EXPECT_TRUE(InfosDestinataireExport(TSEP_KOSMOS, infos));
    EXPECT_EQ(infos.Exposant, exposant);
    EXPECT_EQ(infos.Modulo, modulo);

    TypeEnsembleString departements;
    EXPECT_FALSE(DepartementsPartenaire(TSEP_KOSMOS, departements));
    EXPECT_EQ(departements.Count(), 0);
    EXPECT_TRUE(DepartementsPartenaire(TSEP_RENNES, departements));
    EXPECT_EQ(departements.Items(), (std::vector<String>{u"022", u"029", u"035", u"056"}));
    EXPECT_FALSE(OptionExportPartenaire(TSEP_ENT02));
}

} // namespace
