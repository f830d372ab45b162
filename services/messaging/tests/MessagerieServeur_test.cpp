// The SMS, signature, publication and web services behind the data server, called by logged-in
// clients over real loopback connections: each change is one commit the other logged-in client
// receives and a copy of the base file replays; refusals come back decoded with the base
// unchanged.

#include "services/messaging/tests/MessagerieEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"
#include "tables/schoollife/TableBrv_MotifRetard.h"
#include "tables/timetable/TableBrv_Publication.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class MessagerieServeur : public essai_services::TServeurBaseEssai<TBaseMessagerieEssai> {};

bool QueDesChiffresMessagerie(const String& ATexte) {
    return std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

TEST_F(MessagerieServeur, ADeletedTemplateLeavesTheLogAndTheReasonsInOneCommitReceivedAndReplayed) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t modele = B.NouveauSMSType(u"Absence du jour");
    TypeMotifAbsenceEleve ma{};
    B.Base()->XiMotifAbsenceEleve()->RemplirArticleDefaut(ma);
    ma.Libelle = u"Malade";
    ma.NumeroSMSType = modele;
    const uint32_t motifAbsence = B.Base()->XiMotifAbsenceEleve()->CreerArticle(ma);
    TypeMotifRetard mr{};
    B.Base()->XiMotifRetard()->RemplirArticleDefaut(mr);
    mr.Libelle = u"Bus";
    mr.NumeroSMSType = modele;
    const uint32_t motifRetard = B.Base()->XiMotifRetard()->CreerArticle(mr);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    // Recorded without an identifier: the server makes one of the held clock and a draw.
    uint32_t sms = 0;
    Distant<IServiceSMSEnvoye>(auteur)->Creer(u"", Now(), GIM_Eleve, u"Durand", u"4B", eleve, GIM_Responsable,
                                              u"M. Durand", u"0611223344", 0, u"Absence du jour", modele,
                                              u"texte", PVQ_TLX, sms);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";
    const String identifiant = B.SMS(sms).VASMID;
    ASSERT_EQ(identifiant.size(), 22u) << ToUtf8(identifiant);
    EXPECT_TRUE(QueDesChiffresMessagerie(identifiant));
    EXPECT_EQ(identifiant.substr(0, 12), u"251015103000");
    EXPECT_EQ(identifiant[12], u'0');

    Distant<IServiceSMSType>(auteur)->Supprimer(modele);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiSMSType()->Existe(modele));
    EXPECT_EQ(B.SMS(sms).NumeroSMSType, 0u);
    EXPECT_EQ(B.SMS(sms).LibelleSMSType, u"Absence du jour");
    EXPECT_EQ((B.Ligne<TypeMotifAbsenceEleve>(B.Base()->XiMotifAbsenceEleve(), motifAbsence).NumeroSMSType),
              0u);
    EXPECT_EQ((B.Ligne<TypeMotifRetard>(B.Base()->XiMotifRetard(), motifRetard).NumeroSMSType), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());

    const auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiSMSType()->NombreArticles(), B.Base()->XiSMSType()->NombreArticles());
    const uint32_t s = r->XiSMSEnvoye()->SMSEnvoyeDeVASMID(identifiant);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(r->XiSMSEnvoye()->GetArticleExistant(s)->Contenu().NumeroSMSType, 0u);
    EXPECT_EQ(r->XiMotifRetard()->MotifsRetardDeSMSType(0).size(),
              B.Base()->XiMotifRetard()->MotifsRetardDeSMSType(0).size());
}

// Sending an SMS logs a communication with the family that names its template: the template still
// goes, and the log keeps the communication without it.
TEST_F(MessagerieServeur, ATemplateTheCommunicationsLogNamesIsDeletedAndTheLogKeepsItsEntries) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t modele = B.NouveauSMSType(u"Retard du matin");
    const uint32_t garde = B.NouveauSMSType(u"Absence prolongée");
    TXiCommunication* communications = B.Base()->XiCommunication();
    auto communication = [&](uint32_t ASMSType, const String& ACommentaire) {
        TypeCommunication c{};
        communications->RemplirArticleDefaut(c);
        c.NumeroEleve = eleve;
        c.Date = EncodeDate(2025, 10, 6);
        c.NumeroSMSType = ASMSType;
        c.Interlocuteur = u"Mme Durand";
        c.Commentaire = ACommentaire;
        return communications->CreerArticle(c);
    };
    const uint32_t a = communication(modele, u"SMS envoyé à 8 h 15");
    const uint32_t b = communication(modele, u"Relance");
    const uint32_t autre = communication(garde, u"Prévenue");

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    EXPECT_TRUE(MessageDuRefus([&] { Distant<IServiceSMSType>(auteur)->Supprimer(modele); }).empty());
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->XiSMSType()->Existe(modele));
    for (uint32_t c : {a, b}) {
        const TypeCommunication lue = B.Ligne<TypeCommunication>(communications, c);
        EXPECT_EQ(lue.NumeroSMSType, 0u);
        EXPECT_EQ(lue.NumeroEleve, eleve);
        EXPECT_EQ(lue.Interlocuteur, u"Mme Durand");
    }
    EXPECT_EQ(B.Ligne<TypeCommunication>(communications, b).Commentaire, u"Relance");
    EXPECT_EQ(B.Ligne<TypeCommunication>(communications, autre).NumeroSMSType, garde);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(MessagerieServeur, SignaturesPublicationsSettingsAndStatisticsChangeInOneCommitEach) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* ALibelle, const std::function<void()>& AAppel) {
        SCOPED_TRACE(ALibelle);
        AAppel();
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
        vues = Notifications(autre);
    };
    uint32_t signature = 0, reglage = 0, page = 0;
    unCommit("a signature", [&] {
        Distant<IServiceSignature>(auteur)->Creer(u"Direction", {1, 2, 3}, signature);
    });
    unCommit("its logo", [&] { Distant<IServiceSignature>(auteur)->ModifierLogo(signature, {0x89, 0x50}); });
    EXPECT_EQ((B.Ligne<TypeSignatureCP>(B.Base()->XiSignature(), signature).Logo),
              (std::vector<uint8_t>{0x89, 0x50}));
    unCommit("a setting", [&] {
        Distant<IServicePublicationSurInternet>(auteur)->Creer(0, u"Essai", 0, TypeHttpString, u"a", 3, true,
                                                               reglage);
    });
    unCommit("a user's value",
             [&] { Distant<IServicePublicationSurInternet>(auteur)->ModifierValeur(reglage, u"b", true); });
    const TypePublicationSurInternet p =
        B.Ligne<TypePublicationSurInternet>(B.Base()->XiPublicationSurInternet(), reglage);
    EXPECT_EQ(p.Valeur, u"b");
    EXPECT_EQ(p.ValeurParDefaut, u"a");
    EXPECT_TRUE(p.ValeurModifie);
    unCommit("page visits", [&] {
        Distant<IServiceStatsPageInternet>(auteur)->Creer(
            TypeGenreOngletInternet(2), Espace_Parent, EncodeDate(2025, 10, 1), 4, 9, TDateTime(0.01), page);
    });
    unCommit("their count",
             [&] { Distant<IServiceStatsPageInternet>(auteur)->ModifierNombreDAcces(page, 5); });
    const uint32_t eleve = B.NouvelEleve(u"Petit");
    essaitcp::Traiter(50);
    vues = Notifications(autre);
    uint32_t connexions = 0;
    unCommit("a user's connections", [&] {
        Distant<IServiceStatsUtilisateurInternet>(auteur)->Creer(Espace_Eleve, eleve,
                                                                 TypeTableauFixeDeDomaineJour{}, connexions);
    });
    TypeDomaine semaines;
    semaines.AjouterSemaine(3);
    semaines.AjouterSemaine(4);
    uint32_t publication = 0;
    unCommit("a publication", [&] {
        Distant<IServicePublication>(auteur)->Creer(EleveEx, eleve, gpTlxHTML, EncodeDate(2025, 10, 2),
                                                    semaines, 0, publication);
    });
    const TypePublication pub = B.Ligne<TypePublication>(B.Base()->XiPublication(), publication);
    EXPECT_EQ(pub.DatePublication(3), EncodeDate(2025, 10, 2));
    EXPECT_EQ(pub.DatePublication(5), TDateTime(0));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(MessagerieServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t modele = B.NouveauSMSType(u"Convocation");
    const std::vector<uint32_t> predefinis = B.Base()->XiSMSType()->TrouverOuCreerSMSTypesPredefinis(false);
    ASSERT_FALSE(predefinis.empty());
    const uint32_t protege = predefinis[0];
    ASSERT_NE(protege, 0u);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceSMSType> modeles = Distant<IServiceSMSType>(auteur);
    ComPtr<IServiceSMSType> brut = Distant<IServiceSMSType>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t nombreModeles = B.Base()->XiSMSType()->NombreArticles();
    const String libelleProtege = B.SMSType(protege).Libelle;

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu = {};
    };
    const String parDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
    uint32_t n = 0;
    const Cas cas[] = {
        {"a consulting user's template",
         [&] {
             Distant<IServiceSMSType>(lecteur)->Creer(OCSMST_Utilisateur, GIM_Eleve, CM_Retard, u"R", u"t",
                                                      {}, {}, n);
         }},
        {"a protected template's label", [&] { modeles->ModifierLibelle(protege, u"Autre"); }, parDefaut},
        {"a protected template deleted", [&] { modeles->Supprimer(protege); }, parDefaut},
        {"a recipient kind beyond its range",
         [&] {
             brut->Creer(OCSMST_Utilisateur, TypeGenreIndividuMessage(40), CM_Retard, u"R", u"t", {}, {}, n);
         },
         u"Valeur hors limites"},
        {"a category beyond its range", [&] { modeles->ModifierCategorie(modele, TypeCategorieMessage(99)); },
         u"Valeur hors limites"},
        {"an SMS without a phone number",
         [&] {
             Distant<IServiceSMSEnvoye>(auteur)->Creer(u"X1", Now(), GIM_Eleve, u"D", u"4B", eleve,
                                                       GIM_Responsable, u"M. D", u"", 0, u"", 0, u"t",
                                                       PVQ_TLX, n);
         },
         u"Contexte d'appel incorrect"},
        {"an unknown template", [&] { brut->ModifierTexte(999999, u"t"); }},
        {"a duplicate label for the same recipients",
         [&] {
             modeles->Creer(OCSMST_Utilisateur, GIM_Responsable, CM_Retard, u"Convocation", u"t", {}, {}, n);
         }},
        {"a consulting user's signature", [&] { Distant<IServiceSignature>(lecteur)->Creer(u"S", {}, n); }},
        {"statistics of a user who is not there",
         [&] {
             Distant<IServiceStatsUtilisateurInternet>(auteur, true)->Creer(Espace_Eleve, 999999, {}, n);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (!c.Attendu.empty()) {
            EXPECT_EQ(message, c.Attendu);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiSMSType()->NombreArticles(), nombreModeles);
    EXPECT_EQ(B.SMSType(protege).Libelle, libelleProtege);
    EXPECT_EQ(B.Base()->XiSMSEnvoye()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
