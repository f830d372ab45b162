// The small reference lists: civilities and their predefined rows, contracts and their default
// contract, disciplines, and the two modality tables of teachers.

#include "data/settings/ParametresBrv.h"
#include "data/xi/BaseXi.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"

#include <gtest/gtest.h>

namespace {

struct TypeDisciplineGEPEssai {
    uint32_t Ident;
    String Code;
};

} // namespace

TLX_RECORD(TypeDisciplineGEPEssai, Ident, Code)

namespace {

class TXiDisciplineGEPEssai : public TXiClientServeur<TypeDisciplineGEPEssai> {
    TLX_CLASS(TXiDisciplineGEPEssai, TXiClientServeur<TypeDisciplineGEPEssai>)
};

class TBaseEssaiListesReference : public TBaseXi {
    TLX_CLASS(TBaseEssaiListesReference, TBaseXi)
public:
    TBaseEssaiListesReference() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Civilites = new TXiCivilite);
        AjouterTable(Compagnies = new TXiCompagnieAssurance);
        AjouterTable(Contrats = new TXiContrat);
        AjouterTable(DisciplinesGEP = new TXiDisciplineGEPEssai);
        AjouterTable(Disciplines = new TXiDiscipline(DisciplinesGEP));
        AjouterTable(Affectations = new TXiModaliteAffectation);
        AjouterTable(Services = new TXiModaliteService);
    }

    TXiCivilite* Civilites = nullptr;
    TXiCompagnieAssurance* Compagnies = nullptr;
    TXiContrat* Contrats = nullptr;
    TXiDisciplineGEPEssai* DisciplinesGEP = nullptr;
    TXiDiscipline* Disciplines = nullptr;
    TXiModaliteAffectation* Affectations = nullptr;
    TXiModaliteService* Services = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TXiDisciplineGEPEssai)
TLX_CLASS_IMPL(TBaseEssaiListesReference)

namespace {

class ListesReference : public ::testing::Test {
protected:
    void SetUp() override { FBase = TBaseXi::Creer<TBaseEssaiListesReference>(); }

    uint32_t Civilite(const String& ANom) {
        TypeCivilite c{};
        FBase->Civilites->InitialiserArticle(&c);
        c.Nom = ANom;
        return FBase->Civilites->CreerArticle(c);
    }
    uint32_t Discipline(const String& ANom, const String& ALibelle, uint32_t AGEP = 0) {
        TypeDiscipline d{0, ANom, AGEP, ALibelle};
        return FBase->Disciplines->CreerArticle(d);
    }

    std::unique_ptr<TBaseEssaiListesReference> FBase;
};

TEST_F(ListesReference, AUserCivilityOfAPredefinedLabelBecomesThePredefinedRow) {
    TXiCivilite& c = *FBase->Civilites;
    const uint32_t madame = Civilite(u"MME");
    const uint32_t docteur = Civilite(u"Dr");
    EXPECT_TRUE(c.EstModifiable(madame));

    c.TrouverOuCreerPredefinies(false, false);
    EXPECT_EQ(c.NombreArticles(), 5u);
    EXPECT_EQ(ChercherParOrigine(c.IndexOrigine, OCC_Pre_Madame), madame);
    TypeCivilite lue;
    c.LireArticle(madame, lue);
    EXPECT_EQ(lue.Nom, u"MME");
    EXPECT_FALSE(c.EstModifiable(madame));
    EXPECT_FALSE(c.EstSupprimable(madame));
    EXPECT_TRUE(c.EstSupprimable(docteur));
    EXPECT_EQ(c.NumerosPredefinis().Count(), 4);
    for (auto [origine, nom] : {std::pair{OCC_Pre_Monsieur, u"M."}, std::pair{OCC_Pre_Mademoiselle, u"Mlle"},
                                std::pair{OCC_Pre_MonsieurMadame, u"M. et Mme"}}) {
        const uint32_t numero = c.ChercherParNom(nom);
        EXPECT_EQ(ChercherParOrigine(c.IndexOrigine, origine), numero) << ToUtf8(nom);
        EXPECT_TRUE(c.NumerosPredefinis().Contains(numero));
    }

    // Found again on the next load; a base of before 16.00 takes the couple's current label.
    c.Vider();
    EXPECT_EQ(c.NumerosPredefinis().Count(), 0);
    const uint32_t couple = Civilite(u"M,Mme");
    TypeCivilite r;
    c.LireArticle(couple, r);
    r.OrigineCreation = OCC_Pre_MonsieurMadame;
    c.ModifierArticle(couple, r);
    c.TrouverOuCreerPredefinies(true, true);
    EXPECT_EQ(c.NumerosPredefinis().GetItems(), std::vector<uint32_t>{couple});
    c.TrouverOuCreerPredefinies(false, true);
    c.LireArticle(couple, r);
    EXPECT_EQ(r.Nom, u"M. et Mme");
    EXPECT_EQ(c.NombreArticles(), 4u);
}

TEST_F(ListesReference, CivilitiesAreFoundByNameAndTheirOriginsByLabel) {
    TXiCivilite& c = *FBase->Civilites;
    const uint32_t madame = Civilite(u"Mme");
    const uint32_t vide = Civilite(u"  ");
    EXPECT_THROW(Civilite(u"mme"), EExceptionCreationImpossible);
    EXPECT_EQ(c.ChercherParNom(u"MME"), madame);
    EXPECT_EQ(c.ChercherParNom(u" mme ", true), madame);
    EXPECT_EQ(c.ChercherParNom(u" mme "), 0u);
    EXPECT_TRUE(c.ANomRenseigne(madame));
    EXPECT_FALSE(c.ANomRenseigne(vide));
    EXPECT_FALSE(c.ANomRenseigne(99));

    EXPECT_EQ(TXiCivilite::OrigineCreationDepuisTexte(u" m. ET mme "), OCC_Pre_MonsieurMadame);
    EXPECT_EQ(TXiCivilite::OrigineCreationDepuisTexte(u"mlle"), OCC_Pre_Mademoiselle);
    EXPECT_EQ(TXiCivilite::OrigineCreationDepuisTexte(u"Mr"), OCC_Utilisateur);
}

TEST(ListesReferenceCivilites, TheOriginOfAnOlderCivilityFollowsTheCountryAndTheLayout) {
    const uint32_t Tlx = TXiCivilite::FormatTlxAvant16, Notes = TXiCivilite::FormatNotesAvant12, Autre = 1;
    const struct {
        const char16_t* Texte;
        uint32_t Format;
        TypePaysDistribution Pays;
        TypeOrigineCreationCivilite Attendu;
    } cas[] = {
        {u" MLLE ", Autre, FRANCE, OCC_Pre_Mademoiselle},
        {u" MLLE ", Tlx, PAYSBAS, OCC_Pre_Mademoiselle},
        {u"m.", Notes, FRANCE, OCC_Pre_Monsieur},
        {u"M. et Mme", Notes, FRANCE, OCC_Pre_MonsieurMadame},
        {u"M. et Mme", Tlx, FRANCE, OCC_Utilisateur},
        {u"M,Mme", Tlx, FRANCE, OCC_Pre_MonsieurMadame},
        {u"M,Mme", Notes, FRANCE, OCC_Utilisateur},
        {u"M,Mme", Autre, FRANCE, OCC_Utilisateur},
        {u"Prof.ssa", Autre, ITALIE, OCC_Pre_Mademoiselle},
        {u"sig", Autre, ITALIE, OCC_Pre_Madame},
        {u"Prof., Prof.ssa", Tlx, ITALIE, OCC_Pre_MonsieurMadame},
        {u"Mlle", Autre, ITALIE, OCC_Utilisateur},
        {u"Ms", Autre, ANGLETERRE, OCC_Pre_Mademoiselle},
        {u"mr, mrs", Tlx, ANGLETERRE, OCC_Pre_MonsieurMadame},
        {u"M. et Mme", Notes, ANGLETERRE, OCC_Pre_MonsieurMadame},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiCivilite::OrigineCreationDepuisTexteParPays(c.Texte, c.Format, c.Pays), c.Attendu)
            << ToUtf8(c.Texte) << " " << c.Format << " " << int(c.Pays);
    // This build's distribution country uses the common labels.
    EXPECT_EQ(TXiCivilite::OrigineCreationDepuisTexteParPays(u"M,Mme", Tlx), OCC_Pre_MonsieurMadame);
}

TEST_F(ListesReference, TheDefaultContractIsTheEmptyCodeAndIsNotDeleted) {
    TXiContrat& c = *FBase->Contrats;
    TypeContrat contrat{0, u"ABC", u"G", u"court", u"long"};
    const uint32_t abc = c.CreerArticle(contrat);
    EXPECT_THROW(c.CreerArticle(contrat = {0, u"abc", u"", u"", u""}), EExceptionCreationImpossible);
    EXPECT_EQ(c.ChercherParCode(u"Abc"), abc);
    EXPECT_EQ(c.TrouverOuCreerContratParDefaut(true), 0u);
    const uint32_t defaut = c.TrouverOuCreerContratParDefaut(false);
    ASSERT_NE(defaut, 0u);
    EXPECT_EQ(c.NumeroContratParDefaut(), defaut);
    EXPECT_EQ(c.TrouverOuCreerContratParDefaut(false), defaut);
    EXPECT_EQ(c.NombreArticles(), 2u);
    EXPECT_FALSE(c.EstSupprimable(defaut));
    EXPECT_TRUE(c.EstSupprimable(abc));
    TXiContrat copie;
    copie.ReprendreEtat(c);
    EXPECT_EQ(copie.NumeroContratParDefaut(), defaut);
    c.Vider();
    EXPECT_EQ(c.NumeroContratParDefaut(), 0u);

    TypeCompagnieAssurance compagnie{0, u"Mutuelle"};
    FBase->Compagnies->CreerArticle(compagnie);
    EXPECT_THROW(FBase->Compagnies->CreerArticle(compagnie = {0, u"MUTUELLE"}), EExceptionCreationImpossible);
}

TEST_F(ListesReference, DisciplinesByNameByAdministrationDisciplineAndAsText) {
    TXiDiscipline& d = *FBase->Disciplines;
    TypeDisciplineGEPEssai gep{0, u"L0100"};
    const uint32_t lettres = FBase->DisciplinesGEP->CreerArticle(gep);
    const uint32_t sansGep = Discipline(u"EPS", u"Éducation physique");
    const uint32_t francais = Discipline(u"FR", u"Français", lettres);
    const uint32_t latin = Discipline(u"LAT", u"Latin", lettres);
    EXPECT_THROW(Discipline(u"fr", u"Autre"), EExceptionCreationImpossible);
    EXPECT_THROW(Discipline(u"HG", u"Histoire", lettres + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase->DisciplinesGEP->Supprimer(lettres), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(d.ChercherParNom(u"eps"), sansGep);
    EXPECT_EQ(d.ChercherDisciplineSansNom(), 0u);
    const uint32_t sansNom = Discipline(u"", u"");
    EXPECT_EQ(d.ChercherDisciplineSansNom(), sansNom);
    EXPECT_EQ(d.ChercherParDisciplineGEP(0), 0u);
    EXPECT_EQ(d.ChercherParDisciplineGEP(lettres), francais);
    EXPECT_EQ(d.ChercherParDisciplineGEP(lettres + 1), 0u);
    EXPECT_EQ(d.NumerosParDisciplineGEP(lettres), (std::vector<uint32_t>{francais, latin}));
    EXPECT_EQ(d.TexteDeDiscipline(francais), u"FR   Français");
    EXPECT_EQ(d.TexteDeDiscipline(99), u"");

    TypeDiscipline defaut{};
    defaut.Nom = u"x";
    defaut.NumeroDisciplineGEP = 4;
    d.InitialiserArticle(&defaut);
    EXPECT_EQ(defaut.Nom, u"");
    EXPECT_EQ(defaut.NumeroDisciplineGEP, 0u);

    // Without the administration's table the link is not checked.
    TXiDiscipline seule(nullptr);
    seule.DeclarerReferencements();
    TypeDiscipline libre{0, u"X", 42, u""};
    EXPECT_NE(seule.CreerArticle(libre), 0u);
}

TEST_F(ListesReference, ModalitiesFindOrMakeTheirPredefinedRowsWhichAreProtected) {
    TXiModaliteService& s = *FBase->Services;
    TypeModaliteService parLibelle{};
    s.InitialiserArticle(&parLibelle);
    EXPECT_EQ(parLibelle.OrigineCreation, OCMS_Utilisateur);
    parLibelle.Libelle = u"tmps plein";
    const uint32_t tempsPlein = s.CreerArticle(parLibelle);
    TypeModaliteService autre{0, OCMS_Utilisateur, u"Autre"};
    const uint32_t utilisateur = s.CreerArticle(autre);

    // Only looking: nothing is created, but a row of the label takes its origin.
    s.TrouverOuCreerPredefinies(true);
    EXPECT_EQ(s.NombreArticles(), 2u);
    EXPECT_TRUE(s.EstPredefini(tempsPlein));

    s.TrouverOuCreerPredefinies(false);
    EXPECT_EQ(s.NombreArticles(), 4u);
    EXPECT_EQ(ChercherParOrigine(s.IndexOrigine, OCMS_Pre_TempsPlein), tempsPlein);
    // Created in the order of the list: half time first.
    const uint32_t miTemps = ChercherParOrigine(s.IndexOrigine, OCMS_Pre_MiTemps);
    const uint32_t partage = ChercherParOrigine(s.IndexOrigine, OCMS_Pre_TempsPartage);
    EXPECT_LT(miTemps, partage);
    TypeModaliteService lue;
    s.LireArticle(partage, lue);
    EXPECT_EQ(lue.Libelle, u"TMPS PART");
    EXPECT_TRUE(s.EstPredefini(tempsPlein));
    EXPECT_FALSE(s.EstModifiable(tempsPlein));
    EXPECT_FALSE(s.EstSupprimable(miTemps));
    EXPECT_TRUE(s.EstModifiable(utilisateur));
    EXPECT_FALSE(s.EstPredefini(99));
    s.TrouverOuCreerPredefinies(false);
    EXPECT_EQ(s.NombreArticles(), 4u);

    TXiModaliteAffectation& a = *FBase->Affectations;
    a.TrouverOuCreerPredefinies(false);
    EXPECT_EQ(a.NombreArticles(), 2u);
    const uint32_t poste = ChercherParOrigine(a.IndexOrigine, OCMA_Pre_PosteDefinitif);
    TypeModaliteAffectation m;
    a.LireArticle(poste, m);
    EXPECT_EQ(m.Libelle, u"POSTE DEF");
    EXPECT_FALSE(a.EstSupprimable(poste));
    EXPECT_NE(ChercherParOrigine(a.IndexOrigine, OCMA_Pre_Remplacement), 0u);
}

} // namespace
