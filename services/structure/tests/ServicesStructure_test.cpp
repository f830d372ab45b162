// The structure services in process: what a new class receives, its bounded settings and its
// deletion; partitions and their colours; class parts and their generation; the links between
// parts and their refusals; the restricted teaching team.

#include "services/appraisals/ServiceHistorique.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursLienParties.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/eleves/RequetesClasse.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/structure/ServiceGroupe.h"
#include "services/structure/tests/StructureEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/people/TableBrv_RelationProfAHE.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "services/teaching/ServicesActivitesEtablissementsProfesseur.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <gtest/gtest.h>

namespace {

class ServicesStructure : public ::testing::Test {
protected:
    TBaseStructureEssai B;

    TypeContraintesClasse Contraintes(uint32_t AClasse) const {
        TypeContraintesClasse k;
        B.Base()->XiContraintesClasse()->LireArticle(B.Classe(AClasse).NumeroContraintes, k);
        return k;
    }
    uint32_t NouvelEleveStructure(const String& ANom) {
        TypeEleve e{};
        B.Eleves()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Ident = B.Eleves()->ProchainIdent();
        return B.Eleves()->CreerArticleSansControle(e);
    }
    uint32_t GroupeDe(std::initializer_list<uint32_t> AParties) {
        TypeGroupe g{};
        B.Base()->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = u"G" + String(1, char16_t(u'0' + B.Base()->XiGroupe()->NombreArticles()));
        const uint32_t n = B.Base()->XiGroupe()->CreerArticle(g);
        for (uint32_t p : AParties) {
            TypeRelationGroupeComposante r{};
            B.Base()->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
            r.NumeroGroupe = n;
            r.NumeroComposante = p;
            r.GenreComposante = PartieDivision;
            B.Base()->XiRelationGroupeComposante()->CreerArticle(r);
        }
        return n;
    }
};

String MessageDeStructure(const std::function<void()>& AOperation) {
    try {
        AOperation();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(nothing raised)";
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Classes

TEST_F(ServicesStructure, ANewClassTakesItsLevelFromItsNameAndIsLinkedToEveryGradingPeriod) {
    TypePeriodeNotation p{};
    B.Base()->XiPeriodeNotation()->RemplirArticleDefaut(p);
    p.Libelle = u"Période d'essai";
    const uint32_t periode = B.Base()->XiPeriodeNotation()->CreerArticle(p);
    TXiNiveau* niveaux = B.Base()->XiNiveau();
    struct Cas {
        const char16_t* Nom;
        uint32_t Niveau; // 0: a new level labelled Libelle
        const char16_t* Libelle;
    } cas[] = {{u"4A", niveaux->NiveauPredefini(OCN_Pre_4EME), nullptr},
               {u"sec B", niveaux->NiveauPredefini(OCN_Pre_2ND), nullptr},
               {u"tle S", niveaux->NiveauPredefini(OCN_Pre_TERMINALE), nullptr},
               {u"bts", 0, u"B"},
               {u"B2", 0, u"B"},
               // An accented initial is upper-cased too, and a character outside the basic
               // plane is taken whole, not as half a surrogate pair.
               {u"école ouverte", 0, u"É"},
               {u"\U0001D49C lpha", 0, u"\U0001D49C"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.Nom, c.Nom + std::char_traits<char16_t>::length(c.Nom)));
        uint32_t classe = 0;
        ASSERT_NO_THROW(B.Service<IServiceClasse>()->Creer(c.Nom, false, classe));
        const TypeClasse lue = B.Classe(classe);
        if (c.Niveau != 0) {
            EXPECT_EQ(lue.NumeroNiveau, c.Niveau);
        } else {
            TypeNiveau n;
            niveaux->LireArticle(lue.NumeroNiveau, n);
            EXPECT_EQ(n.Libelle, c.Libelle);
        }
        EXPECT_TRUE(B.Base()->XiContraintesClasse()->Existe(lue.NumeroContraintes));
        std::vector<uint32_t> periodes;
        for (uint32_t l : *B.Base()->XiRelationPeriodeNotationClasse())
            if (B.Base()->XiRelationPeriodeNotationClasse()->GetArticle(l, 1)->Contenu().NumeroClasse == classe)
                periodes.push_back(B.Base()->XiRelationPeriodeNotationClasse()->GetArticle(l, 1)->Contenu().NumeroPeriodeNotation);
        // The link without period first, then every period in ascending number.
        std::vector<uint32_t> attendues{0};
        for (uint32_t n : *B.Base()->XiPeriodeNotation()) attendues.push_back(n);
        std::sort(attendues.begin() + 1, attendues.end());
        EXPECT_EQ(periodes, attendues);
        EXPECT_NE(std::find(attendues.begin(), attendues.end(), periode), attendues.end());
    }
    // "bts" made the level B; "B2" found it rather than making a second one.
    EXPECT_NE(niveaux->ChercherParLibelle(u"B"), 0u);
}

TEST_F(ServicesStructure, ConstraintSettersAreBoundedByTheDayAndTheGrid) {
    ComPtr<IServiceClasse> s = B.Service<IServiceClasse>();
    const auto& grille = B.Base()->ParametresGrille()->Valeurs();
    const uint32_t c = B.NouvelleClasse(u"6A");
    s->ModifierMaxHeuresMatin(c, 6);
    s->ModifierMaxHeuresApresMidi(c, 3);
    s->ModifierMaxHeuresParJour(c, 5);
    EXPECT_EQ(Contraintes(c).MaxHeuresMatin, 5u);
    EXPECT_EQ(Contraintes(c).MaxHeuresApresMidi, 3u);
    s->ModifierMaxHeuresParJour(c, 0);
    EXPECT_EQ(Contraintes(c).MaxHeuresMatin, 5u);
    s->ModifierMaxHeuresMatin(c, 7);
    EXPECT_EQ(Contraintes(c).MaxHeuresMatin, 7u); // no day limit
    s->ModifierMaxHeuresParJour(c, 6);
    s->ModifierMaxHeuresMatin(c, 7);
    EXPECT_EQ(Contraintes(c).MaxHeuresMatin, 6u);
    s->ModifierJoursEcourtesMatin(c, grille.JoursParSemaine + 4);
    EXPECT_EQ(Contraintes(c).JoursEcourtesAuPlusTotGarantis, grille.JoursParSemaine);
    s->ModifierHeuresEcourteesApresMidi(c, grille.PlacesParJour);
    EXPECT_EQ(Contraintes(c).NombreHeuresEcourteesAuPlusTard, grille.PlacesParJour - 1);

    // A class without its constraint record: "Modification impossible", nothing written.
    TypeClasse sans = B.Classe(c);
    sans.NumeroContraintes = 0;
    B.Base()->XiClasse()->ModifierArticleSansControle(c, sans);
    EXPECT_EQ(MessageDeStructure([&] { s->ModifierMaxMatinsTravailles(c, 3); }), u"Modification impossible");
    s->AffecterContraintesInitiales(c);
    s->ModifierMaxMatinsTravailles(c, 3);
    EXPECT_EQ(Contraintes(c).MaxMatinsTravailles, 3u);
}

// Most of the class's array forms count no success, some count each one; the reset of the
// constraints gives one sub-result per field and leaves out of the later fields a class that
// failed one.
TEST_F(ServicesStructure, ArrayFormsCountTheirSuccessesAsEachDoesAndTheResetKeepsOneResultPerField) {
    ComPtr<IServiceClasse> s = B.Service<IServiceClasse>();
    const uint32_t deux[] = {B.NouvelleClasse(u"6A"), B.NouvelleClasse(u"6B")};
    auto resume = [](const ComPtr<IResultat>& AResultat) { return Supports<IResultatOperationTableau>(AResultat); };
    ComPtr<IResultatOperationTableau> r = resume(s->ModifierEffectifTableau(deux, 25, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreReussites(), 0);
    EXPECT_EQ(r->NombreResultats(), 0);
    r = resume(s->ModifierFiliereTableau(deux, 0, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreReussites(), 2);

    s->ModifierMaxMatinsTravailles(deux[0], 3);
    s->ModifierMaxMatinsTravailles(deux[1], 3);
    TypeClasse sans = B.Classe(deux[1]);
    sans.NumeroContraintes = 0;
    B.Base()->XiClasse()->ModifierArticleSansControle(deux[1], sans);
    r = resume(s->ReInitialiserContraintesTableau(deux, OOT_ContinuerSiErreur));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->NombreResultats(), 10) << "one sub-result per field";
    EXPECT_EQ(Contraintes(deux[0]).MaxMatinsTravailles, 8u);
    IResultats champs;
    r->GetResultats(champs);
    std::vector<size_t> echecsParChamp;
    for (const ComPtr<IResultat>& champ : champs) {
        std::vector<uint32_t> echecs;
        resume(champ)->NumerosEnErreur(echecs);
        echecsParChamp.push_back(echecs.size());
    }
    EXPECT_EQ(echecsParChamp, (std::vector<size_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ServicesStructure, PrincipalTeachersKeepTheSecondEmptyWhileTheFirstIs) {
    ComPtr<IServiceClasse> s = B.Service<IServiceClasse>();
    const uint32_t a = B.NouveauProfesseur(u"A"), b = B.NouveauProfesseur(u"B"), c = B.NouveauProfesseur(u"C");
    struct Cas {
        uint32_t Premier, Second;
        std::function<void(uint32_t)> Operation;
        uint32_t PremierAttendu, SecondAttendu;
    } cas[] = {
        {a, b, [&](uint32_t k) { s->ModifierProfPrincipal(k, 0); }, b, 0},
        {a, b, [&](uint32_t k) { s->ModifierProfPrincipal(k, b); }, b, 0},
        {0, 0, [&](uint32_t k) { s->ModifierProfPrincipal2(k, c); }, c, 0},
        {a, 0, [&](uint32_t k) { s->ModifierProfPrincipal2(k, c); }, a, c},
        {a, b, [&](uint32_t k) { s->AffecterProfsPrincipaux(k, 0, b); }, b, 0},
    };
    int i = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(i);
        const uint32_t classe = B.NouvelleClasse(u"P" + String(1, char16_t(u'0' + i++)));
        TypeClasse lue = B.Classe(classe);
        lue.NumeroProfPrincipal = k.Premier;
        lue.NumeroProfPrincipal2 = k.Second;
        B.Base()->XiClasse()->ModifierArticle(classe, lue);
        k.Operation(classe);
        EXPECT_EQ(B.Classe(classe).NumeroProfPrincipal, k.PremierAttendu);
        EXPECT_EQ(B.Classe(classe).NumeroProfPrincipal2, k.SecondAttendu);
    }
}

TEST_F(ServicesStructure, TheReservedClassRefusesEverySetterButTheHalfBoardDays) {
    ComPtr<IServiceClasse> s = B.Service<IServiceClasse>();
    const uint32_t reservee = B.Base()->XiClasse()->NumeroClasseVide();
    ASSERT_NE(reservee, 0u);
    EXPECT_EQ(MessageDeStructure([&] { s->ModifierInfos(reservee, u"x"); }),
              u"Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_EQ(MessageDeStructure([&] { s->Supprimer(reservee); }), u"Le traitement n'est pas autorisé sur un article par défaut");
    if (B.Base()->XiContraintesClasse()->Existe(B.Classe(reservee).NumeroContraintes)) {
        s->AjouterOuRetirerJoursDansJoursConcernesDemiPension(reservee, TypeJoursSemaine{TypeJourSemaine(1)}, true);
        TypeContraintesClasse k;
        B.Base()->XiContraintesClasse()->LireArticle(B.Classe(reservee).NumeroContraintes, k);
        EXPECT_TRUE(k.JoursConcernesDemiPension.Contains(TypeJourSemaine(1)));
    }
}

// A class at the brevet's level is published on its grading kind's default date, set again by a
// change of kind; a class at another level keeps its date; the reserved class keeps its kind.
TEST_F(ServicesStructure, ABrevetClassIsPublishedOnItsKindsDefaultDateAndTheReservedClassKeepsItsKind) {
    ComPtr<IServiceClasse> s = B.Service<IServiceClasse>();
    const uint32_t troisieme = B.Base()->XiNiveau()->Niveau3EME(), quatrieme = B.Base()->XiNiveau()->Niveau4EME();
    ASSERT_TRUE(troisieme && quatrieme);
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    const auto& fins = annee->Valeurs().DatesFinPeriodesNotation;
    const TDateTime ailleurs(double(annee->PremiereDate()) + 3);
    const uint32_t classe = B.NouvelleClasse(u"XA");
    auto date = [&] { return double(B.Classe(classe).DatePublierBrevet); };

    s->ModifierNiveau(classe, quatrieme, false);
    s->ModifierGenreNotation(classe, TypeGenreNotation::Semestrielle);
    s->ModifierDatePublierBrevet(classe, ailleurs);
    s->ModifierGenreNotation(classe, TypeGenreNotation::Semestrielle);
    EXPECT_EQ(date(), double(ailleurs)) << "not at the brevet's level";

    s->ModifierNiveau(classe, troisieme, false);
    EXPECT_EQ(date(), double(fins[PremierSemestre]) + 1);
    const struct {
        TypeGenreNotation Genre;
        double Date;
    } cas[] = {
        {TypeGenreNotation::Trimestrielle, double(fins[SecondTrimestre]) + 1},
        {TypeGenreNotation::Semestrielle, double(fins[PremierSemestre]) + 1},
        {TypeGenreNotation::Annuelle, double(annee->PremiereDate())},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        s->ModifierDatePublierBrevet(classe, ailleurs);
        s->ModifierGenreNotation(classe, c.Genre);
        EXPECT_EQ(date(), c.Date);
    }

    const uint32_t reservee = B.Base()->XiClasse()->NumeroClasseVide();
    const TypeGenreNotation avant = B.Classe(reservee).GenreNotation;
    const TypeGenreNotation autre =
        avant == TypeGenreNotation::Annuelle ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Annuelle;
    EXPECT_EQ(MessageDeStructure([&] { s->ModifierGenreNotation(reservee, autre); }),
              u"Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_EQ(B.Classe(reservee).GenreNotation, avant);
}

// A new class is linked, through their service, to every pillar and stage its level is assessed on.
TEST_F(ServicesStructure, ANewClassIsLinkedToThePillarsOfItsLevel) {
    // The third stage and two pillars of the common base, linked.
    TBaseXiBrv* b = B.Base();
    TypePalier palier{};
    b->XiPalier()->RemplirArticleDefaut(palier);
    palier.Code = palier.Libelle = u"P3";
    const uint32_t p3 = b->XiPalier()->CreerArticleSansControle(palier);
    for (const char16_t* code : {u"MATH", u"LANGFRANC"}) {
        TypePilierDeCompetence pilier{};
        b->XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
        pilier.Ident = b->XiPilierDeCompetence()->ProchainIdent();
        pilier.Code = pilier.Libelle = code;
        TypeRelationPalierPilierDeCompetence lien{};
        b->XiRelationPalierPilierDeCompetence()->RemplirArticleDefaut(lien);
        lien.Ident = b->XiRelationPalierPilierDeCompetence()->ProchainIdent();
        lien.NumeroPalier = p3;
        lien.NumeroPilierDeCompetence = b->XiPilierDeCompetence()->CreerArticleSansControle(pilier);
        b->XiRelationPalierPilierDeCompetence()->CreerArticleSansControle(lien);
    }
    const std::vector<uint32_t> socle = b->RequetesCompetence()->RelationsPalierPilierDuNiveau(b->XiNiveau()->Niveau4EME());
    ASSERT_FALSE(socle.empty());
    TRemplacantEssai& piliers = B.Remplacer<IServiceRelationClassePilierDeCompetence>();
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> crees;
    piliers.Actions[IServiceRelationClassePilierDeCompetence::kNumero_Creer] = [&](TCadreAppel c) {
        crees.emplace_back(*static_cast<uint32_t*>(c[1]), *static_cast<uint32_t*>(c[2]), *static_cast<uint32_t*>(c[3]));
    };
    const uint32_t classe = B.NouvelleClasse(u"4Z");
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> attendus;
    for (uint32_t r : socle) {
        const TypeRelationPalierPilierDeCompetence& l =
            B.Base()->XiRelationPalierPilierDeCompetence()->GetArticleExistant(r)->Contenu();
        attendus.emplace_back(classe, l.NumeroPilierDeCompetence, l.NumeroPalier);
    }
    EXPECT_EQ(crees, attendus);
}

TEST_F(ServicesStructure, DeletingAClassTakesItsPartitionsPartsAndConstraintsAndRefusesWhatNoServiceServes) {
    ComPtr<IServiceClasse> s = B.Service<IServiceClasse>();
    const uint32_t c = B.NouvelleClasse(u"5A");
    uint32_t dedoublement = 0;
    B.Service<IServicePartition>()->CreerDedoublement(c, dedoublement);
    const uint32_t contraintes = B.Classe(c).NumeroContraintes;
    ASSERT_EQ(B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaClasse(c).size(), 2u);
    s->Supprimer(c);
    EXPECT_FALSE(B.Base()->XiClasse()->Existe(c));
    EXPECT_FALSE(B.Base()->XiPartition()->Existe(dedoublement));
    EXPECT_TRUE(B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaClasse(c).empty());
    EXPECT_FALSE(B.Base()->XiContraintesClasse()->Existe(contraintes));
    EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u);

    // A pupil's membership goes through the enrolment engine, not served here: nothing changes.
    const uint32_t d = B.NouvelleClasse(u"5B");
    TypeRelationRessourceEleve r{};
    B.Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(r);
    r.GenreRessource = Classe;
    r.NumeroRessource = d;
    r.NumeroEleve = NouvelEleveStructure(u"Durand");
    r.DateFin = TDateTime(50000.0);
    B.Base()->XiRelationRessourceEleve()->CreerArticle(r);
    EXPECT_THROW(s->Supprimer(d), Exception);
    EXPECT_TRUE(B.Base()->XiClasse()->Existe(d));
}

// ---------------------------------------------------------------------------------------------
// Partitions and parts

TEST_F(ServicesStructure, PartitionsHoldingPartsTakeTheTwoColoursInTurnByName) {
    const uint32_t c = B.NouvelleClasse(u"3A");
    const uint32_t pb = B.NouvellePartition(c, u"B"), pa = B.NouvellePartition(c, u"A"), pc = B.NouvellePartition(c, u"C");
    B.Service<IServicePartition>()->ModifierCouleurParties(pc, 42);
    B.NouvellePartie(c, pb, u"B1");
    B.NouvellePartie(c, pb, u"B2");
    B.NouvellePartie(c, pa, u"A1"); // A's first part recolours the class
    EXPECT_EQ(B.LaPartition(pa).CouleurParties, TServicePartition::CouleurPaire);
    EXPECT_EQ(B.LaPartition(pb).CouleurParties, TServicePartition::CouleurImpaire);
    EXPECT_EQ(B.LaPartition(pc).CouleurParties, TColor(42));
    B.Service<IServicePartition>()->ModifierNom(pa, u"D");
    EXPECT_EQ(B.LaPartition(pb).CouleurParties, TServicePartition::CouleurPaire);
    EXPECT_EQ(B.LaPartition(pa).CouleurParties, TServicePartition::CouleurImpaire);
}

TEST_F(ServicesStructure, AGeneratedPartsValueMustSuitItsKind) {
    const uint32_t c = B.NouvelleClasse(u"3B");
    const uint32_t p = B.NouvellePartition(c, u"P");
    TypeMatiere m{};
    B.Base()->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = u"ANG";
    const uint32_t matiere = B.Base()->XiMatiere()->CreerArticle(m);
    struct Cas {
        TypeGenreGenerationAutomatiquePartie Genre;
        uint32_t Valeur;
        bool Acceptee;
    } cas[] = {{GAPUnTiersDeuxTiers, 0, false}, {GAPUnTiersDeuxTiers, 1, false}, {GAPDedoublement, 0, false},
               {GAPDedoublement, 3, false},     {GAPDedoublement, 2, true},     {GAPAucun, 1, false},
               {GAPAucun, 0, true},             {GAPMatiere, matiere, true},    {GAPMatiere, matiere + 100, false},
               {GAPFillesGarcons, 1, true},     {TypeGenreGenerationAutomatiquePartie(9), 0, false}};
    int i = 0;
    for (const Cas& k : cas) {
        SCOPED_TRACE(i);
        const uint32_t avant = B.Base()->XiPartieDeClasse()->NombreArticles();
        uint32_t n = 0;
        auto creer = [&] {
            B.Service<IServicePartieDeClasse>()->CreerParGenerationAuto(u"N" + String(1, char16_t(u'a' + i)), c, p,
                                                                       k.Genre, k.Valeur, n);
        };
        ++i;
        if (k.Acceptee) {
            creer();
            EXPECT_EQ(B.Partie(n).GenerationAutomatique, k.Genre);
        } else {
            EXPECT_EQ(MessageDeStructure(creer), u"valeur génération invalide");
            EXPECT_EQ(B.Base()->XiPartieDeClasse()->NombreArticles(), avant);
        }
    }
}

TEST_F(ServicesStructure, ANewPartIsLinkedMandatorilyWithGaevPartsOnly) {
    const uint32_t c = B.NouvelleClasse(u"2A");
    const uint32_t pa = B.NouvellePartition(c, u"A"), pb = B.NouvellePartition(c, u"B", true);
    const uint32_t a1 = B.NouvellePartie(c, pa, u"A1"), a2 = B.NouvellePartie(c, pa, u"A2");
    const uint32_t b1 = B.NouvellePartie(c, pb, u"B1");
    const uint32_t a3 = B.NouvellePartie(c, pa, u"A3", true);
    bool obligatoire = false;
    EXPECT_TRUE(B.Lies(a3, b1, &obligatoire));
    EXPECT_TRUE(obligatoire);
    EXPECT_FALSE(B.Lies(a3, a1));
    const uint32_t b2 = B.NouvellePartie(c, pb, u"B2", true);
    for (uint32_t a : {a1, a2, a3}) {
        EXPECT_TRUE(B.Lies(b2, a, &obligatoire));
        EXPECT_TRUE(obligatoire);
    }
    EXPECT_FALSE(B.Lies(b2, b1));
    // Without the option, nothing is linked.
    const uint32_t a4 = B.NouvellePartie(c, pa, u"A4");
    EXPECT_FALSE(B.Lies(a4, b1));
}

TEST_F(ServicesStructure, DeletingThePartitionsLastPartDeletesThePartition) {
    const uint32_t c = B.NouvelleClasse(u"2B");
    uint32_t partition = 0;
    B.Service<IServicePartition>()->CreerDedoublement(c, partition);
    const auto parties = B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaPartition(partition);
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_NE(B.Partie(parties[0]).Nom, B.Partie(parties[1]).Nom);
    // The parts' array operations hand back their result without counting successes.
    ComPtr<IResultatOperationTableau> resultat = Supports<IResultatOperationTableau>(
        B.Service<IServicePartieDeClasse>()->ModifierEffectifTableau(parties, 12, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->NombreReussites(), 0);
    EXPECT_EQ(resultat->NombreErreurs(), 0);
    EXPECT_EQ(B.Partie(parties[1]).Effectif, 12u);
    B.Service<IServicePartieDeClasse>()->Supprimer(parties[0], false);
    EXPECT_TRUE(B.Base()->XiPartition()->Existe(partition));
    B.Service<IServicePartieDeClasse>()->Supprimer(parties[1], false);
    EXPECT_FALSE(B.Base()->XiPartition()->Existe(partition));
    // A partition with parts deleted whole; its last part's deletion already took it.
    uint32_t autre = 0;
    B.Service<IServicePartition>()->CreerDedoublement(c, autre);
    const uint32_t autres[] = {autre};
    resultat = Supports<IResultatOperationTableau>(
        B.Service<IServicePartition>()->SupprimerTableau(autres, false, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->NombreReussites(), 0);
    EXPECT_EQ(resultat->NombreErreurs(), 0);
    EXPECT_FALSE(B.Base()->XiPartition()->Existe(autre));
    EXPECT_TRUE(B.Base()->XiPartieDeClasse()->NumerosPartiesDeLaClasse(c).empty());
}

TEST_F(ServicesStructure, ADivisionFillsAnEmptyPlannedNumberOnly) {
    const uint32_t c = B.NouvelleClasse(u"1A");
    const uint32_t partie = B.NouvellePartie(c, B.NouvellePartition(c, u"P"), u"P1");
    TypeDivisionGEP d{};
    B.Base()->XiDivisionGEP()->RemplirArticleDefaut(d);
    d.Nom = u"1A-GEP";
    d.Effectif = 28;
    const uint32_t division = B.Base()->XiDivisionGEP()->CreerArticle(d);
    ComPtr<IServicePartieDeClasse> s = B.Service<IServicePartieDeClasse>();
    s->ModifierDivisionGEP(partie, division, true);
    EXPECT_EQ(B.Partie(partie).Effectif, 28u);
    EXPECT_EQ(B.Partie(partie).NomDivisionGEP, u"1A-GEP");
    s->ModifierEffectif(partie, 12);
    s->ModifierDivisionGEP(partie, division, false);
    EXPECT_EQ(B.Partie(partie).Effectif, 12u);
    s->ModifierDivisionGEP(partie, 0, true);
    EXPECT_TRUE(B.Partie(partie).NomDivisionGEP.empty());
    s->ModifierGenerationAutomatique(partie, GAPMatiere, 5);
    EXPECT_EQ(B.Partie(partie).GenerationAutomatique, GAPAucun);
}

// ---------------------------------------------------------------------------------------------
// Links between parts

TEST_F(ServicesStructure, LinkRefusalsAreTheirOwnErrorsAndChangeNothing) {
    ComPtr<IServiceGestionParties> s = B.Service<IServiceGestionParties>();
    const uint32_t c = B.NouvelleClasse(u"TA"), autre = B.NouvelleClasse(u"TB");
    const uint32_t pa = B.NouvellePartition(c, u"A"), pb = B.NouvellePartition(c, u"B");
    const uint32_t g1 = B.NouvellePartition(c, u"G1", true);
    const uint32_t a1 = B.NouvellePartie(c, pa, u"A1"), b1 = B.NouvellePartie(c, pb, u"B1");
    const uint32_t b2 = B.NouvellePartie(c, pb, u"B2");
    const uint32_t x1 = B.NouvellePartie(c, g1, u"X1"), x2 = B.NouvellePartie(c, g1, u"X2");
    const uint32_t ailleurs = B.NouvellePartie(autre, B.NouvellePartition(autre, u"A"), u"Z1");
    GroupeDe({a1, b2});
    const auto n = [](uint32_t v) { return String(1, char16_t(u'0' + v)); };
    struct Cas {
        uint32_t P1, P2;
        String Message;
    } cas[] = {
        {a1, a1, u"Impossible de lier une partie avec elle-même (" + n(a1) + u" et " + n(a1) + u")"},
        {a1, ailleurs, u"Impossible de liées des parties de classes différentes (" + n(a1) + u" et " + n(ailleurs) + u")"},
        {x1, x2, u"On ne peut pas lier 2 parties GAEV d'une même partition (" + n(x1) + u" et " + n(x2) + u")"},
        {a1, b2, u"Impossible de lier des parties ayant des groupes communs (" + n(a1) + u" et " + n(b2) + u")"},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(MessageDeStructure([&] { s->LierLesParties(k.P1, k.P2, false, true, false); }), k.Message);
        EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u);
    }
    // A mandatory link between ordinary parts needs pupils they share.
    EXPECT_THROW(s->LierLesParties(a1, b1, true, true, false), EErreurLienPartiesObligatoireSansElevesCommuns);
    // Two GAEV parts of different partitions link.
    const uint32_t y1 = B.NouvellePartie(c, B.NouvellePartition(c, u"G2", true), u"Y1");
    s->LierLesParties(x1, y1, true, true, false);
    EXPECT_TRUE(B.Lies(x1, y1));
}

TEST_F(ServicesStructure, LinkingAgainUpdatesTheFlagsAndUnlinkingFollowsTheRows) {
    ComPtr<IServiceGestionParties> s = B.Service<IServiceGestionParties>();
    const uint32_t c = B.NouvelleClasse(u"TC");
    const uint32_t a1 = B.NouvellePartie(c, B.NouvellePartition(c, u"A"), u"A1");
    const uint32_t b1 = B.NouvellePartie(c, B.NouvellePartition(c, u"B"), u"B1");
    s->LierLesParties(a1, b1, false, true, false);
    s->LierLesParties(a1, b1, false, false, false); // the engine's link keeps the manual flag
    TXiRelationPartiesDeClasse* t = B.Base()->XiRelationPartiesDeClasse();
    EXPECT_TRUE(t->GetArticle(t->ChercherRelation(a1, b1), 1)->Contenu().CreationManuelle);
    EXPECT_EQ(t->NombreArticles(), 2u);
    // One row missing: asymmetric; none: nothing to do.
    t->Supprimer(t->ChercherRelation(b1, a1));
    EXPECT_EQ(MessageDeStructure([&] { s->DelierLesParties(a1, b1); }),
              u"Le lien entre les parties ne sont pas symétriques (" + String(1, char16_t(u'0' + a1)) + u" et " +
                  String(1, char16_t(u'0' + b1)) + u")");
    t->Supprimer(t->ChercherRelation(a1, b1));
    s->DelierLesParties(a1, b1);
    EXPECT_EQ(t->NombreArticles(), 0u);
    // An engine's link linked again by hand becomes manual, both ways.
    s->LierLesParties(a1, b1, false, false, false);
    EXPECT_FALSE(t->GetArticle(t->ChercherRelation(a1, b1), 1)->Contenu().CreationManuelle);
    s->LierLesParties(a1, b1, false, true, false);
    for (auto [p, q] : {std::pair{a1, b1}, std::pair{b1, a1}})
        EXPECT_TRUE(t->GetArticle(t->ChercherRelation(p, q), 1)->Contenu().CreationManuelle);
    EXPECT_EQ(t->NombreArticles(), 2u);
}

TEST_F(ServicesStructure, PartsWithCoursesAtTheSamePlaceDoNotLinkAndTheCheckLeavesNothing) {
    const uint32_t c = B.NouvelleClasse(u"TD");
    const uint32_t a1 = B.NouvellePartie(c, B.NouvellePartition(c, u"A"), u"A1");
    const uint32_t b1 = B.NouvellePartie(c, B.NouvellePartition(c, u"B"), u"B1");
    const uint32_t k1 = B.NouveauCoursPlace(CDomainePlein), k2 = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(k1, a1, PartieDivision, CDomainePlein);
    B.Lier(k2, b1, PartieDivision, CDomainePlein);
    EXPECT_THROW(B.Service<IServiceGestionParties>()->LierLesParties(a1, b1, false, true, false),
                 EErreurLienPartiesCoursNormauxSimultannes);
    EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u);
    // The integrity check answers the code and lists the courses, leaving no row either.
    ComPtr<IServiceIntegriteGestionParties> integrite = B.Service<IServiceIntegriteGestionParties>();
    TCardinalDynArray groupes, communs, simultanes;
    EXPECT_EQ(integrite->TesterLienParties(a1, b1, groupes, communs, simultanes), 0x20);
    EXPECT_FALSE(simultanes.empty());
    EXPECT_EQ(integrite->CodeErreurLienParties(a1, a1), 0x1);
    EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u);
    TCardinalDynArray nonLiables;
    integrite->PartiesNonLiables(a1, nonLiables);
    EXPECT_EQ(nonLiables, (TCardinalDynArray{b1}));
    // Weeks the marks product's variable groups cancelled are no conflict.
    TypeAnnulationCours annulation{};
    B.Base()->XiAnnulationCours()->RemplirArticleDefaut(annulation);
    annulation.NumeroCours = k2;
    annulation.GenreCauseAnnulation = cacVarenta;
    annulation.DomaineAnnulation = CDomainePlein;
    const uint32_t annulee = B.Base()->XiAnnulationCours()->CreerArticleSansControle(annulation);
    EXPECT_EQ(integrite->CodeErreurLienParties(a1, b1), 0);
    B.Base()->XiAnnulationCours()->Supprimer(annulee);
    // A course they have in common is its own refusal.
    B.Lier(k1, b1, PartieDivision, CDomainePlein);
    EXPECT_EQ(integrite->CodeErreurLienParties(a1, b1), 0x10);
}

TEST_F(ServicesStructure, SubstitutesInTheWayOfALinkLoseTheirWeeksOnlyWhenTheirRemovalIsForced) {
    auto* substituts = new TSubstitutsLienEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    ComPtr<IServiceGestionParties> s = B.Service<IServiceGestionParties>();
    const uint32_t c = B.NouvelleClasse(u"TE");
    const uint32_t a1 = B.NouvellePartie(c, B.NouvellePartition(c, u"A"), u"A1");
    const uint32_t b1 = B.NouvellePartie(c, B.NouvellePartition(c, u"B"), u"B1");
    const TypeDomaine semaines = TBaseCoursEssai::Semaines(1, 20);
    // A normal course of A1 and a substitute of B1 at the same place.
    const uint32_t normal = B.NouveauCoursPlace(semaines);
    B.Lier(normal, a1, PartieDivision, semaines);
    const uint32_t substitut = B.NouveauCoursPlace(semaines, EnseignementRemplacement);
    B.Lier(substitut, b1, PartieDivision, semaines);
    EXPECT_THROW(s->LierLesParties(a1, b1, false, true, false), EErreurLienPartiesCoursSubstitutsSimultannes);
    EXPECT_TRUE(substituts->Enleves.empty());
    EXPECT_EQ(B.Base()->XiRelationPartiesDeClasse()->NombreArticles(), 0u);
    s->LierLesParties(a1, b1, false, true, true);
    EXPECT_TRUE(B.Lies(a1, b1));
    ASSERT_EQ(substituts->Enleves.size(), 1u);
    EXPECT_EQ(substituts->Enleves.begin()->first, substitut);
    EXPECT_EQ(substituts->Enleves.begin()->second, semaines);
}

// ---------------------------------------------------------------------------------------------
// Restricted teaching team and outside activities

TEST_F(ServicesStructure, TheRestrictedTeamIsRewrittenFromTheElectedAndPurgedOfFormerTeachers) {
    ComPtr<IServiceHorsEquipePedagogiqueRestreinte> s = B.Service<IServiceHorsEquipePedagogiqueRestreinte>();
    TXiHorsEquipePedagogiqueRestreinte* t = B.Base()->XiHorsEquipePedagogiqueRestreinte();
    const uint32_t c = B.NouvelleClasse(u"6B");
    const uint32_t p1 = B.NouveauProfesseur(u"Un"), p2 = B.NouveauProfesseur(u"Deux");
    const uint32_t k1 = B.NouveauCoursPlace(CDomainePlein), k2 = B.NouveauCoursPlace(CDomainePlein);
    for (uint32_t k : {k1, k2}) B.Lier(k, c, Classe, CDomainePlein);
    B.Lier(k1, p1, Professeur, CDomainePlein);
    const uint32_t lienP2 = B.Lier(k2, p2, Professeur, CDomainePlein);
    const uint32_t elus[] = {p1, p2};
    s->AffecterPourClasse(c, elus);
    EXPECT_TRUE(t->NumerosExclusionsDeLaClasse(c).empty());
    s->AffecterPourClasse(c, {});
    EXPECT_EQ(t->ProfesseursHorsEquipeDeLaClasse(c), (std::vector<uint32_t>{p1, p2}));
    B.Base()->XiRelationCoursRessource()->Supprimer(lienP2); // p2 no longer teaches the class
    s->Purger();
    EXPECT_EQ(t->ProfesseursHorsEquipeDeLaClasse(c), (std::vector<uint32_t>{p1}));
}

TEST_F(ServicesStructure, DeletingAnActivityDeletesItsTeachersLinksThroughTheirService) {
    TypeAHE a{};
    B.Base()->XiAHE()->RemplirArticleDefaut(a);
    a.Code = u"CDI";
    uint32_t activite = 0;
    B.Service<IServiceAHE>()->CreerSurModele(a, activite);
    TypeRelationProfAHE r{};
    B.Base()->XiRelationProfAHE()->RemplirArticleDefaut(r);
    r.NumeroProfesseur = B.NouveauProfesseur(u"Un");
    r.NumeroAHE = activite;
    const uint32_t lien = B.Base()->XiRelationProfAHE()->CreerArticle(r);
    TServiceInvocable::Creer<TServiceRelationProfAHE>(B.Liste.get(), B.Base());
    B.Service<IServiceAHE>()->Supprimer(activite);
    EXPECT_FALSE(B.Base()->XiAHE()->Existe(activite));
    EXPECT_FALSE(B.Base()->XiRelationProfAHE()->Existe(lien));
}

// ---------------------------------------------------------------------------------------------
// History

TEST_F(ServicesStructure, APastClassOfTheSameNameHandsItsHistoryOverAndADeletedClassBecomesOne) {
    TXiHistorique* historique = B.Base()->XiHistorique();
    TXiClasseHistorique* passees = B.Base()->XiClasseHistorique();
    TServiceInvocable::Creer<TServiceHistorique>(B.Liste.get(), B.Base());
    TRemplacantEssai& historiques = B.Remplacer<IServiceClasseHistorique>();
    historiques.Actions[IServiceClasseHistorique::kNumero_Creer] = [&](TCadreAppel c) {
        TypeClasseHistorique h{};
        passees->RemplirArticleDefaut(h);
        h.Nom = *static_cast<const String*>(c[1]);
        h.NumeroNiveau = *static_cast<const uint32_t*>(c[2]);
        *static_cast<uint32_t*>(c[3]) = passees->CreerArticle(h);
    };
    historiques.Actions[IServiceClasseHistorique::kNumero_Supprimer] = [&](TCadreAppel c) {
        passees->Supprimer(*static_cast<uint32_t*>(c[1]));
    };

    TypeClasseHistorique p{};
    passees->RemplirArticleDefaut(p);
    p.Nom = u"5ÈME A";
    p.NumeroNiveau = B.Base()->XiNiveau()->NiveauPredefini(OCN_Pre_5EME);
    const uint32_t passee = passees->CreerArticle(p);
    TypeHistorique h{};
    historique->RemplirArticleDefaut(h);
    h.GenreClasseHistorique = CH_ClasseHistorique;
    h.NumeroClasse = passee;
    const uint32_t entree = historique->CreerArticleSansControle(h);

    // Case and accents aside, the names are the same.
    const uint32_t classe = B.NouvelleClasse(u"5eme a");
    EXPECT_FALSE(passees->Existe(passee));
    EXPECT_EQ(historique->GetArticle(entree, 1)->Contenu().GenreClasseHistorique, CH_Classe);
    EXPECT_EQ(historique->GetArticle(entree, 1)->Contenu().NumeroClasse, classe);

    B.Service<IServiceClasse>()->Supprimer(classe);
    const uint32_t nouvelle = passees->ChercherParNom(u"5eme a");
    ASSERT_NE(nouvelle, 0u);
    EXPECT_EQ(passees->GetArticle(nouvelle, 1)->Contenu().NumeroNiveau, B.Base()->XiNiveau()->NiveauPredefini(OCN_Pre_5EME));
    EXPECT_EQ(historique->GetArticle(entree, 1)->Contenu().GenreClasseHistorique, CH_ClasseHistorique);
    EXPECT_EQ(historique->GetArticle(entree, 1)->Contenu().NumeroClasse, nouvelle);
}

TEST_F(ServicesStructure, DeletingEveryClassLeavesTheReservedOneAmongTheFailures) {
    B.NouvelleClasse(u"6C");
    B.NouvelleClasse(u"6D");
    ComPtr<IResultat> r = B.Service<IServiceClasse>()->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1) << "the reserved class alone fails";
    EXPECT_EQ(B.Base()->XiClasse()->NombreArticles(), 1u);
    EXPECT_TRUE(B.Base()->XiClasse()->Existe(B.Base()->XiClasse()->NumeroClasseVide()));
}

TEST_F(ServicesStructure, ADefaultCreationSkipsTheReservedClassesAvailabilityAndSubjectConstraints) {
    // The reserved class holds an availability: an ordinary creation copies it through the
    // availability service, a default creation asks nobody.
    TRemplacantEssai& dispos = B.Remplacer<IServiceDisponibilite>();
    TypeDisponibilite d{};
    B.Base()->XiDisponibilite()->RemplirArticleDefaut(d);
    d.GenreArticle = GA_Classe;
    d.NumeroArticle = B.Base()->XiClasse()->NumeroClasseVide();
    B.Base()->XiDisponibilite()->CreerArticleSansControle(d);
    uint32_t n = 0;
    B.Service<IServiceClasse>()->Creer(u"6E", true, n);
    EXPECT_EQ(dispos.Nombre(IServiceDisponibilite::kNumero_CopierArticle), 0u);
    B.Service<IServiceClasse>()->Creer(u"6F", false, n);
    EXPECT_EQ(dispos.Nombre(IServiceDisponibilite::kNumero_CopierArticle), 1u);
}

TEST_F(ServicesStructure, OrientationDateInstructionsAreNeverStored) {
    ComPtr<IServiceClasse> s = B.Service<IServiceClasse>();
    const uint32_t c = B.NouvelleClasse(u"3D");
    const TypeSetDateSaisieOrientation avis{DSO_Avis}, deux{DSO_Avis, DSO_Decision};
    s->ModifierDatesSaisieOrientations(c, avis, TDateTime(45000.0));
    s->ModifierDatesSaisieOrientations(c, deux, TDateTime(2.0)); // fill the empty ones only
    const TDateTime defaut = B.Base()->RequetesClasse()->DateSaisieOrientationParDefaut(c, DSO_Decision);
    EXPECT_EQ(double(B.Classe(c).DatesSaisieOrientations[DSO_Avis]), 45000.0);
    EXPECT_EQ(double(B.Classe(c).DatesSaisieOrientations[DSO_Decision]), double(defaut));
    s->ModifierDatesSaisieOrientations(c, deux, TDateTime(0.0));
    EXPECT_EQ(double(B.Classe(c).DatesSaisieOrientations[DSO_Avis]), 0.0);
    EXPECT_EQ(double(B.Classe(c).DatesSaisieOrientations[DSO_Decision]), 0.0);
    EXPECT_EQ(double(B.Classe(c).DatesSaisieOrientations[DSO_Debut1iereDemandeFamille]), 0.0) << "outside the set";
}

// Before it goes, the resource leaves a father course and its child: the father's link takes the
// child's with it, which must not end the deletion.
TEST_F(ServicesStructure, AClassAPartOrAGroupLeavesAFatherCourseAndItsChildBeforeItGoes) {
    TServiceInvocable::Creer<TServiceGroupe>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    const uint32_t prof = B.NouveauProfesseur(u"Roux");
    for (TypeGenreRessource genre : {Classe, PartieDivision, Groupe}) {
        SCOPED_TRACE(int(genre));
        const uint32_t classe = B.NouvelleClasse(u"3C" + UIntToStr(uint32_t(genre)));
        uint32_t ressource = classe;
        if (genre == PartieDivision) ressource = B.NouvellePartie(classe, B.NouvellePartition(classe, u"P"), u"P1");
        if (genre == Groupe) {
            TypeGroupe g{};
            b->XiGroupe()->RemplirArticleDefaut(g);
            g.NomTlx = u"3C Latin";
            g.NomVarenta = g.NomTlx;
            ressource = b->XiGroupe()->CreerArticle(g);
        }
        TypeCours pere = B.ModeleCours();
        pere.Parente = CoursPere;
        pere.DomainePotentiel = CDomainePlein;
        const uint32_t p = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(pere);
        TypeCours fils = B.ModeleCours();
        fils.Parente = CoursFils;
        fils.NumeroCoursPere = p;
        fils.DomainePotentiel = CDomainePlein;
        const uint32_t f = B.Service<IServiceCoursBasNiveau>()->DoCreerCours(fils);
        for (uint32_t c : {p, f}) {
            B.Lier(c, prof, Professeur, CDomainePlein);
            B.Lier(c, ressource, genre, CDomainePlein);
        }

        if (genre == Classe) B.Service<IServiceClasse>()->Supprimer(ressource);
        if (genre == PartieDivision) B.Service<IServicePartieDeClasse>()->Supprimer(ressource, false);
        if (genre == Groupe) B.Service<IServiceGroupe>()->Supprimer(ressource);
        EXPECT_TRUE(liens->NumerosRelationsDeLaRessource(ressource, genre).empty());
        EXPECT_EQ(liens->NumerosRelationsDuCoursParGenre(f, Professeur).size(), 1u) << "the teacher stays";
        EXPECT_FALSE(b->EnTransaction());
    }
}
