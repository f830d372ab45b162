// The administration's teachers, groups, divisions, services and contracts seen from the base.

#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

namespace {

class StructuresGEPEssai : public VieScolaireEssai {
protected:
    uint32_t Division(uint32_t AContrat = 0) {
        TypeDivisionGEP d{};
        d.Nom = u"DIV" + IntToStr(++FCompteur);
        d.NumeroContrat = AContrat;
        return Inserer(B->XiDivisionGEP(), d);
    }
    uint32_t ClasseDe(uint32_t ADivision) {
        const uint32_t c = UneClasse();
        TypeClasse classe = B->XiClasse()->GetArticleExistant(c)->Contenu();
        classe.NumeroDivisionGEP = ADivision;
        B->XiClasse()->ModifierArticleSansControle(c, classe);
        return c;
    }
    uint32_t PartieDe(uint32_t AClasse, uint32_t ADivision) {
        const uint32_t p = Partie(AClasse);
        TypePartieDeClasse partie = B->XiPartieDeClasse()->GetArticleExistant(p)->Contenu();
        partie.NumeroDivisionGEP = ADivision;
        B->XiPartieDeClasse()->ModifierArticleSansControle(p, partie);
        return p;
    }
    void LienGEP(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
        TypeRelationGroupeDivisionGEP r{};
        r.GenreRelationRessourceGEP = AGenre;
        r.NumeroGroupe = AGroupe;
        r.NumeroDivision = ADivision;
        Inserer(B->XiRelationGroupeDivisionGEP(), r);
    }
    // An administration group over divisions.
    uint32_t GroupeGEP(std::initializer_list<uint32_t> ADivisions) {
        TypeGroupeGEP g{};
        g.Nom = u"G" + IntToStr(++FCompteur);
        const uint32_t n = Inserer(B->XiGroupeGEP(), g);
        for (uint32_t d : ADivisions) LienGEP(tgr_GroupeComposante, n, d);
        return n;
    }
    uint32_t Groupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes, uint32_t AContrat = 0) {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = g.NomVarenta = u"GR" + IntToStr(++FCompteur);
        g.NumeroContrat = AContrat;
        const uint32_t n = Inserer(B->XiGroupe(), g);
        for (const TypeGenreRessourceEtNumero& c : AComposantes) {
            TypeRelationGroupeComposante r{};
            r.NumeroGroupe = n;
            r.GenreComposante = c.Genre;
            r.NumeroComposante = c.Numero;
            Inserer(B->XiRelationGroupeComposante(), r);
        }
        return n;
    }
    uint32_t Contrat(const String& ACode) {
        TypeContrat k{};
        k.Code = ACode;
        return Inserer(B->XiContrat(), k);
    }
};

TEST_F(StructuresGEPEssai, CiviliteDuProfesseurGEP) {
    B->XiCivilite()->TrouverOuCreerPredefinies(false, false);
    const auto civilite = [&](TypeOrigineCreationCivilite AOrigine) {
        return ChercherParOrigine(B->XiCivilite()->IndexOrigine, AOrigine);
    };
    ASSERT_NE(civilite(OCC_Pre_Madame), 0u);
    const struct {
        uint32_t Sexe, Attendu;
    } cas[] = {{1, civilite(OCC_Pre_Monsieur)}, {2, civilite(OCC_Pre_Madame)},
               {3, civilite(OCC_Pre_Mademoiselle)}, {0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Sexe);
        TypeProfesseurGEP p{};
        p.NumeroIndividu = IntToStr(++FCompteur);
        p.Sexe = c.Sexe;
        EXPECT_EQ(B->RequetesStructuresGEP()->CiviliteDuProfesseurGEP(Inserer(B->XiProfesseurGEP(), p)), c.Attendu);
    }
    EXPECT_EQ(B->RequetesStructuresGEP()->CiviliteDuProfesseurGEP(999), 0u);
}

TEST_F(StructuresGEPEssai, ClassesEtGroupesDesDivisions) {
    TRequetesStructuresGEP* R = B->RequetesStructuresGEP();
    const uint32_t d1 = Division(), d2 = Division(), d3 = Division(), d4 = Division();
    const uint32_t x = ClasseDe(d1), y = ClasseDe(d2), w = ClasseDe(d4);
    ClasseDe(d2);
    TypeEnsembleCardinal classes;
    bool uniques = false;
    R->ClassesDuGroupeGEP(GroupeGEP({d1}), classes, uniques);
    EXPECT_EQ(classes.GetItems(), (std::vector<uint32_t>{x}));
    EXPECT_TRUE(uniques);
    R->ClassesDuGroupeGEP(GroupeGEP({d1, d2}), classes, uniques);
    EXPECT_EQ(classes.GetItems(), (std::vector<uint32_t>{x})) << "d2 has two classes";
    EXPECT_FALSE(uniques);
    R->ClassesDuGroupeGEP(GroupeGEP({d3}), classes, uniques);
    EXPECT_EQ(classes.Count(), 0);
    EXPECT_FALSE(uniques);

    // d1 is split into the administration's part division p1.
    const uint32_t p1 = Division();
    LienGEP(tgr_ClassePartie, d1, p1);
    const uint32_t partie = PartieDe(x, p1), autrePartie = PartieDe(x, p1), horsDivision = PartieDe(w, 0);
    TRequetesStructuresGEP::TypeCorrespondancePartiesDivisions parties;
    const struct {
        const char* Nom;
        std::initializer_list<TypeGenreRessourceEtNumero> Composantes;
        std::initializer_list<uint32_t> Divisions;
        bool Attendu;
        std::map<uint32_t, uint32_t> Parties;
    } cas[] = {
        {"whole classes on their divisions", {{Classe, x}, {Classe, w}}, {d1, d4}, true, {}},
        {"a class part on its part division", {{PartieDivision, partie}, {Classe, w}}, {p1, d4}, true, {{partie, p1}}},
        {"two parts of a class: neither mapped", {{PartieDivision, partie}, {PartieDivision, autrePartie}}, {p1}, true,
         {}},
        {"a part without division: matched, not mapped", {{PartieDivision, horsDivision}}, {d4}, true, {}},
        {"more divisions than classes", {{Classe, x}}, {d1, d4}, false, {}},
        {"a class on none of the divisions", {{Classe, y}}, {d4}, false, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t g = Groupe(c.Composantes), a = GroupeGEP(c.Divisions);
        parties[999] = 999;
        EXPECT_EQ(R->GroupeConformeAuGroupeGEP(g, a, parties), c.Attendu);
        if (c.Attendu) {
            EXPECT_EQ(parties, c.Parties);
        }
        EXPECT_EQ(R->GroupeConformeAuGroupeGEP(g, a), c.Attendu);
    }
}

TEST_F(StructuresGEPEssai, NomGroupeGEPDuCours) {
    const uint32_t cours = UnCours(PlaceCours(0, 0), 1), sansService = UnCours(PlaceCours(1, 0), 1);
    const uint32_t groupe = GroupeGEP({});
    const String nom = B->XiGroupeGEP()->GetArticleExistant(groupe)->Contenu().Nom;
    const auto service = [&](TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe) {
        TypeServiceGEP s{};
        s.GenreGroupe = AGenre;
        s.NumeroGroupe = AGroupe;
        s.Matricule = IntToStr(++FCompteur);
        TypeRelationCoursServiceGEP l{};
        l.NumeroCoursTlx = cours;
        l.NumeroServiceGEP = Inserer(B->XiServiceGEP(), s);
        Inserer(B->XiRelationCoursServiceGEP(), l);
    };
    service(EstUneDivisionGEP, Division());
    service(EstUnGroupeGEP, groupe);
    TRequetesServiceGEP* R = B->RequetesServiceGEP();
    EXPECT_EQ(R->NomGroupeGEPDuCours(cours), nom);
    EXPECT_EQ(R->NomGroupeGEPDuCours(sansService), u"");
    const uint32_t lien = LienRessource(cours, Professeur, 3);
    TypeRelationCoursRessource r = B->XiRelationCoursRessource()->GetArticleExistant(lien)->Contenu();
    r.NomGroupe = nom;
    B->XiRelationCoursRessource()->ModifierArticleSansControle(lien, r);
    EXPECT_EQ(R->NomGroupeCoursConforme(cours, CDomainePlein), nom);
    r.NomGroupe = u"autre";
    B->XiRelationCoursRessource()->ModifierArticleSansControle(lien, r);
    EXPECT_EQ(R->NomGroupeCoursConforme(cours, CDomainePlein), u"") << "the two names differ";
}

TEST_F(StructuresGEPEssai, ServicesGEPDuGroupe) {
    const uint32_t d1 = Division(), d2 = Division();
    const uint32_t groupe = GroupeGEP({d1});
    const auto service = [&](uint32_t AMatiere, TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe,
                             TypeModaliteDElection AModalite) {
        TypeServiceGEP s{};
        s.NumeroMatiere = AMatiere;
        s.NumeroModalite = 2;
        s.GenreGroupe = AGenre;
        s.NumeroGroupe = AGroupe;
        s.ModaliteDElection = AModalite;
        s.Matricule = IntToStr(++FCompteur);
        return Inserer(B->XiServiceGEP(), s);
    };
    const uint32_t duGroupe = service(5, EstUnGroupeGEP, d1, Obligatoire);
    const uint32_t deDivision = service(5, EstUneDivisionGEP, groupe, Obligatoire);
    service(5, EstUnGroupeGEP, d1, Facultative);
    service(6, EstUnGroupeGEP, d1, Obligatoire);
    service(5, EstUnGroupeGEP, d2, Obligatoire);
    service(5, EstUneDivisionGEP, d1, Obligatoire);
    std::vector<uint32_t> services{999};
    B->RequetesServiceGEP()->ServicesGEPDuGroupe(5, 2, Obligatoire, groupe, services);
    EXPECT_EQ(services, (std::vector<uint32_t>{deDivision, duGroupe}));
}

TEST_F(StructuresGEPEssai, ContratDuGroupe) {
    const uint32_t reserve = B->XiContrat()->NumeroContratParDefaut();
    ASSERT_NE(reserve, 0u);
    const uint32_t k1 = Contrat(u"1"), k3 = Contrat(u"3");
    const uint32_t a = ClasseDe(Division(k1)), b = ClasseDe(Division(k1)), c = ClasseDe(Division(k3));
    const uint32_t sansDivision = ClasseDe(0);
    const struct {
        const char* Nom;
        std::initializer_list<TypeGenreRessourceEtNumero> Composantes;
        uint32_t ContratDuGroupe, Contrat;
        bool Attendu;
    } cas[] = {
        {"the divisions' contract is the group's", {{Classe, a}, {Classe, b}}, k1, k1, true},
        {"divisions of two contracts", {{Classe, a}, {Classe, c}}, k1, reserve, false},
        {"a class without division", {{Classe, a}, {Classe, sansDivision}}, k1, reserve, false},
        {"another contract, coded 3", {{Classe, c}}, k1, k3, true},
        {"another contract", {{Classe, a}}, k3, k1, false},
        {"the group has the reserved contract", {{Classe, a}}, reserve, k1, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t contrat = 999;
        EXPECT_EQ(B->RequetesContrat()->ContratDuGroupe(Groupe(c.Composantes, c.ContratDuGroupe), contrat), c.Attendu);
        EXPECT_EQ(contrat, c.Contrat);
    }
    uint32_t contrat = 999;
    EXPECT_FALSE(B->RequetesContrat()->ContratDuGroupe(999, contrat));
    EXPECT_EQ(contrat, reserve);
}

} // namespace
