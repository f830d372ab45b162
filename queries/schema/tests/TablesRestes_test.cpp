// The remainders of the timetable and their reference lists in a new base: the family genre
// lookups, the protection of the reserved and predefined rows, the integrity checks, the
// subject constraints' mirrors, the violation rows' stored form and the forecast service tree.

#include "data/persistence/SerialiseurParametre.h"
#include "data/persistence/tests/OctetsEssai.h"
#include "data/xi/SetupBaseXi.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/text/ChainesRessources.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using TNumerosRestes = std::vector<uint32_t>;

class TablesRestes : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }

    uint32_t NouvelleClasse(const String& ANom) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        B->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
        return B->XiClasse()->CreerArticle(c);
    }
    uint32_t NouvelleMatiere(const String& ALibelle) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.Code = ALibelle;
        return B->XiMatiere()->CreerArticle(m);
    }
    uint32_t NouveauProfesseur(const String& ANom) {
        TypeProfesseur p;
        B->XiProfesseur()->InitialiserArticle(&p);
        p.Nom = ANom;
        TypeContraintesProfesseur contraintes;
        B->XiContraintesProfesseur()->InitialiserArticle(&contraintes);
        p.NumeroContraintes = B->XiContraintesProfesseur()->CreerArticle(contraintes);
        for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                    std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                    std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
            TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
            login.Login.DeChaine(Format(u"restes%d", int32_t(++FLogins)));
            p.*champ = B->XiAuthentifiant()->CreerArticle(login);
        }
        return B->XiProfesseur()->CreerArticle(p);
    }
    uint32_t Cours() {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        return B->XiCours()->CreerArticle(c);
    }
    uint32_t Contrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                        TypeIncompatibiliteMatiereClasse AIncompatibilite) {
        TypeContrainteMatiereClasse c;
        B->XiContrainteMatiereClasse()->InitialiserArticle(&c);
        c.NumeroClasse = AClasse;
        c.NumeroMatiere1 = AMatiere1;
        c.NumeroMatiere2 = AMatiere2;
        c.Incompatibilite = AIncompatibilite;
        return B->XiContrainteMatiereClasse()->CreerArticle(c);
    }
    uint32_t Violation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AContrainte = 0) {
        TypeViolation v{};
        v.FIdentite.FGenreRessource = AGenre;
        v.FIdentite.FNumeroRessource = ARessource;
        v.FIdentite.FPlage = pvJournee;
        v.FIdentite.FNumeroContrainteMatiere = AContrainte;
        return B->XiViolation()->CreerArticle(v);
    }
    uint32_t LabelDuCours(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
        TypeRelationCoursEtiquette r{0, ACours, AEtiquette, ASemaine};
        return B->XiRelationCoursEtiquette()->CreerArticle(r);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    int32_t FLogins = 0;
};

TEST_F(TablesRestes, TheFamilyKindsNameTheirElementTables) {
    const struct {
        TypeGenreFamille Genre;
        TXiClientServeur_* Table;
    } cas[] = {
        {FAM_Aucun, nullptr},           {FAM_Classe, B->XiClasse()},       {FAM_Eleve, B->XiEleve()},
        {FAM_Matiere, B->XiMatiere()},  {FAM_Professeur, B->XiProfesseur()}, {FAM_Groupe, B->XiGroupe()},
        {FAM_Salle, B->XiSalle()},      {FAM_Cours, B->XiCours()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.Genre)));
        EXPECT_EQ(B->GetTableFamille(c.Genre), c.Table);
        const TClass attendue = c.Table ? c.Table->ClassType() : nullptr;
        EXPECT_EQ(TBaseXiBrv::ClasseTableFamille(c.Genre), attendue);
        // The high bit of the value is not read.
        EXPECT_EQ(TBaseXiBrv::ClasseTableFamille(TypeGenreFamille(0x80 | c.Genre)), attendue);
    }
    EXPECT_EQ(TBaseXiBrv::ClasseTableFamille(TypeGenreFamille(8)), nullptr);

    // An element is checked in the table of its kind; FAM_Aucun has none to check against.
    TXiFamille& familles = *B->XiFamille();
    TypeFamille famille{0, u"Options", {FAM_Salle, FAM_Classe}};
    const uint32_t options = familles.CreerArticle(famille);
    TypeSousFamille sousFamille{0, u"Langues", options};
    const uint32_t langues = B->XiSousFamille()->CreerArticle(sousFamille);
    const uint32_t classe = NouvelleClasse(u"6A");
    TypeRelationFamille relation{0, classe, options, langues, FAM_Classe};
    EXPECT_NE(B->XiRelationFamille()->CreerArticle(relation), 0u);
    EXPECT_THROW(B->XiRelationFamille()->CreerArticle(relation), EExceptionCreationImpossible);
    relation.GenreFamilleElement = FAM_Salle;
    relation.NumeroElement = 999;
    EXPECT_THROW(B->XiRelationFamille()->CreerArticle(relation), EExceptionReferencementInvalide);
    relation.GenreFamilleElement = FAM_Aucun;
    EXPECT_NE(B->XiRelationFamille()->CreerArticle(relation), 0u);
}

TEST_F(TablesRestes, FamiliesAreFoundByKindAndRank) {
    TXiFamille& familles = *B->XiFamille();
    auto famille = [&](const String& ANom, TypeGenresFamille AGenres) {
        TypeFamille f{0, ANom, AGenres};
        return familles.CreerArticle(f);
    };
    const uint32_t c = famille(u"C", {FAM_Salle});
    const uint32_t a = famille(u"A", {FAM_Salle});
    const uint32_t b = famille(u"B", {FAM_Classe});
    const uint32_t sans = famille(u"D", {});
    EXPECT_EQ(familles.ChercherFamilleParNom(u"D"), sans);
    EXPECT_EQ(familles.FamillesDuGenre(FAM_Salle), (TNumerosRestes{a, c}));
    EXPECT_EQ(familles.FamillesDuGenre(FAM_Classe), (TNumerosRestes{b}));
    EXPECT_EQ(familles.NombreFamillesDuGenre(FAM_Aucun), 0u);
    EXPECT_EQ(familles.FamilleDeRang(2, FAM_Salle), c);
    EXPECT_EQ(familles.FamilleDeRang(1, FAM_Salle), a);
    EXPECT_EQ(familles.FamilleDeRang(3, FAM_Salle), 0u);
    EXPECT_EQ(familles.FamilleDeRang(0, FAM_Salle), 0u);
    EXPECT_EQ(familles.GenresDeLaFamille(999), TypeGenresFamille{FAM_Aucun});
    EXPECT_EQ(familles.GenresDeLaFamille(sans), TypeGenresFamille{});
}

TEST_F(TablesRestes, ReservedRowsAreProtectedAndPredefinedOnesAreFree) {
    TXiPoleDisciplinaire& poles = *B->XiPoleDisciplinaire();
    TXiRelationAssouplissementMatiereRessource& relaxations = *B->XiRelationAssouplissementMatiereRessource();
    TXiMention& mentions = *B->XiMention();
    EXPECT_EQ(poles.NombreArticles(), 4u);
    EXPECT_EQ(mentions.NombreArticles(), 4u);
    EXPECT_EQ(relaxations.NombreArticles(), 1u);

    TypeRelationAssouplissementMatiereRessource relaxation;
    relaxations.InitialiserArticle(&relaxation);
    relaxation.Diagnostic = DiagAucun;
    relaxation.GenreRessource = Classe;
    relaxation.NumeroRessource = NouvelleClasse(u"6A");
    relaxation.NumeroMatiere = NouvelleMatiere(u"Anglais");
    const uint32_t utilisateur = relaxations.CreerArticle(relaxation);

    auto pole = [&](TypeOrigineCreationPoleDisciplinaire AOrigine) { return ChercherParOrigine(poles.IndexOrigine, AOrigine); };
    const struct {
        const char* Ligne;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Modifiable;
        bool Supprimable;
    } cas[] = {
        {"empty pole", &poles, poles.NumeroPoleVide(), false, false},
        {"artistic pole", &poles, pole(OCPD_Expl_Artistique), true, true},
        {"literary pole", &poles, pole(OCPD_Expl_Litteraire), true, true},
        {"scientific pole", &poles, pole(OCPD_Expl_Scientifique), true, true},
        {"empty relaxation", &relaxations, relaxations.NumeroRelationVide(), false, false},
        {"a relaxation", &relaxations, utilisateur, false, true},
        {"congratulations", &mentions, mentions.MentionDOrigine(OCMent_Expl_Felicitations), true, true},
        {"encouragement", &mentions, mentions.MentionDOrigine(OCMent_Expl_Encouragements), true, true},
        {"work warning", &mentions, mentions.MentionDOrigine(OCMent_Expl_AvertissementDeTravail), true, true},
        {"conduct warning", &mentions, mentions.MentionDOrigine(OCMent_Expl_AvertissementDeConduite), true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Ligne);
        ASSERT_TRUE(c.Table->Existe(c.Numero));
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Modifiable);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Supprimable);
    }

    // The empty relaxation is the one of the empty class and subject, and there is one only.
    TypeRelationAssouplissementMatiereRessource vide;
    relaxations.LireArticle(relaxations.NumeroRelationVide(), vide);
    EXPECT_TRUE(relaxations.EstRelationVide(vide));
    vide.GenreRessource = Groupe;
    EXPECT_FALSE(relaxations.EstRelationVide(vide));
    relaxation.OrigineCreation = OCRAMR_Vide;
    relaxation.NumeroMatiere = NouvelleMatiere(u"Latin");
    EXPECT_THROW(relaxations.CreerArticle(relaxation), EExceptionCreationImpossible);

    // Found again, nothing is made twice.
    InitialiserArticlesEssai(*B);
    EXPECT_EQ(poles.NombreArticles(), 4u);
    EXPECT_EQ(mentions.NombreArticles(), 4u);
    EXPECT_EQ(relaxations.NombreArticles(), 2u);

    // Emptied, the tables forget their reserved rows: every row is then free.
    poles.Vider();
    relaxations.Vider();
    EXPECT_EQ(poles.NumeroPoleVide(), 0u);
    EXPECT_EQ(relaxations.NumeroRelationVide(), 0u);
    EXPECT_EQ(relaxations.RelationDOrigine(OCRAMR_Vide), 0u);
    TypePoleDisciplinaire p{0, OCPD_Utilisateur, u"", 0};
    const uint32_t sansLibelle = poles.CreerArticle(p);
    EXPECT_TRUE(poles.EstSupprimable(sansLibelle));
}

TEST(TablesRestesMentions, ALabelGivesItsPredefinedOriginWholeAndIgnoringCase) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationMention Origine;
    } cas[] = {
        {u"Félicitations", OCMent_Expl_Felicitations},
        {u"FÉLICITATIONS", OCMent_Expl_Felicitations},
        {u"félicitations", OCMent_Expl_Felicitations},
        {u"Félicitations ", OCMent_Utilisateur},
        {u"avertissement de conduite", OCMent_Expl_AvertissementDeConduite},
        {u"Avertissement", OCMent_Utilisateur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiMention::OrigineDeLibelleMention(c.Libelle), c.Origine);
    }
}

TEST_F(TablesRestes, APredefinedMentionMayBeRenamedAndIsFoundByItsOrigin) {
    TXiMention& mentions = *B->XiMention();
    const uint32_t felicitations = mentions.MentionDOrigine(OCMent_Expl_Felicitations);
    TypeMention m;
    mentions.LireArticle(felicitations, m);
    m.Libelle = u"Bravo";
    mentions.ModifierArticle(felicitations, m);
    InitialiserArticlesEssai(*B);
    EXPECT_EQ(mentions.NombreArticles(), 4u);
    EXPECT_EQ(mentions.MentionDOrigine(OCMent_Expl_Felicitations), felicitations);
    EXPECT_FALSE(mentions.EstSupprimable(99));
    // A second mention of a predefined origin is refused.
    TypeMention autre{0, u"Félicitations", OCMent_Expl_Felicitations};
    EXPECT_THROW(mentions.CreerArticle(autre), EExceptionCreationImpossible);
}

TEST_F(TablesRestes, ReservedNumbersFollowTheTransactions) {
    TXiPoleDisciplinaire& poles = *B->XiPoleDisciplinaire();
    const uint32_t vide = poles.NumeroPoleVide();
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionTables(B, transaction);
    poles.SetNumeroPoleVide(0);
    TSetupBaseXi::AnnulerTransactionTables(transaction);
    EXPECT_EQ(poles.NumeroPoleVide(), vide);
}

TEST_F(TablesRestes, ReservedArticlesAndDuplicatesAreRefused) {
    enum TypeIssue { Accepte, ReferenceRefusee, CleRefusee };
    const uint32_t classe = NouvelleClasse(u"5B");
    const uint32_t francais = NouvelleMatiere(u"Français");
    const uint32_t maths = NouvelleMatiere(u"Maths");
    const uint32_t professeur = NouveauProfesseur(u"Martin");
    const uint32_t cours = Cours();
    const uint32_t etiquette = 1;
    const uint32_t autreEtiquette = 2;
    LabelDuCours(cours, etiquette, 3);
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssue Issue;
    } cas[] = {
        {"violation of a class", [&] { Violation(Classe, classe); }, Accepte},
        {"violation of the empty class", [&] { Violation(Classe, B->XiClasse()->NumeroClasseVide()); },
         ReferenceRefusee},
        {"violation of the empty class part",
         [&] { Violation(PartieDivision, B->XiPartieDeClasse()->NumeroPartieVide()); }, ReferenceRefusee},
        {"violation of the reserved teacher",
         [&] { Violation(Professeur, B->XiProfesseur()->NumeroProfesseurReserve()); }, ReferenceRefusee},
        {"violation of the empty room", [&] { Violation(Salle, B->XiSalle()->NumeroSalleVide()); },
         ReferenceRefusee},
        {"violation of the empty group", [&] { Violation(Groupe, B->XiGroupe()->NumeroGroupeVide()); }, Accepte},
        {"violation of a missing teacher", [&] { Violation(Professeur, 999); }, ReferenceRefusee},
        {"violation of a missing subject constraint", [&] { Violation(Classe, classe, 999); }, ReferenceRefusee},
        {"subject constraint without class", [&] { Contrainte(0, francais, maths, MemeJournee); }, Accepte},
        {"subject constraint on the empty class",
         [&] { Contrainte(B->XiClasse()->NumeroClasseVide(), francais, maths, MemeJournee); }, ReferenceRefusee},
        {"subject constraint on the empty subject",
         [&] { Contrainte(classe, francais, B->XiMatiere()->NumeroMatiereVide(), MemeJournee); }, ReferenceRefusee},
        {"subject constraint twice", [&] { Contrainte(0, francais, maths, MemeJournee); }, CleRefusee},
        {"subject constraint with the subjects swapped", [&] { Contrainte(0, maths, francais, MemeJournee); },
         Accepte},
        {"second label for a course and week", [&] { LabelDuCours(cours, autreEtiquette, 3); }, CleRefusee},
        {"label in another week", [&] { LabelDuCours(cours, autreEtiquette, 4); }, Accepte},
        {"teacher in an establishment",
         [&] {
             TypeRelationProfesseurEtablissementVS r{0, professeur, 1};
             B->XiRelationProfesseurEtablissementVS()->CreerArticle(r);
         },
         Accepte},
        {"teacher twice in an establishment",
         [&] {
             TypeRelationProfesseurEtablissementVS r{0, professeur, 1};
             B->XiRelationProfesseurEtablissementVS()->CreerArticle(r);
         },
         CleRefusee},
        {"reserved teacher in an establishment",
         [&] {
             TypeRelationProfesseurEtablissementVS r{0, B->XiProfesseur()->NumeroProfesseurReserve(), 1};
             B->XiRelationProfesseurEtablissementVS()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"course link without father course",
         [&] {
             TypeRelationViolationCours r{};
             r.FNumeroCours = cours;
             r.FNumeroViolation = 1;
             B->XiRelationViolationCours()->CreerArticle(r);
         },
         ReferenceRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case Accepte:
            EXPECT_NO_THROW(c.Action());
            break;
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        }
    }
}

TEST_F(TablesRestes, AViolationIsOneIdentity) {
    const uint32_t classe = NouvelleClasse(u"4C");
    const uint32_t contrainte = Contrainte(classe, NouvelleMatiere(u"Anglais"), NouvelleMatiere(u"Allemand"), MemeJournee);
    const uint32_t v1 = Violation(Classe, classe);
    const uint32_t v2 = Violation(Classe, classe, contrainte);
    EXPECT_NE(v1, v2);
    EXPECT_THROW(Violation(Classe, classe, contrainte), EExceptionCreationImpossible);
    EXPECT_EQ(B->XiViolation()->NumerosViolationsDeRessource(Classe, classe), (TNumerosRestes{v1, v2}));
    EXPECT_EQ(B->XiViolation()->NumerosViolationsDeContrainteMatiere(contrainte), (TNumerosRestes{v2}));

    // A course that is only the father of another course's link is concerned all the same.
    const uint32_t fils = Cours();
    const uint32_t pere = Cours();
    TypeRelationViolationCours lien{};
    lien.FNumeroCours = fils;
    lien.FNumeroCoursPere = pere;
    lien.FNumeroViolation = v1;
    B->XiRelationViolationCours()->CreerArticle(lien);
    lien.FContribution.FNumeroCompliceEsclave = pere;
    B->XiRelationViolationCours()->CreerArticle(lien);
    EXPECT_THROW(B->XiRelationViolationCours()->CreerArticle(lien), EExceptionCreationImpossible);
    EXPECT_TRUE(B->XiRelationViolationCours()->CoursConcerneParViolation(pere));
    EXPECT_FALSE(B->XiRelationViolationCours()->CoursConcerneParViolation(Cours()));
}

// A quantity is its 21 bytes in one block, whatever alternative it holds.
TEST(TablesRestesOctets, AContributionIsWrittenWithItsQuantityAsOneBlock) {
    TypeContributionViolation contribution{};
    contribution.FNumeroCompliceEsclave = 7;
    contribution.FNumeroPereDeCompliceEsclave = 9;
    contribution.FDomaineContribue.AjouterSemaine(2);
    contribution.FQuantiteContribuee.SetDemiJours(0, {1, -1, 2});
    contribution.FQuantiteContribuee.SetDemiJours(6, {3, 4, 5});

    auto serialiseur = CreerSerialiseurParametre<TypeContributionViolation>();
    auto conteneur = serialiseur->CreerConteneur(u"Contribution");
    *static_cast<TypeContributionViolation*>(conteneur->Valeur()) = contribution;
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    serialiseur->ConteneurVersFormateur(conteneur.get(), &f, true);
    const TBytes attendu = net_essai::Octets()
                               .U32(7)
                               .U32(9)
                               .U64(1u << 2)
                               .U8(1)
                               .U8(0xFF)
                               .U8(2)
                               .Zeros(15)
                               .U8(3)
                               .U8(4)
                               .U8(5);
    EXPECT_EQ(net_essai::Contenu(flux), attendu);

    flux.SetPosition(0);
    auto relu = serialiseur->CreerConteneur(u"Relu");
    serialiseur->FormateurVersConteneur(relu.get(), &f, true);
    const auto& lu = *static_cast<TypeContributionViolation*>(relu->Valeur());
    EXPECT_EQ(lu.FQuantiteContribuee, contribution.FQuantiteContribuee);
    EXPECT_EQ(lu.FQuantiteContribuee.DemiJours(6).TotalSoir, 5);
}

// A violation row keeps its 52 weekly quantities byte for byte, each in its 21 bytes.
TEST(TablesRestesOctets, AViolationRowKeepsItsWeeklyQuantities) {
    TypeViolation violation{};
    violation.Ident = 5;
    violation.FIdentite = {Salle, 3, 1, 4, pvMatin, TypeDiagnostic(2), 8};
    for (uint32_t semaine = 0; semaine < NombreSemainesViolation; ++semaine)
        for (size_t i = 0; i < TypeQuantiteViolation::Taille; ++i)
            violation.FQuantiteHebdo[semaine].Octets[i] = uint8_t(semaine * 21 + i);
    violation.FNbComplicesHebdo[51] = -1;
    violation.FDureeDP = 6;

    auto serialiseur = CreerSerialiseurParametre<TypeViolation>();
    auto conteneur = serialiseur->CreerConteneur(u"Violation");
    *static_cast<TypeViolation*>(conteneur->Valeur()) = violation;
    TMemoryStream flux;
    TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false);
    serialiseur->ConteneurVersFormateur(conteneur.get(), &f, true);
    const TBytes octets = net_essai::Contenu(flux);
    // Ident, the identity field by field, the weeks, the quantities, the accomplices, the range.
    const TBytes identite = net_essai::Octets().U32(5).U8(Salle).U32(3).U8(1).U8(4).U8(pvMatin).U8(2).U32(8);
    ASSERT_EQ(octets.size(), identite.size() + 8 + 52 * 21 + 52 * 4 + 8);
    EXPECT_TRUE(std::equal(identite.begin(), identite.end(), octets.begin()));
    const size_t debutQuantites = identite.size() + 8;
    for (size_t i = 0; i < 52 * 21; ++i) ASSERT_EQ(octets[debutQuantites + i], uint8_t(i)) << i;

    flux.SetPosition(0);
    auto relu = serialiseur->CreerConteneur(u"Relue");
    serialiseur->FormateurVersConteneur(relu.get(), &f, true);
    const auto& lue = *static_cast<TypeViolation*>(relu->Valeur());
    EXPECT_EQ(std::memcmp(lue.FQuantiteHebdo, violation.FQuantiteHebdo, sizeof violation.FQuantiteHebdo), 0);
    EXPECT_EQ(lue.FNbComplicesHebdo[51], -1);
    EXPECT_EQ(ComparerIdentitesViolations(&lue.FIdentite, &violation.FIdentite), 0);
}

TEST(TablesRestesContraintes, KindsStackByTheirRule) {
    const struct {
        TypeIncompatibiliteMatiereClasse A, B;
        bool Cumulables;
    } cas[] = {
        {OrdreHebdo, SuccessionImposee, true},  {SuccessionImposee, OrdreHebdo, true},
        {SuccessionImposee, DeuxJours, true},   {DeuxJours, SuccessionImposee, true},
        {OrdreHebdo, MemeJournee, false},       {MemeJournee, OrdreHebdo, false},
        {MaxHJournee, MaxHDemiJournee, false},  {MaxHDemiJournee, MaxHJournee, false},
        {MemeDemiJournee, MaxHJournee, false},  {MemeDemiJournee, MemeJournee, true},
        {SuccessionInterdite, MaxHDemiJournee, false}, {MemeJournee, Rien, true},
        {Rien, MemeJournee, false},             {MemeJournee, MemeJournee, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.A) + u", " + GetEnumName(c.B)));
        EXPECT_EQ(IncompatibilitesCumulables(c.A, c.B), c.Cumulables);
    }
    // The delays' labels; the five that are not empty are resource strings a language module
    // translates.
    EXPECT_EQ(LibellesCourtsSuccessionImposee[gsiAucune], u"");
    EXPECT_EQ(LibellesCourtsSuccessionImposee[gsiDemiJournee], u"1/2 jou.");
    EXPECT_EQ(LibellesCourtsSuccessionImposee[gsiJplus1], u"1 jou.");
    EXPECT_EQ(LibellesLongsSuccessionImposee[gsiAucune], u"Aucun");
    EXPECT_EQ(LibellesLongsSuccessionImposee[gsiDemiJournee], u"demi-journée successive");
    EXPECT_EQ(LibellesLongsSuccessionImposee[gsiJplus1], u"journée successive");
    const std::string listing = ListingDrcProgramme();
    for (const char* nom : {"RS_SuccessionDemiJourneeCourt", "RS_SuccessionJourneeCourt", "RS_SuccessionAucune",
                            "RS_SuccessionDemiJourneeLong", "RS_SuccessionJourneeLong"})
        EXPECT_NE(listing.find(std::string("#define Type_IncompatibiliteMatiereClasse_") + nom + " "),
                  std::string::npos)
            << nom;
}

TEST_F(TablesRestes, AnUnorientedConstraintIsFoundWithItsSubjectsSwapped) {
    TXiContrainteMatiereClasse& contraintes = *B->XiContrainteMatiereClasse();
    const uint32_t classe = NouvelleClasse(u"3D");
    const uint32_t a = NouvelleMatiere(u"Physique");
    const uint32_t b = NouvelleMatiere(u"Chimie");
    const uint32_t memeJournee = Contrainte(classe, a, b, MemeJournee);
    Contrainte(classe, a, b, OrdreHebdo);
    const uint32_t ordreInverse = Contrainte(classe, b, a, OrdreHebdo);
    const uint32_t seule = Contrainte(classe, a, a, MaxHJournee);
    const struct {
        const char* Cas;
        uint32_t M1, M2;
        TypeIncompatibiliteMatiereClasse Genre;
        uint32_t Miroir;
    } cas[] = {
        {"same day, swapped", b, a, MemeJournee, memeJournee},
        {"same day, as created", a, b, MemeJournee, 0},
        {"weekly order has none though the reverse exists", a, b, OrdreHebdo, 0},
        {"one subject with itself", a, a, MaxHJournee, 0},
        {"another class", b, a, DeuxJours, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeContrainteMatiereClasse contrainte{0, classe, c.M1, c.M2, c.Genre, 0, gsiAucune};
        uint32_t numero = 99;
        EXPECT_EQ(contraintes.ExisteContrainteSymetrique(contrainte, numero), c.Miroir != 0);
        EXPECT_EQ(numero, c.Miroir);
    }
    EXPECT_NE(ordreInverse, 0u);
    // A subject first of some constraints and second of others is listed once per constraint.
    const TNumerosRestes deA = contraintes.ContraintesDeLaMatiere(a);
    EXPECT_EQ(deA, (TNumerosRestes{memeJournee, memeJournee + 1, ordreInverse, seule}));
    EXPECT_TRUE(contraintes.ExisteContrainte(classe, b, a, OrdreHebdo));
    EXPECT_FALSE(contraintes.ExisteContrainte(0, b, a, OrdreHebdo));
}

TEST_F(TablesRestes, ALabelIsUniqueOverWeeksOnlyWhenEveryWeekCarriesIt) {
    const uint32_t cours = Cours();
    LabelDuCours(cours, 1, 3);
    LabelDuCours(cours, 1, 4);
    LabelDuCours(cours, 2, 6);
    const struct {
        const char* Cas;
        std::initializer_list<uint32_t> Semaines;
        uint32_t Etiquette;
    } cas[] = {
        {"weeks 3 and 4", {3, 4}, 1},
        {"week 5 unlabelled", {3, 4, 5}, 0},
        {"two labels", {3, 6}, 0},
        {"no week", {}, 0},
        {"week 0 is never visited", {0, 6}, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TypeDomaine domaine;
        for (uint32_t s : c.Semaines) domaine.AjouterSemaine(s);
        uint32_t etiquette = 99;
        EXPECT_EQ(B->XiRelationCoursEtiquette()->EtiquetteUniqueSurDomaine(cours, domaine, etiquette),
                  c.Etiquette != 0);
        EXPECT_EQ(etiquette, c.Etiquette);
    }

    // Unlabelled weeks of the vector keep their values.
    std::vector<uint32_t> vecteur(52, 7);
    TypeDomaine tout;
    tout.AjouterIntervalle(1, 52);
    B->XiRelationCoursEtiquette()->EtiquettesParSemaine(vecteur, cours, tout);
    EXPECT_EQ(vecteur[2], 1u);
    EXPECT_EQ(vecteur[4], 7u);
    EXPECT_EQ(vecteur[5], 2u);
}

TEST_F(TablesRestes, AResourceWithoutPreferencesHasTheDefaultOnes) {
    TXiPrefsOptim& prefs = *B->XiPrefsOptim();
    const uint32_t professeur = NouveauProfesseur(u"Durand");
    TypePrefsOptim lu;
    prefs.PreferencesDeRessource(Professeur, professeur, lu);
    EXPECT_EQ(lu.Preference, paoAucune);
    EXPECT_EQ(lu.NbTrous, 2);
    EXPECT_EQ(lu.NumeroRessource, professeur);
    lu.Preference = paoMatin;
    const uint32_t numero = prefs.CreerArticle(lu);
    TypePrefsOptim relu;
    prefs.PreferencesDeRessource(Professeur, professeur, relu);
    EXPECT_EQ(relu.Preference, paoMatin);
    EXPECT_EQ(prefs.PrefsDeRessource(professeur, Professeur), (TNumerosRestes{numero}));
    EXPECT_THROW(prefs.CreerArticle(lu), EExceptionCreationImpossible);
}

class ServicesPrevisionnels : public TablesRestes {
protected:
    uint32_t Service(bool AEstPere, bool AManuel = false, double ADureeClasse = 0) {
        if (FClassePrev == 0) {
            TypeClassePrev c{0, u"2nde", 0};
            FClassePrev = B->XiClassePrev()->CreerArticle(c);
            FMatiere = NouvelleMatiere(u"SVT");
        }
        TypeServicePrevisionnel s;
        B->XiServicePrevisionnel()->InitialiserArticle(&s);
        s.EstPere = AEstPere;
        s.CreationManuelle = AManuel;
        s.DureeClasse = TypeDuree(ADureeClasse);
        s.NumeroClassePrev = FClassePrev;
        s.NumeroMatiere = FMatiere;
        return B->XiServicePrevisionnel()->CreerArticle(s);
    }
    void Lier(uint32_t APere, uint32_t AFils) {
        TypeRelationServicesPrevisionnels r{0, APere, AFils};
        B->XiRelationServicesPrevisionnels()->CreerArticle(r);
    }
    TNumerosRestes Fils(uint32_t AService, bool ARecursif) {
        TypeEnsembleCardinal fils;
        B->XiRelationServicesPrevisionnels()->ServicesFils(AService, ARecursif, fils);
        return fils.GetItems();
    }

    uint32_t FClassePrev = 0;
    uint32_t FMatiere = 0;
};

TEST_F(ServicesPrevisionnels, TheWalkDownGathersDescendantsAndEndsOnACycle) {
    const uint32_t s1 = Service(true), s2 = Service(true), s3 = Service(false), s4 = Service(false);
    Lier(s1, s2);
    Lier(s2, s4);
    Lier(s1, s3);
    EXPECT_EQ(Fils(s1, false), (TNumerosRestes{s2, s3}));
    EXPECT_EQ(Fils(s1, true), (TNumerosRestes{s2, s3, s4}));
    EXPECT_EQ(Fils(s4, true), TNumerosRestes{});
    // A second father is refused.
    EXPECT_THROW(Lier(s3, s4), EExceptionCreationImpossible);
    EXPECT_EQ(B->XiRelationServicesPrevisionnels()->ServicePere(s4), s2);

    // Cycles of two and three services, as a base file can carry them.
    const uint32_t a = Service(true), b = Service(true);
    Lier(a, b);
    Lier(b, a);
    EXPECT_EQ(Fils(a, true), (TNumerosRestes{a, b}));
    const uint32_t c = Service(true), d = Service(true), e = Service(true);
    Lier(c, d);
    Lier(d, e);
    Lier(e, c);
    EXPECT_EQ(Fils(d, true), (TNumerosRestes{c, d, e}));
    EXPECT_EQ(Fils(d, false), (TNumerosRestes{e}));
}

TEST_F(ServicesPrevisionnels, ChildrenDurationsCountTheLeavesOfAnActiveFather) {
    TXiRelationServicesPrevisionnels& relations = *B->XiRelationServicesPrevisionnels();
    const uint32_t pere = Service(true);
    const uint32_t manuel = Service(false, true, 2.0);
    const uint32_t automatique = Service(false, false, 1.5);
    const uint32_t sousPere = Service(true, false, 4.0);
    Lier(pere, manuel);
    Lier(pere, automatique);
    Lier(pere, sousPere);
    EXPECT_EQ(double(relations.DureeDesFils(pere, 0)), 3.5);
    EXPECT_EQ(double(relations.DureeDesFils(pere, 3)), 0.0);
    uint32_t fils = 99;
    EXPECT_TRUE(relations.PremierFilsAutomatiqueAvecDuree(pere, 0, fils));
    EXPECT_EQ(fils, automatique);
    EXPECT_FALSE(relations.PremierFilsAutomatiqueAvecDuree(pere, 1, fils));
    EXPECT_EQ(fils, 0u);
    EXPECT_FALSE(relations.EstPereSansFilsManuel(pere));
    EXPECT_TRUE(relations.EstPereSansFilsManuel(Service(true)));
    EXPECT_FALSE(relations.EstPereSansFilsManuel(automatique));

    // A grouping counts nothing.
    TypeServicePrevisionnel regroupement;
    B->XiServicePrevisionnel()->LireArticle(pere, regroupement);
    regroupement.EstRegroupement = true;
    B->XiServicePrevisionnel()->ModifierArticle(pere, regroupement);
    EXPECT_EQ(double(relations.DureeDesFils(pere, 0)), 0.0);
}

} // namespace
