// The stored subjects of the national administration: the layout and first version each base
// reads, exact bytes, a round trip through a real file by ident together with the administration
// services and their courses, the older layouts and their establishment, broken sections.

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "storedtables/tests/BasesComplementairesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using anciennes_essai::MatiereGEPAncienneEssai;
using net_essai::Arbre;
using stockes_essai::OctetsEnregistrement;

constexpr const char16_t* cTranslationEtablissementsEssai = u"SuppressionEtablissementTLXAvantBrivel";

TypeMatiereGEP LigneMatiereGEP(TBaseXiBrvEssai& B, uint32_t AIdent) {
    const uint32_t numero = B.XiMatiereGEP()->NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return B.XiMatiereGEP()->GetArticleExistant(numero)->Contenu();
}

} // namespace

TEST(NetTablesMatieresGEP, FactoriesPickTheLayoutAndFirstVersionOfTheBaseRead) {
    const struct {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Classe; // "-": not stored
    } cas[] = {
        {PVQ_BRIVEL, {19, 9, 0, 0}, "-"},
        {PVQ_BRIVEL, {20, 0, 0, 0}, "TNetMatiereGEP"},
        {PVQ_VARENTA, {11, 9, 0, 0}, "-"},
        {PVQ_VARENTA, {12, 0, 0, 0}, "TNetMatiereGEPBrvAvant20_0_0"},
        {PVQ_VARENTA, {19, 9, 0, 0}, "TNetMatiereGEPBrvAvant20_0_0"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetMatiereGEP"},
        {PVQ_TLX, {9, 0, 0, 0}, "TNetMatiereGEPTlxAvant1600"},
        {PVQ_TLX, {15, 9, 9, 9}, "TNetMatiereGEPTlxAvant1600"},
        {PVQ_TLX, {16, 0, 0, 0}, "TNetMatiereGEPBrvAvant20_0_0"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetMatiereGEP"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " product " + std::to_string(int(k.Produit)));
        EXPECT_EQ(ClasseLueEssai(k.Produit, k.Version, u"MATIEREGEP"), k.Classe);
    }
}

TEST(NetTablesMatieresGEP, RecordsAndASectionHaveTheirExactBytes) {
    EXPECT_EQ(OctetsEnregistrement(TypeNetMatiereGEP{3, u"061300", u"0613", u"Phys", u"Physique", true, false, 9}),
              TBytes(Octets()
                         .U32(3)
                         .Chaine("061300")
                         .Chaine("0613")
                         .Chaine("Phys")
                         .Chaine("Physique")
                         .U8(1)
                         .U8(0)
                         .U32(9)));
    // The older layout, its short strings full width.
    TypeNetMatiereGEPBrvAvant20_0_0 ancien{};
    ancien.Ident = 3;
    ancien.Matricule = TypeChaineCourte6(u"061300");
    ancien.Code = TypeChaineCourte6(u"0613");
    ancien.Libelle = TypeChaineCourte25(u"Phys");
    ancien.LibelleLong = TypeChaineCourte40(u"Physique");
    ancien.Traite = true;
    ancien.IdentEtablissement = 9;
    const TBytes attendu = MatiereGEPAncienneEssai(3, "061300", "0613", "Phys", "Physique", false, true, 9);
    EXPECT_EQ(attendu.size(), 172u);
    EXPECT_EQ(OctetsEnregistrement(ancien), attendu);

    // One row of a base in its DATA section: the ident counter, the count, the canary, the row
    // naming its establishment by ident.
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("matieres-gep.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const uint32_t annexe = complementaires_essai::AnnexeGEPEssai(A);
    const uint32_t matiere = complementaires_essai::CreerApresJetable(
        *A.XiMatiereGEP(), TypeMatiereGEP{0, u"M", u"C", u"L", u"", false, true, annexe});
    a.Enregistrer();
    const uint32_t ident = A.XiMatiereGEP()->IdentDeNumero(matiere);
    const uint32_t identAnnexe = A.XiEtablissementBase()->IdentDeNumero(annexe);
    ASSERT_NE(ident, matiere);
    ASSERT_NE(identAnnexe, annexe);
    Octets donnees;
    donnees.U32(ident).I32(1).U32(0x69547241);
    donnees.U32(ident).Chaine("M").Chaine("C").Chaine("L").Chaine("").U8(0).U8(1).U32(identAnnexe);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"MATIEREGEP"),
              TBytes(Octets()
                         .Chaine("DATA")
                         .Chaine("MATIEREGEP")
                         .Chaine("TNetMatiereGEP")
                         .I32(int32_t(donnees.B.size()))
                         .Bloc(donnees)));
}

// Administration subjects of two establishments, a service teaching one of them and the course
// that realises it: written with idents, read back from a copy with each reference on the row of
// the same ident, written again byte for byte.
TEST(NetTablesMatieresGEP, SubjectsServicesAndTheirCoursesRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("gep.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const complementaires_essai::TypeServicesGEPEssai r = complementaires_essai::RemplirServicesGEPEssai(A);
    const uint32_t annexe = r.Annexe, modalite = r.Modalite, uneDivision = r.Division, unService = r.Service,
                   unCours = r.Cours, lien = r.Lien;
    const std::vector<TypeMatiereGEP>& lignes = r.Lignes;
    const std::vector<uint32_t>& matieres = r.Matieres;
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("gep-copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_& AA, TXiClientServeur_& AB, uint32_t ANumero) {
        return AB.NumeroDeIdent(AA.IdentDeNumero(ANumero));
    };
    const uint32_t annexeB = dansB(*A.XiEtablissementBase(), *B.XiEtablissementBase(), annexe);
    EXPECT_NE(annexeB, 0u);
    for (size_t i = 0; i < std::size(lignes); ++i) {
        SCOPED_TRACE(i);
        TypeMatiereGEP attendue = lignes[i];
        attendue.Ident = A.XiMatiereGEP()->IdentDeNumero(matieres[i]);
        attendue.NumeroEtablissementBase =
            dansB(*A.XiEtablissementBase(), *B.XiEtablissementBase(), attendue.NumeroEtablissementBase);
        EXPECT_EQ(OctetsEnregistrement(LigneMatiereGEP(B, attendue.Ident)), OctetsEnregistrement(attendue));
    }
    EXPECT_EQ(LigneMatiereGEP(B, A.XiMatiereGEP()->IdentDeNumero(matieres[1])).NumeroEtablissementBase, annexeB);

    const uint32_t serviceB = dansB(*A.XiServiceGEP(), *B.XiServiceGEP(), unService);
    ASSERT_NE(serviceB, 0u);
    const TypeServiceGEP s = B.XiServiceGEP()->GetArticleExistant(serviceB)->Contenu();
    EXPECT_EQ(s.NumeroMatiere, dansB(*A.XiMatiereGEP(), *B.XiMatiereGEP(), matieres[1]));
    EXPECT_NE(s.NumeroMatiere, 0u);
    EXPECT_EQ(s.NumeroEtablissement, annexeB);
    EXPECT_EQ(s.NumeroGroupe, dansB(*A.XiDivisionGEP(), *B.XiDivisionGEP(), uneDivision));
    EXPECT_EQ(s.NumeroModalite, dansB(*A.XiModaliteGEP(), *B.XiModaliteGEP(), modalite));
    const uint32_t lienB = dansB(*A.XiRelationCoursServiceGEP(), *B.XiRelationCoursServiceGEP(), lien);
    ASSERT_NE(lienB, 0u);
    const TypeRelationCoursServiceGEP l = B.XiRelationCoursServiceGEP()->GetArticleExistant(lienB)->Contenu();
    EXPECT_EQ(l.NumeroCoursTlx, dansB(*A.XiCours(), *B.XiCours(), unCours));
    EXPECT_NE(l.NumeroCoursTlx, 0u);
    EXPECT_EQ(l.NumeroServiceGEP, serviceB);

    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : {u"MATIEREGEP", u"SERVICEGEP", u"RELATIONCOURSSERVICEGEP"}) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_GT(avant.Element(table).size(), 40u);
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(apres.Element(table), avant.Element(table)) << ToUtf8(table);
}

// The older layouts take their texts from their short strings; this product's before 16 names
// an establishment of its obsolete table, taken to today's through the translation its reader
// registers. Whatever names no establishment leaves none, reported, the row still made.
TEST(NetTablesMatieresGEP, OlderLayoutsReadTheirShortStringsAndEstablishment) {
    enum Etablissement { eAnnexe, eAncien, eInconnu, eAucun };
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        bool Traduction;
        Etablissement Stocke;
        bool Lu; // the annexe, else none
    } cas[] = {
        {"marks product 12", PVQ_VARENTA, {12, 0, 0, 0}, false, eAnnexe, true},
        {"this product 19", PVQ_TLX, {19, 0, 0, 0}, true, eAnnexe, true},
        {"this product 16", PVQ_TLX, {16, 0, 0, 0}, false, eAnnexe, true},
        {"before 20, no such establishment", PVQ_VARENTA, {19, 0, 0, 0}, false, eInconnu, false},
        {"before 20, none", PVQ_VARENTA, {19, 0, 0, 0}, false, eAucun, false},
        {"before 16, translated", PVQ_TLX, {15, 0, 0, 0}, true, eAncien, true},
        {"before 16, today's ident is no old one", PVQ_TLX, {15, 0, 0, 0}, true, eAnnexe, false},
        {"before 16, unknown to the translation", PVQ_TLX, {15, 0, 0, 0}, true, eInconnu, false},
        {"before 16, without translation", PVQ_TLX, {15, 0, 0, 0}, false, eAncien, false},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TBaseXiBrvEssai& C = *c.BaseXi;
        C.CreerArticlesInitiaux(nullptr, false);
        const uint32_t annexe = complementaires_essai::AnnexeGEPEssai(C);
        const uint32_t identAnnexe = C.XiEtablissementBase()->IdentDeNumero(annexe);
        if (k.Traduction) {
            TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
            ASSERT_NE(dictionnaire, nullptr);
            dictionnaire->AjouterTranslateurCardinal(cTranslationEtablissementsEssai);
            dictionnaire->AjouterTranslation(cTranslationEtablissementsEssai, 77, identAnnexe);
        }
        const uint32_t stockes[] = {identAnnexe, 77, 999, 0};
        const bool canaris = !(k.Produit == PVQ_TLX && k.Version < TypeVersion({16}));
        const String erreurs =
            Arbre(LireSection(c, u"MATIEREGEP",
                              Section({MatiereGEPAncienneEssai(5, "030201", "LV1", "Anglais", "Anglais LV1", true,
                                                               false, stockes[k.Stocke])},
                                      canaris))
                      .get());
        EXPECT_EQ(erreurs == u"nil", k.Lu) << ToUtf8(erreurs);
        const TypeMatiereGEP m = LigneMatiereGEP(C, 5);
        EXPECT_EQ(m.Matricule, u"030201");
        EXPECT_EQ(m.Code, u"LV1");
        EXPECT_EQ(m.Libelle, u"Anglais");
        EXPECT_EQ(m.LibelleLong, u"Anglais LV1");
        EXPECT_TRUE(m.ETP);
        EXPECT_FALSE(m.Traite);
        EXPECT_EQ(m.NumeroEtablissementBase, k.Lu ? annexe : 0u);
    }
}

// A record cut short, counted beyond the section, behind a negative count, a text length beyond
// the bytes: each layout refuses it without reserving what the count announces.
TEST(NetTablesMatieresGEP, BrokenSectionsFailTheRead) {
    const struct {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
        size_t PlaceLongueur; // 0: no text of variable length
    } cas[] = {
        {"current", PVQ_BRIVEL, {22, 0, 0, 0},
         OctetsEnregistrement(TypeNetMatiereGEP{1, u"M", u"C", u"L", u"LL", false, false, 0}), 4},
        {"before 20", PVQ_VARENTA, {19, 0, 0, 0}, MatiereGEPAncienneEssai(1, "M", "C", "L", "LL", false, false, 0), 0},
        {"before 16, without canaries", PVQ_TLX, {15, 0, 0, 0},
         MatiereGEPAncienneEssai(1, "M", "C", "L", "", false, false, 0), 0},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        const bool canaris = !(k.Produit == PVQ_TLX && k.Version < TypeVersion({16}));
        stockes_essai::VerifierSectionsCasseesEssai(
            k.Article, 1, k.PlaceLongueur,
            [&](const TBytes& AContenu) {
                TCoupleBrvEssai c;
                VersionEssai(c, k.Produit, k.Version);
                return Arbre(LireSection(c, u"MATIEREGEP", AContenu).get());
            },
            canaris);
    }
}
