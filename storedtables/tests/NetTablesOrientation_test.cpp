// The stored options, specialities and natures of orientation decisions: today's bytes, options
// and natures through a real file by ident (empty texts included), a speciality's obligatory
// orientation and optional sector both ways, the predefined natures, the layouts per product and
// version, the older short strings (natures given the origin of their label), broken sections.

#include "data/persistence/ExceptionNet.h"
#include "storedtables/tables/NetTableBrv_Nature.h"
#include "storedtables/tables/NetTableBrv_Orientation.h"
#include "storedtables/tests/EnregistrementsStockesEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"
#include "storedtables/tests/TablesStockeesEssai.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"

#include <gtest/gtest.h>

namespace {

using namespace stockees_essai;
using net_essai::Arbre;

template <class T>
T LigneOrientation(TXiClientServeur<T>& ATable, uint32_t AIdent) {
    const uint32_t numero = ATable.NumeroDeIdent(AIdent);
    if (numero == 0) throw Exception(u"Ident absent");
    return ATable.GetArticleExistant(numero)->Contenu();
}

// Two rows alike in every field (compared as the record serialiser writes them).
template <class T>
TBytes ChampsOrientation(const T& ALigne) {
    return stockes_essai::OctetsEnregistrement(ALigne);
}

std::string ClasseOrientation(TCoupleBrvEssai& C, const char16_t* ATable) {
    TNetXi* net = C.Net->GetNetTableParNom(ATable);
    return net ? ToUtf8(net->ClassName()) : std::string("-");
}

// An orientation and a sector of activity of the couple's base; their idents.
std::pair<uint32_t, uint32_t> OrientationEtSecteur(TCoupleBrvEssai& C) {
    TypeOrientation orientation;
    C.BaseXi->XiOrientation()->RemplirArticleDefaut(orientation);
    orientation.Libelle = u"Seconde générale";
    TypeSecteurDActivite secteur;
    C.BaseXi->XiSecteurDActivite()->RemplirArticleDefaut(secteur);
    secteur.Libelle = u"Industrie";
    return {
        C.BaseXi->XiOrientation()->IdentDeNumero(C.BaseXi->XiOrientation()->CreerArticle(orientation)),
        C.BaseXi->XiSecteurDActivite()->IdentDeNumero(C.BaseXi->XiSecteurDActivite()->CreerArticle(secteur))};
}

TEST(NetTablesOrientation, CurrentRecordsHaveTheirExactBytes) {
    using stockes_essai::OctetsEnregistrement;
    EXPECT_EQ(OctetsEnregistrement(TypeNetOption{4, u"Latin", u"", u"Grec"}),
              TBytes(Octets().U32(4).Chaine("Latin").Chaine("").Chaine("Grec")));
    EXPECT_EQ(OctetsEnregistrement(TypeNetSpecialite{6, u"Usinage", 7, 0, u"US1"}),
              TBytes(Octets().U32(6).Chaine("Usinage").U32(7).U32(0).Chaine("US1")));
    EXPECT_EQ(OctetsEnregistrement(TypeNetNature{9, TypeOrigineCreationNature::OCN_Pre_Redoublement, u"R"}),
              TBytes(Octets().U32(9).U8(3).Chaine("R")));
}

// A new base holds the five predefined natures; a user's nature of a predefined label takes its
// origin instead of a second row being made.
TEST(NetTablesOrientation, NaturesRoundTripAndThePredefinedAreFoundOrMade) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("natures.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TXiNature& natures = *a.BaseXi->XiNature();
    ASSERT_EQ(natures.NombreArticles(), 5u);
    const uint32_t passage = natures.NatureDOrigine(TypeOrigineCreationNature::OCN_Pre_Passage);
    ASSERT_NE(passage, 0u);
    EXPECT_EQ(natures.GetArticleExistant(passage)->Contenu().Libelle,
              TXiNature::LibelleNaturePredefinie(TypeOrigineCreationNature::OCN_Pre_Passage));
    TypeNature stage;
    natures.RemplirArticleDefaut(stage);
    stage.Libelle = u"Stage";
    const uint32_t nStage = natures.CreerArticle(stage);
    const uint32_t iStage = natures.IdentDeNumero(nStage);
    const uint32_t iPassage = natures.IdentDeNumero(passage);
    // A created nature goes last in the display order, and a modification leaves it there.
    EXPECT_EQ(stage.Ordre, 6u);
    stage.Libelle = u"Stage long";
    natures.ModifierArticle(nStage, stage);
    EXPECT_EQ(natures.GetArticleExistant(nStage)->Contenu().Ordre, 6u);
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    {
        TCoupleBrvEssai b;
        EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
        TXiNature& lues = *b.BaseXi->XiNature();
        EXPECT_EQ(lues.NombreArticles(), 6u);
        const TypeNature s = LigneOrientation(lues, iStage);
        EXPECT_EQ(s.Libelle, u"Stage long");
        EXPECT_EQ(s.OrigineCreation, TypeOrigineCreationNature::OCN_Utilisateur);
        TypeNature apres;
        lues.RemplirArticleDefaut(apres);
        apres.Libelle = u"Service civique";
        lues.CreerArticle(apres);
        EXPECT_EQ(apres.Ordre, 7u);
        EXPECT_EQ(LigneOrientation(lues, iPassage).OrigineCreation,
                  TypeOrigineCreationNature::OCN_Pre_Passage);
    }

    TCoupleBrvEssai c;
    c.Creer(dossier.Nom("recherche.tlx"));
    TXiNature& autres = *c.BaseXi->XiNature();
    autres.Vider();
    TypeNature redoublement;
    autres.RemplirArticleDefaut(redoublement);
    redoublement.Libelle =
        TXiNature::LibelleNaturePredefinie(TypeOrigineCreationNature::OCN_Pre_Redoublement);
    const uint32_t numero = autres.CreerArticle(redoublement);
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiNature>(), true);
    EXPECT_EQ(autres.NombreArticles(), 1u); // only looking
    c.BaseXi->CreerArticlesInitiaux(ClassOf<TXiNature>(), false);
    EXPECT_EQ(autres.NombreArticles(), 5u);
    EXPECT_EQ(autres.NatureDOrigine(TypeOrigineCreationNature::OCN_Pre_Redoublement), numero);
}

TEST(NetTablesOrientation, OptionsRoundTripThroughAFileByIdent) {
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("options.tlx");
    TCoupleBrvEssai a;
    a.Creer(nom);
    TXiOption& options = *a.BaseXi->XiOption();
    TypeOption jetable{0, u"Jetable", u"", u""};
    options.Supprimer(options.CreerArticle(jetable)); // numbers and idents part
    TypeOption latin{0, u"Latin", u"Grec", u"Théâtre"};
    TypeOption vide{0, u"", u"", u""};
    const uint32_t iLatin = options.IdentDeNumero(options.CreerArticle(latin));
    const uint32_t iVide = options.IdentDeNumero(options.CreerArticle(vide));
    a.Enregistrer();
    const String copie = dossier.Nom("copie.tlx");
    EcrireFichierCatalogueEssai(copie, LireFichierCatalogueEssai(nom));
    TCoupleBrvEssai b;
    EXPECT_EQ(Arbre(b.Lire(copie).get()), u"nil");
    latin.Ident = iLatin;
    vide.Ident = iVide;
    EXPECT_EQ(ChampsOrientation(LigneOrientation(*b.BaseXi->XiOption(), iLatin)), ChampsOrientation(latin));
    EXPECT_EQ(ChampsOrientation(LigneOrientation(*b.BaseXi->XiOption(), iVide)), ChampsOrientation(vide));
}

// The orientation is obligatory, the sector not: ident 0 of the orientation and an unknown sector
// are reported, an empty sector is not; reading and writing alike.
TEST(NetTablesOrientation, SpecialitiesConvertTheirOrientationAndSector) {
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_BRIVEL, {22, 0, 0, 0});
    const auto [orientation, secteur] = OrientationEtSecteur(c);
    using stockes_essai::OctetsEnregistrement;
    EXPECT_EQ(
        Arbre(
            LireSection(
                c, u"SPECIALITE",
                Section({OctetsEnregistrement(TypeNetSpecialite{1, u"Usinage", orientation, secteur, u"US"}),
                         OctetsEnregistrement(TypeNetSpecialite{2, u"Soudure", orientation, 0, u"SO"})},
                        true))
                .get()),
        u"nil");
    TXiSpecialite& specialites = *c.BaseXi->XiSpecialite();
    const TypeSpecialite usinage = LigneOrientation(specialites, 1);
    EXPECT_EQ(usinage.Libelle, u"Usinage");
    EXPECT_EQ(usinage.NumeroOrientation, c.BaseXi->XiOrientation()->NumeroDeIdent(orientation));
    EXPECT_EQ(usinage.NumeroSecteurDActivite, c.BaseXi->XiSecteurDActivite()->NumeroDeIdent(secteur));
    EXPECT_EQ(usinage.CodeSpecialite, u"US");
    EXPECT_EQ(LigneOrientation(specialites, 2).NumeroSecteurDActivite, 0u);

    const String erreur = Arbre(
        LireSection(
            c, u"SPECIALITE",
            Section({OctetsEnregistrement(TypeNetSpecialite{3, u"Chaudronnerie", 0, 9999, u"CH"})}, true))
            .get());
    EXPECT_NE(erreur, u"nil");
    const TypeSpecialite sans = LigneOrientation(specialites, 3);
    EXPECT_EQ(sans.NumeroOrientation, 0u);
    EXPECT_EQ(sans.NumeroSecteurDActivite, 0u);

    auto* net = CoucheDe<TNetSpecialite>(c.Net->GetNetTableParNom(u"SPECIALITE"));
    ASSERT_NE(net, nullptr);
    TypeNetSpecialite stocke{};
    ComPtr<IResultat> aucune;
    net->ArticleVersStocke(usinage, stocke, 1, 0, aucune);
    EXPECT_EQ(Arbre(aucune.get()), u"nil");
    EXPECT_EQ(stocke.IdentOrientation, orientation);
    EXPECT_EQ(stocke.IdentSecteurDActivite, secteur);
    EXPECT_EQ(stocke.CodeSpecialite, u"US");
    ComPtr<IResultat> manque;
    net->ArticleVersStocke(sans, stocke, 1, 0, manque);
    EXPECT_NE(Arbre(manque.get()), u"nil");
    EXPECT_EQ(stocke.IdentOrientation, 0u);
    EXPECT_EQ(stocke.IdentSecteurDActivite, 0u);
}

TEST(NetTablesOrientation, FactoriesPickTheLayoutOfTheBaseRead) {
    struct Cas {
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        const char* Option;
        const char* Specialite;
    };
    const Cas cas[] = {
        {PVQ_TLX, {15, 0, 0, 0}, "-", "-"},
        {PVQ_TLX, {17, 0, 0, 0}, "TNetOptionBrvAvant2000", "-"},
        {PVQ_TLX, {20, 0, 0, 0}, "TNetOption", "TNetSpecialite"},
        {PVQ_BRIVEL, {19, 0, 0, 0}, "-", "-"},
        {PVQ_BRIVEL, {22, 0, 0, 0}, "TNetOption", "TNetSpecialite"},
        {PVQ_VARENTA, {9, 0, 0, 0}, "TNetOptionBrvAvant2000", "TNetSpecialiteVRTAvantBrivel"},
        {PVQ_VARENTA, {20, 0, 0, 0}, "TNetOption", "TNetSpecialite"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(ToUtf8(k.Version.EnChaine(u".")) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai c;
        VersionEssai(c, k.Produit, k.Version);
        EXPECT_EQ(ClasseOrientation(c, u"OPTION"), k.Option);
        EXPECT_EQ(ClasseOrientation(c, u"SPECIALITE"), k.Specialite);
    }
}

TEST(NetTablesOrientation, OlderLayoutsReadTheirShortStringsAndBrokenRecordsFail) {
    auto nature = [](uint32_t AIdent, const char* ALibelle) {
        Octets o;
        o.U32(AIdent);
        ChaineCourte(o, 20, ALibelle);
        return o;
    };
    Octets option;
    option.U32(2);
    ChaineCourte(option, 12, "Allemand LV2");
    ChaineCourte(option, 12, "");
    ChaineCourte(option, 12, "Latin");
    TCoupleBrvEssai c;
    VersionEssai(c, PVQ_VARENTA, {15, 0, 0, 0});
    const auto [orientation, secteur] = OrientationEtSecteur(c);
    Octets specialite;
    specialite.U32(3);
    ChaineCourte(specialite, 40, "Electrotechnique");
    specialite.U32(orientation).U32(secteur);
    ChaineCourte(specialite, 5, "ELEC");
    EXPECT_EQ(Arbre(LireSection(c, u"OPTION", Section({option}, true)).get()), u"nil");
    EXPECT_EQ(Arbre(LireSection(c, u"SPECIALITE", Section({specialite}, true)).get()), u"nil");
    EXPECT_EQ(
        Arbre(LireSection(c, u"NATURE",
                          Section({nature(7, " vie ACTIVE "), nature(8, "Vie"), nature(9, "Passage")}, true))
                  .get()),
        u"nil");
    EXPECT_EQ(LigneOrientation(*c.BaseXi->XiNature(), 7).OrigineCreation,
              TypeOrigineCreationNature::OCN_Pre_VieActive);
    EXPECT_EQ(LigneOrientation(*c.BaseXi->XiNature(), 7).Libelle, u" vie ACTIVE ");
    EXPECT_EQ(LigneOrientation(*c.BaseXi->XiNature(), 8).OrigineCreation,
              TypeOrigineCreationNature::OCN_Utilisateur);
    EXPECT_EQ(LigneOrientation(*c.BaseXi->XiNature(), 9).OrigineCreation,
              TypeOrigineCreationNature::OCN_Pre_Passage);
    EXPECT_EQ(ChampsOrientation(LigneOrientation(*c.BaseXi->XiOption(), 2)),
              ChampsOrientation(TypeOption{2, u"Allemand LV2", u"", u"Latin"}));
    const TypeSpecialite s = LigneOrientation(*c.BaseXi->XiSpecialite(), 3);
    EXPECT_EQ(s.Libelle, u"Electrotechnique");
    EXPECT_EQ(s.CodeSpecialite, u"ELEC");
    EXPECT_EQ(s.NumeroOrientation, c.BaseXi->XiOrientation()->NumeroDeIdent(orientation));
    EXPECT_EQ(s.NumeroSecteurDActivite, c.BaseXi->XiSecteurDActivite()->NumeroDeIdent(secteur));

    struct Coupe {
        const char16_t* Table;
        TypeProduitVeltrane Produit;
        TypeVersion Version;
        TBytes Article;
    };
    const Coupe coupes[] = {
        {u"OPTION", PVQ_VARENTA, {15, 0, 0, 0}, option},
        {u"SPECIALITE", PVQ_VARENTA, {15, 0, 0, 0}, specialite},
        {u"NATURE", PVQ_VARENTA, {15, 0, 0, 0}, nature(1, "Passage")},
        {u"NATURE", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).U8(0).Chaine("Stage")},
        {u"OPTION", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).Chaine("A").Chaine("B").Chaine("C")},
        {u"SPECIALITE", PVQ_BRIVEL, {22, 0, 0, 0}, Octets().U32(1).Chaine("A").U32(0).U32(0).Chaine("C")},
    };
    for (const Coupe& k : coupes) {
        SCOPED_TRACE(ToUtf8(k.Table) + " " + std::to_string(k.Produit));
        TCoupleBrvEssai d;
        VersionEssai(d, k.Produit, k.Version);
        EXPECT_THROW(LireSection(d, k.Table, Section({TBytes(k.Article.begin(), k.Article.end() - 1)}, true)),
                     EExceptionNet);
    }
}

} // namespace
