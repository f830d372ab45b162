// "Tester l'envoi de SMS" against a local HTTP server standing for the gateway: its probe
// request answered is a success; a gateway nobody answers for is a failure with the advice.

#include "ui/echanges/tests/serveur/PiloteEchangesEssai.h"

#include "foundation/options/OptionsCommunProduits.h"
#include "host/ApplicationQt.h"
#include "host/tests/ServeurEssai.h"
#include "messaging/CryptageSMS.h"
#include "messaging/tests/ReglagesEssai.h"
#include "transport/tests/ClientEssai.h"

#include <gtest/gtest.h>

namespace {

QByteArray ReponsePasserelle() {
    const std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ISMS VERSION=\"3.0\"><MESSAGE>ok</MESSAGE>"
                            "<REPONSE>0</REPONSE></ISMS>";
    const TBytes b = Crypter(TBytes(xml.begin(), xml.end()), TypeConstantesCryptageSMS());
    return essaihttp::Reponse("200 OK", QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())));
}

class TestSMS : public essaitcp::AvecQt {
protected:
    void SetUp() override {
        essaitcp::AvecQt::SetUp();
        Options = OptionsCommunProduits.SMS;
        OptionsCommunProduits.SMS.Envoyer = true;
        OptionsCommunProduits.SMS.ModeTest = false;
    }
    void TearDown() override {
        OptionsCommunProduits.SMS = Options;
        essaitcp::AvecQt::TearDown();
    }
    decltype(OptionsCommunProduits.SMS) Options;
    essai_reglages::TReglagesEssai Reglages;
};

TEST_F(TestSMS, AnAnsweringGatewayIsASuccessAndASilentOneAFailure) {
    uint16_t port = 0;
    {
        essaihttp::TServeurEssai passerelle([](const essaihttp::TRequeteRecue&) { return ReponsePasserelle(); }, false);
        port = passerelle.Port();
        Reglages.Definir(u"SMS", u"NomServeur", u"127.0.0.1");
        Reglages.Definir(u"SMS", u"Port", IntToStr(port));
        const auto messages = TesterEnvoiSMS();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].first.starts_with(u"La communication avec le serveur de SMS a pu être établie"))
            << ToUtf8(messages[0].first);
        EXPECT_EQ(messages[0].second, 0);
        EXPECT_EQ(passerelle.Recues().size(), 1u) << "one probe request";
    }
    // The gateway gone: nobody listens on its port any more.
    const auto messages = TesterEnvoiSMS();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].first.starts_with(u"L'envoi de SMS est impossible")) << ToUtf8(messages[0].first);
    EXPECT_EQ(messages[0].second, 3);
}

} // namespace
