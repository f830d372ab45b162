#include "foundation/rtl/Streams.h"
#include "server/etat/MessagesAEnvoyer.h"

#include <gtest/gtest.h>

namespace {

ComPtr<IResultat> EchecSauvegarde(const String& ABase) {
    ComPtr<TMessageEchecSauvegarde> message(new TMessageEchecSauvegarde(true));
    message->Info = ABase;
    return message;
}

ComPtr<IResultat> EchecArchivage(const String& ABase) {
    ComPtr<TMessageEchecArchivage> message(new TMessageEchecArchivage(true));
    message->Info = ABase;
    return message;
}

String Libelle(const ComPtr<IResultat>& AResultat) {
    String texte;
    AResultat->GetLibelle(texte);
    return texte;
}

std::vector<String> Libelles(const TListeMessagesParDestinataire& AListe) {
    std::vector<String> textes;
    for (const ComPtr<IResultat>& m : AListe.Messages()) textes.push_back(Libelle(m));
    return textes;
}

// A settings document with its root "ROOT".
TNoeudXML RacineParametres(TDocumentXML& ADocument, const String& AContenu = u"") {
    ADocument = TDocumentXML::Creer();
    EXPECT_TRUE(ADocument.LoadXML(u"<ROOT>" + AContenu + u"</ROOT>"));
    return ADocument.DocumentElement();
}

TEST(MessagesAEnvoyer, TheKeyJoinsTheContextAndTheRecipientInUpperCaseHexadecimal) {
    EXPECT_EQ(TListeMessagesAEnvoyer::Cle(u"Lycee", TListeMessagesAEnvoyer::Destinataire(0, 42)),
              u"Lycee|00_0000002A");
    EXPECT_EQ(TListeMessagesAEnvoyer::Destinataire(0xAB, 0xDEADBEEF), u"AB_DEADBEEF");
}

TEST(MessagesAEnvoyer, TheTextsOfTheMessages) {
    EXPECT_EQ(Libelle(EchecSauvegarde(u"Lycee")), u"Echec de la sauvegarde de Lycee");
    EXPECT_EQ(Libelle(EchecArchivage(u"Lycee")), u"Echec de l'archivage du Lycee");

    ComPtr<TMessageMiseAJourClientSurDisqueDistant> distant(new TMessageMiseAJourClientSurDisqueDistant(true));
    distant->NomApplication = u" Client Tlx ";
    distant->Poste = u"P:";
    distant->VersionServeur = u"22.0.1";
    EXPECT_EQ(Libelle(distant), u"Le Client Tlx installé sur le lecteur réseau (P:) n'est pas à jour par rapport "
                                u"au serveur.\r\nNous vous conseillons d'installer la mise à jour 22.0.1 sur ce "
                                u"lecteur réseau.");

    ComPtr<TMessageMiseAJourClientSpecifique> poste(new TMessageMiseAJourClientSpecifique(true));
    poste->NomApplication = u"Client Tlx";
    poste->Poste = u"SALLE-12";
    poste->DateConnexion = EncodeDateTime(2026, 3, 2, 9, 5, 0, 0);
    poste->VersionClient = u"22.0.0";
    poste->VersionServeur = u"22.0.1";
    EXPECT_EQ(Libelle(poste), u"Le Client Tlx installé sur SALLE-12 s'est connecté le 02/03/2026 à 09:05 au "
                              u"serveur.\r\nSa version (22.0.0) était antérieure à celle du serveur (22.0.1), "
                              u"nous vous conseillons de procéder à sa mise à jour.");
}

TEST(MessagesAEnvoyer, TheTextFormOfAListIsEveryValueFollowedByABar) {
    TListeMessagesParDestinataire liste(true);
    liste.Ajouter(EchecSauvegarde(u"Lycee").get());
    ComPtr<TMessageMiseAJourClientSpecifique> poste(new TMessageMiseAJourClientSpecifique(true));
    poste->NomApplication = u"Client";
    poste->Poste = u"P1";
    poste->VersionClient = u"1";
    poste->VersionServeur = u"2";
    poste->DateConnexion = 46083.5;
    liste.Ajouter(poste.get());
    const String texte = liste.EnChaine();
    EXPECT_EQ(texte, u"2|TMESSAGEECHECSAUVEGARDE|0|Lycee|TMESSAGEMISEAJOURCLIENTSPECIFIQUE|0|Client|1|2|P1|46083.5|");

    TListeMessagesParDestinataire relue(true);
    relue.DeChaine(texte);
    EXPECT_EQ(Libelles(relue), Libelles(liste));
    auto* relu = ObjetDe<TMessageMiseAJourClientSpecifique>(relue.Messages()[1]);
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->DateConnexion, 46083.5);

    // The stream of the text form begins with the byte-order mark of UTF-8.
    TMemoryStream flux;
    {
        TFormateurTexteMessages formateur(&flux, true);
        formateur.WriteString(u"é");
    }
    const auto* octets = static_cast<const uint8_t*>(flux.Memory());
    EXPECT_EQ(std::vector<uint8_t>(octets, octets + flux.Size()),
              (std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 0xC3, 0xA9, '|'}));
}

TEST(MessagesAEnvoyer, ATextThatIsNoListIsRefused) {
    for (const char16_t* texte : {u"2|TMESSAGEECHECSAUVEGARDE|0|Lycee|", u"1|TMESSAGEECHECSAUVEGARDE|0|Lycee",
                                  u"99999999|", u"-1|", u""}) {
        SCOPED_TRACE(ToUtf8(texte));
        TListeMessagesParDestinataire liste(true);
        EXPECT_THROW(liste.DeChaine(texte), Exception);
    }
}

TEST(MessagesAEnvoyer, TheSameMessageTwiceForOneKeyIsKeptOnce) {
    TListeMessagesAEnvoyer store;
    const String destinataire = TListeMessagesAEnvoyer::Destinataire(0, 7);
    store.AjouterMessage(u"Lycee", destinataire, EchecSauvegarde(u"B").get());
    store.AjouterMessage(u"Lycee", destinataire, EchecSauvegarde(u"B").get());
    store.AjouterMessage(u"Lycee", destinataire, EchecArchivage(u"B").get());
    ASSERT_EQ(store.Listes().size(), 1u);
    EXPECT_EQ(Libelles(*store.Listes().begin()->second),
              (std::vector<String>{u"Echec de la sauvegarde de B", u"Echec de l'archivage du B"}));
}

TEST(MessagesAEnvoyer, MessagesOfSeveralContextsComeTogetherAndLeaveTheSettings) {
    TDocumentXML document;
    TNoeudXML racine = RacineParametres(document, u"<ParametresConnexionServeur/>");
    TListeMessagesAEnvoyer store;
    store.InitialiserPersistance(racine);
    const String destinataire = TListeMessagesAEnvoyer::Destinataire(0, 42);
    store.AjouterMessage(u"College", destinataire, EchecSauvegarde(u"College").get());
    store.AjouterMessage(u"Lycee", destinataire, EchecArchivage(u"Lycee").get());
    store.AjouterMessage(u"Lycee", TListeMessagesAEnvoyer::Destinataire(0, 43), EchecArchivage(u"Lycee").get());
    EXPECT_EQ(racine.SelectNodes(u"MESSAGES/MESSAGE").size(), 3u);
    EXPECT_EQ(racine.SelectSingleNode(u"MESSAGES/MESSAGE[CLE='Lycee|00_0000002A']/LISTE").Text(),
              u"1|TMESSAGEECHECARCHIVAGE|0|Lycee|");

    // A second store over the same settings finds them.
    TListeMessagesAEnvoyer relu;
    relu.InitialiserPersistance(racine);
    EXPECT_EQ(relu.Listes().size(), 3u);

    const String contextes[] = {u"Lycee", u"Absent", u"College"};
    ComPtr<TListeMessagesParDestinataire> messages = store.GetMessages(contextes, destinataire);
    ASSERT_TRUE(messages);
    EXPECT_EQ(Libelles(*messages),
              (std::vector<String>{u"Echec de l'archivage du Lycee", u"Echec de la sauvegarde de College"}));
    EXPECT_EQ(racine.SelectNodes(u"MESSAGES/MESSAGE").size(), 1u);
    EXPECT_TRUE(racine.SelectSingleNode(u"ParametresConnexionServeur"));
    EXPECT_FALSE(store.GetMessages(contextes, destinataire));
    // Once the last list is gone, so is the element.
    const String lycee[] = {u"Lycee"};
    EXPECT_TRUE(store.GetMessages(lycee, TListeMessagesAEnvoyer::Destinataire(0, 43)));
    EXPECT_FALSE(racine.SelectSingleNode(u"MESSAGES"));
}

TEST(MessagesAEnvoyer, TheLoadSkipsAMessageWithoutKeyAndStopsAtAFault) {
    const String liste = u"<LISTE>1|TMESSAGEECHECARCHIVAGE|0|Lycee|</LISTE>";
    struct TCas {
        const char* Nom;
        String Contenu;
        const char16_t* Erreur; // nullptr: loads
        size_t Listes;
    };
    const TCas cas[] = {
        {"no key: skipped", u"<MESSAGES><MESSAGE>" + liste + u"</MESSAGE><MESSAGE><CLE>A|00_00000001</CLE>" + liste +
                                u"</MESSAGE></MESSAGES>",
         nullptr, 1},
        {"empty key", u"<MESSAGES><MESSAGE><CLE></CLE>" + liste + u"</MESSAGE></MESSAGES>", u"Clé non renseignée", 0},
        {"no list", u"<MESSAGES><MESSAGE><CLE>A|00_00000001</CLE></MESSAGE></MESSAGES>", u"Noeud manquant :LISTE", 0},
        {"twice the key",
         u"<MESSAGES><MESSAGE><CLE>A|00_00000001</CLE>" + liste + u"</MESSAGE><MESSAGE><CLE>A|00_00000001</CLE>" +
             liste + u"</MESSAGE></MESSAGES>",
         u"Double désérialisation des messages d'une même clé", 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TDocumentXML document;
        TListeMessagesAEnvoyer store;
        if (!c.Erreur) {
            store.InitialiserPersistance(RacineParametres(document, c.Contenu));
        } else {
            try {
                store.InitialiserPersistance(RacineParametres(document, c.Contenu));
                ADD_FAILURE() << "loaded";
            } catch (const ExceptionListeMessagesAEnvoyer& e) {
                EXPECT_EQ(e.Message(), c.Erreur);
            }
        }
        EXPECT_EQ(store.Listes().size(), c.Listes);
    }
}

} // namespace
