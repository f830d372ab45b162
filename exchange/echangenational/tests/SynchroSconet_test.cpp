// The requests to the academy's synchronisation server and the reading of its answers, against
// a local server: the expected statuses, the error of each other status, the task replies
// (status, errors, time-out) and the text of a step, each error shown once.

#include "exchange/echangenational/SynchroSconet.h"

#include "host/ClientHttp.h"
#include "host/tests/ServeurEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace echange_national;
using namespace essaihttp;

TBytes Octets(const std::string& ATexte) { return TBytes(ATexte.begin(), ATexte.end()); }

struct TResultat {
    bool Ok;
    TypeStatutTacheSynchro Statut;
    TListeErreursSynchroSconet Erreurs;
};

class SynchroSconet : public AvecApplication {
protected:
    TResultat Executer(const QByteArray& AReponse, const String& AMethode = u"PUT") {
        TServeurEssai serveur([&](const TRequeteRecue&) { return AReponse; }, false);
        TClientHttp client(nullptr, u"127.0.0.1", serveur.Port());
        TRequeteHttp requete(&client, AMethode, u"/netsync/api/flux/envoi/async/sco-et/", false);
        TResultat r{false, ST_AUCUN, {}};
        r.Ok = TUtilitaireSynchroSconet::ExecuterRequete(requete, AMethode, r.Erreurs, r.Statut, String(), {});
        return r;
    }
};

TEST_F(SynchroSconet, EachHttpStatusGivesItsError) {
    const struct {
        const char* Statut;
        QByteArray Entetes;
        std::string Code, Type, Message, Detail;
    } cas[] = {
        {"400 Bad Request", "", "Erreur 400", "Metier", "Requête mal formulée", ""},
        {"403 Forbidden", "Content-Type: text/html; charset=iso-8859-1\r\n", "Erreur 403", "Connexion",
         "Problème de sécurité", "refus\xc3\xa9"},
        {"404 Not Found", "", "Erreur 404", "", "Paramètres invalides ou tâche inexistante", ""},
        {"413 Too Large", "", "Erreur 413", "Technique", "Erreur applicative", ""},
        {"500 Error", "Content-Type: text/html\r\n", "Erreur 500", "Technique", "Erreur applicative", "refus\xc3\xa9"},
        {"502 Bad Gateway", "Content-Type: text/html\r\n", "Erreur 502", "Connexion", "Problème de connexion",
         "refus\xc3\xa9"},
        {"503 Unavailable", "", "Erreur 503", "Connexion", "Service temporairement indisponible ou en maintenance",
         ""},
        {"418 Teapot", "", "Erreur HTTP : 418", "", "Erreur inconnue", ""},
        {"200 OK", "", "Erreur HTTP : 200", "", "Erreur inconnue", ""}, // a PUT expects 202
    };
    for (const auto& c : cas) {
        const TResultat r = Executer(Reponse(c.Statut, "refus\xe9", c.Entetes));
        EXPECT_FALSE(r.Ok) << c.Statut;
        EXPECT_EQ(r.Statut, ST_ERREUR) << c.Statut;
        ASSERT_EQ(r.Erreurs.NombreErreurs(), 1) << c.Statut;
        EXPECT_EQ(ToUtf8(r.Erreurs.GetIemeCode(1)), c.Code);
        EXPECT_EQ(ToUtf8(r.Erreurs.GetStrIemeType(1)), c.Type) << c.Statut;
        EXPECT_EQ(ToUtf8(r.Erreurs.GetIemeMessage(1)), c.Message) << c.Statut;
        EXPECT_EQ(ToUtf8(r.Erreurs.GetIemeDetail(1)), c.Detail) << c.Statut;
    }
}

TEST_F(SynchroSconet, TheExpectedAnswersAreNoErrorAndA500InXmlIsATaskReply) {
    TResultat r = Executer(Reponse("202 Accepted", "<tache id=\"7\"><statut>EN_ATTENTE</statut></tache>"));
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.Statut, ST_AUCUN) << "until the body is read";
    EXPECT_EQ(r.Erreurs.NombreErreurs(), 0);
    r = Executer(Reponse("200 OK", ""), u"GET");
    EXPECT_TRUE(r.Ok);

    r = Executer(Reponse("500 Error",
                         "<tache><statut>ERREUR</statut><erreur><type>METIER</type><code>E12</code>"
                         "<message>Structure inconnue</message><detail>3Z</detail></erreur></tache>",
                         "Content-Type: application/xml\r\n"));
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Statut, ST_ERREUR);
    ASSERT_EQ(r.Erreurs.NombreErreurs(), 1);
    EXPECT_EQ(r.Erreurs.GetIemeCode(1), u"E12");
    EXPECT_EQ(r.Erreurs.GetIemeType(1), ETS_METIER);
    EXPECT_EQ(r.Erreurs.GetIemeDetail(1), u"3Z");
}

TEST(TacheSynchro, TaskRepliesGiveTheirStatusAndErrors) {
    const struct {
        const char* Reponse;
        TypeStatutTacheSynchro Statut;
        int32_t Erreurs;
        const char* ID;
    } cas[] = {
        {"<tache id=\"42\"><statut>EN_COURS</statut></tache>", ST_EN_COURS, 0, "42"},
        {"<tache id=\"42\"><statut>REUSSI</statut></tache>", ST_REUSSI, 0, "42"},
        {"<tache id=\"42\"><statut>Reussi</statut></tache>", ST_ERREUR, 0, "42"}, // case matters
        {"<tache id=\"42\"><statut>TIMEOUT</statut></tache>", ST_TIMEOUT, 1, "42"},
        {"<tache><erreur><type>TECHNIQUE</type></erreur><erreur><type>XML_INVALIDE</type></erreur></tache>", ST_ERREUR,
         2, ""},
        // A reply cut short: what was read before the fault counts.
        {"<tache id=\"1\">", ST_AUCUN, 0, "1"},
        {"<tache id=\"1\"><statut>EN_COURS</statut><erreur>", ST_ERREUR, 0, "1"},
        {"<tache id=\"1\"><statut>EN_COURS</statut></tach>", ST_EN_COURS, 0, "1"},
        {"<!DOCTYPE t [<!ENTITY e \"x\">]><tache id=\"1\"/>", ST_AUCUN, 0, ""}, // a document type
        {"<reponse/>", ST_AUCUN, 0, ""},
    };
    for (const auto& c : cas) {
        String id;
        TypeStatutTacheSynchro statut = ST_EN_ATTENTE;
        TListeErreursSynchroSconet erreurs;
        TUtilitaireSynchroSconet::GetInfosStreamStatutExport(Octets(c.Reponse), id, erreurs, statut);
        EXPECT_EQ(statut, c.Statut) << c.Reponse;
        EXPECT_EQ(erreurs.NombreErreurs(), c.Erreurs) << c.Reponse;
        EXPECT_EQ(ToUtf8(id), c.ID) << c.Reponse;
    }
    // An identifier already known is kept.
    String id = u"9";
    TypeStatutTacheSynchro statut;
    TListeErreursSynchroSconet erreurs;
    TUtilitaireSynchroSconet::GetInfosStreamStatutExport(Octets("<tache id=\"42\"/>"), id, erreurs, statut);
    EXPECT_EQ(id, u"9");
}

TEST(TacheSynchro, EachErrorIsShownOnceInTheStepsText) {
    TListeErreursSynchroSconet erreurs;
    String id;
    TypeStatutTacheSynchro statut;
    TUtilitaireSynchroSconet::GetInfosStreamStatutExport(
        Octets("<tache><statut>ERREUR</statut><erreur><type>METIER</type><code>C1</code><message>M1</message>"
               "<detail>D1</detail></erreur><erreur><code>C2</code></erreur></tache>"),
        id, erreurs, statut);
    int32_t traitees = 0;
    EXPECT_EQ(ToUtf8(TUtilitaireSynchroSconet::StrInfos(statut, erreurs, traitees)),
              "Erreurs\r\n\r\n    Type    : Metier\r\n    Code    : C1\r\n    Message : M1\r\n    Detail  : D1"
              "\r\n\r\n    Type    : \r\n    Code    : C2\r\n    Message : \r\n    Detail  : "
              "\r\n(*-------------------------------------------------------*)");
    EXPECT_EQ(traitees, 2);
    EXPECT_EQ(ToUtf8(TUtilitaireSynchroSconet::StrInfos(statut, erreurs, traitees)),
              "Erreurs\r\n(*-------------------------------------------------------*)");
    String texte;
    erreurs.DerniereErreur()->GetLibelle(texte);
    EXPECT_EQ(ToUtf8(texte), "--------------------\r\nC2\r\n--------------------\r\n");
}

} // namespace
