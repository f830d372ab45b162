// The configuration mode: the parameters' text form both ways and its refusals; the
// configuration folder made or narrowed to the service account alone (never widened, a link or
// another account's folder refused); the window's three tabs, whose requests change nothing and
// say why.

#include "foundation/objects/GestionMessageSimple.h"
#include "host/ConfigAdminWindows.h"
#include "ui/bureau/tests/BureauEssai.h"
#include "ui/bureau/tests/PiloteBureau.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace essai_bureau;
namespace fs = std::filesystem;

mode_t Mode(const std::string& AChemin) {
    struct stat s {};
    return ::stat(AChemin.c_str(), &s) == 0 ? (s.st_mode & 07777) : 0;
}

std::vector<std::string> g_messages;
int32_t Noter(const String& AMessage, const String&, TypeGenreMessageSimple) {
    g_messages.push_back(ToUtf8(AMessage));
    return cReponseMessageSimpleOui;
}

class ConfigAdminWindowsBureau : public TBureauEssai {
protected:
    void SetUp() override {
        TBureauEssai::SetUp();
        g_messages.clear();
        Pile = ComPtr<TPileGestionMessageSimple>(new TPileGestionMessageSimple(
            ComPtr<IGestionMessageSimple>(new TGestionMessageSimpleCallback(&Noter, false, nullptr)).get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, Pile.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TBureauEssai::TearDown();
    }
    ComPtr<TPileGestionMessageSimple> Pile;
};

String Message(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"";
}

} // namespace

TEST(ConfigAdminWindows, TheParametersTextFormGoesBothWaysAndRefusesOthers) {
    TypeParamConfigAdminWindows p;
    p.Affichages = 5;
    p.Titre = u"Configuration; de \\Tlx";
    p.DossierConfig = u"/etc/tlx";
    p.UrlAReserver = u"http://+:80/";
    p.ServiceACreer = {u"tlx", u"Serveur Tlx", u"", u"/usr/bin/tlx", u"g"};
    const String texte = EncoderParamConfigAdminWindows(p);
    EXPECT_EQ(texte, u"CAW1;05;Configuration\\; de \\\\Tlx;/etc/tlx;http://+:80/;tlx;Serveur Tlx;;/usr/bin/tlx;g;");
    EXPECT_EQ(DecoderParamConfigAdminWindows(texte), p);
    for (const char16_t* faux : {u"CAW1;05;a;b;c;d;e;f;g;", u"CAW1;05;a;b;c;d;e;f;g;h;i;", u"CAW2;05;a;b;c;d;e;f;g;h;",
                                 u"CAW1;08;a;b;c;d;e;f;g;h;"})
        EXPECT_EQ(Message([&] { DecoderParamConfigAdminWindows(faux); }), u"Paramètre incorrect") << ToUtf8(faux);
    EXPECT_NE(Message([] { DecoderParamConfigAdminWindows(u"CAW1;ZZ;a;b;c;d;e;f;g;h;"); }), u"");
}

TEST_F(ConfigAdminWindowsBureau, TheFolderEndsTheServiceAccountsAloneAndTheTabsChangeNothing) {
    const std::string dossier = B.Dossier.Chemin + "/config";
    fs::create_directory(dossier);
    ::chmod(dossier.c_str(), 0777);
    TypeParamConfigAdminWindows p;
    p.Affichages = 3;
    p.Titre = u"Configuration";
    p.DossierConfig = FromUtf8(dossier);
    const bool conforme = OuvrirConfigEssai(ToUtf8(EncoderParamConfigAdminWindows(p)), [&](TPiloteConfig& P) {
        EXPECT_EQ(P.Dossier(), "Le dossier de configuration " + dossier + " est réservé au compte du service.");
        EXPECT_EQ(P.Onglets(), (std::vector<std::string>{"Préfixes d'URL réservés", "Liaisons avec les certificats",
                                                         "Proxy HTTP"}));
        P.Reserver();
        P.CreerLiaisons();
        P.EnregistrerProxy();
    });
    EXPECT_TRUE(conforme);
    EXPECT_EQ(Mode(dossier), 0700u) << "a folder made 0777 ends 0700";
    EXPECT_EQ(g_messages, (std::vector<std::string>{ToUtf8(SReservationSansObjet), ToUtf8(SReservationSansObjet),
                                                    ToUtf8(SProxySansObjet)}));

    // Made when missing, 0700 from the start; already narrower: never widened.
    const std::string neuf = B.Dossier.Chemin + "/neuf/config";
    String compteRendu;
    EXPECT_TRUE(AppliquerDroitsDossierConfig(FromUtf8(neuf), compteRendu));
    EXPECT_EQ(Mode(neuf), 0700u);
    ::chmod(dossier.c_str(), 0500);
    EXPECT_TRUE(AppliquerDroitsDossierConfig(FromUtf8(dossier), compteRendu));
    EXPECT_EQ(Mode(dossier), 0700u) << "the account keeps its own rights";
    // A link is not followed.
    fs::create_directory_symlink(dossier, B.Dossier.Chemin + "/lien");
    ::chmod(dossier.c_str(), 0750);
    EXPECT_FALSE(AppliquerDroitsDossierConfig(FromUtf8(B.Dossier.Chemin + "/lien"), compteRendu));
    EXPECT_EQ(Mode(dossier), 0750u);
}
