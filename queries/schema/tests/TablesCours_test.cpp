// The tables of courses, pupils, groups and memberships, course-resource links, absences,
// cancellations, staff, services, guardians and availabilities in a school base: their genre
// lookups, their reserved and predefined rows, the checks that tie them together, and the lookups
// whose edges are easy to get wrong.

#include "data/xi/SetupBaseXi.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/CarteIdentiteBaseBrv.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Simulation.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TypeDomaine DomaineCours(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines) d.AjouterSemaine(s);
    return d;
}

TypeDomaine SemainesCours(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

uint32_t LoginCours(TBaseXiTlx& B, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) {
    static int32_t s_logins = 0;
    TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
    login.Login.DeChaine(Format(u"cours%d", ++s_logins));
    return B.XiAuthentifiant()->CreerArticle(login);
}

uint32_t CreerProfesseurCours(TBaseXiTlx& B, const String& ANom) {
    TypeProfesseur p;
    B.XiProfesseur()->InitialiserArticle(&p);
    p.Nom = ANom;
    TypeContraintesProfesseur contraintes;
    B.XiContraintesProfesseur()->InitialiserArticle(&contraintes);
    p.NumeroContraintes = B.XiContraintesProfesseur()->CreerArticle(contraintes);
    p.NumeroAuthentifiant = LoginCours(B, GConnex_PersonnelProfs, GAut_Brivel);
    p.NumeroAuthentifiantENT = LoginCours(B, GConnex_PersonnelProfs, GAut_ENT);
    p.NumeroAuthentifiantKelvora = LoginCours(B, GConnex_PersonnelProfs, GAut_Kelvora);
    return B.XiProfesseur()->CreerArticle(p);
}

uint32_t CreerClasseCours(TBaseXiTlx& B, const String& ANom) {
    TypeClasse c;
    B.XiClasse()->InitialiserArticle(&c);
    c.Nom = ANom;
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->InitialiserArticle(&contraintes);
    c.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    return B.XiClasse()->CreerArticle(c);
}

uint32_t CreerEleveCours(TBaseXiTlx& B, const String& ANom) {
    TypeEleve e;
    B.XiEleve()->InitialiserArticle(&e);
    e.Nom = ANom;
    e.NumeroAuthentifiant = LoginCours(B, GConnex_Eleves, GAut_Brivel);
    e.NumeroAuthentifiantENT = LoginCours(B, GConnex_Eleves, GAut_ENT);
    return B.XiEleve()->CreerArticle(e);
}

uint32_t CreerResponsableCours(TBaseXiTlx& B, const String& ANom) {
    TypeResponsable r;
    B.XiResponsable()->InitialiserArticle(&r);
    r.Nom = ANom;
    r.NumeroAuthentifiant = LoginCours(B, GConnex_Resp, GAut_Brivel);
    r.NumeroAuthentifiantENT = LoginCours(B, GConnex_Resp, GAut_ENT);
    return B.XiResponsable()->CreerArticle(r);
}

uint32_t CreerGroupeCours(TBaseXiTlx& B, const String& ANom) {
    TypeGroupe g;
    B.XiGroupe()->InitialiserArticle(&g);
    g.NomTlx = ANom;
    g.NomVarenta = ANom;
    return B.XiGroupe()->CreerArticle(g);
}

TypeCours CoursEssai(TBaseXiTlx& B) {
    TypeCours c;
    B.XiCours()->InitialiserArticle(&c);
    c.DomaineCours = SemainesCours(1, 52);
    return c;
}

uint32_t CreerCoursEssai(TBaseXiTlx& B, TypeStatutCours AStatut = EnseignementNormal) {
    TypeCours c = CoursEssai(B);
    c.StatutCours = AStatut;
    return B.XiCours()->CreerArticle(c);
}

uint32_t LierCours(TBaseXiTlx& B, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                   const TypeDomaine& ADomaine = SemainesCours(1, 52)) {
    TypeRelationCoursRessource r;
    B.XiRelationCoursRessource()->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return B.XiRelationCoursRessource()->CreerArticle(r);
}

uint32_t CreerAbsenceCours(TBaseXiTlx& B, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut,
                           uint32_t AFin) {
    TypeAbsenceRessource a{};
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = B.XiMotifAbsenceRessource()->GetMotifStandard(OCMAR_Pre_Maladie);
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    return B.XiAbsenceRessource()->CreerArticle(a);
}

TEST(TablesCours, GenreLookupsGiveTheNewTables) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TBaseXiTlx& b = *base;
    const struct {
        TypeGenreRessourceEx Genre;
        TXiClientServeur_* Table;
    } ex[] = {{ProfesseurEx, b.XiProfesseur()}, {GroupeEx, b.XiGroupe()},     {ClasseEx, b.XiClasse()},
              {PartieEx, b.XiPartieDeClasse()}, {SalleEx, b.XiSalle()},       {EleveEx, b.XiEleve()},
              {ResponsableEx, b.XiResponsable()}, {PersonnelEx, b.XiPersonnel()}, {InvalideEx, nullptr}};
    for (const auto& e : ex) {
        SCOPED_TRACE(int(e.Genre));
        EXPECT_EQ(b.GetTableRessourceEx(e.Genre), e.Table);
        if (e.Table && e.Genre != PersonnelEx) {
            EXPECT_EQ(TBaseXiBrv::ClasseTableRessourceEx(e.Genre), e.Table->ClassType());
        }
    }
    EXPECT_EQ(TBaseXiBrv::ClasseTableRessourceEx(PersonnelEx), nullptr);
    EXPECT_EQ(b.GetTableRessource(Groupe), b.XiGroupe());
    EXPECT_EQ(TBaseXiBrv::ClasseTableRessource(Groupe), b.XiGroupe()->ClassType());
    EXPECT_EQ(TBaseXiBrv::ClasseTableRessource(Salle), b.XiSalle()->ClassType());
    EXPECT_EQ(b.GetTableArticleDispo(GA_Cours), b.XiCours());
    EXPECT_EQ(TBaseXiBrv::ClasseTableArticleDispo(GA_Cours), b.XiCours()->ClassType());
    EXPECT_EQ(TBaseXiBrv::ClasseTableArticleDispo(GA_Classe), b.XiClasse()->ClassType());
}

TEST(TablesCours, PredefinedRowsAreFoundOrMadeAndProtected) {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    TBaseXiTlx& b = *base;
    // A user's reason and function under the predefined names, in another case: found, they take
    // the origin (the reason) or are registered (the function) and keep their own label.
    TypeMotifAbsenceRessource motif{};
    motif.Libelle = u"maladie";
    const uint32_t maladie = b.XiMotifAbsenceRessource()->CreerArticle(motif);
    InitialiserArticlesEssai(b);
    TXiGroupe& groupes = *b.XiGroupe();
    TXiMotifAbsenceRessource& motifs = *b.XiMotifAbsenceRessource();
    TXiFonctionPersonnel& fonctions = *b.XiFonctionPersonnel();
    TXiPersonnel& personnels = *b.XiPersonnel();

    EXPECT_EQ(groupes.NombreArticles(), 1u);
    EXPECT_EQ(motifs.NombreArticles(), 15u);
    EXPECT_EQ(fonctions.NombreArticles(), 5u);
    EXPECT_EQ(personnels.NombreArticles(), 5u);
    EXPECT_EQ(motifs.GetMotifStandard(OCMAR_Pre_Maladie), maladie);
    EXPECT_EQ(motifs.GetArticle(maladie, 1)->Contenu().Libelle, u"maladie");
    EXPECT_EQ(motifs.GetArticle(maladie, 1)->Contenu().OrigineCreation, OCMAR_Pre_Maladie);
    EXPECT_NE(fonctions.NumeroFonctionProfesseur(), 0u);
    EXPECT_EQ(fonctions.NumeroFonctionProfesseur(),
              fonctions.FonctionPredefinie(TypeOrigineCreationFonctionPersonnel::OCFP_Professeur));
    EXPECT_EQ(personnels.ChercherPersonnelPredefini(OCPe_Utilisateur), 0u);
    const uint32_t historique = groupes.TrouverOuCreerGroupeHistorique(u"Historique", false);
    EXPECT_NE(historique, 0u);
    EXPECT_EQ(groupes.TrouverOuCreerGroupeHistorique(u"Autre nom", false), historique);

    // Found again: nothing more is made, the same rows are remembered.
    std::vector<uint32_t> nombres;
    for (int32_t i = 0; i < b.NombreTables(); ++i) nombres.push_back(b.GetTableFromIndex(i)->NombreArticles());
    const uint32_t vide = groupes.NumeroGroupeVide();
    InitialiserArticlesEssai(b);
    for (int32_t i = 0; i < b.NombreTables(); ++i)
        EXPECT_EQ(b.GetTableFromIndex(i)->NombreArticles(), nombres[size_t(i)])
            << ToUtf8(b.GetTableFromIndex(i)->ClassType()->Name);
    EXPECT_EQ(groupes.NumeroGroupeVide(), vide);

    const uint32_t groupe = CreerGroupeCours(b, u"G1");
    TypeMotifAbsenceRessource autreMotif{};
    autreMotif.Libelle = u"Jury";
    const uint32_t motifUtilisateur = motifs.CreerArticle(autreMotif);
    const uint32_t fonctionUtilisateur = [&] {
        TypeFonctionPersonnel f;
        fonctions.InitialiserArticle(&f);
        f.Nom = u"Intendance";
        return fonctions.CreerArticle(f);
    }();
    const struct {
        const char* Ligne;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Modifiable;
        bool Supprimable;
    } cas[] = {
        {"empty group", &groupes, vide, false, false},
        {"a group", &groupes, groupe, true, true},
        {"marks-history group", &groupes, historique, true, true},
        {"predefined reason", &motifs, maladie, true, false},
        {"user reason", &motifs, motifUtilisateur, true, true},
        {"predefined function", &fonctions, fonctions.NumeroFonctionProfesseur(), false, false},
        {"user function", &fonctions, fonctionUtilisateur, true, true},
        {"example staff member", &personnels, personnels.ChercherPersonnelPredefini(OCPe_Expl_CPE), true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Ligne);
        ASSERT_TRUE(c.Table->Existe(c.Numero));
        EXPECT_EQ(c.Table->EstModifiable(c.Numero), c.Modifiable);
        EXPECT_EQ(c.Table->EstSupprimable(c.Numero), c.Supprimable);
    }
    EXPECT_FALSE(groupes.ModifierEstExtrait(vide, true));
    EXPECT_TRUE(groupes.ModifierEstExtrait(groupe, true));

    // Emptied, the tables forget what they protected.
    groupes.Vider();
    motifs.Vider();
    fonctions.Vider();
    EXPECT_EQ(groupes.NumeroGroupeVide(), 0u);
    EXPECT_EQ(motifs.GetMotifStandard(OCMAR_Pre_Maladie), 0u);
    EXPECT_EQ(fonctions.NumeroFonctionProfesseur(), 0u);
    EXPECT_EQ(fonctions.FonctionsPredefinies().Count(), 0);
}

TEST(TablesCours, CourseIdentifiersContinueAfterTheHighestSeen) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiCours& cours = *b.XiCours();
    EXPECT_EQ(cours.IdentifiantCoursMax(), 0u);
    for (uint32_t identifiant : {12u, 57u, 30u}) {
        TypeCours c = CoursEssai(b);
        c.IdentifiantCours = identifiant;
        cours.CreerArticle(c);
    }
    EXPECT_EQ(cours.IdentifiantCoursMax(), 57u);
    EXPECT_EQ(cours.NouvelIdentifiantCours(), 58u);
    // Outside the transactions: a rolled-back creation does not give its identifier back.
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionTables(&b, transaction);
    TypeCours c = CoursEssai(b);
    c.IdentifiantCours = cours.NouvelIdentifiantCours();
    cours.CreerArticle(c);
    TSetupBaseXi::AnnulerTransactionTables(transaction);
    EXPECT_EQ(cours.NouvelIdentifiantCours(), 60u);
}

// What the references, forbidden values and unique keys let in.
TEST(TablesCours, IntegrityAcrossTheTables) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    const uint32_t professeur = CreerProfesseurCours(b, u"Durand");
    const uint32_t classe = CreerClasseCours(b, u"6A");
    const uint32_t eleve = CreerEleveCours(b, u"Martin");
    const uint32_t responsable = CreerResponsableCours(b, u"Martin");
    const uint32_t groupe = CreerGroupeCours(b, u"Latinistes");
    const uint32_t cours = CreerCoursEssai(b);
    const uint32_t coursLie = CreerCoursEssai(b);
    LierCours(b, coursLie, Professeur, professeur);
    const uint32_t absence = CreerAbsenceCours(b, Professeur, professeur, 10, 20);
    ASSERT_FALSE(b.XiClasse()->Existe(professeur)); // a teacher's number that no class has
    auto appartenance = [&](TypeGenreRessource AGenre, uint32_t ARessource, double AFin) {
        TypeRelationRessourceEleve r{0, AGenre, ARessource, eleve, TDateTime(0), TDateTime(AFin)};
        b.XiRelationRessourceEleve()->CreerArticle(r);
    };
    appartenance(Classe, classe, 45000);
    auto annulation = [&](TypeCauseAnnulationCours ACause, uint32_t ANumero) {
        TypeAnnulationCours a{0, cours, ACause, ANumero, DomaineCours({3})};
        b.XiAnnulationCours()->CreerArticle(a);
    };

    enum TypeIssue { Accepte, ReferenceRefusee, CleRefusee, SuppressionRefusee };
    const struct {
        const char* Cas;
        std::function<void()> Action;
        TypeIssue Issue;
    } cas[] = {
        {"link to a teacher", [&] { LierCours(b, cours, Professeur, professeur); }, Accepte},
        {"link to a missing teacher", [&] { LierCours(b, cours, Professeur, 999); }, ReferenceRefusee},
        {"link to a class numbered like the teacher", [&] { LierCours(b, cours, Classe, professeur); },
         ReferenceRefusee},
        {"link to a group", [&] { LierCours(b, cours, Groupe, groupe); }, Accepte},
        {"link of a missing course", [&] { LierCours(b, 999, Classe, classe); }, ReferenceRefusee},
        {"absence of a class", [&] { CreerAbsenceCours(b, Classe, classe, 0, 5); }, Accepte},
        {"absence of a missing class", [&] { CreerAbsenceCours(b, Classe, 999, 0, 5); }, ReferenceRefusee},
        {"absence of the empty class",
         [&] { CreerAbsenceCours(b, Classe, b.XiClasse()->NumeroClasseVide(), 0, 5); }, ReferenceRefusee},
        {"absence of the reserved teacher",
         [&] { CreerAbsenceCours(b, Professeur, b.XiProfesseur()->NumeroProfesseurReserve(), 0, 5); },
         ReferenceRefusee},
        {"membership ending another day", [&] { appartenance(Classe, classe, 45100); }, Accepte},
        {"membership ending the same day", [&] { appartenance(Classe, classe, 45000); }, CleRefusee},
        {"membership of a missing group", [&] { appartenance(Groupe, 999, 45000); }, ReferenceRefusee},
        {"component of a group",
         [&] {
             TypeRelationGroupeComposante r{0, groupe, classe, Classe};
             b.XiRelationGroupeComposante()->CreerArticle(r);
         },
         Accepte},
        {"component of the empty group",
         [&] {
             TypeRelationGroupeComposante r{0, b.XiGroupe()->NumeroGroupeVide(), classe, Classe};
             b.XiRelationGroupeComposante()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"pupil's row on the empty subject",
         [&] {
             TypeRelationMatiereEleve r;
             b.XiRelationMatiereEleve()->InitialiserArticle(&r);
             r.NumeroMatiere = b.XiMatiere()->NumeroMatiereVide();
             r.NumeroEleve = eleve;
             b.XiRelationMatiereEleve()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"cancellation for an absence", [&] { annulation(cacAbsence, absence); }, Accepte},
        {"cancellation for a missing absence", [&] { annulation(cacAbsence, 999); }, ReferenceRefusee},
        {"cancellation by hand, any number", [&] { annulation(cacManuelle, 999); }, Accepte},
        {"deleting a linked course", [&] { b.XiCours()->Supprimer(coursLie); }, SuppressionRefusee},
        {"deleting an absence that cancels", [&] { b.XiAbsenceRessource()->Supprimer(absence); },
         SuppressionRefusee},
        {"guardian of a missing pupil",
         [&] {
             TypeRelationEleveResponsable r;
             b.XiRelationEleveResponsable()->InitialiserArticle(&r);
             r.NumeroEleve = 999;
             r.NumeroResponsable = responsable;
             b.XiRelationEleveResponsable()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"availability of a missing course",
         [&] {
             TypeDisponibilite d{0, GA_Cours, 999, 0, 1, GD_Voeu, DomaineCours({1})};
             b.XiDisponibilite()->CreerArticle(d);
         },
         ReferenceRefusee},
        {"substitute of a missing course",
         [&] {
             TypeRelationCoursSubstitut r{0, cours, 999, DomaineCours({1})};
             b.XiRelationCoursSubstitut()->CreerArticle(r);
         },
         ReferenceRefusee},
        {"precision on a course",
         [&] {
             TypePrecisionDroit d{0, GPD_SuppressionCours, {GPDP_Professeur, professeur}, {GPDS_Cours, cours}};
             b.XiPrecisionDroit()->CreerArticle(d);
         },
         Accepte},
        {"precision on a missing course",
         [&] {
             TypePrecisionDroit d{0, GPD_SuppressionCours, {GPDP_Professeur, professeur}, {GPDS_Cours, 999}};
             b.XiPrecisionDroit()->CreerArticle(d);
         },
         ReferenceRefusee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        switch (c.Issue) {
        case Accepte:
            EXPECT_NO_THROW(c.Action());
            break;
        case ReferenceRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementInvalide);
            break;
        case CleRefusee:
            EXPECT_THROW(c.Action(), EExceptionCreationImpossible);
            break;
        case SuppressionRefusee:
            EXPECT_THROW(c.Action(), EExceptionReferencementArticleSurSuppression);
            break;
        }
    }
    // Web statistics of pupils, guardians and staff name people that exist.
    const struct {
        TypeGenreEspace Espace;
        uint32_t Existant;
    } stats[] = {{Espace_Eleve, eleve},
                 {Espace_Parent, responsable},
                 {Espace_Etablissement, b.XiPersonnel()->ChercherPersonnelPredefini(OCPe_Expl_CPE)}};
    for (const auto& s : stats) {
        SCOPED_TRACE(int(s.Espace));
        TypeStatsUtilisateurInternet ligne{};
        ligne.Espace = s.Espace;
        ligne.NumeroUtilisateur = 999;
        EXPECT_THROW(b.XiStatsUtilisateurInternet()->CreerArticle(ligne), EExceptionReferencementInvalide);
        ligne.NumeroUtilisateur = s.Existant;
        EXPECT_NO_THROW(b.XiStatsUtilisateurInternet()->CreerArticle(ligne));
    }
}

TEST(TablesCours, MembershipsMeetIntervalsByTheirDates) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiRelationRessourceEleve& r = *b.XiRelationRessourceEleve();
    const uint32_t eleve = CreerEleveCours(b, u"Petit");
    const uint32_t toujours = CreerClasseCours(b, u"Toujours");
    const uint32_t jusquA100 = CreerClasseCours(b, u"Jusqu'à 100");
    const uint32_t depuis200 = CreerClasseCours(b, u"Depuis 200");
    const uint32_t deuxFois = CreerClasseCours(b, u"Deux fois");
    const struct {
        uint32_t Classe;
        double Debut, Fin;
    } lignes[] = {{toujours, 0, DateFinOuverte}, {jusquA100, 0, 100}, {depuis200, 200, DateFinOuverte},
                  {deuxFois, 0, 50}, {deuxFois, 150, 250}};
    for (const auto& l : lignes) {
        TypeRelationRessourceEleve ligne{0, Classe, l.Classe, eleve, TDateTime(l.Debut), TDateTime(l.Fin)};
        r.CreerArticle(ligne);
    }
    const struct {
        const char* Cas;
        double Debut, Fin;
        std::vector<uint32_t> Classes;
    } cas[] = {
        {"starting on the last day of a row", 100, 120, {toujours, jusquA100}},
        {"ending on the first day of a row", 120, 200, {toujours, depuis200, deuxFois}},
        {"starting the day after a row", 101, 149, {toujours}},
        {"covering both rows of a class", 0, DateFinOuverte, {toujours, jusquA100, depuis200, deuxFois}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        std::vector<uint32_t> attendu = c.Classes;
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(r.NumerosRessourcesDeLEleve(Classe, eleve, TDateTime(c.Debut), TDateTime(c.Fin)).GetItems(),
                  attendu);
        EXPECT_EQ(r.NumerosRelationsDeLEleveSurPeriode(eleve, Classe, TDateTime(c.Debut), TDateTime(c.Fin)),
                  r.NumerosRelationsDeLEleveSurPeriodeParParcours(eleve, Classe, TDateTime(c.Debut),
                                                                  TDateTime(c.Fin)));
    }
    EXPECT_EQ(r.NumerosElevesDeLaRessource(deuxFois, Classe, TDateTime(60), TDateTime(140)).Count(), 0);
    EXPECT_EQ(r.TousLesElevesDeLaRessource(deuxFois, Classe).GetItems(), std::vector<uint32_t>{eleve});
}

TEST(TablesCours, FreeNamesOfGroups) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiGroupe& g = *b.XiGroupe();
    const String long25 = u"ABCDEFGHIJKLMNOPQRSTUVWXY";
    const uint32_t premier = CreerGroupeCours(b, long25.substr(0, 20));
    EXPECT_EQ(g.NomVarentaLibre(long25, 0), u"_" + long25.substr(0, 19));
    // Its own name is free for the group itself.
    EXPECT_EQ(g.NomVarentaLibre(long25, premier), long25.substr(0, 20));
    EXPECT_EQ(g.NomTlxLibre(long25.substr(0, 20), 0), u"_" + long25.substr(0, 20));

    // Every candidate of every prefix taken, twenty separators included: the search ends on
    // the name numbered, free, instead of shifting for ever or answering a taken name.
    std::unique_ptr<TBaseXiTlx> pleine = BaseInitialiseeEssai();
    TXiGroupe& p = *pleine->XiGroupe();
    const String nom = u"N";
    std::vector<String> pris;
    for (char16_t s : {u'_', u'-'})
        for (const String x : {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"}) {
            String c = x + nom;
            pris.push_back(c);
            while (c.size() < TXiGroupe::LongueurNomVarenta) {
                c = s + c;
                pris.push_back(c);
            }
            for (size_t n = 1; n < TXiGroupe::LongueurNomVarenta; ++n) {
                c = s + c.substr(0, TXiGroupe::LongueurNomVarenta - 1);
                pris.push_back(c);
            }
            pris.push_back(String(TXiGroupe::LongueurNomVarenta, s));
        }
    int32_t i = 0;
    for (const String& n : pris) {
        if (p.ChercherParNomVarenta(n) != 0) continue;
        TypeGroupe groupe;
        p.InitialiserArticle(&groupe);
        groupe.NomTlx = Format(u"G%d", ++i);
        groupe.NomVarenta = n;
        p.CreerArticle(groupe);
    }
    const String libre = p.NomVarentaLibre(nom, 0);
    EXPECT_EQ(libre, u"N~1");
    EXPECT_EQ(p.ChercherParNomVarenta(libre), 0u);
    // The next number once the first is taken.
    TypeGroupe numerote;
    p.InitialiserArticle(&numerote);
    numerote.NomTlx = u"Numerote";
    numerote.NomVarenta = u"N~1";
    p.CreerArticle(numerote);
    EXPECT_EQ(p.NomVarentaLibre(nom, 0), u"N~2");
}

TEST(TablesCours, ChildCoursesTakeTheirPlaceAndStateFromTheirFather) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiCours& t = *b.XiCours();
    auto pere = [&](TypeEtatCours AEtat) {
        TypeCours c = CoursEssai(b);
        c.Parente = CoursPere;
        c.Place = 10;
        c.Etat = AEtat;
        const uint32_t n = t.CreerArticle(c);
        c.NumeroCoursPere = n;
        t.ModifierArticle(n, c);
        return n;
    };
    auto fils = [&](uint32_t APere, uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                    TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours c = CoursEssai(b);
        c.Parente = CoursFils;
        c.NumeroCoursPere = APere;
        c.Place = APlace;
        c.Duree = ADuree;
        c.Periode = APeriode;
        c.Etat = APoser;
        c.StatutCours = AStatut;
        return t.CreerArticle(c);
    };
    const uint32_t pose = pere(Pose);
    const uint32_t aPoser = pere(APoser);
    const uint32_t a = fils(pose, 2, 2, SemaineA);
    const uint32_t bb = fils(pose, 2, 2, SemaineB);
    const uint32_t ab = fils(pose, 3, 1, SemaineAB);
    const uint32_t ailleurs = fils(pose, 8, 1, SemaineAB);
    const uint32_t annule = fils(pose, 2, 2, SemaineAB, EnseignementAnnule);
    const uint32_t sousAPoser = fils(aPoser, 2, 1, SemaineA);

    EXPECT_EQ(t.PlaceEffectiveDuCours(a), 12u);
    EXPECT_EQ(t.PlaceEffectiveDuCours(sousAPoser), 10u);
    EXPECT_EQ(t.EtatEffectif(a), Pose);
    EXPECT_EQ(t.EtatEffectif(sousAPoser), APoser);
    EXPECT_EQ(t.EtatEffectif(999), EnEchec);
    EXPECT_EQ(t.NumerosCoursFils(pose), (std::vector<uint32_t>{a, bb, ab, ailleurs}));
    const uint32_t simple = CreerCoursEssai(b);
    EXPECT_EQ(t.NumerosCoursFilsOuCours(simple), std::vector<uint32_t>{simple});
    EXPECT_EQ(t.NumerosCoursFreres(a).GetItems(), (std::vector<uint32_t>{bb, ab, ailleurs}));

    // Weeks A and B never meet; AB meets both.
    const struct {
        uint32_t Cours;
        std::vector<uint32_t> Chevauchants;
    } cas[] = {{a, {ab}}, {bb, {ab}}, {ab, {a, bb}}, {ailleurs, {}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cours);
        EXPECT_EQ(t.NumerosCoursFilsChevauchants(c.Cours), c.Chevauchants);
    }
    (void)annule;

    // Cancellable over a domain: weeks 0 and 53 to 63 of the domain do not count.
    TypeCours c = CoursEssai(b);
    c.Etat = Pose;
    c.DomaineCours = SemainesCours(1, 10);
    const uint32_t place = t.CreerArticle(c);
    EXPECT_TRUE(t.EstAnnulableSurDomaine(place, DomaineCours({0, 5, 53, 60})));
    EXPECT_FALSE(t.EstAnnulableSurDomaine(place, DomaineCours({10, 11})));
    EXPECT_FALSE(t.EstAnnulableSurDomaine(pose, DomaineCours({5})));

    TypeCours autre = c;
    autre.ValeurTri1 = c.ValeurTri1 + 1;
    autre.DomaineCours.AjouterSemaine(0);
    EXPECT_TRUE(TXiCours::ChampsModifies(c, autre).Empty());
}

TEST(TablesCours, LinksAnswerByResourceAndWeek) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiRelationCoursRessource& r = *b.XiRelationCoursRessource();
    const uint32_t prof = CreerProfesseurCours(b, u"Dupont");
    const uint32_t classe = CreerClasseCours(b, u"5B");
    const uint32_t c1 = CreerCoursEssai(b);
    const uint32_t c2 = CreerCoursEssai(b);
    const uint32_t conseil = CreerCoursEssai(b, ConseilDeClasse);
    LierCours(b, c1, Professeur, prof, SemainesCours(1, 10));
    LierCours(b, c2, Professeur, prof, SemainesCours(20, 30));
    LierCours(b, conseil, Professeur, prof, SemainesCours(1, 52));
    LierCours(b, c1, Classe, classe, DomaineCours({53}));
    TypeEnsembleStatut normal;
    normal.Include(EnseignementNormal);
    const struct {
        const char* Cas;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        TypeEnsembleStatut Statuts;
        TypeDomaine Domaine;
        bool ToutesSemaines;
        std::vector<uint32_t> Cours;
    } cas[] = {
        {"weeks 5 to 25", Professeur, prof, normal, SemainesCours(5, 25), false, {c1, c2}},
        {"week 15", Professeur, prof, normal, DomaineCours({15}), false, {}},
        {"all weeks", Professeur, prof, normal, TypeDomaine(), true, {c1, c2}},
        {"both statuses", Professeur, prof, TypeEnsembleStatut(normal).Include(ConseilDeClasse),
         DomaineCours({10}), false, {c1, conseil}},
        {"a link in week 53 only", Classe, classe, normal, SemainesCours(0, 63), false, {}},
        {"the class numbered like the teacher", Classe, prof, normal, SemainesCours(1, 52), true, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(r.NumerosCoursDeLaRessource(c.Genre, c.Ressource, c.Statuts, c.Domaine, {}, c.ToutesSemaines)
                      .GetItems(),
                  c.Cours);
    }
    EXPECT_EQ(r.DomaineDeLaRessourceDansLeCours(Professeur, prof, c1, SemainesCours(0, 63)), SemainesCours(1, 10));
    EXPECT_EQ(r.EnsembleProfesseursDuCours(c1).GetItems(), std::vector<uint32_t>{prof});
}

// The courses of a resource come from an array per resource that the table keeps: after each
// change, and after each rollback, they are what the resource-course index says.
TEST(TablesCours, CoursesOfAResourceFollowChangesAndRollbacks) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiRelationCoursRessource& r = *b.XiRelationCoursRessource();
    const uint32_t dupont = CreerProfesseurCours(b, u"Dupont");
    const uint32_t martin = CreerProfesseurCours(b, u"Martin");
    const uint32_t c1 = CreerCoursEssai(b), c2 = CreerCoursEssai(b), c3 = CreerCoursEssai(b);
    const uint32_t l1 = LierCours(b, c1, Professeur, dupont, SemainesCours(1, 10));
    const uint32_t l2 = LierCours(b, c2, Professeur, dupont, SemainesCours(1, 52));
    TypeEnsembleStatut normal;
    normal.Include(EnseignementNormal);
    auto cours = [&](uint32_t AProf) {
        return r.NumerosCoursDeLaRessource(Professeur, AProf, normal, SemainesCours(5, 6), {}, false).GetItems();
    };
    using V = std::vector<uint32_t>;
    auto verifier = [&](const V& ADupont, const V& AMartin) {
        EXPECT_EQ(cours(dupont), ADupont);
        EXPECT_EQ(cours(martin), AMartin);
    };
    verifier({c1, c2}, {});

    TypeRelationCoursRessource lien = r.GetArticleExistant(l1)->Contenu();
    lien.DomaineRelation = SemainesCours(20, 30);
    r.ModifierArticle(l1, lien); // weeks
    verifier({c2}, {});
    lien.NumeroRessource = martin;
    lien.DomaineRelation = SemainesCours(1, 52);
    r.ModifierArticle(l1, lien); // resource
    verifier({c2}, {c1});
    const uint32_t l3 = LierCours(b, c3, Professeur, martin);
    verifier({c2}, {c1, c3});
    r.Supprimer(l2);
    verifier({}, {c1, c3});

    // Nested levels: the arrays read inside a level do not outlive its rollback.
    TypeTransactionBaseXi externe, interne;
    TSetupBaseXi::DebuterTransactionTables(&b, externe);
    LierCours(b, c2, Professeur, dupont);
    verifier({c2}, {c1, c3});
    TSetupBaseXi::DebuterTransactionTables(&b, interne);
    r.Supprimer(l3);
    lien.NumeroRessource = dupont;
    r.ModifierArticle(l1, lien);
    verifier({c1, c2}, {});
    TSetupBaseXi::AnnulerTransactionTables(interne);
    verifier({c2}, {c1, c3});
    // A committed inner level is undone with the level around it.
    TSetupBaseXi::DebuterTransactionTables(&b, interne);
    r.Supprimer(l3);
    TSetupBaseXi::ValiderTransactionTables(interne);
    verifier({c2}, {c1});
    TSetupBaseXi::AnnulerTransactionTables(externe);
    verifier({}, {c1, c3});

    TSetupBaseXi::DebuterTransactionTables(&b, externe);
    r.Vider();
    verifier({}, {});
    TSetupBaseXi::AnnulerTransactionTables(externe);
    verifier({}, {c1, c3});
    // A committed level leaves what it did.
    TSetupBaseXi::DebuterTransactionTables(&b, externe);
    r.Supprimer(l3);
    verifier({}, {c1});
    TSetupBaseXi::ValiderTransactionTables(externe);
    verifier({}, {c1});
    r.Vider();
    verifier({}, {});
}

TEST(TablesCours, AbsencesCancellationsAndHolidays) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    const uint32_t prof = CreerProfesseurCours(b, u"Leroy");
    const uint32_t absence = CreerAbsenceCours(b, Professeur, prof, 100, 120);
    const TXiAbsenceRessource& a = *b.XiAbsenceRessource();
    const struct {
        uint32_t Premiere, Derniere;
        bool Contient, Chevauche;
    } intervalles[] = {{105, 110, true, true},
                       {90, 100, false, true},
                       {120, 130, false, true},
                       {121, 125, false, false},
                       {100, 120, true, true}};
    for (const auto& i : intervalles) {
        SCOPED_TRACE(i.Premiere);
        EXPECT_EQ(a.AbsenceContientIntervalle(absence, i.Premiere, i.Derniere), i.Contient);
        EXPECT_EQ(a.AbsenceChevaucheIntervalle(absence, i.Premiere, i.Derniere), i.Chevauche);
    }
    const uint32_t une[] = {absence};
    EXPECT_TRUE(a.MemeMotif(une));
    EXPECT_FALSE(a.MemeMotif({}));

    // Cancelled in weeks 3 and 4 for the absence and in week 4 by hand.
    TXiAnnulationCours& t = *b.XiAnnulationCours();
    const uint32_t cours = CreerCoursEssai(b);
    TypeAnnulationCours parAbsence{0, cours, cacAbsence, absence, DomaineCours({3, 4})};
    TypeAnnulationCours manuelle{0, cours, cacManuelle, 0, DomaineCours({4})};
    TypeAnnulationCours semaine53{0, cours, cacTemporaire, 0, DomaineCours({53})};
    t.CreerArticle(parAbsence);
    t.CreerArticle(manuelle);
    t.CreerArticle(semaine53);
    TypeCausesAnnulationCours causes;
    EXPECT_EQ(t.DomaineAnnuleDuCours(cours, causes.Include(cacAbsence)), DomaineCours({3, 4}));
    EXPECT_EQ(t.DomaineAnnuleDuCours(cours, TypeCausesAnnulationCours().Include(cacManuelle)), DomaineCours({4}));
    EXPECT_EQ(t.DomaineAnnuleDuCours(cours, causes.Include(cacManuelle)), DomaineCours({3, 4}));
    TypeDomaine domaineAbsences;
    TypeGenresRessource genres;
    genres.Include(Professeur);
    EXPECT_TRUE(t.AbsencesDuCoursSurDomaine(cours, DomaineCours({5}), genres, domaineAbsences).empty());
    EXPECT_EQ(t.AbsencesDuCoursSurDomaine(cours, DomaineCours({4, 5}), genres, domaineAbsences),
              std::vector<uint32_t>{absence});
    EXPECT_EQ(t.NumerosAnnulationsSurDomaine(SemainesCours(0, 63)).size(), 2u);

    // A holiday from 00:00 to 23:59 holds its last instant, not the next day.
    TXiJourFerie& f = *b.XiJourFerie();
    const double premierMai = 46143; // 1 May 2026
    TypeJourFerie jour{0, TDateTime(premierMai), TDateTime(premierMai + 1439.0 / 1440), u"Fête du travail"};
    const uint32_t ferie = f.CreerArticle(jour);
    EXPECT_TRUE(f.EstJourFerie(TDateTime(premierMai + 0.5)));
    EXPECT_FALSE(f.EstJourFerie(TDateTime(premierMai + 1)));
    EXPECT_EQ(f.NumerosJoursFeriesDansIntervalle(TDateTime(premierMai + 1439.0 / 1440), TDateTime(premierMai + 3))
                  .GetItems(),
              std::vector<uint32_t>{ferie});
    EXPECT_EQ(f.NumerosJoursFeriesDansIntervalle(TDateTime(premierMai + 1), TDateTime(premierMai + 3)).Count(), 0);

    // Substitutes.
    TXiRelationCoursSubstitut& s = *b.XiRelationCoursSubstitut();
    const uint32_t remplacement = CreerCoursEssai(b, EnseignementRemplacement);
    EXPECT_EQ(s.CoursNormalDuSubstitut(remplacement), 0u);
    EXPECT_TRUE(s.EstSubstitutSansCoursNormal(remplacement));
    EXPECT_FALSE(s.EstSubstitutSansCoursNormal(cours));
    TypeRelationCoursSubstitut lien{0, cours, remplacement, DomaineCours({4})};
    s.CreerArticle(lien);
    EXPECT_EQ(s.CoursNormalDuSubstitut(remplacement), cours);
    EXPECT_FALSE(s.EstSubstitutSansCoursNormal(remplacement));
}

TEST(TablesCours, GuardiansByLegalRank) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiRelationEleveResponsable& r = *b.XiRelationEleveResponsable();
    const uint32_t eleve = CreerEleveCours(b, u"Bernard");
    std::vector<uint32_t> responsables, relations;
    for (uint32_t rang : {2u, 0u, 1u}) {
        responsables.push_back(CreerResponsableCours(b, Format(u"Rang %d", rang)));
        TypeRelationEleveResponsable l;
        r.InitialiserArticle(&l);
        EXPECT_EQ(l.ResponsableLegal, 0u);
        l.NumeroEleve = eleve;
        l.NumeroResponsable = responsables.back();
        l.ResponsableLegal = rang;
        relations.push_back(r.CreerArticle(l));
    }
    EXPECT_EQ(r.ChercherRelationDeRangLegal(eleve, 0), 0u);
    EXPECT_EQ(r.ResponsableLegal(eleve, 0), 0u);
    EXPECT_EQ(r.ResponsableLegal1(eleve), responsables[2]);
    EXPECT_EQ(r.ResponsableLegal2(eleve), responsables[0]);
    EXPECT_EQ(r.NumerosRelationsDeLEleve(eleve), (std::vector<uint32_t>{relations[1], relations[2], relations[0]}));
    EXPECT_EQ(r.NumerosResponsablesLegauxDeLEleve(eleve, 3), (std::vector<uint32_t>{responsables[2], responsables[0]}));
    EXPECT_TRUE(r.AvecDeuxResponsablesLegaux(eleve));

    // A rank taken once per pupil; rank 0 as often as wanted.
    const uint32_t autre = CreerResponsableCours(b, u"Autre");
    TypeRelationEleveResponsable l;
    r.InitialiserArticle(&l);
    l.NumeroEleve = eleve;
    l.NumeroResponsable = autre;
    l.ResponsableLegal = 1;
    EXPECT_THROW(r.CreerArticle(l), EExceptionCreationImpossible);
    l.ResponsableLegal = 0;
    EXPECT_NO_THROW(r.CreerArticle(l));
    EXPECT_EQ(b.XiResponsable()->ChercherParIdPrv(IdPrvNonAttribue), 0u);
}

TEST(TablesCours, AvailabilitiesSimulationsAndWeekArrays) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    TXiDisponibilite& d = *b.XiDisponibilite();
    const uint32_t prof = CreerProfesseurCours(b, u"Moreau");
    uint32_t classe = 0;
    while (classe < prof) classe = CreerClasseCours(b, Format(u"C%d", classe));
    ASSERT_EQ(classe, prof); // the class numbered like the teacher
    TypeDisponibilite dure{0, GA_Professeur, prof, 3, 5, GD_IndisponibiliteDure, SemainesCours(1, 10)};
    TypeDisponibilite voeu{0, GA_Professeur, prof, 3, 5, GD_Voeu, SemainesCours(1, 10)};
    TypeDisponibilite deLaClasse{0, GA_Classe, classe, 3, 5, GD_IndisponibiliteDure, SemainesCours(1, 10)};
    const uint32_t nDure = d.CreerArticle(dure);
    d.CreerArticle(voeu);
    d.CreerArticle(deLaClasse);
    EXPECT_EQ(d.NumerosDisponibilitesDeLArticleSurDomaine(prof, GA_Professeur, DomaineCours({10, 11})).size(), 2u);
    EXPECT_TRUE(d.NumerosDisponibilitesDeLArticleSurDomaine(prof, GA_Professeur, DomaineCours({11, 12})).empty());
    EXPECT_EQ(d.NumerosDisponibilitesDeGenreSurDomaine(prof, GA_Professeur, GD_IndisponibiliteDure,
                                                       SemainesCours(1, 52)),
              std::vector<uint32_t>{nDure});

    TXiSimulation& s = *b.XiSimulation();
    const uint32_t autreProf = CreerProfesseurCours(b, u"Petit");
    TypeSimulation premiere{0, u"Essai", prof};
    TypeSimulation ailleurs{0, u"Essai", autreProf};
    TypeSimulation casse{0, u"ESSAI", prof};
    s.CreerArticle(premiere);
    EXPECT_NO_THROW(s.CreerArticle(ailleurs));
    EXPECT_THROW(s.CreerArticle(casse), EExceptionCreationImpossible);

    const struct {
        TypeGenreRessource Genre;
        TypeGenreRessourceEx Ex;
    } genres[] = {{Professeur, ProfesseurEx}, {Groupe, GroupeEx},   {Classe, ClasseEx},
                  {PartieDivision, PartieEx}, {Salle, SalleEx},     {TypeGenreRessource(5), InvalideEx}};
    for (const auto& g : genres) EXPECT_EQ(GenreRessourceExDeGenreRessource(g.Genre), g.Ex);

    TypeModificationRessource m{};
    EXPECT_TRUE(m.SetDateModification(52, TDateTime(10)));
    EXPECT_EQ(m.DateModification(52).Valeur, 10);
    for (uint32_t semaine : {0u, 53u, 100u}) {
        EXPECT_FALSE(m.SetDateModification(semaine, TDateTime(20)));
        EXPECT_EQ(m.DateModification(semaine).Valeur, 0);
    }
}

TEST(TablesCours, TheIdentityCardCountsCoursesAndCouncilsByStatus) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TBaseXiTlx& b = *base;
    CreerCoursEssai(b);
    CreerCoursEssai(b, ConseilDeClasse);
    CreerCoursEssai(b, EnseignementAnnule);
    TypeCours pere = CoursEssai(b);
    pere.Parente = CoursPere;
    const uint32_t p = b.XiCours()->CreerArticle(pere);
    for (int32_t i = 0; i < 2; ++i) {
        TypeCours fils = CoursEssai(b);
        fils.Parente = CoursFils;
        fils.NumeroCoursPere = p;
        b.XiCours()->CreerArticle(fils);
    }
    TCarteIdentiteBaseBrv carte;
    carte.RemplirDepuisBase(base.get(), u"", true);
    EXPECT_EQ(carte.Comptes[CCI_Cours], 2u);
    EXPECT_EQ(carte.Comptes[CCI_Conseils], 1u);
}

} // namespace
