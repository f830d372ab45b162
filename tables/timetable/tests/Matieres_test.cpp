// Subjects, subject groups, sub-subjects and super-subjects in a base of their tables, with the
// empty subject made as a new base makes it.

#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/xi/BaseXi.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiMatieres : public TBaseXi {
    TLX_CLASS(TBaseEssaiMatieres, TBaseXi)
public:
    TBaseEssaiMatieres() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Piliers = new TXiPilierDeCompetence);
        AjouterTable(Disciplines = new TXiDiscipline(nullptr));
        AjouterTable(MetaMatieres = new TXiMetaMatiere(Piliers));
        AjouterTable(Matieres = new TXiMatiere(&Previsionnel, Disciplines, MetaMatieres));
        AjouterTable(SousMatieres = new TXiSousMatiere(Matieres));
        AjouterTable(SurMatieres = new TXiSurMatiere);
    }

    TParametresPrevisionnel Previsionnel;
    TXiPilierDeCompetence* Piliers = nullptr;
    TXiDiscipline* Disciplines = nullptr;
    TXiMetaMatiere* MetaMatieres = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiSousMatiere* SousMatieres = nullptr;
    TXiSurMatiere* SurMatieres = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiMatieres)

namespace {

using TNumerosMatieres = std::vector<uint32_t>;

class Matieres : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseEssaiMatieres>();
        TParametresPrevisionnel::TValeurs valeurs;
        valeurs.NombreElevesParGroupeParDefaut = 12;
        FBase->Previsionnel.Charger(valeurs);
        Vide = FBase->Matieres->TrouverOuCreerMatiereVide(false);
    }

    uint32_t Matiere(const String& ALibelle, const String& ACode, uint32_t AMetaMatiere = 0,
                     uint32_t ADiscipline = 0) {
        TypeMatiere matiere;
        FBase->Matieres->InitialiserArticle(&matiere);
        matiere.Libelle = ALibelle;
        matiere.Code = ACode;
        matiere.NumeroMetaMatiere = AMetaMatiere;
        matiere.NumeroDiscipline = ADiscipline;
        return FBase->Matieres->CreerArticle(matiere);
    }
    uint32_t MetaMatiere(const String& ALibelle,
                         TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur, uint32_t APilier = 0) {
        TypeMetaMatiere groupe;
        FBase->MetaMatieres->InitialiserArticle(&groupe);
        groupe.Libelle = ALibelle;
        groupe.OrigineCreation = AOrigine;
        groupe.NumeroPilierDeCompetence = APilier;
        return FBase->MetaMatieres->CreerArticle(groupe);
    }
    uint32_t SousMatiere(uint32_t AMere, const String& ALibelle) {
        TypeSousMatiere sousMatiere{};
        sousMatiere.NumeroMatiereMere = AMere;
        sousMatiere.Libelle = ALibelle;
        return FBase->SousMatieres->CreerArticle(sousMatiere);
    }

    std::unique_ptr<TBaseEssaiMatieres> FBase;
    uint32_t Vide = 0;
};

TEST_F(Matieres, TheEmptySubjectIsMadeOnceWithTheDefaultsAndIsFixed) {
    TXiMatiere* matieres = FBase->Matieres;
    ASSERT_NE(Vide, 0u);
    EXPECT_EQ(matieres->NumeroMatiereVide(), Vide);
    EXPECT_EQ(matieres->TrouverOuCreerMatiereVide(false), Vide);
    EXPECT_EQ(matieres->NombreArticles(), 1);
    TypeMatiere vide;
    matieres->LireArticle(Vide, vide);
    EXPECT_EQ(vide.CouleurMatiere, TColor(12632256));
    EXPECT_EQ(vide.EffectifParGroupe, 12u);
    EXPECT_TRUE(TXiMatiere::EstMatiereVide(vide));

    EXPECT_FALSE(matieres->EstModifiable(Vide));
    EXPECT_FALSE(matieres->EstSupprimable(Vide));
    const uint32_t francais = Matiere(u"Français", u"FR");
    EXPECT_TRUE(matieres->EstModifiable(francais));
    EXPECT_TRUE(matieres->EstSupprimable(francais));

    // Emptied, the table forgets it; only looking, it is found again but not made.
    matieres->Vider();
    EXPECT_EQ(matieres->NumeroMatiereVide(), 0u);
    EXPECT_EQ(matieres->TrouverOuCreerMatiereVide(true), 0u);
    EXPECT_EQ(matieres->NombreArticles(), 0);
    const uint32_t nouvelle = matieres->TrouverOuCreerMatiereVide(false);
    TXiMatiere copie(&FBase->Previsionnel, FBase->Disciplines, FBase->MetaMatieres);
    copie.ReprendreEtat(*matieres);
    EXPECT_EQ(copie.NumeroMatiereVide(), nouvelle);
}

TEST_F(Matieres, EstMatiereVideNeedsBothLabelAndCodeEmpty) {
    TypeMatiere matiere{};
    EXPECT_TRUE(TXiMatiere::EstMatiereVide(matiere));
    matiere.Code = u"X";
    EXPECT_FALSE(TXiMatiere::EstMatiereVide(matiere));
    matiere.Code.clear();
    matiere.Libelle = u"X";
    EXPECT_FALSE(TXiMatiere::EstMatiereVide(matiere));
}

TEST_F(Matieres, LabelAndCodeAreUniqueTogetherIgnoringCase) {
    const uint32_t anglais = Matiere(u"Anglais", u"ANG");
    EXPECT_THROW(Matiere(u"Anglais", u"ang"), EExceptionCreationImpossible);
    const uint32_t autre = Matiere(u"Anglais", u"AGL");
    EXPECT_NE(autre, anglais);
    EXPECT_EQ(FBase->Matieres->ChercherParLibelleEtCode(u"ANGLAIS", u"ang"), anglais);
    EXPECT_EQ(FBase->Matieres->ChercherParLibelleEtCode(u"Anglais", u"AGL"), autre);
    EXPECT_EQ(FBase->Matieres->ChercherParLibelleEtCode(u"Anglais", u"ALL"), 0u);
}

TEST_F(Matieres, SubjectsNameExistingGroupsAndDisciplinesAndAreListedByThem) {
    TypeDiscipline discipline{};
    discipline.Nom = u"L0422";
    const uint32_t langues = FBase->Disciplines->CreerArticle(discipline);
    const uint32_t lv1 = MetaMatiere(u"LV1");
    const uint32_t anglais = Matiere(u"Anglais", u"ANG", lv1, langues);
    const uint32_t allemand = Matiere(u"Allemand", u"ALL", 0, langues);
    EXPECT_THROW(Matiere(u"Espagnol", u"ESP", lv1 + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Matiere(u"Espagnol", u"ESP", 0, langues + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(FBase->MetaMatieres->Supprimer(lv1), EExceptionReferencementArticleSurSuppression);

    EXPECT_EQ(FBase->Matieres->NumerosMatieresDeLaDiscipline(langues), (TNumerosMatieres{anglais, allemand}));
    EXPECT_EQ(FBase->Matieres->NumerosMatieresDeLaMetaMatiere(lv1), TNumerosMatieres{anglais});
    EXPECT_TRUE(FBase->Matieres->EstMatiereLV1(anglais));
    EXPECT_FALSE(FBase->Matieres->EstMatiereLV1(allemand));
    EXPECT_FALSE(FBase->Matieres->EstMatiereLV1(0));
    EXPECT_EQ(FBase->Matieres->GetCode(anglais), u"ANG");
    EXPECT_EQ(FBase->Matieres->GetLibelle(anglais), u"Anglais");
    EXPECT_EQ(FBase->Matieres->GetNumeroMetaMatiere(anglais), lv1);
    // A missing subject reads as empty.
    EXPECT_EQ(FBase->Matieres->GetCode(anglais + 10), u"");
    EXPECT_EQ(FBase->Matieres->GetLibelle(anglais + 10), u"");
    EXPECT_EQ(FBase->Matieres->GetNumeroMetaMatiere(anglais + 10), 0u);
    EXPECT_FALSE(FBase->Matieres->GetEstLVE(anglais + 10));
}

TEST_F(Matieres, ANewGroupTakesItsDefaultsAndTheLanguageGroupsAreFoundByLabel) {
    TypeMetaMatiere groupe;
    FBase->MetaMatieres->InitialiserArticle(&groupe);
    EXPECT_EQ(groupe.OrigineCreation, OCMM_Utilisateur);
    EXPECT_EQ(groupe.Ordre, 4294967295u);
    EXPECT_TRUE(groupe.EstAffichee);
    EXPECT_EQ(groupe.CouleurMeta, TColor(65535));

    const uint32_t lv1 = MetaMatiere(u"lv1");
    const uint32_t lv2 = MetaMatiere(u"LV2");
    const uint32_t lv3Espace = MetaMatiere(u"LV 3");
    TXiMetaMatiere* groupes = FBase->MetaMatieres;
    EXPECT_TRUE(groupes->EstLV1(lv1));
    EXPECT_FALSE(groupes->EstLV1(lv2));
    EXPECT_TRUE(groupes->EstLV2(lv2));
    EXPECT_FALSE(groupes->EstLV3(lv3Espace));
    EXPECT_FALSE(groupes->EstLangueVivante(lv3Espace));
    EXPECT_TRUE(groupes->EstLangueVivante(lv2));
    EXPECT_FALSE(groupes->EstLV1(0));
    EXPECT_THROW(MetaMatiere(u"LV1"), EExceptionCreationImpossible);
}

TEST_F(Matieres, PredefinedGroupsAreUniquePerOriginAndFixed) {
    const uint32_t francais = MetaMatiere(u"Français", OCMM_Pre_Francais);
    const uint32_t arts = MetaMatiere(u"Histoire des arts", OCMM_Pre_HistoireDesArts);
    const uint32_t atelier = MetaMatiere(u"Atelier");
    const uint32_t atelier2 = MetaMatiere(u"Atelier 2");
    TXiMetaMatiere* groupes = FBase->MetaMatieres;
    EXPECT_THROW(MetaMatiere(u"Lettres", OCMM_Pre_Francais), EExceptionCreationImpossible);

    EXPECT_EQ(groupes->ChercherParOrigine(OCMM_Pre_Francais), francais);
    EXPECT_EQ(groupes->ChercherParOrigine(OCMM_Pre_HistoireDesArts), arts);
    EXPECT_EQ(groupes->ChercherParOrigine(OCMM_Pre_Latin), 0u);
    EXPECT_EQ(groupes->ChercherParOrigine(0), 0u);
    EXPECT_EQ(groupes->ChercherParOrigine(31), 0u);
    EXPECT_TRUE(groupes->EstHistoireDesArts(arts));
    EXPECT_FALSE(groupes->EstHistoireDesArts(francais));
    EXPECT_FALSE(groupes->EstHistoireDesArts(0));

    EXPECT_FALSE(groupes->EstModifiable(francais));
    EXPECT_FALSE(groupes->EstSupprimable(francais));
    EXPECT_FALSE(groupes->EstModifiable(atelier2 + 1)); // missing
    EXPECT_TRUE(groupes->EstModifiable(atelier));
    EXPECT_TRUE(groupes->EstSupprimable(atelier));
}

TEST_F(Matieres, GroupsAreFoundByLabelExactlyOrApproximately) {
    const uint32_t francais = MetaMatiere(u"Français");
    MetaMatiere(u"Francais avancé");
    TXiMetaMatiere* groupes = FBase->MetaMatieres;
    EXPECT_EQ(groupes->ChercherParLibelle(u"FRANÇAIS"), francais);
    EXPECT_EQ(groupes->ChercherParLibelleSansCasseNiAccents(u"  francais ", false), 0u);
    EXPECT_EQ(groupes->ChercherParLibelleSansCasseNiAccents(u"  francais ", true), francais);
    EXPECT_EQ(groupes->ChercherParLibelleSansCasseNiAccents(u"Franc", true), 0u);
    EXPECT_EQ(groupes->ChercherParLibelleSansCasseNiAccents(u"Physique", true), 0u);
    // An accented label finds the group written without its accents.
    const uint32_t civique = MetaMatiere(u"Education civique");
    EXPECT_EQ(groupes->ChercherParLibelleSansCasseNiAccents(u"Éducation civique", true), civique);
}

// A label pasted with a typographic apostrophe is the group typed with a straight one, and the
// reverse; a group beside it whose label shares the start up to the apostrophe is not taken
// for it.
TEST_F(Matieres, AnApproximateLabelMatchesEitherApostrophe) {
    TXiMetaMatiere* groupes = FBase->MetaMatieres;
    MetaMatiere(u"Histoire de l\u2019Afrique");
    const uint32_t art = MetaMatiere(u"Histoire de l'art");
    const uint32_t antiquite = MetaMatiere(u"Langues et cultures de l\u2019Antiquité");
    MetaMatiere(u"Langues et cultures de l\u2019Afrique");
    MetaMatiere(u"Langues et cultures de l'Europe");
    const struct {
        const char16_t* Libelle;
        uint32_t Groupe;
    } cas[] = {
        {u"Histoire de l\u2019art", art},
        {u"HISTOIRE DE L\u2019ART ", art},
        {u"Histoire de l'art", art},
        {u"Langues et cultures de l'Antiquite", antiquite},
        {u"Langues et cultures de l\u2019antiquité", antiquite},
        {u"Langues et cultures de l\u02BCAntiquité", antiquite},
        {u"Histoire de lart", 0},
        {u"Histoire de l\u2019arts", 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(groupes->ChercherParLibelleSansCasseNiAccents(c.Libelle, true), c.Groupe) << ToUtf8(c.Libelle);
}

TEST_F(Matieres, GroupsOfAPillarNameExistingPillars) {
    TypePilierDeCompetence pilier{};
    pilier.Code = u"MATH";
    const uint32_t maths = FBase->Piliers->CreerArticle(pilier);
    const uint32_t a = MetaMatiere(u"Mathématiques", OCMM_Pre_Mathematiques, maths);
    const uint32_t b = MetaMatiere(u"Calcul", OCMM_Utilisateur, maths);
    MetaMatiere(u"Dessin");
    EXPECT_THROW(MetaMatiere(u"Géométrie", OCMM_Utilisateur, maths + 1), EExceptionReferencementInvalide);
    EXPECT_EQ(FBase->MetaMatieres->NumerosMetaMatieresDuPilier(maths), (TNumerosMatieres{a, b}));
    EXPECT_THROW(FBase->Piliers->Supprimer(maths), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Matieres, SubSubjectsBelongToOneMotherAndAreUniqueInIt) {
    const uint32_t histoire = Matiere(u"Histoire", u"HIS");
    const uint32_t geo = Matiere(u"Géographie", u"GEO");
    EXPECT_THROW(SousMatiere(0, u"Antiquité"), EExceptionReferencementInvalide);
    EXPECT_THROW(SousMatiere(geo + 1, u"Antiquité"), EExceptionReferencementInvalide);
    const uint32_t moderne = SousMatiere(histoire, u"Moderne");
    const uint32_t antiquite = SousMatiere(histoire, u"Antiquité");
    EXPECT_THROW(SousMatiere(histoire, u"ANTIQUITÉ"), EExceptionCreationImpossible);
    const uint32_t antiquiteGeo = SousMatiere(geo, u"Antiquité");
    EXPECT_THROW(FBase->Matieres->Supprimer(histoire), EExceptionReferencementArticleSurSuppression);

    TXiSousMatiere* sousMatieres = FBase->SousMatieres;
    EXPECT_EQ(sousMatieres->NumerosSousMatieresDeLaMatiere(histoire), (TNumerosMatieres{antiquite, moderne}));
    EXPECT_EQ(sousMatieres->ChercherParLibelle(geo, u"antiquité"), antiquiteGeo);
    EXPECT_EQ(sousMatieres->ChercherParLibelle(histoire, u"Antiquite "), 0u);
    EXPECT_EQ(sousMatieres->ChercherParLibelleSansCasseNiAccents(histoire, u" antiquite", false), 0u);
    EXPECT_EQ(sousMatieres->ChercherParLibelleSansCasseNiAccents(histoire, u" antiquite", true), antiquite);
    EXPECT_EQ(sousMatieres->ChercherParLibelleSansCasseNiAccents(geo, u"Moderne", true), 0u);
    // The walk that passes the mother's last sub-subject reaches another mother's: no match.
    const uint32_t sciences = Matiere(u"Sciences", u"SCI");
    SousMatiere(sciences, u"Zoologie");
    EXPECT_EQ(sousMatieres->ChercherParLibelleSansCasseNiAccents(histoire, u"Zoologie", true), 0u);
    EXPECT_EQ(sousMatieres->GetNumeroMatiereMere(moderne), histoire);
    EXPECT_EQ(sousMatieres->GetNumeroMatiereMere(0), 0u);
    EXPECT_EQ(sousMatieres->GetLibelle(moderne), u"Moderne");
    EXPECT_EQ(sousMatieres->GetLibelle(moderne + 100), u"");
}

TEST_F(Matieres, SuperSubjectLabelsAreUnique) {
    TypeSurMatiere surMatiere{};
    surMatiere.Libelle = u"Pôle scientifique";
    const uint32_t pole = FBase->SurMatieres->CreerArticle(surMatiere);
    surMatiere.Libelle = u"PÔLE SCIENTIFIQUE";
    EXPECT_THROW(FBase->SurMatieres->CreerArticle(surMatiere), EExceptionCreationImpossible);
    EXPECT_EQ(FBase->SurMatieres->ChercherParLibelle(u"pôle scientifique"), pole);
}

} // namespace
