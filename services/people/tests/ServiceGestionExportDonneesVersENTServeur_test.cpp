// A digital workspace's answer behind the data server, given by a logged-in administrator over a
// real loopback connection: the pupils it pairs get their CAS logins in one commit the other
// client receives and a copy of the base file replays, nobody else changes; a modifying user is
// refused, and answers with a document type, an entity, too deep a tree or no XML change nothing.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/messaging/ServiceGestionExportDonneesVersENT.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/people/ServiceGestionExportDonneesVersENT.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace essai_serveur;

class ServiceGestionExportDonneesVersENTServeur : public ServeurPersonnesEssai {
protected:
    void SetUp() override {
        ServeurPersonnesEssai::SetUp();
        TServiceInvocable::Creer<TServiceGestionExportDonneesVersENT>(B.Liste.get(), B.Base());
        ComPtr<IServiceEleve> eleves = B.Service<IServiceEleve>();
        eleves->Creer(u"Martin", u"Léa", TDateTime(40000), Martin);
        eleves->ModifierLogin(Martin, B.LoginHexa(u"martin.l"));
        eleves->Creer(u"Durand", u"Paul", TDateTime(40000), Durand);
        eleves->ModifierLogin(Durand, B.LoginHexa(u"durand.p"));
        // A new teacher gets his availabilities and levels from their services, not the subject here.
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
        ComPtr<IServiceProfesseur> profs = B.Service<IServiceProfesseur>();
        profs->Creer(u"Morel", u"Anne", Prof);
        profs->ModifierLoginInternet(Prof, B.LoginHexa(u"morel.a"));
    }

    static std::vector<uint8_t> Octets(const std::string& ATexte) { return {ATexte.begin(), ATexte.end()}; }
    static std::string Racine(const std::string& AGroupes) {
        return "<rie:Reponse xmlns:rie=\"" + ToUtf8(TServiceGestionExportDonneesVersENT::EspaceDeNoms) + "\">" +
               AGroupes + "</rie:Reponse>";
    }
    static std::string Reponse(const std::string& AGroupes) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Racine(AGroupes);
    }
    // The pupil's CAS login in clear; empty when he has none.
    String CASEleve(TCoupleBrvEssai& ACouple, uint32_t AEleve) const {
        TypeEleve e;
        ACouple.BaseXi->XiEleve()->LireArticle(AEleve, e);
        if (e.NumeroAuthentifiantCAS == 0) return {};
        TypeAuthentifiant a;
        ACouple.BaseXi->XiAuthentifiant()->LireArticle(e.NumeroAuthentifiantCAS, a);
        return a.Login.EnChaine();
    }
    uint32_t CASProf() const {
        TypeProfesseur p;
        B.Base()->XiProfesseur()->LireArticle(Prof, p);
        return p.NumeroAuthentifiantCAS;
    }
    size_t TailleFichier() const { return TailleJournal(B.Dossier.Chemin + "/ecole.tlx"); }

    uint32_t Martin = 0, Durand = 0, Prof = 0;
};

} // namespace

TEST_F(ServiceGestionExportDonneesVersENTServeur, PupilsPairedGetTheirCASLoginsInOneCommitThatARestartReplays) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    // Skipped: an item without its identifier, a login nobody holds, a teacher's login among the
    // pupils, a pupil's login among the teachers, and a group of the same name in another namespace.
    const std::string reponse = Reponse(
        "<rie:Eleves>"
        "<rie:Eleve IdVarenta=\"martin.l\" IdCas=\"cas-111\"/>"
        "<rie:Eleve IdVarenta=\"durand.p\"/>"
        "<rie:Eleve IdVarenta=\"inconnu\" IdCas=\"cas-999\"/>"
        "<rie:Eleve IdVarenta=\"morel.a\" IdCas=\"cas-333\"/>"
        "</rie:Eleves>"
        "<rie:Enseignants><rie:Enseignant IdVarenta=\"durand.p\" IdCas=\"cas-444\"/></rie:Enseignants>"
        "<a:Eleves xmlns:a=\"urn:autre\"><a:Eleve IdVarenta=\"durand.p\" IdCas=\"cas-555\"/></a:Eleves>");

    Distant<IServiceGestionExportDonneesVersENT>(admin)->GererReponseRequetesENT(Octets(reponse));
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);

    EXPECT_EQ(CASEleve(B.Couple, Martin), String(u"cas-111"));
    EXPECT_EQ(CASEleve(B.Couple, Durand), String());
    EXPECT_EQ(CASProf(), 0u) << "the teachers stay as they were";
    const auto relue = Relue();
    EXPECT_EQ(CASEleve(*relue, Martin), String(u"cas-111"));
    EXPECT_EQ(CASEleve(*relue, Durand), String());

    // A second answer rewrites the login the pupil holds.
    Distant<IServiceGestionExportDonneesVersENT>(admin)->GererReponseRequetesENT(
        Octets(Reponse("<rie:Eleves><rie:Eleve IdVarenta=\"martin.l\" IdCas=\"cas-112\"/></rie:Eleves>")));
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));
    EXPECT_EQ(CASEleve(B.Couple, Martin), String(u"cas-112"));
}

TEST_F(ServiceGestionExportDonneesVersENTServeur, ARefusedCallerOrAnUnreadableAnswerChangesNothing) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& modif = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(modif.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    const size_t taille = TailleFichier();
    const std::string eleves = "<rie:Eleves><rie:Eleve IdVarenta=\"martin.l\" IdCas=\"cas-111\"/></rie:Eleves>";

    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceGestionExportDonneesVersENT>(modif)->GererReponseRequetesENT(
                         Octets(Reponse(eleves)));
                 }).empty())
        << "a user who does not administer";

    std::string profond = "<rie:Eleves><rie:Eleve IdVarenta=\"martin.l\" IdCas=\"x\"/></rie:Eleves>";
    for (int k = 0; k < 20; ++k) profond += "<p>";
    for (int k = 0; k < 20; ++k) profond += "</p>";
    // UTF-16 hides the document type from a search of the bytes.
    std::string utf16 = "\xFF\xFE";
    for (char c : "<!DOCTYPE r [<!ENTITY e \"cas-111\">]>" + Racine(eleves)) {
        utf16 += c;
        utf16 += '\0';
    }
    const struct {
        const char* Cas;
        std::string Octets;
    } illisibles[] = {
        {"internal entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"cas-111\">]>" +
             Reponse("<rie:Eleves><rie:Eleve IdVarenta=\"martin.l\" IdCas=\"&e;\"/></rie:Eleves>")},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>" +
             Reponse("<rie:Eleves><rie:Eleve IdVarenta=\"martin.l\" IdCas=\"&e;\"/></rie:Eleves>")},
        {"external document type", "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\">" +
                                       Reponse(eleves)},
        {"document type in UTF-16", utf16},
        {"too deep", Reponse(profond)},
        {"not XML", "martin.l;cas-111"},
        {"cut short", Reponse(eleves).substr(0, 60)},
        {"empty", ""},
    };
    for (const auto& c : illisibles) {
        Distant<IServiceGestionExportDonneesVersENT>(admin)->GererReponseRequetesENT(Octets(c.Octets));
        EXPECT_EQ(CASEleve(B.Couple, Martin), String()) << c.Cas;
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleFichier(), taille);
}
