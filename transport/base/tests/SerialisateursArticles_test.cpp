#include "transport/base/tests/ServiceArticlesEssai.h"
#include "transport/orders/tests/OctetsOrdres.h"

TLX_SERVICE_IMPL(IServiceArticlesEssai)

namespace {

// The service's GUID in its memory layout.
const TBytes kGuidServiceArticles = Hex("14 7C 2A 5D E8 93 61 4B A0 F5 2C 8E 19 B7 D3 46");

// The invocation order of method ANumero with its in-parameter bytes and no annex bytes.
TBytes RequeteArticles(int32_t ANumero, const TBytes& AParametres) {
    const uint8_t n = uint8_t(AParametres.size());
    return Chaine("TORDREINVOCATIONSERVICE") + Hex("01") + TBytes(16, 0) + kGuidServiceArticles +
           TBytes{uint8_t(ANumero), 0, 0, 0} + TBytes{n, 0, 0, 0} + AParametres + Hex("00 00 00 00");
}

TBytes ReponseArticles(const TBytes& AParametres) {
    const uint8_t n = uint8_t(AParametres.size());
    return Chaine("TORDREINVOCATIONSERVICE") + ParametreComplet("ResultatTraiter", Chaine("NIL")) +
           TBytes{n, 0, 0, 0} + AParametres;
}

IProxyServiceInvocable* ProxyServeurArticles(TPaireArticlesEssai& APaire) {
    return APaire.Liste.GetProxy(IServiceArticlesEssai::IID).get();
}

} // namespace

// An article crosses as its ident: the server receives its own number of the same article, and
// the article it answers comes back as the client's number of that article.
TEST(SerialisateursArticles, AnArticleTravelsByIdentAndComesBackAsTheSameArticle) {
    TPaireArticlesEssai paire;
    ASSERT_NE(paire.NumeroClient(u"A"), paire.NumeroServeur(u"A"));
    ASSERT_EQ(paire.Client.BaseXi->Articles->IdentDeNumero(paire.NumeroClient(u"A")), 1u);

    String nom;
    EXPECT_EQ(paire.Distant->Echanger(paire.NumeroClient(u"A"), nom), paire.NumeroClient(u"B"));
    EXPECT_EQ(nom, u"A");
    // Method 3, the ident of "A"; back: the name, then the ident of "B" (the result, last).
    EXPECT_EQ(paire.ClientI.Requete, RequeteArticles(3, Hex("01 00 00 00")));
    EXPECT_EQ(paire.ClientI.Reponse, ReponseArticles(Chaine("A") + Hex("02 00 00 00")));

    // Article 0 crosses as ident 0 both ways.
    EXPECT_EQ(paire.Distant->Echanger(0, nom), 0u);
    EXPECT_EQ(nom, u"");
    EXPECT_EQ(paire.ClientI.Requete, RequeteArticles(3, Hex("00 00 00 00")));

    // The elements of an array.
    const uint32_t a = paire.NumeroClient(u"A"), b = paire.NumeroClient(u"B");
    EXPECT_EQ(paire.Distant->Noms({a, b, a}), u"ABA");
    EXPECT_EQ(paire.ClientI.Requete, RequeteArticles(6, Hex("03 00 00 00 01 00 00 00 02 00 00 00 01 00 00 00")));
}

TEST(SerialisateursArticles, AMissingArticleFailsWhereItCannotBeConverted) {
    TPaireArticlesEssai paire;
    String nom;
    // Not an article of the sender's table: nothing is sent.
    EXPECT_THROW(paire.Distant->Echanger(99, nom), EExceptionArticleInexistant);
    EXPECT_EQ(paire.ServeurI.Executions, 0);
    EXPECT_TRUE(paire.ClientI.Requete.empty());

    // An ident the receiver does not know ("C"): refused when the request is read, before the
    // service runs, and the call's transaction rolled back.
    TBytes reponse;
    EXPECT_THROW(ProxyServeurArticles(paire)->Invoquer(3, paire.Serveur.Net->Contexte(), Hex("03 00 00 00"), reponse),
                 EExceptionArticleInexistant);
    try {
        paire.Distant->Echanger(paire.NumeroClient(u"C"), nom);
        FAIL();
    } catch (const EExceptionSerialisable& e) {
        EXPECT_EQ(e.Message(), u"Article inexistant");
    }
    EXPECT_FALSE(paire.Serveur.BaseXi->EnTransaction());
    EXPECT_EQ(nom, u"");
}

// The genre of the call chooses the table: an article of a genre with a table crosses as its
// ident, the number of a genre without one crosses as it is; a genre beyond the tables declared
// is refused on both sides. The genre may be a field of a record holding the article.
TEST(SerialisateursArticles, AGenreChoosesTheTableOfTheArticle) {
    TPaireArticlesEssai paire;
    String nom;
    uint32_t numero = paire.NumeroClient(u"B");
    paire.Distant->Designer(gaeArticle, numero, nom);
    EXPECT_EQ(nom, u"B");
    EXPECT_EQ(numero, paire.NumeroClient(u"A"));
    // The genre parameter, then the article: its genre and ident; back: the name, then the article.
    EXPECT_EQ(paire.ClientI.Requete, RequeteArticles(4, Hex("00") + Hex("00 02 00 00 00")));
    EXPECT_EQ(paire.ClientI.Reponse, ReponseArticles(Chaine("B") + Hex("00 01 00 00 00")));

    numero = 5;
    paire.Distant->Designer(gaeLibre, numero, nom);
    EXPECT_EQ(nom, u"libre 5");
    EXPECT_EQ(numero, 6u);
    EXPECT_EQ(paire.ClientI.Requete, RequeteArticles(4, Hex("01") + Hex("01 05 00 00 00")));

    const int32_t executions = paire.ServeurI.Executions;
    EXPECT_THROW(paire.Distant->Designer(gaeAutre, numero, nom), ERangeError);
    EXPECT_EQ(paire.ServeurI.Executions, executions);
    TBytes reponse;
    EXPECT_THROW(ProxyServeurArticles(paire)->Invoquer(4, nullptr, Hex("02") + Hex("02 05 00 00 00"), reponse), EReadError);

    TypeDesignationEssai fiche{gaeArticle, paire.NumeroClient(u"A")};
    paire.Distant->DesignerFiche(fiche, nom);
    EXPECT_EQ(nom, u"A");
    EXPECT_EQ(fiche.Numero, paire.NumeroClient(u"B"));
    EXPECT_EQ(paire.ClientI.Requete, RequeteArticles(5, Hex("00") + Hex("00 01 00 00 00")));
    fiche = {gaeLibre, 7};
    paire.Distant->DesignerFiche(fiche, nom);
    EXPECT_EQ(fiche.Numero, 8u);
    EXPECT_EQ(nom, u"libre 7");
}

// A descriptor written by the server and read by the client takes the client's tables, found by
// stored name in the client's context.
TEST(SerialisateursArticles, ADescriptorReadBackFindsItsTablesByStoredName) {
    TPaireArticlesEssai paire;
    ComPtr<IInfoServiceInvocable> info = InfoServiceArticlesEssai(paire.Serveur.BaseXi->Articles);
    TInfoParametreServiceInvocable* numero = info->GetInfoMethodeDeNom(u"Echanger")->GetInfoParametre(u"ANumero");
    TMemoryStream serialisateur;
    TBinaryFormatter(nullptr, true, &serialisateur, false).WriteInterface(numero->FSerialisateur.get(), &TFSComplet::ClassInfo);
    EXPECT_EQ(Contenu(serialisateur), Chaine("TSERIALISATEURNUMEROARTICLE") + Chaine("ARTICLES"));

    TMemoryStream flux;
    {
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        formateur.SetContexte(paire.Serveur.Net->Contexte());
        info->Serialiser(&formateur, &TFSComplet::ClassInfo);
    }
    flux.SetPosition(0);
    ComPtr<IInfoServiceInvocable> relu(new TInfoServiceInvocable());
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.SetContexte(paire.Client.Net->Contexte());
    relu->Deserialiser(&formateur, &TFSComplet::ClassInfo);
    EXPECT_EQ(flux.Position(), flux.Size());

    auto* article = ObjetDe<TSerialisateurNumeroArticle>(
        relu->GetInfoMethodeDeNom(u"Noms")->GetInfoParametre(u"ANumeros.Elements")->FSerialisateur.get());
    ASSERT_TRUE(article);
    EXPECT_EQ(article->Table(), paire.Client.BaseXi->Articles);
    auto* genre = ObjetDe<TSerialisateurNumeroEtGenreArticle>(
        relu->GetInfoMethodeDeNom(u"DesignerFiche")->GetInfoParametre(u"AFiche.Numero")->FSerialisateur.get());
    ASSERT_TRUE(genre);
    EXPECT_EQ(genre->Tables(), (std::vector<TXiClientServeur_*>{paire.Client.BaseXi->Articles, nullptr}));
    ASSERT_EQ(genre->InfoGenre().Nombre(), 2);
    EXPECT_EQ(genre->InfoGenre()[0]->FNom, u"Genre");
    EXPECT_EQ(genre->InfoGenre()[1]->FNom, u"AFiche");

    // Their trace: the class, the path to the genre, outermost first, and the tables.
    TMemoryStream trace;
    TBinaryFormatter(nullptr, true, &trace, false).WriteObject(genre, &TFSTraceInfoInvocation::ClassInfo);
    EXPECT_EQ(Contenu(trace), Chaine("TSERIALISATEURNUMEROETGENREARTICLE") + Chaine("TSerialisateurNumeroEtGenreArticle") +
                                  Chaine("AFiche.Genre") + Chaine("ARTICLES") + Chaine("NIL"));

    // Without a context naming the stored block, the descriptor cannot be read.
    flux.SetPosition(0);
    TBinaryFormatter sansContexte(nullptr, true, &flux, false);
    ComPtr<IInfoServiceInvocable> refuse(new TInfoServiceInvocable());
    EXPECT_THROW(refuse->Deserialiser(&sansContexte, &TFSComplet::ClassInfo), EReadError);
}

TEST(SerialisateursArticles, DeclarationsAreChecked) {
    std::unique_ptr<TBaseXiEssai> base = TBaseXi::Creer<TBaseXiEssai>();
    TXiClientServeur_* table = base->Articles;
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocableAuto(IServiceArticlesEssai::Declaration()));
    EXPECT_THROW(DeclarerParametreNumeroArticle(info.get(), u"Inconnue", u"ANumero", table), Exception);
    EXPECT_THROW(DeclarerParametreNumeroArticle(info.get(), u"Echanger", u"AAutre", table), Exception);
    EXPECT_THROW(DeclarerParametreNumeroArticle(info.get(), u"Echanger", u"ANom", table), Exception); // a string
    EXPECT_THROW(DeclarerParametreNumeroArticle(info.get(), u"Echanger", u"ANumero", nullptr), Exception);
    EXPECT_THROW(DeclarerParametreNumeroEtGenreArticle(info.get(), u"Designer", u"ANumero", {table}, u"ANom"), Exception);
    EXPECT_THROW(DeclarerParametreNumeroEtGenreArticle(info.get(), u"Designer", u"ANumero", {table}, u"AInconnu"),
                 Exception);
}
