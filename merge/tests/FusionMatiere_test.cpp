// Subjects and the lists courses point to carried from a source base into the destination:
// rows matched on their names or codes, predefined rows on their origin, nothing added by a
// second run.

#include "merge/tables/FusionModaliteGEP.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "merge/tests/FusionsMatieresEssai.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_matiere {

class FusionMatiere : public ::testing::Test {
protected:
    template <class T, class X>
    static uint32_t Creer(X* ATable, const std::function<void(T&)>& ARemplir) {
        T r{};
        ATable->RemplirArticleDefaut(r);
        ARemplir(r);
        return ATable->CreerArticle(r);
    }
    static uint32_t Matiere(TBaseBrvFusionEssai& B, const String& ALibelle, const String& ACode,
                            uint32_t AFamille = 0) {
        return Creer<TypeMatiere>(B.Base()->XiMatiere(), [&](TypeMatiere& m) {
            m.Libelle = ALibelle;
            m.Code = ACode;
            m.NumeroMetaMatiere = AFamille;
        });
    }
    static uint32_t Ponderation(TBaseBrvFusionEssai& B, double ANumerateur, double ADenominateur,
                                bool ANational) {
        TypePonderation p{0, ANumerateur, ADenominateur, ANational};
        return B.Base()->XiPonderation()->CreerArticle(p);
    }
    // Renames a destination's predefined row past the table's checks, as a user may have.
    template <class T, class X>
    static void Renommer(X* ATable, uint32_t ANumero, const std::function<void(T&)>& AChanger) {
        T r{};
        ATable->LireArticle(ANumero, r);
        AChanger(r);
        ATable->ModifierArticleSansControle(ANumero, r);
    }
    ComPtr<IErreur> Fusionner(TypeModeFusion AMode = MF_Fusion) {
        return FusionnerBasesEssai(Source, Destination, AMode,
                                   [](TFusionBases& f) { AjouterFusionsMatieresEssai(f); });
    }

    // A base's rows of those lists, by keys.
    static std::set<std::string> Lignes(TBaseXiBrv* B) {
        std::set<std::string> lignes;
        auto famille = [&](uint32_t n) {
            TypeMetaMatiere f{};
            return n && B->XiMetaMatiere()->TryLireArticle(n, f) ? ToUtf8(f.Libelle) : std::string("-");
        };
        for (uint32_t n : *B->XiMetaMatiere()) lignes.insert("famille " + famille(n));
        for (uint32_t n : *B->XiMatiere()) {
            TypeMatiere m{};
            B->XiMatiere()->LireArticle(n, m);
            lignes.insert("matiere " + ToUtf8(m.Libelle + u"/" + m.Code) + " " +
                          famille(m.NumeroMetaMatiere));
        }
        for (uint32_t n : *B->XiModalite()) {
            TypeModalite m{};
            B->XiModalite()->LireArticle(n, m);
            lignes.insert("modalite " + ToUtf8(m.Code) + " " + std::to_string(m.OrigineCreation));
        }
        for (uint32_t n : *B->XiPonderation()) {
            TypePonderation p{};
            B->XiPonderation()->LireArticle(n, p);
            lignes.insert("ponderation " + std::to_string(int(p.Numerateur)) + "/" +
                          std::to_string(int(p.Denominateur)) + (p.DepuisSTSWEB ? " national" : ""));
        }
        for (uint32_t n : *B->XiLibelleCours()) {
            TypeLibelleCours l{};
            B->XiLibelleCours()->LireArticle(n, l);
            lignes.insert("libelle " + ToUtf8(l.Libelle) + " " + std::to_string(l.OrigineCreation));
        }
        for (uint32_t n : *B->XiEtiquetteCours()) {
            TypeEtiquetteCours e{};
            B->XiEtiquetteCours()->LireArticle(n, e);
            lignes.insert("etiquette " + ToUtf8(e.Raison) + " " + std::to_string(e.OrigineCreation));
        }
        for (uint32_t n : *B->XiPreselectionSemaine()) {
            TypePreselectionSemaine p{};
            B->XiPreselectionSemaine()->LireArticle(n, p);
            lignes.insert("preselection " + ToUtf8(p.Libelle) + " " + std::to_string(p.Domaine.Bits()));
        }
        return lignes;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
};

// The destination holds a family and a subject of its own first, so that no source number is
// its destination number.
TEST_F(FusionMatiere, LaDestinationRecoitLesListesAvecLeursReferencesPuisRienDePlus) {
    const uint32_t lettres =
        Creer<TypeMetaMatiere>(Destination.Base()->XiMetaMatiere(), [](TypeMetaMatiere& f) {
            f.OrigineCreation = OCMM_Utilisateur;
            f.Libelle = u"Lettres";
        });
    Matiere(Destination, u"Grec", u"GRE", lettres);
    TBaseXiBrv* b = Source.Base();
    const uint32_t sciences = Creer<TypeMetaMatiere>(b->XiMetaMatiere(), [](TypeMetaMatiere& f) {
        f.OrigineCreation = OCMM_Utilisateur;
        f.Libelle = u"Sciences";
    });
    Matiere(Source, u"Physique", u"PHY", sciences);
    Matiere(Source, u"Latin", u"LAT");
    Creer<TypeModalite>(b->XiModalite(), [](TypeModalite& m) {
        m.Code = u"AP";
        m.Libelle = u"Accompagnement";
    });
    Ponderation(Source, 3, 2, false);
    Creer<TypeLibelleCours>(b->XiLibelleCours(), [](TypeLibelleCours& l) { l.Libelle = u"Soutien"; });
    Creer<TypeEtiquetteCours>(b->XiEtiquetteCours(), [](TypeEtiquetteCours& e) {
        e.Raison = u"Sortie";
        e.Code = u"SO";
    });
    Creer<TypePreselectionSemaine>(b->XiPreselectionSemaine(), [](TypePreselectionSemaine& p) {
        p.Libelle = u"Premier trimestre";
        p.Domaine.AjouterIntervalle(36, 51);
    });
    std::set<std::string> source = Lignes(b);
    ASSERT_TRUE(source.count("matiere Physique/PHY Sciences"));
    source.merge(Lignes(Destination.Base()));

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Lignes(Destination.Base()), source);
    const uint32_t physique = Destination.Base()->XiMatiere()->ChercherParLibelleEtCode(u"Physique", u"PHY");
    ASSERT_NE(physique, 0u);
    EXPECT_TRUE(Destination.Lire<TypeMatiere>(Destination.Base()->XiMatiere(), physique).EstExtraite);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Lignes(Destination.Base()), source) << "merged again: nothing added";
}

TEST_F(FusionMatiere, UneMatiereDeMemeLibelleEtCodeEstCelleDeLaDestinationUneAutreParSonCodeEstCreee) {
    Matiere(Source, u"Anglais", u"ANG");
    Matiere(Source, u"Espagnol", u"ESP2");
    const uint32_t anglais = Matiere(Destination, u"Anglais", u"ANG");
    Matiere(Destination, u"Espagnol", u"ESP");
    const uint32_t avant = Destination.Base()->XiMatiere()->NombreArticles();

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    TXiMatiere* matieres = Destination.Base()->XiMatiere();
    EXPECT_EQ(matieres->NombreArticles(), avant + 1);
    EXPECT_EQ(matieres->ChercherParLibelleEtCode(u"Anglais", u"ANG"), anglais);
    EXPECT_NE(matieres->ChercherParLibelleEtCode(u"Espagnol", u"ESP2"), 0u);
}

// The destination's predefined rows renamed: the source's predefined rows still meet them; a
// conversion writes the source's record over a tag, never over a label.
TEST_F(FusionMatiere, LesLignesPredefiniesSeRejoignentParLeurOrigine) {
    struct Cas {
        TypeModeFusion Mode;
        const char* Libelle;
        const char* Etiquette;
    };
    const Cas cas[] = {
        {MF_Fusion, "libelle Travaux dirigés 2", "etiquette Motif renommé 1"},
        {MF_Conversion, "libelle Travaux dirigés 2", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.Mode)));
        TBaseBrvFusionEssai source, destination;
        TXiLibelleCours* libelles = destination.Base()->XiLibelleCours();
        Renommer<TypeLibelleCours>(libelles, libelles->LibellePredefini(OCLC_Pre_TD),
                                   [](TypeLibelleCours& l) { l.Libelle = u"Travaux dirigés"; });
        TXiEtiquetteCours* etiquettes = destination.Base()->XiEtiquetteCours();
        const uint32_t etiquette = etiquettes->GetNumeroStd(OCEC_Pre_AbsProfMotifAdmn);
        Renommer<TypeEtiquetteCours>(etiquettes, etiquette,
                                     [](TypeEtiquetteCours& e) { e.Raison = u"Motif renommé"; });
        const String raisonSource = source.Base()->XiEtiquetteCours()->GetRaison(
            source.Base()->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_AbsProfMotifAdmn));
        const std::set<std::string> avant = Lignes(destination.Base());

        EXPECT_EQ(TexteFusionEssai(FusionnerBasesEssai(
                      source, destination, c.Mode, [](TFusionBases& f) { AjouterFusionsMatieresEssai(f); })),
                  "");
        const std::set<std::string> apres = Lignes(destination.Base());
        EXPECT_TRUE(apres.count(c.Libelle));
        EXPECT_EQ(libelles->NombreArticles(), 3u);
        EXPECT_EQ(etiquettes->NombreArticles(), TXiEtiquetteCours::NombreEtiquettesPredefinies);
        EXPECT_EQ(etiquettes->GetNumeroStd(OCEC_Pre_AbsProfMotifAdmn), etiquette);
        if (c.Etiquette) {
            EXPECT_EQ(apres, avant);
            EXPECT_TRUE(apres.count(c.Etiquette));
        } else {
            EXPECT_EQ(etiquettes->GetRaison(etiquette), raisonSource);
        }
    }
}

TEST_F(FusionMatiere, UnePonderationDesDeuxBasesNEstPasDoubleeEtUneConversionPorteSonOrigineNationale) {
    const std::pair<TypeModeFusion, bool> cas[] = {{MF_Fusion, false}, {MF_Conversion, true}};
    for (const auto& [mode, national] : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(mode)));
        TBaseBrvFusionEssai source, destination;
        Ponderation(source, 1, 2, true);
        const uint32_t demi = Ponderation(destination, 1, 2, false);
        const uint32_t avant = destination.Base()->XiPonderation()->NombreArticles();

        EXPECT_EQ(TexteFusionEssai(FusionnerBasesEssai(
                      source, destination, mode, [](TFusionBases& f) { AjouterFusionsMatieresEssai(f); })),
                  "");
        EXPECT_EQ(destination.Base()->XiPonderation()->NombreArticles(), avant);
        EXPECT_EQ(destination.Lire<TypePonderation>(destination.Base()->XiPonderation(), demi).DepuisSTSWEB,
                  national);
    }
}

// A modality linked to the national list's mirror keeps the link when the mirror came in; when it
// did not, a merge drops the link and a conversion leaves the modality out.
TEST_F(FusionMatiere, LeLienDUneModaliteAuMiroirNationalSuitLeMiroirFusionne) {
    const struct {
        TypeModeFusion Mode;
        bool AvecMiroir;
        bool Creee;
    } cas[] = {{MF_Fusion, false, true}, {MF_Fusion, true, true}, {MF_Conversion, false, false},
               {MF_Conversion, true, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(c.Mode)) + (c.AvecMiroir ? " with the mirror" : " without it"));
        TBaseBrvFusionEssai source, destination;
        TypeModaliteGEP miroir{0, u"AP", false, false};
        const uint32_t gep = source.Base()->XiModaliteGEP()->CreerArticle(miroir);
        Creer<TypeModalite>(source.Base()->XiModalite(), [&](TypeModalite& m) {
            m.Code = u"AP";
            m.Libelle = u"Accompagnement";
            m.NumeroModaliteGEP = gep;
        });

        EXPECT_EQ(TexteFusionEssai(FusionnerBasesEssai(source, destination, c.Mode,
                                                       [&](TFusionBases& f) {
                                                           AjouterFusionsMatieresEssai(f);
                                                           if (c.AvecMiroir)
                                                               f.AjouterFusionTable(new TFusionModaliteGEP(
                                                                   {MF_Fusion, MF_Conversion}));
                                                       })),
                  "");
        const uint32_t miroirDest = destination.Base()->XiModaliteGEP()->ChercherParCode(u"AP");
        EXPECT_EQ(miroirDest != 0, c.AvecMiroir);
        TXiModalite* modalites = destination.Base()->XiModalite();
        uint32_t trouvee = 0;
        for (uint32_t n : *modalites) {
            const TypeModalite m = destination.Lire<TypeModalite>(modalites, n);
            if (m.Code != u"AP") continue;
            trouvee = n;
            EXPECT_EQ(m.NumeroModaliteGEP, miroirDest);
        }
        EXPECT_EQ(trouvee != 0, c.Creee);
    }
}

} // namespace essai_fusion_matiere
