// The staff and teacher services over a real school base, with stand-ins of the services of
// later work that their creations call: logins made at creation, the function rules, the
// address consents, the reserved teachers refused, and a staff member's or teacher's connection
// kept to its own logins and passwords.

#include "services/appraisals/ServiceEvaluationHistorique.h"
#include "data/settings/FluxSerialisable.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "data/persistence/ResultatBase.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "server/results/ResultatsStandards.h"
#include "services/documents/ServiceBrv_FichierExterne.h"
#include "services/people/ServicePersonnel.h"
#include "services/people/ServiceProfesseur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

namespace {

class ServicesPersonnels : public ::testing::Test {
protected:
    void SetUp() override {
        B.Remplacer<IServiceRelationPersonnelRessource>();
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
    }
    TypePersonnel Personnel(uint32_t ANumero) const {
        TypePersonnel p;
        B.Base()->XiPersonnel()->LireArticle(ANumero, p);
        return p;
    }
    TypeProfesseur Professeur(uint32_t ANumero) const {
        TypeProfesseur p;
        B.Base()->XiProfesseur()->LireArticle(ANumero, p);
        return p;
    }
    uint32_t CreerPersonnel(const String& ANom) {
        uint32_t n = 0;
        Personnels->Creer(ANom, u"Marie", n);
        return n;
    }
    uint32_t Fonction(TypeGenreFonctionPersonnel AGenre) {
        TypeFonctionPersonnel f{};
        B.Base()->XiFonctionPersonnel()->RemplirArticleDefaut(f);
        f.Nom = Format(u"Fonction %d", int32_t(AGenre));
        f.GenreFonction = AGenre;
        return B.Base()->XiFonctionPersonnel()->CreerArticle(f);
    }

    TBasePersonnesEssai B;
    ComPtr<IServicePersonnel> Personnels = B.Service<IServicePersonnel>();
    ComPtr<IServiceProfesseur> Professeurs = B.Service<IServiceProfesseur>();
};

// The connection of a person of the school base for the life of the scope.
struct TConnexionPersonneEssai {
    TConnexionPersonneEssai(uint8_t AGenre, uint32_t AIdent) {
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
        Contexte->Definir(1, 1, 1, AutoriseModif, AGenre, 0, AIdent);
    }
    ~TConnexionPersonneEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }
    ComPtr<TGestionUtilisateurConnecte> Contexte{new TGestionUtilisateurConnecte(nullptr)};
};

} // namespace

TEST_F(ServicesPersonnels, AStaffMemberIsCreatedWithItsLoginsAndLinkedToEveryClass) {
    const uint32_t n = CreerPersonnel(u"Durand");
    const TypePersonnel p = Personnel(n);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiant).GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiant).GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(B.Remplacants[0]->Nombre(IServiceRelationPersonnelRessource::kNumero_AffecterLesResourcesAuPersonnel), 1u);

    // The genre of the teacher-side product leaves the row as it was, and no record behind.
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    Personnels->AffecterAuthentifiantInitialDeGenre(n, GAut_Kelvora);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    Personnels->AffecterAuthentifiantInitialDeGenre(n, GAut_CAS);
    EXPECT_EQ(Personnel(n).NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServicesPersonnels, WithoutTheClassLinksServiceACreationIsRolledBackWhole) {
    B.Liste->SetProxy(IServiceRelationPersonnelRessource::IID, nullptr);
    const size_t personnels = B.Base()->XiPersonnel()->NombreArticles();
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    uint32_t n = 0;
    try {
        Personnels->Creer(u"Durand", u"Marie", n);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"Service non recensé"), String::npos);
    }
    EXPECT_EQ(B.Base()->XiPersonnel()->NombreArticles(), personnels);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
}

TEST_F(ServicesPersonnels, AFunctionSetsOrClearsTheFlagsItImplies) {
    const uint32_t n = CreerPersonnel(u"Durand");
    struct Cas {
        TypeGenreFonctionPersonnel Genre;
        bool Sanction, InfosParent;
    };
    const Cas cas[] = {{FP_Direction, true, true}, {FP_VieScolaire, false, true}, {FP_Encadrement, false, false},
                       {FP_Aucune, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        Personnels->ModifierAutoriseSanction(n, false);
        Personnels->ModifierDestinataireInfosParent(n, true);
        Personnels->ModifierFonction(n, Fonction(c.Genre));
        EXPECT_EQ(Personnel(n).AutoriseSanction, c.Sanction);
        EXPECT_EQ(Personnel(n).DestinataireInfosParent, c.InfosParent);
    }
    Personnels->ModifierDestinataireInfosParent(n, true);
    Personnels->ModifierFonction(n, 0);
    EXPECT_FALSE(Personnel(n).DestinataireInfosParent);
    Personnels->ModifierLienUtilisateur(n, 0);
    EXPECT_EQ(Personnel(n).EtatLienUtilisateur, ELU_Aucun);
}

TEST_F(ServicesPersonnels, AConsentMakesTheAddressOnFirstUse) {
    const uint32_t n = CreerPersonnel(u"Durand");
    Personnels->ModifierAvecSMS(n, true);
    const uint32_t adresse = Personnel(n).NumeroCoordonnees;
    ASSERT_NE(adresse, 0u);
    EXPECT_TRUE(B.Coordonnees(adresse).SMSAutorise);
    Personnels->ModifierAccepteEmail(n, true);
    EXPECT_EQ(Personnel(n).NumeroCoordonnees, adresse);
    EXPECT_TRUE(B.Coordonnees(adresse).EmailAutorise);
    ComPtr<IResultat> r = Personnels->ModifierAccepteCourrierTableau(std::vector<uint32_t>{n}, false,
                                                                      OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_FALSE(B.Coordonnees(adresse).CourrierPapierAutorise);
}

// A staff member's or teacher's own connection changes its own logins only; the others' are
// refused and left as they were.
TEST_F(ServicesPersonnels, APersonsConnectionChangesItsOwnLoginsOnly) {
    const uint32_t a = CreerPersonnel(u"Durand"), b = CreerPersonnel(u"Martin");
    const uint32_t identA = B.Base()->XiPersonnel()->IdentDeNumero(a);
    const TypeAuthentifiant avantB = B.Authentifiant(Personnel(b).NumeroAuthentifiant);
    {
        TConnexionPersonneEssai connexion(GenreUtilisateurPersonnel, identA);
        Personnels->ModifierMotDePasseInternet(a, B.MotDePasseHexa(u"le mien"), false);
        EXPECT_TRUE(B.Authentifiant(Personnel(a).NumeroAuthentifiant).MotDePasse.MemeValeurQue(String(u"le mien")));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Personnels->ModifierMotDePasseInternet(b, B.MotDePasseHexa(u"pirate"), false); }));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Personnels->ModifierLoginInternet(b, B.LoginHexa(u"pirate")); }));
    }
    {
        // A teacher's connection is no staff member's, and changes no other teacher's logins.
        uint32_t p1 = 0, p2 = 0;
        Professeurs->Creer(u"Dupont", u"Jean", p1);
        Professeurs->Creer(u"Petit", u"Luc", p2);
        const uint32_t login2 = Professeur(p2).NumeroAuthentifiant;
        TConnexionPersonneEssai connexion(GenreUtilisateurProfesseur, Professeur(p1).Ident);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Personnels->ModifierMotDePasseInternet(a, B.MotDePasseHexa(u"x"), false); }));
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(
            [&] { Professeurs->AffecterAuthentifiantInitialDeGenre(p2, GAut_Brivel); }));
        EXPECT_EQ(Professeur(p2).NumeroAuthentifiant, login2);
        Professeurs->AffecterAuthentifiantInitialDeGenre(p1, GAut_CAS);
    }
    const TypeAuthentifiant apresB = B.Authentifiant(Personnel(b).NumeroAuthentifiant);
    EXPECT_TRUE(apresB.MotDePasse.MemeValeurQue(avantB.MotDePasse));
    EXPECT_TRUE(apresB.Login.MemeValeurQue(avantB.Login));
    // An administrator's connection (a user-base account) changes anyone's.
    Personnels->ModifierMotDePasseInternet(b, B.MotDePasseHexa(u"nouveau"), true);
    EXPECT_TRUE(B.Authentifiant(Personnel(b).NumeroAuthentifiant).MotDePasse.MemeValeurQue(String(u"nouveau")));
}

TEST_F(ServicesPersonnels, ATeacherIsCreatedWithThreeLoginsAndTheReservedOnesAreRefused) {
    uint32_t n = 0;
    Professeurs->Creer(u"Dupont", u"Jean", n);
    const TypeProfesseur p = Professeur(n);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiant).GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiantKelvora).GenreAuthentifiant, GAut_Kelvora);
    EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
    EXPECT_NE(p.NumeroContraintes, 0u);
    EXPECT_EQ(B.Remplacants[1]->Nombre(IServiceDisponibilite::kNumero_CopierArticle), 1u);
    EXPECT_EQ(B.Remplacants[2]->Nombre(IServiceRelationProfNiveau::kNumero_CreerDefautDuProfesseur), 1u);

    // A duplicate leaves no constraints nor logins behind.
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    const size_t contraintes = B.Base()->XiContraintesProfesseur()->NombreArticles();
    uint32_t double_ = 0;
    EXPECT_THROW(Professeurs->Creer(u"Dupont", u"Jean", double_), EResultat);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    EXPECT_EQ(B.Base()->XiContraintesProfesseur()->NombreArticles(), contraintes);

    TXiProfesseur* t = B.Base()->XiProfesseur();
    for (uint32_t reserve : {t->NumeroProfesseurReserve(), t->NumeroProfesseurNonDesigne()}) {
        EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>([&] { Professeurs->ModifierAbreviationNom(reserve, u"X"); }));
    }
    EXPECT_THROW(Professeurs->ModifierStatut(n, 0), EExceptionArticleInexistant);
    Professeurs->ModifierCivilite(n, 0);
    Professeurs->ModifierAbreviationNomTableau(std::vector<uint32_t>{n}, u"DUP", OOT_AnnulerSiErreur);
    EXPECT_EQ(Professeur(n).AbreviationNom, u"DUP");

    // The login service gives a teacher a fresh record of the teacher-side product's genre.
    const uint32_t kelvora = Professeur(n).NumeroAuthentifiantKelvora;
    B.Service<IServiceAuthentifiant>()->Supprimer(kelvora);
    EXPECT_NE(Professeur(n).NumeroAuthentifiantKelvora, kelvora);
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(Professeur(n).NumeroAuthentifiantKelvora));
}

// A teacher created under the names of a former teacher, written with other case and accents,
// takes its history entries back; the history row goes.
TEST_F(ServicesPersonnels, ATeacherTakesBackTheHistoryOfAFormerTeacherOfTheSameNames) {
    B.RecenserHistorique();
    auto& anciens = B.Remplacer<IServiceProfesseurHistorique>();
    TXiProfesseurHistorique* historiques = B.Base()->XiProfesseurHistorique();
    anciens.Actions[IServiceProfesseurHistorique::kNumero_Supprimer] = [&](TCadreAppel c) {
        historiques->Supprimer(*static_cast<uint32_t*>(c[1]));
    };
    TypeProfesseurHistorique h{};
    historiques->RemplirArticleDefaut(h);
    h.Nom = u"Hélène";
    h.Prenom = u"Dupré";
    const uint32_t ancien = historiques->CreerArticle(h);
    TXiHistorique* entrees = B.Base()->XiHistorique();
    TypeHistorique entree{};
    entrees->RemplirArticleDefaut(entree);
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    entree.NumeroEleve = eleve;
    entree.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    entree.NumeroProfesseur = ancien;
    const uint32_t n1 = entrees->CreerArticle(entree);

    uint32_t n = 0;
    Professeurs->Creer(u"HELENE", u"dupre", n);
    TypeHistorique lue;
    entrees->LireArticle(n1, lue);
    EXPECT_EQ(lue.GenreProfesseurHistorique, PH_Professeur);
    EXPECT_EQ(lue.NumeroProfesseur, n);
    EXPECT_FALSE(historiques->Existe(ancien));
}

// The full creation takes nothing back from the history and makes no address nor availabilities;
// a model written without restoring leaves the history alone; a rename to a former teacher's
// names takes its entries back, one that duplicates an entry the teacher has being deleted.
TEST_F(ServicesPersonnels, TheHistoryComesBackOnARenameOnlyAndDuplicatesGo) {
    B.RecenserHistorique();
    auto& anciens = B.Remplacer<IServiceProfesseurHistorique>();
    TXiProfesseurHistorique* historiques = B.Base()->XiProfesseurHistorique();
    anciens.Actions[IServiceProfesseurHistorique::kNumero_Supprimer] = [&](TCadreAppel c) {
        historiques->Supprimer(*static_cast<uint32_t*>(c[1]));
    };
    auto ancien = [&](const String& ANom, const String& APrenom) {
        TypeProfesseurHistorique h{};
        historiques->RemplirArticleDefaut(h);
        h.Nom = ANom;
        h.Prenom = APrenom;
        return historiques->CreerArticle(h);
    };
    const uint32_t helene = ancien(u"Hélène", u"Dupré"), jean = ancien(u"Jean", u"Petit");
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    TXiHistorique* entrees = B.Base()->XiHistorique();
    auto entree = [&](uint32_t AAnnee, TypeGenreProfesseurHistorique AGenre, uint32_t AProfesseur) {
        TypeHistorique h{};
        entrees->RemplirArticleDefaut(h);
        h.Annee = AAnnee;
        h.NumeroEleve = eleve;
        h.GenreProfesseurHistorique = AGenre;
        h.NumeroProfesseur = AProfesseur;
        return entrees->CreerArticle(h);
    };
    const uint32_t deHelene = entree(2019, PH_ProfesseurHistorique, helene);

    const size_t copies = B.Remplacants[1]->Nombre(IServiceDisponibilite::kNumero_CopierArticle);
    uint32_t complet = 0;
    TypeProfesseur d{};
    B.Base()->XiProfesseur()->RemplirArticleDefaut(d);
    Professeurs->CreerAvecInfosCompletAvecAuthEtContraintesDef(
        u"Hélène", u"Dupré", u"HD", u"", 0, 0, 0, u"", d.NumeroStatut, TypeDuree(0), TypeDuree(0), TypeDuree(0),
        TypeDuree(0), false, 0, 0, TDateTime(0), 0, u"", u"", u"", TDateTime(0), 0.0, 0, d.NumeroMatierePref,
        d.NumeroAutorisation, /*ANumeroCoordonnees*/ 0, u"", 0, 0, 0, 0, 0, 0, 0,
        TypeSupport{}, TDateTime(0), TDateTime(0), TDateTime(0), 0, u"", u"", false, u"", TDateTime(0),
        TypeTableauTentativeConnexionCompte{}, false, false, complet);
    const TypeProfesseur p = Professeur(complet);
    EXPECT_EQ(p.NumeroCoordonnees, 0u);
    EXPECT_NE(p.NumeroContraintes, 0u);
    EXPECT_NE(p.NumeroAuthentifiant, 0u);
    EXPECT_NE(p.NumeroAuthentifiantENT, 0u);
    EXPECT_NE(p.NumeroAuthentifiantKelvora, 0u);
    EXPECT_EQ(B.Remplacants[1]->Nombre(IServiceDisponibilite::kNumero_CopierArticle), copies) << "no availabilities";
    EXPECT_TRUE(historiques->Existe(helene)) << "no history taken back";
    TypeProfesseur modele = p;
    modele.AbreviationNom = u"HDU";
    Professeurs->ModifierSurModele(complet, modele, false);
    EXPECT_EQ(Professeur(complet).AbreviationNom, u"HDU");
    EXPECT_TRUE(historiques->Existe(helene)) << "not restoring leaves the history";
    TypeHistorique lue;
    entrees->LireArticle(deHelene, lue);
    EXPECT_EQ(lue.GenreProfesseurHistorique, PH_ProfesseurHistorique);

    uint32_t martin = 0;
    Professeurs->Creer(u"Martin", u"Petit", martin);
    const uint32_t a = entree(2020, PH_ProfesseurHistorique, jean), double_ = entree(2021, PH_ProfesseurHistorique, jean);
    const uint32_t deja = entree(2021, PH_Professeur, martin);
    Professeurs->ModifierNom(martin, u"Jean");
    EXPECT_EQ(Professeur(martin).Nom, u"Jean");
    entrees->LireArticle(a, lue);
    EXPECT_EQ(lue.GenreProfesseurHistorique, PH_Professeur);
    EXPECT_EQ(lue.NumeroProfesseur, martin);
    EXPECT_FALSE(entrees->Existe(double_)) << "a duplicate of an entry the teacher has goes";
    EXPECT_TRUE(entrees->Existe(deja));
    EXPECT_FALSE(historiques->Existe(jean));
}

// A rename to a former teacher's names, when the teacher already has a year's parent line the
// former one has too: the former children come under the kept parent line instead of going with
// the duplicate.
TEST_F(ServicesPersonnels, ARenameKeepsTheFormerChildrenOfADuplicateParentLine) {
    B.RecenserHistorique();
    auto& anciens = B.Remplacer<IServiceProfesseurHistorique>();
    TXiProfesseurHistorique* historiques = B.Base()->XiProfesseurHistorique();
    anciens.Actions[IServiceProfesseurHistorique::kNumero_Supprimer] = [&](TCadreAppel c) {
        historiques->Supprimer(*static_cast<uint32_t*>(c[1]));
    };
    TypeProfesseurHistorique ancienProf{};
    historiques->RemplirArticleDefaut(ancienProf);
    ancienProf.Nom = u"Jean";
    ancienProf.Prenom = u"Petit";
    const uint32_t jean = historiques->CreerArticle(ancienProf);
    uint32_t eleve = 0, martin = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), eleve);
    Professeurs->Creer(u"Martin", u"Petit", martin);
    uint32_t matieres[2];
    for (uint32_t& m : matieres) {
        TypeMatiere matiere{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(matiere);
        matiere.Code = &m == matieres ? u"FR" : u"MA";
        m = B.Base()->XiMatiere()->CreerArticle(matiere);
    }
    TXiHistorique* entrees = B.Base()->XiHistorique();
    auto entree = [&](TypeGenreProfesseurHistorique AGenre, uint32_t AProfesseur, uint32_t AMatiere,
                      uint32_t APere) {
        TypeHistorique h{};
        entrees->RemplirArticleDefaut(h);
        h.Annee = 2020;
        h.NumeroEleve = eleve;
        h.NumeroMatiere = AMatiere ? matieres[AMatiere - 1] : 0;
        h.GenreProfesseurHistorique = AGenre;
        h.NumeroProfesseur = AProfesseur;
        const uint32_t numero = entrees->CreerArticle(h);
        entrees->LireArticle(numero, h);
        h.IdentHistoriquePere = APere ? entrees->IdentDeNumero(APere) : h.Ident;
        h.EstPere = APere == 0;
        entrees->ModifierArticle(numero, h);
        return numero;
    };
    const uint32_t perePasse = entree(PH_ProfesseurHistorique, jean, 0, 0);
    entree(PH_ProfesseurHistorique, jean, 1, perePasse);
    const uint32_t seulementPassee = entree(PH_ProfesseurHistorique, jean, 2, perePasse);
    const uint32_t pere = entree(PH_Professeur, martin, 0, 0);
    const uint32_t deja = entree(PH_Professeur, martin, 1, pere);

    Professeurs->ModifierNom(martin, u"Jean");
    EXPECT_EQ(Professeur(martin).Nom, u"Jean");
    EXPECT_FALSE(historiques->Existe(jean));
    EXPECT_EQ(entrees->NombreArticles(), 3u);
    ASSERT_TRUE(entrees->Existe(seulementPassee));
    TypeHistorique lue;
    entrees->LireArticle(seulementPassee, lue);
    EXPECT_EQ(lue.GenreProfesseurHistorique, PH_Professeur);
    EXPECT_EQ(lue.NumeroProfesseur, martin);
    EXPECT_EQ(lue.IdentHistoriquePere, entrees->IdentDeNumero(pere));
    EXPECT_TRUE(entrees->Existe(deja));
}

// Empty names are those of the blank teacher: refused with nothing left behind. A subject the
// teacher does not teach yet becomes a principal, manual link; the blank subject makes none. A
// photo replaces the old one's file; the array deletion of photos counts a teacher without one
// as a success.
TEST_F(ServicesPersonnels, TheBlankTeachersNamesTheFavouriteSubjectAndTheTeachersPhotos) {
    const size_t logins = B.Base()->XiAuthentifiant()->NombreArticles();
    const size_t contraintes = B.Base()->XiContraintesProfesseur()->NombreArticles();
    uint32_t vide = 0;
    EXPECT_THROW(Professeurs->Creer(u"", u"", vide), Exception);
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins);
    EXPECT_EQ(B.Base()->XiContraintesProfesseur()->NombreArticles(), contraintes);

    TRemplacantEssai& liens = B.Remplacer<IServiceRelationProfMatiere>();
    std::vector<bool> manuels;
    liens.Actions[IServiceRelationProfMatiere::kNumero_Creer] = [&](TCadreAppel c) {
        manuels.push_back(*static_cast<bool*>(c[3]));
    };
    uint32_t p = 0, q = 0;
    Professeurs->Creer(u"Dupont", u"Jean", p);
    Professeurs->Creer(u"Martin", u"Jean", q);
    TXiMatiere* matieres = B.Base()->XiMatiere();
    TypeMatiere m{};
    matieres->RemplirArticleDefaut(m);
    m.Code = u"MATH";
    m.Libelle = u"Mathématiques";
    const uint32_t maths = matieres->CreerArticle(m);
    const uint32_t blanche = matieres->TrouverOuCreerMatiereVide(false);
    Professeurs->ModifierMatierePref(p, blanche);
    EXPECT_EQ(liens.Appels.size(), 0u) << "the blank subject makes no link";
    Professeurs->ModifierMatierePref(p, maths);
    EXPECT_EQ(Professeur(p).NumeroMatierePref, maths);
    EXPECT_EQ(manuels, std::vector<bool>{true});
    EXPECT_EQ(liens.Nombre(IServiceRelationProfMatiere::kNumero_ModifierMatierePrincipale), 1u);

    TXiFichierExterne* fichiers = B.Base()->XiFichierExterne();
    TRemplacantEssai& store = B.Remplacer<IServiceFichierExterne>();
    store.Actions[IServiceFichierExterne::kNumero_CreerFichier] = [fichiers](TCadreAppel c) {
        TypeFichierExterne f{};
        fichiers->RemplirArticleDefaut(f);
        f.CheminRelatif = *static_cast<String*>(c[1]);
        f.Genre = *static_cast<uint32_t*>(c[2]);
        *static_cast<uint32_t*>(c[4]) = fichiers->CreerArticle(f);
    };
    store.Actions[IServiceFichierExterne::kNumero_SupprimerFichier] = [fichiers](TCadreAppel c) {
        fichiers->Supprimer(*static_cast<uint32_t*>(c[1]));
    };
    TFluxSerialisable photo;
    const uint8_t octets[] = {0xFF, 0xD8, 0xFF};
    photo.Write(octets, 3);
    Professeurs->AffecterPhoto(p, &photo);
    Professeurs->AffecterPhoto(p, &photo);
    ASSERT_EQ(fichiers->NombreArticles(), 1u) << "the old photo's file goes";
    TypeFichierExterne f;
    fichiers->LireArticle(Professeur(p).NumeroFichierExternePhoto, f);
    EXPECT_EQ(f.CheminRelatif, Format(u"ENSEIGNANTS\\%u.jpg", Professeur(p).Ident));
    ComPtr<IResultat> r =
        Professeurs->SupprimerPhotoPourTableau(std::vector<uint32_t>{p, q}, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(Professeur(p).NumeroFichierExternePhoto, 0u);
    EXPECT_EQ(fichiers->NombreArticles(), 0u);
}

// The full staff creation: login 0 gets a main login, a CAS number of no record becomes 0, a
// workspace login is always made; the evaluations of a former staff member of the same names
// come back under the new one, whose history row goes.
TEST_F(ServicesPersonnels, TheFullStaffCreationMakesItsLoginsAndTakesTheHistoryBack) {
    auto& anciens = B.Remplacer<IServicePersonnelHistorique>();
    TXiPersonnelHistorique* historiques = B.Base()->XiPersonnelHistorique();
    anciens.Actions[IServicePersonnelHistorique::kNumero_Supprimer] = [&](TCadreAppel c) {
        historiques->Supprimer(*static_cast<uint32_t*>(c[1]));
    };
    TXiEvaluationHistorique* evaluations = B.Base()->XiEvaluationHistorique();
    TServiceInvocable::Creer<TServiceEvaluationHistorique>(B.Liste.get(), B.Base());
    TypePersonnelHistorique h{};
    historiques->RemplirArticleDefaut(h);
    h.Nom = u"Durand";
    h.Prenom = u"Marie";
    const uint32_t ancien = historiques->CreerArticle(h);
    TypeEvaluationHistorique e{};
    evaluations->RemplirArticleDefaut(e);
    e.GenreIndividu = tGI_PersonnelHistorique;
    e.NumeroIndividu = ancien;
    e.Libelle = u"Oral";
    TypeMatiere m{};
    B.Base()->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = u"FR";
    m.Libelle = u"Français";
    e.NumeroMatiere = B.Base()->XiMatiere()->CreerArticle(m);
    TypeNiveau niveau{};
    B.Base()->XiNiveau()->RemplirArticleDefaut(niveau);
    niveau.Libelle = u"6e";
    e.NumeroNiveau = B.Base()->XiNiveau()->CreerArticle(niveau);
    const uint32_t evaluation = evaluations->CreerArticle(e);

    uint32_t n = 0;
    Personnels->CreerEntierement(OCPe_Utilisateur, u"Durand", u"Marie", 0, 0, /*ANumeroAuthentifiant*/ 0,
                                 /*ANumeroAuthentifiantCAS*/ 999999, 0, 0, false, false, false, false, n);
    const TypePersonnel p = Personnel(n);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiant).GenreAuthentifiant, GAut_Brivel);
    EXPECT_EQ(B.Authentifiant(p.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
    EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
    evaluations->LireArticle(evaluation, e);
    EXPECT_EQ(e.GenreIndividu, tGI_Personnel);
    EXPECT_EQ(e.NumeroIndividu, n);
    EXPECT_FALSE(historiques->Existe(ancien));
}

// A council's president replaced: on a council without president only the new president's
// obligatory convocation is made; with one, its convocation goes first.
TEST_F(ServicesPersonnels, ACouncilsPresidentIsReplacedThroughItsConvocations) {
    TBaseXiBrvEssai* b = B.Base();
    TRemplacantEssai& convocations = B.Remplacer<IServiceConvocationConseil>();
    std::vector<std::pair<TypeGenreConvocationConseil, uint32_t>> creees;
    convocations.Actions[IServiceConvocationConseil::kNumero_CreerObligatoire] = [&](TCadreAppel c) {
        TypeConvocationConseil v{};
        b->XiConvocationConseil()->RemplirArticleDefaut(v);
        v.NumeroConseil = *static_cast<uint32_t*>(c[1]);
        v.GenreConvoque = *static_cast<TypeGenreConvocationConseil*>(c[2]);
        v.NumeroConvoque = *static_cast<uint32_t*>(c[3]);
        v.EstObligatoire = true;
        creees.emplace_back(v.GenreConvoque, v.NumeroConvoque);
        *static_cast<uint32_t*>(c[4]) = b->XiConvocationConseil()->CreerArticle(v);
    };
    convocations.Actions[IServiceConvocationConseil::kNumero_Supprimer] = [&](TCadreAppel c) {
        b->XiConvocationConseil()->Supprimer(*static_cast<uint32_t*>(c[1]));
    };
    TypeConseilDeClasse k{};
    b->XiConseilDeClasse()->RemplirArticleDefaut(k);
    k.Ident = b->XiConseilDeClasse()->ProchainIdent();
    k.NumeroCours = k.Ident;
    const uint32_t conseil = b->XiConseilDeClasse()->CreerArticleSansControle(k);
    uint32_t premier = 0, second = 0;
    Personnels->CreerPresident(u"Durand", u"Marie", premier);
    Personnels->CreerPresident(u"Petit", u"Jean", second);

    Personnels->RemplacerPresidentDuConseilDeClassePar(conseil, premier);
    EXPECT_EQ(convocations.Nombre(IServiceConvocationConseil::kNumero_Supprimer), 0u);
    Personnels->RemplacerPresidentDuConseilDeClassePar(conseil, second);
    EXPECT_EQ(convocations.Nombre(IServiceConvocationConseil::kNumero_Supprimer), 1u) << "the former president's";
    EXPECT_EQ(creees, (std::vector<std::pair<TypeGenreConvocationConseil, uint32_t>>{{GCC_President, premier},
                                                                                     {GCC_President, second}}));
    EXPECT_EQ(b->XiConvocationConseil()->NombreArticles(), 1u);

    // A president no longer allowed to preside is replaced all the same: his convocation goes.
    Personnels->ModifierPresidentConseil(second, false);
    Personnels->RemplacerPresidentDuConseilDeClassePar(conseil, premier);
    EXPECT_EQ(b->XiConvocationConseil()->NombreArticles(), 1u) << "one president convened";
    EXPECT_EQ(b->XiConvocationConseil()->NumeroDeConvocation(GCC_President, second, conseil), 0u);
    EXPECT_NE(b->XiConvocationConseil()->NumeroDeConvocation(GCC_President, premier, conseil), 0u);
}
