#include "users/tests/FichierUtilisateursEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetXi.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Streams.h"
#include "users/FormatteursBaseUtilisateurs.h"
#include "users/NetTablesUtilisateurs.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <csignal>
#include <sys/resource.h>

using namespace essai_fichier_utilisateurs;
using namespace essai_utilisateurs;

namespace {

constexpr uint32_t Localhost = 0x0100007F; // 127.0.0.1 as the socket address holds it

// One row of each table but the online accounts, made through the stored tables (each change
// saves the file). The profile has its state set.
void RemplirPetiteBase(TBaseXiUtilisateurs& ABase) {
    TypeProfilServeur p;
    ABase.Profils()->InitialiserArticle(&p);
    p.Nom = u"P";
    p.PortTcpEcoute = u"1";
    p.AdresseHote.Famille = 2;
    p.AdresseHote.Port = 0x3412;
    p.AdresseHote.Adresse = Localhost;
    p.Iconifier = true;
    const uint32_t profil = ABase.Profils()->CreerArticle(p);
    const uint32_t utilisateur = AjouterUtilisateur(ABase, u"u", u"N", true);
    const uint32_t groupe = AjouterGroupe(ABase, u"G", GA_Modif);
    Affecter(ABase, utilisateur, groupe, profil);
}

// The bytes of one DATA section.
TBytes SectionDonnee(std::string_view ANom, std::string_view AClasse, const TBytes& AContenu) {
    return TOctetsUtilisateurs().Chaine("DATA").Chaine(ANom).Chaine(AClasse).U32(uint32_t(AContenu.size())).Octets(AContenu);
}

// The content of a stored table: counter, count, then each article after its canary.
TBytes TableStockee(uint32_t ACompteur, const std::vector<TBytes>& AArticles) {
    TOctetsUtilisateurs o;
    o.U32(ACompteur).U32(uint32_t(AArticles.size()));
    for (const TBytes& a : AArticles) o.U32(TNetXi::CanariArticle).Octets(a);
    return o;
}

// The file header of the current layout: 341, version 1.1, the product and its numbers.
TBytes EnTeteProfils(std::string_view AProduit, std::initializer_list<uint32_t> ANumeros, int32_t ANombre,
                     std::string_view AIdentifiant) {
    TOctetsUtilisateurs o;
    o.U16(341).U8(1).U8(1).U8(uint8_t(AProduit.size())).Texte(AProduit).Zeros(255 - AProduit.size());
    for (uint32_t n : ANumeros) o.U32(n);
    o.U32(uint32_t(ANombre)).U8(uint8_t(AIdentifiant.size())).Texte(AIdentifiant).Zeros(38 - AIdentifiant.size()).U8(0);
    return o.Chaine("PARAM").U32(0);
}

TBytes LoginStocke(const TypeLoginChiffre& ALogin) {
    return TOctetsUtilisateurs().Tableau(ALogin.FValeurChiffree).U32(ALogin.FModeComparaison);
}

TBytes MotDePasseStocke(const TypeMotDePasseChiffre& AMotDePasse) {
    return TOctetsUtilisateurs().Tableau(AMotDePasse.FValeurChiffree).U32(AMotDePasse.FModeComparaison);
}

struct FichierUtilisateurs : testing::Test {
    TDossierUtilisateursEssai Dossier;
    TMessagesEssai Messages;
    String Nom = Dossier.Nom("Tlx2012.profils");
};

} // namespace

TEST_F(FichierUtilisateurs, UneBaseNeuveOctetParOctet) {
    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(true));
    EXPECT_EQ(g.Gestion->GetNomFichier(), Nom);
    EXPECT_EQ(DroitsDe(Nom), 0600u);
    EXPECT_EQ(DroitsDe(FromUtf8(Dossier.Racine + "/profils")), 0700u);
    RemplirPetiteBase(g.Base());

    TypeUtilisateur u;
    g.Base().Utilisateurs()->LireUtilisateur(1, u);
    const std::string identifiant = ToUtf8(g.Net().GetIdentifiantBase());
    ASSERT_EQ(identifiant.size(), 38u);
    TOctetsUtilisateurs attendu;
    attendu.Octets(EnTeteProfils("TLX", {3, 0, 3, 1}, 6, identifiant));
    attendu.Octets(SectionDonnee("RazeVer", "TNetRazeVerUTI", TableStockee(0, {})));
    attendu.Octets(SectionDonnee("ProfilServeur", "TNetProfilServeur",
                           TableStockee(1, {TOctetsUtilisateurs()
                                         .U32(1)
                                         .Chaine("P")
                                         .Chaine("1")
                                         .Chaine("")
                                         .Chaine("")
                                         .U32(Localhost)
                                         .Zeros(80)
                                         .U8(1)
                                         .U8(0)})));
    attendu.Octets(SectionDonnee("Utilisateur", "TNetUtilisateur",
                           TableStockee(1, {TOctetsUtilisateurs()
                                         .U32(1)
                                         .U8(GU_Standard)
                                         .Chaine("")
                                         .Chaine("N")
                                         .Chaine("")
                                         .Octets(LoginStocke(u.LoginUtilisateur))
                                         .Octets(MotDePasseStocke(u.MotDePasse))
                                         .U8(1)
                                         .U8(1)
                                         .Chaine("")
                                         .Chaine("")
                                         .Chaine("")
                                         .Chaine("")
                                         .Chaine("")
                                         .U32(0)})));
    attendu.Octets(SectionDonnee("GroupeUtilisateurs", "TNetGroupeUtilisateurs",
                           TableStockee(1, {TOctetsUtilisateurs().U32(1).Chaine("G").U32(GA_Modif).U32(0).U8(0).U32(900).U32(0).U32(0)})));
    attendu.Octets(
        SectionDonnee("AffectationUtilisateur", "TNetAffectationUtilisateur", TableStockee(1, {TOctetsUtilisateurs().U32(1).U32(1).U32(1).U32(1)})));
    attendu.Octets(SectionDonnee("NOTIFICATIONS", "TNetDonneeNotification", {}));
    // Every change rewrote the file: the bytes on disk are the base.
    EXPECT_EQ(LireOctetsUtilisateurs(Nom), TBytes(attendu));
    // The login and password stay enciphered on disk.
    const TBytes fichier = LireOctetsUtilisateurs(Nom);
    EXPECT_EQ(std::string(fichier.begin(), fichier.end()).find(std::string("\x01\0\0\0u", 5)), std::string::npos);
}

TEST_F(FichierUtilisateurs, SauveeRelueEtTransmiseALIdentique) {
    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(true));
    RemplirPetiteBase(g.Base());
    TypeProfilServeur p;
    g.Base().Profils()->LireArticle(1, p);
    p.Charge = true;
    p.EnService = true;
    p.HeureActivation = TDateTime(45000.5);
    g.Base().Profils()->ModifierArticle(1, p);

    auto verifier = [](TBaseXiUtilisateurs& B, bool AEtat) {
        ASSERT_EQ(B.Utilisateurs()->NombreArticles(), 1);
        TypeUtilisateur u;
        B.Utilisateurs()->LireUtilisateur(B.Utilisateurs()->ChercherParLoginTexte(u"u"), u);
        EXPECT_EQ(u.Nom, u"N");
        EXPECT_EQ(u.MotDePasse.EnChaine(), u"");
        EXPECT_TRUE(u.Synchronise && u.MDPModifiable);
        TypeProfilServeur lu;
        ASSERT_TRUE(B.Profils()->LireProfilServeur(B.Profils()->NumeroDeIdent(1), lu));
        EXPECT_EQ(lu.AdresseHote.Adresse, Localhost);
        EXPECT_EQ(lu.AdresseHote.Port, 0); // only the address is stored
        EXPECT_EQ(lu.Charge, AEtat);
        EXPECT_EQ(lu.EnService, AEtat);
        EXPECT_EQ(B.Affectations()->NombreArticles(), 1);
        EXPECT_EQ(B.Groupes()->NombreArticles(), 1);
    };
    // Reopened from the file: neither loaded nor in service.
    TGestionEssai relue(Dossier);
    g.Gestion->LibererBase();
    ASSERT_TRUE(relue.Gestion->Ouvrir(false));
    verifier(relue.Base(), false);

    // Streamed to another program's user base: the same rows, with the profiles' state.
    TypeProfilServeur etat;
    relue.Base().Profils()->LireArticle(1, etat);
    etat.Charge = etat.EnService = true;
    etat.HeureActivation = TDateTime(45000.5);
    relue.Base().Profils()->ModifierArticle(1, etat);
    TMemoryStream flux;
    relue.Gestion->EcrireBaseDansFlux(&flux, false);
    TDossierUtilisateursEssai autreDossier;
    TGestionEssai client(autreDossier);
    AjouterUtilisateur(client.Base(), u"ancien", u"Ancien");
    client.Gestion->LireBaseDepuisFlux(&flux, false);
    verifier(client.Base(), true);
    TypeProfilServeur recu;
    client.Base().Profils()->LireArticle(client.Base().Profils()->NumeroDeIdent(1), recu);
    EXPECT_EQ(recu.HeureActivation, TDateTime(45000.5));

    // The profiles only: no user, group, assignment or online account travels.
    TMemoryStream profils;
    relue.Gestion->EcrireBaseDansFlux(&profils, true);
    EXPECT_LT(profils.Size(), flux.Size());
    TDossierUtilisateursEssai troisieme;
    TGestionEssai autre(troisieme);
    autre.Gestion->LireBaseDepuisFlux(&profils, true);
    EXPECT_EQ(autre.Base().Profils()->NombreArticles(), 1);
    EXPECT_EQ(autre.Base().Utilisateurs()->NombreArticles(), 0);
    EXPECT_EQ(autre.Base().Groupes()->NombreArticles(), 0);
    TypeProfilServeur seul;
    autre.Base().Profils()->LireArticle(autre.Base().Profils()->NumeroDeIdent(1), seul);
    EXPECT_TRUE(seul.Charge && seul.EnService);
}

// A truncated file is refused with the Part's message at every length, and stays as it was.
TEST_F(FichierUtilisateurs, FichierTronqueRefuseEtIntact) {
    {
        TGestionEssai g(Dossier);
        ASSERT_TRUE(g.Gestion->Ouvrir(true));
        RemplirPetiteBase(g.Base());
    }
    const TBytes entier = LireOctetsUtilisateurs(Nom);
    for (size_t taille = 0; taille < entier.size(); ++taille) {
        SCOPED_TRACE(taille);
        const TBytes tronque(entier.begin(), entier.begin() + long(taille));
        EcrireOctetsUtilisateurs(Nom, tronque);
        Messages.Messages.clear();
        TGestionEssai g(Dossier);
        EXPECT_FALSE(g.Gestion->Ouvrir(true));
        EXPECT_EQ(Messages.Messages, std::vector<String>{u"Lecture de la base utilisateurs Tlx2012.profils impossible"});
        g.Gestion->LibererBase();
        ASSERT_EQ(LireOctetsUtilisateurs(Nom), tronque);
    }
}

TEST_F(FichierUtilisateurs, FichierCorrompuOuDUnAutreProduit) {
    {
        TGestionEssai g(Dossier);
        ASSERT_TRUE(g.Gestion->Ouvrir(true));
        RemplirPetiteBase(g.Base());
    }
    const TBytes entier = LireOctetsUtilisateurs(Nom);
    const std::string texte(entier.begin(), entier.end());
    const size_t profils = texte.find("ProfilServeur");
    struct Cas {
        const char* Nom;
        std::function<void(TBytes&)> Corruption;
        bool Lisible;
    };
    auto produit = [](std::string_view ANom) {
        return [ANom](TBytes& o) {
            o[4] = uint8_t(ANom.size());
            std::fill(o.begin() + 5, o.begin() + 260, 0);
            std::copy(ANom.begin(), ANom.end(), o.begin() + 5);
        };
    };
    // The release and sub-release of version 3.0.
    auto version = [](uint8_t ARelease, uint8_t ASousRelease) {
        return [=](TBytes& o) {
            o[268] = ARelease;
            o[272] = ASousRelease;
        };
    };
    const Cas cas[] = {
        {"signature", [](TBytes& o) { o[0] = 0x56; }, false},
        {"marqueur DATA", [&](TBytes& o) { o[profils - 5] = 'X'; }, false},
        {"taille de section", [&](TBytes& o) { o[profils + 13 + 21] ^= 0x40; }, false},
        {"nombre de sections", [](TBytes& o) { o[276] = 7; }, false},
        {"canari", [&](TBytes& o) { o[profils + 13 + 21 + 4 + 8] ^= 1; }, false},
        {"BRIVEL", produit("BRIVEL"), true},
        {"VARENTA", produit("VARENTA"), true},
        {"tlx", produit("tlx"), true},
        {"varenta", produit("varenta"), false},
        {"AUTRE", produit("AUTRE"), false},
        {"3.0.4", version(4, 0), false},
        {"3.0.3.9", version(3, 9), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBytes o = entier;
        c.Corruption(o);
        EcrireOctetsUtilisateurs(Nom, o);
        TGestionEssai g(Dossier);
        EXPECT_EQ(g.Gestion->Ouvrir(false), c.Lisible);
        if (c.Lisible) continue;
        g.Gestion->LibererBase();
        EXPECT_EQ(LireOctetsUtilisateurs(Nom), o);
    }
    // A value outside its enumeration is reported and read as the default.
    TBytes o = entier;
    o[texte.find("TNetUtilisateur") + 15 + 4 + 8 + 4 + 4] = 9; // the user's GenreUtilisateur
    EcrireOctetsUtilisateurs(Nom, o);
    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(false));
    TypeUtilisateur u;
    g.Base().Utilisateurs()->LireUtilisateur(g.Base().Utilisateurs()->ChercherParLoginTexte(u"u"), u);
    EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
}

// A save whose write fails (the disk full) leaves the old file whole; the change stays in
// memory and reaches the file at the next save.
TEST_F(FichierUtilisateurs, EcritureEnEchecLaisseLAncienFichier) {
    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(true));
    RemplirPetiteBase(g.Base());
    const TBytes avant = LireOctetsUtilisateurs(Nom);

    struct rlimit limite {};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit petite = limite;
    petite.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &petite);
    const uint32_t nouveau = AjouterUtilisateur(g.Base(), u"nouveau", u"Nouveau");
    const bool sauve = g.Gestion->Sauvegarder();
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_FALSE(sauve);
    EXPECT_NE(nouveau, 0u);
    EXPECT_EQ(LireOctetsUtilisateurs(Nom), avant);
    size_t fichiers = 0;
    for (const auto& e : std::filesystem::directory_iterator(Dossier.Racine + "/profils")) fichiers += e.is_regular_file();
    EXPECT_EQ(fichiers, 1u); // no temporary file left
    EXPECT_TRUE(g.Gestion->Sauvegarder());
    g.Gestion->LibererBase();
    TGestionEssai relue(Dossier);
    ASSERT_TRUE(relue.Gestion->Ouvrir(false));
    EXPECT_NE(relue.Base().Utilisateurs()->ChercherParLoginTexte(u"nouveau"), 0u);
}

TEST_F(FichierUtilisateurs, DroitsDuFichierEtDuDossier) {
    EcrireOctetsUtilisateurs(Nom, {});
    std::filesystem::permissions(ToUtf8(Nom), std::filesystem::perms(0644));
    std::filesystem::remove(ToUtf8(Nom));
    {
        TGestionEssai g(Dossier);
        ASSERT_TRUE(g.Gestion->Ouvrir(true));
    }
    // An older version left the file readable by others: the next save makes it private again.
    std::filesystem::permissions(ToUtf8(Nom), std::filesystem::perms(0644));
    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(true));
    EXPECT_EQ(DroitsDe(Nom), 0600u);
    // A folder that others may write into is refused.
    g.Gestion->LibererBase();
    std::filesystem::permissions(Dossier.Racine + "/profils", std::filesystem::perms(0777));
    TGestionEssai refuse(Dossier);
    EXPECT_FALSE(refuse.Gestion->Ouvrir(false));
    std::filesystem::permissions(Dossier.Racine + "/profils", std::filesystem::perms(0700));
}

TEST_F(FichierUtilisateurs, VerrouillageEtRemplacement) {
    {
        TGestionEssai g(Dossier);
        ASSERT_TRUE(g.Gestion->Ouvrir(true));
        RemplirPetiteBase(g.Base());
        // Held by another opener: the lock handler's message.
        TGestionEssai second(Dossier);
        Messages.Messages.clear();
        EXPECT_FALSE(second.Gestion->Ouvrir(false));
        EXPECT_EQ(Messages.Messages, std::vector<String>{u"Le fichier Tlx2012.profils est en cours d'utilisation."});
        // Read-only opened files are not written.
        EXPECT_TRUE(second.Gestion->Sauvegarder());
    }
    const TBytes avant = LireOctetsUtilisateurs(Nom);
    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(false));
    // A file that cannot be read leaves the previous one untouched and open.
    const String illisible = Dossier.Nom("illisible.profils");
    EcrireOctetsUtilisateurs(illisible, TBytes{0x55, 0x01, 0x01});
    try {
        g.Gestion->Remplacer(illisible);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Lecture de la base utilisateurs illisible.profils impossible");
    }
    EXPECT_EQ(LireOctetsUtilisateurs(Nom), avant);
    EXPECT_EQ(g.Base().Utilisateurs()->NombreArticles(), 1);

    // Another user base replaces it, written in the current layout.
    TDossierUtilisateursEssai autreDossier;
    {
        TGestionEssai autre(autreDossier);
        ASSERT_TRUE(autre.Gestion->Ouvrir(true));
        AjouterUtilisateur(autre.Base(), u"a", u"A");
        AjouterUtilisateur(autre.Base(), u"b", u"B");
    }
    EXPECT_TRUE(g.Gestion->Remplacer(FromUtf8(autreDossier.Racine + "/profils/Tlx2012.profils")));
    EXPECT_EQ(g.Base().Utilisateurs()->NombreArticles(), 2);
    EXPECT_EQ(g.Gestion->GetNomFichier(), Nom);
    EXPECT_EQ(g.Net().NomFichier(), Nom);
    EXPECT_EQ(DroitsDe(Nom), 0600u);

    // The lock handler's three texts.
    TGestionnaireResultatVerrouillageFichierUTI verrou;
    EXPECT_NO_THROW(verrou.TraiterResultatVerrouillage(nullptr, Nom, true));
    try {
        verrou.TraiterResultatVerrouillage(nullptr, Dossier.Nom("absent.profils"), false);
        ADD_FAILURE();
    } catch (const EExceptionVerrouillageFichier& e) {
        EXPECT_EQ(e.Message(), u"Vous ne possédez pas les droits permettant d'écrire le fichier absent.profils");
    }
}

// Files of the older layout (before the base-file format) are read and converted on saving.
namespace {
TOctetsUtilisateurs ProfilAncienEssai(uint32_t AIdent, std::u16string_view ANom) {
    return TOctetsUtilisateurs()
        .U32(AIdent)
        .ChaineCourte(ANom, 32)
        .ChaineCourte(u"49500", 30)
        .ChaineCourte(u"", 255)
        .ChaineCourte(u"hote", 30)
        .Zeros(2)
        .U16(2)
        .U16(0x3412)
        .U32(Localhost)
        .Zeros(8)
        .Zeros(82)
        .U8(1)
        .U8(0);
}
TOctetsUtilisateurs UtilisateurAncienEssai(uint32_t AIdent, std::u16string_view ANom, std::u16string_view ALogin) {
    return TOctetsUtilisateurs()
        .U32(AIdent)
        .ChaineCourte(ANom, 32)
        .Octets(AncienBloc(ALogin, 68))
        .Octets(AncienBloc(u"secret", 28))
        .U8(1)
        .U8(0);
}
TOctetsUtilisateurs GroupeAncienEssai(uint32_t AIdent, std::u16string_view ANom, uint8_t ANiveau) {
    return TOctetsUtilisateurs()
        .U32(AIdent)
        .ChaineCourte(ANom, 32)
        .U8(ANiveau)
        .Octets(TBytes(32, 0xA5))
        .U8(1)
        .U32(600);
}
} // namespace

TEST_F(FichierUtilisateurs, FichierAncienFormat) {
    TOctetsUtilisateurs o;
    o.U32(5).U32(1).U32(3).Octets(ProfilAncienEssai(1, u"Bidon")).U32(555);
    o.U32(9).U32(3).U32(7).Octets(UtilisateurAncienEssai(1, u"", u"SPR")).Octets(UtilisateurAncienEssai(2, u"Jean", u"jean"))
        .Octets(UtilisateurAncienEssai(5, u"", u"ENT")).U32(666);
    o.U32(8).U32(3).U32(4).Octets(GroupeAncienEssai(3, u"Modif", 2)).Octets(GroupeAncienEssai(4, u"Consult", 3)).Octets(GroupeAncienEssai(0, u"X", 0)).U32(666);
    o.U32(1).U32(2).U32(9).U32(1).U32(1).U32(3).U32(1).U32(2).U32(1).U32(99).U32(2).U32(555);
    EcrireOctetsUtilisateurs(Nom, o);

    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(false));
    TBaseXiUtilisateurs& b = g.Base();
    EXPECT_EQ(g.Net().GetVersionEcriture(), TypeVersion({1, 0, 0, 8}));
    EXPECT_EQ(g.Net().GetVersionEcriture().NomApplication, u"VARENTA");
    TypeProfilServeur p;
    ASSERT_TRUE(b.Profils()->LireProfilServeur(b.Profils()->NumeroDeIdent(1), p));
    EXPECT_EQ(std::tie(p.Nom, p.PortTcpEcoute, p.PosteHote), std::tie(u"Bidon", u"49500", u"hote"));
    EXPECT_EQ(p.AdresseHote.Adresse, Localhost);
    EXPECT_TRUE(p.Iconifier && !p.DemarrerEnService);
    EXPECT_EQ(b.Profils()->CompteurIdent(), 3u);

    TypeUtilisateur u;
    b.Utilisateurs()->LireUtilisateur(b.Utilisateurs()->NumeroDeIdent(1), u);
    EXPECT_EQ(u.GenreUtilisateur, GU_SuperUtilisateur);
    EXPECT_EQ(u.Nom, u"SPR");
    EXPECT_EQ(u.MotDePasse.EnChaine(), u"secret");
    EXPECT_EQ(u.MotDePasse.FModeComparaison, 1u);
    b.Utilisateurs()->LireUtilisateur(b.Utilisateurs()->NumeroDeIdent(2), u);
    EXPECT_EQ(std::tie(u.Nom, u.GenreUtilisateur), std::make_tuple(String(u"Jean"), GU_Standard));
    EXPECT_TRUE(u.MDPModifiable && !u.AdminPotentiel);
    b.Utilisateurs()->LireUtilisateur(b.Utilisateurs()->NumeroDeIdent(5), u);
    EXPECT_EQ(u.GenreUtilisateur, GU_ENT);

    ASSERT_EQ(b.Groupes()->NombreArticles(), 2);
    TypeGroupeUtilisateurs gr;
    b.Groupes()->LireGroupeUtilisateurs(b.Groupes()->NumeroDeIdent(3), gr);
    EXPECT_EQ(gr.Autorisations, GA_Modif); // 2 in a version 8 reads as GA_Modif
    EXPECT_EQ(gr.Droits, TBytes(32, 0xA5));
    EXPECT_TRUE(gr.DroitsTlx.empty() && gr.DeconnexionAuto);
    EXPECT_EQ(gr.DelaiDeconnexion, 600u);
    b.Groupes()->LireGroupeUtilisateurs(b.Groupes()->NumeroDeIdent(4), gr);
    EXPECT_EQ(gr.Autorisations, GA_Consult);
    // The assignment to a group that no longer exists is dropped.
    ASSERT_EQ(b.Affectations()->NombreArticles(), 1);

    // Saved in the current layout, as version 3.0.3.1 of "TLX".
    ASSERT_TRUE(g.Gestion->Sauvegarder());
    const TBytes converti = LireOctetsUtilisateurs(Nom);
    ASSERT_GT(converti.size(), 280u);
    EXPECT_EQ(converti[0], 0x55);
    EXPECT_EQ(converti[1], 0x01);
    EXPECT_EQ(std::string(converti.begin() + 5, converti.begin() + 8), "TLX");
    EXPECT_EQ(converti[260] + converti[264] + converti[268] + converti[272], 3 + 0 + 3 + 1);
    g.Gestion->LibererBase();
    TGestionEssai relue(Dossier);
    ASSERT_TRUE(relue.Gestion->Ouvrir(false));
    EXPECT_EQ(relue.Base().Utilisateurs()->NombreArticles(), 3);
    EXPECT_EQ(relue.Base().Affectations()->NombreArticles(), 1);
}

TEST_F(FichierUtilisateurs, FichierAncienFormatCorrige) {
    // The server's corrections of a base before version 2: "Bidon" becomes "MonoProfil", the
    // user "ENT" goes with his assignments, the groups' rights are converted.
    TOctetsUtilisateurs o;
    o.U32(5).U32(1).U32(3).Octets(ProfilAncienEssai(1, u"Bidon")).U32(555);
    o.U32(9).U32(3).U32(7).Octets(UtilisateurAncienEssai(1, u"", u"SPR")).Octets(UtilisateurAncienEssai(2, u"Jean", u"jean"))
        .Octets(UtilisateurAncienEssai(5, u"", u"ENT")).U32(666);
    o.U32(8).U32(1).U32(4).Octets(GroupeAncienEssai(3, u"Modif", 1)).U32(666);
    o.U32(1).U32(1).U32(9).U32(1).U32(1).U32(3).U32(5).U32(555);
    EcrireOctetsUtilisateurs(Nom, o);

    TGestionEssai g(Dossier, true);
    ASSERT_TRUE(g.Gestion->Ouvrir(false));
    TBaseXiUtilisateurs& b = g.Base();
    TypeProfilServeur p;
    ASSERT_TRUE(b.Profils()->LireProfilServeur(b.Profils()->NumeroDeIdent(1), p));
    EXPECT_EQ(p.Nom, u"MonoProfil");
    EXPECT_EQ(b.Utilisateurs()->ChercherParLoginTexte(u"ENT"), 0u);
    EXPECT_EQ(b.Utilisateurs()->NombreArticles(), 2);
    EXPECT_EQ(b.Affectations()->NombreArticles(), 0);
    TypeGroupeUtilisateurs gr;
    ASSERT_TRUE(b.Groupes()->LireGroupeUtilisateurs(b.Groupes()->NumeroDeIdent(3), gr));
    EXPECT_NE(gr.Droits, TBytes(32, 0xA5));
    EXPECT_FALSE(gr.DroitsTlx.empty());
}

TEST_F(FichierUtilisateurs, FichierAncienFormatVideOuRefuse) {
    // No profile: the version is only checked per record.
    TOctetsUtilisateurs vide;
    vide.U32(4).U32(0).U32(0).U32(555).U32(10).U32(0).U32(0).U32(666).U32(10).U32(0).U32(0).U32(666).U32(1).U32(0).U32(0).U32(555);
    EcrireOctetsUtilisateurs(Nom, vide);
    {
        TGestionEssai g(Dossier);
        EXPECT_TRUE(g.Gestion->Ouvrir(false));
    }
    struct Cas {
        const char* Nom;
        TBytes Octets;
    };
    const Cas cas[] = {
        {"version de profils", TOctetsUtilisateurs().U32(4).U32(1).U32(0).Zeros(808).U32(555)},
        {"marque de fin", TOctetsUtilisateurs().U32(5).U32(0).U32(0).U32(554)},
        {"nombre au-delà des octets", TOctetsUtilisateurs().U32(5).U32(0x7FFFFFFF).U32(0).U32(555)},
        {"nombre négatif", TOctetsUtilisateurs().U32(5).U32(0xFFFFFFFF).U32(0).U32(555)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EcrireOctetsUtilisateurs(Nom, c.Octets);
        TGestionEssai g(Dossier);
        EXPECT_FALSE(g.Gestion->Ouvrir(false));
    }
}

// Files of the base-file format written by older versions: the layouts of each table chosen by
// the version, logins and passwords given as hexadecimal text of their older forms.
TEST_F(FichierUtilisateurs, DispositionsAnciennesParVersion) {
    const String loginHexa = OctetsEnHexa(AncienBloc(u"Dupont", 68).data(), 68);
    const String mdpHexa = OctetsEnHexa(AncienBloc(u"mdp", 28).data(), 28);
    const std::string login = ToUtf8(loginHexa), mdp = ToUtf8(mdpHexa);
    struct Cas {
        TypeVersion Version;
        std::string Produit;
        TBytes Utilisateur;
        TBytes Groupe;
        bool TlxDansDroits; // the group's Droits read as this product's rights
    };
    const TBytes droits(32, 0x5A);
    const Cas cas[] = {
        {{3, 0, 2, 0},
         "TLX",
         TOctetsUtilisateurs().U32(1).U32(GU_Standard).Chaine("M.").Chaine("Dupont").Chaine("Jean").Chaine(login).Chaine(mdp)
             .U8(1).U8(0).Chaine("").Chaine("").Chaine("").Chaine("").Chaine("cas").U32(0),
         TOctetsUtilisateurs().U32(1).Chaine("G").U32(GA_Modif).Tableau(droits).U8(0).U32(900).U32(0).Tableau({}),
         false},
        {{3, 0, 1, 0},
         "TLX",
         TOctetsUtilisateurs().U32(1).U32(GU_Standard).Chaine("Dupont").Chaine(login).Chaine(mdp).U8(1).U8(0).Chaine("")
             .Chaine("").U32(0),
         TOctetsUtilisateurs().U32(1).Chaine("G").U32(GA_Modif).Tableau(droits).U8(0).U32(900).U32(0),
         true},
        {{3, 0, 0, 9},
         "VARENTA",
         TOctetsUtilisateurs().U32(1).U32(0x104).Chaine("Dupont").Chaine(login).Chaine(mdp).U8(1).U8(0).Chaine("").Chaine(""),
         TOctetsUtilisateurs().U32(1).Chaine("G").U32(GA_Modif).Tableau(droits).U8(0).U32(900),
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Version.EnChaine(u".")));
        TOctetsUtilisateurs o;
        o.Octets(EnTeteProfils(c.Produit, {c.Version.Numeros[0], c.Version.Numeros[1], c.Version.Numeros[2],
                                            c.Version.Numeros[3]},
                               6, "{00000000-0000-0000-0000-000000000001}"));
        o.Octets(SectionDonnee("RazeVer", "X", TableStockee(0, {})));
        o.Octets(SectionDonnee("ProfilServeur", "X", TableStockee(0, {})));
        o.Octets(SectionDonnee("Utilisateur", "X", TableStockee(1, {c.Utilisateur})));
        o.Octets(SectionDonnee("GroupeUtilisateurs", "X", TableStockee(1, {c.Groupe})));
        o.Octets(SectionDonnee("AffectationUtilisateur", "X", TableStockee(0, {})));
        o.Octets(SectionDonnee("NOTIFICATIONS", "X", {}));
        EcrireOctetsUtilisateurs(Nom, o);
        TGestionEssai g(Dossier);
        ASSERT_TRUE(g.Gestion->Ouvrir(false));
        TypeUtilisateur u;
        ASSERT_TRUE(g.Base().Utilisateurs()->LireUtilisateur(g.Base().Utilisateurs()->NumeroDeIdent(1), u));
        EXPECT_EQ(u.Nom, u"Dupont");
        EXPECT_EQ(u.LoginUtilisateur.EnChaine(), u"Dupont");
        EXPECT_EQ(u.LoginUtilisateur.FModeComparaison, 1u);
        EXPECT_EQ(u.MotDePasse.EnChaine(), u"mdp");
        EXPECT_EQ(u.MotDePasse.FModeComparaison, 1u);
        EXPECT_EQ(u.GenreUtilisateur, GU_Standard);
        TypeGroupeUtilisateurs gr;
        ASSERT_TRUE(g.Base().Groupes()->LireGroupeUtilisateurs(g.Base().Groupes()->NumeroDeIdent(1), gr));
        EXPECT_EQ(gr.DroitsTlx, c.TlxDansDroits ? droits : TBytes());
        EXPECT_EQ(gr.Droits, c.TlxDansDroits ? TBytes() : droits);
    }
    // A hexadecimal text of another length fails the read.
    TOctetsUtilisateurs o;
    o.Octets(EnTeteProfils("TLX", {3, 0, 2, 0}, 6, "{00000000-0000-0000-0000-000000000001}"));
    o.Octets(SectionDonnee("RazeVer", "X", TableStockee(0, {})));
    o.Octets(SectionDonnee("ProfilServeur", "X", TableStockee(0, {})));
    o.Octets(SectionDonnee("Utilisateur", "X",
                     TableStockee(1, {TOctetsUtilisateurs().U32(1).U32(4).Chaine("").Chaine("D").Chaine("").Chaine("ABCD").Chaine(mdp).U8(1)
                                   .U8(0).Chaine("").Chaine("").Chaine("").Chaine("").Chaine("").U32(0)})));
    o.Octets(SectionDonnee("GroupeUtilisateurs", "X", TableStockee(0, {})));
    o.Octets(SectionDonnee("AffectationUtilisateur", "X", TableStockee(0, {})));
    o.Octets(SectionDonnee("NOTIFICATIONS", "X", {}));
    EcrireOctetsUtilisateurs(Nom, o);
    TGestionEssai g(Dossier);
    EXPECT_FALSE(g.Gestion->Ouvrir(false));
}

TEST(FormatteursBaseUtilisateurs, ChoixDuFormat) {
    ComPtr<IListeNetFormatterClass> liste = TListeNetFormatterClass::Creer<TListeNetFormatterClassBaseUtilisateurs>();
    struct Cas {
        TBytes Octets;
        TClasseNetFormatter Classe;
    };
    const Cas cas[] = {{{0x55, 0x01, 0}, &TNetFormatterBaseUtilisateurs::ClassInfo},
                       {{0x56, 0x01, 0}, &TNetFormatterBaseUtilisateursAncienne::ClassInfo},
                       {{0x05, 0x00, 0, 0}, &TNetFormatterBaseUtilisateursAncienne::ClassInfo},
                       {{}, &TNetFormatterBaseUtilisateursAncienne::ClassInfo}};
    for (const Cas& c : cas) {
        TPointerStream flux(c.Octets.data(), int64_t(c.Octets.size()));
        TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
        EXPECT_EQ(liste->ChoisirClasse(&formateur, u".profils"), c.Classe);
    }
    EXPECT_EQ(liste->GetClasseCourante(), &TNetFormatterBaseUtilisateurs::ClassInfo);
}

// The stored references and the consistency check of a table carried in a stream.
TEST_F(FichierUtilisateurs, ReferencesEtControleDesProfils) {
    TGestionEssai g(Dossier);
    ASSERT_TRUE(g.Gestion->Ouvrir(true));
    RemplirPetiteBase(g.Base());
    auto* affectations = g.Net().NetAffectations();
    TypeNetAffectationUtilisateur stocke{7, 1, 1, 0};
    TypeAffectationUtilisateur a;
    ComPtr<IResultat> erreur;
    affectations->StockeVersArticle(stocke, a, 0, erreur);
    EXPECT_EQ(a.NumeroGroupeUtilisateurs, 0u);
    ASSERT_TRUE(erreur);
    String libelle;
    IResultats detail;
    erreur->GetLibelle(libelle);
    erreur->GetResultats(detail);
    EXPECT_EQ(libelle, u"Erreur conversion déserialisation TXiAffectationUtilisateur");
    ASSERT_EQ(detail.size(), 1u);
    detail[0]->GetLibelle(libelle);
    EXPECT_EQ(libelle, u"Article inexistant TXiGroupeUtilisateurs - IDENT = 0");

    struct Cas {
        TBytes Octets;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {TOctetsUtilisateurs().U32(0x01020305).U32(1), u"décalage"},
        {TOctetsUtilisateurs().U32(0x01020304).U32(3), u"décalage entre nombre d'articles"},
    };
    for (const Cas& c : cas) {
        TPointerStream flux(c.Octets.data(), int64_t(c.Octets.size()));
        TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
        try {
            g.Net().LireEtatProfils(&formateur);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // A state for an ident that has no profile is read and dropped.
    const TBytes etat = TOctetsUtilisateurs().U32(0x01020304).U32(1).U32(42).U8(1).U8(1).Zeros(8);
    TPointerStream flux(etat.data(), int64_t(etat.size()));
    TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
    g.Net().LireEtatProfils(&formateur);
    EXPECT_EQ(flux.Position(), flux.Size());
    TypeProfilServeur p;
    g.Base().Profils()->LireArticle(1, p);
    EXPECT_FALSE(p.Charge);
}
