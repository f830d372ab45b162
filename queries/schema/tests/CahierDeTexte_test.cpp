// The tables of the homework book and the progressions in a new base: the predefined
// categories and their protection, the integrity checks, the genres of elements and the
// orders and walks of entries and folders.

#include "foundation/rtl/Format.h"
#include "queries/schema/TypesSchema.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDocumentJointTAF.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/homework/TableBrv_RelationTravailAFaireEleve.h"
#include "tables/homework/TableBrv_TravailAFaire.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosCDT = std::vector<uint32_t>;

class CahierDeTexte : public ::testing::Test, public TSchemaEssai {
protected:
    CahierDeTexte() : TSchemaEssai(u"cdt") {}
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t Cahier(uint32_t ACours, const TypeDomaine& ADomaine) {
        TypeCahierDeTexte c{};
        c.NumeroCours = ACours;
        c.Domaine = ADomaine;
        return B->XiCahierDeTexte()->CreerArticle(c);
    }
    uint32_t Cours() {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        return B->XiCours()->CreerArticle(c);
    }
    uint32_t Contenu(const String& ATitre, uint32_t ACategorie = 0) {
        TypeContenuDeCours c{0, ACategorie, ATitre, u""};
        return B->XiContenuDeCours()->CreerArticle(c);
    }
    uint32_t Travail(const String& ATitre) {
        TypeTravailAFaire t{};
        t.Titre = ATitre;
        t.GenreTAF = G2_AFaire;
        return B->XiTravailAFaire()->CreerArticle(t);
    }
    uint32_t Element(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre,
                     uint32_t AElementDossier = 0) {
        TypeRelationCahierDeTexteElement r{0, ACahier, AGenre, AElement, AOrdre, AElementDossier};
        return B->XiRelationCahierDeTexteElement()->CreerArticle(r);
    }
    uint32_t Progression(const String& ATitre, uint32_t ANiveau, uint32_t AMatiere) {
        TypeProgression p{0, ATitre, ANiveau, AMatiere, u""};
        return B->XiProgression()->CreerArticle(p);
    }
    uint32_t Dossier(uint32_t AProgression, const String& ATitre, int32_t AOrdre) {
        TypeDossierProgression d{0, AProgression, ATitre, AOrdre};
        return B->XiDossierProgression()->CreerArticle(d);
    }
    uint32_t Lien(uint32_t APere, uint32_t AFils, int32_t AOrdre = 1) {
        TypeRelationDossierProgression r{0, APere, AFils, AOrdre};
        return B->XiRelationDossierProgression()->CreerArticle(r);
    }
    uint32_t Visa(uint32_t ACahier, TypeGenreIndividu AGenre, uint32_t AIndividu) {
        TypeVisaCahierDeTexte v{};
        v.NumeroCahierDeTexte = ACahier;
        v.GenreIndividu = AGenre;
        v.NumeroIndividu = AIndividu;
        return B->XiVisaCahierDeTexte()->CreerArticle(v);
    }
    uint32_t Document(uint32_t AProfesseur, const String& ALibelle) {
        TypeDocumentJoint d{};
        d.LienExterne.NatureDocument = DJ_URL;
        d.LienExterne.LibellePublie = ALibelle;
        d.LienExterne.AdressePhysique = u"https://exemple.fr/cours";
        d.NumeroProfesseur = AProfesseur;
        return B->XiDocumentJoint()->CreerArticle(d);
    }
    uint32_t Niveau() const { return B->XiNiveau()->Niveau3EME(); }
};

// The homework, progression and meeting tables are held in the order of the schema's list.
TEST_F(CahierDeTexte, TablesSitAtTheirPlacesInTheSchemaOrder) {
    const std::vector<String> nosTables = {u"TXiCategorieCahierDeTexte",
                                           u"TXiContenuDeCours",
                                           u"TXiProgression",
                                           u"TXiDossierProgression",
                                           u"TXiRelationDossierProgression",
                                           u"TXiSessionRencontre",
                                           u"TXiTravailAFaire",
                                           u"TXiRelationDossierProgressionElement",
                                           u"TXiDocumentJoint",
                                           u"TXiRelationDocumentJointTAF",
                                           u"TXiRelationProgressionProfesseur",
                                           u"TXiRelationClasseSessionRencontre",
                                           u"TXiCahierDeTexte",
                                           u"TXiIndisponibiliteConseil",
                                           u"TXiRelationCahierDeTexteElement",
                                           u"TXiRelationTravailAFaireEleve",
                                           u"TXiRencontre",
                                           u"TXiDisponibiliteRencontre",
                                           u"TXiRelationRencontreResponsable",
                                           u"TXiVisaCahierDeTexte"};
    auto estNotre = [&](const String& ANom) {
        return std::find(nosTables.begin(), nosTables.end(), ANom) != nosTables.end();
    };
    std::vector<String> attendu, obtenu;
    for (const TEntreeTable& e : SchemaTablesBrv())
        if (estNotre(e.Classe)) attendu.push_back(e.Classe);
    for (int32_t i = 0; i < B->NombreTables(); ++i) {
        const String nom = B->GetTableFromIndex(i)->ClassType()->Name;
        if (estNotre(nom)) obtenu.push_back(nom);
    }
    EXPECT_EQ(attendu, nosTables);
    EXPECT_EQ(obtenu, nosTables);
    // The visas come last of all.
    EXPECT_EQ(B->GetTableFromIndex(B->NombreTables() - 1), B->XiVisaCahierDeTexte());
}

TEST_F(CahierDeTexte, ElementGenresAndEditionFoldersNameTheirTables) {
    TAssocParGenreValeurEtTable* genres = B->AssocGenre();
    struct {
        const char* Cas;
        TXiClientServeur_* Obtenue;
        TXiClientServeur_* Attendue;
    } const cas[] = {
        {"lesson content", genres->TableDuGenre(TypeInfo<TypeGenreElementCDT>(), tGECDT_ContenuDeCours),
         B->XiContenuDeCours()},
        {"work to do", genres->TableDuGenre(TypeInfo<TypeGenreElementCDT>(), tGECDT_TravailAFaire),
         B->XiTravailAFaire()},
        {"homework book", genres->TableDuGenre(TypeInfo<TypeGenreClasseurEdition>(), GCE_CahierDeTexte),
         B->XiCahierDeTexte()},
        {"progression folder", genres->TableDuGenre(TypeInfo<TypeGenreClasseurEdition>(), GCE_Progression),
         B->XiDossierProgression()},
        {"visa of a teacher", genres->TableDuGenre(TypeInfo<TypeGenreIndividu>(), tGI_Professeur),
         B->XiProfesseur()},
        {"visa of the administration", genres->TableDuGenre(TypeInfo<TypeGenreIndividu>(), tGI_Administratif),
         nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        ASSERT_NE(c.Attendue == nullptr, c.Obtenue != nullptr);
        EXPECT_EQ(c.Obtenue, c.Attendue);
    }
}

TEST_F(CahierDeTexte, SixPredefinedCategoriesAreProtected) {
    TXiCategorieCahierDeTexte* categories = B->XiCategorieCahierDeTexte();
    TypeCategorieCahierDeTexte c{0, OCCCDT_Utilisateur, u"Exposé"};
    const uint32_t utilisateur = categories->CreerArticle(c);
    struct {
        const char* Cas;
        uint32_t Numero;
        bool Libre;
    } const cas[] = {
        {"lesson", categories->CategorieDOrigine(OCCCDT_Pre_Cours), false},
        {"correction", categories->CategorieDOrigine(OCCCDT_Pre_Correction), false},
        {"written test", categories->CategorieDOrigine(OCCCDT_Pre_Devoir), false},
        {"oral test", categories->CategorieDOrigine(OCCCDT_Pre_Interro), false},
        {"tutorial", categories->CategorieDOrigine(OCCCDT_Pre_TD), false},
        {"practical work", categories->CategorieDOrigine(OCCCDT_Pre_TP), false},
        {"user's own", utilisateur, true},
        {"missing", 999, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Cas);
        ASSERT_NE(k.Numero, 0u);
        EXPECT_EQ(categories->EstModifiable(k.Numero), k.Libre);
        EXPECT_EQ(categories->EstSupprimable(k.Numero), k.Libre);
    }
    EXPECT_EQ(categories->NombreArticles(), 7u);
    EXPECT_EQ(categories->GetArticle(categories->CategorieDOrigine(OCCCDT_Pre_TD), 2)->Contenu().Libelle,
              u"Travaux dirigés");
    // A second category of a predefined origin, or of a label, is refused.
    TypeCategorieCahierDeTexte double_{0, OCCCDT_Pre_TP, u"Travaux pratiques 2"};
    EXPECT_ANY_THROW(categories->CreerArticle(double_));
    TypeCategorieCahierDeTexte memeLibelle{0, OCCCDT_Utilisateur, u"Exposé"};
    EXPECT_ANY_THROW(categories->CreerArticle(memeLibelle));

    // A user's category of a predefined label becomes the predefined one; nothing is made twice.
    categories->Vider();
    TypeCategorieCahierDeTexte cours{0, OCCCDT_Utilisateur, u"Cours"};
    const uint32_t numeroCours = categories->CreerArticle(cours);
    categories->TrouverOuCreerCategoriesPredefinies(true);
    EXPECT_EQ(categories->CategorieDOrigine(OCCCDT_Pre_Cours), 0u);
    categories->TrouverOuCreerCategoriesPredefinies(false);
    categories->TrouverOuCreerCategoriesPredefinies(false);
    EXPECT_EQ(categories->CategorieDOrigine(OCCCDT_Pre_Cours), numeroCours);
    EXPECT_FALSE(categories->EstModifiable(numeroCours));
    EXPECT_EQ(categories->NombreArticles(), 6u);
}

TEST_F(CahierDeTexte, ACategoryIsRecognisedFromItsLabel) {
    struct {
        const char16_t* Libelle;
        TypeOrigineCreationCategorieCahierDeTexte Origine;
    } const cas[] = {
        {u"Cours", OCCCDT_Pre_Cours},
        {u"correction", OCCCDT_Pre_Correction},
        {u"Devoir sur table", OCCCDT_Pre_Devoir},
        {u"Devoir", OCCCDT_Utilisateur},
        {u"\tINTERROGATION ORALE ", OCCCDT_Pre_Interro},
        {u"  TRAVAUX DIRIGÉS  ", OCCCDT_Pre_TD},
        {u"Travaux pratiques", OCCCDT_Pre_TP},
        {u"Travaux", OCCCDT_Utilisateur},
        {u"", OCCCDT_Utilisateur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiCategorieCahierDeTexte::OrigineDeLibelleCategorie(c.Libelle), c.Origine);
    }
}

TEST_F(CahierDeTexte, RowsAreRefusedOnTheirKeysAndReservedRows) {
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t professeur = Professeur(u"Pascal");
    const uint32_t autreProfesseur = Professeur(u"Fermat");
    const uint32_t travail = Travail(u"Exercice 3");
    const uint32_t autreTravail = Travail(u"Exercice 4");
    const uint32_t contenu = Contenu(u"Théorème");
    const uint32_t cahier = Cahier(Cours(), TypeDomaine::DepuisBits(0b110));
    const uint32_t maths = Matiere(u"Maths");
    const uint32_t progression = Progression(u"Géométrie", Niveau(), maths);
    const uint32_t a = Dossier(progression, u"A", 1);
    const uint32_t b = Dossier(progression, u"B", 2);
    const uint32_t c = Dossier(progression, u"C", 3);
    // A staff member and a teacher of one number.
    ASSERT_TRUE(B->XiPersonnel()->Existe(professeur));
    auto travailEleve = [&] {
        TypeRelationTravailAFaireEleve r{0, eleve, travail, 0};
        return B->XiRelationTravailAFaireEleve()->CreerArticle(r);
    };
    auto progressionProfesseur = [&](uint32_t AProfesseur) {
        TypeRelationProgressionProfesseur r{0, progression, AProfesseur};
        return B->XiRelationProgressionProfesseur()->CreerArticle(r);
    };
    auto attache = [&](uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement) {
        TypeRelationDocumentJointTAF r{0, ADocument, AGenre, AElement};
        return B->XiRelationDocumentJointTAF()->CreerArticle(r);
    };
    uint32_t document = 0;

    struct {
        const char* Cas;
        std::function<uint32_t()> Creer;
        bool Accepte;
    } const cas[] = {
        {"work given to a pupil", travailEleve, true},
        {"second work for one pupil", travailEleve, false},
        {"folder B under A", [&] { return Lien(a, b); }, true},
        {"folder B given a second father", [&] { return Lien(c, b); }, false},
        {"folder C under B", [&] { return Lien(b, c); }, true},
        {"progression on the reserved subject",
         [&] { return Progression(u"Vide", Niveau(), B->XiMatiere()->NumeroMatiereVide()); }, false},
        {"progression without a level", [&] { return Progression(u"Sans niveau", 0, maths); }, false},
        {"progression owned by a teacher", [&] { return progressionProfesseur(professeur); }, true},
        {"progression owned twice by a teacher", [&] { return progressionProfesseur(professeur); }, false},
        {"progression owned by the reserved teacher",
         [&] { return progressionProfesseur(B->XiProfesseur()->NumeroProfesseurReserve()); }, false},
        {"visa of a teacher", [&] { return Visa(cahier, tGI_Professeur, professeur); }, true},
        {"second visa of the teacher", [&] { return Visa(cahier, tGI_Professeur, professeur); }, false},
        {"visa of a staff member of the same number", [&] { return Visa(cahier, tGI_Personnel, professeur); },
         true},
        {"visa of a missing inspector", [&] { return Visa(cahier, tGI_Inspecteur, 999); }, false},
        {"visa of the administration", [&] { return Visa(cahier, tGI_Administratif, 1); }, false},
        {"visa on no entry", [&] { return Visa(0, tGI_Professeur, autreProfesseur); }, false},
        {"content in an entry", [&] { return Element(cahier, tGECDT_ContenuDeCours, contenu, 0); }, true},
        {"content twice in an entry", [&] { return Element(cahier, tGECDT_ContenuDeCours, contenu, 1); },
         false},
        {"same number as a work in the entry",
         [&] { return Element(cahier, tGECDT_TravailAFaire, contenu, 0); }, true},
        {"missing work in an entry", [&] { return Element(cahier, tGECDT_TravailAFaire, 999, 1); }, false},
        {"element taken from a missing folder element",
         [&] { return Element(cahier, tGECDT_TravailAFaire, autreTravail, 1, 999); }, false},
        {"document of a teacher", [&] { return document = Document(professeur, u"Fiche"); }, true},
        {"second document of one label", [&] { return Document(professeur, u"Fiche"); }, false},
        {"another teacher's document of that label", [&] { return Document(autreProfesseur, u"Fiche"); },
         true},
        {"document attached to a content", [&] { return attache(document, tGECDT_ContenuDeCours, contenu); },
         true},
        {"document attached twice", [&] { return attache(document, tGECDT_ContenuDeCours, contenu); }, false},
        {"document attached to a work", [&] { return attache(document, tGECDT_TravailAFaire, travail); },
         true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Cas);
        if (k.Accepte)
            EXPECT_NE(k.Creer(), 0u);
        else
            EXPECT_ANY_THROW(k.Creer());
    }
    TXiRelationDocumentJointTAF* attaches = B->XiRelationDocumentJointTAF();
    EXPECT_EQ(attaches->DocumentsDeLElement(contenu, tGECDT_ContenuDeCours), TNumerosCDT{document});
    EXPECT_EQ(attaches->DocumentsDeLElement(travail, tGECDT_TravailAFaire), TNumerosCDT{document});
    EXPECT_NE(attaches->RelationsDuContenu(contenu), attaches->RelationsDuTravail(contenu));
    EXPECT_EQ(B->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(cahier).size(), 2u);
    EXPECT_TRUE(B->XiVisaCahierDeTexte()->VisasDuCahierDeTexte(Cahier(Cours(), {})).empty());
}

TEST_F(CahierDeTexte, AnEntryIsFoundOnExactlyItsWeeks) {
    const uint32_t cours = Cours();
    const uint32_t cahier = Cahier(cours, TypeDomaine::DepuisBits(0b0110));
    const uint32_t autre = Cahier(cours, TypeDomaine::DepuisBits(0b1000));
    TXiCahierDeTexte* cahiers = B->XiCahierDeTexte();
    EXPECT_EQ(cahiers->CahierDeTexteDuCoursSurDomaine(cours, TypeDomaine::DepuisBits(0b0110)), cahier);
    EXPECT_EQ(cahiers->CahierDeTexteDuCoursSurDomaine(cours, TypeDomaine::DepuisBits(0b0010)), 0u);
    EXPECT_EQ(cahiers->CahierDeTexteDuCoursSurDomaine(cours, TypeDomaine::DepuisBits(0b1110)), 0u);
    EXPECT_EQ(cahiers->CahiersDeTexteDuCours(cours).size(), 2u);
    (void)autre;
}

TEST_F(CahierDeTexte, ElementsOfAnEntryAreListedContentsFirstByRank) {
    const uint32_t cahier = Cahier(Cours(), TypeDomaine::DepuisBits(0b10));
    const uint32_t travaux = Cahier(Cours(), TypeDomaine::DepuisBits(0b10));
    const uint32_t c0 = Contenu(u"c0"), c1 = Contenu(u"c1"), c3 = Contenu(u"c3");
    const uint32_t t0 = Travail(u"t0");
    const uint32_t lienT0 = Element(cahier, tGECDT_TravailAFaire, t0, 0);
    const uint32_t lien0 = Element(cahier, tGECDT_ContenuDeCours, c0, 0);
    const uint32_t lien3 = Element(cahier, tGECDT_ContenuDeCours, c3, 3);
    const uint32_t lien1 = Element(cahier, tGECDT_ContenuDeCours, c1, 1);
    Element(travaux, tGECDT_TravailAFaire, t0, 5);
    TXiRelationCahierDeTexteElement* elements = B->XiRelationCahierDeTexteElement();

    EXPECT_EQ(elements->ElementsDuCahierDeTexte(cahier), (TNumerosCDT{lien0, lien1, lien3, lienT0}));
    EXPECT_EQ(elements->ElementsDuCahierDeTexteDuGenre(cahier, tGECDT_ContenuDeCours),
              (TNumerosCDT{c0, c1, c3}));
    struct {
        const char* Cas;
        uint32_t Cahier;
        TypeGenreElementCDT Genre;
        int32_t DernierOrdre;
    } const ordres[] = {
        {"contents", cahier, tGECDT_ContenuDeCours, 3},
        {"works", cahier, tGECDT_TravailAFaire, 0},
        {"no content", travaux, tGECDT_ContenuDeCours, -1},
        {"missing entry", 999, tGECDT_TravailAFaire, -1},
    };
    for (const auto& o : ordres) {
        SCOPED_TRACE(o.Cas);
        EXPECT_EQ(elements->DernierOrdre(o.Cahier, o.Genre), o.DernierOrdre);
    }
    EXPECT_EQ(elements->NombreElements(cahier), 4u);
    EXPECT_EQ(elements->PremierContenuDuCahierDeTexte(cahier), c0);
    EXPECT_EQ(elements->PremierContenuDuCahierDeTexte(travaux), 0u);
    EXPECT_EQ(elements->RelationsDeLElement(tGECDT_TravailAFaire, t0).size(), 2u);

    // An element copied from a folder element remembers it; folder element 0 finds nothing.
    const uint32_t progression = Progression(u"Algèbre", Niveau(), Matiere(u"Maths"));
    const uint32_t dossier = Dossier(progression, u"Chapitre 1", 1);
    TypeRelationDossierProgressionElement e{0, dossier, tGECDT_ContenuDeCours, c1, 1, true};
    const uint32_t elementDossier = B->XiRelationDossierProgressionElement()->CreerArticle(e);
    const uint32_t copie = Element(travaux, tGECDT_ContenuDeCours, c1, 0, elementDossier);
    EXPECT_EQ(elements->RelationDuCahierDeTexteIssueDe(travaux, elementDossier), copie);
    EXPECT_EQ(elements->RelationDuCahierDeTexteIssueDe(cahier, elementDossier), 0u);
    EXPECT_EQ(elements->RelationDuCahierDeTexteIssueDe(cahier, 0), 0u);
    EXPECT_EQ(elements->RelationsDeLElementDeProgression(elementDossier), TNumerosCDT{copie});
}

TEST_F(CahierDeTexte, FoldersRanksDescendantsAndOwners) {
    const uint32_t maths = Matiere(u"Maths");
    const uint32_t physique = Matiere(u"Physique");
    const uint32_t niveau = Niveau();
    const uint32_t progression = Progression(u"Géométrie", niveau, maths);
    const uint32_t a = Dossier(progression, u"A", 1);
    const uint32_t b = Dossier(progression, u"B", 2);
    const uint32_t c = Dossier(progression, u"C", 0);
    const uint32_t d = Dossier(progression, u"D", 3);
    Lien(a, b, 1);
    const uint32_t lienC = Lien(b, c, 2);
    TXiDossierProgression* dossiers = B->XiDossierProgression();
    TXiRelationDossierProgression* arbre = B->XiRelationDossierProgression();

    EXPECT_EQ(dossiers->DossiersDeLaProgression(progression), (TNumerosCDT{c, a, b, d}));
    EXPECT_EQ(dossiers->DossiersNumerotes(progression), (TNumerosCDT{a, b, d}));
    EXPECT_EQ(dossiers->DossiersNumerotesDepuisOrdre(progression, 2), (TNumerosCDT{b, d}));
    EXPECT_EQ(dossiers->DernierOrdreDesDossiers(progression), 3);
    EXPECT_EQ(arbre->DernierOrdreDesFils(c), 0);
    EXPECT_EQ(arbre->DernierOrdreDesFils(b), 2);
    EXPECT_EQ(B->XiRelationDossierProgressionElement()->DernierOrdreDuDossier(c), 0);
    EXPECT_EQ(arbre->DossierPere(c), b);
    EXPECT_EQ(arbre->RelationsDuFils(c), TNumerosCDT{lienC});
    EXPECT_TRUE(arbre->EstRacine(a));
    EXPECT_EQ(arbre->DossiersFils(a), TNumerosCDT{b});

    struct {
        const char* Cas;
        uint32_t Dossier, Ancetre;
        bool Descendant;
    } const cas[] = {
        {"grandson of its grandfather", c, a, true},
        {"son of its father", b, a, true},
        {"grandfather of its grandson", a, c, false},
        {"itself", a, a, false},
        {"unrelated folder", d, a, false},
        {"no folder", 0, a, false},
        {"no ancestor", c, 0, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Cas);
        EXPECT_EQ(arbre->EstDescendantDe(k.Dossier, k.Ancetre), k.Descendant);
    }

    // Owners: listed by title, then level, then subject.
    const uint32_t professeur = Professeur(u"Pascal");
    const uint32_t physiqueGeo = Progression(u"Géométrie", niveau, physique);
    const uint32_t algebre = Progression(u"Algèbre", niveau, maths);
    Progression(u"Analyse", niveau, maths); // not his
    for (uint32_t p : {physiqueGeo, progression, algebre}) {
        TypeRelationProgressionProfesseur r{0, p, professeur};
        B->XiRelationProgressionProfesseur()->CreerArticle(r);
    }
    TXiRelationProgressionProfesseur* proprietaires = B->XiRelationProgressionProfesseur();
    EXPECT_EQ(proprietaires->ProgressionsDuProfesseurParTitre(professeur),
              (TNumerosCDT{algebre, progression, physiqueGeo}));
    EXPECT_EQ(proprietaires->ProgressionsDuProfesseurPourNiveauEtMatiere(professeur, niveau, maths),
              (TNumerosCDT{algebre, progression}));
    EXPECT_FALSE(proprietaires->EstProgressionDuProfesseur(0, professeur));
    EXPECT_TRUE(proprietaires->EstProgressionDuProfesseur(algebre, professeur));
    EXPECT_EQ(proprietaires->ProfesseursDeLaProgression(algebre), TNumerosCDT{professeur});
}

// Links read from a file may close a cycle that the services never make: every walk up ends.
TEST_F(CahierDeTexte, FolderWalksEndOnACycle) {
    const uint32_t progression = Progression(u"Boucle", Niveau(), Matiere(u"Maths"));
    std::vector<uint32_t> d;
    for (int32_t i = 0; i < 6; ++i) d.push_back(Dossier(progression, Format(u"D%d", i), i + 1));
    const uint32_t dehors = Dossier(progression, u"Dehors", 9);
    TXiRelationDossierProgression* arbre = B->XiRelationDossierProgression();
    uint32_t ident = 100;
    auto ecrire = [&](uint32_t APere, uint32_t AFils) {
        TypeRelationDossierProgression r{++ident, APere, AFils, 1};
        ASSERT_NE(arbre->CreerArticleSansControle(r), 0u);
    };
    // A cycle of two (d0 <-> d1) and one of three (d2 -> d3 -> d4 -> d2), with d5 under d4.
    ecrire(d[0], d[1]);
    ecrire(d[1], d[0]);
    ecrire(d[2], d[3]);
    ecrire(d[3], d[4]);
    ecrire(d[4], d[2]);
    ecrire(d[4], d[5]);
    std::vector<uint32_t> tous = d;
    tous.push_back(dehors);
    for (uint32_t f : tous)
        for (uint32_t a : tous) {
            SCOPED_TRACE(testing::Message() << f << " under " << a);
            const bool lie = (f <= d[1] && a <= d[1]) || (f >= d[2] && f <= d[5] && a >= d[2] && a <= d[4]);
            EXPECT_EQ(arbre->EstDescendantDe(f, a), lie && f != dehors && a != dehors);
        }
    EXPECT_EQ(arbre->DossierPere(d[2]), d[4]);
    EXPECT_FALSE(arbre->EstRacine(d[0]));
}

TEST_F(CahierDeTexte, ATeachersDocumentsLieInAFolderOfHisIdent) {
    uint32_t professeur = Professeur(u"Pascal");
    TypeProfesseur p;
    B->XiProfesseur()->LireArticle(professeur, p);
    TXiDocumentJoint* documents = B->XiDocumentJoint();
    const String dossier = UIntToStr(p.Ident) + u"\\";
    EXPECT_EQ(documents->DossierDesDocumentsDuProfesseur(professeur), dossier);
    EXPECT_EQ(documents->NomFichierDuProfesseur(professeur, u"cours.pdf"),
              UIntToStr(p.Ident) + u"/cours.pdf");
    for (const char16_t* refuse : {u"../autre/cours.pdf", u"\\etc\\passwd", u"c:cours.pdf", u""})
        EXPECT_EQ(documents->NomFichierDuProfesseur(professeur, refuse), u"") << ToUtf8(refuse);
    EXPECT_THROW(documents->DossierDesDocumentsDuProfesseur(999), EExceptionArticleInexistant);

    const uint32_t fiche = Document(professeur, u"Fiche");
    const uint32_t annexe = Document(professeur, u"Annexe");
    EXPECT_EQ(documents->DocumentsDuProfesseur(professeur), (TNumerosCDT{annexe, fiche}));
    EXPECT_FALSE(TXiDocumentJoint::DocumentEstUnFichier(documents->GetArticle(fiche, 2)->Contenu()));
}

// Contents and works that no entry, folder or document names are purged; the others stay.
TEST_F(CahierDeTexte, ThePurgeKeepsContentsAndWorksInUse) {
    const uint32_t cahier = Cahier(Cours(), TypeDomaine::DepuisBits(0b10));
    const uint32_t utilise = Contenu(u"Utilisé");
    const uint32_t orphelin = Contenu(u"Orphelin");
    const uint32_t travailUtilise = Travail(u"Utilisé");
    const uint32_t travailOrphelin = Travail(u"Orphelin");
    Element(cahier, tGECDT_ContenuDeCours, utilise, 0);
    TypeRelationTravailAFaireEleve r{0, Eleve(u"Martin"), travailUtilise, 0};
    B->XiRelationTravailAFaireEleve()->CreerArticle(r);
    B->SupprimerArticlesOrphelins();
    EXPECT_TRUE(B->XiContenuDeCours()->Existe(utilise));
    EXPECT_FALSE(B->XiContenuDeCours()->Existe(orphelin));
    EXPECT_TRUE(B->XiTravailAFaire()->Existe(travailUtilise));
    EXPECT_FALSE(B->XiTravailAFaire()->Existe(travailOrphelin));
}

} // namespace
