#include "storage/tests/TailleJournalEssai.h"
#include "transport/base/tests/ServiceArticlesEssai.h"
#include "transport/orders/tests/OctetsOrdres.h"

namespace {

const TBytes kSimulationAnnexes = Hex("53 49 4D 55 4C 41 54 49 4F 4E"); // "SIMULATION"

// The annex bytes that end the invocation order the client sent last.
TBytes AnnexesEnvoyees(const TPaireArticlesEssai& APaire, size_t ATaille) {
    const TBytes& requete = APaire.ClientI.Requete;
    return TBytes(requete.end() - std::ptrdiff_t(4 + ATaille), requete.end());
}

size_t TailleServeurAnnexes(const TPaireArticlesEssai& APaire) {
    return size_t(TailleJournal(ToUtf8(APaire.Dossier.Nom("serveur.tlx"))));
}

} // namespace

// A call from a client working normally runs in a transaction of its own on the server,
// committed (journalled) when it succeeds and rolled back when it fails.
TEST(GestionDonneesAnnexes, EachReceivedCallRunsInATransactionOfItsOwn) {
    TPaireArticlesEssai paire;
    size_t taille = TailleServeurAnnexes(paire);
    bool simulation = true;
    // The server's "D" takes ident 3, which names "C" in the client's copy (not told of "D").
    EXPECT_EQ(paire.Distant->Ajouter(u"D", false, simulation), paire.NumeroClient(u"C"));
    EXPECT_FALSE(simulation);
    EXPECT_EQ(AnnexesEnvoyees(paire, 0), Hex("00 00 00 00"));
    EXPECT_FALSE(paire.Serveur.BaseXi->EnTransaction());
    EXPECT_GT(TailleServeurAnnexes(paire), taille);

    taille = TailleServeurAnnexes(paire);
    EXPECT_THROW(paire.Distant->Ajouter(u"E", true, simulation), EExceptionSerialisable);
    EXPECT_FALSE(paire.Serveur.BaseXi->EnTransaction());
    EXPECT_EQ(paire.Serveur.BaseXi->Articles->Noms(), (std::vector<String>{u"A", u"B", u"D"}));
    EXPECT_EQ(TailleServeurAnnexes(paire), taille);
}

// While the client's base is in a simulation, its calls carry "SIMULATION": the server runs them
// in a simulation, whose changes are never kept.
TEST(GestionDonneesAnnexes, ASimulationOfTheCallerIsOneOnTheReceiver) {
    TPaireArticlesEssai paire;
    const size_t taille = TailleServeurAnnexes(paire);
    ComPtr<ITransactionBase> t;
    paire.Client.BaseXi->DebuterTransaction(true, t);
    bool simulation = false;
    paire.Distant->Ajouter(u"D", false, simulation);
    t->Annuler();
    EXPECT_TRUE(simulation);
    EXPECT_EQ(AnnexesEnvoyees(paire, 10), Hex("0A 00 00 00") + kSimulationAnnexes);
    EXPECT_FALSE(paire.Serveur.BaseXi->EnTransaction());
    EXPECT_EQ(paire.Serveur.BaseXi->Articles->Noms(), (std::vector<String>{u"A", u"B"}));
    EXPECT_EQ(TailleServeurAnnexes(paire), taille);
}

TEST(GestionDonneesAnnexes, AnnexBytesOfAnotherFormAreRefusedBeforeTheBaseIsTouched) {
    TPaireArticlesEssai paire;
    ComPtr<TGestionDonneesAnnexesBaseXi> gestion(new TGestionDonneesAnnexesBaseXi(paire.Serveur.BaseXi.get()));
    ComPtr<IInterface> jeton;
    TBytes octets;
    gestion->GetDonneesAnnexes(octets);
    EXPECT_TRUE(octets.empty());
    for (const TBytes& refuse : {Hex("53 49 4D 55 4C 41 54 49 4F 4D"), kSimulationAnnexes + Hex("20"), Hex("53")}) {
        try {
            gestion->SetDonneesAnnexes(refuse, jeton);
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Le serveur a reçu des données dans un format inconnu");
        }
        EXPECT_FALSE(jeton);
        EXPECT_FALSE(paire.Serveur.BaseXi->EnTransaction());
    }
    // A simulation opened, seen by the handler, ended.
    gestion->SetDonneesAnnexes(kSimulationAnnexes, jeton);
    ASSERT_TRUE(jeton);
    gestion->GetDonneesAnnexes(octets);
    EXPECT_EQ(octets, kSimulationAnnexes);
    gestion->FinInvocation(jeton.get(), true);
    EXPECT_FALSE(paire.Serveur.BaseXi->EnTransaction());
    gestion->FinInvocation(nullptr, true); // no transaction: nothing

    // Serialised it writes nothing; read, it takes the base the context names.
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(gestion.get(), &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(flux), Chaine("TGESTIONDONNEESANNEXESBASEXI"));
    flux.SetPosition(0);
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.SetContexte(paire.Client.Net->Contexte());
    ComPtr<IGestionDonneesAnnexes> lu = Supports<IGestionDonneesAnnexes>(formateur.ReadInterface(&TFSComplet::ClassInfo));
    ASSERT_TRUE(lu);
    EXPECT_EQ(ObjetDe<TGestionDonneesAnnexesBaseXi>(lu.get())->BaseXi(), paire.Client.BaseXi.get());
}
