// Report-card and mark-sheet templates, grading periods and their classes, exams and the
// competence reference carried from a source base into the destination: predefined rows met by
// origin (the standard report card by name first), the reference's rows met on their keys.

#include "merge/tables/FusionBulletin.h"
#include "merge/tables/FusionCompetence.h"
#include "merge/tables/FusionElementPilierDeCompetence.h"
#include "merge/tables/FusionExamenScolaire.h"
#include "merge/tables/FusionMaquetteReleve.h"
#include "merge/tables/FusionPalier.h"
#include "merge/tables/FusionPeriodeNotation.h"
#include "merge/tables/FusionPilierDeCompetence.h"
#include "merge/tables/FusionRelationPalierPilierDeCompetence.h"
#include "merge/tables/FusionRelationPeriodeNotationClasse.h"
#include "merge/tables/FusionSousItem.h"
#include "merge/tests/FusionsClassesEssai.h"
#include "tables/establishment/TableBrv_Entete.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_bulletin {

using B = TBaseBrvFusionEssai;

inline ComPtr<IErreur> Fusionner(B& ASource, B& ADestination) {
    return FusionnerClassesEssai(ASource, ADestination, MF_Fusion, [](TFusionBases& f) {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        f.AjouterFusionTable(
            new TFusionAppuiEssai<TypeEnteteCP, TXiEntete>([](TXiEntete* t) { return t->IndexLibelle; }));
        f.AjouterFusionTable(new TFusionBulletin(modes));
        f.AjouterFusionTable(new TFusionMaquetteReleve(modes));
        f.AjouterFusionTable(new TFusionPeriodeNotation(modes));
        f.AjouterFusionTable(new TFusionRelationPeriodeNotationClasse(modes));
        f.AjouterFusionTable(new TFusionExamenScolaire(modes));
        f.AjouterFusionTable(new TFusionPalier(modes));
        f.AjouterFusionTable(new TFusionPilierDeCompetence(modes));
        f.AjouterFusionTable(new TFusionElementPilierDeCompetence(modes));
        f.AjouterFusionTable(new TFusionRelationPalierPilierDeCompetence(modes));
        f.AjouterFusionTable(new TFusionCompetence(modes));
        f.AjouterFusionTable(new TFusionSousItem(modes));
    });
}

struct Fabrique {
    template <class T, class X>
    static uint32_t Creer(X* ATable, const std::function<void(T&)>& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return ATable->CreerArticle(r);
    }
    static uint32_t Periode(B& ABase, const String& ALibelle) {
        return Creer<TypePeriodeNotation>(ABase.Base()->XiPeriodeNotation(), [&](TypePeriodeNotation& p) {
            p.Libelle = ALibelle;
            p.Abreviation = ALibelle.substr(0, 3);
            p.Modifiable = true;
            p.DateDebut = EncodeDate(2026, 9, 1);
            p.DateFin = EncodeDate(2026, 12, 18);
        });
    }
    static uint32_t PremierTrimestre(B& ABase) {
        TypePeriodeNotation cle{};
        cle.OrigineCreation = OCPN_Pre_Trimestre1;
        return ABase.Base()->XiPeriodeNotation()->IndexOrigine->Chercher(&cle, 1);
    }
    static uint32_t Bulletin(B& ABase, const String& ANom,
                             TypeOrigineCreationBulletin AOrigine = OCB_Utilisateur) {
        return Creer<TypeBulletin>(ABase.Base()->XiBulletin(), [&](TypeBulletin& b) {
            b.Nom = ANom;
            b.OrigineCreation = AOrigine;
        });
    }
    static uint32_t Palier(B& ABase, const String& ALibelle, const String& ACode, int32_t AOrdre,
                           const String& AIdLPC = {}) {
        return Creer<TypePalier>(ABase.Base()->XiPalier(), [&](TypePalier& p) {
            p.Libelle = ALibelle;
            p.Code = ACode;
            p.Ordre = AOrdre;
            p.IdLPC = AIdLPC;
        });
    }
    static uint32_t Pilier(B& ABase, const String& ACode, int32_t AOrdre) {
        return Creer<TypePilierDeCompetence>(ABase.Base()->XiPilierDeCompetence(),
                                             [&](TypePilierDeCompetence& p) {
                                                 p.Code = ACode;
                                                 p.Libelle = ACode;
                                                 p.Ordre = AOrdre;
                                             });
    }
    static uint32_t Element(B& ABase, uint32_t APilier, uint32_t APalier, int32_t AOrdre) {
        return Creer<TypeElementPilierDeCompetence>(ABase.Base()->XiElementPilierDeCompetence(),
                                                    [&](TypeElementPilierDeCompetence& e) {
                                                        e.NumeroPilierDeCompetence = APilier;
                                                        e.NumeroPalier = APalier;
                                                        e.Ordre = AOrdre;
                                                    });
    }
    static uint32_t Competence(B& ABase, uint32_t AElement, int32_t AOrdre, const String& AId) {
        return Creer<TypeCompetence>(ABase.Base()->XiCompetence(), [&](TypeCompetence& c) {
            c.NumeroElementPilierDeCompetence = AElement;
            c.Ordre = AOrdre;
            c.Libelle = AId;
            c.IdCompetence = AId;
        });
    }
};

// A base's rows of those tables by their keys, references named.
inline std::set<std::string> Lignes(TBaseXiBrv* ABase) {
    std::set<std::string> lignes;
    const auto periode = [&](uint32_t n) {
        return n ? ToUtf8(B::Lire<TypePeriodeNotation>(ABase->XiPeriodeNotation(), n).Libelle)
                 : std::string("-");
    };
    const auto palier = [&](uint32_t n) { return ToUtf8(B::Lire<TypePalier>(ABase->XiPalier(), n).Code); };
    const auto pilier = [&](uint32_t n) {
        return ToUtf8(B::Lire<TypePilierDeCompetence>(ABase->XiPilierDeCompetence(), n).Code);
    };
    for (uint32_t n : *ABase->XiBulletin()) {
        const TypeBulletin r = B::Lire<TypeBulletin>(ABase->XiBulletin(), n);
        lignes.insert("bulletin " + ToUtf8(r.Nom) + " " + std::to_string(r.OrigineCreation));
    }
    for (uint32_t n : *ABase->XiMaquetteReleve())
        lignes.insert("maquette " +
                      ToUtf8(B::Lire<TypeMaquetteReleve>(ABase->XiMaquetteReleve(), n).Libelle));
    for (uint32_t n : *ABase->XiPeriodeNotation()) {
        const TypePeriodeNotation r = B::Lire<TypePeriodeNotation>(ABase->XiPeriodeNotation(), n);
        lignes.insert("periode " + ToUtf8(r.Libelle) + " " + std::to_string(r.OrigineCreation) + " " +
                      std::to_string(r.DateDebut));
    }
    for (uint32_t n : *ABase->XiRelationPeriodeNotationClasse()) {
        const auto r =
            B::Lire<TypeRelationPeriodeNotationClasse>(ABase->XiRelationPeriodeNotationClasse(), n);
        lignes.insert("classe-periode " + ToUtf8(B::Lire<TypeClasse>(ABase->XiClasse(), r.NumeroClasse).Nom) +
                      " " + periode(r.NumeroPeriodeNotation) + " " +
                      ToUtf8(B::Lire<TypeBulletin>(ABase->XiBulletin(), r.NumeroBulletin).Nom));
    }
    for (uint32_t n : *ABase->XiExamenScolaire())
        lignes.insert("examen " +
                      ToUtf8(B::Lire<TypeExamenScolaire>(ABase->XiExamenScolaire(), n).LibelleLong));
    for (uint32_t n : *ABase->XiPalier()) lignes.insert("palier " + palier(n));
    for (uint32_t n : *ABase->XiPilierDeCompetence()) lignes.insert("pilier " + pilier(n));
    for (uint32_t n : *ABase->XiElementPilierDeCompetence()) {
        const auto e = B::Lire<TypeElementPilierDeCompetence>(ABase->XiElementPilierDeCompetence(), n);
        lignes.insert("element " + pilier(e.NumeroPilierDeCompetence) + " " + palier(e.NumeroPalier) + " " +
                      std::to_string(e.Ordre));
    }
    for (uint32_t n : *ABase->XiRelationPalierPilierDeCompetence()) {
        const auto r =
            B::Lire<TypeRelationPalierPilierDeCompetence>(ABase->XiRelationPalierPilierDeCompetence(), n);
        lignes.insert("palier-pilier " + palier(r.NumeroPalier) + " " + pilier(r.NumeroPilierDeCompetence));
    }
    for (uint32_t n : *ABase->XiCompetence())
        lignes.insert("competence " + ToUtf8(B::Lire<TypeCompetence>(ABase->XiCompetence(), n).IdCompetence));
    for (uint32_t n : *ABase->XiSousItem()) {
        const TypeSousItem s = B::Lire<TypeSousItem>(ABase->XiSousItem(), n);
        lignes.insert(
            "sous-item " + ToUtf8(s.Libelle) + " " +
            ToUtf8(B::Lire<TypeCompetence>(ABase->XiCompetence(), s.NumeroCompetence).IdCompetence) +
            " auteur " + std::to_string(s.NumeroProfesseur));
    }
    return lignes;
}

class FusionBulletin : public ::testing::Test, protected Fabrique {
protected:
    B Source;
    B Destination;
};

// Rows of every table merged with their references; a sub-item's author who was not merged is
// dropped; merged again, nothing is added.
TEST_F(FusionBulletin, LesModelesPeriodesEtLeReferentielArriventTraduitsPuisRienDePlus) {
    TClassesEssai::Classe(Destination, u"6A");
    const uint32_t classe = TClassesEssai::Classe(Source, u"5B");
    const uint32_t bulletin = Bulletin(Source, u"Bulletin du collège");
    const uint32_t periode = Periode(Source, u"Premier bilan");
    TXiRelationPeriodeNotationClasse* liens = Source.Base()->XiRelationPeriodeNotationClasse();
    Creer<TypeRelationPeriodeNotationClasse>(liens, [&](TypeRelationPeriodeNotationClasse& r) {
        r.NumeroClasse = classe;
        r.NumeroPeriodeNotation = periode;
        r.NumeroBulletin = bulletin;
    });
    Creer<TypeMaquetteReleve>(Source.Base()->XiMaquetteReleve(),
                              [](TypeMaquetteReleve& m) { m.Libelle = u"Relevé court"; });
    Creer<TypeExamenScolaire>(Source.Base()->XiExamenScolaire(), [](TypeExamenScolaire& e) {
        e.Abreviation = u"CAP";
        e.LibelleLong = u"Certificat d'aptitude";
    });
    const uint32_t palier = Palier(Source, u"Cycle 4", u"C4", 40, u"lpc-c4");
    const uint32_t pilier = Pilier(Source, u"LANG", 1);
    TypeRelationPalierPilierDeCompetence lien{};
    Source.Base()->XiRelationPalierPilierDeCompetence()->RemplirArticleDefaut(lien);
    lien.NumeroPalier = palier;
    lien.NumeroPilierDeCompetence = pilier;
    Source.Base()->XiRelationPalierPilierDeCompetence()->CreerArticle(lien);
    const uint32_t competence = Competence(Source, Element(Source, pilier, palier, 1), 1, u"ecrire");
    Creer<TypeSousItem>(Source.Base()->XiSousItem(), [&](TypeSousItem& s) {
        s.NumeroCompetence = competence;
        s.Libelle = u"Orthographe";
        s.IdSousItem = u"ortho";
        s.NumeroProfesseur = 7;
    });
    std::set<std::string> attendu = Lignes(Source.Base());
    ASSERT_TRUE(attendu.count("sous-item Orthographe ecrire auteur 7"));
    attendu.erase("sous-item Orthographe ecrire auteur 7");
    attendu.insert("sous-item Orthographe ecrire auteur 0");
    attendu.merge(Lignes(Destination.Base()));

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu);
    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu) << "merged again: nothing added";
}

// Predefined periods by origin whatever the labels, a user period by label, a link without period
// on its class alone; the standard report card lands on the destination's card of its name.
TEST_F(FusionBulletin, LesLignesPredefiniesEtLesHomonymesRejoignentCellesDeLaDestination) {
    TXiPeriodeNotation* periodes = Destination.Base()->XiPeriodeNotation();
    const uint32_t premier = PremierTrimestre(Destination);
    ASSERT_NE(premier, 0u);
    TypePeriodeNotation trimestre = B::Lire<TypePeriodeNotation>(periodes, premier);
    trimestre.Libelle = u"Automne";
    periodes->ModifierArticleSansControle(premier, trimestre);
    const uint32_t bilan = Periode(Destination, u"Bilan");
    const uint32_t standardSource = Source.Base()->XiBulletin()->NumeroBulletinStandard();
    ASSERT_NE(standardSource, 0u);
    const String nomStandard = B::Lire<TypeBulletin>(Source.Base()->XiBulletin(), standardSource).Nom;
    // The destination's standard card renamed, and a user card under the source standard's name.
    TXiBulletin* bulletins = Destination.Base()->XiBulletin();
    TypeBulletin standard = B::Lire<TypeBulletin>(bulletins, bulletins->NumeroBulletinStandard());
    standard.Nom = u"Modèle maison";
    bulletins->ModifierArticleSansControle(bulletins->NumeroBulletinStandard(), standard);
    const uint32_t homonyme = Bulletin(Destination, nomStandard);

    const uint32_t classe = TClassesEssai::Classe(Source, u"4C");
    for (uint32_t p : {PremierTrimestre(Source), Periode(Source, u"Bilan"), 0u})
        Creer<TypeRelationPeriodeNotationClasse>(Source.Base()->XiRelationPeriodeNotationClasse(),
                                                 [&](TypeRelationPeriodeNotationClasse& r) {
                                                     r.NumeroClasse = classe;
                                                     r.NumeroPeriodeNotation = p;
                                                     r.NumeroBulletin = standardSource;
                                                 });
    const uint32_t nombrePeriodes = periodes->NombreArticles();
    const uint32_t nombreBulletins = bulletins->NombreArticles();

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(periodes->NombreArticles(), nombrePeriodes);
    EXPECT_EQ(bulletins->NombreArticles(), nombreBulletins);
    std::set<uint32_t> periodesLiees;
    for (uint32_t n : *Destination.Base()->XiRelationPeriodeNotationClasse()) {
        const auto r = B::Lire<TypeRelationPeriodeNotationClasse>(
            Destination.Base()->XiRelationPeriodeNotationClasse(), n);
        periodesLiees.insert(r.NumeroPeriodeNotation);
        EXPECT_EQ(r.NumeroBulletin, homonyme);
    }
    EXPECT_EQ(periodesLiees, (std::set<uint32_t>{premier, bilan, 0u}));
}

// A stage without national identifier unlike every destination stage is created; two competences
// whose elements meet one destination element at the same order land on one competence.
TEST_F(FusionBulletin, LesRangsDuReferentielSeRejoignentSurLeursCles) {
    const uint32_t palierDest = Palier(Destination, u"Cycle 3", u"C3", 30);
    Pilier(Destination, u"MATH", 2);
    const uint32_t palier = Palier(Source, u"Troisième cycle", u"CY3", 31);
    const uint32_t math = Pilier(Source, u"MATH", 1);
    const uint32_t calcul = Pilier(Source, u"CALC", 2); // meets the destination's MATH by order
    Competence(Source, Element(Source, math, palier, 1), 1, u"resoudre");
    Competence(Source, Element(Source, calcul, palier, 1), 1, u"calculer");
    const uint32_t paliers = Destination.Base()->XiPalier()->NombreArticles();

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Destination.Base()->XiPalier()->NombreArticles(), paliers + 1);
    EXPECT_NE(B::Lire<TypePalier>(Destination.Base()->XiPalier(), palierDest).Code, u"CY3");
    EXPECT_EQ(Destination.Base()->XiPilierDeCompetence()->NombreArticles(), 1u);
    EXPECT_EQ(Destination.Base()->XiElementPilierDeCompetence()->NombreArticles(), 1u);
    ASSERT_EQ(Destination.Base()->XiCompetence()->NombreArticles(), 1u);
    const std::set<std::string> lignes = Lignes(Destination.Base());
    EXPECT_TRUE(lignes.count("competence resoudre"));
}

} // namespace essai_fusion_bulletin
