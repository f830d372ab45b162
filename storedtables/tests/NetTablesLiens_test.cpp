// The stored links of pupils, courses, classes, the forecast and teachers that hang on tables of
// several areas: a round trip through a file with the references by ident after renumbering,
// the older layouts (elements of families, pupils' subject groups, relaxations), the repair of
// forecast services after reading, the empty relaxation of every base, the bases that store each
// link, and broken sections.

#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tables/NetTableBrv_RelationsEleves.h"
#include "storedtables/tables/NetTableBrv_RelationsRessources.h"
#include "storedtables/tables/NetTableBrv_RelationsStructures.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace stockees_essai;
using namespace liens_essai;
using net_essai::Arbre;

template <class X>
uint32_t DansBLiens(X* ATableA, X* ATableB, uint32_t ANumero) {
    return ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
}

template <class X>
auto LuLiens(X& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

} // namespace

TEST(NetTablesLiens, LinksRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("liens.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    const auto [eleve, matiere, classe, prof, groupe, niveau, etiquette, unCours, pere, fils, structureClasse, annexe,
                lienMme, lienCe, lienCm, lienSp, lienSs, lienPm, lienPe, lienAr] = RemplirLiensParIdentEssai(A);

    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    const uint32_t eleveB = DansBLiens(A.XiEleve(), B.XiEleve(), eleve);
    const uint32_t matiereB = DansBLiens(A.XiMatiere(), B.XiMatiere(), matiere);
    const uint32_t classeB = DansBLiens(A.XiClasse(), B.XiClasse(), classe);
    const uint32_t profB = DansBLiens(A.XiProfesseur(), B.XiProfesseur(), prof);
    EXPECT_NE(eleveB, eleve);
    EXPECT_NE(matiereB, matiere);
    EXPECT_NE(classeB, classe);
    EXPECT_NE(profB, prof);

    const auto mmeLu = LuLiens(*B.XiRelationMetaMatiereEleve(), A.XiRelationMetaMatiereEleve()->IdentDeNumero(lienMme));
    EXPECT_EQ(mmeLu.NumeroEleve, eleveB);
    EXPECT_EQ(mmeLu.NumeroMatiere, matiereB);
    EXPECT_EQ(mmeLu.NumeroMetaMatiere, DansBLiens(A.XiMetaMatiere(), B.XiMetaMatiere(), groupe));
    const auto ceLu = LuLiens(*B.XiRelationCoursEtiquette(), A.XiRelationCoursEtiquette()->IdentDeNumero(lienCe));
    EXPECT_EQ(ceLu.NumeroCours, DansBLiens(A.XiCours(), B.XiCours(), unCours));
    EXPECT_EQ(ceLu.NumeroEtiquetteCours, DansBLiens(A.XiEtiquetteCours(), B.XiEtiquetteCours(), etiquette));
    EXPECT_EQ(ceLu.Semaine, 12u);
    const auto cmLu = LuLiens(*B.XiRelationClasseMatiere(), A.XiRelationClasseMatiere()->IdentDeNumero(lienCm));
    EXPECT_EQ(cmLu.NumeroClasse, classeB);
    EXPECT_EQ(cmLu.NumeroMatiere, matiereB);
    EXPECT_EQ(cmLu.Poids, 3u);
    const uint32_t pereB = DansBLiens(A.XiServicePrevisionnel(), B.XiServicePrevisionnel(), pere);
    const uint32_t filsB = DansBLiens(A.XiServicePrevisionnel(), B.XiServicePrevisionnel(), fils);
    const auto spLu =
        LuLiens(*B.XiRelationServicesPrevisionnels(), A.XiRelationServicesPrevisionnels()->IdentDeNumero(lienSp));
    EXPECT_EQ(spLu.NumeroServicePere, pereB);
    EXPECT_EQ(spLu.NumeroServiceFils, filsB);
    // The child read as its own father learns its father from the link.
    EXPECT_EQ(B.XiServicePrevisionnel()->GetArticleExistant(filsB)->Contenu().NumeroServicePere, pereB);
    const auto ssLu = LuLiens(*B.XiRelationStructureServiceClassePrev(),
                              A.XiRelationStructureServiceClassePrev()->IdentDeNumero(lienSs));
    EXPECT_EQ(ssLu.NumeroService, filsB);
    EXPECT_EQ(ssLu.NumeroStructure,
              DansBLiens(A.XiStructureClassePrev(), B.XiStructureClassePrev(), structureClasse));
    const auto pmLu = LuLiens(*B.XiRelationProfMetaMatiere(), A.XiRelationProfMetaMatiere()->IdentDeNumero(lienPm));
    EXPECT_EQ(pmLu.NumeroProfesseur, profB);
    EXPECT_EQ(pmLu.NumeroNiveau, DansBLiens(A.XiNiveau(), B.XiNiveau(), niveau));
    EXPECT_EQ(pmLu.Coefficients, 0xFFFFFFFFu);
    const auto peLu =
        LuLiens(*B.XiRelationProfesseurEtablissementVS(), A.XiRelationProfesseurEtablissementVS()->IdentDeNumero(lienPe));
    EXPECT_EQ(peLu.NumeroProfesseur, profB);
    EXPECT_EQ(peLu.NumeroEtablissement, DansBLiens(A.XiEtablissement(), B.XiEtablissement(), annexe));
    const auto arLu = LuLiens(*B.XiRelationAssouplissementMatiereRessource(),
                              A.XiRelationAssouplissementMatiereRessource()->IdentDeNumero(lienAr));
    EXPECT_EQ(arLu.NumeroRessource, classeB);
    EXPECT_EQ(arLu.NumeroMatiere, matiereB);
    EXPECT_EQ(arLu.Diagnostic, DiagOrdreHebdo);
    EXPECT_NE(B.XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), 0u);

    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(copie));
    ASSERT_EQ(s2.Noms(), SectionsBaseEssai());
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}

// The records of the links that lie as their rows, field by field: the kind of a family's
// element after the references, a bonus on 2 bytes, the relaxation's three enumerations on a byte
// each.
TEST(NetTablesLiens, CurrentRecordsHaveTheirExactBytes) {
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetRelationFamille{1, 2, 3, 4, FAM_Salle}),
              TBytes(Octets().U32(1).U32(2).U32(3).U32(4).U8(FAM_Salle)));
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetRelationEleveService{1, 2, 3, 0x0405}),
              TBytes(Octets().U32(1).U32(2).U32(3).U16(0x0405)));
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetRelationAssouplissementMatiereRessource{1, OCRAMR_Vide, DiagRecreation, Salle, 5, 6}),
              TBytes(Octets().U32(1).U8(OCRAMR_Vide).U8(DiagRecreation).U8(Salle).U32(5).U32(6)));
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel{1, DiagRecreation, Salle, 5, 6}),
              TBytes(Octets().U32(1).U8(DiagRecreation).U8(Salle).U32(5).U32(6)));
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetRelationProfMetaMatiere{1, 2, 3, 4, 5, 6, 7, 8}).size(), 32u);
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetRelationClasseMatiere{1, 2, 3, 4}), TBytes(Octets().U32(1).U32(2).U32(3).U32(4)));
    EXPECT_EQ(stockes_essai::OctetsEnregistrement(TypeNetRelationCoursEtiquette{1, 2, 3, 55}), TBytes(Octets().U32(1).U32(2).U32(3).U32(55)));
}

// The relaxations' manager: a new base holds the empty relaxation on the empty class and subject;
// a base only looked at finds nothing to make.
TEST(NetTablesLiens, EveryBaseHoldsTheEmptyRelaxation) {
    TCoupleBrvEssai c;
    c.Net->InitialiserBaseVide({}, false);
    TXiRelationAssouplissementMatiereRessource& r = *c.BaseXi->XiRelationAssouplissementMatiereRessource();
    const uint32_t vide = r.NumeroRelationVide();
    ASSERT_NE(vide, 0u);
    const TypeRelationAssouplissementMatiereRessource ligne = r.GetArticleExistant(vide)->Contenu();
    EXPECT_EQ(ligne.OrigineCreation, OCRAMR_Vide);
    EXPECT_EQ(ligne.NumeroRessource, c.BaseXi->XiClasse()->NumeroClasseVide());
    EXPECT_EQ(ligne.NumeroMatiere, c.BaseXi->XiMatiere()->NumeroMatiereVide());

    TCoupleBrvEssai d;
    VersionEssai(d, PVQ_BRIVEL, {22, 0, 0, 0});
    d.BaseXi->CreerArticlesInitiaux(nullptr, true);
    EXPECT_EQ(d.BaseXi->XiRelationAssouplissementMatiereRessource()->NombreArticles(), 0u);
    EXPECT_EQ(d.BaseXi->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), 0u);
}

// The element of a family: today's layout names its kind; older bases take it from the
// family's kinds (none, or more than one, is reported; the scan keeps the second kind found).
TEST(NetTablesLiens, ElementsOfFamiliesFollowTheirKind) {
    for (const TypeVersion& version : {TypeVersion{19, 0, 0, 0}, TypeVersion{22, 0, 0, 0}}) {
        const bool ancienne = version < TypeVersion{20};
        TCoupleBrvEssai c;
        VersionEssai(c, ancienne ? PVQ_TLX : PVQ_BRIVEL, version);
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        TypeFamille salles{0, u"Salles", TypeGenresFamille{FAM_Salle}};
        const uint32_t fSalles = B.XiFamille()->CreerArticle(salles);
        TypeFamille mixte{0, u"Mixte", TypeGenresFamille{FAM_Classe, FAM_Salle}};
        const uint32_t fMixte = B.XiFamille()->CreerArticle(mixte);
        TypeSousFamille sf{0, u"Etage", fSalles};
        const uint32_t sousSalles = B.XiSousFamille()->CreerArticle(sf);
        sf = {0, u"Tout", fMixte};
        const uint32_t sousMixte = B.XiSousFamille()->CreerArticle(sf);
        TypeSalle s;
        B.XiSalle()->RemplirArticleDefaut(s);
        s.Nom = u"B12";
        const uint32_t salle = B.XiSalle()->CreerArticle(s);
        const uint32_t identSalle = B.XiSalle()->IdentDeNumero(salle);
        auto ident = [&](auto* ATable, uint32_t N) { return ATable->IdentDeNumero(N); };

        struct Cas {
            const char* Nom;
            uint32_t Famille, SousFamille;
            TypeGenreFamille Genre; // today's layout
            TypeGenreFamille GenreLu;
            uint32_t ElementLu;
            bool Erreur;
        };
        const Cas cas[] = {
            {"room family", ident(B.XiFamille(), fSalles), ident(B.XiSousFamille(), sousSalles), FAM_Salle, FAM_Salle,
             salle, false},
            {"two kinds", ident(B.XiFamille(), fMixte), ident(B.XiSousFamille(), sousMixte), FAM_Aucun, FAM_Salle,
             salle, true},
            {"no family", 999, ident(B.XiSousFamille(), sousSalles), FAM_Aucun, FAM_Aucun, 0, true},
        };
        uint32_t numero = 0;
        for (const Cas& k : cas) {
            SCOPED_TRACE(std::string(k.Nom) + (ancienne ? " before 20" : ""));
            ++numero;
            const TBytes article =
                ancienne ? stockes_essai::OctetsEnregistrement(TypeNetRelationFamilleAvantBrivel{numero, identSalle, k.Famille, k.SousFamille})
                         : stockes_essai::OctetsEnregistrement(TypeNetRelationFamille{numero, identSalle, k.Famille, k.SousFamille, k.Genre});
            const String erreurs = Arbre(LireSection(c, u"RELATIONFAMILLE", Section({article}, true)).get());
            const TypeRelationFamille lu = LuLiens(*B.XiRelationFamille(), numero);
            if (ancienne) {
                EXPECT_EQ(lu.GenreFamilleElement, k.GenreLu);
                EXPECT_EQ(lu.NumeroElement, k.ElementLu);
                EXPECT_EQ(erreurs.find(u"Element famille référencé inexistant") != String::npos, k.Erreur)
                    << ToUtf8(erreurs);
            } else {
                EXPECT_EQ(lu.GenreFamilleElement, k.Genre);
                EXPECT_EQ(lu.NumeroElement, k.Genre == FAM_Salle ? salle : 0u);
                EXPECT_EQ(erreurs.find(u"Element famille référencé inexistant") != String::npos, k.Genre == FAM_Aucun);
            }
        }
    }
}

// The marks product before 20: a pupil's subject group of a pupil moved to the past pupils is
// dropped, one whose pupil is missing kept without pupil. An older relaxation on the empty class
// and subject without diagnostic is the empty relaxation; with a diagnostic, the user's.
TEST(NetTablesLiens, OlderLayoutsDeriveWhatTheyLack) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_VARENTA, {19, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        const uint32_t eleve = EleveLiens(B, u"AN");
        auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
            c.Net->DictionnaireConvertisseurs()->Get(convertisseurs_historique::SSeparationEleve));
        ASSERT_NE(separateur, nullptr);
        separateur->AjouterTranslationAvecIndicateur(800, 1, true);
        const uint32_t groupe = B.XiMetaMatiere()->IdentDeNumero(*B.XiMetaMatiere()->begin());
        const uint32_t identEleve = B.XiEleve()->IdentDeNumero(eleve);
        EXPECT_EQ(c.Net->GetNetTableParNom(u"RELATIONMETAMATIEREELEVE")->ClassType(),
                  &TNetRelationMetaMatiereEleveVRTAvantBrivel::ClassInfo);
        const String erreurs = Arbre(
            LireSection(c, u"RELATIONMETAMATIEREELEVE",
                        Section({stockes_essai::OctetsEnregistrement(TypeNetRelationMetaMatiereEleveVRTAvantBrivel{1, groupe, identEleve, 0}),
                                 stockes_essai::OctetsEnregistrement(TypeNetRelationMetaMatiereEleveVRTAvantBrivel{2, groupe, 800, 0}),
                                 stockes_essai::OctetsEnregistrement(TypeNetRelationMetaMatiereEleveVRTAvantBrivel{3, groupe, 999, 0})},
                                true))
                .get());
        EXPECT_EQ(erreurs, u"nil");
        EXPECT_EQ(LuLiens(*B.XiRelationMetaMatiereEleve(), 1).NumeroEleve, eleve);
        EXPECT_EQ(B.XiRelationMetaMatiereEleve()->NumeroDeIdent(2), 0u);
        EXPECT_EQ(LuLiens(*B.XiRelationMetaMatiereEleve(), 3).NumeroEleve, 0u);
    }
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_TLX, {19, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        B.CreerArticlesInitiaux(nullptr, false);
        const uint32_t vide = B.XiRelationAssouplissementMatiereRessource()->NumeroRelationVide();
        ASSERT_NE(vide, 0u);
        B.XiRelationAssouplissementMatiereRessource()->SetNumeroRelationVide(0);
        B.XiRelationAssouplissementMatiereRessource()->Vider();
        const uint32_t classeVide = B.XiClasse()->IdentDeNumero(B.XiClasse()->NumeroClasseVide());
        const uint32_t matiereVide = B.XiMatiere()->IdentDeNumero(B.XiMatiere()->NumeroMatiereVide());
        using TypeAncien = TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel;
        const String erreurs =
            Arbre(LireSection(c, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
                              Section({stockes_essai::OctetsEnregistrement(TypeAncien{1, DiagAucun, Classe, classeVide, matiereVide}),
                                       stockes_essai::OctetsEnregistrement(TypeAncien{2, DiagRecreation, Classe, classeVide, matiereVide}),
                                       stockes_essai::OctetsEnregistrement(TypeAncien{3, DiagRecreation, TypeGenreRessource(5), 1, matiereVide})},
                                      true))
                      .get());
        auto& r = *B.XiRelationAssouplissementMatiereRessource();
        EXPECT_EQ(LuLiens(r, 1).OrigineCreation, OCRAMR_Vide);
        EXPECT_EQ(LuLiens(r, 2).OrigineCreation, OCRAMR_Utilisateur);
        EXPECT_EQ(LuLiens(r, 3).NumeroRessource, 0u);
        EXPECT_NE(erreurs.find(u"Ressource inexistante"), String::npos) << ToUtf8(erreurs);
    }
}

// A link read gives the child its father and makes it a father when it has children or when
// its father groups others; a missing father leaves the child's own count to decide.
TEST(NetTablesLiens, ForecastServicesLearnTheirFatherWhenTheLinkIsRead) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    TBaseXiBrvEssai& B = *c.BaseXi;
    B.CreerArticlesInitiaux(nullptr, false);
    struct Cas {
        const char* Nom;
        bool PereRegroupement;
        bool PereExiste;
        uint32_t FilsDuFils;
        bool EstPere;
    };
    const Cas cas[] = {
        {"father groups others", true, true, 0, true},
        {"child has children", false, true, 2, true},
        {"plain child", false, true, 0, false},
        {"father missing", true, false, 0, false},
    };
    uint32_t ident = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t pere = ServiceLiens(B, k.PereRegroupement, 1);
        const uint32_t fils = ServiceLiens(B, false, k.FilsDuFils);
        const uint32_t identPere = k.PereExiste ? B.XiServicePrevisionnel()->IdentDeNumero(pere) : 9999;
        LireSection(c, u"RELATIONSERVICESPREVISIONNELS",
                    Section({stockes_essai::OctetsEnregistrement(TypeRelationServicesPrevisionnels{
                                ++ident, identPere, B.XiServicePrevisionnel()->IdentDeNumero(fils)})},
                            true));
        const TypeServicePrevisionnel lu = B.XiServicePrevisionnel()->GetArticleExistant(fils)->Contenu();
        EXPECT_EQ(lu.NumeroServicePere, k.PereExiste ? pere : 0u);
        EXPECT_EQ(lu.EstPere, k.EstPere);
    }
}

// The first stored version of each link by product, and its layout.
TEST(NetTablesLiens, FactoriesRegisterFromTheirFirstVersion) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        const TClassInfo* Classe; // nil: not stored
    };
    const Cas cas[] = {
        {PVQ_VARENTA, {9, 0, 0, 0}, u"RELATIONCOURSETIQUETTE", nullptr},
        {PVQ_VARENTA, {10, 0, 0, 0}, u"RELATIONCOURSETIQUETTE", &TNetRelationCoursEtiquette::ClassInfo},
        {PVQ_TLX, {9, 0, 0, 0}, u"RELATIONCOURSETIQUETTE", &TNetRelationCoursEtiquette::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONCOURSSERVICEGEP", nullptr},
        {PVQ_TLX, {9, 0, 0, 0}, u"RELATIONCOURSSERVICEGEP", &TNetRelationCoursServiceGEP::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"RELATIONFAMILLE", nullptr},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONFAMILLE", &TNetRelationFamilleAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {20, 0, 0, 0}, u"RELATIONFAMILLE", &TNetRelationFamille::ClassInfo},
        {PVQ_VARENTA, {10, 0, 0, 0}, u"RELATIONMETAMATIEREELEVE", nullptr},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONMETAMATIEREELEVE", &TNetRelationMetaMatiereEleveVRTAvantBrivel::ClassInfo},
        {PVQ_VARENTA, {20, 0, 0, 0}, u"RELATIONMETAMATIEREELEVE", &TNetRelationMetaMatiereEleve::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONMETAMATIEREELEVE", nullptr},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONELEVESERVICE", nullptr},
        {PVQ_VARENTA, {5, 0, 0, 0}, u"RELATIONELEVESERVICE", &TNetRelationEleveService::ClassInfo},
        {PVQ_TLX, {9, 0, 0, 0}, u"RELATIONCLASSEMATIERE", &TNetRelationClasseMatiere::ClassInfo},
        {PVQ_VARENTA, {19, 0, 0, 0}, u"RELATIONSERVICESPREVISIONNELS", nullptr},
        {PVQ_BRIVEL, {20, 0, 0, 0}, u"RELATIONSTRUCTUREMATIEREMEF", &TNetRelationStructureMatiereMEF::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONPROFMETAMATIERE", nullptr},
        {PVQ_VARENTA, {5, 0, 0, 0}, u"RELATIONPROFMETAMATIERE", &TNetRelationProfMetaMatiere::ClassInfo},
        {PVQ_TLX, {21, 0, 0, 0}, u"RELATIONPROFESSEURETABLISSEMENTVS", nullptr},
        {PVQ_VARENTA, {22, 0, 0, 0}, u"RELATIONPROFESSEURETABLISSEMENTVS",
         &TNetRelationProfesseurEtablissementVS::ClassInfo},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
         &TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel::ClassInfo},
        {PVQ_TLX, {20, 0, 0, 0}, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
         &TNetRelationAssouplissementMatiereRessource::ClassInfo},
        {PVQ_BRIVEL, {19, 0, 0, 0}, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE", nullptr},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(String(k.Table)) + " " + ToUtf8(k.Version.EnChaine(u".")) + " " +
                     std::to_string(int(k.Produit)));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        TNetXi* net = c.Net->GetNetTableParNom(k.Table);
        EXPECT_EQ(net ? net->ClassType() : nullptr, k.Classe);
    }
}

// A reference that points nowhere is reported and left 0, the link still read; a record cut
// short, a count beyond the section or a negative count reads nothing past the bytes.
TEST(NetTablesLiens, BrokenRecordsAreReportedOrFailTheRead) {
    {
        TCoupleBrvEssai c;
        VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
        TBaseXiBrvEssai& B = *c.BaseXi;
        const String erreurs =
            Arbre(LireSection(c, u"RELATIONELEVESERVICE",
                              Section({stockes_essai::OctetsEnregistrement(TypeRelationEleveService{4, 9999, 8888, 7})}, true))
                      .get());
        EXPECT_NE(erreurs.find(u"9999"), String::npos) << ToUtf8(erreurs);
        EXPECT_NE(erreurs.find(u"8888"), String::npos) << ToUtf8(erreurs);
        const auto lu = LuLiens(*B.XiRelationEleveService(), 4);
        EXPECT_EQ(lu.NumeroEleve, 0u);
        EXPECT_EQ(lu.Bonus, 7u);
    }
    struct Lecteur {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Article;
    };
    const TypeVersion v22{22, 0, 0, 0};
    const Lecteur lecteurs[] = {
        {PVQ_BRIVEL, v22, u"RELATIONCOURSETIQUETTE", stockes_essai::OctetsEnregistrement(TypeNetRelationCoursEtiquette{})},
        {PVQ_BRIVEL, v22, u"RELATIONCOURSSERVICEGEP", stockes_essai::OctetsEnregistrement(TypeNetRelationCoursServiceGEP{})},
        {PVQ_BRIVEL, v22, u"RELATIONFAMILLE", stockes_essai::OctetsEnregistrement(TypeNetRelationFamille{})},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONFAMILLE", stockes_essai::OctetsEnregistrement(TypeNetRelationFamilleAvantBrivel{})},
        {PVQ_BRIVEL, v22, u"RELATIONMETAMATIEREELEVE", stockes_essai::OctetsEnregistrement(TypeNetRelationMetaMatiereEleve{})},
        {PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONMETAMATIEREELEVE",
         stockes_essai::OctetsEnregistrement(TypeNetRelationMetaMatiereEleveVRTAvantBrivel{})},
        {PVQ_BRIVEL, v22, u"RELATIONELEVESERVICE", stockes_essai::OctetsEnregistrement(TypeNetRelationEleveService{})},
        {PVQ_BRIVEL, v22, u"RELATIONCLASSEMATIERE", stockes_essai::OctetsEnregistrement(TypeNetRelationClasseMatiere{})},
        {PVQ_BRIVEL, v22, u"RELATIONSERVICESPREVISIONNELS", stockes_essai::OctetsEnregistrement(TypeNetRelationServicesPrevisionnels{})},
        {PVQ_BRIVEL, v22, u"RELATIONSERVICEPREVISIONNELMATIEREMEF",
         stockes_essai::OctetsEnregistrement(TypeNetRelationServicePrevisionnelMatiereMEF{})},
        {PVQ_BRIVEL, v22, u"RELATIONSTRUCTURESERVICECLASSEPREV",
         stockes_essai::OctetsEnregistrement(TypeNetRelationStructureServiceClassePrev{})},
        {PVQ_BRIVEL, v22, u"RELATIONSTRUCTUREMATIEREMEF", stockes_essai::OctetsEnregistrement(TypeNetRelationStructureMatiereMEF{})},
        {PVQ_BRIVEL, v22, u"RELATIONPROFMETAMATIERE", stockes_essai::OctetsEnregistrement(TypeNetRelationProfMetaMatiere{})},
        {PVQ_BRIVEL, v22, u"RELATIONPROFESSEURETABLISSEMENTVS", stockes_essai::OctetsEnregistrement(TypeNetRelationProfesseurEtablissementVS{})},
        {PVQ_BRIVEL, v22, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
         stockes_essai::OctetsEnregistrement(TypeNetRelationAssouplissementMatiereRessource{})},
        {PVQ_TLX, {19, 0, 0, 0}, u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
         stockes_essai::OctetsEnregistrement(TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel{})},
    };
    for (const Lecteur& l : lecteurs) {
        SCOPED_TRACE(ToUtf8(String(l.Table)) + " " + ToUtf8(l.Version.EnChaine(u".")));
        stockes_essai::VerifierSectionsCasseesEssai(l.Article, 3, 0, [&](const TBytes& AContenu) {
            TCoupleBrvEssai d;
            VersionEssai(d, l.Produit, l.Version);
            String resultat;
            try {
                resultat = Arbre(LireSection(d, l.Table, AContenu).get());
            } catch (const Exception&) {
                resultat = u"exception";
            }
            EXPECT_LE(d.Net->GetNetTableParNom(l.Table)->Table()->NombreArticles(), 1u);
            return resultat;
        });
    }
}

// The older bases of the fuzz seeds: each section is read by the layout its product and version
// choose and makes its row (the rows they name are missing, so the reads report them); the base
// filled with every link is written, read back and written again byte for byte.
TEST(NetTablesLiens, OlderBasesAndAFilledBaseReadBack) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLiensAnciennes()) {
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
            LireSection(c, nom, s.Contenu);
            EXPECT_EQ(net->Table()->NombreArticles(), 1u);
        }
    }

    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("remplie.tlx");
    {
        TCoupleBrvEssai a;
        a.Creer(nom);
        RemplirLiensEssai(*a.BaseXi);
        a.Enregistrer();
    }
    const TBytes premier = LireFichierCatalogueEssai(nom);
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(nom).get()), u"nil");
    EXPECT_EQ(b.BaseXi->XiRelationViolationCours()->NombreArticles(), 1u);
    b.Enregistrer();
    const TSqueletteEssai s1(premier), s2(LireFichierCatalogueEssai(nom));
    for (const char16_t* table : cSectionsTablesEssai) EXPECT_EQ(s1.Element(table), s2.Element(table)) << ToUtf8(table);
}
