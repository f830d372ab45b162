// Classes, streams, partitions, class parts and their links, and what courses carry: the
// streams read from their labels, the classes' colours, names and marking periods, the parts of
// a class, and the weightings, modalities and tags of courses.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/BaseXi.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Filiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiClasses : public TBaseXi {
    TLX_CLASS(TBaseEssaiClasses, TBaseXi)
public:
    TBaseEssaiClasses() : TBaseXi(0) {}
    void CreerParametres() override {
        AjouterParametres(Grille = new TParametresGrille);
        AjouterParametres(Annee = new TParametresAnnee(Grille));
        Grille->InitialiserValeurs();
        Annee->InitialiserValeurs();
    }
    void CreerTables() override {
        TypeTablesClasse tables;
        tables.Annee = Annee;
        AjouterTable(Classes = new TXiClasse(tables));
        AjouterTable(Partitions = new TXiPartition(Classes));
        AjouterTable(Parties = new TXiPartieDeClasse(Classes, nullptr, nullptr, Partitions));
        AjouterTable(Relations = new TXiRelationPartiesDeClasse(Parties));
        AjouterTable(Ponderations = new TXiPonderation);
        AjouterTable(Etiquettes = new TXiEtiquetteCours);
        AjouterTable(Modalites = new TXiModalite(nullptr));
    }

    TParametresGrille* Grille = nullptr;
    TParametresAnnee* Annee = nullptr;
    TXiClasse* Classes = nullptr;
    TXiPartition* Partitions = nullptr;
    TXiPartieDeClasse* Parties = nullptr;
    TXiRelationPartiesDeClasse* Relations = nullptr;
    TXiPonderation* Ponderations = nullptr;
    TXiEtiquetteCours* Etiquettes = nullptr;
    TXiModalite* Modalites = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiClasses)

namespace {

class ClassesEtAttributsCours : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseEssaiClasses>();
        FBase->Classes->TrouverOuCreerClasseVide(false);
        FBase->Parties->TrouverOuCreerPartieVide(false);
        FBase->DeclarerValeursInterditesTables();
    }

    uint32_t NouvelleClasse(const String& ANom, TColor ACouleur = TXiClasse::CouleurParDefaut) {
        TypeClasse c;
        FBase->Classes->InitialiserArticle(&c);
        c.Nom = ANom;
        c.Couleur = ACouleur;
        return FBase->Classes->CreerArticle(c);
    }
    uint32_t NouvellePartition(uint32_t AClasse, const String& ANom, bool AGaev = false) {
        TypePartition p;
        FBase->Partitions->InitialiserArticle(&p);
        p.NumeroClasse = AClasse;
        p.Nom = ANom;
        p.Gaev = AGaev;
        return FBase->Partitions->CreerArticle(p);
    }
    uint32_t NouvellePartie(uint32_t AClasse, uint32_t APartition, const String& ANom) {
        TypePartieDeClasse p;
        FBase->Parties->InitialiserArticle(&p);
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        p.Nom = ANom;
        return FBase->Parties->CreerArticle(p);
    }
    uint32_t Ponderation(double ANumerateur, double ADenominateur) {
        return FBase->Ponderations->TrouverOuCreerPonderation({ANumerateur, ADenominateur}, false);
    }

    std::unique_ptr<TBaseEssaiClasses> FBase;
};

TEST(Filieres, AStreamOfAnOlderBaseTakesTheOriginOfItsLabel) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationFiliere Attendue;
    } cas[] = {
        {u"  terminale stt \t", OCF_Pre_Lycee_TerSTT},
        {u"Terminale STTx", OCF_Utilisateur},
        {u"6ÈME", OCF_Pre_College_6eme},
        {u"Autres niveaux de second cycle professionnel", OCF_Pre_Pro_AutresPro},
        {u"", OCF_Utilisateur},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiFiliere::OrigineDeLibelleFiliere(c.Libelle), c.Attendue) << ToUtf8(c.Libelle);
    EXPECT_EQ(TXiFiliere::GenreFiliere(OCF_Pre_College_Segpa), College);
    EXPECT_EQ(TXiFiliere::GenreFiliere(OCF_Pre_Lycee_2ndDetermination), Lycee);
    EXPECT_EQ(TXiFiliere::GenreFiliere(OCF_Pre_Lycee_AutresTerTechno), Lycee);
    EXPECT_EQ(TXiFiliere::GenreFiliere(OCF_Pre_Pro_CAP1Production), Professionnel);
}

TEST_F(ClassesEtAttributsCours, ClassesByNameColourAndMarkingPeriod) {
    TXiClasse& c = *FBase->Classes;
    const uint32_t eleve = NouvelleClasse(u"Élève 1", 255);
    const uint32_t bleue = NouvelleClasse(u"6B", 255);
    const uint32_t verte = NouvelleClasse(u"6C", 65280);
    EXPECT_EQ(c.ChercherParNomSansCasseNiAccents(u"eleve 1", true), eleve);
    EXPECT_EQ(c.ChercherParNomSansCasseNiAccents(u"eleve 1", false), 0u);
    EXPECT_EQ(c.ChercherParNomSansCasseNiAccents(u"ÉLÈVE 1", false), eleve);
    EXPECT_EQ(c.ChercherParNomSansCasseNiAccents(u"eleve 2", true), 0u);

    EXPECT_EQ(c.CouleurCommune({}), TXiClasse::CouleurParDefaut);
    EXPECT_EQ(c.CouleurCommune({bleue}), 255);
    EXPECT_EQ(c.CouleurCommune({bleue, eleve}), 255);
    EXPECT_EQ(c.CouleurCommune({bleue, verte}), TXiClasse::CouleurParDefaut);
    EXPECT_EQ(c.GetCouleur(99), TXiClasse::CouleurParDefaut);

    TypeClasse classe;
    c.InitialiserArticle(&classe);
    EXPECT_TRUE(classe.Visible);
    EXPECT_TRUE(classe.PublierBrevet);
    EXPECT_EQ(classe.Couleur, 10092543);
    const TParametresAnnee& annee = *FBase->Annee;
    const struct {
        TypeGenreNotation Genre;
        double Attendue;
    } cas[] = {
        {TypeGenreNotation::Trimestrielle, double(annee.GetDateFinPeriodeNotation(SecondTrimestre)) + 1},
        {TypeGenreNotation::Semestrielle, double(annee.GetDateFinPeriodeNotation(PremierSemestre)) + 1},
        {TypeGenreNotation::Annuelle, double(annee.PremiereDate())},
        {TypeGenreNotation::Multiple, 0},
        {TypeGenreNotation::Aucun, 0},
    };
    for (const auto& x : cas) {
        classe.GenreNotation = x.Genre;
        EXPECT_EQ(double(c.DateDebutDernierePeriodeNotation(classe)), x.Attendue) << int(x.Genre);
    }
    EXPECT_NE(double(annee.PremiereDate()), 0.0);
}

TEST_F(ClassesEtAttributsCours, VisibleAndExtractedClassesLeaveTheEmptyClassOut) {
    TXiClasse& c = *FBase->Classes;
    EXPECT_EQ(c.NombreClassesNonReservees(), 0u);
    const uint32_t b = NouvelleClasse(u"B");
    const uint32_t a = NouvelleClasse(u"a");
    TypeClasse cachee;
    c.InitialiserArticle(&cachee);
    cachee.Nom = u"Cachée";
    cachee.Visible = false;
    const uint32_t masquee = c.CreerArticle(cachee);
    EXPECT_EQ(c.NumerosClassesVisibles(), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(c.NombreClassesNonReservees(), 3u);

    EXPECT_FALSE(c.ModifierEstExtrait(c.NumeroClasseVide(), true));
    EXPECT_TRUE(c.ModifierEstExtrait(a, true));
    EXPECT_FALSE(c.ModifierEstExtrait(a, true));
    EXPECT_TRUE(c.ModifierEstExtraitDeToutes(true));
    for (uint32_t classe : {a, b, masquee}) EXPECT_TRUE(c.GetArticle(classe, 1)->Contenu().EstExtrait);
    EXPECT_FALSE(c.GetArticle(c.NumeroClasseVide(), 1)->Contenu().EstExtrait);
    EXPECT_FALSE(c.ModifierEstExtraitDeToutes(true));
}

TEST_F(ClassesEtAttributsCours, ThePartsOfAClassAndTheirLinks) {
    TXiPartieDeClasse& p = *FBase->Parties;
    const uint32_t sixA = NouvelleClasse(u"6A");
    const uint32_t seule = NouvelleClasse(u"6B");
    const uint32_t moities = NouvellePartition(sixA, u"Moitiés");
    const uint32_t langues = NouvellePartition(sixA, u"Langues", true);
    EXPECT_THROW(NouvellePartition(sixA, u"MOITIÉS"), EExceptionCreationImpossible);
    EXPECT_NE(NouvellePartition(seule, u"Moitiés"), 0u);
    const uint32_t m1 = NouvellePartie(sixA, moities, u"1");
    const uint32_t m2 = NouvellePartie(sixA, moities, u"2");
    const uint32_t anglais = NouvellePartie(sixA, langues, u"Anglais");
    EXPECT_THROW(NouvellePartie(sixA, moities, u"1"), EExceptionCreationImpossible);
    EXPECT_NE(NouvellePartie(sixA, langues, u"1"), 0u);
    const uint32_t unique = NouvellePartie(seule, 0, u"Seule");

    EXPECT_EQ(p.NumerosPartiesSoeurs(unique).GetItems(), std::vector<uint32_t>{});
    EXPECT_EQ(p.NumerosPartiesDeLaMemePartition(m1).GetItems(), std::vector<uint32_t>{m2});
    EXPECT_TRUE(p.SontDeLaMemePartition(m1, m2));
    EXPECT_FALSE(p.SontDeLaMemePartition(m1, anglais));
    EXPECT_EQ(p.NumerosPartiesSoeurs(m1).Count(), 3);
    EXPECT_FALSE(p.PartitionEstGaev(unique));
    EXPECT_FALSE(p.PartitionEstGaev(m1));
    EXPECT_TRUE(p.PartitionEstGaev(anglais));
    EXPECT_EQ(p.NumerosPartiesGaevDeLaClasse(sixA).Count(), 2);
    EXPECT_EQ(p.NumerosPartiesDeLaClasseHorsPartition(sixA, langues), (std::vector<uint32_t>{m1, m2}));
    EXPECT_EQ(p.NumerosPartiesDeLaPartition(moities), (std::vector<uint32_t>{m1, m2}));
    EXPECT_FALSE(p.EstModifiable(p.NumeroPartieVide()));
    EXPECT_TRUE(p.EstSupprimable(m1));

    TXiRelationPartiesDeClasse& r = *FBase->Relations;
    TypeRelationPartiesDeClasse lien{0, m1, anglais, false, true};
    const uint32_t aVersB = r.CreerArticle(lien);
    EXPECT_TRUE(r.ExisteRelation(m1, anglais));
    EXPECT_FALSE(r.ExisteRelation(anglais, m1));
    EXPECT_EQ(r.RelationsEntreParties(anglais, m1), std::vector<uint32_t>{aVersB});
    lien = {0, anglais, m1, false, true};
    const uint32_t bVersA = r.CreerArticle(lien);
    EXPECT_EQ(r.RelationsEntreParties(m1, anglais), (std::vector<uint32_t>{aVersB, bVersA}));
    EXPECT_EQ(r.NumerosRelationsDeLaPartie(m1), (std::vector<uint32_t>{aVersB, bVersA}));
    EXPECT_EQ(r.NumerosPartiesLiees(m1), std::vector<uint32_t>{anglais});
    EXPECT_THROW(FBase->Parties->Supprimer(m1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ClassesEtAttributsCours, WeightingsByCoefficient) {
    TXiPonderation& p = *FBase->Ponderations;
    const uint32_t troisDemis = Ponderation(3, 2);
    const uint32_t un = Ponderation(1, 1);
    const uint32_t demi = Ponderation(1, 2);
    const uint32_t deuxQuarts = Ponderation(2, 4);
    const uint32_t nul = Ponderation(1, 0);
    EXPECT_EQ(Ponderation(3, 2), troisDemis);
    const struct {
        uint32_t Numero;
        double Coefficient;
    } cas[] = {{troisDemis, 1.5}, {un, 1}, {demi, 0.5}, {nul, 0}, {99, 1}};
    for (const auto& c : cas) EXPECT_EQ(p.Coefficient(c.Numero), c.Coefficient) << c.Numero;
    EXPECT_EQ(double(p.DureePonderee(TypeDuree(2), troisDemis)), 3.0);
    EXPECT_EQ(double(p.DureePonderee(TypeDuree(2), 99)), 2.0);
    // Equal coefficients stand side by side, in number order.
    EXPECT_EQ(p.NumerosParCoefficient(), (std::vector<uint32_t>{nul, demi, deuxQuarts, un, troisDemis}));

    p.TrouverOuCreerPonderationsInitiales(false);
    EXPECT_EQ(p.NumeroPonderationStandard(), un);
    const uint32_t initiale = p.TrouverOuCreerPonderation({1.25, 1}, true);
    EXPECT_TRUE(p.EstPonderationInitiale(initiale));
    EXPECT_FALSE(p.EstPonderationInitiale(troisDemis + 100));
    EXPECT_TRUE(p.EstModifiable(initiale));
    EXPECT_FALSE(p.EstSupprimable(initiale));
    EXPECT_FALSE(p.EstModifiable(un));
    EXPECT_TRUE(p.EstSupprimable(deuxQuarts));
}

TEST_F(ClassesEtAttributsCours, TagsAndModalities) {
    TXiEtiquetteCours& e = *FBase->Etiquettes;
    const struct {
        TypeStatutMotif Statut;
        TypeOrigineCreationEtiquetteCours Origine;
    } cas[] = {{SMAucun, OCEC_Pre_ATraiter},
               {Administratif, OCEC_Pre_AbsProfMotifAdmn},
               {Personnel, OCEC_Pre_AbsProfMotifPerso},
               {Accompagnateur, OCEC_Pre_AbsProfMotifAcc},
               {AbsEleve, OCEC_Pre_AbsenceClasse}};
    for (const auto& c : cas)
        EXPECT_EQ(TXiEtiquetteCours::OrigineEtiquetteDuStatutMotif(c.Statut), c.Origine);

    e.TrouverOuCreerEtiquettesPredefinies(false, true);
    const uint32_t annule = e.GetNumeroStd(OCEC_Pre_Annule);
    EXPECT_EQ(e.GetRaisonStd(OCEC_Pre_Annule), u"Annulation de séance");
    EXPECT_EQ(e.GetLibelleStdDuGenre(OCEC_Pre_AbsenceClasse, Classe), u"Absente");
    EXPECT_EQ(e.GetLibelleStdDuGenre(OCEC_Pre_AbsenceClasse, Groupe), u"");
    EXPECT_EQ(e.GetRaisonStd(OCEC_Utilisateur), u"");
    EXPECT_EQ(e.GetLibelleDuGenre(99, Professeur), u"");
    // Renamed by a user: kept while a base loads, the default reason back otherwise.
    TypeEtiquetteCours etiquette;
    e.LireArticle(annule, etiquette);
    etiquette.Raison = u"Séance annulée";
    e.ModifierArticle(annule, etiquette);
    e.TrouverOuCreerEtiquettesPredefinies(false, true);
    EXPECT_EQ(e.GetRaison(annule), u"Séance annulée");
    e.TrouverOuCreerEtiquettesPredefinies(false, false);
    EXPECT_EQ(e.GetRaison(annule), u"Annulation de séance");
    EXPECT_EQ(e.NombreArticles(), 17u);
    EXPECT_TRUE(e.EstModifiable(annule));
    EXPECT_FALSE(e.EstSupprimable(annule));

    TXiModalite& m = *FBase->Modalites;
    m.TrouverOuCreerPredefinies(false);
    EXPECT_EQ(m.NumeroModaliteDeLOrigine(OCMod_Pre_CG), m.NumeroModaliteCG());
    EXPECT_EQ(m.NumeroModaliteDeLOrigine(OCMod_Utilisateur), 0u);
    EXPECT_EQ(m.ChercherModaliteParCode(u"cg"), m.NumeroModaliteCG());
    EXPECT_EQ(m.ChercherModaliteParCode(u""), m.NumeroModaliteVide());
    EXPECT_EQ(m.GetCodeModalite(m.NumeroModaliteCG()), u"CG");
    EXPECT_EQ(m.GetCodeModalite(99), u"");
    EXPECT_EQ(m.ChercherModaliteDuGEP(5), 0u);
}

} // namespace
