// The external file store: files and records change together under each kind's root; hostile
// names, from callers or from stored rows, are refused and touch no file outside the roots.

#include "services/documents/tests/DocumentsEssai.h"
#include "foundation/serialisation/Resultat.h"
#include "server/results/ResultatsStandards.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)
TLX_CLASS_IMPL(TConfigurationDocumentsEssai)
TLX_CLASS_IMPL(TInstanciateurDocumentsEssai)
TLX_CLASS_IMPL(TControleBaseDocumentsEssai)

namespace {

namespace fs = std::filesystem;

// The code of the external-file result an operation raised; -1 for another result, -2 when
// it raised nothing.
int CodeFichierExterne(const std::function<void()>& AOperation) {
    try {
        AOperation();
    } catch (EResultat& e) {
        ComPtr<IResultat> r;
        e.GetResultat(r);
        auto* f = ObjetDe<TResultatFichierExterne>(r.get());
        return f ? f->Code() : -1;
    }
    return -2;
}

class ServiceFichierExterne : public ::testing::Test {
protected:
    uint32_t Creer(const String& ANom, const std::string& AContenu, uint32_t AGenre = 1) {
        uint32_t numero = 0;
        B.Store->CreerFichier(ANom, AGenre, FluxDocumentsEssai(AContenu).get(), numero);
        return numero;
    }
    std::string Lire(uint32_t ANumero) {
        TFluxSerialisable* flux = nullptr;
        B.Store->GetStreamFichier(ANumero, flux);
        std::unique_ptr<TFluxSerialisable> garde(flux);
        return ContenuDocumentsEssai(*flux);
    }
    // Every file below the test's folder, relative to it, with the base's own files left out.
    std::set<std::string> Fichiers() const {
        std::set<std::string> noms;
        const fs::path dossier(B.Dossier.Chemin);
        for (auto& e : fs::recursive_directory_iterator(dossier))
            if (e.is_regular_file() && e.path().parent_path() != dossier)
                noms.insert(e.path().lexically_relative(dossier).generic_string());
        return noms;
    }

    TBaseDocumentsEssai B;
};

} // namespace

TEST_F(ServiceFichierExterne, CreatesModifiesRenamesReadsAndDeletesUnderTheKindsRoot) {
    const uint32_t n = Creer(u"classes\\6A\\liste.txt", "abc");
    ASSERT_NE(n, 0u);
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine(1) / "classes/6A/liste.txt"), "abc");
    TypeFichierExterne f;
    B.Fichiers()->LireArticle(n, f);
    EXPECT_EQ(f.Taille, 3);
    EXPECT_EQ(f.Checksum, u"900150983CD24FB0D6963F7D28E17F72"); // MD5("abc"), upper case
    EXPECT_EQ(Lire(n), "abc");

    B.Store->ModifierFichier(n, FluxDocumentsEssai("nouveau").get(), false);
    EXPECT_EQ(Lire(n), "nouveau");

    B.Store->ModifierNomFichier(n, u"classes/6A/eleves.txt");
    EXPECT_FALSE(fs::exists(B.Racine(1) / "classes/6A/liste.txt"));
    EXPECT_EQ(Lire(n), "nouveau");

    B.Store->SupprimerFichier(n, false);
    EXPECT_FALSE(B.Fichiers()->Existe(n));
    EXPECT_FALSE(fs::exists(B.Racine(1) / "classes/6A/eleves.txt"));
}

TEST_F(ServiceFichierExterne, HostileNamesAreRefusedAndNothingOutsideTheRootsIsTouched) {
    const fs::path dehors = fs::path(B.Dossier.Chemin) / "dehors.txt";
    EcrireFichierDocumentsEssai(dehors, "intact");
    const uint32_t existant = Creer(u"a.txt", "a");
    const std::set<std::string> avant = Fichiers();
    const String nul(u"a\0b.txt", 7);
    for (const String& nom : {String(u"../x"), String(u"/etc/passwd"), String(u"a/../../b"), String(u"..\\dehors.txt"),
                              String(u"c:\\x"), String(u"\\\\serveur\\partage\\x"), String(u"a//b"), String(u""), nul,
                              String(u"../../dehors.txt")}) {
        SCOPED_TRACE(ToUtf8(nom));
        EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] { Creer(nom, "x"); }));
        EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] {
            uint32_t n;
            B.Store->CreerEnregistrement(nom, 1, 1, u"", n);
        }));
        EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] { B.Store->ModifierNomFichier(existant, nom); }));
        EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] { B.Store->RenommerFichierPhysique(u"a.txt", nom, 1); }));
    }
    // An unknown kind has no root.
    EXPECT_TRUE(EstContexteIncorrectDocumentsEssai([&] { Creer(u"x.txt", "x", 5); }));
    EXPECT_EQ(Fichiers(), avant);
    EXPECT_EQ(B.Fichiers()->NombreArticles(), 1u);
    EXPECT_EQ(Lire(existant), "a");
    EXPECT_EQ(LireFichierDocumentsEssai(dehors), "intact");
}

TEST_F(ServiceFichierExterne, AStoredRowThatLeavesItsRootReportsTheOperationsCodeAndTouchesNoFile) {
    const fs::path dehors = fs::path(B.Dossier.Chemin) / "dehors.txt";
    EcrireFichierDocumentsEssai(dehors, "intact");
    TypeFichierExterne f;
    B.Fichiers()->RemplirArticleDefaut(f);
    f.Genre = 1;
    f.CheminRelatif = u"../../dehors.txt";
    f.Taille = 6;
    f.Checksum = TXiFichierExterne::Checksum(*FluxDocumentsEssai("intact"));
    const uint32_t n = B.Fichiers()->CreerArticleSansControle(f);
    ASSERT_NE(n, 0u);

    EXPECT_EQ(CodeFichierExterne([&] { Lire(n); }), CodeFichierExterneInexistant);
    EXPECT_EQ(CodeFichierExterne([&] { B.Store->ModifierFichier(n, FluxDocumentsEssai("x").get(), false); }),
              CodeFichierExterneErreurRepertoires);
    EXPECT_EQ(CodeFichierExterne([&] { B.Store->ModifierNomFichier(n, u"ok.txt"); }), CodeFichierExterneErreurRenommage);
    EXPECT_EQ(CodeFichierExterne([&] { B.Store->SupprimerFichier(n, true); }), CodeFichierExterneErreurSuppression);
    EXPECT_FALSE(B.Store->SupprimerFichierPhysique(n));
    EXPECT_TRUE(B.Fichiers()->Existe(n));
    EXPECT_EQ(LireFichierDocumentsEssai(dehors), "intact");
}

TEST_F(ServiceFichierExterne, AFileThatCannotBeWrittenLeavesNoRecord) {
    fs::create_directories(B.Racine(1) / "occupe.txt");
    EXPECT_THROW(Creer(u"occupe.txt", "x"), EFCreateError);
    EcrireFichierDocumentsEssai(B.Racine(1) / "bloque", "un fichier, pas un dossier");
    EXPECT_EQ(CodeFichierExterne([&] { Creer(u"bloque/a.txt", "x"); }), CodeFichierExterneErreurRepertoires);
    EXPECT_EQ(B.Fichiers()->NombreArticles(), 0u);
}

TEST_F(ServiceFichierExterne, ReadingFailuresCarryTheirCodes) {
    const uint32_t n = Creer(u"a.txt", "abc");
    EXPECT_EQ(CodeFichierExterne([&] { Lire(n + 10); }), CodeFichierExterneArticleInexistant);
    EcrireFichierDocumentsEssai(B.Racine(1) / "a.txt", "abd"); // same size, other content
    EXPECT_EQ(CodeFichierExterne([&] { Lire(n); }), CodeFichierExterneDesynchronise);
    B.Store->GestionFichierPhysiqueAbsent(n);
    EXPECT_EQ(CodeFichierExterne([&] { Lire(n); }), CodeFichierExterneDesynchronise);
    EcrireFichierDocumentsEssai(B.Racine(1) / "a.txt", ""); // what a record without file describes
    EXPECT_EQ(Lire(n), "");
    fs::remove(B.Racine(1) / "a.txt");
    EXPECT_EQ(CodeFichierExterne([&] { Lire(n); }), CodeFichierExterneInexistant);
}

TEST_F(ServiceFichierExterne, DeletionOfAMissingFileDependsOnWhetherItIsAccepted) {
    const uint32_t n = Creer(u"a.txt", "abc");
    fs::remove(B.Racine(1) / "a.txt");
    EXPECT_EQ(CodeFichierExterne([&] { B.Store->SupprimerFichier(n, false); }), CodeFichierExterneErreurSuppression);
    EXPECT_TRUE(B.Fichiers()->Existe(n));
    B.Store->SupprimerFichier(n, true);
    EXPECT_FALSE(B.Fichiers()->Existe(n));
}

// A record a document still names is refused by the table: its file stays on the disk with it.
TEST_F(ServiceFichierExterne, TheDeletionOfARecordStillNamedKeepsItsFile) {
    const uint32_t n = Creer(u"Menu de la cantine.pdf", "menu");
    TXiDocJointEtablissement* documents = B.Couple.BaseXi->XiDocJointEtablissement();
    TypeDocJointEtablissement d{};
    documents->RemplirArticleDefaut(d);
    d.LienExterne.Initialiser();
    d.LienExterne.LibellePublie = u"Menu";
    d.LienExterne.NumeroFichierExterne = n;
    d.Ident = documents->ProchainIdent();
    documents->CreerArticleSansControle(d);
    for (const bool absentAccepte : {true, false}) {
        EXPECT_THROW(B.Store->SupprimerFichier(n, absentAccepte), EExceptionReferencementArticleSurSuppression);
        EXPECT_TRUE(B.Fichiers()->Existe(n));
        EXPECT_EQ(Lire(n), "menu");
    }
}

TEST_F(ServiceFichierExterne, TheRollbackFolderKeepsTheOldestContentAndRollBackPutsItBack) {
    const uint32_t n = Creer(u"a.txt", "v1");
    B.Store->ModifierFichier(n, FluxDocumentsEssai("v2").get(), false);
    B.Store->ModifierFichier(n, FluxDocumentsEssai("v3").get(), false);
    B.Store->ModifierNomFichier(n, u"b.txt");
    EcrireFichierDocumentsEssai(B.Principal() / "_SysTransaction" / "pas-un-nombre", "?");
    B.Store->RollBack();
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine(1) / "b.txt"), "v1");
    EXPECT_TRUE(fs::is_empty(B.Principal() / "_SysTransaction"));

    // While the base journals its changes, no copy is kept.
    B.Controle->JournalActif = true;
    B.Store->ModifierFichier(n, FluxDocumentsEssai("v4").get(), false);
    EXPECT_TRUE(fs::is_empty(B.Principal() / "_SysTransaction"));
}

// A service that changes files and then fails later in its transaction: the rows go back with
// the rollback, and so do the files, at every level (an inner level committed into an outer one
// that rolls back; an inner one rolled back inside an outer one that commits). A new file was
// left behind, a replaced content or a deleted file lost, and a moved file kept its new name
// while its row named the old one.
TEST_F(ServiceFichierExterne, ARolledBackTransactionPutsTheFilesBackWithTheRows) {
    B.Controle->JournalActif = true; // the server's case: the rows are journalled, no copies kept
    const uint32_t remplace = Creer(u"Lettres\\relance d'Émilie.txt", "première version");
    const uint32_t renomme = Creer(u"photos/élève 12.jpg", "photo");
    const uint32_t supprime = Creer(u"bulletins/3e B.pdf", "bulletin");
    const std::set<std::string> avant = Fichiers();
    const auto contenus = [&] {
        return std::vector<std::string>{LireFichierDocumentsEssai(B.Racine(1) / "Lettres/relance d'Émilie.txt"),
                                        LireFichierDocumentsEssai(B.Racine(1) / "photos/élève 12.jpg"),
                                        LireFichierDocumentsEssai(B.Racine(1) / "bulletins/3e B.pdf")};
    };
    const std::vector<std::string> contenusAvant = contenus();
    const size_t lignes = B.Fichiers()->NombreArticles();

    for (bool interieurValide : {true, false}) {
        SCOPED_TRACE(interieurValide);
        ComPtr<ITransactionBase> exterieur;
        B.Couple.BaseXi->DebuterTransaction(false, exterieur);
        ComPtr<ITransactionBase> interieur;
        exterieur->CreerTransaction(interieur);
        Creer(u"nouveau/courrier.txt", "nouveau");
        B.Store->ModifierFichier(remplace, FluxDocumentsEssai("seconde version").get(), false);
        B.Store->ModifierFichier(remplace, FluxDocumentsEssai("troisième version").get(), false);
        B.Store->ModifierNomFichier(renomme, u"photos/élève 12 (2019).jpg");
        B.Store->SupprimerFichier(supprime, false);
        EXPECT_NE(Fichiers(), avant);
        if (interieurValide) {
            interieur->Valider();
            exterieur->Annuler();
        } else {
            interieur->Annuler();
            exterieur->Valider();
        }
        EXPECT_EQ(B.Fichiers()->NombreArticles(), lignes);
        EXPECT_EQ(Fichiers(), avant);
        EXPECT_EQ(contenus(), contenusAvant);
        EXPECT_EQ(Lire(renomme), "photo");
    }

    // What a committed transaction changed stays.
    ComPtr<ITransactionBase> transaction;
    B.Couple.BaseXi->DebuterTransaction(false, transaction);
    B.Store->ModifierFichier(remplace, FluxDocumentsEssai("gardée").get(), false);
    transaction->Valider();
    EXPECT_EQ(Lire(remplace), "gardée");
    EXPECT_EQ(Fichiers(), avant) << "nothing kept for the rollback stays behind";
}

// The stored table calls the store of its base: writing the base drops the kept contents, a read
// of a file of this version puts back those kept since.
TEST_F(ServiceFichierExterne, TheStoredTableDropsTheCopiesOnWritingAndRollsBackAfterReading) {
    const uint32_t n = Creer(u"a.txt", "v1");
    B.Store->ModifierFichier(n, FluxDocumentsEssai("v2").get(), false);
    EXPECT_FALSE(fs::is_empty(B.Principal() / "_SysTransaction"));
    B.Couple.Enregistrer();
    EXPECT_TRUE(fs::is_empty(B.Principal() / "_SysTransaction"));
    B.Store->ModifierFichier(n, FluxDocumentsEssai("v3").get(), false);
    ComPtr<IResultat> resultat;
    // As after reading the table, without its initial articles: the fixture places the folder of
    // external files itself, away from the base file.
    B.Couple.Net->InclureEtat(7);
    B.Couple.Net->GetNetTableParNom(u"FICHIEREXTERNE")->TraiterPostLecture(resultat);
    B.Couple.Net->ExclureEtat(7);
    EXPECT_EQ(LireFichierDocumentsEssai(B.Racine(1) / "a.txt"), "v2");
}

// A new base has no file name when its tables are made: the folder of external files is placed
// by the file it was written to, when its initial articles run again.
TEST_F(ServiceFichierExterne, TheFolderOfExternalFilesFollowsTheFileTheBaseWasWrittenTo) {
    B.Couple.Enregistrer();
    ComPtr<IResultat> resultat;
    B.Couple.Net->GetNetTableParNom(u"FICHIEREXTERNE")->TraiterPostLecture(resultat);
    EXPECT_FALSE(B.Couple.Net->NomFichier().empty());
    EXPECT_EQ(B.Fichiers()->RepertoirePrincipal(), B.Couple.Net->NomFichier() + u".fichiers");
}

// A record without its file (a letter sent without a document) keeps its name: another spelling
// of it is neither created nor given by a rename, which would make two records of one file.
TEST_F(ServiceFichierExterne, ARecordIsNeverGivenAnotherRecordsFileUnderAnotherSpelling) {
    uint32_t sansFichier = 0;
    B.Store->CreerEnregistrement(u"d/a.txt", 1, 0, String(), sansFichier);
    const uint32_t b = Creer(u"b.txt", "b");
    EXPECT_THROW(Creer(u"d\\a.txt", "x"), EExceptionCreationImpossible);
    EXPECT_THROW(B.Store->ModifierNomFichier(b, u".\\d\\a.txt"), EExceptionModificationImpossible);
    EXPECT_FALSE(fs::exists(B.Racine(1) / "d/a.txt"));
    EXPECT_EQ(Lire(b), "b");
    B.Store->ModifierNomFichier(b, u"./b.txt"); // its own name under another spelling
    EXPECT_EQ(Lire(b), "b");
    EXPECT_EQ(B.Fichiers()->NombreArticles(), 2u);
}

TEST_F(ServiceFichierExterne, ThePurgeKeepsNamedFilesAndNeverTheRoot) {
    Creer(u"garde/a.xml", "a", 8);
    Creer(u"./garde/./b.xml", "b", 8); // the disk names it "garde/b.xml"
    EcrireFichierDocumentsEssai(B.Racine(8) / "garde/obsolete.xml", "o");
    EcrireFichierDocumentsEssai(B.Racine(8) / "vide/obsolete.xml", "o");
    EcrireFichierDocumentsEssai(B.Racine(1) / "autre.txt", "kind 1 is not purged");
    B.Store->SupprimerFichiersObsoletes();
    EXPECT_TRUE(fs::exists(B.Racine(8) / "garde/a.xml"));
    EXPECT_TRUE(fs::exists(B.Racine(8) / "garde/b.xml"));
    EXPECT_FALSE(fs::exists(B.Racine(8) / "garde/obsolete.xml"));
    EXPECT_FALSE(fs::exists(B.Racine(8) / "vide"));
    EXPECT_TRUE(fs::is_directory(B.Racine(8)));
    EXPECT_TRUE(fs::exists(B.Racine(1) / "autre.txt"));
}

TEST_F(ServiceFichierExterne, ACallFromAPeerIsRefusedButTheServerReadIsNot) {
    ComPtr<IProxyServiceInvocable> proxy = B.Liste->GetProxy(IServiceFichierExterne::IID);
    TBytes reponse;
    try {
        proxy->Invoquer(3 + 14, nullptr, {}, reponse);
        FAIL() << "a remote call went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"L'invocation à distance n'est pas autorisée pour ce type de service");
    }
    const uint32_t n = Creer(u"a.txt", "abc");
    ComPtr<IServiceFichierExterneServeur> serveur;
    GetServiceFichierExterneServeur(B.Liste.get(), serveur);
    TFluxSerialisable* flux = nullptr;
    serveur->GetStreamFichierServeur(n, flux);
    std::unique_ptr<TFluxSerialisable> garde(flux);
    EXPECT_EQ(ContenuDocumentsEssai(*flux), "abc");
}
