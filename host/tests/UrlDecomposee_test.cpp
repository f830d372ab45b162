#include "host/ClientHttp.h"
#include "host/UrlDecomposee.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlDecomposee, AUrlIsSplitIntoItsPartsAndBuiltBack) {
    struct Cas {
        const char16_t* Url;
        bool Https;
        const char16_t* Protocole;
        const char16_t* Serveur;
        uint16_t Port;
        const char16_t* Identifiant;
        const char16_t* MotDePasse;
        const char16_t* ParamUrl;
        const char16_t* ExtraInfo;
        const char16_t* Reconstruite;
    };
    const Cas cas[] = {
        {u"https://moi:secret@maj.example:8443/langues/Fra.dll?v=2#x", true, u"https", u"maj.example", 8443,
         u"moi", u"secret", u"/langues/Fra.dll", u"?v=2#x",
         u"https://moi:secret@maj.example:8443/langues/Fra.dll?v=2#x"},
        {u"HTTPS://maj.example/a", true, u"HTTPS", u"maj.example", 443, u"", u"", u"/a", u"",
         u"HTTPS://maj.example/a"},
        {u"http://maj.example", false, u"http", u"maj.example", 80, u"", u"", u"", u"",
         u"http://maj.example"},
        // Another scheme is split as HTTP and comes back in the built text.
        {u"ftp2://u@hote:2121/d/f.txt#fin", false, u"ftp2", u"hote", 2121, u"u", u"", u"/d/f.txt", u"#fin",
         u"ftp2://u@hote:2121/d/f.txt#fin"},
        {u"webdav://hote/d", false, u"webdav", u"hote", 80, u"", u"", u"/d", u"", u"webdav://hote/d"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Url));
        TypeUrlDecomposee url;
        ASSERT_TRUE(url.TrySetUrlComplete(c.Url));
        EXPECT_EQ(url.Https, c.Https);
        EXPECT_EQ(url.Protocole, c.Protocole);
        EXPECT_EQ(url.NomServeur, c.Serveur);
        EXPECT_EQ(url.PortIp, c.Port);
        EXPECT_EQ(url.Identifiant, c.Identifiant);
        EXPECT_EQ(url.MotDePasse, c.MotDePasse);
        EXPECT_EQ(url.ParamUrl, c.ParamUrl);
        EXPECT_EQ(url.ExtraInfo, c.ExtraInfo);
        String construite;
        EXPECT_TRUE(url.TryGetUrlComplete(construite));
        EXPECT_EQ(construite, c.Reconstruite);
    }
}

TEST(UrlDecomposee, AnUnsplittableTextChangesNoPartButTheScheme) {
    TypeUrlDecomposee url;
    url.SetUrlComplete(u"http://maj.example:81/a");
    for (const char16_t* texte : {u"", u"pas une url", u"http://", u"http://hote:99999/"}) {
        EXPECT_FALSE(url.TrySetUrlComplete(texte)) << ToUtf8(texte);
        EXPECT_EQ(url.NomServeur, u"maj.example");
        EXPECT_EQ(url.PortIp, 81);
        EXPECT_EQ(url.ParamUrl, u"/a");
    }
    try {
        url.SetUrlComplete(u"http://");
        FAIL() << "no failure";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Message().substr(0, 38), u"Échec de la requête http (0x00002ee5) ");
    }
    TypeUrlDecomposee vide;
    String texte = u"x";
    EXPECT_FALSE(vide.TryGetUrlComplete(texte));
    EXPECT_EQ(texte, u"");
}

TEST(UrlDecomposee, BasicAuthenticationEncodesTheUserInTheAnsiCodePage) {
    TypeUrlDecomposee url;
    url.MotDePasse = u"p";
    EXPECT_EQ(url.AutentificationBasique(), u""); // no user, no header, even with a password
    url.Identifiant = u"u";
    EXPECT_EQ(url.AutentificationBasique(), u"Authorization: Basic dTpw");
    url.Identifiant = u"élève";
    url.MotDePasse = u"mot de passe assez long pour dépasser soixante-seize caractères en Base64, sans saut";
    const String attendu =
        u"Authorization: Basic "
        u"6WzodmU6bW90IGRlIHBhc3NlIGFzc2V6IGxvbmcgcG91ciBk6XBhc3NlciBzb2l4YW50ZS1zZWl6ZSBjYXJhY3TocmVzIG"
        u"VuIEJhc2U2NCwgc2FucyBzYXV0";
    EXPECT_EQ(url.AutentificationBasique(), attendu);
}

TEST(UrlDecomposee, QueryParametersAreListedUndecoded) {
    const std::pair<const char16_t*, std::vector<String>> cas[] = {
        {u"?a=1&b=2#f", {u"a=1", u"b=2"}},
        {u"?a=%C3%A9&&b#f&c", {u"a=%C3%A9", u"", u"b"}},
        {u"?a=1&", {u"a=1"}},
        {u"?", {}},
        {u"#f?a=1", {}},
        {u"", {}},
    };
    for (const auto& [extra, attendus] : cas) {
        TypeUrlDecomposee url;
        url.ExtraInfo = extra;
        std::vector<String> liste{u"ancien"};
        EXPECT_EQ(url.ExtraireListeParametres(&liste), int32_t(attendus.size())) << ToUtf8(extra);
        EXPECT_EQ(liste, attendus) << ToUtf8(extra);
        EXPECT_EQ(url.ExtraireListeParametres(nullptr), int32_t(attendus.size()));
    }
}

} // namespace
