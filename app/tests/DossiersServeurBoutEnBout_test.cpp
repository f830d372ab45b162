// What the real server lets clients do with its files, by role (a stranger that never logged in,
// a consulting user, a modifying user, an administrator), through the project's client-side
// classes: every parameter that names a folder or a file of the server (the folders of the
// backups, the archives and the automatic import; the file service's names; the archived-base
// stream's path) is refused but to an administrator, and to him outside the folders the server
// allows; nothing is written, read or deleted outside them. A backup the server wrote there is
// served to a teacher, a file put there by anyone else is not; the restoration is journalled
// with who asked for it; a teacher may not disconnect the administrator.

#include "app/tests/ComptesBoutEnBout.h"
#include "foundation/crypto/LoginChiffre.h"
#include "foundation/rtl/Format.h"
#include "server/core/AdmissionOrdres.h"
#include "server/miseenservice/ServicesInfosFichiersServeur.h"
#include "server/parametres/ServicesParametresDeclares.h"
#include "server/taches/CopieBase.h"
#include "services/settings/ServicesParametres.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/ServicesBaseUtilisateurs.h"

using namespace essai_reel;

namespace {

class DossiersServeurBoutEnBout : public ComptesBoutEnBout {
protected:
    std::unique_ptr<TInfosProductionFluxBaseArchivee> Archive(const fs::path& AChemin) {
        auto infos = std::make_unique<TInfosProductionFluxBaseArchivee>();
        infos->CheminArchive = FromUtf8(AChemin.string());
        infos->GenreBase = GBD_BaseSauvegarde;
        return infos;
    }
};

std::string ContenuDossiers(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

TEST_F(DossiersServeurBoutEnBout, EveryFolderOrFileAClientNamesIsTheAdministrationsAndOnlyWhereTheServerAllows) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& spr = Connecte(u"SPR");
    CreerUtilisateur(spr, GA_Consult, u"lecteur");
    CreerUtilisateur(spr, GA_Modif, u"prof");
    CreerUtilisateur(spr, GA_Admin, u"admin");
    TClientServeurEssai& temoin = Connecte(u"SPR", DemandeConsult);
    EXPECT_FALSE(TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(spr, TGUID{})->IdentifiantReseauBasePubliee();

    // Under the data folder, allowed; elsewhere, another school's base and nothing more.
    const fs::path dedans = DossierDonnees() / "Copies";
    const fs::path dehors = Dossier / "ailleurs";
    fs::create_directories(dehors);
    fs::copy_file(DossierDonnees() / "BaseServeur.tlx", dehors / "Autre.tlx");
    const String sDedans = FromUtf8(dedans.string()), sDehors = FromUtf8(dehors.string());

    struct TRole {
        const char16_t* Login; // empty: a stranger
        TypeStatutConnection Statut;
        String Refus;          // what a call of the administration answers
    };
    const TRole roles[] = {{u"", DemandeModif, RS_ReponseForcee},
                           {u"lecteur", DemandeConsult, SDroitsInsuffisants},
                           {u"prof", DemandeModif, SDroitsInsuffisants},
                           {u"admin", DemandeModif, {}}};
    using FAppelDossier = std::function<void(TClientServeurEssai&, const String&)>;
    const std::pair<const char*, FAppelDossier> dossiers[] = {
        {"backups", [&](TClientServeurEssai& c, const String& d) {
             ServiceDistant<IServiceParametresTachesAuto>(c, liste)->ModifierSauvegardeTlx(true, true, 24, d, 0, 0);
         }},
        {"backups of the marks product", [&](TClientServeurEssai& c, const String& d) {
             ServiceDistant<IServiceParametresTachesAuto>(c, liste)->ModifierSauvegardeVarenta(true, 24, d, 0, 0);
         }},
        {"archives", [&](TClientServeurEssai& c, const String& d) {
             ServiceDistant<IServiceParametresTachesAuto>(c, liste)->ModifierArchivageTlx(true, true, {oaQuotidien}, 600,
                                                                                         d, 5);
         }},
        {"archives of the marks product", [&](TClientServeurEssai& c, const String& d) {
             ServiceDistant<IServiceParametresTachesAuto>(c, liste)->ModifierArchivageVarenta(true, 0.25, 5, d, 0, false,
                                                                                             false, false);
         }},
        {"automatic import", [&](TClientServeurEssai& c, const String& d) {
             ServiceDistant<IServiceParametresImportTlx>(c, liste)->ModifierRepertoireDeLecture(d);
         }},
    };
    using FAppelFichier = std::function<void(TClientServeurEssai&)>;
    const fs::path autre = dehors / "Autre.tlx";
    const String sAutre = FromUtf8(autre.string());
    const std::pair<const char*, FAppelFichier> fichiers[] = {
        {"deleting a base elsewhere",
         [&](TClientServeurEssai& c) { ServiceDistant<IServiceInfosFichiersServeur>(c, TGUID{})->SupprimerFichier(sAutre); }},
        {"listing bases elsewhere", [&](TClientServeurEssai& c) {
             std::vector<String> cartes, noms;
             std::vector<int32_t> masques;
             std::vector<double> dates;
             const String masque = sDehors + u"/*.tlx";
             ServiceDistant<IServiceInfosFichiersServeur>(c, TGUID{})->CarteIdentiteBases(
                 std::span<const String>(&masque, 1), {}, cartes, masques, noms, dates);
         }},
        {"examining a folder elsewhere", [&](TClientServeurEssai& c) {
             TypesExisteCptr reponse;
             ServiceDistant<IServiceInfosFichiersServeur>(c, TGUID{})->ExisteRepertoireOuFichier(
                 TypesExisteAVerifier{eTAV_ExisteRepertoire}, sDehors, reponse);
         }},
        {"serving a base elsewhere", [&](TClientServeurEssai& c) {
             ServiceDistant<IServiceInfosFichiersServeur>(c, TGUID{})->ChangerBaseServeurEnService(sAutre, u"", {});
         }},
        {"creating a base elsewhere", [&](TClientServeurEssai& c) {
             ServiceDistant<IServiceInfosFichiersServeur>(c, TGUID{})->CreerEtChargerBaseVideServeurEnService(
                 FromUtf8((dehors / "Nouvelle.tlx").string()), {});
         }},
        {"downloading a base elsewhere",
         [&](TClientServeurEssai& c) { TTransfertsBoutEnBout(c).Telecharger(Archive(autre)); }},
    };

    size_t acceptes = 0;
    for (const TRole& role : roles) {
        SCOPED_TRACE(ToUtf8(role.Login));
        TClientServeurEssai& client = Connecte(role.Login, role.Statut);
        const bool administrateur = role.Refus.empty();
        for (const auto& [libelle, appel] : dossiers) {
            SCOPED_TRACE(libelle);
            EXPECT_EQ(MessageDuRefus([&, &appel = appel] { appel(client, sDehors); }),
                      administrateur ? Format(SDossierTacheRefuse, sDehors) : role.Refus);
            EXPECT_EQ(MessageDuRefus([&, &appel = appel] { appel(client, sDedans); }), role.Refus);
            if (administrateur) ++acceptes;
        }
        for (const auto& [libelle, appel] : fichiers) {
            SCOPED_TRACE(libelle);
            EXPECT_NE(MessageDuRefus([&, &appel = appel] { appel(client); }), String());
        }
    }
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == acceptes; }));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(temoin), acceptes) << "a refusal commits nothing";
    std::vector<std::string> ailleurs;
    for (const auto& e : fs::directory_iterator(dehors)) ailleurs.push_back(e.path().filename().string());
    EXPECT_EQ(ailleurs, std::vector<std::string>{"Autre.tlx"}) << "nothing written or deleted there";

    // A teacher may not put the administrator out; the administrator is still served.
    TClientServeurEssai& prof = Connecte(u"prof");
    TClientServeurEssai& admin = Connecte(u"admin");
    const TGUID vide{};
    uint32_t directs = 0, viaRelais = 0, relais = 0;
    bool demandeurViaRelais = false;
    TAffUtilisateurConnecteDynArray lignes;
    bool exclusif = false;
    ServiceDistant<IServiceInfosServeur>(prof, vide)->GetInfosClientsConnectes(exclusif, lignes);
    size_t administrateurs = 0;
    for (const TypeAffUtilisateurConnecte& l : lignes) {
        if (l.StrIdentite.find(u"(admin)") == String::npos) continue;
        ++administrateurs;
        EXPECT_EQ(MessageDuRefus([&] {
                      ServiceDistant<IServiceInfosServeur>(prof, vide)->DeconnecterClientConnecte(
                          l.IdentConnexion, MDA_DeconnexionParAdministrateur);
                  }),
                  SDroitsInsuffisants);
    }
    EXPECT_GE(administrateurs, 1u);
    EXPECT_EQ(MessageDuRefus([&] {
                  ServiceDistant<IServiceInfosServeur>(admin, vide)->NombreClientsConnectes(directs, viaRelais, relais,
                                                                                           demandeurViaRelais, 0);
              }),
              String());

    // A file put into the backups' folder by anyone but the server is not served.
    fs::create_directories(dedans);
    fs::copy_file(DossierDonnees() / "BaseServeur.tlx", dedans / "BaseServeur_SAUV9.tmp");
    EXPECT_NE(MessageDuRefus([&] { TTransfertsBoutEnBout(prof).Telecharger(Archive(dedans / "BaseServeur_SAUV9.tmp")); }),
              String());

    // The administrator backs the base up and serves it again: the backup lands in the folder he
    // set, the journal says who restored which base, and a teacher downloads that backup.
    ServiceDistant<IServiceInfosFichiersServeur>(admin, vide)
        ->ChangerBaseServeurEnService(u"", u"BaseServeur.tlx", TypesActionAFaireAvant{eAAFA_Sauvegarde});
    const fs::path sauvegarde = dedans / "BaseServeur_SAUV1.tmp";
    ASSERT_TRUE(essaitcp::Attendre([&] { return JournalContient("Base en service remplacée"); }, 60)) << Journal();
    EXPECT_TRUE(fs::is_regular_file(sauvegarde));
    const std::string base = ToUtf8(FromUtf8((DossierDonnees() / "BaseServeur.tlx").string()));
    EXPECT_TRUE(JournalContient("(admin) (connexion #")) << Journal();
    EXPECT_TRUE(JournalContient("a mis en service " + base + ", enregistrée sous " + base)) << Journal();
    Proxies.clear();
    Clients.clear();
    ASSERT_TRUE(essaitcp::Attendre([&] {
        TClientServeurEssai& essai = NouveauClient();
        return essai.SeConnecter(u"prof", u"mdp-prof", DemandeModif) == AutoriseModif;
    }, 60));
    TClientServeurEssai& revenu = *Clients.back();
    const TBytes telechargee = TTransfertsBoutEnBout(revenu).Telecharger(Archive(sauvegarde));
    EXPECT_EQ(std::string(telechargee.begin(), telechargee.end()), ContenuDossiers(sauvegarde));
    EXPECT_FALSE(telechargee.empty());
    EXPECT_NE(MessageDuRefus([&] { TTransfertsBoutEnBout(revenu).Telecharger(Archive(dedans / "BaseServeur_SAUV9.tmp")); }),
              String());
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

// A folder of the backups or the archives that another account may write in, or a link in its
// place, would never receive a copy (the tasks refuse it): set from a client, it is refused with
// that reason and nothing changes; the same folder made private is taken.
TEST_F(DossiersServeurBoutEnBout, ACopiesFolderOthersMayWriteInIsRefusedWhenItIsSet) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& spr = Connecte(u"SPR");
    CreerUtilisateur(spr, GA_Admin, u"admin");
    // A client holding the published base is told of each change committed.
    TClientServeurEssai& temoin = Connecte(u"SPR", DemandeConsult);
    EXPECT_FALSE(TTransfertsBoutEnBout(temoin).Telecharger(std::make_unique<TInfosProductionFluxNetBase>()).empty());
    TClientServeurEssai& admin = Connecte(u"admin");
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(admin, TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceParametresTachesAuto> taches = ServiceDistant<IServiceParametresTachesAuto>(admin, liste);
    const fs::path ouvert = DossierDonnees() / "Partage";
    const fs::path lien = DossierDonnees() / "Lien";
    fs::create_directories(ouvert);
    fs::permissions(ouvert, fs::perms::all, fs::perm_options::replace);
    fs::create_directory_symlink(DossierDonnees(), lien);
    const String sOuvert = FromUtf8(ouvert.string()), sLien = FromUtf8(lien.string());
    const struct {
        const char* Quoi;
        std::function<void(const String&)> Appel;
    } reglages[] = {
        {"backups", [&](const String& d) { taches->ModifierSauvegardeTlx(true, true, 24, d, 0, 0); }},
        {"archives", [&](const String& d) { taches->ModifierArchivageTlx(true, true, {oaQuotidien}, 600, d, 5); }},
    };
    for (const auto& r : reglages) {
        SCOPED_TRACE(r.Quoi);
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] { r.Appel(sOuvert); })),
                  ToUtf8(Format(copie_base_messages::SDossierAutresComptes, sOuvert)));
        EXPECT_EQ(ToUtf8(MessageDuRefus([&] { r.Appel(sLien); })),
                  ToUtf8(Format(copie_base_messages::SDossierLien, sLien)));
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), 0u) << "a refusal commits nothing";
    fs::permissions(ouvert, fs::perms::owner_all, fs::perm_options::replace);
    for (const auto& r : reglages) EXPECT_EQ(ToUtf8(MessageDuRefus([&] { r.Appel(sOuvert); })), "") << r.Quoi;
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == 2; }));
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}
