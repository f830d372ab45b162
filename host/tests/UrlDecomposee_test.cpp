#include "host/ClientHttp.h"
#include "host/UrlDecomposee.h"

#include <gtest/gtest.h>

#include <tuple>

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

// A URL journalled or shown keeps its user's name but not his password, whether or not the
// client could split it.
TEST(UrlDecomposee, AUrlShownHidesItsPassword) {
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"https://moi:secret@maj.example:8443/langues/Fra.dll?v=2#x",
         u"https://moi:***@maj.example:8443/langues/Fra.dll?v=2#x"},
        {u"http://moi:s%40c:r@maj.example/a@b", u"http://moi:***@maj.example/a@b"},
        {u"https://moi:@maj.example/", u"https://moi:***@maj.example/"},
        {u"https://u:p@[::1]:8443/", u"https://u:***@[::1]:8443/"},
        {u"moi:secret@maj.example/a//b", u"moi:***@maj.example/a//b"},
        {u"ftp:moi:secret@maj.example", u"ftp:***@maj.example"},
        // A password holding what ends the server's part.
        {u"https://moi:pa/ss@maj.example/a", u"https://moi:***@maj.example/a"},
        {u"https://moi:pa?ss@maj.example/a", u"https://moi:***@maj.example/a"},
        {u"https://moi:pa#ss@maj.example", u"https://moi:***@maj.example"},
        // Nothing to hide.
        {u"https://moi@maj.example:8443/a", u"https://moi@maj.example:8443/a"},
        {u"https://maj.example:8443/a@b:c", u"https://maj.example:8443/a@b:c"},
        {u"https://[::1]:8443/a@b", u"https://[::1]:8443/a@b"},
        {u"https://maj.example/?mail=a:b@c", u"https://maj.example/?mail=a:b@c"},
        {u"pas une url", u"pas une url"},
        {u"", u""},
    };
    for (const auto& [url, montree] : cas) {
        SCOPED_TRACE(ToUtf8(url));
        EXPECT_EQ(UrlSansMotDePasse(url), montree);
    }
}

TEST(UrlDecomposee, AnUnsplittableTextChangesNoPartButTheScheme) {
    TypeUrlDecomposee url;
    url.SetUrlComplete(u"http://maj.example:81/a");
    // Port 0 would be left out of the built URL, and read back as the default.
    for (const char16_t* texte : {u"", u"pas une url", u"http://", u"http://hote:99999/", u"s://p:0", u"https://h:00/"}) {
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

// What the settings may hold, split, built back and split again, gives the same parts.
TEST(UrlDecomposee, SplitAndBuildAreInverse) {
    const char16_t* urls[] = {
        u"s://p:1",          u"https://h:80/",         u"http://h:443",       u"HTTP://H:8080/A?#",
        u"x://@h",           u"x://:mdp@h/",           u"http://a%40b:c%3Ad@h/%7E?q=%26#f%23",
        u"http://[::1]:8/a", u"https://xn--lve-6la.example/", u"http://h/a b?c d#e f", u"http://h?",
        u"http://h#",        u"https://élève.example:65535",
    };
    for (const char16_t* texte : urls) {
        SCOPED_TRACE(ToUtf8(texte));
        TypeUrlDecomposee a, b;
        ASSERT_TRUE(a.TrySetUrlComplete(texte));
        String construite;
        ASSERT_TRUE(a.TryGetUrlComplete(construite));
        ASSERT_TRUE(b.TrySetUrlComplete(construite)) << ToUtf8(construite);
        EXPECT_EQ(std::tie(a.Https, a.Protocole, a.NomServeur, a.PortIp, a.Identifiant, a.MotDePasse, a.ParamUrl,
                           a.ExtraInfo),
                  std::tie(b.Https, b.Protocole, b.NomServeur, b.PortIp, b.Identifiant, b.MotDePasse, b.ParamUrl,
                           b.ExtraInfo))
            << ToUtf8(construite);
    }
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
