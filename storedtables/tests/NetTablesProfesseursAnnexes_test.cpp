// The stored teachers of the administration, of past years and of the forecast: a round trip by
// ident, the layouts per product, the disciplines of bases before 16 and broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_ProfesseursAnnexes.h"
#include "storedtables/tests/BasesPrevisionnelEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

TEST(NetTablesProfesseursAnnexes, TeachersRoundTripByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("profs.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const previsionnel_essai::TypeProfesseursAnnexesEssai r =
        previsionnel_essai::RemplirProfesseursAnnexesEssai(A);
    const uint32_t philosophie = r.Philosophie, discipline = r.Discipline,
                   alignementMatiere = r.AlignementMatiere, professeur = r.Professeur;
    const uint32_t identGEP = A.XiProfesseurGEP()->IdentDeNumero(r.ProfesseurGEP);
    const uint32_t identPrev = A.XiProfesseurPrevisionnel()->IdentDeNumero(r.ProfesseurPrev);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const TypeProfesseurGEP luGEP =
        B.XiProfesseurGEP()->GetArticleExistant(B.XiProfesseurGEP()->NumeroDeIdent(identGEP))->Contenu();
    EXPECT_EQ(luGEP.NumeroIndividu, u"0005678");
    EXPECT_EQ(luGEP.Nom, u"Durand");
    EXPECT_EQ(luGEP.Fonction, u"ENS");
    EXPECT_EQ(luGEP.Sexe, 2u);
    EXPECT_EQ(luGEP.TypeRessourceProf, RP_Local);
    EXPECT_EQ(luGEP.NumeroDiscipline,
              B.XiDisciplineGEP()->NumeroDeIdent(A.XiDisciplineGEP()->IdentDeNumero(philosophie)));
    EXPECT_NE(luGEP.NumeroDiscipline, philosophie);
    EXPECT_EQ(luGEP.NumeroEtablissementBase, B.XiEtablissementBase()->NumeroEtablissementPrincipal());
    ASSERT_EQ(B.XiProfesseurHistorique()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiProfesseurHistorique()->GetArticleExistant(*B.XiProfesseurHistorique()->begin())->Contenu().Prenom,
              u"Paul");
    const TypeProfesseurPrevisionnel luPrev =
        B.XiProfesseurPrevisionnel()->GetArticleExistant(B.XiProfesseurPrevisionnel()->NumeroDeIdent(identPrev))->Contenu();
    EXPECT_EQ(luPrev.NumeroAlignementMatiere, B.XiAlignementMatierePrevisionnel()->NumeroDeIdent(
                                                  A.XiAlignementMatierePrevisionnel()->IdentDeNumero(alignementMatiere)));
    EXPECT_NE(luPrev.NumeroAlignementMatiere, 0u);
    EXPECT_EQ(luPrev.NumeroProfSouhaite, B.XiProfesseur()->NumeroDeIdent(A.XiProfesseur()->IdentDeNumero(professeur)));
    EXPECT_EQ(luPrev.NumeroProfPropose, 0u);
    EXPECT_EQ(luPrev.NumeroDiscipline, B.XiDiscipline()->NumeroDeIdent(A.XiDiscipline()->IdentDeNumero(discipline)));
    EXPECT_EQ(double(luPrev.Duree), 3.5);
    EXPECT_EQ(luPrev.EtatService, VerrouilleRepart);
    EXPECT_EQ(luPrev.CauseEchec, TypeCauseEchecRepart(4));
    EXPECT_TRUE(luPrev.ProfDeLaDiscipline && luPrev.EstRattache && !luPrev.Desactive);
    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : {u"PROFESSEURGEP", u"PROFESSEURHISTORIQUE", u"PROFESSEURPREVISIONNEL"})
        EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

TEST(NetTablesProfesseursAnnexes, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* GEP; // "-": not stored
        const char* Historique;
        const char* Prev;
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {11, 0, 0, 0}, "-", "-", "-"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "TNetProfesseurGEPBRVAvant20_0_0", "TNetProfesseurHistorique", "-"},
        {PVQ_TLX, {15, 0, 0, 0}, "TNetProfesseurGEPTlxAvant1600", "-", "TNetProfesseurPrevisionnelTlxAvant1600"},
        {PVQ_TLX, {17, 0, 0, 0}, "TNetProfesseurGEPBRVAvant20_0_0", "TNetProfesseurHistorique", "TNetProfesseurPrevisionnel"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-", "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetProfesseurGEP", "TNetProfesseurHistorique", "TNetProfesseurPrevisionnel"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        auto classe = [&](const char16_t* ANom) {
            TNetXi* net = c.Net->GetNetTableParNom(ANom);
            return net ? ToUtf8(net->ClassName()) : std::string("-");
        };
        EXPECT_EQ(classe(u"PROFESSEURGEP"), k.GEP);
        EXPECT_EQ(classe(u"PROFESSEURHISTORIQUE"), k.Historique);
        EXPECT_EQ(classe(u"PROFESSEURPREVISIONNEL"), k.Prev);
    }
}

Octets ProfesseurGEP15(uint32_t AIdent, uint32_t AIdentDiscipline) {
    Octets o;
    o.U32(AIdent);
    ChaineCourte(o, 10, "000" + std::to_string(AIdent));
    o.U32(AIdentDiscipline);
    ChaineCourte(o, 30, "Durand");
    ChaineCourte(o, 16, "Anne");
    ChaineCourte(o, 5, "DUR");
    o.U32(1).U8(0).U32(9).U8(0);
    ChaineCourte(o, 50, "");
    return o;
}

// Before 16: an administration discipline of empty name is none of the administration
// teacher's; the discipline without name is none of a forecast teacher's.
TEST(NetTablesProfesseursAnnexes, NamelessDisciplinesOfOlderBasesAreNone) {
    // A new base for its principal establishment, then read as a base of 15.
    TDossierBrvEssai dossier;
    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("quinze.tlx"));
    VersionEssai(c, PVQ_TLX, {15, 0, 0, 0});
    c.Net->SetJournalActif(false); // the layouts of 15 write no command
    c.Net->SetCommandesActives(false);
    TBaseXiBrvEssai& C = *c.BaseXi;
    TypeDisciplineGEP vide{0, u"", u"Sans"};
    TypeDisciplineGEP philo{0, u"L0100", u"Philosophie"};
    const uint32_t videGEP = C.XiDisciplineGEP()->CreerArticle(vide);
    const uint32_t philoGEP = C.XiDisciplineGEP()->CreerArticle(philo);
    // The old establishment 9 is today's principal one.
    TDictionnaireConvertisseurs traductions;
    traductions.AjouterTranslateurCardinal(u"SuppressionEtablissementTLXAvantBrivel");
    traductions.AjouterTranslation(u"SuppressionEtablissementTLXAvantBrivel", 9,
                                   C.XiEtablissementBase()->IdentDeNumero(
                                       C.XiEtablissementBase()->NumeroEtablissementPrincipal()));
    c.Net->GetNetTableParNom(u"PROFESSEURGEP")->SetDictionnaireConvertisseurs(&traductions);
    EXPECT_EQ(Arbre(LireSection(c, u"PROFESSEURGEP",
                                Section({ProfesseurGEP15(1, C.XiDisciplineGEP()->IdentDeNumero(videGEP)),
                                         ProfesseurGEP15(2, C.XiDisciplineGEP()->IdentDeNumero(philoGEP))},
                                        false))
                        .get()),
              u"nil");
    c.Net->GetNetTableParNom(u"PROFESSEURGEP")->SetDictionnaireConvertisseurs(nullptr);
    TXiProfesseurGEP& gep = *C.XiProfesseurGEP();
    EXPECT_EQ(gep.GetArticleExistant(gep.NumeroDeIdent(1))->Contenu().NumeroDiscipline, 0u);
    EXPECT_EQ(gep.GetArticleExistant(gep.NumeroDeIdent(2))->Contenu().NumeroDiscipline, philoGEP);
    EXPECT_EQ(gep.GetArticleExistant(gep.NumeroDeIdent(2))->Contenu().Nom, u"Durand");

    TypeDiscipline sansNom{0, u"", 0, u""};
    TypeDiscipline lettres{0, u"LETT", 0, u""};
    const uint32_t d0 = C.XiDiscipline()->CreerArticle(sansNom);
    const uint32_t d1 = C.XiDiscipline()->CreerArticle(lettres);
    auto prev = [](uint32_t AIdent, uint32_t AIdentDiscipline) {
        Octets o;
        o.U32(AIdent).U32(0).U32(0).U32(0).U32(AIdentDiscipline).U8(1).F64(2).U8(1).U8(0).U8(0).U8(0);
        return TBytes(o);
    };
    EXPECT_EQ(Arbre(LireSection(c, u"PROFESSEURPREVISIONNEL",
                                Section({prev(1, C.XiDiscipline()->IdentDeNumero(d0)),
                                         prev(2, C.XiDiscipline()->IdentDeNumero(d1))},
                                        false))
                        .get()),
              u"nil");
    TXiProfesseurPrevisionnel& prevs = *C.XiProfesseurPrevisionnel();
    EXPECT_EQ(prevs.GetArticleExistant(prevs.NumeroDeIdent(1))->Contenu().NumeroDiscipline, 0u);
    EXPECT_EQ(prevs.GetArticleExistant(prevs.NumeroDeIdent(2))->Contenu().NumeroDiscipline, d1);
}

TEST(NetTablesProfesseursAnnexes, BrokenTeacherSectionsFailTheRead) {
    const Octets gep15 = ProfesseurGEP15(1, 0);
    Octets historique;
    historique.U32(1).Chaine("Martin").I32(0x7FFFFFF0).Texte("P");
    Octets prev;
    prev.U32(1).U32(0).U32(0).U32(0).U32(0).U8(1).F64(2);
    struct Cas {
        const char* Nom;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const Cas cas[] = {
        {"administration teacher cut short", {15, 0, 0, 0}, u"PROFESSEURGEP",
         Section({TBytes(gep15.B.begin(), gep15.B.end() - 5)}, false)},
        {"administration teachers counted beyond", {17, 0, 0, 0}, u"PROFESSEURGEP", Section({gep15}, true, 0x7FFFFFFF)},
        {"first name beyond the bytes", {22, 0, 0, 0}, u"PROFESSEURHISTORIQUE", Section({historique}, true)},
        {"forecast teacher cut short", {15, 0, 0, 0}, u"PROFESSEURPREVISIONNEL", Section({prev}, false)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

} // namespace
