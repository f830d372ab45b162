#include "foundation/serialisation/Erreur.h"
#include "host/ApplicationCommuneVeltrane.h"
#include "host/ApplicationQt.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationCommuneVeltrane, ABaseErrorShowsItsDetail) {
    std::string messages;
    TApplicationQt::DefinirSortieMessages(
        [&](const String& t, TApplicationQt::TypeBoite) { messages += ToUtf8(t) + "|"; });
    ComPtr<IErreur> erreur(new TErreur(u"TServiceVerifiables.Verifier"));
    EXPECT_EQ(TexteErreurDetaille(erreur.get()), u"TServiceVerifiables.Verifier");
    erreur->AjouterResultat(ComPtr<IResultat>(new TErreur(u"Table A incohérente")).get());
    erreur->AjouterResultat(ComPtr<IResultat>(new TErreur(u"Table B incohérente")).get());
    EXPECT_EQ(
        TexteErreurDetaille(erreur.get()),
        u"TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\nTable A incohérente\r\nTable B incohérente");
    auto app = CreerApplication<TApplicationCommuneVeltrane>();
    app->SignalerErreurBase(static_cast<IResultat*>(erreur.get()));
    EXPECT_EQ(messages, "TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\nTable A incohérente\r\nTable B "
                        "incohérente|");
    TApplicationQt::DefinirSortieMessages(nullptr);
}

} // namespace
