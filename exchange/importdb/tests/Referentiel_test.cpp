#include "exchange/importdb/Referentiel.h"
#include "exchange/importdb/tests/NoyauEssai.h"
#include "foundation/diagnostics/CustomTraceur.h"

#include <gtest/gtest.h>

namespace {

// A referential of three classes of their own: a level, a group of a level (one reference),
// a pupil of a group; the pupil's index is unique, descending.
class TArticleNiveauXml : public TArticleAvecChamp {
    TLX_CLASS(TArticleNiveauXml, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

class TArticleGroupeXml : public TArticleAvecChamp {
    TLX_CLASS(TArticleGroupeXml, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Libelle, String), (1, Niveau, TArticleNiveauXml*))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};

class TArticlePupilleXml : public TArticleGroupeXml {
    TLX_CLASS(TArticlePupilleXml, TArticleGroupeXml)
    TLX_CHAMPS_ARTICLE((2, Rang, int32_t))
public:
    using TArticleGroupeXml::TArticleGroupeXml;
    static void DeclarerIndexArticle(TClasseArticle, TTable* ATable) {
        ATable->AjouterIndex(u"PupilleParRang", {2, dtTriDecroissant, 0}, ruiCleUniqueSiNonNulle);
    }
};

class TBaseXml : public TBase {
    TLX_CLASS(TBaseXml, TBase)
public:
    using TBase::TBase;
};

// Classes declared only by this file's tests, in an order that shows the rules.
class TArticleFeuilleOrdre;
class TArticleRacineOrdre : public TArticleAvecChamp {
    TLX_CLASS(TArticleRacineOrdre, TArticleAvecChamp)
    TLX_CHAMPS_ARTICLE((0, Code, uint32_t))
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};
class TArticleMilieuOrdre : public TArticleRacineOrdre {
    TLX_CLASS(TArticleMilieuOrdre, TArticleRacineOrdre)
    TLX_CHAMPS_ARTICLE((1, Nom, String))
public:
    using TArticleRacineOrdre::TArticleRacineOrdre;
};
class TArticleCibleOrdre : public TArticleAvecChamp {
    TLX_CLASS(TArticleCibleOrdre, TArticleAvecChamp)
public:
    using TArticleAvecChamp::TArticleAvecChamp;
};
class TArticleFeuilleOrdre : public TArticleMilieuOrdre {
    TLX_CLASS(TArticleFeuilleOrdre, TArticleMilieuOrdre)
    TLX_CHAMPS_ARTICLE((2, Cible, TArticleCibleOrdre*))
public:
    using TArticleMilieuOrdre::TArticleMilieuOrdre;
};

String NomsChamps(const TListeChampsPublies& AListe) {
    String noms;
    for (int32_t i = 0; i < AListe.Count(); ++i) noms += AListe[i]->Libelle + u";";
    return noms;
}

String XmlDe(const std::function<void(const TNoeudXML&)>& AEcrire) {
    TDocumentXML document = TDocumentXML::Creer();
    TNoeudXML racine = document.CreateElement(u"dump");
    document.SetDocumentElement(racine);
    AEcrire(racine);
    return racine.Xml();
}

} // namespace

TLX_CLASS_IMPL(TArticleNiveauXml)
TLX_CLASS_IMPL(TArticleGroupeXml)
TLX_CLASS_IMPL(TArticlePupilleXml)
TLX_CLASS_IMPL(TBaseXml)
TLX_CLASS_IMPL(TArticleRacineOrdre)
TLX_CLASS_IMPL(TArticleMilieuOrdre)
TLX_CLASS_IMPL(TArticleCibleOrdre)
TLX_CLASS_IMPL(TArticleFeuilleOrdre)

TEST(ReferentielNoyau, DeclarationsOrdreEtChampsAjoutes) {
    // The grandchild first: its parents get their nodes, its target comes before it.
    ASSERT_TRUE(TReferentiel::DeclarerClasseArticle(&TArticleFeuilleOrdre::ClassInfo));
    TNoeudReferentiel* racine = TReferentielManager::Racine();
    TNoeudReferentiel* feuille = racine->ChercherNoeud(&TArticleFeuilleOrdre::ClassInfo);
    TNoeudReferentiel* milieu = racine->ChercherNoeud(&TArticleMilieuOrdre::ClassInfo);
    TNoeudReferentiel* cible = racine->ChercherNoeud(&TArticleCibleOrdre::ClassInfo);
    TNoeudReferentiel* premier = racine->ChercherNoeud(&TArticleRacineOrdre::ClassInfo);
    ASSERT_TRUE(feuille && milieu && cible && premier);
    EXPECT_EQ(feuille->Parent, milieu);
    EXPECT_EQ(cible->Parent, premier->Parent);
    EXPECT_LT(cible->Rang, premier->Rang);
    EXPECT_EQ(cible->Comparer(feuille), 1);
    EXPECT_EQ(feuille->Comparer(cible), -1);
    EXPECT_EQ(milieu->Comparer(feuille), 0);
    std::unique_ptr<TListeChampsPublies> ajoutes(
        TReferentiel::ConstruireListeChampsAjoutes(&TArticleMilieuOrdre::ClassInfo));
    std::unique_ptr<TListeChampsPublies> tous(
        TReferentiel::ConstruireListeChampsPublies(&TArticleFeuilleOrdre::ClassInfo));
    EXPECT_EQ(NomsChamps(*ajoutes), u"Nom;");
    EXPECT_EQ(NomsChamps(*tous), u"Code;Nom;Cible;");
    // Undeclared: empty answers.
    std::unique_ptr<TListeChampsPublies> rien(
        TReferentiel::ConstruireListeChampsPublies(&TArticleAvecChamp::ClassInfo));
    EXPECT_EQ(rien->Count(), 0);
    // A referential built by declarations passes its ordering check.
    ComPtr<IErreur> erreur;
    TReferentiel::GetVerifiable()->Verifier(nullptr, erreur);
    EXPECT_FALSE(erreur) << ToUtf8(TexteErreur(erreur.get()));
}

TEST(ReferentielNoyau, TablesDesBasesDansLArbre) {
    TBase base(u"arbre", false);
    TTable* milieu = base.CreerTable(&TArticleMilieuOrdre::ClassInfo);
    EXPECT_EQ(base.ChercherTable(&TArticleMilieuOrdre::ClassInfo), milieu);
    EXPECT_EQ(base.ChercherTable(&TArticleRacineOrdre::ClassInfo), milieu); // alone below its parent
    // A second table of the class in the base stays unregistered.
    std::unique_ptr<TTable> seconde(base.CreerTable(&TArticleMilieuOrdre::ClassInfo));
    EXPECT_EQ(base.ChercherTable(&TArticleMilieuOrdre::ClassInfo), milieu);
    seconde.reset();
    EXPECT_EQ(base.ChercherTable(&TArticleMilieuOrdre::ClassInfo), milieu);
    TNoeudReferentiel* racine = TReferentielManager::Racine();
    TNoeudReferentiel* noeudRacine = racine->ChercherNoeud(&TArticleRacineOrdre::ClassInfo);
    EXPECT_TRUE(noeudRacine->ListeBase(&base));
    EXPECT_TRUE(racine->ListeBase(&base));
    EXPECT_EQ(TReferentiel::NombreTables(&base), 1);
    delete milieu;
    EXPECT_FALSE(noeudRacine->ListeBase(&base));
    EXPECT_FALSE(racine->ListeBase(&base));
    // Two sibling tables: their parent's class finds none.
    TBase deux(u"deux", false);
    deux.CreerTable(&TArticleCibleOrdre::ClassInfo);
    deux.CreerTable(&TArticleRacineOrdre::ClassInfo);
    EXPECT_EQ(deux.ChercherTable(&TArticleAvecChamp::ClassInfo), nullptr);
    EXPECT_EQ(TReferentiel::NombreTables(&deux), 2);
    EXPECT_NE(deux.ChercherTableParIndice(1), nullptr);
    EXPECT_EQ(deux.ChercherTableParIndice(2), nullptr);
    // A plain TBase copies nothing.
    TBase vide(u"vide", false);
    TReferentiel::CreerTables(&vide);
    EXPECT_EQ(TReferentiel::NombreTables(&vide), 0);
}

TEST(ReferentielNoyau, CreerTablesDUneBaseDeMemeClasse) {
    TBaseXml modele(u"modele", false);
    modele.CreerTable(&TArticleNiveauXml::ClassInfo);
    modele.CreerTable(&TArticlePupilleXml::ClassInfo);
    TBaseXml copie(u"copie", false);
    TReferentiel::CreerTables(&copie);
    EXPECT_NE(copie.ChercherTable(&TArticleNiveauXml::ClassInfo), nullptr);
    EXPECT_NE(copie.ChercherTable(&TArticlePupilleXml::ClassInfo), nullptr);
    EXPECT_EQ(TReferentiel::NombreTables(&copie), 2);
}

TEST(ExportXMLNoyau, ReferentielSchemaEtDonneesDeDeuxBases) {
    TBaseXml b1(u"b1", false);
    TBaseXml b2(u"b2", false);
    for (TBaseXml* b : {&b1, &b2}) {
        b->CreerTable(&TArticleNiveauXml::ClassInfo);
        b->CreerTable(&TArticlePupilleXml::ClassInfo);
    }
    const String referentiel = XmlDe([&](const TNoeudXML& n) {
        TNoeudXML cree;
        b1.SaveToXMLNode(n, gceReferentiel, cree);
    });
    EXPECT_EQ(referentiel,
              u"<dump><referentiel><noeud classe=\"TArticle_\"><noeud classe=\"TArticle\">"
              u"<noeud classe=\"TArticleAvecChamp\">"
              u"<noeud classe=\"TArticleNiveauXml\"><champ nom=\"Code\" type=\"Cardinal\"/></noeud>"
              u"<noeud classe=\"TArticleGroupeXml\"><champ nom=\"Libelle\" type=\"string\"/>"
              u"<champ nom=\"Niveau\" type=\"TArticleNiveauXml\"/>"
              u"<noeud classe=\"TArticlePupilleXml\"><champ nom=\"Rang\" type=\"Integer\"/></noeud></noeud>"
              u"</noeud></noeud></noeud></referentiel></dump>");
    const String schemaEtDonnees = XmlDe([&](const TNoeudXML& n) {
        TReferentiel::SaveToXMLNode(n, TypeSetGenreContenuExportXML{gceSchema, gceData}, nullptr);
    });
    const String tables = u"<table classe=\"TArticleNiveauXml\"/><table classe=\"TArticlePupilleXml\"/>";
    const String base = u"<base classe=\"TBaseXml\">" + tables + u"</base>";
    EXPECT_EQ(schemaEtDonnees,
              u"<dump><schema><base classe=\"TBaseXml\"><table classe=\"TArticleNiveauXml\"/>"
              u"<table classe=\"TArticlePupilleXml\"><index nom=\"PupilleParRang\" unicite=\"saufzero\">"
              u"<champ nom=\"Rang\" sens=\"decroissant\" mode=\"0\"/></index></table></base></schema>"
              u"<data>" +
                  base + base + u"</data></dump>");
}

TEST(ExportXMLNoyau, ReferentielVideEtTraceCoupee) {
    // The root alone, with a base that has no table.
    TBase vide(u"vide", false);
    TNoeudReferentiel* racine = TReferentielManager::Racine();
    EXPECT_FALSE(racine->ListeBase(&vide));
    const String xml = XmlDe([&](const TNoeudXML& n) {
        TReferentiel::SaveToXMLNode(n, TypeSetGenreContenuExportXML{gceReferentiel}, &vide);
    });
    EXPECT_EQ(xml, u"<dump><referentiel/></dump>");
    TTable* table = vide.CreerTable(&TArticleNiveauXml::ClassInfo);
    table->SetTracageActif(false);
    TCustomTraceur traceur;
    EXPECT_EQ(table->Tracer(true, &traceur), u"");
    table->SetTracageActif(true);
    EXPECT_NE(table->Tracer(true, &traceur).find(u"Nombre Articles = 0"), String::npos);
}
