// The tables of the orientation of pupils in a new base: the predefined templates, natures
// and sectors with their protections and layouts, the recognisers of their labels, the
// integrity checks of the nomenclature, the pupils' items and the links, and the finders
// whose order matters.

#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/orientation/TableBrv_ModeleOrientation.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using N = TypeOrigineCreationNature;

class Orientation : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }

    uint32_t Login(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
        login.Login.DeChaine(Format(u"orientation%d", int32_t(++FLogins)));
        return B->XiAuthentifiant()->CreerArticle(login);
    }
    uint32_t Eleve(const String& ANom) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = Login(GConnex_Eleves, GAut_Brivel);
        e.NumeroAuthentifiantENT = Login(GConnex_Eleves, GAut_ENT);
        return B->XiEleve()->CreerArticle(e);
    }
    uint32_t Etablissement(const String& ANom) {
        TypeEtablissement e;
        B->XiEtablissement()->InitialiserArticle(&e);
        e.Nom = ANom;
        return B->XiEtablissement()->CreerArticle(e);
    }
    uint32_t OrientationDe(const String& ALibelle) {
        TypeOrientation o{0, ALibelle, CycleLong};
        return B->XiOrientation()->CreerArticle(o);
    }
    uint32_t Specialite(uint32_t AOrientation, const String& ALibelle, uint32_t ASecteur = 0) {
        TypeSpecialite s{0, ALibelle, AOrientation, ASecteur, u"S" + ALibelle};
        return B->XiSpecialite()->CreerArticle(s);
    }
    uint32_t Option(const String& A1, const String& A2 = String(), const String& A3 = String()) {
        TypeOption o{0, A1, A2, A3};
        return B->XiOption()->CreerArticle(o);
    }
    uint32_t Item(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre) {
        TypeOrientationEleve o;
        B->XiOrientationEleve()->InitialiserArticle(&o);
        o.NumeroEleve = AEleve;
        o.GenreOrientation = AGenre;
        o.Ordre = AOrdre;
        return B->XiOrientationEleve()->CreerArticle(o);
    }
    uint32_t SpecialiteOption(uint32_t ASpecialite, uint32_t AOption) {
        TypeRelationSpecialiteOption r{0, ASpecialite, AOption};
        return B->XiRelationSpecialiteOption()->CreerArticle(r);
    }
    uint32_t OrientationNiveau(uint32_t ANiveau, uint32_t AOrientation, uint32_t ANature) {
        TypeRelationOrientationNiveau r{0, ANiveau, AOrientation, ANature};
        return B->XiRelationOrientationNiveau()->CreerArticle(r);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    int32_t FLogins = 0;
};

TEST_F(Orientation, PredefinedTemplatesAndNaturesRefuseChangeUserRowsAndSectorsDoNot) {
    TXiModeleOrientation* modeles = B->XiModeleOrientation();
    TXiNature* natures = B->XiNature();
    TXiSecteurDActivite* secteurs = B->XiSecteurDActivite();
    // A second run finds every predefined row again.
    const std::vector<uint32_t> predefinis = modeles->TrouverOuCreerModelesPredefinis(false);
    const std::vector<uint32_t> naturesPredefinies = natures->TrouverOuCreerNaturesPredefinies(false);
    const std::vector<uint32_t> secteursPredefinis = secteurs->TrouverOuCreerSecteursPredefinis(false);
    EXPECT_EQ(modeles->NombreArticles(), 5u);
    EXPECT_EQ(natures->NombreArticles(), 5u);
    EXPECT_EQ(secteurs->NombreArticles(), 5u);
    EXPECT_EQ(modeles->GetArticle(predefinis[4], 2)->Contenu().Libelle, u"Filles/Garçons");
    EXPECT_EQ(natures->NatureDeLibelle(u"Réorientation"), naturesPredefinies[3]);
    EXPECT_EQ(natures->NatureDOrigine(N::OCN_Pre_VieActive), naturesPredefinies[4]);
    EXPECT_EQ(secteurs->ChercherParLibelle(u"Ens. techn. hôtelier"), secteursPredefinis[2]);

    TypeModeleOrientation m;
    modeles->InitialiserArticle(&m);
    m.Libelle = u"Mes colonnes";
    const uint32_t modeleUtilisateur = modeles->CreerArticle(m);
    TypeNature n{0, N::OCN_Utilisateur, u"Seconde chance", 9};
    const uint32_t natureUtilisateur = natures->CreerArticle(n);

    struct {
        const char* Cas;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Modifiable;
    } const cas[] = {
        {"template Standard", modeles, predefinis[0], false},
        {"template CSP", modeles, predefinis[1], false},
        {"template Filles/Garçons", modeles, predefinis[4], false},
        {"user template", modeles, modeleUtilisateur, true},
        {"missing template", modeles, 999, false},
        {"nature Passage", natures, naturesPredefinies[1], false},
        {"nature Vie active", natures, naturesPredefinies[4], false},
        {"user nature", natures, natureUtilisateur, true},
        {"missing nature", natures, 999, false},
        {"predefined sector", secteurs, secteursPredefinis[1], true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Modifiable);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Modifiable);
    }

    // A second row of a predefined origin is refused.
    n.Libelle = u"Passage anticipé";
    n.OrigineCreation = N::OCN_Pre_Passage;
    EXPECT_THROW(natures->CreerArticle(n), EExceptionCreationImpossible);
}

TEST_F(Orientation, TemplatesShowTheirColumnsInTheirOwnLayouts) {
    TXiModeleOrientation* modeles = B->XiModeleOrientation();
    TypeModeleOrientation nouveau;
    modeles->InitialiserArticle(&nouveau);
    EXPECT_EQ(nouveau.OrigineCreation, OCMO_Utilisateur);
    for (uint8_t c = 0; c < 15; ++c) {
        const auto colonne = TypeColonneStatOrientationClasse(c);
        EXPECT_EQ(nouveau.TabRangCol[colonne], c + 1u);
        EXPECT_TRUE(nouveau.TabVisibleCol[colonne]);
    }
    EXPECT_EQ(nouveau.TabLargeurCol[ColStatOrientationClasseSexe][TailleCol640X480], 30);
    EXPECT_EQ(nouveau.TabLargeurCol[ColStatOrientationClasseNature][TailleCol1152X864], 82);
    EXPECT_EQ(nouveau.TabLargeurCol[ColStatOrientationClasseNature][TailleColImp], 82);
    EXPECT_EQ(nouveau.TabLargeurCol[ColStatOrientationClasseCycle][TailleCol1024X768], 85);
    EXPECT_EQ(nouveau.TabLargeurCol[ColStatOrientationClasseOrigine][TailleColExp], 60);
    EXPECT_EQ(TitresColonnesStatOrientation[ColStatOrientationClasseEtablissementOrigine],
              String(u"Dernier étab fréq"));

    struct {
        TypeOrigineCreationModeleOrientation Origine;
        TypeColonneStatOrientationClasse Premiere, Derniere;
    } const cas[] = {
        {OCMO_Pre_Standard, ColStatOrientationClasseNiveau, ColStatOrientationClasseOrigine},
        {OCMO_Pre_CSP, ColStatOrientationClasseCSP, ColStatOrientationClasseOrigine},
        {OCMO_Pre_Secteur, ColStatOrientationClasseSecteurDActivite, ColStatOrientationClasseOrigine},
        {OCMO_Pre_EtablissementOrigine, ColStatOrientationClasseEtablissementOrigine,
         ColStatOrientationClasseCycle},
        {OCMO_Pre_FillesGarcons, ColStatOrientationClasseSexe, ColStatOrientationClasseOrigine},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Origine));
        const TypeModeleOrientation& m =
            modeles->GetArticle(modeles->ModeleDOrigine(c.Origine), 2)->Contenu();
        EXPECT_EQ(m.TabRangCol[c.Premiere], 1u);
        EXPECT_EQ(m.TabRangCol[c.Derniere], 15u);
        // Each rank once.
        uint32_t rangs = 0;
        for (uint32_t r : m.TabRangCol) rangs |= 1u << r;
        EXPECT_EQ(rangs, 0xFFFEu);
        EXPECT_EQ(m.TabLargeurCol, LargeursParDefautColonnesStatOrientation);
    }
    const TypeModeleOrientation& csp =
        modeles->GetArticle(modeles->ModeleDOrigine(OCMO_Pre_CSP), 2)->Contenu();
    EXPECT_EQ(csp.TabRangCol[ColStatOrientationClasseNature], 2u);
    EXPECT_EQ(csp.TabRangCol[ColStatOrientationClasseNiveau], 5u);
}

// User templates under predefined labels in a base that has no predefined template yet.
TEST(OrientationBaseNeuve, UserTemplatesUnderPredefinedLabelsAreTakenOrLeft) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TXiModeleOrientation* modeles = base->XiModeleOrientation();
    auto utilisateur = [&](const char16_t* ALibelle) {
        TypeModeleOrientation m;
        modeles->InitialiserArticle(&m);
        m.Libelle = ALibelle;
        m.TabVisibleCol[ColStatOrientationClasseZone] = false;
        m.TabLargeurCol[ColStatOrientationClasseZone][TailleCol640X480] = 7;
        m.TabRangCol[ColStatOrientationClasseNiveau] = 2;
        m.TabRangCol[ColStatOrientationClasseClasse] = 1;
        return modeles->CreerArticle(m);
    };
    const uint32_t standard = utilisateur(u"Standard");
    const uint32_t secteur = utilisateur(u"Secteur");
    const uint32_t fillesGarcons = utilisateur(u"Filles/Garçons");

    // Only looking changes nothing.
    modeles->TrouverOuCreerModelesPredefinis(true);
    EXPECT_EQ(modeles->NombreArticles(), 3u);
    EXPECT_TRUE(modeles->EstModeleUtilisateur(secteur));

    const std::vector<uint32_t> predefinis = modeles->TrouverOuCreerModelesPredefinis(false);
    EXPECT_EQ(predefinis[0], standard);
    EXPECT_EQ(predefinis[2], secteur);
    EXPECT_EQ(predefinis[4], 0u);
    EXPECT_TRUE(modeles->EstModeleUtilisateur(fillesGarcons));
    EXPECT_EQ(modeles->ModeleDOrigine(OCMO_Pre_FillesGarcons), 0u);
    EXPECT_EQ(modeles->NombreArticles(), 5u); // CSP and "Etablissement d'origine" made

    // "Standard" shows every column at the default widths, in its own ranks.
    const TypeModeleOrientation& s = modeles->GetArticle(standard, 2)->Contenu();
    EXPECT_EQ(s.OrigineCreation, OCMO_Pre_Standard);
    EXPECT_TRUE(s.TabVisibleCol[ColStatOrientationClasseZone]);
    EXPECT_EQ(s.TabLargeurCol, LargeursParDefautColonnesStatOrientation);
    EXPECT_EQ(s.TabRangCol[ColStatOrientationClasseClasse], 1u);
    // "Secteur" keeps its columns.
    const TypeModeleOrientation& t = modeles->GetArticle(secteur, 2)->Contenu();
    EXPECT_EQ(t.OrigineCreation, OCMO_Pre_Secteur);
    EXPECT_FALSE(t.TabVisibleCol[ColStatOrientationClasseZone]);
    EXPECT_EQ(t.TabLargeurCol[ColStatOrientationClasseZone][TailleCol640X480], 7);
    EXPECT_EQ(t.TabRangCol[ColStatOrientationClasseClasse], 1u);
}

TEST(OrientationLibelles, RecognisersGiveThePredefinedOriginOfALabel) {
    struct {
        const char16_t* Libelle;
        TypeOrigineCreationModeleOrientation Modele;
        TypeOrigineCreationNature Nature;
        TypeOrigineCreationSecteurDActivite Secteur;
    } const cas[] = {
        {u" csp ", OCMO_Pre_CSP, N::OCN_Utilisateur, OCSDA_Utilisateur},
        {u"\tSTANDARD", OCMO_Pre_Standard, N::OCN_Utilisateur, OCSDA_Utilisateur},
        {u"CSP 1", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Utilisateur},
        {u"Filles/Garçons", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Utilisateur},
        {u"Etablissement d'origine", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Utilisateur},
        {u"VIE ACTIVE", OCMO_Utilisateur, N::OCN_Pre_VieActive, OCSDA_Utilisateur},
        {u"Vie-active", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Utilisateur},
        {u" réorientation ", OCMO_Utilisateur, N::OCN_Pre_ReOrientation, OCSDA_Utilisateur},
        {u"ENS. GÉNÉRAL", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Expl_EnsGeneral},
        {u"Ens. general", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Utilisateur},
        {u"ens. techn. tertiaire  ", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Expl_EnsTechTertiaire},
        {u"", OCMO_Utilisateur, N::OCN_Utilisateur, OCSDA_Utilisateur},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Libelle));
        EXPECT_EQ(TXiModeleOrientation::OrigineDeLibelleModeleOrientation(c.Libelle), c.Modele);
        EXPECT_EQ(TXiNature::OrigineDeLibelleNature(c.Libelle), c.Nature);
        EXPECT_EQ(TXiSecteurDActivite::OrigineDeLibelleSecteurDActivite(c.Libelle), c.Secteur);
    }
}

TEST_F(Orientation, TheChecksTieTheTablesTogether) {
    const uint32_t bac = OrientationDe(u"Bac pro");
    const uint32_t cap = OrientationDe(u"CAP");
    const uint32_t vente =
        Specialite(bac, u"Vente", B->XiSecteurDActivite()->SecteurDOrigine(OCSDA_Expl_EnsTechTertiaire));
    const uint32_t latin = Option(u"Latin", u"LV2", u"");
    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t lycee = Etablissement(u"Lycée Curie");
    const uint32_t paire = SpecialiteOption(vente, latin);
    const uint32_t niveau = B->XiNiveau()->Niveau3EME();
    ASSERT_NE(niveau, 0u);
    Item(eleve, CO_DemandeFamilleT2, 1);

    enum TIssue { Accepte, ReferenceRefusee, CleRefusee };
    struct {
        const char* Cas;
        std::function<void()> Action;
        TIssue Issue;
    } const cas[] = {
        {"second orientation of one label", [&] { OrientationDe(u"CAP"); }, CleRefusee},
        {"speciality of a label again under one orientation", [&] { Specialite(bac, u"Vente"); }, CleRefusee},
        {"speciality of that label under another orientation", [&] { Specialite(cap, u"Vente"); }, Accepte},
        {"speciality without orientation", [&] { Specialite(0, u"Accueil"); }, ReferenceRefusee},
        {"speciality of a missing sector", [&] { Specialite(bac, u"Accueil", 99); }, ReferenceRefusee},
        {"option of the same three texts", [&] { Option(u"Latin", u"LV2", u""); }, CleRefusee},
        {"option differing by its third text", [&] { Option(u"Latin", u"LV2", u"Grec"); }, Accepte},
        {"second family request of the second term at rank 1", [&] { Item(eleve, CO_DemandeFamilleT2, 1); },
         CleRefusee},
        {"family request of the third term at rank 1", [&] { Item(eleve, CO_DemandeFamilleT3, 1); }, Accepte},
        {"council decision at rank 1", [&] { Item(eleve, CO_DecisionConseil, 1); }, Accepte},
        {"item without pupil", [&] { Item(0, CO_AvisConseil, 1); }, ReferenceRefusee},
        {"item naming a missing option",
         [&] {
             TypeOrientationEleve o;
             B->XiOrientationEleve()->InitialiserArticle(&o);
             o.NumeroEleve = eleve;
             o.GenreOrientation = CO_DecisionDefinitive;
             o.NumeroOption = 99;
             B->XiOrientationEleve()->CreerArticle(o);
         },
         ReferenceRefusee},
        {"second link of one speciality and option", [&] { SpecialiteOption(vente, latin); }, CleRefusee},
        {"the option under another speciality", [&] { SpecialiteOption(Specialite(cap, u"Cuisine"), latin); },
         Accepte},
        {"establishment link to a speciality-option pair",
         [&] {
             TypeRelationOptionEtablissement r{0, paire, lycee};
             B->XiRelationOptionEtablissement()->CreerArticle(r);
         },
         Accepte},
        {"establishment link to a missing speciality-option pair",
         [&] {
             TypeRelationOptionEtablissement r{0, 99, lycee};
             B->XiRelationOptionEtablissement()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"establishment link to a missing orientation",
         [&] {
             TypeRelationOrientationEtablissement r{0, 99, lycee};
             B->XiRelationOrientationEtablissement()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"speciality link without establishment",
         [&] {
             TypeRelationSpecialiteEtablissement r{0, vente, 0};
             B->XiRelationSpecialiteEtablissement()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"orientation-level link without nature", [&] { OrientationNiveau(niveau, bac, 0); }, Accepte},
        {"orientation-level link again with a nature",
         [&] { OrientationNiveau(niveau, bac, B->XiNature()->NatureDOrigine(N::OCN_Pre_Passage)); },
         CleRefusee},
        {"orientation-level link without level", [&] { OrientationNiveau(0, cap, 0); }, ReferenceRefusee},
        {"orientation-level link to a missing nature", [&] { OrientationNiveau(niveau, cap, 99); },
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

    // What links and items still name cannot go.
    EXPECT_THROW(B->XiRelationSpecialiteOption()->Supprimer(paire),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(B->XiEleve()->Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(B->XiOrientation()->Supprimer(bac), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(B->XiOption()->Supprimer(latin), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Orientation, FindersListInTheOrderOfTheirIndexes) {
    const uint32_t bac = OrientationDe(u"Bac pro");
    const uint32_t cap = OrientationDe(u"CAP");
    const uint32_t seconde = OrientationDe(u"Seconde GT");
    const uint32_t niveau = B->XiNiveau()->Niveau3EME();
    const uint32_t autreNiveau = B->XiNiveau()->Niveau2NDE();
    const uint32_t passage = B->XiNature()->NatureDOrigine(N::OCN_Pre_Passage);
    const uint32_t l3 = OrientationNiveau(niveau, seconde, passage);
    const uint32_t l1 = OrientationNiveau(niveau, bac, 0);
    OrientationNiveau(autreNiveau, cap, 0);
    const uint32_t l2 = OrientationNiveau(niveau, cap, passage);
    EXPECT_EQ(B->XiRelationOrientationNiveau()->NumerosOrientationsDeNiveau(niveau),
              (std::vector<uint32_t>{l1, l2, l3}));
    EXPECT_EQ(B->XiRelationOrientationNiveau()->NumerosRelationsDeNature(passage),
              (std::vector<uint32_t>{l3, l2}));

    const uint32_t eleve = Eleve(u"Martin");
    const uint32_t decision = Item(eleve, CO_DecisionConseil, 1);
    const uint32_t voeu2 = Item(eleve, CO_DemandeFamilleT2, 2);
    const uint32_t voeu1 = Item(eleve, CO_DemandeFamilleT2, 1);
    Item(Eleve(u"Durand"), CO_DemandeFamilleT2, 1);
    EXPECT_EQ(B->XiOrientationEleve()->OrientationsDeLEleve(eleve),
              (std::vector<uint32_t>{voeu1, voeu2, decision}));
    EXPECT_EQ(B->XiOrientationEleve()->NumeroDOrientationEleve(eleve, CO_DemandeFamilleT2, 2), voeu2);
    EXPECT_EQ(B->XiOrientationEleve()->NumeroDOrientationEleve(eleve, CO_DemandeFamilleT3, 2), 0u);

    const uint32_t vente = Specialite(bac, u"Vente");
    const uint32_t accueil = Specialite(bac, u"Accueil");
    Specialite(cap, u"Vente");
    EXPECT_EQ(B->XiSpecialite()->SpecialitesDeLOrientation(bac), (std::vector<uint32_t>{accueil, vente}));
    EXPECT_EQ(B->XiSpecialite()->ChercherSpecialite(bac, u"Vente"), vente);
    EXPECT_EQ(B->XiOrientation()->ChercherOrientation(u"CAP"), cap);

    const uint32_t latin = Option(u"Latin", u"LV2", u"Grec");
    EXPECT_EQ(B->XiOption()->ChercherOption(u"Latin", u"LV2", u"Grec"), latin);
    EXPECT_EQ(B->XiOption()->ChercherOption(u"Latin", u"LV2", u""), 0u);
    const uint32_t paire = SpecialiteOption(vente, latin);
    EXPECT_EQ(B->XiRelationSpecialiteOption()->RelationPourSpecialiteEtOption(vente, latin), paire);
    EXPECT_EQ(B->XiRelationSpecialiteOption()->RelationPourSpecialiteEtOption(accueil, latin), 0u);
}

} // namespace
