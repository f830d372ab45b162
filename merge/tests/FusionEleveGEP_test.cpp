// The mirrors of the national administration's data carried from a source base into the
// destination: rows met on their keys, a link to a mirror that was not carried over cleared in a
// merge and leaving the row out of a conversion, a pupil without exit regime given the
// destination's default one, an imported teacher keeping the destination's link.

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "merge/tables/FusionDisciplineGEP.h"
#include "merge/tables/FusionDivisionGEP.h"
#include "merge/tables/FusionEleveGEP.h"
#include "merge/tables/FusionGroupeGEP.h"
#include "merge/tables/FusionMEFGEP.h"
#include "merge/tables/FusionMEFStat4GEP.h"
#include "merge/tables/FusionMatiereGEP.h"
#include "merge/tables/FusionModaliteGEP.h"
#include "merge/tables/FusionProfesseurGEP.h"
#include "merge/tables/FusionRelationDivisionMEFGEP.h"
#include "merge/tables/FusionRelationGroupeDivisionGEP.h"
#include "merge/tables/FusionRelationGroupeEleveGEP.h"
#include "merge/tables/FusionRelationMatiereEleveGEP.h"
#include "merge/tables/FusionRelationMatiereMEFGEP.h"
#include "merge/tables/FusionRelationMatiereMatiereGEP.h"
#include "merge/tables/FusionRelationProfesseurProfesseurGEP.h"
#include "merge/tables/FusionServiceGEP.h"
#include "merge/tests/FusionsClassesEssai.h"
#include "merge/tests/FusionsRessourcesEssai.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/references/TableBrv_RegimeSortie.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace essai_fusion_eleve_gep {

using B = TBaseBrvFusionEssai;

// Every mirror merger with those of classes and teachers; without ADivisions the divisions are
// not carried over.
inline ComPtr<IErreur> Fusionner(B& ASource, B& ADestination, TypeModeFusion AMode = MF_Fusion,
                                 bool ADivisions = true) {
    return FusionnerClassesEssai(ASource, ADestination, AMode, [&](TFusionBases& f) {
        const TypeModesFusion modes{MF_Fusion, MF_Conversion};
        AjouterFusionsRessourcesEssai(f);
        f.AjouterFusionTable(new TFusionAppuiEssai<TypeRegimeSortie, TXiRegimeSortie>(
            [](TXiRegimeSortie* t) { return t->IndexCode; }));
        f.AjouterFusionTable(new TFusionDisciplineGEP(modes));
        f.AjouterFusionTable(new TFusionMEFStat4GEP(modes));
        f.AjouterFusionTable(new TFusionModaliteGEP(modes));
        f.AjouterFusionTable(new TFusionMEFGEP(modes));
        if (ADivisions) f.AjouterFusionTable(new TFusionDivisionGEP(modes));
        f.AjouterFusionTable(new TFusionGroupeGEP(modes));
        f.AjouterFusionTable(new TFusionMatiereGEP(modes));
        f.AjouterFusionTable(new TFusionProfesseurGEP(modes));
        f.AjouterFusionTable(new TFusionEleveGEP(modes));
        f.AjouterFusionTable(new TFusionServiceGEP(modes));
        f.AjouterFusionTable(new TFusionRelationDivisionMEFGEP(modes));
        f.AjouterFusionTable(new TFusionRelationGroupeDivisionGEP(modes));
        f.AjouterFusionTable(new TFusionRelationGroupeEleveGEP(modes));
        f.AjouterFusionTable(new TFusionRelationMatiereEleveGEP(modes));
        f.AjouterFusionTable(new TFusionRelationMatiereMatiereGEP(modes));
        f.AjouterFusionTable(new TFusionRelationMatiereMEFGEP(modes));
        f.AjouterFusionTable(new TFusionRelationProfesseurProfesseurGEP(modes));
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
    static uint32_t Eleve(B& ABase, const String& ANom, uint32_t ADivision = 0,
                          const String& ANational = {}) {
        return Creer<TypeEleveGEP>(ABase.Base()->XiEleveGEP(), [&](TypeEleveGEP& e) {
            e.Nom = ANom;
            e.Prenom = u"Léa";
            e.InfoNaissance.Date = EncodeDate(2012, 5, 4);
            e.NumeroDivision = ADivision;
            e.NumeroNational = ANational;
        });
    }
    static uint32_t Modalite(B& ABase, const String& ACode) {
        return Creer<TypeModaliteGEP>(ABase.Base()->XiModaliteGEP(),
                                      [&](TypeModaliteGEP& m) { m.Code = ACode; });
    }
    static uint32_t Matiere(B& ABase, const String& ACode) {
        return Creer<TypeMatiereGEP>(ABase.Base()->XiMatiereGEP(), [&](TypeMatiereGEP& m) {
            m.Code = ACode;
            m.Matricule = u"0" + ACode;
            m.Libelle = ACode;
        });
    }
    static uint32_t ProfesseurGEP(B& ABase, const String& AIndividu) {
        return Creer<TypeProfesseurGEP>(ABase.Base()->XiProfesseurGEP(), [&](TypeProfesseurGEP& p) {
            p.NumeroIndividu = AIndividu;
            p.Nom = AIndividu;
        });
    }
    static uint32_t Service(B& ABase, const String& AMatricule, uint32_t AModalite, uint32_t AMatiere,
                            uint32_t ADivision) {
        return Creer<TypeServiceGEP>(ABase.Base()->XiServiceGEP(), [&](TypeServiceGEP& s) {
            s.Matricule = AMatricule;
            s.NumeroEtablissement = ABase.Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
            s.NumeroModalite = AModalite;
            s.NumeroMatiere = AMatiere;
            DefinirServiceGEPEstGroupe(s, false);
            s.NumeroGroupe = ADivision;
        });
    }
    static uint32_t Professeur(B& ABase, const String& ANom) {
        uint32_t n = 0;
        ABase.Service<IServiceProfesseur>()->Creer(ANom, u"Jean", n);
        return n;
    }
    static void Lier(B& ABase, uint32_t AProfesseur, uint32_t AProfesseurGEP) {
        TypeRelationProfesseurProfesseurGEP r{0, AProfesseur, AProfesseurGEP, u"id"};
        ABase.Base()->XiRelationProfesseurProfesseurGEP()->CreerArticle(r);
    }
};

// A base's mirror rows by their keys, references named.
inline std::set<std::string> Lignes(TBaseXiBrv* ABase) {
    std::set<std::string> lignes;
    const auto division = [&](uint32_t n) {
        return n ? ToUtf8(B::Lire<TypeDivisionGEP>(ABase->XiDivisionGEP(), n).Nom) : std::string("-");
    };
    const auto matiere = [&](uint32_t n) {
        return ToUtf8(B::Lire<TypeMatiereGEP>(ABase->XiMatiereGEP(), n).Code);
    };
    const auto eleve = [&](uint32_t n) { return ToUtf8(B::Lire<TypeEleveGEP>(ABase->XiEleveGEP(), n).Nom); };
    const auto mef = [&](uint32_t n) { return ToUtf8(B::Lire<TypeMEFGEP>(ABase->XiMEFGEP(), n).Code); };
    for (uint32_t n : *ABase->XiDisciplineGEP())
        lignes.insert("discipline " + ToUtf8(B::Lire<TypeDisciplineGEP>(ABase->XiDisciplineGEP(), n).Nom));
    for (uint32_t n : *ABase->XiMEFGEP()) {
        const TypeMEFGEP m = B::Lire<TypeMEFGEP>(ABase->XiMEFGEP(), n);
        lignes.insert("mef " + ToUtf8(m.Code) + " " +
                      (m.NumeroMEFStat4
                           ? ToUtf8(B::Lire<TypeMEFStat4GEP>(ABase->XiMEFStat4GEP(), m.NumeroMEFStat4).Code)
                           : std::string("-")));
    }
    for (uint32_t n : *ABase->XiDivisionGEP()) lignes.insert("division " + division(n));
    for (uint32_t n : *ABase->XiGroupeGEP())
        lignes.insert("groupe " + ToUtf8(B::Lire<TypeGroupeGEP>(ABase->XiGroupeGEP(), n).Nom));
    for (uint32_t n : *ABase->XiMatiereGEP()) lignes.insert("matiere " + matiere(n));
    for (uint32_t n : *ABase->XiEleveGEP()) {
        const TypeEleveGEP e = B::Lire<TypeEleveGEP>(ABase->XiEleveGEP(), n);
        lignes.insert("eleve " + ToUtf8(e.Nom) + " " + division(e.NumeroDivision));
    }
    for (uint32_t n : *ABase->XiServiceGEP()) {
        const TypeServiceGEP s = B::Lire<TypeServiceGEP>(ABase->XiServiceGEP(), n);
        lignes.insert("service " + ToUtf8(s.Matricule) + " " + matiere(s.NumeroMatiere) + " " +
                      division(s.NumeroGroupe));
    }
    for (uint32_t n : *ABase->XiRelationDivisionMEFGEP()) {
        const auto r = B::Lire<TypeRelationDivisionMEFGEP>(ABase->XiRelationDivisionMEFGEP(), n);
        lignes.insert("division-mef " + division(r.NumeroDivision) + " " + mef(r.NumeroMEF));
    }
    for (uint32_t n : *ABase->XiRelationGroupeDivisionGEP()) {
        const auto r = B::Lire<TypeRelationGroupeDivisionGEP>(ABase->XiRelationGroupeDivisionGEP(), n);
        lignes.insert("groupe-division " +
                      ToUtf8(B::Lire<TypeGroupeGEP>(ABase->XiGroupeGEP(), r.NumeroGroupe).Nom) + " " +
                      division(r.NumeroDivision));
    }
    for (uint32_t n : *ABase->XiRelationGroupeEleveGEP()) {
        const auto r = B::Lire<TypeRelationGroupeEleveGEP>(ABase->XiRelationGroupeEleveGEP(), n);
        lignes.insert("groupe-eleve " + eleve(r.NumeroEleveGEP));
    }
    for (uint32_t n : *ABase->XiRelationMatiereEleveGEP()) {
        const auto r = B::Lire<TypeRelationMatiereEleveGEP>(ABase->XiRelationMatiereEleveGEP(), n);
        lignes.insert("matiere-eleve " + eleve(r.NumeroEleveGEP) + " " + matiere(r.NumeroMatiereGEP));
    }
    for (uint32_t n : *ABase->XiRelationMatiereMEFGEP()) {
        const auto r = B::Lire<TypeRelationMatiereMEFGEP>(ABase->XiRelationMatiereMEFGEP(), n);
        lignes.insert("matiere-mef " + matiere(r.NumeroMatiereGEP) + " " + mef(r.NumeroMEFGEP));
    }
    return lignes;
}

class FusionEleveGEP : public ::testing::Test, protected Fabrique {
protected:
    B Source;
    B Destination;
};

// Mirror rows with every link merged into a destination with mirrors of its own; merged again,
// nothing is added.
TEST_F(FusionEleveGEP, LesMiroirsArriventAvecLeursLiensPuisRienDePlus) {
    TClassesEssai::Division(Destination, u"6A");
    Matiere(Destination, u"LATIN");
    TBaseXiBrv* b = Source.Base();
    const uint32_t stat =
        Creer<TypeMEFStat4GEP>(b->XiMEFStat4GEP(), [](TypeMEFStat4GEP& m) { m.Code = u"2112"; });
    const uint32_t mef = Creer<TypeMEFGEP>(b->XiMEFGEP(), [&](TypeMEFGEP& m) {
        m.Code = u"1001";
        m.Code2 = u"1";
        m.NumeroMEFStat4 = stat;
    });
    Creer<TypeDisciplineGEP>(b->XiDisciplineGEP(), [](TypeDisciplineGEP& d) { d.Nom = u"L0100"; });
    const uint32_t division = TClassesEssai::Division(Source, u"5B");
    const uint32_t groupe = Creer<TypeGroupeGEP>(b->XiGroupeGEP(), [](TypeGroupeGEP& g) { g.Nom = u"LV2"; });
    const uint32_t anglais = Matiere(Source, u"ANG");
    const uint32_t eleve = Eleve(Source, u"Moreau", division);
    Service(Source, u"S1", Modalite(Source, u"S"), anglais, division);
    TypeRelationDivisionMEFGEP dm{0, division, mef};
    b->XiRelationDivisionMEFGEP()->CreerArticle(dm);
    TypeRelationGroupeDivisionGEP gd{0, tgr_GroupeComposante, groupe, division};
    b->XiRelationGroupeDivisionGEP()->CreerArticle(gd);
    TypeRelationGroupeEleveGEP ge{0, eleve, groupe};
    b->XiRelationGroupeEleveGEP()->CreerArticle(ge);
    Creer<TypeRelationMatiereEleveGEP>(b->XiRelationMatiereEleveGEP(), [&](TypeRelationMatiereEleveGEP& r) {
        r.NumeroEleveGEP = eleve;
        r.NumeroMatiereGEP = anglais;
        r.Rang = 1;
    });
    Creer<TypeRelationMatiereMEFGEP>(b->XiRelationMatiereMEFGEP(), [&](TypeRelationMatiereMEFGEP& r) {
        r.NumeroMatiereGEP = anglais;
        r.NumeroMEFGEP = mef;
    });
    std::set<std::string> attendu = Lignes(b);
    ASSERT_TRUE(attendu.count("service S1 ANG 5B"));
    attendu.merge(Lignes(Destination.Base()));

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu);
    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Lignes(Destination.Base()), attendu) << "merged again: nothing added";
}

// A pupil whose division was not carried over, and one without exit regime: merged without the
// division and with the destination's default regime, or left out of a conversion.
TEST_F(FusionEleveGEP, UnLienPerduEstOteEnFusionEtLaisseLEleveEnConversion) {
    const std::pair<TypeModeFusion, bool> cas[] = {{MF_Fusion, true}, {MF_Conversion, false}};
    for (const auto& [mode, repris] : cas) {
        SCOPED_TRACE(ToUtf8(GetEnumName(mode)));
        B source, destination;
        Eleve(source, u"Petit", TClassesEssai::Division(source, u"4C"));
        const uint32_t sansRegime = Eleve(source, u"Grand");
        TypeEleveGEP e = B::Lire<TypeEleveGEP>(source.Base()->XiEleveGEP(), sansRegime);
        e.InfoAnneeEnCours.NumeroRegimeSortie = 0;
        source.Base()->XiEleveGEP()->ModifierArticleSansControle(sansRegime, e);
        const uint32_t regimeParDefaut = destination.Base()->XiRegimeSortie()->NumeroRegimeSortieParDefaut();
        ASSERT_NE(regimeParDefaut, 0u);

        EXPECT_EQ(TexteFusionEssai(Fusionner(source, destination, mode, false)), "");
        TXiEleveGEP* eleves = destination.Base()->XiEleveGEP();
        const uint32_t petit = eleves->ChercherParIdentite(u"Petit", u"Léa", EncodeDate(2012, 5, 4));
        const uint32_t grand = eleves->ChercherParIdentite(u"Grand", u"Léa", EncodeDate(2012, 5, 4));
        EXPECT_EQ(petit != 0, repris);
        EXPECT_EQ(grand != 0, repris);
        if (repris) {
            EXPECT_EQ(B::Lire<TypeEleveGEP>(eleves, petit).NumeroDivision, 0u);
            EXPECT_EQ(B::Lire<TypeEleveGEP>(eleves, grand).InfoAnneeEnCours.NumeroRegimeSortie,
                      regimeParDefaut);
        }
    }
}

// The destination's rows of the same key take the source's: a pupil by name and birth date
// whatever else differs, a service by its number in the establishment whatever it is given to.
TEST_F(FusionEleveGEP, LesHomonymesRejoignentLesLignesDeLaDestination) {
    const uint32_t eleve = Eleve(Destination, u"Roux", 0, u"111");
    const uint32_t service =
        Service(Destination, u"S9", Modalite(Destination, u"S"), Matiere(Destination, u"MATHS"),
                TClassesEssai::Division(Destination, u"3A"));
    Eleve(Source, u"Roux", 0, u"999");
    Service(Source, u"S9", Modalite(Source, u"S"), Matiere(Source, u"PHYS"),
            TClassesEssai::Division(Source, u"3B"));

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    EXPECT_EQ(Destination.Base()->XiEleveGEP()->NombreArticles(), 1u);
    EXPECT_EQ(B::Lire<TypeEleveGEP>(Destination.Base()->XiEleveGEP(), eleve).NumeroNational, u"111");
    ASSERT_EQ(Destination.Base()->XiServiceGEP()->NombreArticles(), 1u);
    EXPECT_TRUE(Lignes(Destination.Base()).count("service S9 MATHS 3A"));
    EXPECT_NE(service, 0u);
}

// An imported teacher the destination links to a teacher keeps that link; the source's link of
// it to another teacher stays out, one of an unlinked imported teacher comes in.
TEST_F(FusionEleveGEP, UnProfesseurImporteDejaLieGardeSonLien) {
    const uint32_t dupont = Professeur(Destination, u"Dupont");
    const uint32_t importeDest = ProfesseurGEP(Destination, u"42");
    Lier(Destination, dupont, importeDest);
    Lier(Source, Professeur(Source, u"Lefort"), ProfesseurGEP(Source, u"42"));
    Lier(Source, Professeur(Source, u"Blanc"), ProfesseurGEP(Source, u"43"));

    EXPECT_EQ(TexteFusionEssai(Fusionner(Source, Destination)), "");
    TXiRelationProfesseurProfesseurGEP* liens = Destination.Base()->XiRelationProfesseurProfesseurGEP();
    std::set<std::string> lignes;
    for (uint32_t n : *liens) {
        const auto r = B::Lire<TypeRelationProfesseurProfesseurGEP>(liens, n);
        lignes.insert(
            ToUtf8(B::Lire<TypeProfesseur>(Destination.Base()->XiProfesseur(), r.NumeroProfesseur).Nom) +
            " " +
            ToUtf8(B::Lire<TypeProfesseurGEP>(Destination.Base()->XiProfesseurGEP(), r.NumeroProfesseurGEP)
                       .NumeroIndividu));
    }
    EXPECT_EQ(lignes, (std::set<std::string>{"Dupont 42", "Blanc 43"}));
}

} // namespace essai_fusion_eleve_gep
