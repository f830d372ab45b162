// The replacements of the base in service one at a time, over real connections: a request that
// reaches the server while one is under way is answered with the reason and journalled, even
// when it is still unread as the network server stops for the first.

#include "data/settings/ParametresBrv_TachesAuto.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/miseenservice/tests/ServeurFichiersEssai.h"
#include "server/taches/CopieBase.h"
#include "server/taches/tests/CopiesEssai.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace {

using namespace essai_fichiers_serveur;

// How many lines of the journal have that title ("Application" events).
size_t NombreRemplacements(const std::vector<String>& ALignes, const String& AInfos) {
    return size_t(std::count(ALignes.begin(), ALignes.end(), u"Application/" + AInfos));
}

class RemplacementsBase : public ServeurFichiersEssai {
protected:
    void SetUp() override {
        ServeurFichiersEssai::SetUp();
        TServiceInvocable::Creer<TServiceInfosFichiersServeur>(&Liste);
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                           static_cast<IJournauxEvenements*>(&Journaux));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        ServeurFichiersEssai::TearDown();
    }
    essaicopies::TJournauxCopies Journaux;
};

} // namespace

TEST_F(RemplacementsBase, ARequestUnreadWhenTheServerStopsForAnotherIsAnsweredWithTheReason) {
    using namespace pilotage_messages;
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("autre.tlx")));
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServiceInfosFichiersServeur> fichiers = ServiceDistant<IServiceInfosFichiersServeur>(anne);
    // The server's own replacement is queued; its first step, the stop, comes at the loop's next
    // turn, before the connections are read: the administrator's request, sent now, is still in
    // its socket then.
    ASSERT_TRUE(Pilote->RestaurerBase(Dossier.Nom("autre.tlx"), u"base.tlx", {}));
    EXPECT_TRUE(Pilote->RemplacementEnCours());
    const String refus = MessageDuRefus([&] { fichiers->CreerEtChargerBaseVideServeurEnService(u"nouvelle.tlx", {}); });
    EXPECT_EQ(ToUtf8(refus), ToUtf8(Format(SRemplacementEnCours, {String(u"Le serveur"), Dossier.Nom("autre.tlx")})));
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase);
    EXPECT_FALSE(std::filesystem::exists(CheminSysteme(Dossier.Nom("nouvelle.tlx")))) << "the refused one did nothing";
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 1u);
    ASSERT_EQ(NombreRemplacements(Journaux.Lignes, SRemplacementRefuse), 1u);

    // Once the base is back in service, the same request is carried out.
    TClientServeurEssai& encore = Connecte(u"anne", u"mdp-anne");
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  ServiceDistant<IServiceInfosFichiersServeur>(encore)->CreerEtChargerBaseVideServeurEnService(
                      u"nouvelle.tlx", {});
              })),
              "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(BaseEnService()->NomFichier(), Dossier.Nom("nouvelle.tlx"));
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 2u);
}

namespace {

// The base in service with its automatic tasks and the settings service they write through.
class CopiesDeSurete : public RemplacementsBase {
protected:
    void SetUp() override {
        AvecServicesBase = true;
        TRegistreServicesBase::Declarer(1000, u"TServiceTachesAutoCopies", [](TListeProxiesServicesInvocables* AListe,
                                                                              TNetBase*, TBaseXi* ABase) {
            TServiceInvocable::Creer<essaicopies::TServiceTachesAutoCopies>(AListe, ABase);
        });
        RemplacementsBase::SetUp();
    }
    void TearDown() override {
        RemplacementsBase::TearDown();
        TRegistreServicesBase::Retirer(u"TServiceTachesAutoCopies");
    }
    TParametresTachesAuto* Taches() {
        return static_cast<TBaseXiBrv*>(BaseEnService()->BaseXi())->ParametresTachesAuto();
    }
    // The names in the folder, the record of the copies aside.
    static std::set<std::string> Fichiers(const std::string& ADossier) {
        std::set<std::string> noms;
        std::error_code erreur;
        for (const auto& e : std::filesystem::directory_iterator(ADossier, erreur))
            if (e.path().filename() != copie_base_messages::SRegistreCopies) noms.insert(e.path().filename());
        return noms;
    }
};

} // namespace

// The backup asked before a restoration is made whether or not the periodic backups are on: it
// is the copy of the base as it was, which the restoration then writes over. A backup that
// cannot be made keeps the base in service.
TEST_F(CopiesDeSurete, TheBackupAskedBeforeARestorationIsMadeWhenThePeriodicBackupsAreOff) {
    using namespace pilotage_messages;
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("autre.tlx")));
    const String sauvegardes = Donnees.Nom("SAUVEGARDES");
    Taches()->SetSauvegardeTlx(true, {false, 24, sauvegardes, 0, 0});
    ASSERT_TRUE(Pilote->RestaurerBase(Dossier.Nom("autre.tlx"), u"base.tlx", {eAAFA_Sauvegarde}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(Fichiers(ToUtf8(sauvegardes)), (std::set<std::string>{"base_SAUV1.tmp"}));
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 1u);

    // Its lock held by another backup: none is made, and nothing is restored.
    const String copies = Donnees.Nom("Copies");
    std::filesystem::create_directory(ToUtf8(copies));
    const int verrou = ::open(ToUtf8(copies + u"/base_SAUV1_sem").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(verrou, LOCK_EX | LOCK_NB), 0);
    Taches()->SetSauvegardeTlx(true, {false, 24, copies, 0, 0});
    ASSERT_TRUE(Pilote->RestaurerBase(Dossier.Nom("autre.tlx"), u"base.tlx", {eAAFA_Sauvegarde}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    ::close(verrou);
    EXPECT_EQ(Fichiers(ToUtf8(copies)), (std::set<std::string>{"base_SAUV1_sem"}));
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 1u);
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SRemplacementRefuse), 1u);
}

// The archive asked before a restoration is the base as it was; the restored base, archived as
// it opens in the same minute, takes a name of its own beside it rather than write over it.
TEST_F(CopiesDeSurete, TheRestoredBasesArchiveAtItsOpeningKeepsTheSafetyArchive) {
    const String archives = Donnees.Nom("ARCHIVES");
    Taches()->SetArchivageTlx(true, {true, {oaAChaqueOuverture, oaQuotidien}, 780, archives, 15});
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), Dossier.Nom("autre.tlx")));
    ASSERT_TRUE(Pilote->RestaurerBase(Dossier.Nom("autre.tlx"), u"base.tlx", {eAAFA_Archivage}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase);
    // The base read is archived as it opens too, under its own name.
    std::set<std::string> noms;
    for (const std::string& nom : Fichiers(ToUtf8(archives)))
        if (nom.starts_with("base_")) noms.insert(nom);
    EXPECT_EQ(noms.size(), 2u) << "the safety archive and the opening's";
    for (const std::string& nom : noms) EXPECT_TRUE(EstCopieServeur(FromUtf8(ToUtf8(archives) + "/" + nom))) << nom;
}

namespace {

// The file holds the base identifier, in the UTF-16 the base writes its strings in or in UTF-8.
bool FichierPorteIdentifiant(const String& AFichier, const String& AIdentifiant) {
    std::ifstream flux(CheminSysteme(AFichier), std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
    const std::string utf16(reinterpret_cast<const char*>(AIdentifiant.data()), AIdentifiant.size() * 2);
    return octets.find(ToUtf8(AIdentifiant)) != std::string::npos || octets.find(utf16) != std::string::npos;
}

} // namespace

// A client asks for a new empty base under the name of the base in service: the base as it was
// is backed up first, with the periodic backups off, and the new base's backups carry on after
// that copy rather than write over it. A backup that cannot be made keeps the base in service.
TEST_F(CopiesDeSurete, ANewBaseUnderTheNameOfTheBaseInServiceBacksItUpFirst) {
    using namespace pilotage_messages;
    const String sauvegardes = Donnees.Nom("SAUVEGARDES");
    Taches()->SetSauvegardeTlx(true, {false, 24, sauvegardes, 4, 0});
    const String ancienne = BaseEnService()->GetIdentifiantBase();
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  ServiceDistant<IServiceInfosFichiersServeur>(anne)->CreerEtChargerBaseVideServeurEnService(u"base.tlx",
                                                                                                              {});
              })),
              "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(BaseEnService()->NomFichier(), FichierBase);
    EXPECT_NE(BaseEnService()->GetIdentifiantBase(), ancienne) << "the new base is in service";
    EXPECT_EQ(Fichiers(ToUtf8(sauvegardes)), (std::set<std::string>{"base_SAUV5.tmp"}));
    const String copie = sauvegardes + u"/base_SAUV5.tmp";
    EXPECT_TRUE(FichierPorteIdentifiant(copie, ancienne));
    EXPECT_FALSE(FichierPorteIdentifiant(FichierBase, ancienne));
    EXPECT_TRUE(EstCopieServeur(copie));
    EXPECT_EQ(Taches()->Valeurs().SauvegardeTlx[1].CompteurDerniereSauvegarde, 5);
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 1u);

    // Its lock held by another backup: none is made, and the base stays as it is.
    const String enService = BaseEnService()->GetIdentifiantBase();
    const int verrou = ::open(ToUtf8(sauvegardes + u"/base_SAUV6_sem").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(verrou, LOCK_EX | LOCK_NB), 0);
    Taches()->SetSauvegardeTlx(true, {false, 24, sauvegardes, 5, 0});
    ASSERT_TRUE(Pilote->CreerNouvelleBase(u"base.tlx", {}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    ::close(verrou);
    EXPECT_EQ(BaseEnService()->GetIdentifiantBase(), enService);
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 1u);
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SRemplacementRefuse), 1u);
}

// A new empty base asked under the name of another file than the base in service (last year's
// base beside it): that file is kept beside the new one before the creation writes over it. It
// was overwritten, its former content lost without a copy.
TEST_F(CopiesDeSurete, ANewBaseOverAnotherFileKeepsThatFileBesideIt) {
    using namespace pilotage_messages;
    const String autre = Dossier.Nom("Lycée d'Été 2025-2026.tlx");
    ASSERT_FALSE(EnregistrerUneCopieSous(BaseEnService(), autre));
    const String ancienne = BaseEnService()->GetIdentifiantBase();
    TClientServeurEssai& anne = Connecte(u"anne", u"mdp-anne");
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] {
                  ServiceDistant<IServiceInfosFichiersServeur>(anne)->CreerEtChargerBaseVideServeurEnService(
                      u"Lycée d'Été 2025-2026.tlx", {});
              })),
              "");
    ASSERT_TRUE(essaitcp::Attendre([&] { return !Pilote->RemplacementEnCours() && Serveur->EstActif(); }, 10));
    EXPECT_EQ(BaseEnService()->NomFichier(), autre);
    EXPECT_NE(BaseEnService()->GetIdentifiantBase(), ancienne) << "the new base is in service";
    const String copie = autre + u".1.remplace";
    EXPECT_TRUE(FichierPorteIdentifiant(copie, ancienne));
    EXPECT_FALSE(FichierPorteIdentifiant(autre, ancienne));
    EXPECT_TRUE(FichierPorteIdentifiant(FichierBase, ancienne)) << "the base in service before is untouched";
    EXPECT_EQ(NombreRemplacements(Journaux.Lignes, SBaseRemplacee), 1u);
}
