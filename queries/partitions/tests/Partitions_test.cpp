// Variable groups, deletion checks of class parts and partitions, course precisions,
// co-teaching modalities and the forecast structure of a subject-MEF relation.

#include "queries/calendrier/tests/CalendrierEssai.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

namespace {

class PartitionsEssai : public CalendrierEssai {
protected:
    uint32_t UneClasse() {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        return Inserer(B->XiClasse(), c);
    }
    uint32_t UnePartition(uint32_t AClasse, bool AGaev = false,
                          TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
        TypePartition t{};
        t.Nom = u"T" + IntToStr(++FCompteur);
        t.NumeroClasse = AClasse;
        t.Gaev = AGaev;
        t.GenerationAutomatique = AGeneration;
        return Inserer(B->XiPartition(), t);
    }
    uint32_t UnePartie(uint32_t APartition) {
        TypePartieDeClasse p{};
        p.Nom = u"P" + IntToStr(++FCompteur);
        p.NumeroClasse = B->XiPartition()->GetNumeroClasse(APartition);
        p.NumeroPartition = APartition;
        return Inserer(B->XiPartieDeClasse(), p);
    }
    uint32_t UnCours(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0,
                     TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours c;
        B->XiCours()->RemplirArticleDefaut(c);
        c.Parente = AParente;
        c.NumeroCoursPere = APere;
        c.StatutCours = AStatut;
        const uint32_t n = Inserer(B->XiCours(), c);
        if (APere == 0) {
            c.NumeroCoursPere = n;
            c.Ident = B->XiCours()->IdentDeNumero(n);
            B->XiCours()->ModifierArticleSansControle(n, c);
        }
        return n;
    }
    uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  TypeDomaine ASemaines = Semaines(1, 52)) {
        TypeRelationCoursRessource l{};
        l.NumeroCours = ACours;
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.DomaineRelation = ASemaines;
        return Inserer(B->XiRelationCoursRessource(), l);
    }
    void LienParties(uint32_t A, uint32_t APartieB) {
        TypeRelationPartiesDeClasse r{};
        r.NumeroPartie1 = A;
        r.NumeroPartie2 = APartieB;
        Inserer(B->XiRelationPartiesDeClasse(), r);
    }

    uint32_t FCompteur = 0;
};

TEST_F(PartitionsEssai, CoursAvecGAEVDUnPereParSesFils) {
    const uint32_t classe = UneClasse();
    const uint32_t gaev = UnePartie(UnePartition(classe, true));
    const uint32_t fixe = UnePartie(UnePartition(classe, false));
    const uint32_t pere = UnCours(CoursPere);
    Lien(pere, PartieDivision, fixe);
    Lien(UnCours(CoursFils, pere), PartieDivision, gaev);
    TRequetesGAEV* R = B->RequetesGAEV();
    EXPECT_TRUE(R->CoursAvecGAEV(pere, false));
    EXPECT_FALSE(R->CoursAvecGAEV(pere, true));
    EXPECT_FALSE(R->CoursAvecGAEV(999, false));
    EXPECT_TRUE(R->EstGAEV(PartieDivision, gaev));
    EXPECT_FALSE(R->EstGAEV(PartieDivision, fixe));
    EXPECT_FALSE(R->EstGAEV(PartieDivision, 999));
    EXPECT_FALSE(R->EstGAEV(Classe, classe));
}

TEST_F(PartitionsEssai, UtilisationDeLaPartie) {
    const uint32_t reservee = B->XiPartieDeClasse()->TrouverOuCreerPartieVide(false);
    ASSERT_NE(reservee, 0u);
    const uint32_t classe = UneClasse();
    const uint32_t ordinaire = UnePartie(UnePartition(classe));
    const uint32_t moitie = UnePartie(UnePartition(classe, false, GAPDedoublement));
    const uint32_t parMatiere = UnePartie(UnePartition(classe, false, GAPMatiere));
    const uint32_t annulee = UnePartie(UnePartition(classe));
    Lien(UnCours(), PartieDivision, ordinaire, Semaines(3, 3));
    Lien(UnCours(CoursSimple, 0, EnseignementAnnule), PartieDivision, annulee);
    Lien(UnCours(CoursSimple, 0, EnseignementRemplacement), PartieDivision, annulee);

    // The table's cursor stands on the reserved part: only the part asked decides.
    TXiPartieDeClasse* parties = B->XiPartieDeClasse();
    parties->GestionCourant()->Acceder(reservee);

    const struct {
        const char* Nom;
        uint32_t Partie;
        uint8_t Demandes, Attendus;
    } cas[] = {
        {"reserved", reservee, 7, UtilisationReservee},
        {"ordinary part, cursor on the reserved one", ordinaire, 1, 0},
        {"used by a course in one week", ordinaire, 7, UtilisationParCours},
        {"only cancelled and substitute courses", annulee, 7, 0},
        {"generated halves", moitie, 7, UtilisationGeneration},
        {"generated halves, flag not asked", moitie, 3, 0},
        {"generated by subject", parMatiere, 7, 0},
        {"missing part", 999, 7, 0},
    };
    TRequetesPartieDeClasse* R = B->RequetesPartieDeClasse();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(R->UtilisationDeLaPartie(c.Partie, c.Demandes), c.Attendus);
    }
    parties->GestionCourant()->Acceder(ordinaire);
    EXPECT_EQ(R->UtilisationDeLaPartie(reservee, UtilisationReservee), UtilisationReservee);
    EXPECT_TRUE(R->PartieUtilisee(reservee));
    EXPECT_TRUE(R->PartieUtilisee(ordinaire));
    EXPECT_FALSE(R->PartieUtilisee(moitie));
}

TEST_F(PartitionsEssai, UtilisationDeLaPartition) {
    const uint32_t classe = UneClasse();
    const uint32_t vide = UnePartition(classe);
    const uint32_t libre = UnePartition(classe);
    UnePartie(libre);
    const uint32_t utilisee = UnePartition(classe);
    UnePartie(utilisee);
    Lien(UnCours(), PartieDivision, UnePartie(utilisee));
    TRequetesPartition* R = B->RequetesPartition();
    EXPECT_EQ(R->UtilisationDeLaPartition(vide, 3), 0);
    EXPECT_FALSE(R->PartitionUtilisee(vide));
    EXPECT_EQ(R->UtilisationDeLaPartition(libre, 3), UtilisationReservee);
    EXPECT_FALSE(R->PartitionUtilisee(libre));
    EXPECT_EQ(R->UtilisationDeLaPartition(utilisee, 3), UtilisationReservee | UtilisationParCours);
    EXPECT_TRUE(R->PartitionUtilisee(utilisee));
}

TEST_F(PartitionsEssai, PartiesDeLaPartitionToutesLiees) {
    const uint32_t classe = UneClasse();
    const uint32_t seule = UnePartition(classe);
    const uint32_t a1 = UnePartie(seule), a2 = UnePartie(seule);
    const uint32_t autreClasse = UneClasse();
    const uint32_t q = UnePartition(autreClasse), r = UnePartition(autreClasse);
    const uint32_t q1 = UnePartie(q), q2 = UnePartie(q), r1 = UnePartie(r), r2 = UnePartie(r);
    LienParties(a1, a2);
    TRequetesPartition* R = B->RequetesPartition();
    EXPECT_TRUE(R->PartiesDeLaPartitionToutesLiees(seule, true)) << "every part of the class, whatever the links";
    EXPECT_FALSE(R->PartiesDeLaPartitionToutesLiees(seule, false));
    EXPECT_FALSE(R->PartiesDeLaPartitionToutesLiees(999, true)) << "a missing partition";
    LienParties(q1, r1);
    LienParties(q1, r2);
    LienParties(q2, r1);
    EXPECT_FALSE(R->PartiesDeLaPartitionToutesLiees(q, true));
    LienParties(q2, r2);
    EXPECT_TRUE(R->PartiesDeLaPartitionToutesLiees(q, true));
    EXPECT_FALSE(R->PartiesDeLaPartitionToutesLiees(r, true)) << "links are counted from the part's side";
}

TEST_F(PartitionsEssai, PrecisionsDesCours) {
    const uint32_t cours = UnCours();
    const uint32_t l1 = Lien(cours, Salle, 1, Semaines(1, 10));
    const uint32_t l2 = Lien(cours, Salle, 2, Semaines(20, 30));
    auto precision = [&](uint32_t ALien, int32_t AIndice) {
        TypeSaisiePrecision p{};
        p.NumeroRelationCoursRessource = ALien;
        p.IndiceGroupePrecision = AIndice;
        return Inserer(B->XiSaisiePrecision(), p);
    };
    const uint32_t p3 = precision(l1, 3), p1 = precision(l1, -1), p2 = precision(l2, 2);
    TRequetesSaisiePrecision* R = B->RequetesSaisiePrecision();
    EXPECT_EQ(R->IndicesGroupesPrecisionDeLaRelation(l1), (std::vector<int32_t>{-1, 3}));
    EXPECT_TRUE(R->IndicesGroupesPrecisionDeLaRelation(999).empty());
    TypeEnsembleCardinal attendu;
    attendu.Add({p3, p1});
    EXPECT_EQ(R->PrecisionsDuCours(cours, Semaines(5, 6)), attendu);
    attendu.Add(p2);
    EXPECT_EQ(R->PrecisionsDuCours(cours, Semaines(1, 52)), attendu);
}

TEST_F(PartitionsEssai, MemesPrecisionsDeDroit) {
    const uint32_t a = UnCours(), b = UnCours(), c = UnCours(), d = UnCours();
    auto droit = [&](uint32_t ACours, TypeGenrePrecisionDroitPour APour, uint32_t ANumero) {
        TypePrecisionDroit p{};
        p.Genre = GPD_SuppressionCours;
        p.Pour = {APour, ANumero};
        p.Sur = {GPDS_Cours, ACours};
        Inserer(B->XiPrecisionDroit(), p);
    };
    TRequetesPrecisionDroit* R = B->RequetesPrecisionDroit();
    EXPECT_TRUE(R->MemesPrecisionsDeDroit(a, b)) << "neither has any";
    droit(a, GPDP_Utilisateur, 1);
    EXPECT_FALSE(R->MemesPrecisionsDeDroit(a, b));
    droit(b, GPDP_Utilisateur, 1);
    EXPECT_TRUE(R->MemesPrecisionsDeDroit(a, b));
    droit(c, GPDP_Utilisateur, 2);
    EXPECT_FALSE(R->MemesPrecisionsDeDroit(a, c)) << "for someone else";
    droit(d, GPDP_GroupeUtilisateur, 1);
    EXPECT_FALSE(R->MemesPrecisionsDeDroit(a, d)) << "for a group of the same number";
}

TEST_F(PartitionsEssai, ModaliteDeCoEnseignement) {
    TypeModaliteGEP national{};
    national.Code = u"CO";
    national.CoEns = true;
    const uint32_t coEns = Inserer(B->XiModaliteGEP(), national);
    national.Code = u"SO";
    national.CoEns = false;
    const uint32_t seul = Inserer(B->XiModaliteGEP(), national);
    auto modalite = [&](uint32_t ANational) {
        TypeModalite m;
        B->XiModalite()->InitialiserArticle(&m);
        m.Code = u"M" + IntToStr(++FCompteur);
        m.NumeroModaliteGEP = ANational;
        return Inserer(B->XiModalite(), m);
    };
    TRequetesModalite* R = B->RequetesModalite();
    EXPECT_TRUE(R->EstModaliteDeCoEnseignement(modalite(coEns)));
    EXPECT_FALSE(R->EstModaliteDeCoEnseignement(modalite(seul)));
    EXPECT_FALSE(R->EstModaliteDeCoEnseignement(modalite(0)));
    EXPECT_FALSE(R->EstModaliteDeCoEnseignement(999));
}

TEST_F(PartitionsEssai, RelationsMatiereMEF) {
    TypeMEF mef{};
    mef.Code = u"M1";
    mef.NumeroNiveau = 7;
    const uint32_t mefNiveau = Inserer(B->XiMEF(), mef);
    mef.Code = u"M0";
    mef.NumeroNiveau = 0;
    const uint32_t mefSansNiveau = Inserer(B->XiMEF(), mef);
    auto relation = [&](uint32_t AMEF, uint32_t AMatiere, double ADuree, uint32_t AMere = 0) {
        TypeRelationMatiereMEF r{};
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        r.NumeroPonderation = 1;
        r.ModaliteDElection = Obligatoire;
        r.DureeDedoubleeEtablissement = TypeDuree(ADuree);
        r.NumeroRelationMere = AMere;
        const uint32_t n = Inserer(B->XiRelationMatiereMEF(), r);
        if (AMere == 0) {
            r.Ident = B->XiRelationMatiereMEF()->IdentDeNumero(n);
            r.NumeroRelationMere = n;
            B->XiRelationMatiereMEF()->ModifierArticleSansControle(n, r);
        }
        return n;
    };
    const uint32_t seule = relation(mefNiveau, 4, 0.5);
    const uint32_t sansDuree = relation(mefNiveau, 4, 0);
    const uint32_t sansNiveau = relation(mefSansNiveau, 4, 0.5);
    const uint32_t mere = relation(mefNiveau, 5, 0.5);
    const uint32_t fille = relation(mefNiveau, 6, 0.5, mere);
    TypeRelationRelationsMatiereMEF mf{};
    mf.NumeroRelationMere = mere;
    mf.NumeroRelationFille = fille;
    Inserer(B->XiRelationRelationsMatiereMEF(), mf);

    TRequetesRelationMatiereMEF* R = B->RequetesRelationMatiereMEF();
    EXPECT_TRUE(R->RelationMatiereMEFUtilisable(seule));
    EXPECT_FALSE(R->RelationMatiereMEFUtilisable(sansDuree));
    EXPECT_FALSE(R->RelationMatiereMEFUtilisable(sansNiveau));
    EXPECT_FALSE(R->RelationMatiereMEFUtilisable(mere)) << "a mother";
    EXPECT_TRUE(R->RelationMatiereMEFUtilisable(fille));
    EXPECT_FALSE(R->RelationMatiereMEFUtilisable(999));

    auto structure = [&](uint32_t AMatiere, uint32_t ASousMatiere, TypeGenreDureePrev AGenre) {
        TypeStructurePRV s{};
        s.NumeroNiveau = 7;
        s.NumeroMatiere = AMatiere;
        s.NumeroSousMatiere = ASousMatiere;
        s.NumeroPonderation = 1;
        s.DureeMEF = TypeDuree(AGenre == gdpDedoublee ? 0.5 : 0);
        s.GenreDuree = AGenre;
        s.Modalite = Obligatoire;
        return Inserer(B->XiStructurePRV(), s);
    };
    const uint32_t propre = structure(4, 4, gdpDedoublee);
    const uint32_t deLaFille = structure(5, 6, gdpDedoublee);
    const uint32_t classeZero = structure(4, 4, gdpClasse);
    uint32_t trouvee = 99;
    EXPECT_TRUE(R->StructurePRVDeLaRelation(seule, gdpDedoublee, trouvee));
    EXPECT_EQ(trouvee, propre) << "subject and sub-subject both the relation's";
    EXPECT_TRUE(R->StructurePRVDeLaRelation(fille, gdpDedoublee, trouvee));
    EXPECT_EQ(trouvee, deLaFille) << "the mother's subject, the daughter's as sub-subject";
    EXPECT_TRUE(R->StructurePRVDeLaRelation(seule, gdpClasse, trouvee));
    EXPECT_EQ(trouvee, classeZero);
    EXPECT_FALSE(R->StructurePRVDeLaRelation(seule, gdpReduite, trouvee));
    EXPECT_EQ(trouvee, 0u);
    trouvee = 99;
    EXPECT_FALSE(R->StructurePRVDeLaRelation(999, gdpClasse, trouvee));
    EXPECT_EQ(trouvee, 0u);
}

} // namespace
