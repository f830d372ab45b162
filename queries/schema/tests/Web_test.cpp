// The tables of web publishing and the work-to-do templates in a new base: the predefined
// categories and templates with their protections and recognisers, the keys and references
// the tables hold to, the finders whose order matters and the searches of the publication
// settings tree, cycles read from a file included.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"
#include "tables/web/TableBrv_InternetAliment.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEnumere.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetListeReponse.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosWeb = std::vector<uint32_t>;

class Web : public ::testing::Test, public TSchemaEssai {
protected:
    Web() : TSchemaEssai(u"web") {}
    uint32_t Modele(uint32_t AProfesseur, const String& ALibelle,
                    TypeOrigineCreationModeleTravailAFaire AOrigine = OCMTAF_Utilisateur) {
        TypeModeleTravailAFaire m;
        B->XiModeleTravailAFaire()->InitialiserArticle(&m);
        m.NumeroProfesseur = AProfesseur;
        m.Libelle = ALibelle;
        m.OrigineCreation = AOrigine;
        return B->XiModeleTravailAFaire()->CreerArticle(m);
    }
    uint32_t Categorie(const String& ANom, TypeOrigineCreationInternetCategorie AOrigine = OCIC_Utilisateur) {
        TypeInternetCategorie c;
        B->XiInternetCategorie()->InitialiserArticle(&c);
        c.Nom = ANom;
        c.OrigineCreation = AOrigine;
        return B->XiInternetCategorie()->CreerArticle(c);
    }
    uint32_t Enumere(const String& ANom) {
        TypeInternetEnumere e{0, ANom, false};
        return B->XiInternetEnumere()->CreerArticle(e);
    }
    uint32_t Choix(uint32_t AEnumere, uint32_t ARang, const String& ATexte) {
        TypeInternetListeReponse r{0, AEnumere, ARang, ATexte};
        return B->XiInternetListeReponse()->CreerArticle(r);
    }
    uint32_t Info(const String& ATitre, uint32_t ACategorie, uint32_t AEnumere = 0,
                  TypeGenreIndividu AGenre = tGI_Professeur, uint32_t AIndividu = 0) {
        TypeInternetInfosDiverses i;
        B->XiInternetInfosDiverses()->InitialiserArticle(&i);
        i.Titre = ATitre;
        i.NumeroCategorie = ACategorie;
        i.NumeroEnumere = AEnumere;
        i.GenreIndividu = AGenre;
        i.NumeroIndividu = AIndividu;
        return B->XiInternetInfosDiverses()->CreerArticle(i);
    }
    uint32_t PublicInfo(uint32_t AInfo, TypeGenreInternetPublic AGenre, uint32_t APublic) {
        TypeInternetRelationActualitePublic r{0, AInfo, APublic, AGenre, false};
        return B->XiInternetRelationActualitePublic()->CreerArticle(r);
    }
    uint32_t Reponse(uint32_t AInfo, uint32_t AEleve, const TypeDomaineHebdomadaire& AChoix = {}) {
        TypeInternetReponseQuest r;
        B->XiInternetReponseQuest()->InitialiserArticle(&r);
        r.NumeroInternetInfosDiverses = AInfo;
        r.NumeroEleve = AEleve;
        r.ReponseEnumere = AChoix;
        return B->XiInternetReponseQuest()->CreerArticle(r);
    }
    uint32_t Evenement(const String& ATitre, TDateTime ADebut,
                       TypeGenreInternetEvenement AGenre = GIE_Autres) {
        TypeInternetEvenement e;
        B->XiInternetEvenement()->InitialiserArticle(&e);
        e.Titre = ATitre;
        e.DateDeDebut = ADebut;
        e.DateDeFin = ADebut;
        e.Genre = AGenre;
        return B->XiInternetEvenement()->CreerArticle(e);
    }
    uint32_t PublicEvenement(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t APublic) {
        TypeInternetRelationEvenementPublic r{0, AEvenement, APublic, AGenre};
        return B->XiInternetRelationEvenementPublic()->CreerArticle(r);
    }
    uint32_t Document(const String& ALibelle) {
        TypeDocJointEtablissement d;
        B->XiDocJointEtablissement()->InitialiserArticle(&d);
        d.LienExterne.LibellePublie = ALibelle;
        d.LienExterne.AdressePhysique = u"https://example.org/" + ALibelle;
        return B->XiDocJointEtablissement()->CreerArticle(d);
    }
    uint32_t DocumentInfo(uint32_t ADocument, uint32_t AInfo) {
        TypeInternetRelationActualiteDocJointEtablissement r{0, ADocument, AInfo};
        return B->XiInternetRelationActualiteDocJointEtablissement()->CreerArticle(r);
    }
    uint32_t Repas(TDateTime ADate, const String& ANom) {
        TypeInternetRepas r{0, ADate, ANom, true};
        return B->XiInternetRepas()->CreerArticle(r);
    }
    uint32_t Aliment(const String& ANom, TypeGenrePlat APlat) {
        TypeInternetAliment a{0, ANom, APlat};
        return B->XiInternetAliment()->CreerArticle(a);
    }
    uint32_t AlimentRepas(uint32_t ARepas, uint32_t AAliment) {
        TypeInternetRelationRepasAliment r{0, ARepas, AAliment};
        return B->XiInternetRelationRepasAliment()->CreerArticle(r);
    }
};

TEST_F(Web, PredefinedTemplatesAndCategoriesRefuseChangeUserRowsDoNot) {
    TXiModeleTravailAFaire* modeles = B->XiModeleTravailAFaire();
    TXiInternetCategorie* categories = B->XiInternetCategorie();
    // A second run finds every predefined row again.
    const TNumerosWeb predefinis = modeles->TrouverOuCreerModelesPredefinis(false);
    const TNumerosWeb categoriesPredefinies = categories->TrouverOuCreerCategoriesPredefinies(false);
    EXPECT_EQ(modeles->NombreArticles(), 5u);
    EXPECT_EQ(categories->NombreArticles(), 4u);
    const TypeModeleTravailAFaire& exercices = modeles->GetArticle(predefinis[3], 2)->Contenu();
    EXPECT_EQ(exercices.Libelle, u"Exercices n°");
    EXPECT_EQ(exercices.GenreTAF, G2_AFaire);
    EXPECT_EQ(exercices.NumeroProfesseur, 0u);
    EXPECT_EQ(modeles->GetArticle(predefinis[0], 2)->Contenu().GenreTAF, G1_AApprendre);
    EXPECT_EQ(modeles->ModelesDuProfesseur(0),
              (TNumerosWeb{predefinis[2], predefinis[3], predefinis[0], predefinis[4], predefinis[1]}));
    EXPECT_EQ(categories->CategorieDeNom(u"Sports"), categoriesPredefinies[1]);
    EXPECT_EQ(categories->CategorieDOrigine(OCIC_Pre_Divers), categoriesPredefinies[3]);

    const uint32_t professeur = Professeur(u"Martin");
    const uint32_t modeleProfesseur = Modele(professeur, u"Mes exercices");
    const uint32_t categorieUtilisateur = Categorie(u"Voyages");
    struct {
        const char* Cas;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Modifiable;
    } const cas[] = {
        {"template Leçon du jour", modeles, predefinis[0], false},
        {"template Rédaction", modeles, predefinis[4], false},
        {"teacher's template", modeles, modeleProfesseur, true},
        {"missing template", modeles, 999, false},
        {"category Sorties", categories, categoriesPredefinies[0], false},
        {"category Divers", categories, categoriesPredefinies[3], false},
        {"user category", categories, categorieUtilisateur, true},
        {"missing category", categories, 999, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Modifiable);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Modifiable);
    }

    // A second row of a predefined origin is refused, even under another label or teacher.
    EXPECT_THROW(Modele(professeur, u"Autre chapitre", OCMTAF_Pre_Chapitre), EExceptionCreationImpossible);
    EXPECT_THROW(Categorie(u"Autres", OCIC_Pre_Divers), EExceptionCreationImpossible);
}

// Emptied, the tables forget their predefined rows; found again, a row of the label takes its
// origin rather than a second row being made.
TEST_F(Web, EmptiedTablesLoseTheirPredefinedRowsAndFindThemAgainByLabel) {
    TXiModeleTravailAFaire* modeles = B->XiModeleTravailAFaire();
    TXiInternetCategorie* categories = B->XiInternetCategorie();
    modeles->Vider();
    categories->Vider();
    for (uint8_t o = OCMTAF_Pre_LeconDuJour; o <= OCMTAF_Pre_Redaction; ++o)
        EXPECT_EQ(modeles->ModeleDOrigine(TypeOrigineCreationModeleTravailAFaire(o)), 0u);
    for (uint8_t o = OCIC_Pre_Sorties; o <= OCIC_Pre_Divers; ++o)
        EXPECT_EQ(categories->CategorieDOrigine(TypeOrigineCreationInternetCategorie(o)), 0u);

    const uint32_t revisions = Modele(0, u"Révisions");
    const uint32_t arts = Categorie(u"Arts");
    // Only looking, the rows of the labels are found but keep no origin, nothing is made.
    EXPECT_EQ(modeles->TrouverOuCreerModelesPredefinis(true), (TNumerosWeb{0, revisions, 0, 0, 0}));
    EXPECT_EQ(categories->TrouverOuCreerCategoriesPredefinies(true), (TNumerosWeb{0, 0, arts, 0}));
    EXPECT_TRUE(modeles->EstModifiable(revisions));
    EXPECT_EQ(modeles->NombreArticles(), 1u);

    EXPECT_EQ(modeles->TrouverOuCreerModelesPredefinis(false)[1], revisions);
    EXPECT_EQ(categories->TrouverOuCreerCategoriesPredefinies(false)[2], arts);
    EXPECT_EQ(modeles->NombreArticles(), 5u);
    EXPECT_EQ(categories->NombreArticles(), 4u);
    EXPECT_EQ(modeles->ModeleDOrigine(OCMTAF_Pre_Revision), revisions);
    EXPECT_EQ(categories->CategorieDOrigine(OCIC_Pre_EvenementsArtistiques), arts);
    EXPECT_FALSE(modeles->EstModifiable(revisions));
    EXPECT_FALSE(categories->EstSupprimable(arts));
}

TEST(WebModeles, TheOriginOfALabelIsFoundIgnoringCase) {
    struct {
        const char16_t* Libelle;
        TypeOrigineCreationModeleTravailAFaire Origine;
    } const cas[] = {
        {u"Leçon du jour", OCMTAF_Pre_LeconDuJour},
        {u"LEÇON DU JOUR", OCMTAF_Pre_LeconDuJour},
        {u"révisions", OCMTAF_Pre_Revision},
        {u"Révision", OCMTAF_Utilisateur},
        {u"Chapitre", OCMTAF_Pre_Chapitre},
        {u"exercices N°", OCMTAF_Pre_Exercices},
        {u"RÉDACTION", OCMTAF_Pre_Redaction},
        {u" Chapitre", OCMTAF_Utilisateur},
        {u"", OCMTAF_Utilisateur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiModeleTravailAFaire::OrigineCreationDeLibelle(c.Libelle), c.Origine);
    }
}

TEST_F(Web, KeysAndReferencesHold) {
    const uint32_t professeur = Professeur(u"Martin");
    const uint32_t autreProfesseur = Professeur(u"Durand");
    const uint32_t eleve = Eleve(u"Petit");
    const uint32_t sorties = B->XiInternetCategorie()->CategorieDOrigine(OCIC_Pre_Sorties);
    const uint32_t couleurs = Enumere(u"Couleurs");
    Choix(couleurs, 1, u"Rouge");
    const uint32_t info = Info(u"Kermesse", sorties, couleurs, tGI_Professeur, professeur);
    const uint32_t evenement = Evenement(u"Conseil", 46000.0, GIE_ConseilDeClasse);
    const uint32_t midi = Repas(46000.5, u"Déjeuner");
    const uint32_t frites = Aliment(u"Frites", TypeGenrePlat::Accompagnement);
    const uint32_t document = Document(u"Règlement");
    PublicInfo(info, InternetPublic_Eleve, eleve);
    PublicEvenement(evenement, InternetPublic_Professeur, professeur);
    AlimentRepas(midi, frites);
    Reponse(info, eleve);

    enum TIssue { Accepte, CleRefusee, ReferenceRefusee };
    struct {
        const char* Cas;
        std::function<void()> Action;
        TIssue Issue;
    } const cas[] = {
        {"two items of one title", [&] { Info(u"Kermesse", sorties); }, CleRefusee},
        {"an item without category", [&] { Info(u"Sans catégorie", 0); }, ReferenceRefusee},
        {"an item of a missing list", [&] { Info(u"Sondage", sorties, 99); }, ReferenceRefusee},
        {"an item by a missing teacher", [&] { Info(u"Fantôme", sorties, 0, tGI_Professeur, 999); },
         ReferenceRefusee},
        {"an item by the administration, no one named",
         [&] { Info(u"Rentrée", sorties, 0, tGI_Administratif); }, Accepte},
        {"two categories of one name", [&] { Categorie(u"Sorties"); }, CleRefusee},
        {"two lists of one name", [&] { Enumere(u"Couleurs"); }, CleRefusee},
        {"a list's choice twice", [&] { Choix(couleurs, 2, u"Rouge"); }, CleRefusee},
        {"a second choice of the same rank", [&] { Choix(couleurs, 1, u"Bleu"); }, Accepte},
        {"the choice's text in another list", [&] { Choix(Enumere(u"Drapeaux"), 1, u"Rouge"); }, Accepte},
        {"a choice of a missing list", [&] { Choix(99, 1, u"Vert"); }, ReferenceRefusee},
        {"two meals at one date and time", [&] { Repas(46000.5, u"Autre déjeuner"); }, CleRefusee},
        {"a meal the same day at another time", [&] { Repas(46000.75, u"Dîner"); }, Accepte},
        {"a food twice in a meal", [&] { AlimentRepas(midi, frites); }, CleRefusee},
        {"a missing food in a meal", [&] { AlimentRepas(midi, 99); }, ReferenceRefusee},
        {"two foods of one name, other dish", [&] { Aliment(u"Frites", TypeGenrePlat::Entree); }, CleRefusee},
        {"two documents of one label", [&] { Document(u"Règlement"); }, CleRefusee},
        {"a second answer of the pupil", [&] { Reponse(info, eleve); }, CleRefusee},
        {"an answer of a missing pupil", [&] { Reponse(info, 999); }, ReferenceRefusee},

        {"an addressee twice", [&] { PublicInfo(info, InternetPublic_Eleve, eleve); }, CleRefusee},
        {"the same number as another kind", [&] { PublicInfo(info, InternetPublic_Professeur, eleve); },
         Accepte},
        {"a missing pupil addressee", [&] { PublicInfo(info, InternetPublic_Eleve, 999); }, ReferenceRefusee},
        {"an addressee without number", [&] { PublicInfo(info, InternetPublic_Classe, 0); },
         ReferenceRefusee},
        {"an event's addressee twice",
         [&] { PublicEvenement(evenement, InternetPublic_Professeur, professeur); }, CleRefusee},
        {"an addressee of a missing event",
         [&] { PublicEvenement(99, InternetPublic_Professeur, professeur); }, ReferenceRefusee},
        {"two events of one date and title", [&] { Evenement(u"Conseil", 46000.0); }, Accepte},
        {"a teacher's template named like a predefined one", [&] { Modele(professeur, u"Chapitre"); },
         Accepte},
        {"another teacher's template of that name", [&] { Modele(autreProfesseur, u"Chapitre"); }, Accepte},
        {"the same teacher's template again", [&] { Modele(professeur, u"Chapitre"); }, CleRefusee},
        {"a template without teacher named like a predefined one", [&] { Modele(0, u"Chapitre"); },
         CleRefusee},
        {"a template of a missing teacher", [&] { Modele(999, u"Dictée"); }, ReferenceRefusee},
        {"a document attached twice to an item",
         [&] {
             DocumentInfo(document, info);
             DocumentInfo(document, info);
         },
         Accepte},
        {"a missing document attached", [&] { DocumentInfo(99, info); }, ReferenceRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case Accepte:
            EXPECT_NO_THROW(c.Action());
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        }
    }
    EXPECT_EQ(B->XiInternetRelationActualiteDocJointEtablissement()->LiensDActualite(info).size(), 2u);
    // Choice 52 is the last an answer holds.
    const uint32_t vote = Reponse(Info(u"Vote", sorties), eleve, {1, 52});
    EXPECT_EQ(B->XiInternetReponseQuest()->GetArticle(vote, 2)->Contenu().ReponseEnumere,
              (TypeDomaineHebdomadaire{1, 52}));

    // What links still name cannot go.
    EXPECT_THROW(B->XiInternetEvenement()->Supprimer(evenement),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(B->XiInternetRepas()->Supprimer(midi), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(B->XiEleve()->Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Web, FindersListInTheOrderOfTheirIndexes) {
    const uint32_t sorties = B->XiInternetCategorie()->CategorieDOrigine(OCIC_Pre_Sorties);
    const uint32_t info = Info(u"Kermesse", sorties);
    const uint32_t autreInfo = Info(u"Brocante", sorties);
    const uint32_t eleve = Eleve(u"Petit");
    const uint32_t autreEleve = Eleve(u"Grand");
    const uint32_t professeur = Professeur(u"Martin");

    // An item's addressees by kind, then number; an addressee's links by item.
    const uint32_t eleve2 = PublicInfo(info, InternetPublic_Eleve, autreEleve);
    const uint32_t prof = PublicInfo(info, InternetPublic_Professeur, professeur);
    const uint32_t eleve1 = PublicInfo(info, InternetPublic_Eleve, eleve);
    const uint32_t autre = PublicInfo(autreInfo, InternetPublic_Eleve, eleve);
    TXiInternetRelationActualitePublic* publics = B->XiInternetRelationActualitePublic();
    EXPECT_EQ(publics->NumerosRelationsDeLActualite(info), (TNumerosWeb{prof, eleve1, eleve2}));
    EXPECT_EQ(publics->NumerosRelationsDuPublic(eleve, InternetPublic_Eleve), (TNumerosWeb{eleve1, autre}));
    EXPECT_TRUE(publics->NumerosRelationsDuPublic(eleve, InternetPublic_Professeur).empty());

    // A pupil's answers by item, an item's by pupil.
    const uint32_t r2 = Reponse(autreInfo, eleve);
    const uint32_t r1 = Reponse(info, eleve);
    const uint32_t r3 = Reponse(info, autreEleve);
    EXPECT_EQ(B->XiInternetReponseQuest()->NumerosReponsesDeLEleve(eleve), (TNumerosWeb{r1, r2}));
    EXPECT_EQ(B->XiInternetReponseQuest()->NumerosReponsesALInfo(info), (TNumerosWeb{r1, r3}));

    // A list's choices by text, not by display rank.
    const uint32_t couleurs = Enumere(u"Couleurs");
    const uint32_t vert = Choix(couleurs, 1, u"Vert");
    const uint32_t bleu = Choix(couleurs, 2, u"Bleu");
    const uint32_t rouge = Choix(couleurs, 3, u"Rouge");
    EXPECT_EQ(B->XiInternetListeReponse()->ReponsesDEnumere(couleurs), (TNumerosWeb{bleu, rouge, vert}));
    EXPECT_EQ(B->XiInternetListeReponse()->ReponsesDEnumereParRang(couleurs),
              (TNumerosWeb{vert, bleu, rouge}));

    // A meal's links by food, a food's by meal.
    const uint32_t soir = Repas(46001.75, u"Dîner");
    const uint32_t midi = Repas(46001.5, u"Déjeuner");
    const uint32_t tarte = Aliment(u"Tarte", TypeGenrePlat::Dessert);
    const uint32_t soupe = Aliment(u"Soupe", TypeGenrePlat::Entree);
    const uint32_t midiTarte = AlimentRepas(midi, tarte);
    const uint32_t midiSoupe = AlimentRepas(midi, soupe);
    const uint32_t soirTarte = AlimentRepas(soir, tarte);
    EXPECT_EQ(B->XiInternetRelationRepasAliment()->AlimentsDeRepas(midi),
              (TNumerosWeb{midiTarte, midiSoupe}));
    EXPECT_EQ(B->XiInternetRelationRepasAliment()->RepasDAliment(tarte), (TNumerosWeb{soirTarte, midiTarte}));

    // Council events in date order, the event of a session.
    TXiInternetEvenement* evenements = B->XiInternetEvenement();
    const uint32_t tard = Evenement(u"Conseil 2", 46100.0, GIE_ConseilDeClasse);
    Evenement(u"Sortie", 46000.0);
    const uint32_t tot = Evenement(u"Conseil 1", 46050.0, GIE_ConseilDeClasse);
    EXPECT_EQ(evenements->NumerosEvenementsDuGenre(GIE_ConseilDeClasse), (TNumerosWeb{tot, tard}));
    TypeInternetEvenement e;
    evenements->LireArticle(tard, e);
    e.IdentTlxSession = 4242; // no table checks it
    evenements->ModifierArticle(tard, e);
    EXPECT_EQ(evenements->EvenementDeSession(4242), tard);
    EXPECT_EQ(evenements->EvenementDeSession(0), 0u);
}

class ArbrePublication : public Web {
protected:
    // The node's number; AIdentPere is a persistent ident.
    uint32_t Noeud(uint32_t AIdentPere, const String& ANom, uint32_t AIndice,
                   TypeHttpVariable AType = TypeHttpCategorie, uint32_t ARang = 0, bool APublie = false) {
        TypePublicationSurInternet n;
        Arbre()->InitialiserArticle(&n);
        n.IdentPere = AIdentPere;
        n.Nom = ANom;
        n.Indice = AIndice;
        n.TypeVariable = AType;
        n.Rang = ARang;
        n.Publie = APublie;
        return Arbre()->CreerArticle(n);
    }
    uint32_t Ident(uint32_t ANumero) const { return B->XiPublicationSurInternet()->IdentDeNumero(ANumero); }
    TXiPublicationSurInternet* Arbre() const { return B->XiPublicationSurInternet(); }
};

// root
//   Espace 1          E1
//     Onglet          O1
//       Couleur       C (a colour; rank 0)
//         Onglet 5    X
//       Onglet 1      OB (rank 1)
//       Onglet 3      OA (rank 2, published)
//         Onglet 7    A1
//         Titre       T1 (a text)
//   Espace 2          E2 (no tab category)
TEST_F(ArbrePublication, NodesAreFoundByIdentOrByParentNameAndIndex) {
    const uint32_t e1 = Noeud(0, u"Espace", 1);
    const uint32_t e2 = Noeud(0, u"Espace", 2);
    const uint32_t o1 = Noeud(Ident(e1), u"Onglet", 0);
    const uint32_t oa = Noeud(Ident(o1), u"Onglet", 3, TypeHttpCategorie, 2, true);
    const uint32_t ob = Noeud(Ident(o1), u"Onglet", 1, TypeHttpCategorie, 1);
    const uint32_t c = Noeud(Ident(o1), u"Couleur", 0, TypeHttpColor);
    const uint32_t x = Noeud(Ident(c), u"Onglet", 5);
    const uint32_t t1 = Noeud(Ident(oa), u"Titre", 0, TypeHttpString);
    const uint32_t a1 = Noeud(Ident(oa), u"Onglet", 7, TypeHttpBoolean);

    struct {
        const char* Cas;
        uint32_t IdentOuPere;
        const char16_t* Nom;
        uint32_t Indice;
        uint32_t Noeud;
    } const recherches[] = {
        {"a node by its own ident, whatever its parent", Ident(oa), u"", 0, oa},
        {"a child by name and index", Ident(o1), u"Onglet", 3, oa},
        {"a child of another index", Ident(o1), u"Onglet", 2, 0},
        {"a child of the root", 0, u"Espace", 2, e2},
        {"a missing ident", 999, u"", 0, 0},
        {"ident 0", 0, u"", 0, 0},
        {"names compared as the index compares them", Ident(o1), u"ONGLET", 3, oa},
    };
    for (const auto& r : recherches) {
        SCOPED_TRACE(r.Cas);
        EXPECT_EQ(Arbre()->ChercherNoeud(r.IdentOuPere, r.Nom, r.Indice), r.Noeud);
    }
    EXPECT_EQ(Arbre()->IdentCategorie(0, u"Espace", 1), Ident(e1));
    EXPECT_EQ(Arbre()->IdentCategorie(Ident(o1), u"Couleur", 0), 0u); // a leaf
    EXPECT_EQ(Arbre()->IdentCategorie(Ident(o1), u"Absent", 0), 0u);
    EXPECT_TRUE(Arbre()->EstNoeudPublieParIdent(Ident(oa)));
    EXPECT_FALSE(Arbre()->EstNoeudPublie(Ident(o1), u"Onglet", 1));
    EXPECT_FALSE(Arbre()->EstNoeudPublieParIdent(999));
    EXPECT_EQ(Arbre()->IndiceDeNoeudParIdent(Ident(oa)), 3u);
    EXPECT_EQ(Arbre()->IndiceDeNoeud(Ident(oa), u"Onglet", 7), 7u);
    EXPECT_EQ(Arbre()->IndiceDeNoeudParIdent(999), 0u);

    struct {
        const char* Cas;
        uint32_t IdentPere;
        const char16_t* Nom;
        uint32_t Indice;
        TNumerosWeb Noeuds;
    } const descendants[] = {
        {"the whole subtree, depth first by name, rank and index", Ident(o1), u"", 0, {c, x, ob, oa, a1, t1}},
        {"one name at every depth, other names still searched", Ident(o1), u"Onglet", 0, {x, ob, oa, a1}},
        {"the index at the first level only", Ident(o1), u"Onglet", 3, {x, oa, a1}},
        {"a leaf's subtree", Ident(a1), u"", 0, {}},
        {"the name compared exactly", Ident(o1), u"onglet", 0, {}},
        {"a missing parent", 999, u"", 0, {}},
    };
    for (const auto& d : descendants) {
        SCOPED_TRACE(d.Cas);
        EXPECT_EQ(Arbre()->NoeudsDescendants(d.IdentPere, d.Nom, d.Indice), d.Noeuds);
    }
    EXPECT_EQ(Arbre()->OngletsDeLEspace(1), (TNumerosWeb{x, ob, oa, a1}));
    // Without a tab category the search starts from the root.
    EXPECT_EQ(Arbre()->OngletsDeLEspace(2), (TNumerosWeb{o1, x, ob, oa, a1}));
    EXPECT_EQ(Arbre()->OngletsDeLEspace(3), (TNumerosWeb{o1, x, ob, oa, a1}));

    // One child of a name and index per parent; a parent must exist; one with children stays.
    EXPECT_THROW(Noeud(Ident(o1), u"Onglet", 3), EExceptionCreationImpossible);
    EXPECT_NO_THROW(Noeud(Ident(o1), u"Onglet", 4));
    EXPECT_NO_THROW(Noeud(Ident(e2), u"Onglet", 3));
    EXPECT_THROW(Noeud(999, u"Orphelin", 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Arbre()->Supprimer(oa), EExceptionReferencementArticleSurSuppression);
    EXPECT_NO_THROW(Arbre()->Supprimer(t1));
}

// Parents read from a file may close a cycle: the searches still end, each node listed once.
TEST_F(ArbrePublication, SearchesEndOnCyclesReadFromAFile) {
    const uint32_t p = Noeud(0, u"P", 0);
    const uint32_t q = Noeud(Ident(p), u"Q", 0);
    const uint32_t r = Noeud(Ident(q), u"R", 0);
    const uint32_t s = Noeud(0, u"S", 0);
    const uint32_t onglet = Noeud(Ident(r), u"Onglet", 0);
    // P under R (P -> Q -> R -> P), S under itself, as a file could hold them.
    auto pereDe = [&](uint32_t ANoeud, uint32_t AIdentPere) {
        TypePublicationSurInternet n;
        Arbre()->LireArticle(ANoeud, n);
        n.IdentPere = AIdentPere;
        ASSERT_TRUE(Arbre()->ModifierArticleSansControle(ANoeud, n));
    };
    pereDe(p, Ident(r));
    pereDe(s, Ident(s));

    EXPECT_EQ(Arbre()->NoeudsDescendants(Ident(p), u"", 0), (TNumerosWeb{q, r, onglet}));
    EXPECT_EQ(Arbre()->NoeudsDescendants(Ident(r), u"", 0), (TNumerosWeb{onglet, p, q}));
    EXPECT_EQ(Arbre()->NoeudsDescendants(Ident(q), u"Onglet", 0), (TNumerosWeb{onglet}));
    EXPECT_EQ(Arbre()->NoeudsDescendants(Ident(s), u"", 0), TNumerosWeb{});
    // Nothing of the cycles hangs from the root.
    EXPECT_EQ(Arbre()->NoeudsDescendants(0, u"", 0), TNumerosWeb{});
    EXPECT_EQ(Arbre()->OngletsDeLEspace(1), TNumerosWeb{});
}

} // namespace
