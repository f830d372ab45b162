// Teachers and their links carried from a source base into the destination: matched by name,
// every link translated to the destination's teachers, subjects and activities, nothing added
// by a second run.

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "merge/tests/FusionsRessourcesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/remaining/TableBrv_AHE.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_professeur {

class FusionProfesseur : public ::testing::Test {
protected:
    static uint32_t Professeur(TBaseBrvFusionEssai& B, const String& ANom, const String& APrenom) {
        uint32_t n = 0;
        B.Service<IServiceProfesseur>()->Creer(ANom, APrenom, n);
        return n;
    }
    static void ModifierProfesseur(TBaseBrvFusionEssai& B, uint32_t N,
                                   const std::function<void(TypeProfesseur&)>& AF) {
        TypeProfesseur p = B.Lire<TypeProfesseur>(B.Base()->XiProfesseur(), N);
        AF(p);
        B.Base()->XiProfesseur()->ModifierArticle(N, p);
    }
    static uint32_t Matiere(TBaseBrvFusionEssai& B, const String& ALibelle, const String& ACode) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    // Durand teaches maths and gives two hours of coordination; Martin may substitute in maths;
    // Durand and Martin are not to be used together.
    void RemplirSource() {
        TBaseXiBrv* b = Source.Base();
        Durand = Professeur(Source, u"Durand", u"Paul");
        Martin = Professeur(Source, u"Martin", u"Anne");
        const uint32_t maths = Matiere(Source, u"Mathématiques", u"MATHS");
        TypeRelationProfMatiere enseigne{0, Durand, maths, true, true};
        b->XiRelationProfMatiere()->CreerArticle(enseigne);
        TypeRelationRemplacantMatiere remplace{0, Martin, maths};
        b->XiRelationRemplacantMatiere()->CreerArticle(remplace);
        TypeRelationProfsIncompatibles incompatibles{0, Durand, Martin};
        b->XiRelationProfsIncompatibles()->CreerArticle(incompatibles);
        TypeAHE coordination{0, u"COORD", u"Coordination", u"", Etablissement, false};
        const uint32_t ahe = b->XiAHE()->CreerArticle(coordination);
        TypeRelationProfAHE donne{0, ahe, Durand, DureeDepuisEntierSurEntier(120, 1440)};
        b->XiRelationProfAHE()->CreerArticle(donne);
    }
    ComPtr<IErreur> Fusionner(std::function<bool(const TypeStatut&)> AIgnorerStatut = {}) {
        return FusionnerBasesEssai(Source, Destination, MF_Fusion, [&](TFusionBases& f) {
            AjouterFusionsRessourcesEssai(f, AIgnorerStatut);
        });
    }

    // A base's teachers (the reserved ones too) and links, by keys.
    static std::string Nom(TBaseXiBrv* ABase, uint32_t AProf) {
        TypeProfesseur p{};
        ABase->XiProfesseur()->LireArticle(AProf, p);
        return ToUtf8(p.Nom + u" " + p.Prenom);
    }
    static std::string Libelle(TBaseXiBrv* ABase, uint32_t AMatiere) {
        TypeMatiere m{};
        ABase->XiMatiere()->LireArticle(AMatiere, m);
        return ToUtf8(m.Libelle + u"/" + m.Code);
    }
    static std::set<std::string> Lignes(TBaseXiBrv* B) {
        std::set<std::string> lignes;
        for (uint32_t n : *B->XiProfesseur()) lignes.insert("prof " + Nom(B, n));
        for (uint32_t n : *B->XiRelationProfMatiere()) {
            TypeRelationProfMatiere r{};
            B->XiRelationProfMatiere()->LireArticle(n, r);
            lignes.insert("enseigne " + Nom(B, r.NumeroProf) + " " + Libelle(B, r.NumeroMatiere) +
                          (r.MatierePrincipale ? " principale" : ""));
        }
        for (uint32_t n : *B->XiRelationRemplacantMatiere()) {
            TypeRelationRemplacantMatiere r{};
            B->XiRelationRemplacantMatiere()->LireArticle(n, r);
            lignes.insert("remplace " + Nom(B, r.NumeroRemplacant) + " " + Libelle(B, r.NumeroMatiere));
        }
        for (uint32_t n : *B->XiRelationProfsIncompatibles()) {
            TypeRelationProfsIncompatibles r{};
            B->XiRelationProfsIncompatibles()->LireArticle(n, r);
            lignes.insert("incompatibles " + Nom(B, r.NumeroProf1) + " " + Nom(B, r.NumeroProf2));
        }
        for (uint32_t n : *B->XiAHE()) {
            TypeAHE a{};
            B->XiAHE()->LireArticle(n, a);
            lignes.insert("ahe " + ToUtf8(a.Code + u"/" + a.Libelle));
        }
        for (uint32_t n : *B->XiRelationProfAHE()) {
            TypeRelationProfAHE r{};
            B->XiRelationProfAHE()->LireArticle(n, r);
            TypeAHE a{};
            B->XiAHE()->LireArticle(r.NumeroAHE, a);
            lignes.insert("donne " + Nom(B, r.NumeroProfesseur) + " " + ToUtf8(a.Code) + " " +
                          std::to_string(DureeFoisEntierArrondi(r.DureeAHE, 1440)));
        }
        return lignes;
    }

    TBaseBrvFusionEssai Source;
    TBaseBrvFusionEssai Destination;
    uint32_t Durand = 0;
    uint32_t Martin = 0;
};

// The destination holds rows of its own first, so that no source number is its destination
// number: every reference has to be translated to land on the right row.
TEST_F(FusionProfesseur, LaDestinationRecoitLesProfesseursEtLeursLiensPuisRienDePlus) {
    RemplirSource();
    Professeur(Destination, u"Autre", u"Zoé");
    Matiere(Destination, u"Autre", u"AUT");
    TypeAHE autre{0, u"AUTRE", u"Autre", u"", Etablissement, false};
    Destination.Base()->XiAHE()->CreerArticle(autre);
    std::set<std::string> attendu = Lignes(Source.Base());
    ASSERT_TRUE(attendu.count("donne Durand Paul COORD 120"));
    attendu.merge(Lignes(Destination.Base()));

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu);
    TXiProfesseur* profs = Destination.Base()->XiProfesseur();
    const uint32_t durand = profs->ChercherParNomEtPrenom(u"Durand", u"Paul");
    ASSERT_NE(durand, 0u);
    EXPECT_NE(durand, Durand);
    EXPECT_TRUE(Destination.Lire<TypeProfesseur>(profs, durand).EstExtrait);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu) << "merged again: nothing added";
}

TEST_F(FusionProfesseur, UnProfesseurDesDeuxBasesGardeSaFicheEtRecoitLesLiensDeLaSource) {
    RemplirSource();
    ModifierProfesseur(Source, Martin, [](TypeProfesseur& p) { p.Infos = u"de la source"; });
    const uint32_t martin = Professeur(Destination, u"Martin", u"Anne");
    ModifierProfesseur(Destination, martin, [](TypeProfesseur& p) { p.Infos = u"de la destination"; });
    const TypeProfesseur avant = Destination.Lire<TypeProfesseur>(Destination.Base()->XiProfesseur(), martin);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    TXiProfesseur* profs = Destination.Base()->XiProfesseur();
    EXPECT_EQ(profs->ChercherParNomEtPrenom(u"Martin", u"Anne"), martin);
    const TypeProfesseur apres = Destination.Lire<TypeProfesseur>(profs, martin);
    EXPECT_EQ(apres.Infos, u"de la destination");
    EXPECT_EQ(apres.EstExtrait, avant.EstExtrait);
    EXPECT_EQ(apres.NumeroContraintes, avant.NumeroContraintes);
    const std::set<std::string> lignes = Lignes(Destination.Base());
    EXPECT_TRUE(lignes.count("remplace Martin Anne Mathématiques/MATHS"));
    EXPECT_TRUE(lignes.count("incompatibles Durand Paul Martin Anne"));
}

// A pair of incompatible teachers is the same whichever comes first: the destination holding it
// the other way round receives no second row.
TEST_F(FusionProfesseur, DesProfesseursIncompatiblesDansLAutreOrdreNeFontQuUnePaire) {
    RemplirSource();
    const uint32_t martin = Professeur(Destination, u"Martin", u"Anne");
    const uint32_t durand = Professeur(Destination, u"Durand", u"Paul");
    TypeRelationProfsIncompatibles inverse{0, martin, durand};
    Destination.Base()->XiRelationProfsIncompatibles()->CreerArticle(inverse);

    EXPECT_EQ(TexteFusionEssai(Fusionner()), "");
    EXPECT_EQ(Destination.Base()->XiRelationProfsIncompatibles()->NombreArticles(), 1u);
    EXPECT_TRUE(Lignes(Destination.Base()).count("incompatibles Martin Anne Durand Paul"));
}

TEST_F(FusionProfesseur, UnProfesseurSansStatutTraduitEstLaisseAvecToutCeQuiLeNomme) {
    RemplirSource();
    TypeStatut vacataire{0, OCST_Utilisateur, u"Vacataire", {}};
    const uint32_t statut = Source.Base()->XiStatut()->CreerArticle(vacataire);
    ModifierProfesseur(Source, Durand, [&](TypeProfesseur& p) { p.NumeroStatut = statut; });

    EXPECT_EQ(TexteFusionEssai(Fusionner([](const TypeStatut& s) { return s.Libelle == u"Vacataire"; })), "");
    const std::set<std::string> lignes = Lignes(Destination.Base());
    for (const std::string& l : lignes) EXPECT_EQ(l.find("Durand"), std::string::npos) << l;
    EXPECT_TRUE(lignes.count("prof Martin Anne"));
    EXPECT_TRUE(lignes.count("remplace Martin Anne Mathématiques/MATHS"));
    EXPECT_TRUE(lignes.count("ahe COORD/Coordination"));
}

} // namespace essai_fusion_professeur
