// The pupil service over a real school base: creation with its logins and history, the model
// operations and their refusals, the field setters singly and by arrays, the address and login
// operations; every refusal leaves the base as it was.

#include "data/settings/ParametresBrv_Annee.h"
#include "services/people/ServiceEleve.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

class ServiceEleve : public ::testing::Test {
protected:
    uint32_t Creer(const String& ANom, const String& APrenom = u"Anne", double ADate = 40000) {
        uint32_t n = 0;
        Eleves->Creer(ANom, APrenom, TDateTime(ADate), n);
        return n;
    }
    size_t Logins() const { return B.Base()->XiAuthentifiant()->NombreArticles(); }
    // A former pupil Martin Anne born on day 40000, with a history entry for each year given;
    // the entries.
    std::vector<uint32_t> AncienAvecHistorique(std::initializer_list<uint32_t> AAnnees) {
        uint32_t ancien = 0;
        B.Service<IServiceEleveHistorique>()->Creer(u"Martin", u"Anne", TDateTime(40000), u"", ancien);
        TXiHistorique* h = B.Base()->XiHistorique();
        TypeHistorique entree{};
        h->RemplirArticleDefaut(entree);
        entree.GenreEleveHistorique = EH_EleveHistorique;
        entree.NumeroEleve = ancien;
        std::vector<uint32_t> entrees;
        for (uint32_t annee : AAnnees) {
            entree.Annee = annee;
            entrees.push_back(h->CreerArticle(entree));
        }
        return entrees;
    }

    TBasePersonnesEssai B;
    ComPtr<IServiceEleve> Eleves = B.Service<IServiceEleve>();
};

} // namespace

TEST_F(ServiceEleve, ACreationTrimsTheNamesAndGivesTheMainAndWorkspaceLogins) {
    const size_t logins = Logins();
    const uint32_t n = Creer(u"  Martin\t", u" Léa ");
    const TypeEleve e = B.Eleve(n);
    EXPECT_EQ(e.Nom, u"Martin");
    EXPECT_EQ(e.Prenom, u"Léa");
    EXPECT_EQ(Logins(), logins + 2);
    EXPECT_EQ(B.Authentifiant(e.NumeroAuthentifiant).GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(B.Authentifiant(e.NumeroAuthentifiant).GenreConnexion, GConnex_Eleves);
    EXPECT_EQ(B.Authentifiant(e.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(e.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(B.Authentifiant(e.NumeroAuthentifiant).MD5MotDePasse, TypeEmpreinteMD5{});
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServiceEleve, ADuplicateIdentityIsRefusedWithItsNewLoginsRolledBack) {
    Creer(u"Martin");
    const size_t eleves = B.Eleves()->NombreArticles(), logins = Logins();
    EXPECT_THROW(Creer(u" Martin "), EResultat);
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves);
    EXPECT_EQ(Logins(), logins) << "the logins made for it are rolled back";
    EXPECT_NE(Creer(u"Martin", u"Anne", 40001), 0u) << "another birth date is another pupil";
}

TEST_F(ServiceEleve, ANationalNumberIsHeldByOnePupilAtMost) {
    const uint32_t a = Creer(u"A"), b = Creer(u"B");
    Eleves->ModifierNumeroNational(a, u"");
    Eleves->ModifierNumeroNational(b, u"") ;
    Eleves->ModifierNumeroNational(a, u"123");
    EXPECT_THROW(Eleves->ModifierNumeroNational(b, u"123"), Exception);
    EXPECT_EQ(B.Eleve(b).NumeroNational, u"");
}

// A pupil created under a former pupil's identity takes its history back; an entry it already
// has goes.
TEST_F(ServiceEleve, ACreationTakesTheHistoryOfAFormerPupilBack) {
    B.RecenserHistorique();
    TXiHistorique* h = B.Base()->XiHistorique();
    const std::vector<uint32_t> entrees = AncienAvecHistorique({2020, 2021});

    const uint32_t n = Creer(u"Martin");
    EXPECT_EQ(B.Base()->XiEleveHistorique()->NombreArticles(), 0u);
    for (uint32_t e : entrees) {
        TypeHistorique lue;
        h->LireArticle(e, lue);
        EXPECT_EQ(lue.GenreEleveHistorique, EH_Eleve);
        EXPECT_EQ(lue.NumeroEleve, n);
    }
}

// A pupil back after a year away, whose new row already holds part of a year his former row
// holds too: the year's parent line he already has stays, and the subjects only the former row
// had come under it rather than go with the former parent line.
TEST_F(ServiceEleve, AReturningPupilKeepsTheSubjectsOfAYearHeHadOnlyInPart) {
    B.RecenserHistorique();
    TXiHistorique* h = B.Base()->XiHistorique();
    uint32_t ancien = 0;
    B.Service<IServiceEleveHistorique>()->Creer(u"Martin", u"Anne", TDateTime(40000), u"", ancien);
    const uint32_t n = Creer(u"Martn");
    uint32_t matieres[2];
    for (uint32_t& m : matieres) {
        TypeMatiere matiere{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Code = &m == matieres ? u"FR" : u"MA";
        m = B.Base()->XiMatiere()->CreerArticle(matiere);
    }
    auto ligne = [&](TypeGenreEleveHistorique AGenre, uint32_t AEleve, uint32_t AMatiere, uint32_t APere) {
        TypeHistorique e{};
        h->RemplirArticleDefaut(e);
        e.Annee = 2020;
        e.GenreEleveHistorique = AGenre;
        e.NumeroEleve = AEleve;
        e.NumeroMatiere = AMatiere ? matieres[AMatiere - 1] : 0;
        const uint32_t numero = h->CreerArticle(e);
        h->LireArticle(numero, e);
        e.IdentHistoriquePere = APere ? h->IdentDeNumero(APere) : e.Ident;
        e.EstPere = APere == 0;
        h->ModifierArticle(numero, e);
        return numero;
    };
    const uint32_t perePasse = ligne(EH_EleveHistorique, ancien, 0, 0);
    ligne(EH_EleveHistorique, ancien, 1, perePasse);
    const uint32_t seulementPassee = ligne(EH_EleveHistorique, ancien, 2, perePasse);
    const uint32_t pere = ligne(EH_Eleve, n, 0, 0);
    const uint32_t deja = ligne(EH_Eleve, n, 1, pere);

    Eleves->ModifierNom(n, u"Martin");
    EXPECT_EQ(B.Base()->XiEleveHistorique()->NombreArticles(), 0u);
    EXPECT_EQ(h->NombreArticles(), 3u) << "each line the pupil already had is kept once";
    ASSERT_TRUE(h->Existe(seulementPassee)) << "a subject only the former row had is kept";
    TypeHistorique lue;
    h->LireArticle(seulementPassee, lue);
    EXPECT_EQ(lue.GenreEleveHistorique, EH_Eleve);
    EXPECT_EQ(lue.NumeroEleve, n);
    EXPECT_EQ(lue.IdentHistoriquePere, h->IdentDeNumero(pere));
    EXPECT_FALSE(lue.EstPere);
    EXPECT_TRUE(h->Existe(pere));
    EXPECT_TRUE(h->Existe(deja));
}

TEST_F(ServiceEleve, WithoutTheHistoryServiceACreationUnderAFormerIdentityIsRolledBack) {
    AncienAvecHistorique({2020});
    const size_t eleves = B.Eleves()->NombreArticles(), logins = Logins();
    try {
        Creer(u"Martin");
        ADD_FAILURE() << "created without the history service";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"Service non recensé"), String::npos) << ToUtf8(e.Message());
    }
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves);
    EXPECT_EQ(Logins(), logins);
}

TEST_F(ServiceEleve, AModelMayNotChangeItsLoginsNorCarryACASLogin) {
    const uint32_t n = Creer(u"Martin");
    TypeEleve modele = B.Eleve(n);
    modele.NumeroAuthentifiantENT += 1;
    modele.Nom = u"Autre";
    try {
        Eleves->ModifierSurModele(n, modele, false, false, false, false, false);
        ADD_FAILURE();
    } catch (const EArgumentInvalide& e) {
        EXPECT_EQ(e.Message(), u"Modification illicite");
    }
    EXPECT_EQ(B.Eleve(n).Nom, u"Martin");

    // A new pupil's model: its main and workspace logins are those made for it, a CAS one is refused.
    TypeEleve nouveau = B.Eleve(n);
    nouveau.Nom = u"Durand";
    nouveau.NumeroAuthentifiant = 12345;
    TypeCoordonnees adresse{};
    B.Base()->XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.CodePostal = u"75001";
    uint32_t cree = 0;
    nouveau.NumeroAuthentifiantCAS = 0;
    Eleves->CreerSurModeleAvecCoordonnees(nouveau, adresse, cree);
    EXPECT_EQ(B.Coordonnees(B.Eleve(cree).NumeroCoordonnees).CodePostal, u"75001");
    EXPECT_NE(B.Eleve(cree).NumeroAuthentifiant, 12345u);
    nouveau.Nom = u"Petit";
    nouveau.NumeroAuthentifiantCAS = B.Eleve(n).NumeroAuthentifiant;
    const size_t eleves = B.Eleves()->NombreArticles();
    EXPECT_THROW(Eleves->CreerSurModeleAvecCoordonnees(nouveau, adresse, cree), EArgumentInvalide);
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves);
}

// A pupil with a CAS login: the main, workspace and CAS logins are rewritten from their models
// and the pupil keeps its CAS login.
TEST_F(ServiceEleve, AModelWithLoginsRewritesThemForAPupilWithACASLogin) {
    const uint32_t n = Creer(u"Martin");
    Eleves->ModifierLoginCAS(n, B.LoginHexa(u"cas.martin"));
    const TypeEleve avant = B.Eleve(n);
    ASSERT_NE(avant.NumeroAuthentifiantCAS, 0u);
    TypeAuthentifiant principal = B.Authentifiant(avant.NumeroAuthentifiant);
    TypeAuthentifiant ent = B.Authentifiant(avant.NumeroAuthentifiantENT);
    TypeAuthentifiant cas = B.Authentifiant(avant.NumeroAuthentifiantCAS);
    principal.Login.DeChaine(u"martin.a");
    ent.Login.DeChaine(u"ent-martin-0001x");
    cas.Login.DeChaine(u"cas.nouveau");
    TypeEleve modele = avant;
    modele.Prenom2 = u"Marie";
    TypeCoordonnees adresse{};
    B.Base()->XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.Adresse1 = u"1 rue Haute";
    Eleves->ModifierSurModeleAvecCoordonneesEtAuthentifiants(n, modele, adresse, principal, cas, ent, false, false,
                                                             false, false, false, false);
    const TypeEleve apres = B.Eleve(n);
    EXPECT_EQ(apres.Prenom2, u"Marie");
    ASSERT_NE(apres.NumeroAuthentifiantCAS, 0u) << "the pupil keeps a CAS login";
    EXPECT_EQ(B.Authentifiant(apres.NumeroAuthentifiantCAS).GenreAuthentifiant, GAut_CAS);
    EXPECT_TRUE(B.Authentifiant(apres.NumeroAuthentifiant).Login.MemeValeurQue(String(u"martin.a")));
    EXPECT_TRUE(B.Authentifiant(apres.NumeroAuthentifiantENT).Login.MemeValeurQue(String(u"ent-martin-0001x")));
    EXPECT_TRUE(B.Authentifiant(apres.NumeroAuthentifiantCAS).Login.MemeValeurQue(String(u"cas.nouveau")));
    EXPECT_EQ(B.Coordonnees(apres.NumeroCoordonnees).Adresse1, u"1 rue Haute");
}

// Each setter writes its field, with its side effect; a refused value changes nothing.
TEST_F(ServiceEleve, TheFieldSettersAndTheirSideEffects) {
    const uint32_t n = Creer(u"Martin");
    struct Cas {
        const char* Libelle;
        std::function<void()> Operation;
        std::function<bool(const TypeEleve&)> Attendu;
    };
    const Cas cas[] = {
        {"ASSR1 yes keeps its date",
         [&] {
             Eleves->ModifierDateASSR1(n, TDateTime(45000));
             Eleves->ModifierASSR1(n, TE_Oui);
         },
         [](const TypeEleve& e) { return e.ASSR1 == TE_Oui && double(e.DateASSR1) == 45000; }},
        {"ASSR1 no clears its date", [&] { Eleves->ModifierASSR1(n, TE_Non); },
         [](const TypeEleve& e) { return e.ASSR1 == TE_Non && double(e.DateASSR1) == 0; }},
        {"level 2 of road safety", [&] { Eleves->ModifierNiveauASSR(n, ASSR_Niveau2); },
         [](const TypeEleve& e) { return e.ASSR1 == TE_Inconnu && e.ASSR2 == TE_Oui; }},
        {"a reason for no fund sets no", [&] { Eleves->ModifierRaisonNonCotisationMutuelle(n, 0); },
         [](const TypeEleve& e) { return e.CotisationMutuelle == TE_Inconnu; }},
        {"fund yes clears the reason", [&] { Eleves->ModifierCotisationMutuelle(n, TE_Oui); },
         [](const TypeEleve& e) { return e.CotisationMutuelle == TE_Oui && e.NumeroRaisonNonCotisationMutuelle == 0; }},
        {"second first name trimmed", [&] { Eleves->ModifierPrenom2(n, u" Marie "); },
         [](const TypeEleve& e) { return e.Prenom2 == u"Marie"; }},
        {"history of arts without exam: nothing", [&] { Eleves->ModifierOptionHistoireDesArts(n, true); },
         [](const TypeEleve& e) { return !e.OptionHistoireDesArts; }},
        {"room", [&] { Eleves->ModifierNumeroChambre(n, u"B12"); },
         [](const TypeEleve& e) { return e.NumeroChambre == u"B12"; }},
        {"previous class name", [&] { Eleves->ModifierNomClasseScolaritePrecedente(n, u"4A"); },
         [](const TypeEleve& e) { return e.ScolaritePrecedente.NomClasse == u"4A"; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        c.Operation();
        EXPECT_TRUE(c.Attendu(B.Eleve(n)));
    }
    // Refusals: a value beyond the enumeration, a missing article, an unknown division.
    const TypeEleve avant = B.Eleve(n);
    EXPECT_THROW(Eleves->ModifierAPS(n, Type3Etats(7)), EArgumentInvalide);
    EXPECT_THROW(Eleves->ModifierVilleNaissance(n, 999999), EExceptionArticleInexistant);
    EXPECT_THROW(Eleves->ModifierNomDivisionGEP(n, u"3Z"), Exception);
    EXPECT_THROW(Eleves->ModifierAppel(n + 1000, true), EExceptionArticleInexistant);
    EXPECT_EQ(B.Eleve(n).APS, avant.APS);
    EXPECT_EQ(B.Eleve(n).NomDivisionGEP, avant.NomDivisionGEP);
}

TEST_F(ServiceEleve, ArrayFormsAnswerByOption) {
    const uint32_t a = Creer(u"A"), b = Creer(u"B");
    const uint32_t absent = b + 1000;
    const std::vector<uint32_t> vide, melange = {a, absent, b};
    EXPECT_EQ(Eleves->ModifierAppelTableau(vide, true, OOT_AnnulerSiErreur).get(), nullptr);
    EXPECT_EQ(Eleves->ModifierAppelTableau(vide, true, OOT_ContinuerSiErreur).get(), nullptr);
    EXPECT_NE(Eleves->ModifierAppelTableau(vide, true, OOT_ContinuerSiErreurRetourSucces).get(), nullptr);
    EXPECT_EQ(Eleves->ModifierAppelTableau(std::vector<uint32_t>{a, b}, true, OOT_ContinuerSiErreur).get(), nullptr);

    ComPtr<IResultat> r = Eleves->ModifierSexeTableau(melange, true, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    std::vector<uint32_t> echecs;
    Supports<IResultatOperationTableau>(r)->NumerosEnErreur(echecs);
    EXPECT_EQ(echecs, std::vector<uint32_t>{absent}) << "one failed element";
    EXPECT_TRUE(B.Eleve(a).InfoNaissance.Sexe);
    EXPECT_TRUE(B.Eleve(b).InfoNaissance.Sexe) << "the element after the failure is done";

    EXPECT_THROW(Eleves->ModifierRedoublantTableau(melange, true, OOT_AnnulerSiErreur), EResultat);
    EXPECT_TRUE(B.Eleve(a).ScolariteActive.Redoublant);
    EXPECT_FALSE(B.Eleve(b).ScolariteActive.Redoublant) << "not attempted after the failure";
}

TEST_F(ServiceEleve, AddressSettersCreateTheAddressOnFirstUse) {
    const uint32_t n = Creer(u"Martin");
    ASSERT_EQ(B.Eleve(n).NumeroCoordonnees, 0u);
    Eleves->ModifierCodePostal(n, u"97400");
    const uint32_t adresse = B.Eleve(n).NumeroCoordonnees;
    ASSERT_NE(adresse, 0u);
    EXPECT_EQ(B.Coordonnees(adresse).CodePostal, u"97400");
    EXPECT_EQ(B.Coordonnees(adresse).Adresse1, u"");

    Eleves->ModifierIndicatifTelephonique(n, u"+33");
    Eleves->ModifierTelephonePortable(n, u"06 12 34 56 78");
    EXPECT_EQ(B.Coordonnees(adresse).TelephonePortable.Indicatif, u"+33") << "the number keeps the code";
    Eleves->ModifierTelephonePortable(n, u"0692 12 34 56");
    EXPECT_EQ(B.Coordonnees(adresse).TelephonePortable.Indicatif, u"+262") << "an overseas number implies its code";
    EXPECT_EQ(B.Coordonnees(adresse).TelephonePortable.Numero, u"0692 12 34 56");
    Eleves->ModifierIndicatifTelephonique(n, u"+596");
    EXPECT_EQ(B.Coordonnees(adresse).TelephonePortable.Numero, u"0692 12 34 56") << "the code keeps the number";
    EXPECT_EQ(B.Eleve(n).NumeroCoordonnees, adresse);

    Eleves->ModifierEmail(n, u"a@b.fr", true);
    EXPECT_TRUE(B.Coordonnees(adresse).EmailAutorise);
    EXPECT_THROW(Eleves->ModifierVille(n, 999999), EExceptionArticleInexistant);
}

TEST_F(ServiceEleve, LoginsChangeThroughTheLoginService) {
    const uint32_t a = Creer(u"A"), b = Creer(u"B");
    Eleves->ModifierLogin(a, B.LoginHexa(u"eleve.a"));
    Eleves->ModifierLogin(a, B.LoginHexa(u"eleve.a")) ;
    EXPECT_TRUE(B.Authentifiant(B.Eleve(a).NumeroAuthentifiant).Login.MemeValeurQue(String(u"eleve.a")));
    EXPECT_TRUE(LeveResultat<TResultatBaseLoginDejaUtilise>([&] { Eleves->ModifierLogin(b, B.LoginHexa(u"eleve.a")); }));

    Eleves->ModifierMotDePasse(a, B.MotDePasseHexa(u"secret"), true);
    const TypeAuthentifiant login = B.Authentifiant(B.Eleve(a).NumeroAuthentifiant);
    EXPECT_TRUE(login.MotDePasse.MemeValeurQue(String(u"secret")));
    EXPECT_TRUE(login.MasquerMDP);

    // The workspace login replaces the CAS login.
    Eleves->ModifierLoginCAS(a, B.LoginHexa(u"cas.a"));
    const uint32_t cas = B.Eleve(a).NumeroAuthentifiantCAS;
    ASSERT_NE(cas, 0u);
    Eleves->ModifierLoginENT(a, B.LoginHexa(u"ent.aaaaaaaaaaaaa"));
    EXPECT_EQ(B.Eleve(a).NumeroAuthentifiantCAS, 0u);
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(cas));

    EXPECT_EQ(Eleves->SupprimerLoginCASTableau(std::vector<uint32_t>{a, b}, OOT_AnnulerSiErreur).get(), nullptr);
    Eleves->AffecterAuthentifiantInitialDeGenre(b, GAut_CAS);
    EXPECT_EQ(B.Eleve(b).NumeroAuthentifiantCAS, 0u);
}

// A model's entry and exit dates: without their flags they are written as passed, with no
// adjustment and no class changed (the memberships' service, not served here, is never called);
// with the exit flag, an exit cleared clears its reason. A historical pupil whose identity a
// pupil already has is not taken back: that element fails and it stays.
TEST_F(ServiceEleve, AModelsDatesAndAFormerPupilWhoseIdentityIsTaken) {
    const double p = B.Base()->ParametresAnnee()->PremiereDate();
    const uint32_t n = Creer(u"Martin");
    TypeClasse c{};
    B.Base()->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.Ident = B.Base()->XiClasse()->ProchainIdent();
    TypeRelationRessourceEleve lien{0, Classe, B.Base()->XiClasse()->CreerArticleSansControle(c), n, TDateTime(p),
                                    TDateTime(DateFinOuverte)};
    lien.Ident = B.Base()->XiRelationRessourceEleve()->ProchainIdent();
    const uint32_t appartenance = B.Base()->XiRelationRessourceEleve()->CreerArticleSansControle(lien);
    TypeEleve modele = B.Eleve(n);
    modele.DateEntreeEtablissement = TDateTime(p + 10);
    modele.DateSortieEtablissement = TDateTime(p + 40);
    Eleves->ModifierSurModele(n, modele, false, false, false, false, false);
    EXPECT_EQ(double(B.Eleve(n).DateEntreeEtablissement), p + 10);
    EXPECT_EQ(double(B.Eleve(n).DateSortieEtablissement), p + 40);
    TypeRelationRessourceEleve lu;
    B.Base()->XiRelationRessourceEleve()->LireArticle(appartenance, lu);
    EXPECT_EQ(double(lu.DateDebut), p) << "no class changed";

    const uint32_t libre = Creer(u"Durand");
    TypeMotifDeSortie m{};
    B.Base()->XiMotifDeSortie()->RemplirArticleDefaut(m);
    m.LibelleLong = u"Déménagement";
    Eleves->ModifierMotifDeSortie(libre, B.Base()->XiMotifDeSortie()->CreerArticle(m));
    Eleves->ModifierDateSortieEtablissement(libre, TDateTime(p + 40), false);
    ASSERT_NE(B.Eleve(libre).NumeroMotifDeSortie, 0u);
    modele = B.Eleve(libre);
    modele.DateSortieEtablissement = TDateTime(0);
    Eleves->ModifierSurModele(libre, modele, false, true, false, false, false);
    EXPECT_EQ(double(B.Eleve(libre).DateSortieEtablissement), 0.0);
    EXPECT_EQ(B.Eleve(libre).NumeroMotifDeSortie, 0u) << "the reason goes with the exit";

    uint32_t ancien = 0;
    B.Service<IServiceEleveHistorique>()->Creer(u"Martin", u"Anne", TDateTime(40000), u"", ancien);
    const size_t eleves = B.Eleves()->NombreArticles();
    Eleves->ReintegrerLesAnciensEleves(std::vector<uint32_t>{ancien}, OOT_ContinuerSiErreur);
    EXPECT_TRUE(B.Base()->XiEleveHistorique()->Existe(ancien));
    EXPECT_EQ(B.Eleves()->NombreArticles(), eleves);
    EXPECT_THROW(Eleves->ReintegrerLesAnciensEleves(std::vector<uint32_t>{ancien}, OOT_AnnulerSiErreur), EResultat);
    EXPECT_TRUE(B.Base()->XiEleveHistorique()->Existe(ancien));
}
