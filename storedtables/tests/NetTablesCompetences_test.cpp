// The stored competence reference and its links: the layouts chosen by product and version, the
// acquisition levels of a new base byte for byte and their predefined rows, a round trip through
// a real file by ident, the older layouts (pillars of the marks product before 12 and their
// elements moved to "INFCOM", the layouts before 20 and 21), the links of classes before 21
// extended, broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class T>
T LigneCompetences(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

constexpr const char16_t* cTablesCompetencesEssai[] = {
    u"NIVEAUDACQUISITION", u"PALIER", u"PILIERDECOMPETENCE", u"ELEMENTPILIERDECOMPETENCE", u"COMPETENCE",
    u"RELATIONITEMNIVEAU", u"RELATIONPALIERPILIERDECOMPETENCE", u"SOUSITEM", u"RELATIONCLASSEPILIERDECOMPETENCE",
    u"RELATIONITEMNIVEAUPERSONNEL", u"RELATIONITEMNIVEAUPROFESSEUR"};

TEST(NetTablesCompetences, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        // In the order of cTablesCompetencesEssai, without the "TNet" prefix; "-" when not stored.
        std::vector<const char*> Classes;
        bool ConvertisseurPiliers;
        bool ConvertisseurClasses;
    };
    const Cas cas[] = {
        {PVQ_VARENTA,
         {11, 2, 0, 0},
         {"-", "-", "PilierDeCompetenceVRTAvant12_0_0", "ElementPilierDeCompetenceVRTAvant12_0_0",
          "CompetenceVRTAvant12_0_0", "-", "-", "-", "RelationClassePilierDeCompetenceVRTAvant12_0_0", "-", "-"},
         true,
         true},
        {PVQ_VARENTA,
         {12, 0, 0, 0},
         {"-", "PalierAvant21", "PilierDeCompetenceVrtAvant20_0_0", "ElementPilierDeCompetence", "CompetenceAvant21",
          "-", "RelationPalierPilierDeCompetenceVRTAvantBrivel", "SousItem", "RelationClassePilierDeCompetence", "-",
          "-"},
         false,
         true},
        {PVQ_VARENTA,
         {20, 5, 0, 0},
         {"NiveauDAcquisition", "PalierAvant21", "PilierDeCompetence", "ElementPilierDeCompetence",
          "CompetenceAvant21", "-", "RelationPalierPilierDeCompetenceAvant21", "SousItem",
          "RelationClassePilierDeCompetence", "-", "-"},
         false,
         true},
        {PVQ_TLX, {15, 9, 0, 0}, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}, false, false},
        {PVQ_TLX,
         {16, 1, 0, 0},
         {"-", "PalierAvant21", "PilierDeCompetenceTlxAvant20_0_0", "ElementPilierDeCompetenceTlxAvant20_0_0",
          "CompetenceTlxAvant20_0_0", "-", "RelationPalierPilierDeCompetenceTlxAvant20_0_0", "SousItem", "-", "-",
          "-"},
         false,
         false},
        {PVQ_BRIVEL,
         {20, 1, 0, 0},
         {"NiveauDAcquisition", "PalierAvant21", "PilierDeCompetence", "ElementPilierDeCompetence",
          "CompetenceAvant21", "-", "RelationPalierPilierDeCompetenceAvant21", "SousItem",
          "RelationClassePilierDeCompetence", "-", "-"},
         false,
         true},
        {PVQ_BRIVEL,
         {21, 9, 0, 0},
         {"NiveauDAcquisition", "Palier", "PilierDeCompetence", "ElementPilierDeCompetence", "Competence", "-",
          "RelationPalierPilierDeCompetence", "SousItem", "RelationClassePilierDeCompetence",
          "RelationItemNiveauPersonnel", "RelationItemNiveauProfesseur"},
         false,
         false},
        {PVQ_VARENTA,
         {22, 0, 0, 0},
         {"NiveauDAcquisition", "Palier", "PilierDeCompetence", "ElementPilierDeCompetence", "Competence",
          "RelationItemNiveau", "RelationPalierPilierDeCompetence", "SousItem", "RelationClassePilierDeCompetence",
          "RelationItemNiveauPersonnel", "RelationItemNiveauProfesseur"},
         false,
         false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        for (size_t i = 0; i < std::size(cTablesCompetencesEssai); ++i) {
            TNetXi* net = c.Net->GetNetTableParNom(cTablesCompetencesEssai[i]);
            EXPECT_EQ(net ? ToUtf8(net->ClassName()) : std::string("-"),
                      std::string(k.Classes[i]) == "-" ? std::string("-") : "TNet" + std::string(k.Classes[i]))
                << ToUtf8(cTablesCompetencesEssai[i]);
        }
        TDictionnaireConvertisseurs* dictionnaire = c.Net->DictionnaireConvertisseurs();
        ASSERT_NE(dictionnaire, nullptr);
        EXPECT_EQ(dictionnaire->Get(TConvertisseurPilier::Nom) != nullptr, k.ConvertisseurPiliers);
        EXPECT_EQ(dictionnaire->Get(TConvertisseurRelationClassePilierDeCompetenceAvant21::Nom) != nullptr,
                  k.ConvertisseurClasses);
        // No reference file is installed here: no importer to run after the read.
        EXPECT_EQ(dictionnaire->Get(u"XMLCompetences"), nullptr);
    }
}

// The eight predefined levels of a new base, each record behind its canary.
TEST(NetTablesCompetences, TheAcquisitionLevelsOfANewBaseHaveTheirExactBytes) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("neuve.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    a.Enregistrer();
    struct Niveau {
        const char* Abreviation;
        const char* Libelle;
        int32_t Couleur;
        uint8_t ActifPour;
        bool Modifiable;
    };
    const Niveau niveaux[] = {
        {"A+", "Expert", 32768, 1, true},
        {"A", "Acquis", 32768, 7, false},
        {"B", "Presque acquis", 32768, 1, true},
        {"C", "En cours d'acquisition", 65535, 1, true},
        {"D", "Début d'acquisition", 65535, 1, true},
        {"N", "Non acquis", 255, 7, false},
        {"Abs", "Absent", 16777215, 7, false},
        {"Ne", "Non évalué", 16777215, 4, false},
    };
    Octets contenu;
    contenu.U32(8).I32(8);
    for (uint32_t i = 0; i < 8; ++i) {
        const Niveau& n = niveaux[i];
        contenu.U32(0x69547241).U32(i + 1).U8(uint8_t(i + 1)).I32(int32_t(i + 1)).Chaine(n.Abreviation);
        contenu.Chaine(n.Libelle).I32(n.Couleur).U8(n.ActifPour).U8(n.Modifiable ? 1 : 0);
    }
    const TBytes octets = contenu;
    Octets section;
    section.Chaine("DATA").Chaine("NIVEAUDACQUISITION").Chaine("TNetNiveauDAcquisition");
    section.I32(int32_t(octets.size())).Bloc(octets);
    EXPECT_EQ(TSqueletteEssai(LireFichierCatalogueEssai(nom)).Element(u"NIVEAUDACQUISITION"), TBytes(section));
}

// Each level that cannot be made costs only itself; a base that only looks makes none and finds
// those that exist.
TEST(NetTablesCompetences, PredefinedLevelsAreFoundOrMadeOneByOne) {
    {
        TCoupleBrvEssai c;
        TXiNiveauDAcquisition& niveaux = *c.BaseXi->XiNiveauDAcquisition();
        niveaux.AjouterHook(new stockes_essai::THookRefusLibelleEssai<TypeNiveauDAcquisition>(&niveaux, u"Acquis"));
        TGestionnaireArticlesInitiauxNiveauDAcquisition gestionnaire(c.BaseXi.get());
        gestionnaire.Creer(false);
        EXPECT_EQ(niveaux.NombreArticles(), 7u);
        EXPECT_EQ(niveaux.NiveauAcquis(), 0u);
        EXPECT_NE(niveaux.NiveauNonEvalue(), 0u);
    }
    TCoupleBrvEssai c;
    TXiNiveauDAcquisition& niveaux = *c.BaseXi->XiNiveauDAcquisition();
    TGestionnaireArticlesInitiauxNiveauDAcquisition gestionnaire(c.BaseXi.get());
    gestionnaire.Creer(true);
    EXPECT_EQ(niveaux.NombreArticles(), 0u);
    c.Net->InitialiserBaseVide({}, false);
    ASSERT_EQ(niveaux.NombreArticles(), 8u);
    const std::vector<uint32_t> predefinis = niveaux.TrouverOuCreerNiveauxPredefinis(true);
    gestionnaire.Creer(true);
    EXPECT_EQ(niveaux.NombreArticles(), 8u);
    EXPECT_EQ(niveaux.TrouverOuCreerNiveauxPredefinis(true), predefinis);
    EXPECT_EQ(std::count(predefinis.begin(), predefinis.end(), 0u), 0);
}

// Every field read back by ident; written again, every section keeps its bytes.
TEST(NetTablesCompetences, TheReferenceAndItsLinksRoundTripThroughAFile) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("competences.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TBaseXiBrvEssai& A = *a.BaseXi;
    competences_essai::RemplirCompetencesEssai(A);
    a.Enregistrer();
    const TBytes premier = LireFichierCatalogueEssai(nom);
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, premier);

    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    TBaseXiBrvEssai& B = *b.BaseXi;
    auto dansB = [](TXiClientServeur_* ATableA, TXiClientServeur_* ATableB, uint32_t ANumero) {
        return ANumero == 0 ? 0u : ATableB->NumeroDeIdent(ATableA->IdentDeNumero(ANumero));
    };
    auto lignesA = [](auto* ATable) { return ATable->TousLesNumeros(); };

    for (uint32_t numero : lignesA(A.XiPalier())) {
        const TypePalier avant = A.XiPalier()->GetArticleExistant(numero)->Contenu();
        const TypePalier p = LigneCompetences(*B.XiPalier(), avant.Ident);
        EXPECT_EQ(std::tie(p.Libelle, p.Code, p.Ordre, p.EquivalenceCadreEuropeen, p.DepuisXML, p.IdLPC),
                  std::tie(avant.Libelle, avant.Code, avant.Ordre, avant.EquivalenceCadreEuropeen, avant.DepuisXML,
                           avant.IdLPC));
    }
    EXPECT_EQ(LigneCompetences(*B.XiPalier(), A.XiPalier()->IdentDeNumero(A.XiPalier()->PalierP3())).IdLPC,
              u"LPC-P3");
    for (uint32_t numero : lignesA(A.XiPilierDeCompetence())) {
        const TypePilierDeCompetence avant = A.XiPilierDeCompetence()->GetArticleExistant(numero)->Contenu();
        const TypePilierDeCompetence p = LigneCompetences(*B.XiPilierDeCompetence(), avant.Ident);
        EXPECT_EQ(std::tie(p.OrigineCreation, p.Code, p.Libelle, p.LibelleCourt, p.Ordre, p.SousItemAutorise,
                           p.DepuisXML),
                  std::tie(avant.OrigineCreation, avant.Code, avant.Libelle, avant.LibelleCourt, avant.Ordre,
                           avant.SousItemAutorise, avant.DepuisXML));
    }
    for (uint32_t numero : lignesA(A.XiElementPilierDeCompetence())) {
        const auto avant = A.XiElementPilierDeCompetence()->GetArticleExistant(numero)->Contenu();
        const auto e = LigneCompetences(*B.XiElementPilierDeCompetence(), avant.Ident);
        EXPECT_EQ(e.NumeroPilierDeCompetence,
                  dansB(A.XiPilierDeCompetence(), B.XiPilierDeCompetence(), avant.NumeroPilierDeCompetence));
        EXPECT_NE(e.NumeroPilierDeCompetence, 0u);
        EXPECT_EQ(e.NumeroPalier, dansB(A.XiPalier(), B.XiPalier(), avant.NumeroPalier));
        EXPECT_EQ(std::tie(e.Ordre, e.CodeReference, e.Libelle, e.DepuisXML),
                  std::tie(avant.Ordre, avant.CodeReference, avant.Libelle, avant.DepuisXML));
    }
    for (uint32_t numero : lignesA(A.XiCompetence())) {
        const TypeCompetence avant = A.XiCompetence()->GetArticleExistant(numero)->Contenu();
        TypeCompetence c = LigneCompetences(*B.XiCompetence(), avant.Ident);
        EXPECT_NE(c.NumeroElementPilierDeCompetence, 0u);
        EXPECT_EQ(c.NumeroElementPilierDeCompetence,
                  dansB(A.XiElementPilierDeCompetence(), B.XiElementPilierDeCompetence(),
                        avant.NumeroElementPilierDeCompetence));
        c.NumeroElementPilierDeCompetence = avant.NumeroElementPilierDeCompetence;
        EXPECT_TRUE(c == avant);
        EXPECT_TRUE(c.DepuisXML);
    }
    for (uint32_t numero : lignesA(A.XiSousItem())) {
        const TypeSousItem avant = A.XiSousItem()->GetArticleExistant(numero)->Contenu();
        const TypeSousItem s = LigneCompetences(*B.XiSousItem(), avant.Ident);
        EXPECT_EQ(s.NumeroCompetence, dansB(A.XiCompetence(), B.XiCompetence(), avant.NumeroCompetence));
        EXPECT_EQ(std::tie(s.Libelle, s.Code, s.NumeroProfesseur, s.NumeroPersonnel, s.EstReferenceParBO, s.Ordre,
                           s.Optionnel, s.IdSousItem, s.DepuisXML),
                  std::tie(avant.Libelle, avant.Code, avant.NumeroProfesseur, avant.NumeroPersonnel,
                           avant.EstReferenceParBO, avant.Ordre, avant.Optionnel, avant.IdSousItem, avant.DepuisXML));
    }
    EXPECT_EQ(B.XiNiveauDAcquisition()->NombreArticles(), 9u);
    for (uint32_t numero : lignesA(A.XiNiveauDAcquisition())) {
        const TypeNiveauDAcquisition avant = A.XiNiveauDAcquisition()->GetArticleExistant(numero)->Contenu();
        const TypeNiveauDAcquisition n = LigneCompetences(*B.XiNiveauDAcquisition(), avant.Ident);
        EXPECT_EQ(std::tie(n.OrigineCreation, n.Ordre, n.Abreviation, n.Libelle, n.Couleur, n.Modifiable),
                  std::tie(avant.OrigineCreation, avant.Ordre, avant.Abreviation, avant.Libelle, avant.Couleur,
                           avant.Modifiable));
        EXPECT_TRUE(n.ActifPour == avant.ActifPour);
    }
    for (uint32_t numero : lignesA(A.XiRelationClassePilierDeCompetence())) {
        const auto avant = A.XiRelationClassePilierDeCompetence()->GetArticleExistant(numero)->Contenu();
        const auto r = LigneCompetences(*B.XiRelationClassePilierDeCompetence(), avant.Ident);
        EXPECT_EQ(r.NumeroClasse, dansB(A.XiClasse(), B.XiClasse(), avant.NumeroClasse));
        EXPECT_EQ(r.NumeroPilierDeCompetence,
                  dansB(A.XiPilierDeCompetence(), B.XiPilierDeCompetence(), avant.NumeroPilierDeCompetence));
        EXPECT_EQ(r.NumeroPalier, dansB(A.XiPalier(), B.XiPalier(), avant.NumeroPalier));
        EXPECT_NE(r.NumeroPalier, 0u);
    }
    for (uint32_t numero : lignesA(A.XiRelationPalierPilierDeCompetence())) {
        const auto avant = A.XiRelationPalierPilierDeCompetence()->GetArticleExistant(numero)->Contenu();
        const auto r = LigneCompetences(*B.XiRelationPalierPilierDeCompetence(), avant.Ident);
        EXPECT_EQ(r.NumeroPalier, dansB(A.XiPalier(), B.XiPalier(), avant.NumeroPalier));
        EXPECT_EQ(r.NumeroPilierDeCompetence,
                  dansB(A.XiPilierDeCompetence(), B.XiPilierDeCompetence(), avant.NumeroPilierDeCompetence));
        EXPECT_NE(r.NumeroPilierDeCompetence, 0u);
        EXPECT_EQ(std::tie(r.LectureSeule, r.AvecSousItems, r.ReferenceBO, r.AvecValidationDomaine, r.DepuisXML,
                           r.OrdreDansPalier, r.IdLPC, r.CodeNOTANET),
                  std::tie(avant.LectureSeule, avant.AvecSousItems, avant.ReferenceBO, avant.AvecValidationDomaine,
                           avant.DepuisXML, avant.OrdreDansPalier, avant.IdLPC, avant.CodeNOTANET));
    }
    for (uint32_t numero : lignesA(A.XiRelationItemNiveau())) {
        const auto avant = A.XiRelationItemNiveau()->GetArticleExistant(numero)->Contenu();
        const auto r = LigneCompetences(*B.XiRelationItemNiveau(), avant.Ident);
        EXPECT_EQ(r.NumeroNiveau, dansB(A.XiNiveau(), B.XiNiveau(), avant.NumeroNiveau));
        EXPECT_EQ(r.NumeroItem, dansB(A.XiCompetence(), B.XiCompetence(), avant.NumeroItem));
        EXPECT_EQ(r.NumeroMatiereLVE, dansB(A.XiMatiere(), B.XiMatiere(), avant.NumeroMatiereLVE));
        EXPECT_NE(r.NumeroMatiereLVE, 0u);
    }
    for (uint32_t numero : lignesA(A.XiRelationItemNiveauPersonnel())) {
        const auto avant = A.XiRelationItemNiveauPersonnel()->GetArticleExistant(numero)->Contenu();
        const auto r = LigneCompetences(*B.XiRelationItemNiveauPersonnel(), avant.Ident);
        EXPECT_EQ(r.NumeroPersonnel, dansB(A.XiPersonnel(), B.XiPersonnel(), avant.NumeroPersonnel));
        EXPECT_NE(r.NumeroPersonnel, 0u);
        EXPECT_EQ(r.NumeroRelationItemNiveau,
                  dansB(A.XiRelationItemNiveau(), B.XiRelationItemNiveau(), avant.NumeroRelationItemNiveau));
        EXPECT_EQ(r.NumeroClasse, dansB(A.XiClasse(), B.XiClasse(), avant.NumeroClasse));
        EXPECT_NE(r.NumeroClasse, 0u);
    }
    for (uint32_t numero : lignesA(A.XiRelationItemNiveauProfesseur())) {
        const auto avant = A.XiRelationItemNiveauProfesseur()->GetArticleExistant(numero)->Contenu();
        const auto r = LigneCompetences(*B.XiRelationItemNiveauProfesseur(), avant.Ident);
        EXPECT_EQ(r.NumeroProfesseur, dansB(A.XiProfesseur(), B.XiProfesseur(), avant.NumeroProfesseur));
        EXPECT_NE(r.NumeroProfesseur, 0u);
        EXPECT_NE(r.NumeroRelationItemNiveau, 0u);
        EXPECT_EQ(r.NumeroClasse, 0u);
    }

    b.Enregistrer();
    const TSqueletteEssai avant(premier), apres(LireFichierCatalogueEssai(copie));
    for (const char16_t* table : cTablesCompetencesEssai) {
        SCOPED_TRACE(ToUtf8(table));
        EXPECT_FALSE(avant.Element(table).empty());
        EXPECT_EQ(apres.Element(table), avant.Element(table));
    }
}

// A couple read as a base of that product and version, holding the stages P2, P3 and P4 (those
// the importer would have made) and a class.
struct TBaseCompetencesAncienne {
    TCoupleBrvEssai C;
    uint32_t P2 = 0, P3 = 0, P4 = 0, Classe = 0;
    TBaseCompetencesAncienne(TypeProduitVeltrane AProduit, const TypeVersion& AVersion) {
        C.Net->InitialiserBaseVide({}, false);
        VersionEssai(C, AProduit, AVersion);
        TBaseXiBrvEssai& B = *C.BaseXi;
        P2 = competences_essai::Palier(B, u"P2", 2);
        P3 = competences_essai::Palier(B, u"P3", 3);
        P4 = competences_essai::Palier(B, u"P4", 4);
        Classe = liens_essai::ClasseLiens(B, u"3A");
    }
    TBaseXiBrvEssai& B() { return *C.BaseXi; }
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->IdentDeNumero(ANumero); }
    ComPtr<IResultat> Lire(const char16_t* ATable, const std::vector<TBytes>& AArticles) {
        return LireSection(C, ATable, Section(AArticles, true));
    }
};

TBytes PilierVarenta11(uint32_t AIdent, const char16_t* ACode, int32_t AOrdre) {
    return anciennes_essai::RecordAncien(
        TypeNetPilierDeCompetenceVRTAvant12_0_0{AIdent, TypeChaineCourte11(ACode), TypeChaineCourte255(u"Libellé"), AOrdre});
}

// The marks product before 12: pillars take their origin from their code and come from the
// reference; after them the old pillars' new places are known: "B2I Collège" at "INFCOM" and
// "P3", "B2I Lycée" at "INFCOM" and "P4", any other at itself and "P3". Elements and class links
// follow them; two elements meeting at one place take the next lower free order; a second class
// link to one new place is dropped, a link of no class refused.
TEST(NetTablesCompetences, PillarsOfTheMarksProductBefore12MoveToINFCOM) {
    TBaseCompetencesAncienne base(PVQ_VARENTA, {11, 2, 0, 0});
    TBaseXiBrvEssai& B = base.B();
    EXPECT_EQ(Arbre(base.Lire(u"PILIERDECOMPETENCE", {PilierVarenta11(1, u"INFCOM", 4),
                                                       PilierVarenta11(2, u"B2I Collège", 10),
                                                       PilierVarenta11(3, u"B2I Lycée", 11),
                                                       PilierVarenta11(4, u"PERSO", 12)})
                        .get()),
              u"nil");
    ComPtr<IResultat> resultat;
    base.C.Net->GetNetTableParNom(u"PILIERDECOMPETENCE")->TraiterPostLecture(resultat);
    EXPECT_EQ(resultat, nullptr);
    const TypePilierDeCompetence infcom = LigneCompetences(*B.XiPilierDeCompetence(), 1);
    EXPECT_EQ(infcom.OrigineCreation, OCPIL_INFCOM);
    EXPECT_TRUE(infcom.DepuisXML);
    EXPECT_TRUE(infcom.LibelleCourt.empty());
    EXPECT_EQ(infcom.Libelle, u"Libellé");
    EXPECT_EQ(infcom.Ordre, 4);
    EXPECT_EQ(LigneCompetences(*B.XiPilierDeCompetence(), 2).OrigineCreation, OCPIL_INFCOM);
    EXPECT_EQ(LigneCompetences(*B.XiPilierDeCompetence(), 4).OrigineCreation, OCPIL_Utilisateur);

    auto element = [](uint32_t AIdent, uint32_t APilier, int32_t AOrdre) {
        return anciennes_essai::RecordAncien(
            TypeNetElementPilierDeCompetenceVRTAvant12_0_0{AIdent, APilier, AOrdre, TypeChaineCourte10(u"E"), 77});
    };
    struct Cas {
        uint32_t Ident;
        uint32_t AncienPilier;
        int32_t OrdreStocke;
        uint32_t Pilier; // ident
        uint32_t Palier; // number
        int32_t Ordre;
    };
    const Cas cas[] = {
        {10, 1, 1, 1, base.P3, 1}, {11, 2, 1, 1, base.P3, 0}, {12, 2, 1, 1, base.P3, -1},
        {13, 3, 1, 1, base.P4, 1}, {14, 4, 1, 4, base.P3, 1},
    };
    std::vector<TBytes> elements;
    for (const Cas& k : cas) elements.push_back(element(k.Ident, k.AncienPilier, k.OrdreStocke));
    elements.push_back(element(15, 9, 1)); // an old pillar the base never had
    const String arbre = Arbre(base.Lire(u"ELEMENTPILIERDECOMPETENCE", elements).get());
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Ident);
        const TypeElementPilierDeCompetence e = LigneCompetences(*B.XiElementPilierDeCompetence(), k.Ident);
        EXPECT_EQ(e.NumeroPilierDeCompetence, B.XiPilierDeCompetence()->NumeroDeIdent(k.Pilier));
        EXPECT_EQ(e.NumeroPalier, k.Palier);
        EXPECT_EQ(e.Ordre, k.Ordre);
        EXPECT_EQ(e.CodeReference, u"E");
        EXPECT_TRUE(e.Libelle.empty());
        EXPECT_TRUE(e.DepuisXML);
    }
    const TypeElementPilierDeCompetence perdu = LigneCompetences(*B.XiElementPilierDeCompetence(), 15);
    EXPECT_EQ(perdu.NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(perdu.NumeroPalier, 0u);
    EXPECT_NE(arbre.find(u"ELEMENTPILIERDECOMPETENCE"), String::npos);

    const uint32_t classe = base.Ident(B.XiClasse(), base.Classe);
    auto lien = [](uint32_t AIdent, uint32_t AClasse, uint32_t APilier) {
        return anciennes_essai::RecordAncien(TypeNetRelationClassePilierDeCompetenceVRTAvant12_0_0{AIdent, AClasse, APilier});
    };
    const String liens = Arbre(base.Lire(u"RELATIONCLASSEPILIERDECOMPETENCE",
                                         {lien(20, classe, 2), lien(21, classe, 1), lien(22, classe, 3), lien(23, 999, 1)})
                                   .get());
    EXPECT_NE(liens.find(u"RelationClassePilierDeCompetence référençant une classe invalide (historique ?)"),
              String::npos);
    TXiRelationClassePilierDeCompetence& relations = *B.XiRelationClassePilierDeCompetence();
    EXPECT_EQ(relations.NombreArticles(), 2u);
    const auto college = LigneCompetences(relations, 20);
    EXPECT_EQ(college.NumeroClasse, base.Classe);
    EXPECT_EQ(college.NumeroPilierDeCompetence, B.XiPilierDeCompetence()->NumeroDeIdent(1));
    EXPECT_EQ(college.NumeroPalier, base.P3);
    EXPECT_EQ(relations.NumeroDeIdent(21), 0u);
    EXPECT_EQ(LigneCompetences(relations, 22).NumeroPalier, base.P4);
    EXPECT_EQ(relations.NumeroDeIdent(23), 0u);
}

// Without "INFCOM" no new place is known: elements of old pillars lose pillar and stage.
TEST(NetTablesCompetences, WithoutINFCOMOldElementsLoseTheirPlace) {
    TBaseCompetencesAncienne base(PVQ_VARENTA, {11, 0, 0, 0});
    base.Lire(u"PILIERDECOMPETENCE", {PilierVarenta11(2, u"B2I Collège", 10)});
    ComPtr<IResultat> resultat;
    base.C.Net->GetNetTableParNom(u"PILIERDECOMPETENCE")->TraiterPostLecture(resultat);
    const TBytes element = anciennes_essai::RecordAncien(
        TypeNetElementPilierDeCompetenceVRTAvant12_0_0{10, 2, 1, TypeChaineCourte10(u"E"), 0});
    EXPECT_NE(base.Lire(u"ELEMENTPILIERDECOMPETENCE", {element}), nullptr);
    const auto e = LigneCompetences(*base.B().XiElementPilierDeCompetence(), 10);
    EXPECT_EQ(e.NumeroPilierDeCompetence, 0u);
    EXPECT_EQ(e.NumeroPalier, 0u);
}

// The layouts before 20 and 21: what each lacks takes its value from the reference, from the row
// being read or stays empty.
TEST(NetTablesCompetences, OlderLayoutsFillWhatTheyLack) {
    struct Cas {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
    };
    const Cas cas[] = {{"this product at 16", PVQ_TLX, {16, 1, 0, 0}},
                       {"marks product at 12.0", PVQ_VARENTA, {12, 0, 0, 0}},
                       {"timetabling family at 20", PVQ_BRIVEL, {20, 1, 0, 0}}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TBaseCompetencesAncienne base(k.Produit, k.Version);
        TBaseXiBrvEssai& B = base.B();
        const bool tlx = k.Produit == PVQ_TLX, varenta = k.Produit == PVQ_VARENTA;

        Octets palier;
        palier.U32(50).Chaine("Palier 5").Chaine("P5").I32(5).Chaine("B1").U8(1);
        EXPECT_EQ(Arbre(base.Lire(u"PALIER", {palier}).get()), u"nil");
        const TypePalier p5 = LigneCompetences(*B.XiPalier(), 50);
        EXPECT_EQ(std::tie(p5.Code, p5.Ordre, p5.EquivalenceCadreEuropeen, p5.DepuisXML),
                  std::make_tuple(String(u"P5"), 5, String(u"B1"), true));
        EXPECT_TRUE(p5.IdLPC.empty());

        Octets pilier;
        if (k.Produit == PVQ_BRIVEL)
            pilier.U32(60).U8(3);
        else
            pilier.U32(60).U32(0x103);
        pilier.Chaine("MATH").Chaine("Mathématiques").Chaine("Math").I32(3);
        if (!tlx) pilier.U8(1).U8(1);
        EXPECT_EQ(Arbre(base.Lire(u"PILIERDECOMPETENCE", {pilier}).get()), u"nil");
        const TypePilierDeCompetence math = LigneCompetences(*B.XiPilierDeCompetence(), 60);
        EXPECT_EQ(math.OrigineCreation, OCPIL_MATH);
        EXPECT_EQ(math.LibelleCourt, u"Math");
        // This product before 20 stored neither flag: the default row's stay.
        EXPECT_EQ(math.SousItemAutorise, !tlx);
        EXPECT_EQ(math.DepuisXML, !tlx);
        const uint32_t identP3 = base.Ident(B.XiPalier(), base.P3);

        Octets element;
        element.U32(70).U32(60);
        if (!tlx) element.U32(identP3);
        element.I32(2).Chaine("C3.2").Chaine("Géométrie");
        if (!tlx) element.U8(0);
        EXPECT_EQ(Arbre(base.Lire(u"ELEMENTPILIERDECOMPETENCE", {element}).get()), u"nil");
        const auto e = LigneCompetences(*B.XiElementPilierDeCompetence(), 70);
        EXPECT_EQ(e.NumeroPilierDeCompetence, B.XiPilierDeCompetence()->NumeroDeIdent(60));
        // This product before 20 had no stage: the importer gives "P3" later.
        EXPECT_EQ(e.NumeroPalier, tlx ? 0u : base.P3);
        EXPECT_EQ(e.DepuisXML, tlx);

        Octets competence;
        competence.U32(80).U32(70);
        if (tlx) competence.U32(identP3);
        competence.I32(1).Chaine("1").Chaine("Tracer").Chaine("CMP80");
        if (!tlx) competence.U8(0);
        EXPECT_EQ(Arbre(base.Lire(u"COMPETENCE", {competence}).get()), u"nil");
        const TypeCompetence c = LigneCompetences(*B.XiCompetence(), 80);
        EXPECT_EQ(c.NumeroElementPilierDeCompetence, B.XiElementPilierDeCompetence()->NumeroDeIdent(70));
        EXPECT_EQ(c.IdCompetence, u"CMP80");
        EXPECT_EQ(c.DepuisXML, tlx);
        EXPECT_TRUE(c.IdLPC.empty());

        // A link of the stage to the pillar, and one to a pillar the base does not hold: kept
        // without it after the stage's last link, reported.
        const uint32_t identP4 = base.Ident(B.XiPalier(), base.P4);
        auto lien = [&](uint32_t AIdent, uint32_t APilier) {
            Octets o;
            o.U32(AIdent).U32(identP4).U32(APilier);
            if (varenta) o.U8(1).U8(1).U8(1).Chaine("BO").U8(0);
            if (k.Produit == PVQ_BRIVEL) o.U8(1).U8(1).Chaine("BO").U8(1).U8(1).I32(int32_t(AIdent) - 83);
            return TBytes(o);
        };
        const String arbre = Arbre(base.Lire(u"RELATIONPALIERPILIERDECOMPETENCE", {lien(90, 60), lien(91, 999)}).get());
        const auto r = LigneCompetences(*B.XiRelationPalierPilierDeCompetence(), 90);
        EXPECT_EQ(r.NumeroPalier, base.P4);
        EXPECT_EQ(r.NumeroPilierDeCompetence, B.XiPilierDeCompetence()->NumeroDeIdent(60));
        EXPECT_EQ(r.OrdreDansPalier, k.Produit == PVQ_BRIVEL ? 7 : 3);
        EXPECT_EQ(r.DepuisXML, !varenta);
        EXPECT_EQ(r.ReferenceBO, tlx ? u"" : u"BO");
        EXPECT_EQ(r.AvecSousItems, !tlx);
        EXPECT_TRUE(r.IdLPC.empty());
        EXPECT_TRUE(r.CodeNOTANET.empty());
        const auto sansPilier = LigneCompetences(*B.XiRelationPalierPilierDeCompetence(), 91);
        EXPECT_EQ(sansPilier.NumeroPilierDeCompetence, 0u);
        EXPECT_EQ(sansPilier.NumeroPalier, base.P4);
        EXPECT_EQ(sansPilier.OrdreDansPalier, k.Produit == PVQ_BRIVEL ? 8 : 4);
        EXPECT_NE(arbre.find(u"RELATIONPALIERPILIERDECOMPETENCE"), String::npos);
    }
}

// After a base before 21 is read, every class working on "MATH" at "P2" works on "CSCT" there
// too, once; classes at other stages, and a base without "CSCT", get nothing.
TEST(NetTablesCompetences, ClassLinksBefore21AreExtendedToCSCT) {
    for (bool avecCSCT : {true, false}) {
        SCOPED_TRACE(avecCSCT);
        TBaseCompetencesAncienne base(PVQ_BRIVEL, {20, 1, 0, 0});
        TBaseXiBrvEssai& B = base.B();
        const uint32_t math = competences_essai::Pilier(B, u"MATH", 3);
        const uint32_t csct = avecCSCT ? competences_essai::Pilier(B, u"CSCT", 8) : 0;
        const uint32_t autre = liens_essai::ClasseLiens(B, u"3B");
        const uint32_t troisieme = liens_essai::ClasseLiens(B, u"3C");
        TXiRelationClassePilierDeCompetence& liens = *B.XiRelationClassePilierDeCompetence();
        for (auto [classe, pilier, palier] : {std::tuple{base.Classe, math, base.P2}, std::tuple{autre, math, base.P2},
                                              std::tuple{troisieme, math, base.P3}}) {
            TypeRelationClassePilierDeCompetence r{0, classe, pilier, palier};
            liens.CreerArticle(r);
        }
        if (avecCSCT) {
            TypeRelationClassePilierDeCompetence r{0, autre, csct, base.P2};
            liens.CreerArticle(r);
        }
        const auto avant = liens.NombreArticles();
        auto* convertisseur = dynamic_cast<TConvertisseurRelationClassePilierDeCompetenceAvant21*>(
            base.C.Net->DictionnaireConvertisseurs()->Get(TConvertisseurRelationClassePilierDeCompetenceAvant21::Nom));
        ASSERT_NE(convertisseur, nullptr);
        ComPtr<IResultat> resultat;
        convertisseur->TraiterPostLecture(resultat);
        EXPECT_EQ(resultat, nullptr);
        EXPECT_EQ(liens.NombreArticles(), avant + (avecCSCT ? 1u : 0u));
        if (avecCSCT) {
            EXPECT_NE(liens.ChercherRelation(base.Classe, csct, base.P2), 0u);
            EXPECT_EQ(liens.ChercherRelation(troisieme, csct, base.P3), 0u);
        }
    }
}

TEST(NetTablesCompetences, BrokenSectionsFailTheRead) {
    auto coupe = [](const TBytes& AOctets) { return TBytes(AOctets.begin(), AOctets.end() - 1); };
    const TBytes palier = anciennes_essai::RecordAncien(TypeNetPalier{1, u"P", u"P2", 2, u"A1", true, u"L"});
    const TBytes palier20 = anciennes_essai::RecordAncien(TypeNetPalierAvant21{1, u"P", u"P2", 2, u"A1", true});
    const TBytes pilier =
        anciennes_essai::RecordAncien(TypeNetPilierDeCompetence{1, OCPIL_MATH, u"MATH", u"M", u"M", 3, true, true});
    const TBytes pilier11 = PilierVarenta11(1, u"MATH", 3);
    const TBytes pilierLong = Octets().U32(1).U8(3).I32(0x7FFFFFF0).Texte("MATH");
    const TBytes element = anciennes_essai::RecordAncien(TypeNetElementPilierDeCompetence{1, 1, 1, 1, u"C", u"E", true});
    const TBytes element11 = anciennes_essai::RecordAncien(
        TypeNetElementPilierDeCompetenceVRTAvant12_0_0{1, 1, 1, TypeChaineCourte10(u"E"), 0});
    const TBytes competence = anciennes_essai::RecordAncien(TypeNetCompetence{1, 1, 1, u"1", u"C", u"ID", true, u"L"});
    const TBytes competence16 =
        anciennes_essai::RecordAncien(TypeNetCompetenceTlxAvant20_0_0{1, 1, 1, 1, u"1", u"C", u"ID"});
    const TBytes sousItem =
        anciennes_essai::RecordAncien(TypeNetSousItem{1, 0, u"S", u"", 0, 0, false, 1, false, u"ID", true});
    const TBytes niveau = anciennes_essai::RecordAncien(
        TypeNetNiveauDAcquisition{1, OCNDA_Utilisateur, 20, u"M", u"M", 0, TypeChoixValidationCompetence{}, true});
    const TBytes classe = Octets().U32(1).U32(1).U32(1).U32(1);
    const TBytes classe11 = Octets().U32(1).U32(1).U32(1);
    const TBytes palierPilier = anciennes_essai::RecordAncien(
        TypeNetRelationPalierPilierDeCompetence{1, 1, 1, true, true, u"BO", true, true, 1, u"L", u"N"});
    const TBytes palierPilier16 = Octets().U32(1).U32(1).U32(1);
    const TBytes item = Octets().U32(1).U32(1).U32(1).U32(0);
    struct Rupture {
        const char* Nom;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char16_t* Table;
        TBytes Contenu;
    };
    const TypeVersion v22{22, 0, 0, 0};
    const Rupture ruptures[] = {
        {"stage cut short", PVQ_BRIVEL, v22, u"PALIER", Section({coupe(palier)}, true)},
        {"older stage cut short", PVQ_BRIVEL, {20, 0, 0, 0}, u"PALIER", Section({coupe(palier20)}, true)},
        {"negative stage count", PVQ_BRIVEL, v22, u"PALIER", stockes_essai::SectionCompteEssai(-1, {palier})},
        {"stages counted beyond", PVQ_BRIVEL, v22, u"PALIER", Section({palier}, true, 0x7FFFFFFF)},
        {"pillar cut short", PVQ_BRIVEL, v22, u"PILIERDECOMPETENCE", Section({coupe(pilier)}, true)},
        {"code beyond the bytes", PVQ_BRIVEL, v22, u"PILIERDECOMPETENCE", Section({pilierLong}, true)},
        {"pillar of 11 cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"PILIERDECOMPETENCE",
         Section({coupe(pilier11)}, true)},
        {"pillars of 11 counted beyond", PVQ_VARENTA, {11, 0, 0, 0}, u"PILIERDECOMPETENCE",
         Section({pilier11}, true, 0x7FFFFFFF)},
        {"negative pillar count", PVQ_TLX, {16, 0, 0, 0}, u"PILIERDECOMPETENCE",
         stockes_essai::SectionCompteEssai(-3, {})},
        {"element cut short", PVQ_BRIVEL, v22, u"ELEMENTPILIERDECOMPETENCE", Section({coupe(element)}, true)},
        {"element of 11 cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"ELEMENTPILIERDECOMPETENCE",
         Section({coupe(element11)}, true)},
        {"elements counted beyond", PVQ_TLX, {16, 0, 0, 0}, u"ELEMENTPILIERDECOMPETENCE",
         Section({}, true, 0x7FFFFFFF)},
        {"competence cut short", PVQ_BRIVEL, v22, u"COMPETENCE", Section({coupe(competence)}, true)},
        {"competence of 16 cut short", PVQ_TLX, {16, 0, 0, 0}, u"COMPETENCE", Section({coupe(competence16)}, true)},
        {"negative competence count", PVQ_VARENTA, {11, 0, 0, 0}, u"COMPETENCE",
         stockes_essai::SectionCompteEssai(-1, {})},
        {"sub-item cut short", PVQ_BRIVEL, v22, u"SOUSITEM", Section({coupe(sousItem)}, true)},
        {"sub-items counted beyond", PVQ_BRIVEL, v22, u"SOUSITEM", Section({sousItem}, true, 0x7FFFFFFF)},
        {"level cut short", PVQ_BRIVEL, v22, u"NIVEAUDACQUISITION", Section({coupe(niveau)}, true)},
        {"negative level count", PVQ_BRIVEL, v22, u"NIVEAUDACQUISITION",
         stockes_essai::SectionCompteEssai(-2, {niveau})},
        {"class link cut short", PVQ_BRIVEL, v22, u"RELATIONCLASSEPILIERDECOMPETENCE", Section({coupe(classe)}, true)},
        {"class link of 11 cut short", PVQ_VARENTA, {11, 0, 0, 0}, u"RELATIONCLASSEPILIERDECOMPETENCE",
         Section({coupe(classe11)}, true)},
        {"class links counted beyond", PVQ_BRIVEL, v22, u"RELATIONCLASSEPILIERDECOMPETENCE",
         Section({classe}, true, 0x7FFFFFFF)},
        {"stage link cut short", PVQ_BRIVEL, v22, u"RELATIONPALIERPILIERDECOMPETENCE",
         Section({coupe(palierPilier)}, true)},
        {"stage link of 16 cut short", PVQ_TLX, {16, 0, 0, 0}, u"RELATIONPALIERPILIERDECOMPETENCE",
         Section({coupe(palierPilier16)}, true)},
        {"negative stage link count", PVQ_VARENTA, {12, 0, 0, 0}, u"RELATIONPALIERPILIERDECOMPETENCE",
         stockes_essai::SectionCompteEssai(-1, {})},
        {"item link cut short", PVQ_BRIVEL, v22, u"RELATIONITEMNIVEAU", Section({coupe(item)}, true)},
        {"staff links counted beyond", PVQ_BRIVEL, v22, u"RELATIONITEMNIVEAUPERSONNEL",
         Section({item}, true, 0x7FFFFFFF)},
        {"negative teacher link count", PVQ_BRIVEL, v22, u"RELATIONITEMNIVEAUPROFESSEUR",
         stockes_essai::SectionCompteEssai(-1, {item})},
    };
    for (const Rupture& k : ruptures) {
        SCOPED_TRACE(k.Nom);
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_THROW(LireSection(c, k.Table, k.Contenu), EExceptionNet);
    }
}

// The older bases of the seeds: each section is read by the layout its product and version choose
// and makes its rows.
TEST(NetTablesCompetences, OlderBasesOfTheSeedsAreReadByTheirLayouts) {
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesCompetencesAnciennes()) {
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
            const int32_t avant = int32_t(net->Table()->NombreArticles());
            LireSection(c, nom, s.Contenu);
            // The old class link names a class these bases do not hold: refused.
            if (s.Classe == "TNetRelationClassePilierDeCompetenceVRTAvant12_0_0")
                EXPECT_EQ(int32_t(net->Table()->NombreArticles()), avant);
            else
                EXPECT_GT(int32_t(net->Table()->NombreArticles()), avant);
        }
    }
}

} // namespace
