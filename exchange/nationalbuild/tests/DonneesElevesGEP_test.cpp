// The pupil run over a mirror filled by the test: what a pupil of the files becomes under each
// mode, its class, subjects, guardians and links, the report; the update of a base already
// imported; the identifiers-only run; the refused size replacement.

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieresEleves.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "declarations/studentlife/ServicesSessionsRencontre.h"
#include "exchange/nationalbuild/tests/ElevesGEPEssai.h"
#include "queries/eleves/RequetesEleve.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "users/tests/FichierUtilisateursEssai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Modes = TypeModesRecuperationGEP;

TEST(DonneesElevesGEP, AnImportMakesPupilsInTheirClassWithSubjectsGuardiansAndLinks) {
    TBaseElevesGEPEssai B;
    TBaseXiBrv* b = B.Base();
    const double debut = b->ParametresAnnee()->PremiereDate();
    const uint32_t lea = B.EleveGEP(u"DURAND", u"Léa", 40000, [](auto& e) { e.IdPrv = 123456; });
    B.MatiereDeEleveGEP(lea, 1);
    B.EleveGEP(u"PARTI", u"Jean", 40200, [&](auto& e) { e.DateSortieEtablissement = TDateTime(debut - 10); });
    const uint32_t paul = B.ResponsableGEP(u"DURAND", u"Paul", u"1 rue A", [](auto& r) {
        r.Ville = u"LYON";
        r.Departement = u"69";
    });
    const uint32_t anne = B.ResponsableGEP(u"DURAND", u"Anne", u"1 rue A");
    B.Lien(lea, paul, 1);
    B.Lien(lea, anne, 2);

    EXPECT_EQ(B.Executer({MRG_ImporterEleves, MRG_MettreAJourEleves}, {}, {u"MARTIN Tom", u"hors liste"}, 0),
              u"1 élève extrait a été importé.\r\nAucun élève n'a été mis à jour.\r\n1 élève(s) en échec :\r\n"
              u"   MARTIN Tom");
    EXPECT_FALSE(b->EnTransaction());
    const uint32_t eleve = B.EleveDe(lea);
    ASSERT_NE(eleve, 0u);
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 1u) << "a pupil gone before the year is not made";
    const TypeEleve e = B.Eleve(eleve);
    EXPECT_TRUE(e.EstExtrait);
    EXPECT_EQ(e.IdPrv, 123456u) << "a pupil made takes the files' identifier as it comes";
    EXPECT_EQ(e.NomDivisionGEP, u"3A");
    EXPECT_EQ(e.NumeroDefautEtablissementBase, B.Principal);
    EXPECT_EQ(B.Coordonnees(e.NumeroCoordonnees).Adresse1, u"1 rue DURAND");
    EXPECT_EQ(B.Coordonnees(e.NumeroCoordonnees).Email, u"Léa@ecole.fr");
    EXPECT_TRUE(b->RequetesEleve()->ClassesDeLEleveSurLAnnee(eleve).Contains(B.Classe));
    EXPECT_EQ(b->XiRelationMatiereEleve()->NumerosMatieresDeLEleve(eleve, IA_EnCours, 0), std::vector<uint32_t>{B.Maths});

    const uint32_t pere = B.Legal(eleve, 1), mere = B.Legal(eleve, 2);
    ASSERT_NE(pere, 0u);
    ASSERT_NE(mere, 0u);
    EXPECT_EQ(B.Responsable(pere).Prenoms, u"Paul");
    EXPECT_EQ(B.Responsable(mere).Prenoms, u"Anne");
    EXPECT_TRUE(B.Responsable(pere).EstExtrait);
    EXPECT_NE(b->XiResponsable()->NumeroVilleDuResponsable(pere), 0u) << "the town of its texts";
    EXPECT_EQ(b->XiResponsable()->GetTelephoneFixe(pere), u"0102030405");
    TXiRelationEleveResponsable* relations = b->XiRelationEleveResponsable();
    const TypeRelationEleveResponsable r1 =
        relations->GetArticleExistant(relations->ChercherRelationDeRangLegal(eleve, 1))->Contenu();
    const TypeRelationEleveResponsable r2 =
        relations->GetArticleExistant(relations->ChercherRelationDeRangLegal(eleve, 2))->Contenu();
    EXPECT_TRUE(r1.DestinataireInfosEleve && r1.DestinataireInfosRencontre);
    EXPECT_FALSE(r2.DestinataireInfosEleve || r2.DestinataireInfosRencontre) << "same address, no civility";

    // Run again over the same files: the pupil is only linked, nothing is made twice.
    EXPECT_EQ(B.Executer({MRG_ImporterEleves}), u"Aucun élève n'a été importé.");
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiResponsable()->NombreArticles(), 2u);
    EXPECT_TRUE(B.Eleve(eleve).EstExtrait) << "a run that extracted nobody leaves the marks";
}

// The search of a pupil of the files: by identity, then (updating) by name and three first names.
TEST(DonneesElevesGEP, TheModeDecidesWhatAPupilOfTheFilesBecomes) {
    const struct {
        Modes Mode;
        uint32_t Eleves;
        bool TomNeLe40100;
        const char16_t* Rapport;
    } cas[] = {
        // Importing only, the looser search does not run: the pupil born another day is made anew.
        {{MRG_ImporterEleves}, 3, false, u"2 élèves extraits ont été importés."},
        {{MRG_ImporterEleves, MRG_MettreAJourEleves},
         2,
         true,
         u"1 élève extrait a été importé.\r\n1 élève extrait a été mis à jour."},
        // Updating only, a pupil not found is neither made nor linked.
        {{MRG_MettreAJourEleves}, 1, true, u"1 élève extrait a été mis à jour."},
    };
    for (const auto& k : cas) {
        TBaseElevesGEPEssai B;
        uint32_t tom = 0;
        B.Service<IServiceEleve>()->Creer(u"MARTIN", u"Tom", TDateTime(30000), tom);
        const uint32_t leaGEP = B.EleveGEP(u"DURAND", u"Léa", 40000);
        const uint32_t tomGEP = B.EleveGEP(u"MARTIN", u"Tom", 40100);
        const String rapport = B.Executer(k.Mode);
        EXPECT_EQ(rapport, k.Rapport) << ToUtf8(rapport);
        EXPECT_EQ(B.Base()->XiEleve()->NombreArticles(), k.Eleves) << ToUtf8(rapport);
        EXPECT_EQ(double(B.Eleve(tom).InfoNaissance.Date) == 40100, k.TomNeLe40100) << ToUtf8(rapport);
        EXPECT_EQ(B.EleveDe(tomGEP) == tom, k.TomNeLe40100) << ToUtf8(rapport);
        EXPECT_EQ(B.EleveDe(leaGEP) != 0, k.Mode.Contains(MRG_ImporterEleves)) << ToUtf8(rapport);
    }
}

// A twin arriving the year her sister left: same name and birth date, the first word of her first
// names her sister's, her own national number. She is a new pupil; her sister stays as she was.
TEST(DonneesElevesGEP, ATwinIsNotHerSisterWhoLeft) {
    for (const Modes mode : {Modes{MRG_ImporterEleves, MRG_MettreAJourEleves}, Modes{MRG_ImporterEleves}}) {
        TBaseElevesGEPEssai B;
        uint32_t soeur = 0;
        B.Service<IServiceEleve>()->Creer(u"DURAND", u"Léa", TDateTime(40000), soeur);
        B.Service<IServiceEleve>()->ModifierNumeroNational(soeur, u"NAT1");
        const uint32_t jumelleGEP =
            B.EleveGEP(u"DURAND", u"Léa Marie", 40000, [](auto& e) { e.NumeroNational = u"NAT2"; });
        B.Executer(mode);
        const uint32_t jumelle = B.EleveDe(jumelleGEP);
        EXPECT_NE(jumelle, 0u);
        EXPECT_NE(jumelle, soeur);
        EXPECT_EQ(B.Eleve(soeur).Prenom, u"Léa");
        EXPECT_EQ(B.Eleve(soeur).NumeroNational, u"NAT1");
        EXPECT_EQ(B.Base()->XiEleve()->NombreArticles(), 2u);
    }
}

// A base imported from the files: Léa (guardians Paul and Anne at one address) and Tom (guardian
// Luc), a meeting of Léa with Paul tomorrow; the mirror then changed as new files change it.
struct TFamilleEssai : TBaseElevesGEPEssai {
    TFamilleEssai() {
        TBaseXiBrv* b = Base();
        LeaGEP = EleveGEP(u"DURAND", u"Léa", 40000, [](auto& e) {
            e.NumeroNational = u"NAT1";
            e.IdPrv = 5;
        });
        MatiereDeEleveGEP(LeaGEP, 1);
        TomGEP = EleveGEP(u"MARTIN", u"Tom", 40100);
        PaulGEP = ResponsableGEP(u"DURAND", u"Paul", u"1 rue A", [](auto& r) { r.IdPrv = 70; });
        AnneGEP = ResponsableGEP(u"DURAND", u"Anne", u"1 rue A");
        LucGEP = ResponsableGEP(u"MARTIN", u"Luc", u"2 rue B", [](auto& r) { r.IdPrv = 77; });
        LienLeaPaul = Lien(LeaGEP, PaulGEP, 1);
        LienLeaAnne = Lien(LeaGEP, AnneGEP, 2);
        Lien(TomGEP, LucGEP, 1);
        Executer({MRG_ImporterEleves, MRG_MettreAJourEleves});
        Lea = EleveDe(LeaGEP);
        Tom = EleveDe(TomGEP);
        Paul = Legal(Lea, 1);
        Anne = Legal(Lea, 2);
        Luc = Legal(Tom, 1);

        const uint32_t periode = Ligne<TypePeriodeCalendrier>(b->XiPeriodeCalendrier(), [](auto& p) { p.Libelle = u"S1"; });
        uint32_t professeur = 0, session = 0, lien = 0;
        Service<IServiceProfesseur>()->Creer(u"PROF", u"Marie", professeur);
        Service<IServiceSessionRencontre>()->Creer(u"Demain", TDateTime(std::floor(double(Date())) + 1), 1020, 120, 10,
                                                   periode, false, false, GCMR_LaPlusEnseignee, GCCR_Toutes, session);
        Service<IServiceRencontre>()->Creer(session, Lea, professeur, Rencontre);
        Service<IServiceRelationRencontreResponsable>()->Creer(Rencontre, Paul, lien);
    }
    std::vector<uint32_t> ResponsablesDeLaRencontre() const {
        return Base()->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(Rencontre);
    }
    uint32_t LeaGEP = 0, TomGEP = 0, PaulGEP = 0, AnneGEP = 0, LucGEP = 0, LienLeaPaul = 0, LienLeaAnne = 0;
    uint32_t Lea = 0, Tom = 0, Paul = 0, Anne = 0, Luc = 0, Rencontre = 0;
};

TEST(DonneesElevesGEP, AnUpdateTakesWhatTheFilesChanged) {
    using F = TFamilleEssai;
    const auto eleveGEP = [](F& B, uint32_t N, std::function<void(TypeEleveGEP&)> AChanger) {
        F::Changer<TypeEleveGEP>(B.Base()->XiEleveGEP(), N, AChanger);
    };
    const auto responsableGEP = [](F& B, uint32_t N, std::function<void(TypeResponsableGEP&)> AChanger) {
        F::Changer<TypeResponsableGEP>(B.Base()->XiResponsableGEP(), N, AChanger);
    };
    const auto rang = [](F& B, uint32_t ALien, uint32_t ARang) {
        F::Changer<TypeRelationEleveGEPResponsableGEP>(B.Base()->XiRelationEleveGEPResponsableGEP(), ALien,
                                                       [&](auto& l) { l.ResponsableLegal = ARang; });
    };
    const struct {
        const char* Cas;
        std::function<void(F&)> Changer;
        TypeOptionsChampsVidesGEP Options;
        const char16_t* Rapport;
        std::function<void(F&)> Verifier;
    } cas[] = {
        {"changed names",
         [&](F& B) {
             eleveGEP(B, B.LeaGEP, [](auto& e) {
                 e.Nom = u"DURAND-PETIT"; // found by her national number
                 e.IdPrv = 100000;
             });
         },
         {},
         u"1 élève extrait a été mis à jour.",
         [](F& B) {
             EXPECT_EQ(B.Eleve(B.Lea).Nom, u"DURAND-PETIT");
             EXPECT_EQ(B.Eleve(B.Lea).IdPrv, 5u) << "an identifier of 100000 or more is not stored";
             EXPECT_TRUE(B.Eleve(B.Lea).EstExtrait);
             EXPECT_FALSE(B.Eleve(B.Tom).EstExtrait) << "written without change: not counted";
         }},
        {"a pupil gone",
         [&](F& B) {
             eleveGEP(B, B.TomGEP, [](auto& e) { e.ATraiter = false; });
             eleveGEP(B, B.LeaGEP, [](auto& e) { e.Prenom2 = u"Marie"; }); // a run that extracts someone
         },
         {},
         u"1 élève extrait a été mis à jour.",
         [](F& B) {
             ASSERT_TRUE(B.Base()->XiEleve()->Existe(B.Tom)) << "pupils are never deleted";
             EXPECT_FALSE(B.Eleve(B.Tom).EstExtrait);
             EXPECT_EQ(B.Legal(B.Tom, 1), B.Luc);
         }},
        {"an IdPrv taken over",
         [&](F& B) {
             responsableGEP(B, B.LucGEP, [](auto& r) { r.IdPrv = IdPrvNonAttribue; });
             const uint32_t marc =
                 B.ResponsableGEP(u"NOUVEAU", u"Marc", u"3 rue C", [](auto& r) { r.IdPrv = 77; });
             B.Lien(B.TomGEP, marc, 2);
         },
         {},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) {
             const uint32_t marc = B.ResponsableNomme(u"NOUVEAU", u"Marc");
             ASSERT_NE(marc, 0u);
             EXPECT_EQ(B.Responsable(marc).IdPrv, 77u);
             EXPECT_EQ(B.Responsable(B.Luc).IdPrv, IdPrvNonAttribue) << "the former holder lets it go";
             EXPECT_EQ(B.Legal(B.Tom, 2), marc);
             EXPECT_TRUE(B.Eleve(B.Tom).EstExtrait);
         }},
        {"legal guardians swapped",
         [&](F& B) {
             rang(B, B.LienLeaPaul, 2);
             rang(B, B.LienLeaAnne, 1);
         },
         {},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) {
             EXPECT_EQ(B.Legal(B.Lea, 1), B.Anne);
             EXPECT_EQ(B.Legal(B.Lea, 2), B.Paul);
             EXPECT_EQ(B.ResponsablesDeLaRencontre(), std::vector<uint32_t>{B.Paul}) << "still his pupil's";
             EXPECT_TRUE(B.Eleve(B.Lea).EstExtrait);
         }},
        {"a legal guardian replaced, his meetings handed over",
         [&](F& B) {
             const uint32_t marc = B.ResponsableGEP(u"DUPONT", u"Marc", u"9 rue D");
             F::Changer<TypeRelationEleveGEPResponsableGEP>(B.Base()->XiRelationEleveGEPResponsableGEP(),
                                                            B.LienLeaPaul,
                                                            [&](auto& l) { l.NumeroResponsableGEP = marc; });
         },
         {},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) {
             const uint32_t marc = B.ResponsableNomme(u"DUPONT", u"Marc");
             ASSERT_NE(marc, 0u);
             EXPECT_EQ(B.Legal(B.Lea, 1), marc);
             EXPECT_EQ(B.Legal(B.Lea, 2), B.Anne);
             EXPECT_EQ(B.ResponsablesDeLaRencontre(), std::vector<uint32_t>{marc});
             EXPECT_FALSE(B.Base()->XiResponsable()->Existe(B.Paul)) << "left without pupil";
         }},
        {"the father gone, the mother at his rank: their joint meeting is hers alone",
         [&](F& B) {
             uint32_t lien = 0;
             B.Service<IServiceRelationRencontreResponsable>()->Creer(B.Rencontre, B.Anne, lien);
             B.Base()->XiRelationEleveGEPResponsableGEP()->Supprimer(B.LienLeaPaul);
             rang(B, B.LienLeaAnne, 1);
         },
         {},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) {
             EXPECT_EQ(B.Legal(B.Lea, 1), B.Anne);
             EXPECT_EQ(B.Legal(B.Lea, 2), 0u);
             EXPECT_EQ(B.ResponsablesDeLaRencontre(), std::vector<uint32_t>{B.Anne});
             EXPECT_FALSE(B.Base()->XiResponsable()->Existe(B.Paul)) << "left without pupil";
         }},
        {"a pupil moved to another division",
         [&](F& B) {
             uint32_t classe = 0;
             B.Service<IServiceClasse>()->Creer(u"3B", false, classe);
             const uint32_t division = B.Division(u"3B", B.Principal);
             eleveGEP(B, B.LeaGEP, [&](auto& e) { e.NumeroDivision = division; });
         },
         {},
         u"1 élève extrait a été mis à jour.",
         [](F& B) {
             TBaseXiBrv* b = B.Base();
             const uint32_t classe3B = b->XiClasse()->ChercherParNom(u"3B");
             const TypeEnsembleCardinal classes =
                 b->RequetesEleve()->ClassesDeLEleveALaDate(B.Lea, b->ParametresAnnee()->DerniereDate());
             EXPECT_EQ(classes.Count(), 1);
             EXPECT_TRUE(classes.Contains(classe3B));
             EXPECT_EQ(B.Eleve(B.Lea).NomDivisionGEP, u"3B");
         }},
        {"empty telephones without the option",
         [&](F& B) { responsableGEP(B, B.PaulGEP, [](auto& r) { r.Telephone.clear(); }); },
         {},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) { EXPECT_EQ(B.Base()->XiResponsable()->GetTelephoneFixe(B.Paul), u"0102030405"); }},
        {"empty telephones with the option",
         [&](F& B) { responsableGEP(B, B.PaulGEP, [](auto& r) { r.Telephone.clear(); }); },
         {OCV_Telephones, OCV_EmailEtPortable},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) {
             EXPECT_EQ(B.Base()->XiResponsable()->GetTelephoneFixe(B.Paul), u"");
             EXPECT_TRUE(B.Eleve(B.Lea).EstExtrait) << "the pupils of a guardian changed";
         }},
        {"new subjects keep the other years' options",
         [&](F& B) {
             uint32_t ancienne = 0;
             B.Service<IServiceRelationMatiereEleve>()->Creer(B.Maths, B.Lea, 1, IA_Precedente, Obligatoire, ancienne);
             for (const uint32_t r : B.Base()->XiRelationMatiereEleveGEP()->TousLesNumeros())
                 F::Changer<TypeRelationMatiereEleveGEP>(B.Base()->XiRelationMatiereEleveGEP(), r,
                                                         [](auto& x) { x.ModaliteDElection = Facultative; });
         },
         {},
         u"1 élève extrait a été mis à jour.",
         [](F& B) {
             TXiRelationMatiereEleve* relations = B.Base()->XiRelationMatiereEleve();
             const std::vector<uint32_t> actuelles = relations->RelationsMatieresDeLEleve(B.Lea, IA_EnCours, 0);
             ASSERT_EQ(actuelles.size(), 1u);
             EXPECT_EQ(relations->GetArticleExistant(actuelles[0])->Contenu().ModaliteDElection, Facultative);
             EXPECT_EQ(relations->NumerosMatieresDeLEleve(B.Lea, IA_Precedente, 0), std::vector<uint32_t>{B.Maths});
         }},
        {"a guardian the base writes with a straight apostrophe, the files with a typographic one",
         [&](F& B) {
             F::Changer<TypeResponsable>(B.Base()->XiResponsable(), B.Anne, [](auto& r) { r.Nom = u"D'URAND"; });
             responsableGEP(B, B.AnneGEP, [](auto& r) { r.Nom = u"D\u2019URAND"; });
             // Another family whose name sorts between the two spellings.
             TypeCoordonnees vide{};
             uint32_t yvoire = 0;
             B.Service<IServiceResponsable>()->CreerAvecInfosCompletAuthDefaut(
                 u"D\u2019YVOIRE", u"Jean", 0, 0, 0, IdPrvNonAttribue, false, false, 0, 0, 0, 0, vide, yvoire);
         },
         {},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) {
             EXPECT_EQ(B.Legal(B.Lea, 2), B.Anne) << "found through her pupil";
             EXPECT_EQ(B.Base()->XiResponsable()->NumerosResponsablesParNomEtPrenoms(u"D\u2019URAND", u"Anne", true),
                       std::vector<uint32_t>{B.Anne})
                 << "no second guardian";
             EXPECT_EQ(B.Responsable(B.Anne).Nom, u"D'URAND");
         }},
        {"two mirror guardians of one base guardian update it once",
         [&](F& B) {
             const uint32_t civilite =
                 F::Ligne<TypeCivilite>(B.Base()->XiCivilite(), [](auto& c) { c.Nom = u"Dr"; });
             const uint32_t autre = B.ResponsableGEP(u"DURAND", u"Paul", u"1 rue A", [&](auto& r) {
                 r.NumeroCivilite = civilite; // found as the father of his pupil
                 r.Telephone = u"0999999999";
             });
             B.Lien(B.LeaGEP, autre, 0);
         },
         {},
         u"Aucun élève n'a été mis à jour.",
         [](F& B) {
             EXPECT_EQ(B.Base()->XiResponsable()->NombreArticles(), 3u);
             EXPECT_EQ(B.Base()->XiResponsable()->GetTelephoneFixe(B.Paul), u"0102030405");
         }},
    };
    for (const auto& k : cas) {
        F B;
        ASSERT_NE(B.Paul, 0u);
        ASSERT_EQ(B.ResponsablesDeLaRencontre(), std::vector<uint32_t>{B.Paul});
        k.Changer(B);
        const String rapport = B.Executer({MRG_MettreAJourEleves}, k.Options);
        EXPECT_EQ(rapport, k.Rapport) << k.Cas << ": " << ToUtf8(rapport);
        SCOPED_TRACE(k.Cas);
        k.Verifier(B);
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}

TEST(DonneesElevesGEP, IdentifiersOnlyRefreshesIdentifiersAndNothingElse) {
    TFamilleEssai B;
    TBaseXiBrv* b = B.Base();
    uint32_t seul = 0;
    TypeCoordonnees vide{};
    B.Service<IServiceResponsable>()->CreerAvecInfosCompletAuthDefaut(u"SEUL", u"Sans", 0, 0, 0, IdPrvNonAttribue,
                                                                      false, false, 0, 0, 0, 0, vide, seul);
    using F = TFamilleEssai;
    F::Changer<TypeEleveGEP>(b->XiEleveGEP(), B.LeaGEP, [](auto& e) {
        e.IdPrv = 9;
        e.IdentSconet = 4242;
        e.Prenom2 = u"Marie"; // not an identifier: stays
    });
    F::Changer<TypeResponsableGEP>(b->XiResponsableGEP(), B.PaulGEP, [](auto& r) {
        r.IdPrv = 71;
        r.Telephone = u"0600000000";
    });
    F::Changer<TypeRelationEleveGEPResponsableGEP>(b->XiRelationEleveGEPResponsableGEP(), B.LienLeaPaul,
                                                   [](auto& l) { l.ResponsableLegal = 2; });
    B.ResponsableGEP(u"INCONNU", u"Max", u"5 rue E");
    const uint32_t responsables = b->XiResponsable()->NombreArticles();

    EXPECT_EQ(B.Executer({MRG_IdentifiantsSeuls}), u"");
    EXPECT_EQ(B.Eleve(B.Lea).IdPrv, 9u);
    EXPECT_EQ(B.Eleve(B.Lea).IdentSconet, 4242u);
    EXPECT_EQ(B.Eleve(B.Lea).Prenom2, u"");
    EXPECT_EQ(B.Responsable(B.Paul).IdPrv, 71u);
    EXPECT_EQ(b->XiResponsable()->GetTelephoneFixe(B.Paul), u"0102030405");
    EXPECT_EQ(b->XiResponsable()->NombreArticles(), responsables) << "none made, none deleted";
    EXPECT_TRUE(b->XiResponsable()->Existe(seul));
    EXPECT_EQ(B.Legal(B.Lea, 1), B.Paul) << "the links are not touched";
}

TEST(DonneesElevesGEP, TheSizeReplacementQuestionDecidesTheRun) {
    for (const bool oui : {false, true}) {
        TBaseElevesGEPEssai B;
        TBaseXiBrv* b = B.Base();
        b->ParametresConfiguration()->SetGestionParEleves(false);
        B.EleveGEP(u"DURAND", u"Léa", 40000);
        essai_fichier_utilisateurs::TMessagesEssai messages;
        messages.Reponse = oui ? cReponseMessageSimpleOui : 7;
        TRecuperationGEP& r = RecuperationGEP();
        const TRecuperationGEP avant = r;
        r.Mode = {MRG_ImporterEleves};
        EXPECT_EQ(RecupererElevesSIECLE(b, {B.Principal}, {}, -1, {}), !oui);
        EXPECT_FALSE(r.EtablissementsATraiter.has_value());
        r = avant;
        ASSERT_FALSE(messages.Messages.empty());
        EXPECT_EQ(messages.Messages.front(), u"Confirmez-vous le remplacement des effectifs saisis des classes, "
                                             u"groupes et parties de classe par ceux de SIECLE ?");
        EXPECT_EQ(b->ParametresConfiguration()->Valeurs().GestionParEleves, oui);
        EXPECT_EQ(b->XiEleve()->NombreArticles(), oui ? 1u : 0u);
        if (oui) EXPECT_EQ(messages.Messages.back(), u"1 élève extrait a été importé.");
        else EXPECT_EQ(messages.Messages.size(), 1u) << "no report";
    }
}

} // namespace

TEST(DonneesElevesGEP, ABaseWithoutTheServicesIsRefusedBeforeAnyChange) {
    TBasePersonnesEssai B; // the people's services only
    TBaseXiBrv* b = B.Base();
    TBaseMiroirsEssai::Ligne<TypeEleveGEP>(b->XiEleveGEP(), [](auto& e) {
        e.Nom = u"DURAND";
        e.ATraiter = true;
    });
    TRecuperationGEP& r = RecuperationGEP();
    const TRecuperationGEP avant = r;
    r.Mode = {MRG_ImporterEleves};
    try {
        RecupererElevesGEP(b, {});
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(u"La base n'offre pas le service"), String::npos) << ToUtf8(e.Message());
    }
    r = avant;
    EXPECT_EQ(b->XiEleve()->NombreArticles(), 0u);
}
