// The guardians' services behind the data server, called by logged-in clients over real loopback
// connections: a guardian created with his address and logins, linked to two pupils as first
// legal guardian, each change one commit the other client receives and a copy of the base file
// replays; the refusals the client decodes with nothing written; a guardian's password never
// reaching the event journal or the tracer; a pupil leaving with his links of every rank.

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/references/ServicesReferences.h"
#include "foundation/diagnostics/CustomTraceur.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "services/settings/ServicesListesReference.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"
#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// Every line written to the event journals while it is installed.
class TJournauxResponsableEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(IJournauxEvenements)
public:
    TJournauxResponsableEssai() : TObjetInterfacable(false) {}
    void Initialiser() override {}
    void Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                const String& ADetail, uint32_t) override {
        Lignes.push_back(ACategorie + u"/" + APriorite + u"/" + AInfos + u"/" + ADetail);
    }
    void AjouterCategorie(const String&, const String&, const String&, int32_t, bool, uint32_t,
                          uint32_t) override {}
    void SetNiveauActivation(const String&, uint32_t) override {}
    void SetJournalActif(uint8_t, bool) override {}
    void GetJournal(uint8_t, ComPtr<IJournalEvenements>& AJournal) override { AJournal = nullptr; }
    void GetNomFichier(uint8_t, String& ANom) override { ANom.clear(); }
    TStream* GetFlux(uint8_t) override { return nullptr; }
    void Afficher(uint8_t) override {}
    std::vector<String> Lignes;
};

class ServiceResponsableServeur : public ServeurPersonnesEssai {
protected:
    void SetUp() override {
        ServeurPersonnesEssai::SetUp();
        Precedents = TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID);
        TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &Journaux);
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        if (Precedents)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, Precedents.get());
        ServeurPersonnesEssai::TearDown();
    }
    // What the process's default tracer holds, as text.
    static std::string TexteDuTraceur() {
        TStream* flux = TTraceurParDefaut::TraceurParDefaut()->Stream();
        if (!flux || flux->Size() == 0) return {};
        std::string texte(size_t(flux->Size()), '\0');
        const int64_t position = flux->Position();
        flux->SetPosition(0);
        flux->Read(texte.data(), int32_t(texte.size()));
        flux->SetPosition(position);
        return texte;
    }
    TypeResponsable Responsable(uint32_t ANumero) {
        TypeResponsable r;
        B.Base()->XiResponsable()->LireArticle(ANumero, r);
        return r;
    }

    TJournauxResponsableEssai Journaux;
    ComPtr<IInterface> Precedents;
};

} // namespace

TEST_F(ServiceResponsableServeur, AGuardianCreatedAndLinkedToTwoPupilsIsCommittedAndReplayed) {
    TBaseXiBrvEssai* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    uint32_t lea = 0, hugo = 0;
    eleves->Creer(u"Martin", u"Léa", TDateTime(40000), lea);
    eleves->Creer(u"Martin", u"Hugo", TDateTime(40400), hugo);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));

    ComPtr<IServiceResponsable> responsables = Distant<IServiceResponsable>(auteur);
    uint32_t pere = 0;
    responsables->Creer(u"Martin", u"Paul", u"1 rue des Lilas", 0, pere);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; })) << "one commit";
    const uint32_t numero = b->XiResponsable()->NumeroDeIdent(pere);
    ASSERT_NE(numero, 0u);
    const TypeResponsable r = Responsable(numero);
    EXPECT_EQ(B.Coordonnees(r.NumeroCoordonnees).Adresse1, u"1 rue des Lilas");
    const TypeAuthentifiant propre = B.Authentifiant(r.NumeroAuthentifiant);
    EXPECT_EQ(propre.GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(propre.GenreConnexion, GConnex_Resp);
    const String motDePasse = propre.MotDePasse.EnChaine();
    EXPECT_GE(motDePasse.size(), 12u);
    EXPECT_EQ(B.Authentifiant(r.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);

    ComPtr<IServiceRelationEleveResponsable> liens = Distant<IServiceRelationEleveResponsable>(auteur);
    uint32_t lienLea = 0, lienHugo = 0;
    liens->Creer(lea, pere, 1, lienLea);
    liens->Creer(hugo, pere, 1, lienHugo);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 5; }));
    // A flag turned off by hand comes back with the recomputation.
    liens->ModifierDestinataireBulletin(lienHugo, false);
    liens->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 7; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 7u);
    TXiRelationEleveResponsable* relations = b->XiRelationEleveResponsable();
    for (uint32_t eleve : {lea, hugo}) {
        const uint32_t n = relations->ChercherRelationDeRangLegal(B.Eleves()->NumeroDeIdent(eleve), 1);
        ASSERT_NE(n, 0u);
        TypeRelationEleveResponsable l;
        relations->LireArticle(n, l);
        EXPECT_EQ(l.NumeroResponsable, numero);
        EXPECT_TRUE(l.DestinataireBulletin && l.DestinataireInfosEleve && l.DestinataireInfosRencontre);
        EXPECT_TRUE(l.AccesEspaceParents);
        EXPECT_FALSE(l.DestinataireInfosProfesseur);
    }

    const auto relue = Relue();
    TXiResponsable* relus = relue->BaseXi->XiResponsable();
    const uint32_t numeroRelu = relus->NumeroDeIdent(pere);
    ASSERT_NE(numeroRelu, 0u);
    EXPECT_EQ(relus->GetPremiereLigneAdresse(numeroRelu), u"1 rue des Lilas");
    EXPECT_EQ(relue->BaseXi->XiRelationEleveResponsable()->NumerosRelationsDuResponsable(numeroRelu).size(),
              2u);

    // The password is in no journal line and in no trace, in clear or in its travelling form.
    TypeMotDePasseChiffre chiffre;
    chiffre.DeChaine(motDePasse);
    const String hexa = chiffre.EnChaineHexa();
    for (const String& ligne : Journaux.Lignes) {
        EXPECT_EQ(ligne.find(motDePasse), String::npos) << ToUtf8(ligne);
        EXPECT_EQ(ligne.find(hexa), String::npos) << ToUtf8(ligne);
    }
    const std::string trace = TexteDuTraceur();
    EXPECT_EQ(trace.find(ToUtf8(motDePasse)), std::string::npos);
    EXPECT_EQ(trace.find(ToUtf8(hexa)), std::string::npos);
}

TEST_F(ServiceResponsableServeur, RefusalsComeBackDecodedAndWriteNothing) {
    TBaseXiBrvEssai* b = B.Base();
    uint32_t eleve = 0, guardian = 0;
    B.Service<IServiceEleve>()->Creer(u"Durand", u"Zoé", TDateTime(40000), eleve);
    B.Service<IServiceResponsable>()->Creer(u"Durand", u"Marc", u"3 place Haute", 0, guardian);
    uint32_t importe = 0;
    TypeResponsableGEP g{};
    b->XiResponsableGEP()->RemplirArticleDefaut(g);
    g.Nom = u"Durand";
    B.Service<IServiceResponsableGEP>()->CreerSurModele(g, importe);
    // A pupil whose ident no guardian bears, to be given where a guardian is expected.
    uint32_t etranger = eleve;
    for (int k = 0; k < 8 && b->XiResponsable()->NumeroDeIdent(B.Eleves()->IdentDeNumero(etranger)) != 0; ++k)
        B.Service<IServiceEleve>()->Creer(Format(u"Blanc%d", k), u"Paul", TDateTime(40000), etranger);
    const uint32_t identEtranger = B.Eleves()->IdentDeNumero(etranger);
    ASSERT_EQ(b->XiResponsable()->NumeroDeIdent(identEtranger), 0u);
    const uint32_t ident = b->XiResponsable()->IdentDeNumero(guardian);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceResponsable> responsables = Distant<IServiceResponsable>(auteur);
    essaitcp::Traiter(20);
    const size_t avant = Notifications(lecteur);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");
    const uint32_t nombre = b->XiResponsable()->NombreArticles();

    const struct {
        const char* Cas;
        std::function<void()> Appel;
        const char16_t* Message;
    } refus[] = {
        {"a consulting user", [&] { Distant<IServiceResponsable>(lecteur)->ModifierNom(ident, u"X"); }, u""},
        {"the same identity at the same address",
         [&] {
             uint32_t n = 0;
             responsables->Creer(u"Durand", u"Marc", u"3 place Haute", 0, n);
         },
         u"Modification impossible"},
        {"an unknown guardian", [&] { responsables->ModifierNom(999999, u"X"); }, u""},
        {"a pupil's ident for a guardian", [&] { responsables->ModifierNom(identEtranger, u"X"); }, u""},
        {"a login kind beyond its range",
         [&] { responsables->AffecterAuthentifiantInitialDeGenre(ident, TypeGenreAuthentifiant(9)); },
         u"Valeur hors limites"},
        {"the national-file guardians from a client",
         [&] { Distant<IServiceResponsableGEP>(auteur)->ModifierIdPrv(importe, 7); },
         u"L'invocation à distance n'est pas autorisée pour ce type de service"},
        {"their pupil links from a client",
         [&] {
             Distant<IServiceRelationEleveGEPResponsableGEP>(auteur)
                 ->SupprimerToutesResponsableEleveGEPResponsableGEP(OOT_AnnulerSiErreur);
         },
         u"L'invocation à distance n'est pas autorisée pour ce type de service"},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.Cas);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Message), String::npos) << ToUtf8(message);
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(lecteur), avant) << "nothing committed";
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_EQ(b->XiResponsable()->NombreArticles(), nombre);
    EXPECT_EQ(Responsable(guardian).Nom, u"Durand");
    TypeResponsableGEP relu;
    b->XiResponsableGEP()->LireArticle(importe, relu);
    EXPECT_EQ(relu.IdPrv, TXiResponsableGEP::IdPrvNonAttribue);
}

// Professions and situations through the server: a profession deleted by a client is cleared from
// the guardians who had it and its pairs go, in one commit the other client receives.
TEST_F(ServiceResponsableServeur, AProfessionDeletedByAClientIsClearedFromItsGuardians) {
    TBaseXiBrvEssai* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t profession = 0, situation = 0, paire = 0, guardian = 0;
    B.Service<IServiceResponsable>()->Creer(u"Petit", u"Luc", u"", 0, guardian);
    essaitcp::Traiter(20);
    const size_t vues = Notifications(autre);
    Distant<IServiceProfession>(auteur)->Creer(u"Boulanger", u"21", profession);
    Distant<IServiceSituation>(auteur)->Creer(u"Salarié", u"SAL", situation);
    Distant<IServiceRelationProfessionSituation>(auteur)->Creer(situation, profession, paire);
    Distant<IServiceResponsable>(auteur)->ModifierProfession(b->XiResponsable()->IdentDeNumero(guardian),
                                                             profession);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; }));

    Distant<IServiceProfession>(auteur)->Supprimer(profession);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 5; })) << "one commit";
    EXPECT_EQ(b->XiProfession()->NumeroDeIdent(profession), 0u);
    EXPECT_EQ(Responsable(guardian).NumeroProfession, 0u);
    EXPECT_EQ(b->XiRelationProfessionSituation()->NombreArticles(), 0u);
    EXPECT_NE(b->XiSituation()->NumeroDeIdent(situation), 0u) << "the situation stays";
}

// A pupil leaving takes all his guardian links, whatever rank a link was given (the links'
// service stores a rank beyond the two legal ones as sent): a guardian left without pupil goes
// with him, one his brother keeps stays, in one commit a restart replays.
TEST_F(ServiceResponsableServeur, APupilDeletedTakesHisLinksOfEveryRankAndHisIsolatedGuardians) {
    TBaseXiBrvEssai* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEleve> eleves = Distant<IServiceEleve>(auteur);
    ComPtr<IServiceResponsable> responsables = Distant<IServiceResponsable>(auteur);
    ComPtr<IServiceRelationEleveResponsable> liens = Distant<IServiceRelationEleveResponsable>(auteur);
    uint32_t lea = 0, hugo = 0, mere = 0, tante = 0, grandPere = 0, lien = 0;
    eleves->Creer(u"N'Guyen-Martin", u"Léa", TDateTime(40000), lea);
    eleves->Creer(u"N'Guyen-Martin", u"Hugo", TDateTime(40400), hugo);
    responsables->Creer(u"N'Guyen", u"Élodie", u"12 rue de l'Église", 0, mere);
    responsables->Creer(u"Martin", u"", u"3 allée des Pins", 0, tante);
    responsables->Creer(u"N'Guyen", u"Marc", u"12 rue de l'Église", 0, grandPere);
    liens->Creer(lea, mere, 1, lien);
    liens->Creer(lea, tante, 3, lien);
    liens->Creer(lea, grandPere, 0, lien);
    liens->Creer(hugo, grandPere, 0, lien);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 9; }));
    {
        // The base file keeps the rank as given.
        const auto avant = Relue();
        TXiRelationEleveResponsable* liensRelus = avant->BaseXi->XiRelationEleveResponsable();
        const uint32_t numero = liensRelus->ChercherRelation(avant->BaseXi->XiEleve()->NumeroDeIdent(lea),
                                                             avant->BaseXi->XiResponsable()->NumeroDeIdent(tante));
        ASSERT_NE(numero, 0u);
        TypeRelationEleveResponsable relu;
        liensRelus->LireArticle(numero, relu);
        EXPECT_EQ(relu.ResponsableLegal, 3u);
    }

    eleves->Supprimer(lea, true);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 10; })) << "one commit";
    TXiResponsable* gardiens = b->XiResponsable();
    EXPECT_EQ(B.Eleves()->NumeroDeIdent(lea), 0u);
    EXPECT_EQ(gardiens->NumeroDeIdent(mere), 0u) << "isolated";
    EXPECT_EQ(gardiens->NumeroDeIdent(tante), 0u) << "isolated";
    const uint32_t numeroGrandPere = gardiens->NumeroDeIdent(grandPere);
    ASSERT_NE(numeroGrandPere, 0u) << "Hugo keeps him";
    const std::vector<uint32_t> restants = b->XiRelationEleveResponsable()->NumerosRelationsDuResponsable(numeroGrandPere);
    ASSERT_EQ(restants.size(), 1u);
    TypeRelationEleveResponsable l;
    b->XiRelationEleveResponsable()->LireArticle(restants.front(), l);
    EXPECT_EQ(l.NumeroEleve, B.Eleves()->NumeroDeIdent(hugo));

    const auto relue = Relue();
    EXPECT_EQ(relue->BaseXi->XiEleve()->NumeroDeIdent(lea), 0u);
    EXPECT_EQ(relue->BaseXi->XiResponsable()->NumeroDeIdent(tante), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationEleveResponsable()->NombreArticles(), 1u);
}
