// Countries, departments, towns and the two address tables, in a base that holds the five.

#include "data/xi/BaseXi.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiLieux : public TBaseXi {
    TLX_CLASS(TBaseEssaiLieux, TBaseXi)
public:
    TBaseEssaiLieux() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Departements = new TXiDepartement);
        AjouterTable(Pays = new TXiPays);
        AjouterTable(Villes = new TXiVille(Departements));
        AjouterTable(Adresses = new TXiCoordonnees(nullptr, Departements, Pays, Villes));
        AjouterTable(AdressesMemoire = new TXiCoordonneesMemoire(Departements, Pays, Villes));
    }

    TXiDepartement* Departements = nullptr;
    TXiPays* Pays = nullptr;
    TXiVille* Villes = nullptr;
    TXiCoordonnees* Adresses = nullptr;
    TXiCoordonneesMemoire* AdressesMemoire = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiLieux)

namespace {

class Lieux : public ::testing::Test {
protected:
    void SetUp() override { FBase = TBaseXi::Creer<TBaseEssaiLieux>(); }

    uint32_t Departement(const String& ACode) {
        TypeDepartement d{};
        d.Code = ACode;
        return FBase->Departements->CreerArticle(d);
    }
    uint32_t Ville(const String& ALibelle, uint32_t ADepartement) {
        TypeVille v{};
        v.Libelle = ALibelle;
        v.NumeroDepartement = ADepartement;
        return FBase->Villes->CreerArticle(v);
    }
    uint32_t Pays(const String& ANom, const String& ANationalite, const String& ACode = u"") {
        TypePays p{0, ACode, ANom, ANationalite};
        return FBase->Pays->CreerArticle(p);
    }
    uint32_t Adresse(uint32_t AVille, uint32_t ADepartement = 0, uint32_t APays = 0) {
        TypeCoordonnees a{};
        FBase->Adresses->InitialiserArticle(&a);
        a.NumeroVille = AVille;
        a.NumeroDepartement = ADepartement;
        a.NumeroPays = APays;
        return FBase->Adresses->CreerArticle(a);
    }

    std::unique_ptr<TBaseEssaiLieux> FBase;
};

TEST(LieuxCodes, ADepartmentsCodeIsTrimmedInCapitalsAndNumbersOnThreeDigits) {
    const struct {
        const char16_t* Texte;
        const char16_t* Code;
    } cas[] = {
        {u" 5 ", u"005"}, {u"75", u"075"}, {u"075", u"075"}, {u"974", u"974"}, {u"2a", u"2A"},
        {u"\t2b\n", u"2B"}, {u"", u""},    {u"   ", u""},    {u"-1", u"-1"},  {u"1234", u"1234"},
    };
    for (const auto& c : cas) EXPECT_EQ(TXiDepartement::NormaliserCode(c.Texte), c.Code) << ToUtf8(c.Texte);
}

TEST_F(Lieux, DepartmentsAreFoundByCodeAndOneCodeIsHeldOnce) {
    const uint32_t paris = Departement(u"075");
    const uint32_t corse = Departement(u"2A");
    EXPECT_THROW(Departement(u"075"), EExceptionCreationImpossible);
    EXPECT_EQ(FBase->Departements->ChercherParCodeDepuisTexte(u"75"), paris);
    EXPECT_EQ(FBase->Departements->ChercherParCodeDepuisTexte(u" 2a"), corse);
    EXPECT_EQ(FBase->Departements->ChercherParCode(u"2a"), corse);
    EXPECT_EQ(FBase->Departements->ChercherParCode(u"75"), 0u);
    EXPECT_EQ(FBase->Departements->CodeDeDepartement(corse), u"2A");
    EXPECT_EQ(FBase->Departements->CodeDeDepartement(corse + 5), u"");
}

TEST_F(Lieux, CountriesShareCodesButNotNamesNorNationalities) {
    const uint32_t france = Pays(u"France", u"française", u"FR");
    const uint32_t etats = Pays(u"États-Unis", u"", u"US");
    Pays(u"Réunion", u"réunionnaise", u"FR");
    EXPECT_THROW(Pays(u"FRANCE", u"autre"), EExceptionCreationImpossible);
    EXPECT_THROW(Pays(u"Autre", u"Française"), EExceptionCreationImpossible);
    EXPECT_THROW(Pays(u"Sans nationalité", u""), EExceptionCreationImpossible);

    EXPECT_EQ(FBase->Pays->ChercherParNom(u"france"), france);
    EXPECT_EQ(FBase->Pays->ChercherParNom(u"Etats-Unis"), 0u);
    EXPECT_EQ(FBase->Pays->ChercherParNom(u" etats-unis ", true), etats);
    EXPECT_EQ(FBase->Pays->ChercherParNom(u"Etats", true), 0u);
    EXPECT_EQ(FBase->Pays->ChercherParNationalite(u"FRANCAISE", true), france);
    EXPECT_EQ(FBase->Pays->ChercherParNationalite(u"francaise"), 0u);
    EXPECT_EQ(FBase->Pays->ChercherParNationalite(u"Française"), france);
    EXPECT_EQ(FBase->Pays->CodeDePays(etats), u"US");
    EXPECT_EQ(FBase->Pays->CodeDePays(0), u"");
}

TEST_F(Lieux, ATownNameIsUniqueWithinItsDepartmentAndFoundTolerantlyWhenUnambiguous) {
    const uint32_t eure = Departement(u"027");
    const uint32_t loire = Departement(u"042");
    const uint32_t evreux = Ville(u"Évreux", eure);
    const uint32_t saintEtienneLoire = Ville(u"Saint-Étienne", loire);
    const uint32_t saintEtienneEure = Ville(u"saint-étienne", eure);
    const uint32_t sansDepartement = Ville(u"Papeete", 0);
    EXPECT_THROW(Ville(u"ÉVREUX", eure), EExceptionCreationImpossible);
    EXPECT_THROW(Ville(u"Papeete", 0), EExceptionCreationImpossible);

    EXPECT_EQ(FBase->Villes->ChercherParLibelleEtDepartement(u"SAINT-ÉTIENNE", loire), saintEtienneLoire);
    EXPECT_EQ(FBase->Villes->ChercherParLibelleEtDepartement(u"Saint-Étienne", eure), saintEtienneEure);
    EXPECT_EQ(FBase->Villes->ChercherParLibelleEtDepartement(u"Saint-Étienne", 0), 0u);
    // Two towns bear the name: ambiguous.
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"Saint-Etienne", false), 0u);
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"evreux ", false), evreux);
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"Evreux", true), 0u);
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"PAPEETE", true), sansDepartement);
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"Paris", false), 0u);

    EXPECT_EQ(FBase->Villes->NumerosParDepartement(eure), (std::vector<uint32_t>{evreux, saintEtienneEure}));
    EXPECT_EQ(FBase->Villes->LibelleDeVille(evreux), u"Évreux");
    EXPECT_EQ(FBase->Villes->LibelleDeVille(99), u"");
    EXPECT_EQ(FBase->Villes->CodeDepartementDeVille(saintEtienneLoire), u"042");
    EXPECT_EQ(FBase->Villes->CodeDepartementDeVille(sansDepartement), u"");
    EXPECT_EQ(FBase->Villes->CodeDepartementDeVille(99), u"");
    EXPECT_THROW(FBase->Departements->Supprimer(loire), EExceptionReferencementArticleSurSuppression);
}

// A town typed with a straight apostrophe is found from a name pasted with a typographic one,
// and the reverse, among towns whose names share the start up to the apostrophe; two towns that
// differ only by their apostrophes make the name ambiguous.
TEST_F(Lieux, ATownIsFoundTolerantlyWhicheverApostropheItIsWrittenWith) {
    const uint32_t valDeMarne = Departement(u"094");
    const uint32_t nord = Departement(u"059");
    Ville(u"L\u2019Abergement-Clémenciat", 0);
    const uint32_t lHay = Ville(u"L'Haÿ-les-Roses", valDeMarne);
    const uint32_t ascq = Ville(u"Villeneuve-d\u2019Ascq", nord);
    Ville(u"Villeneuve-d\u2019Amont", 0);
    Ville(u"Villeneuve-d'Aval", 0);
    const struct {
        const char16_t* Libelle;
        uint32_t Ville;
    } cas[] = {
        {u"L\u2019Haÿ-les-Roses", lHay}, {u"l\u2019hay-les-roses ", lHay}, {u"L'Hay-les-Roses", lHay},
        {u"Villeneuve-d'Ascq", ascq},   {u"VILLENEUVE-D\u2019ASCQ", ascq}, {u"Villeneuve-d\u2018Ascq", ascq},
        {u"Villeneuve-dAscq", 0},       {u"L\u2019Haÿ", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(FBase->Villes->ChercherParLibelle(c.Libelle, false), c.Ville) << ToUtf8(c.Libelle);
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"L\u2019Haÿ-les-Roses", true), 0u);

    Ville(u"L\u2019Haÿ-les-Roses", 0);
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"L'Haÿ-les-Roses", false), 0u);
    EXPECT_EQ(FBase->Villes->ChercherParLibelle(u"L\u2019Haÿ-les-Roses", false), 0u);
}

TEST_F(Lieux, ANewAddressAllowsPaperMailOnlyAndAMemoryAddressNothing) {
    TypeCoordonnees a{};
    a.SMSAutorise = a.EmailAutorise = a.AdressePrivee = true;
    a.NumeroVille = 3;
    a.Email = u"x@y.z";
    FBase->Adresses->InitialiserArticle(&a);
    EXPECT_TRUE(a.CourrierPapierAutorise);
    EXPECT_FALSE(a.SMSAutorise || a.EmailAutorise || a.AdressePrivee);
    EXPECT_EQ(a.NumeroVille + a.NumeroDepartement + a.NumeroPays, 0u);
    EXPECT_EQ(a.Email, u"");
    EXPECT_EQ(a.TelephonePortable, TypeTelephonePortable{});

    TypeCoordonnees m{};
    m.CourrierPapierAutorise = true;
    FBase->AdressesMemoire->InitialiserArticle(&m);
    EXPECT_FALSE(m.CourrierPapierAutorise || m.SMSAutorise || m.EmailAutorise || m.AdressePrivee);
}

TEST_F(Lieux, AnAddressGivesItsTownsDepartmentWhenItHasNone) {
    const uint32_t eure = Departement(u"027");
    const uint32_t loire = Departement(u"042");
    const uint32_t evreux = Ville(u"Évreux", eure);
    const uint32_t france = Pays(u"France", u"française");

    const uint32_t parVille = Adresse(evreux);
    const uint32_t propre = Adresse(evreux, loire, france);
    const uint32_t sansLieu = Adresse(0);
    EXPECT_EQ(FBase->Adresses->NumeroDepartementDeCoordonnees(parVille), eure);
    EXPECT_EQ(FBase->Adresses->NumeroDepartementDeCoordonnees(propre), loire);
    EXPECT_EQ(FBase->Adresses->NumeroDepartementDeCoordonnees(sansLieu), 0u);
    EXPECT_THROW(FBase->Adresses->NumeroDepartementDeCoordonnees(99), EExceptionArticleInexistant);
    EXPECT_EQ(FBase->Adresses->NumeroVilleDeCoordonnees(propre), evreux);
    EXPECT_EQ(FBase->Adresses->NumeroVilleDeCoordonnees(99), 0u);

    EXPECT_EQ(FBase->Adresses->NumerosParVille(evreux), (std::vector<uint32_t>{parVille, propre}));
    EXPECT_EQ(FBase->Adresses->NumerosParDepartement(loire), std::vector<uint32_t>{propre});
    EXPECT_EQ(FBase->Adresses->NumerosParPays(france), std::vector<uint32_t>{propre});

    // Places in use are not deleted; a missing place is refused.
    EXPECT_THROW(FBase->Villes->Supprimer(evreux), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase->Pays->Supprimer(france), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Adresse(evreux + 10), EExceptionReferencementInvalide);
}

TEST_F(Lieux, MemoryAddressesMayShareAnIdentAndPointIntoThePlaces) {
    const uint32_t eure = Departement(u"027");
    const uint32_t evreux = Ville(u"Évreux", eure);
    TypeCoordonnees m{};
    m.Ident = 7;
    m.NumeroVille = evreux;
    const uint32_t premiere = FBase->AdressesMemoire->CreerArticleSansControle(m);
    const uint32_t seconde = FBase->AdressesMemoire->CreerArticleSansControle(m);
    ASSERT_NE(premiere, 0u);
    ASSERT_NE(seconde, 0u);
    EXPECT_EQ(FBase->AdressesMemoire->NumerosParVille(evreux), (std::vector<uint32_t>{premiere, seconde}));
    EXPECT_EQ(FBase->AdressesMemoire->NumerosParPays(0), (std::vector<uint32_t>{premiere, seconde}));
    EXPECT_THROW(FBase->Villes->Supprimer(evreux), EExceptionReferencementArticleSurSuppression);
    m.NumeroPays = 5;
    EXPECT_THROW(FBase->AdressesMemoire->CreerArticle(m), EExceptionReferencementInvalide);
}

TEST_F(Lieux, AnEmptyTableOfTheSameClassKeepsWhatTheTableReceived) {
    std::unique_ptr<TXiClientServeur_> villes(FBase->Villes->CreerTableVide());
    EXPECT_EQ(static_cast<TXiVille*>(villes.get())->Departements(), FBase->Departements);
    std::unique_ptr<TXiClientServeur_> adresses(FBase->Adresses->CreerTableVide());
    EXPECT_EQ(static_cast<TXiCoordonnees*>(adresses.get())->Lieux().Villes, FBase->Villes);
    std::unique_ptr<TXiClientServeur_> memoire(FBase->AdressesMemoire->CreerTableVide());
    EXPECT_EQ(static_cast<TXiCoordonneesMemoire*>(memoire.get())->ModeIndexIdent(), modeNonUnique);
}

} // namespace
