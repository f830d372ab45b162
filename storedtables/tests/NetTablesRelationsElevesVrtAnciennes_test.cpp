// The dated class and group memberships of the marks product's older bases.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_RelationsElevesVrtAnciennes.h"
#include "storedtables/tests/BasesLecturesAnciennesEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/LecteursAnciensCassesEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

TBytes MembreClasse(uint32_t AIdent, uint32_t AClasse, uint32_t AEleve, double ADebut, double AFin) {
    return OctetsEnregistrement(TypeNetRelationClasseEleveVRTAvant12_0_0{AIdent, AClasse, AEleve, ADebut, AFin});
}

std::vector<TypeRelationRessourceEleve> LiensDeClasse(TBaseXiBrvEssai& B) {
    std::vector<TypeRelationRessourceEleve> liens;
    for (uint32_t numero : *B.XiRelationRessourceEleve()) {
        const TypeRelationRessourceEleve lien = B.XiRelationRessourceEleve()->GetArticleExistant(numero)->Contenu();
        if (lien.GenreRessource == Classe) liens.push_back(lien);
    }
    return liens;
}

TEST(NetTablesRelationsElevesVrtAnciennes, RecordsHaveTheirExactBytes) {
    const TBytes classe = MembreClasse(1, 2, 3, 40000.5, 40100);
    EXPECT_EQ(classe.size(), 28u);
    EXPECT_EQ(classe, TBytes(Octets().U32(1).U32(2).U32(3).F64(40000.5).F64(40100)));
    const TBytes groupe = OctetsEnregistrement(TypeNetRelationGroupeEleveVRTAvantBrivel{4, 5, 6, -1.25, 40100});
    EXPECT_EQ(groupe.size(), 28u);
    EXPECT_EQ(groupe, TBytes(Octets().U32(4).U32(5).U32(6).F64(-1.25).F64(40100)));
}

TEST(NetTablesRelationsElevesVrtAnciennes, LayoutsByProductAndVersion) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const char* Classe;
    } cas[] = {
        {PVQ_VARENTA, {11, 9, 0, 0}, u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", "TNetRelationClasseEleveVRTAvant12_0_0"},
        {PVQ_VARENTA, {12, 0, 0, 0}, u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", "TNetRelationClasseEleveVRTAvantBrivel"},
        {PVQ_VARENTA, {19, 9, 0, 0}, u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", "TNetRelationClasseEleveVRTAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", "-"},
        {PVQ_TLX, {11, 0, 0, 0}, u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", "-"},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONGROUPEELEVEVRTAVANTBRIVEL", "TNetRelationGroupeEleveVRTAvantBrivel"},
        {PVQ_VARENTA, {19, 9, 0, 0}, u"RELATIONGROUPEELEVEVRTAVANTBRIVEL", "TNetRelationGroupeEleveVRTAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, u"RELATIONGROUPEELEVEVRTAVANTBRIVEL", "-"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"RELATIONGROUPEELEVEVRTAVANTBRIVEL", "-"},
    };
    for (const auto& k : cas)
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, k.Table), k.Classe)
            << ToUtf8(k.Table) << " " << ToUtf8(k.Version.EnChaine(u"."));
}

// Below 12 a membership naming a class or pupil moved to the past years brings it back under its
// old ident; the next membership finds it directly; a link of the same class, pupil and end date
// is made once; what cannot be had refuses the row with its message.
TEST(NetTablesRelationsElevesVrtAnciennes, PastClassesAndPupilsAreBroughtBack) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {11, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t quatrieme = liens_essai::ClasseLiens(B, u"4A");
    const uint32_t alix = liens_essai::EleveLiens(B, u"Alix");
    const uint32_t niveau = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    ASSERT_NE(niveau, 0u);
    TypeClasseHistorique passee{0, u"3B", niveau};
    const uint32_t classePassee = B.XiClasseHistorique()->CreerArticle(passee);
    TypeEleveHistorique ancien{0, u"Bo", u"Léa", TDateTime(38000), u""};
    const uint32_t elevePasse = B.XiEleveHistorique()->CreerArticle(ancien);
    TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
    auto* classes =
        dynamic_cast<TConvertisseurClasseHistorique*>(dictionnaire->Get(convertisseurs_historique::SSeparationClasse));
    auto* eleves =
        dynamic_cast<TConvertisseurEleveHistorique*>(dictionnaire->Get(convertisseurs_historique::SSeparationEleve));
    ASSERT_NE(classes, nullptr);
    ASSERT_NE(eleves, nullptr);
    classes->AjouterTranslationAvecIndicateur(50, B.XiClasseHistorique()->IdentDeNumero(classePassee), true);
    classes->AjouterNiveau(50, niveau);
    eleves->AjouterTranslationAvecIndicateur(60, B.XiEleveHistorique()->IdentDeNumero(elevePasse), true);
    eleves->AjouterInfos(60, {0, 0, 0, 0, true});
    const uint32_t identQuatrieme = B.XiClasse()->IdentDeNumero(quatrieme);
    const uint32_t identAlix = B.XiEleve()->IdentDeNumero(alix);

    const String rapport = Arbre(LireSection(c, u"RELATIONCLASSEELEVEVRTAVANTBRIVEL",
                                             Section({MembreClasse(1, 50, identAlix, 45000, 45100),
                                                      MembreClasse(2, 50, 60, 45010, 45090),
                                                      MembreClasse(3, identQuatrieme, identAlix, 45000, 45200),
                                                      MembreClasse(4, identQuatrieme, identAlix, 45050, 45200),
                                                      MembreClasse(5, 70, identAlix, 45000, 45100),
                                                      MembreClasse(6, identQuatrieme, 80, 45000, 45100)},
                                                     true))
                                     .get());
    EXPECT_NE(rapport.find(SRelationClasseEleveClasseInvalide), String::npos) << ToUtf8(rapport);
    EXPECT_NE(rapport.find(SRelationClasseEleveEleveInvalide), String::npos) << ToUtf8(rapport);

    // The class, under its old ident with its name, level and a constraint set; no longer past.
    const uint32_t revenue = B.XiClasse()->NumeroDeIdent(50);
    ASSERT_NE(revenue, 0u);
    const TypeClasse classe = B.XiClasse()->GetArticleExistant(revenue)->Contenu();
    EXPECT_EQ(classe.Nom, u"3B");
    EXPECT_EQ(classe.NumeroNiveau, niveau);
    EXPECT_NE(classe.NumeroContraintes, 0u);
    EXPECT_EQ(B.XiClasseHistorique()->NombreArticles(), 0u);
    EXPECT_EQ(classes->TranslaterAvecIndicateur(50).Nouveau, 50u);
    EXPECT_FALSE(classes->TranslaterAvecIndicateur(50).Indicateur);
    EXPECT_GE(B.XiClasse()->CompteurIdent(), 50u);

    // The pupil, under his old ident with his name, birth date and sex, and his two logins.
    const uint32_t revenu = B.XiEleve()->NumeroDeIdent(60);
    ASSERT_NE(revenu, 0u);
    const TypeEleve eleve = B.XiEleve()->GetArticleExistant(revenu)->Contenu();
    EXPECT_EQ(eleve.Nom, u"Bo");
    EXPECT_EQ(eleve.Prenom, u"Léa");
    EXPECT_EQ(double(eleve.InfoNaissance.Date), 38000);
    EXPECT_TRUE(eleve.InfoNaissance.Sexe);
    EXPECT_NE(eleve.NumeroAuthentifiant, 0u);
    EXPECT_NE(eleve.NumeroAuthentifiantENT, 0u);
    EXPECT_EQ(B.XiEleveHistorique()->NombreArticles(), 0u);
    EXPECT_FALSE(eleves->TranslaterAvecIndicateur(60).Indicateur);

    // Three links, with their dates; the duplicate of the third made nothing.
    const std::vector<TypeRelationRessourceEleve> liens = LiensDeClasse(B);
    ASSERT_EQ(liens.size(), 3u);
    auto lien = [&](uint32_t AClasse, uint32_t AEleve) -> const TypeRelationRessourceEleve* {
        for (const auto& l : liens)
            if (l.NumeroRessource == AClasse && l.NumeroEleve == AEleve) return &l;
        return nullptr;
    };
    ASSERT_NE(lien(revenue, alix), nullptr);
    EXPECT_EQ(double(lien(revenue, alix)->DateDebut), 45000);
    EXPECT_EQ(double(lien(revenue, alix)->DateFin), 45100);
    ASSERT_NE(lien(revenue, revenu), nullptr);
    ASSERT_NE(lien(quatrieme, alix), nullptr);
    EXPECT_EQ(double(lien(quatrieme, alix)->DateDebut), 45000);
    EXPECT_EQ(B.GetTableDeClasse<TXiRelationClasseEleveVrtAvantBrivel>()->NombreArticles(), 0u);
}

// From 12 nothing is brought back: an unknown class or pupil is reported and makes no link.
TEST(NetTablesRelationsElevesVrtAnciennes, LaterBasesReportUnknownClasses) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    const uint32_t quatrieme = liens_essai::ClasseLiens(B, u"4A");
    const uint32_t alix = liens_essai::EleveLiens(B, u"Alix");
    const uint32_t identQuatrieme = B.XiClasse()->IdentDeNumero(quatrieme);
    const uint32_t identAlix = B.XiEleve()->IdentDeNumero(alix);
    const String rapport = Arbre(LireSection(c, u"RELATIONCLASSEELEVEVRTAVANTBRIVEL",
                                             Section({MembreClasse(1, identQuatrieme, identAlix, 45000, 45100),
                                                      MembreClasse(2, 50, identAlix, 45000, 45100)},
                                                     true))
                                     .get());
    EXPECT_NE(rapport, u"nil");
    EXPECT_EQ(rapport.find(SRelationClasseEleveClasseInvalide), String::npos) << ToUtf8(rapport);
    const std::vector<TypeRelationRessourceEleve> liens = LiensDeClasse(B);
    ASSERT_EQ(liens.size(), 1u);
    EXPECT_EQ(liens[0].NumeroRessource, quatrieme);
    EXPECT_EQ(liens[0].NumeroEleve, alix);
}

TEST(NetTablesRelationsElevesVrtAnciennes, BrokenRecordsFailTheRead) {
    const stockes_essai::TypeLecteurAncienEssai lecteurs[] = {
        {"class memberships before 12", u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", {11, 0, 0, 0},
         MembreClasse(1, 2, 3, 0, 0), 0},
        {"class memberships before 20", u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", {19, 0, 0, 0},
         MembreClasse(1, 2, 3, 0, 0), 0},
        {"group memberships", u"RELATIONGROUPEELEVEVRTAVANTBRIVEL", {19, 0, 0, 0},
         OctetsEnregistrement(TypeNetRelationGroupeEleveVRTAvantBrivel{1, 2, 3, 0, 0}), 0},
    };
    stockes_essai::VerifierLecteursAnciensCassesEssai(PVQ_VARENTA, lecteurs);
}

// The older bases of the seeds: each section read by the layout its product and version choose,
// without failing (their rows name classes and pupils these bases do not hold).
TEST(NetTablesRelationsElevesVrtAnciennes, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLecturesAnciennes()) {
        SCOPED_TRACE(base.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, base.Produit,
                     TypeVersion({uint8_t(base.Version[0]), uint8_t(base.Version[1]), uint8_t(base.Version[2]),
                                  uint8_t(base.Version[3])}));
        for (const anciennes_essai::TypeSectionAncienne& s : base.Sections) {
            SCOPED_TRACE(s.Nom);
            const String nom = FromUtf8(s.Nom);
            TNetXi* net = c.Net->GetNetTableParNom(nom);
            ASSERT_NE(net, nullptr);
            EXPECT_EQ(ToUtf8(net->ClassName()), s.Classe);
            EXPECT_NO_THROW(LireSection(c, nom, s.Contenu));
        }
    }
}

} // namespace
