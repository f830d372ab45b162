// The base-parameter services over a base holding the settings groups: each operation reaches
// its group's setter (a compound setting changed in one member), an unchanged value publishes
// nothing, and the interfaces keep their operations' order.

#include "data/settings/ParametresBrv_Propriete.h"
#include "data/settings/tests/ParametresEssai.h"
#include "engine/constraints/Assouplissement.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "engine/violations/GestionViolationsBase.h"
#include "data/settings/DossiersTaches.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "services/settings/ServicesParametres.h"
#include "services/reports/ServiceBulletin.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "foundation/serialisation/tests/Octets.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "transport/invocation/InfoServiceInvocable.h"

#include <gtest/gtest.h>

#include <functional>

TLX_CLASS_IMPL(essai_parametres::TLienEssai)

using namespace essai_parametres;

namespace {

// The school base's settings groups, without its tables.
class TBaseParametresServices : public TBaseXiBrv {
public:
    TBaseParametresServices() : TBaseXiBrv(0) {}
    void CreerParametres() override {
        TBaseXiBrv::CreerParametres();
        Contact = ParametresContact();
        Identite = ParametresIdentite();
        Configuration = ParametresConfiguration();
        Grille = ParametresGrille();
        Calculateur = ParametresCalculateur();
        Ressources = ParametresRessources();
        TachesAuto = ParametresTachesAuto();
        Previsionnel = ParametresPrevisionnel();
        Impression = ParametresImpression();
        GEP = ParametresGEP();
        Statistiques = ParametresStatistiques();
        Propriete = ParametresPropriete();
    }
    // Settings alone: neither tables nor the query objects built on them.
    void CreerTables() override {}
    void CreerRequetes() override {}
    void CreerRequetesVisu() override {}
    TParametresContact* Contact = nullptr;
    TParametresIdentite* Identite = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresGrille* Grille = nullptr;
    TParametresCalculateur* Calculateur = nullptr;
    TParametresRessources* Ressources = nullptr;
    TParametresTachesAuto* TachesAuto = nullptr;
    TParametresPrevisionnel* Previsionnel = nullptr;
    TParametresImpression* Impression = nullptr;
    TParametresGEP* GEP = nullptr;
    TParametresStatistiques* Statistiques = nullptr;
    TParametresPropriete* Propriete = nullptr;
};

// The application's folders of backups and archives: the folders where a test's tasks may work.
class TRepertoiresTachesEssai : public TObjetInterfacable, public virtual IRepertoiresParDefaut {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IRepertoiresParDefaut)
public:
    TRepertoiresTachesEssai() : TObjetInterfacable(false) {}
    String RepertoireDeCategorie(const String&) override { return u"/srv/taches"; }
};

// For its life, the calls are a peer's: they come from a connection.
class TPairEssai {
public:
    TPairEssai() : FContexte(new TGestionUtilisateurConnecte(nullptr)) {
        FContexte->Definir(7, 7, 7, AutoriseModif, 0, 1, 0);
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FContexte.get());
    }
    ~TPairEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }

private:
    ComPtr<TGestionUtilisateurConnecte> FContexte;
};

// The message of the refusal a call raised; empty when none.
String MessageDeRefusParametres(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return String();
}

class ServicesParametres : public ::testing::Test {
protected:
    void SetUp() override {
        TSingletonDictionnaireExtensions::AjouterExtension(IRepertoiresParDefaut::IID, &Repertoires);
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
        TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoiresParDefaut::IID);
        TDossiersTaches::OublierLocaux();
    }

    TRepertoiresTachesEssai Repertoires;
    THorlogeFixe Horloge;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables()};
    std::unique_ptr<TBaseParametresServices> Base;
    std::vector<std::unique_ptr<TLienEssai>> Liens;
    std::vector<TEnregistrement> Journal;
};

TEST_F(ServicesParametres, AutomaticTasksReachTheirRecordOfTheChosenUse) {
    auto service = GetServiceParametresTachesAuto(Liste.get());
    ASSERT_TRUE(service);
    service->ModifierArchivageTlx(true, true, TypeOptionsArchivage{oaQuotidien, oaAChaqueOuverture}, 600,
                                  u"/srv/taches/arch", 4);
    const auto& a = Base->TachesAuto->Valeurs().ArchivageTlx;
    EXPECT_EQ(a[1], (TypeArchivageAutomatiqueTlx{true, {oaQuotidien, oaAChaqueOuverture}, 600, u"/srv/taches/arch", 4}));
    EXPECT_EQ(a[0], TParametresTachesAuto::InitialiserArchivageTlx());

    service->ModifierSauvegardeTlx(true, true, 3, u"/srv/taches/sauv", 2, EncodeDate(2025, 3, 1));
    service->ModifierSauvegardeCompteur(true, 3);
    const auto& s = Base->TachesAuto->Valeurs().SauvegardeTlx[1];
    EXPECT_EQ(s, (TypeParametresSauvegarde{true, 3, u"/srv/taches/sauv", 3, EncodeDate(2025, 3, 1)}));

    // The same values again: nothing published.
    const size_t publies = Journal.size();
    service->ModifierSauvegardeTlx(true, true, 3, u"/srv/taches/sauv", 3, EncodeDate(2025, 3, 1));
    EXPECT_EQ(Journal.size(), publies);
    // A peer's call naming a folder the server does not allow: refused, nothing published; the
    // one already set may come again with the rest changed.
    {
        const TPairEssai pair;
        // Canonicalised whole, the last one lies under the allowed folder; the system would stop
        // at its NUL and write in /etc.
        for (const String& dossier : {String(u"/etc"), String(u"/srv/taches/../../etc"), String(u"relatif/sauv"),
                                      String(u"/etc/") + u'\0' + u"/../../srv/taches/sauv"})
            EXPECT_EQ(MessageDeRefusParametres([&] { service->ModifierSauvegardeTlx(true, true, 3, dossier, 3, 0); }),
                      Format(SDossierTacheRefuse, dossier));
        EXPECT_EQ(MessageDeRefusParametres([&] { service->ModifierArchivageTlx(true, true, {}, 600, u"/etc", 4); }),
                  Format(SDossierTacheRefuse, u"/etc"));
        EXPECT_EQ(Journal.size(), publies);
        Base->TachesAuto->SetSauvegardeTlx(false, {true, 3, u"/ancien", 3, 0});
        service->ModifierSauvegardeTlx(false, true, 4, u"/ancien", 3, 0);
        EXPECT_EQ(Base->TachesAuto->Valeurs().SauvegardeTlx[0].FrequenceSauvegarde, 4);
    }
    // The server's own window chooses it: set, and allowed from now on.
    EXPECT_FALSE(TDossiersTaches::Autorise(u"/mnt/copies", String()));
    service->ModifierArchivageTlx(true, true, {}, 600, u"/mnt/copies", 4);
    EXPECT_EQ(Base->TachesAuto->Valeurs().ArchivageTlx[1].Repertoire, u"/mnt/copies");
    EXPECT_TRUE(TDossiersTaches::Autorise(u"/mnt/copies/2026", String()));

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
    GetServiceParametresPropriete(Liste.get())->ModifierDateCNIL(EncodeDate(2026, 3, 2));
    GetServiceParametresPropriete(Liste.get())->ModifierDateReceptCNIL(EncodeDate(2026, 4, 1));
    EXPECT_EQ(double(Base->Propriete->Valeurs().DateCNIL), double(EncodeDate(2026, 3, 2)));
    EXPECT_EQ(double(Base->Propriete->Valeurs().DateReceptCNIL), double(EncodeDate(2026, 4, 1)));
    GetServiceParametresImpression(Liste.get())->ModifierImpressionSeuilAlarmeSurNombrePages(40);
    EXPECT_EQ(Base->Impression->Valeurs().ImpressionSeuilAlarmeSurNombrePages, 40u);
    GetServiceGestionImportation(Liste.get())->VerouillerLeVerificateur();
}

// The grid, calculator and national-settings services are reached through typed getters: a list
// that does not serve them raises with the braced GUID, where the other groups' lookups answer nil.
TEST(GettersParametres, AMissingTypedServiceRaisesWithItsGuid) {
    const struct {
        std::function<void()> Demander;
        const char16_t* Guid;
    } cas[] = {
        {[] { GetServiceParametresGrille(nullptr); }, u"{ED765BCC-8A3D-48A7-AC51-601735673F8E}"},
        {[] { GetServiceParametresCalculateur(nullptr); }, u"{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}"},
        {[] { GetServiceParametresGEP(nullptr); }, u"{38D736AF-920F-481D-974F-31558AC36F75}"},
    };
    for (const auto& c : cas) {
        try {
            c.Demander();
            ADD_FAILURE() << ToUtf8(c.Guid);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), String(u"Service non recensé ") + c.Guid);
        }
    }
    EXPECT_FALSE(GetServiceParametresTachesAuto(nullptr));
}

// The engine's true relaxations change their state through this service.
TEST_F(ServicesParametres, EngineRelaxationsGoThroughTheService) {
    struct TAssouplissementSimple : TAssouplissement {
        using TAssouplissement::TAssouplissement;
        void MettreSeuilParDefaut(bool) override {}
    } assouplissement(Base.get(), aspSuccessionMatiere, DiagSuccessionMatiere, {Classe}, CDomainePlein);
    ASSERT_NE(G_ServiceAssouplissements, nullptr);
    assouplissement.SetActif(true);
    EXPECT_EQ(Base->Calculateur->Valeurs().Assouplissements[aspSuccessionMatiere], (TypeAssouplissement{true, 1, 0, 0}));
    assouplissement.SetNbViolations(3);
    EXPECT_EQ(assouplissement.NbViolationsAutoriseesParRessource(), 3);
    EXPECT_TRUE(assouplissement.Actif());
    // A base without its services cannot change them.
    EXPECT_THROW(G_ServiceAssouplissements->ModifierAssouplissement_SetActif(nullptr, aspSuccessionMatiere, false),
                 Exception);
}

// The violation manager switches management through this service.
TEST_F(ServicesParametres, ViolationManagementIsSwitchedThroughTheService) {
    ASSERT_NE(G_ServiceGestionViolations, nullptr);
    G_ServiceGestionViolations->ModifierViolationsActives(Base.get(), true);
    EXPECT_TRUE(Base->Calculateur->Valeurs().ViolationsActives);
    G_ServiceGestionViolations->ModifierViolationsActives(Base.get(), false);
    EXPECT_FALSE(Base->Calculateur->Valeurs().ViolationsActives);
    EXPECT_THROW(G_ServiceGestionViolations->ModifierViolationsActives(nullptr, true), Exception);
}

TEST_F(ServicesParametres, RelaxationsChangeOneElementByTheirRules) {
    auto service = GetServiceParametresCalculateur(Liste.get());
    ASSERT_TRUE(service);
    const auto& a = Base->Calculateur->Valeurs().Assouplissements;
    service->ModifierAssouplissement_SetSeuils(aspSuccessionMatiere, 3, 5);
    service->ModifierAssouplissement_SetNbViolations(aspSuccessionMatiere, 0);
    service->ModifierAssouplissement_SetActif(aspSuccessionMatiere, true);
    EXPECT_EQ(a[aspSuccessionMatiere], (TypeAssouplissement{true, 1, 3, 5}));
    service->ModifierAssouplissement_SetNbViolations(aspSuccessionMatiere, 0);
    EXPECT_EQ(a[aspSuccessionMatiere], (TypeAssouplissement{false, 0, 3, 5}));
    service->ModifierAssouplissement_SetNbViolations(aspSuccessionMatiere, 4);
    service->ModifierAssouplissement_SetSeuil1(aspSuccessionMatiere, -2);
    EXPECT_EQ(a[aspSuccessionMatiere], (TypeAssouplissement{false, 4, -2, 5}));
    EXPECT_EQ(a[aspMaxHoraireProf], TypeAssouplissement{}); // the others untouched

    service->ModifierInfosPoids(1, 2, 3, 4);
    const TypeInfosPoids& poids = Base->Calculateur->Valeurs().InfosPoids;
    EXPECT_EQ((std::array<uint32_t, 4>{poids.LimiteMax, poids.LimiteMatin, poids.LimiteJournee, poids.LimiteApMidi}),
              (std::array<uint32_t, 4>{1, 2, 3, 4}));
    // Start, end, step on the wire; start, step, end in the settings.
    service->ModifierOptionMultiCalcul(2, 10, 30, 5);
    const auto& bornes = Base->Calculateur->Valeurs().OptionsMultiCalcul[1];
    EXPECT_EQ((std::array<int32_t, 3>{bornes.Debut, bornes.Fin, bornes.Pas}), (std::array<int32_t, 3>{10, 30, 5}));
}

TEST_F(ServicesParametres, TheImportRecordChangesOneMemberAndAlertsAreASet) {
    auto service = GetServiceParametresImportTlx(Liste.get());
    ASSERT_TRUE(service);
    const auto& l = Base->TachesAuto->Valeurs().LectureAutoTlx;
    service->ModifierRepertoireDeLecture(u"/srv/taches/import");
    EXPECT_EQ(l.RepertoireDeLecture, u"/srv/taches/import");
    {
        const TPairEssai pair;
        EXPECT_EQ(MessageDeRefusParametres([&] { service->ModifierRepertoireDeLecture(u"/home"); }),
                  Format(SDossierTacheRefuse, u"/home"));
    }
    EXPECT_EQ(l.RepertoireDeLecture, u"/srv/taches/import");
    service->AjouterMessageDAlerteImportAutoTlx(MessageIA_NbrProf);
    const size_t publies = Journal.size();
    service->AjouterMessageDAlerteImportAutoTlx(MessageIA_NbrProf); // already there: nothing published
    EXPECT_EQ(Journal.size(), publies);
    EXPECT_EQ(l.MessagesDAlerte, TypeEnsembleMessagesDAlerte{MessageIA_NbrProf});
    service->ModifierDateGenerationTlx(EncodeDate(2025, 2, 1), 7);
    EXPECT_THROW(service->ModifierDateGenerationTlx(EncodeDate(2025, 2, 1), 8), Exception); // beyond the dates
    EXPECT_EQ(double(l.DateGenerationTlx[7]), double(EncodeDate(2025, 2, 1)));
    service->ViderMessagesDAlerteImportAutoTlx();
    EXPECT_TRUE(l.MessagesDAlerte.Empty());
    EXPECT_EQ(l.RepertoireDeLecture, u"/srv/taches/import");

    GetServiceParametresRessources(Liste.get())->ModifierNommageGroupes({}, u"bis");
    EXPECT_EQ(Base->Ressources->Valeurs().NommageGroupe.SuffixeNom, u"bis");
}

TEST_F(ServicesParametres, GridOperationsForwardAndTheOpenDayChangesNothing) {
    auto service = GetServiceParametresGrille(Liste.get());
    ASSERT_TRUE(service);
    const auto avant = Base->Grille->Valeurs();
    service->ModifierJourOuvre(2, false);
    service->ModifierPremierJourSemaine(3, true);
    EXPECT_EQ(Base->Grille->Valeurs(), avant);
    service->ModifierJourneeContinue(true);
    EXPECT_TRUE(Base->Grille->JourneeContinue());
    service->ModifierPlaceDemiJourneeAbsence(4);
    EXPECT_EQ(Base->Grille->PlaceDemiJourneeAbsence(), 4u);
}

TEST_F(ServicesParametres, ConfigurationChangesOneMemberOfItsCompoundSettings) {
    auto service = GetServiceParametresConfiguration(Liste.get());
    ASSERT_TRUE(service);
    const auto& c = Base->Configuration->Valeurs();
    service->ModifierDateFinSuspensionImport(EncodeDate(2025, 6, 30));
    service->ModifierCreneauxSuspensionImport(1, true, 8 * (1.0 / 24), 9 * (1.0 / 24));
    service->ModifierCreneauxSuspensionImport(2, true, 13 * (1.0 / 24), 14 * (1.0 / 24));
    service->ModifierCreneauxSuspensionImport(1, false, 8 * (1.0 / 24), 9 * (1.0 / 24));
    EXPECT_THROW(service->ModifierCreneauxSuspensionImport(3, true, 0, 0), Exception); // no such slot
    EXPECT_EQ(double(c.DateFinSuspensionImport), double(EncodeDate(2025, 6, 30)));
    EXPECT_FALSE(c.CreneauxSuspensionImport[0].Active);
    EXPECT_TRUE(c.CreneauxSuspensionImport[1].Active);
    EXPECT_EQ(double(c.CreneauxSuspensionImport[1].HeureDebut), 13 * (1.0 / 24));

    const uint32_t numero = c.NumeroCourrier;
    service->IncrementerNumeroCourrier();
    service->IncrementerNumeroCourrier();
    EXPECT_EQ(c.NumeroCourrier, numero + 2);

    service->ModifierDelaiDeconnexionAutomatique(30);
    service->ModifierActivationDeconnexionAutomatique(true);
    EXPECT_TRUE(c.ActivationDeconnexionAutomatique);
    EXPECT_EQ(c.DelaiDeconnexionAutomatique, 30u);

    service->ModifierDomaineVerrouillageSemaines(TypeDomaineHebdomadaire{3, 4});
    service->ModifierClotureAutomatiqueSemaines(true);
    EXPECT_TRUE(c.VerrouSemaines.FClotureAutomatique);
    EXPECT_EQ(TypeDomaineHebdomadaire(c.VerrouSemaines.FDomaineVerrouillage), (TypeDomaineHebdomadaire{3, 4}));

    service->ModifierActivationParGenreRepas(false, RepasMidi);
    service->ModifierActivationParGenreRepas(true, RepasSoir);
    EXPECT_TRUE(c.ActivationParGenreRepas[RepasSoir]);
    EXPECT_FALSE(c.ActivationParGenreRepas[RepasMidi]);
}

TEST_F(ServicesParametres, ASignatureIsReadFromTheStartOfItsStream) {
    auto service = GetServiceParametresIdentite(Liste.get());
    ASSERT_TRUE(service);
    TBitmap image;
    image.Remplir(4, 3, 0x336699);
    TFluxSerialisable flux;
    image.SaveToStream(flux); // left at its end: the service rewinds it
    service->ModifierBitmapSignature(&flux);
    EXPECT_TRUE(Base->Identite->BitmapSignature().MemeImage(image));
    TFluxSerialisable autre;
    autre.Write("pas une image", 13);
    EXPECT_THROW(service->ModifierBitmapSignature(&autre), EInvalidGraphic);
    EXPECT_TRUE(Base->Identite->BitmapSignature().MemeImage(image));
}

TEST(ServicesParametresContact, ThePrefixChangesInATransactionOfTheBase) {
    TDossierBrvEssai dossier;
    // Declared before the base, which holds it until its end.
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    TCoupleBrvEssai couple;
    couple.Creer(dossier.Nom("base.tlx"));
    couple.Net->SetListeServicesPropre(liste.get());
    CreerServicesParametres(liste.get(), couple.BaseXi.get());
    auto service = GetServiceParametresContact(liste.get());
    ASSERT_TRUE(service);
    service->ModifierIndicatifTelephonique(u"+33", false);
    EXPECT_EQ(couple.BaseXi->Contact->IndicatifTelephonique(), u"+33");
    EXPECT_FALSE(couple.BaseXi->EnTransaction());
    couple.Net->SetListeServicesPropre(nullptr);
    liste->Vider();
}

TEST_F(ServicesParametres, APeerCallReachesTheSettingsThroughTheWire) {
    TBytes reponse;
    // ModifierPrioritesOptimisation (method 20): the kind, then the three priorities.
    Liste->InvoquerViaProxy(IServiceParametresCalculateur::IID, 20, nullptr, Hex("01 01 02 03"), {}, reponse);
    EXPECT_EQ(Base->Calculateur->Valeurs().PrioritesOptimisation[ttoClasses],
              (TypeListePrioOptim{tcoTrous, tcoIsoles, tcoAucun}));
    // ModifierAssouplissement_SetSeuils (method 18): the kind and two signed bytes.
    Liste->InvoquerViaProxy(IServiceParametresCalculateur::IID, 18, nullptr, Hex("05 FE 07"), {}, reponse);
    EXPECT_EQ(Base->Calculateur->Valeurs().Assouplissements[aspSuccessionMatiere].Seuil1, -2);
    EXPECT_EQ(Base->Calculateur->Valeurs().Assouplissements[aspSuccessionMatiere].Seuil2, 7);
}

TEST_F(ServicesParametres, APeerKindBeyondItsEnumerationIsRefusedAndTheSettingsStayWhole) {
    const auto& v = Base->Calculateur->Valeurs();
    const auto options = v.OptionsCalcul;
    const auto assouplissements = v.Assouplissements;
    const auto priorites = v.PrioritesOptimisation;
    const TypeInfosPoids poids = v.InfosPoids;
    const uint32_t maxContraintes = v.MaxContraintesParRessource;
    struct TCas {
        int32_t Methode;
        const char* Octets;
        const char16_t* Message;
    };
    // The kind byte 0xFF is past each table of one element per kind; a priority of 9 names no
    // choice.
    for (const TCas& c : {TCas{3, "FF 05 00 00 00", u"Valeur hors limites : 255"},
                          TCas{15, "FF 01", u"Valeur hors limites : 255"},
                          TCas{16, "FF 03", u"Valeur hors limites : 255"},
                          TCas{17, "FF 02", u"Valeur hors limites : 255"},
                          TCas{18, "FF 01 02", u"Valeur hors limites : 255"},
                          TCas{20, "FF 01 02 03", u"Valeur hors limites : 255"},
                          TCas{20, "01 01 02 09", u"Valeur hors limites : 9"}}) {
        TBytes reponse;
        EXPECT_EQ(MessageDeRefusParametres([&] {
                      Liste->InvoquerViaProxy(IServiceParametresCalculateur::IID, c.Methode, nullptr, Hex(c.Octets),
                                              {}, reponse);
                  }),
                  String(c.Message))
            << "method " << c.Methode << ": " << c.Octets;
    }
    EXPECT_EQ(v.OptionsCalcul, options);
    EXPECT_EQ(v.Assouplissements, assouplissements);
    EXPECT_EQ(v.PrioritesOptimisation, priorites);
    EXPECT_EQ(v.InfosPoids, poids);
    EXPECT_EQ(v.MaxContraintesParRessource, maxContraintes);
}

TEST_F(ServicesParametres, LabelsReachTheirSetters) {
    ComPtr<IInterface> i;
    Liste->GetService(IServiceParametresLibelle::IID, i);
    ComPtr<IServiceParametresLibelle> service = Supports<IServiceParametresLibelle>(i);
    ASSERT_TRUE(service);
    service->ModifierLibelleSemaineA(u"Semaine rouge");
    EXPECT_EQ(Base->ParametresLibelle()->LibelleSemaineA(), u"Semaine rouge");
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
        {IServiceParametresPropriete::Declaration(), 6, u"ModifierDateReceptCNIL"},
        {IServiceGestionImportation::Declaration(), 5, u"SupprimerLesArticlesOrphelins"},
        {IServiceParametresCalculateur::Declaration(), 21, u"ModifierEtalerCoursSurSemaine_Auto"},
        {IServiceParametresImportTlx::Declaration(), 12, u"ModifierIgnorerGAEV"},
        {IServiceParametresRessources::Declaration(), 5, u"ModifierQuotiteProfesseurParDefaut"},
        {IServiceParametresConfiguration::Declaration(), 8, u"ModifierClotureAutomatiqueSemaines"},
        {IServiceParametresConfiguration::Declaration(), 30, u"ModifierTailleMinMotDePasse"},
        {IServiceParametresGrille::Declaration(), 9, u"ModifierDemiPensionServiceRemplissage"},
        {IServiceParametresGrille::Declaration(), 22, u"ModifierPlaceDemiJourneeAbsence"},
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

// The export by product identifier is checked against the number of the base's principal
// establishment.
TEST(ServicesParametresTachesAuto, TheExportByProductIdentifierNeedsThePrincipalEstablishmentsNumber) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    base->SetListeServices(liste.get());
    CreerServicesParametres(liste.get(), base.get());
    auto service = GetServiceParametresTachesAuto(liste.get());
    const TypeInfoExportCasIdProduit info{true, DEIP_Kosmos, u"R", u"", false};

    // No principal establishment, then one without a number: refused.
    EXPECT_THROW(service->ModifierInfoExportCasIdProduit(info), Exception);
    base->XiEntete()->TrouverOuCreerEntetePrincipal(false);
    const uint32_t principal = base->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
    EXPECT_THROW(service->ModifierInfoExportCasIdProduit(info), Exception);
    EXPECT_NE(base->ParametresTachesAuto()->Valeurs().InfoExportCasIdProduit, info);

    TypeEtablissement entree;
    const uint32_t numeroEntree = base->XiEtablissementBase()->GetArticle(principal, 1)->Contenu().NumeroEtablissement;
    base->XiEtablissement()->LireArticle(numeroEntree, entree);
    entree.NumeroRNE = u"0350001A";
    base->XiEtablissement()->ModifierArticle(numeroEntree, entree);
    service->ModifierInfoExportCasIdProduit(info);
    EXPECT_EQ(base->ParametresTachesAuto()->Valeurs().InfoExportCasIdProduit, info);
    liste->Vider();
}

// ECTS given up: every report-card layout showing them stops, through the report-card service;
// taken up again, no layout is touched.
TEST(ServicesParametresConfiguration, WithoutEctsNoReportCardLayoutShowsThem) {
    TDossierBrvEssai dossier;
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    TCoupleBrvEssai couple;
    couple.Creer(dossier.Nom("base.tlx"));
    couple.Net->SetListeServicesPropre(liste.get());
    CreerServicesParametres(liste.get(), couple.BaseXi.get());
    TServiceInvocable::Creer<TServiceBulletin>(liste.get(), couple.BaseXi.get());
    TXiBulletin* bulletins = couple.BaseXi->XiBulletin();
    std::vector<uint32_t> avec;
    for (const char16_t* nom : {u"Trimestre", u"Semestre", u"Annuel"}) {
        TypeBulletin b{};
        bulletins->RemplirArticleDefaut(b);
        b.Nom = nom;
        b.AfficherECTS = nom != std::u16string_view(u"Annuel");
        const uint32_t n = bulletins->CreerArticle(b);
        if (b.AfficherECTS) avec.push_back(n);
    }
    ASSERT_EQ(avec.size(), 2u);
    auto service = GetServiceParametresConfiguration(liste.get());
    ASSERT_TRUE(service);
    auto ects = [&] {
        std::vector<uint32_t> r;
        for (uint32_t n : bulletins->TousLesNumeros())
            if (bulletins->GetArticleExistant(n)->Contenu().AfficherECTS) r.push_back(n);
        return r;
    };

    service->ModifierGestionECTS(true);
    EXPECT_EQ(ects(), avec);
    service->ModifierGestionECTS(false);
    EXPECT_TRUE(ects().empty());
    EXPECT_FALSE(couple.BaseXi->EnTransaction());
    couple.Net->SetListeServicesPropre(nullptr);
    liste->Vider();
}
