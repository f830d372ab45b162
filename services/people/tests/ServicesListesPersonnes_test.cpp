// The reference lists of people and establishments over a real school base: the rows the base
// was made with, or made with a predefined origin, neither renamed nor deleted; a deletion
// detaching the rows that name the deleted one through their services (teachers' grade and
// function to none, establishments to the empty kind, a country cleared everywhere it is
// named); a staff function still used refused with nothing changed. Through the data server:
// each change a commit the other client receives and a restart replays, the refusals decoded.

#include "foundation/rtl/Format.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/references/ServicesFonctionsPersonnel.h"
#include "declarations/references/ServicesReferences.h"
#include "foundation/rtl/Format.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/rtl/Format.h"
#include "services/people/tests/PersonnesServeurEssai.h"
#include "storage/tests/TailleJournalEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A row put straight into its table under an ident of the test's own.
template <class X, class T>
uint32_t InsererListeEssai(X* ATable, T ALigne, uint32_t AIdent) {
    ALigne.Ident = AIdent;
    return ATable->CreerArticleSansControle(ALigne);
}

template <class X, class T>
T LireListeEssai(X* ATable, uint32_t ANumero) {
    T ligne;
    ATable->LireArticle(ANumero, ligne);
    return ligne;
}

class ServicesListesPersonnes : public ::testing::Test {
protected:
    uint32_t ProfesseurAvec(uint32_t AGrade, uint32_t AFonction, uint32_t AIdent) {
        TypeProfesseur p{};
        B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = u"Dupont";
        p.Prenom = Format(u"P%d", int(AIdent));
        p.NumeroGrade = AGrade;
        p.NumeroFonctionProf = AFonction;
        return InsererListeEssai(B.Base()->XiProfesseur(), p, AIdent);
    }
    TypeProfesseur Professeur(uint32_t N) const {
        return LireListeEssai<TXiProfesseur, TypeProfesseur>(B.Base()->XiProfesseur(), N);
    }
    TBasePersonnesEssai B;
};

TEST_F(ServicesListesPersonnes, PredefinedRowsAreNeitherRenamedNorDeletedAndUsersOnesAre) {
    TBaseXiBrvEssai* b = B.Base();
    auto grades = B.Service<IServiceGrade>();
    auto genres = B.Service<IServiceGenreEtablissement>();
    auto fonctions = B.Service<IServiceFonctionPersonnel>();
    uint32_t gradePredefini = 0, grade = 0, genrePredefini = 0, genre = 0;
    for (uint32_t n : *b->XiGrade())
        if (b->XiGrade()->EstGradePredefini(n)) gradePredefini = n;
    for (uint32_t n : *b->XiGenreEtablissement())
        if (b->XiGenreEtablissement()->EstPredefini(n) && n != b->XiGenreEtablissement()->NumeroGenreVide())
            genrePredefini = n;
    ASSERT_NE(gradePredefini, 0u);
    ASSERT_NE(genrePredefini, 0u);
    const String libellePredefini = LireListeEssai<TXiGrade, TypeGrade>(b->XiGrade(), gradePredefini).Libelle;
    grades->Creer(u"Contractuel", grade);
    genres->Creer(u"Internat", genre);
    const uint32_t genreVide = b->XiGenreEtablissement()->NumeroGenreVide();
    ASSERT_NE(genreVide, 0u);
    ASSERT_FALSE(b->XiFonctionPersonnel()->FonctionsPredefinies().Count() == 0);
    const uint32_t fonctionPredefinie = b->XiFonctionPersonnel()->FonctionsPredefinies().GetItems().front();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas refus[] = {
        {"renaming a predefined grade", [&] { grades->ModifierLibelle(gradePredefini, u"X"); }},
        {"deleting a predefined grade", [&] { grades->Supprimer(gradePredefini); }},
        {"renaming a predefined kind", [&] { genres->ModifierLibelle(genrePredefini, u"X"); }},
        {"deleting the empty kind", [&] { genres->Supprimer(genreVide); }},
        {"renaming a predefined staff function", [&] { fonctions->ModifierNom(fonctionPredefinie, u"X"); }},
        {"all fields of a predefined staff function",
         [&] {
             fonctions->ModifierTousLesChamps(fonctionPredefinie, TypeOrigineCreationFonctionPersonnel{},
                                              u"X", FP_Autre);
         }},
        {"deleting a predefined staff function", [&] { fonctions->Supprimer(fonctionPredefinie); }},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>(c.Appel));
    }
    EXPECT_EQ((LireListeEssai<TXiGrade, TypeGrade>(b->XiGrade(), gradePredefini).Libelle), libellePredefini);
    EXPECT_TRUE(b->XiGenreEtablissement()->Existe(genreVide));

    grades->ModifierLibelle(grade, u"Vacataire");
    genres->ModifierLibelle(genre, u"Lycée agricole");
    EXPECT_EQ((LireListeEssai<TXiGrade, TypeGrade>(b->XiGrade(), grade).Libelle), u"Vacataire");
    EXPECT_EQ((LireListeEssai<TXiGenreEtablissement, TypeGenreEtablissement>(b->XiGenreEtablissement(), genre)
                   .Libelle),
              u"Lycée agricole");
    EXPECT_THROW(grades->ModifierLibelle(999999, u"X"), EExceptionArticleInexistant);
    // Kinship links and countries have no protected rows: the base's own change and go.
    auto liens = B.Service<IServiceLienParente>();
    uint32_t lien = 0, pays = 0;
    liens->Creer(u"Oncle", lien);
    liens->ModifierLibelleCourt(lien, u"ONC");
    liens->ModifierCodeSconet(lien, u"70");
    const TypeLienParente l = LireListeEssai<TXiLienParente, TypeLienParente>(b->XiLienParente(), lien);
    EXPECT_EQ(l.LibelleLong, u"Oncle");
    EXPECT_EQ(l.CodeSconet, u"70");
    B.Service<IServicePays>()->Creer(u"Islande", u"Islandaise", u"IS", pays);
    B.Service<IServicePays>()->ModifierCode(pays, u"ISL");
    EXPECT_EQ((LireListeEssai<TXiPays, TypePays>(b->XiPays(), pays).Code), u"ISL");
    liens->Supprimer(lien);
    EXPECT_FALSE(b->XiLienParente()->Existe(lien));
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesListesPersonnes, ADeletionDetachesWhatNamesTheRowThroughItsOwnersServices) {
    TBaseXiBrvEssai* b = B.Base();
    uint32_t grade = 0, autreGrade = 0, fonction = 0;
    B.Service<IServiceGrade>()->Creer(u"Contractuel", grade);
    B.Service<IServiceGrade>()->Creer(u"Vacataire", autreGrade);
    B.Service<IServiceFonctionProf>()->Creer(TypeOrigineCreationFonctionProf{}, u"Tuteur", fonction);
    const uint32_t a = ProfesseurAvec(grade, fonction, 9001), c = ProfesseurAvec(autreGrade, 0, 9002);

    B.Service<IServiceGrade>()->Supprimer(grade);
    B.Service<IServiceFonctionProf>()->Supprimer(fonction);
    EXPECT_FALSE(b->XiGrade()->Existe(grade));
    EXPECT_FALSE(b->XiFonctionProf()->Existe(fonction));
    EXPECT_EQ(Professeur(a).NumeroGrade, 0u);
    EXPECT_EQ(Professeur(a).NumeroFonctionProf, 0u);
    EXPECT_EQ(Professeur(c).NumeroGrade, autreGrade) << "another grade's teacher kept";

    // Establishments of a deleted kind go to the empty kind through the establishment service.
    TRemplacantEssai& etablissements = B.Remplacer<IServiceEtablissement>();
    etablissements.Actions[IServiceEtablissement::kNumero_ModifierGenreEtablissement] = [b](TCadreAppel x) {
        const uint32_t e = *static_cast<uint32_t*>(x[1]);
        TypeEtablissement l = LireListeEssai<TXiEtablissement, TypeEtablissement>(b->XiEtablissement(), e);
        l.NumeroGenreEtablissement = *static_cast<uint32_t*>(x[2]);
        b->XiEtablissement()->ModifierArticleSansControle(e, l);
    };
    uint32_t genre = 0;
    B.Service<IServiceGenreEtablissement>()->Creer(u"Internat", genre);
    TypeEtablissement e{};
    b->XiEtablissement()->RemplirArticleDefaut(e);
    e.Nom = u"Lycée du Parc";
    e.NumeroGenreEtablissement = genre;
    const uint32_t etablissement = InsererListeEssai(b->XiEtablissement(), e, 9101);
    B.Service<IServiceGenreEtablissement>()->Supprimer(genre);
    EXPECT_FALSE(b->XiGenreEtablissement()->Existe(genre));
    EXPECT_EQ((LireListeEssai<TXiEtablissement, TypeEtablissement>(b->XiEtablissement(), etablissement)
                   .NumeroGenreEtablissement),
              b->XiGenreEtablissement()->NumeroGenreVide());

    // A staff function still used: the table refuses, nothing moves.
    uint32_t fonctionPersonnel = 0;
    B.Service<IServiceFonctionPersonnel>()->Creer(u"Intendant", FP_Administratif, fonctionPersonnel);
    TypePersonnel p{};
    b->XiPersonnel()->RemplirArticleDefaut(p);
    p.Nom = u"Durand";
    p.NumeroFonction = fonctionPersonnel;
    const uint32_t personnel = InsererListeEssai(b->XiPersonnel(), p, 9201);
    EXPECT_THROW(B.Service<IServiceFonctionPersonnel>()->Supprimer(fonctionPersonnel),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(b->XiFonctionPersonnel()->Existe(fonctionPersonnel));
    EXPECT_EQ((LireListeEssai<TXiPersonnel, TypePersonnel>(b->XiPersonnel(), personnel).NumeroFonction),
              fonctionPersonnel);
    EXPECT_FALSE(b->EnTransaction());
}

// A country goes only once nothing names it: addresses (a teacher's among them), pupils'
// nationality and birth country, imported pupils and guardians.
TEST_F(ServicesListesPersonnes, ADeletedCountryIsClearedEverywhereItIsNamed) {
    TBaseXiBrvEssai* b = B.Base();
    uint32_t pays = 0, autre = 0;
    B.Service<IServicePays>()->Creer(u"Islande", u"Islandaise", u"IS", pays);
    B.Service<IServicePays>()->Creer(u"Norvège", u"Norvégienne", u"NO", autre);

    TypeCoordonnees adresse{};
    b->XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.NumeroPays = pays;
    const uint32_t coordonnees = InsererListeEssai(b->XiCoordonnees(), adresse, 9001);
    const uint32_t prof = ProfesseurAvec(0, 0, 9002);
    {
        TypeProfesseur p = Professeur(prof);
        p.NumeroCoordonnees = InsererListeEssai(b->XiCoordonnees(), adresse, 9003);
        b->XiProfesseur()->ModifierArticleSansControle(prof, p);
    }
    TypeEleve eleve{};
    b->XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"Martin";
    eleve.InfoNaissance.NumeroPaysNat = pays;
    eleve.InfoNaissance.NumeroPaysNaissance = pays;
    const uint32_t e = InsererListeEssai(b->XiEleve(), eleve, 9004);
    eleve.Nom = u"Petit";
    eleve.InfoNaissance.NumeroPaysNaissance = autre;
    const uint32_t f = InsererListeEssai(b->XiEleve(), eleve, 9005);
    TypeEleveGEP importe{};
    b->XiEleveGEP()->RemplirArticleDefaut(importe);
    importe.Nom = u"Martin";
    importe.InfoNaissance.NumeroPaysNat = pays;
    importe.InfoNaissance.NumeroPaysNaissance = pays;
    const uint32_t g = InsererListeEssai(b->XiEleveGEP(), importe, 9006);
    TypeResponsableGEP responsable{};
    b->XiResponsableGEP()->RemplirArticleDefaut(responsable);
    responsable.Nom = u"Martin";
    responsable.NumeroPays = pays;
    const uint32_t r = b->XiResponsableGEP()->CreerArticleSansControle(responsable);

    B.Service<IServicePays>()->Supprimer(pays);
    EXPECT_FALSE(b->XiPays()->Existe(pays));
    EXPECT_EQ(B.Coordonnees(coordonnees).NumeroPays, 0u);
    EXPECT_EQ(b->XiProfesseur()->NumeroPaysDuProfesseur(prof), 0u);
    EXPECT_EQ(B.Eleve(e).InfoNaissance.NumeroPaysNat, 0u);
    EXPECT_EQ(B.Eleve(e).InfoNaissance.NumeroPaysNaissance, 0u);
    EXPECT_EQ(B.Eleve(f).InfoNaissance.NumeroPaysNaissance, autre) << "another country kept";
    const TypeEleveGEP gep = LireListeEssai<TXiEleveGEP, TypeEleveGEP>(b->XiEleveGEP(), g);
    EXPECT_EQ(gep.InfoNaissance.NumeroPaysNat, 0u);
    EXPECT_EQ(gep.InfoNaissance.NumeroPaysNaissance, 0u);
    EXPECT_EQ((LireListeEssai<TXiResponsableGEP, TypeResponsableGEP>(b->XiResponsableGEP(), r).NumeroPays),
              0u);
    EXPECT_THROW(B.Service<IServicePays>()->Supprimer(pays), EExceptionArticleInexistant);
    EXPECT_FALSE(b->EnTransaction());
}

class ServicesListesPersonnesServeur : public essai_serveur::ServeurPersonnesEssai {};

TEST_F(ServicesListesPersonnesServeur, ListsChangedByAClientReachTheOthersAndRefusalsChangeNothing) {
    using namespace essai_serveur;
    TBaseXiBrvEssai* b = B.Base();
    uint32_t predefini = 0, fonction = 0;
    for (uint32_t n : *b->XiGrade())
        if (b->XiGrade()->EstGradePredefini(n)) predefini = n;
    B.Service<IServiceFonctionPersonnel>()->Creer(u"Intendant", FP_Administratif, fonction);
    TypePersonnel p{};
    b->XiPersonnel()->RemplirArticleDefaut(p);
    p.Nom = u"Durand";
    p.NumeroFonction = fonction;
    InsererListeEssai(b->XiPersonnel(), p, 9201);
    auto ident = [](TXiClientServeur_* ATable, uint32_t N) { return ATable->IdentDeNumero(N); };
    const uint32_t identPredefini = ident(b->XiGrade(), predefini);
    const uint32_t identVide = ident(b->XiGenreEtablissement(), b->XiGenreEtablissement()->NumeroGenreVide());
    const uint32_t identFonction = ident(b->XiFonctionPersonnel(), fonction);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceGrade> grades = Distant<IServiceGrade>(auteur);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char* Message;
    };
    uint32_t cree = 0;
    const Cas refus[] = {
        {"a consulting user", [&] { Distant<IServiceGrade>(autre)->Creer(u"Stagiaire", cree); }, ""},
        {"renaming a predefined grade", [&] { grades->ModifierLibelle(identPredefini, u"X"); },
         "article par défaut"},
        {"deleting the empty kind",
         [&] { Distant<IServiceGenreEtablissement>(auteur)->Supprimer(identVide); }, "article par défaut"},
        {"a staff function still used",
         [&] { Distant<IServiceFonctionPersonnel>(auteur)->Supprimer(identFonction); }, ""},
        {"an unknown grade", [&] { grades->Supprimer(999999); }, ""},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        const std::string message = ToUtf8(MessageDuRefus(c.Appel));
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 0u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);

    grades->Creer(u"Stagiaire", cree);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));
    grades->ModifierLibelle(cree, u"Titulaire");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 2; }));
    uint32_t pays = 0;
    Distant<IServicePays>(auteur)->Creer(u"Islande", u"Islandaise", u"IS", pays);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 3; }));
    Distant<IServicePays>(auteur)->Supprimer(pays);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 4; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 4u);

    const auto relue = Relue();
    TXiGrade* relus = relue->BaseXi->XiGrade();
    const uint32_t numero = relus->NumeroDeIdent(cree);
    ASSERT_NE(numero, 0u) << "the answer is the ident";
    EXPECT_EQ((LireListeEssai<TXiGrade, TypeGrade>(relus, numero).Libelle), u"Titulaire");
    EXPECT_EQ(relue->BaseXi->XiPays()->NumeroDeIdent(pays), 0u);
}

// Staff functions through the server: a new one is the table's default with the given name and
// kind; a predefined one is not renamed, and a kind or origin beyond its enumeration is refused,
// each refusal writing nothing.
TEST_F(ServicesListesPersonnesServeur, StaffFunctionsRefuseWhatTheirRowsCannotHold) {
    using namespace essai_serveur;
    TBaseXiBrvEssai* b = B.Base();
    ASSERT_FALSE(b->XiFonctionPersonnel()->FonctionsPredefinies().Count() == 0);
    const uint32_t predefinie = b->XiFonctionPersonnel()->FonctionsPredefinies().GetItems().front();
    const uint32_t identPredefinie = b->XiFonctionPersonnel()->IdentDeNumero(predefinie);
    const TypeFonctionPersonnel avant = LireListeEssai<TXiFonctionPersonnel, TypeFonctionPersonnel>(
        b->XiFonctionPersonnel(), predefinie);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ComPtr<IServiceFonctionPersonnel> fonctions = Distant<IServiceFonctionPersonnel>(auteur);

    uint32_t cree = 0;
    fonctions->Creer(u"Intendant", FP_Administratif, cree);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 1; }));
    const uint32_t numero = b->XiFonctionPersonnel()->NumeroDeIdent(cree);
    TypeFonctionPersonnel defaut{};
    b->XiFonctionPersonnel()->RemplirArticleDefaut(defaut);
    const TypeFonctionPersonnel f = LireListeEssai<TXiFonctionPersonnel, TypeFonctionPersonnel>(
        b->XiFonctionPersonnel(), numero);
    EXPECT_EQ(f.Nom, u"Intendant");
    EXPECT_EQ(f.GenreFonction, FP_Administratif);
    EXPECT_EQ(f.OrigineCreation, defaut.OrigineCreation);
    const auto taille = TailleJournal(B.Dossier.Chemin + "/ecole.tlx");
    const size_t nombre = b->XiFonctionPersonnel()->NombreArticles();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char* Message;
    };
    const auto horsGenre = TypeGenreFonctionPersonnel(int(FP_Autre) + 1);
    const auto horsOrigine = TypeOrigineCreationFonctionPersonnel(int(TypeOrigineCreationFonctionPersonnel::OCFP_CPE) + 1);
    const Cas refus[] = {
        {"a predefined function renamed", [&] { fonctions->ModifierNom(identPredefinie, u"X"); }, "article par défaut"},
        {"a predefined function's kind", [&] { fonctions->ModifierGenre(identPredefinie, FP_Autre); },
         "article par défaut"},
        {"a kind beyond its enumeration", [&] { fonctions->ModifierGenre(cree, horsGenre); }, "hors limites"},
        {"created with a kind beyond it", [&] { fonctions->Creer(u"X", horsGenre, cree); }, "hors limites"},
        {"an origin beyond its enumeration",
         [&] { fonctions->ModifierTousLesChamps(cree, horsOrigine, u"X", FP_Autre); }, "hors limites"},
        {"an unknown function", [&] { fonctions->ModifierNom(999999, u"X"); }, ""},
    };
    for (const Cas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        const std::string message = ToUtf8(MessageDuRefus(c.Appel));
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), 1u);
    EXPECT_EQ(TailleJournal(B.Dossier.Chemin + "/ecole.tlx"), taille);
    EXPECT_EQ(b->XiFonctionPersonnel()->NombreArticles(), nombre);
    const TypeFonctionPersonnel apres = LireListeEssai<TXiFonctionPersonnel, TypeFonctionPersonnel>(
        b->XiFonctionPersonnel(), predefinie);
    EXPECT_EQ(apres.Nom, avant.Nom);
    EXPECT_EQ(apres.GenreFonction, avant.GenreFonction);
    EXPECT_EQ((LireListeEssai<TXiFonctionPersonnel, TypeFonctionPersonnel>(b->XiFonctionPersonnel(), numero).GenreFonction),
              FP_Administratif);
}

} // namespace
