// The links between homework and teaching services verified over a base with its services: each
// damage reported by a check that leaves the file as it was, then repaired by a correcting run
// through the assessment services, the repair journaled; the sub-service move on a served base
// reaches a logged-in client as one commit.

#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/tables/VerificateurRelationDevoirService.h"
#include "verification/tests/BaseServicesEssai.h"
#include "verification/tests/VerificationServeurEssai.h"

#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificationUnitaire.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "foundation/rtl/Format.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <functional>
#include <gtest/gtest.h>

namespace essai_verificateur_relation_devoir_service {

// The day homework is given, inside the school year the pupil spends in his class.
constexpr double JourDevoir = 45600;

// A school with one class, a pupil in it all year, a teacher and a subject, on base fixture TB.
template <class TB>
struct TEcoleDevoirs {
    explicit TEcoleDevoirs(TB& AB) : B(AB) {
        TBaseXiBrv* b = B.Base();
        Classe = NouvelleClasse(u"6A");
        B.template Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        TypeRelationRessourceEleve membre{0, TypeGenreRessource::Classe, Classe, Eleve, TDateTime(45537),
                                          TDateTime(45842)};
        b->XiRelationRessourceEleve()->CreerArticle(membre);
        B.template Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", Professeur);
        TypeMatiere m{};
        b->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = m.Libelle = u"MA";
        Matiere = b->XiMatiere()->CreerArticle(m);
        T1 = b->XiPeriodeNotation()->GetPeriodeOfficielle(PremierTrimestre);
        T2 = b->XiPeriodeNotation()->GetPeriodeOfficielle(SecondTrimestre);
    }
    uint32_t NouvelleClasse(const String& ANom) {
        uint32_t n = 0;
        B.template Service<IServiceClasse>()->Creer(ANom, false, n);
        return n;
    }
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe = 0) {
        TypeService s{};
        B.Base()->XiService()->RemplirArticleDefaut(s);
        s.NumeroMatiere = Matiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = Professeur;
        uint32_t n = 0;
        B.template Service<IServiceService>()->Creer(s, {}, n);
        return n;
    }
    // A sub-service of a new sub-subject, made before any homework is on the service.
    uint32_t SousService(uint32_t AService) {
        uint32_t sousMatiere = 0, n = 0;
        B.template Service<IServiceSousMatiere>()->Creer(Matiere, u"Oral", sousMatiere);
        B.template Service<IServiceService>()->CreerSousService(AService, sousMatiere, 256, false, false, Professeur, n);
        return n;
    }
    // A group made of the class.
    uint32_t Groupe() {
        TBaseXiBrv* b = B.Base();
        TypeGroupe g{};
        b->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = u"G1";
        g.CreeDansTlx = true;
        const uint32_t groupe = b->XiGroupe()->CreerArticle(g);
        TypeRelationGroupeComposante r{};
        b->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
        r.NumeroGroupe = groupe;
        r.NumeroComposante = Classe;
        r.GenreComposante = TypeGenreRessource::Classe;
        b->XiRelationGroupeComposante()->CreerArticle(r);
        return groupe;
    }
    // Homework of the service, marked for the pupil.
    uint32_t Devoir(uint32_t AService) {
        TBaseXiBrv* b = B.Base();
        TypeDevoir d{};
        b->XiDevoir()->RemplirArticleDefaut(d);
        d.NumeroService = AService;
        d.DateDevoir = TDateTime(JourDevoir);
        const uint32_t devoir = b->XiDevoir()->CreerArticle(d);
        TypeNoteDEleve n{};
        b->XiNoteDEleve()->RemplirArticleDefaut(n);
        n.NumeroDevoir = devoir;
        n.NumeroEleve = Eleve;
        b->XiNoteDEleve()->CreerArticle(n);
        return devoir;
    }
    uint32_t Lien(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire = 0) {
        TXiRelationDevoirService* t = B.Base()->XiRelationDevoirService();
        TypeRelationDevoirService r{};
        t->RemplirArticleDefaut(r);
        r.NumeroDevoir = ADevoir;
        r.NumeroService = AService;
        r.NumeroPeriodeNotationPrincipale = APrincipale;
        r.NumeroPeriodeNotationSecondaire = ASecondaire;
        return t->CreerArticle(r);
    }
    // The service's marking-period setting for the period, written past the checks.
    void Activer(uint32_t APeriode, uint32_t AService, bool AActive) {
        TXiRelationPeriodeNotationService* t = B.Base()->XiRelationPeriodeNotationService();
        const uint32_t n = t->NumeroDeRelation(APeriode, AService);
        ASSERT_NE(n, 0u);
        B.template Abimer<TypeRelationPeriodeNotationService>(
            t, n, [&](TypeRelationPeriodeNotationService& A) { A.PeriodeActive = AActive; });
    }
    void SansReglage(uint32_t APeriode, uint32_t AService) {
        TXiRelationPeriodeNotationService* t = B.Base()->XiRelationPeriodeNotationService();
        B.template Service<IServiceRelationPeriodeNotationService>()->Supprimer(t->NumeroDeRelation(APeriode, AService));
    }
    static String Standard(const String& ATexte, uint32_t ANumero) {
        return Format(u"%s (Table TXiRelationDevoirService ArticleNumero %d)", ATexte, ANumero);
    }
    // What a check says of a link with a broken reference, which the rules then leave alone.
    static String ReferenceCassee(uint32_t ANumero) {
        return Format(u"---------------------------\r\nTABLE TXiRelationDevoirService\r\n---------------------------"
                      u"\r\nArticle numéro %d : Erreur de référencement\r\n\r\nTVerificateurRelationDevoirService - "
                      u"Article n°%d non vérifié à cause d'erreurs de référencements\r\n",
                      ANumero, ANumero);
    }
    void CasserPrincipale(uint32_t ALien) {
        B.template Abimer<TypeRelationDevoirService>(B.Base()->XiRelationDevoirService(), ALien,
                                                     [](TypeRelationDevoirService& A) { A.NumeroPeriodeNotationPrincipale = 9999; });
    }

    TB& B;
    uint32_t Classe = 0, Eleve = 0, Professeur = 0, Matiere = 0, T1 = 0, T2 = 0;
};

using TEcole = TEcoleDevoirs<TBaseServicesEssai>;

bool Contient(const String& ATexte, const String& AMorceau) { return ATexte.find(AMorceau) != String::npos; }

// The period setting is there and active, on any base.
bool Actif(TBaseXiBrv* ABase, uint32_t APeriode, uint32_t AService) {
    TypeRelationPeriodeNotationService r{};
    return ABase->XiRelationPeriodeNotationService()->TryLireArticle(
               ABase->XiRelationPeriodeNotationService()->NumeroDeRelation(APeriode, AService), r) &&
           r.PeriodeActive;
}

// The homework has a link to a sub-service of the service, on any base.
bool SurUnSousService(TBaseXiBrv* ABase, uint32_t ADevoir, uint32_t AService) {
    for (uint32_t s : ABase->XiService()->NumerosSousServicesEtServicesFils(AService)) {
        TypeService lu{};
        if (ABase->XiService()->TryLireArticle(s, lu) && lu.GenreService == GS_SousMatiere &&
            ABase->XiRelationDevoirService()->NumeroDeRelation(ADevoir, s) != 0)
            return true;
    }
    return false;
}

// A damaged base: what a check reports, a line the correcting run's report holds, and the
// repair seen on any base (the corrected one, the one read back from its file).
struct TAttendu {
    String Controle;
    String Correction;
    std::function<bool(TBaseXiBrv*)> Repare;
    // The homework's service follows its pupils from the check itself, so the check writes.
    bool ControleEcrit = false;
};

// A check-only run of the verifier without watching the file: its report.
String Controler(TBaseServicesEssai& B) {
    auto verificateur = TVerificateurTable::Creer<TVerificateurRelationDevoirService>(
        B.Base(), true, B.Base()->XiRelationDevoirService());
    const ComPtr<IOptionsVerification> o = CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle});
    ComPtr<IErreur> references, regles;
    TDictionnaireNumerosEnErreur enErreur;
    verificateur->VerifierReferencements(o.get(), &enErreur, references);
    verificateur->VerifierSpecifiques(o.get(), enErreur[u"TXiRelationDevoirService"], regles);
    return TexteResultats(references.get(), false, u"\r\n") + TexteResultats(regles.get(), false, u"\r\n");
}

struct TCas {
    const char* Nom;
    std::function<TAttendu(TEcole&)> Abimer;
};

const TCas Cas[] = {
    {"a link to a service none of the homework's pupils belong to is deleted",
     [](TEcole& E) {
         const uint32_t ici = E.Service(E.Classe), ailleurs = E.Service(E.NouvelleClasse(u"6B"));
         const uint32_t devoir = E.Devoir(ici);
         const uint32_t bon = E.Lien(devoir, ici, E.T1), mauvais = E.Lien(devoir, ailleurs, E.T1);
         return TAttendu{TEcole::Standard(u"NumeroService incohérent", mauvais), u"Suppression article effectuée",
                         [=](TBaseXiBrv* ABase) {
                             TXiRelationDevoirService* t = ABase->XiRelationDevoirService();
                             TypeDevoir d{};
                             return t->Existe(bon) && !t->Existe(mauvais) && ABase->XiDevoir()->TryLireArticle(devoir, d) &&
                                    d.NumeroService == ici;
                         }};
     }},
    {"an inactive principal period is made active",
     [](TEcole& E) {
         const uint32_t s = E.Service(E.Classe);
         const uint32_t lien = E.Lien(E.Devoir(s), s, E.T1);
         E.Activer(E.T1, s, false);
         return TAttendu{TEcole::Standard(u"La période notation principale n'est pas active", lien), u"",
                         [=, t1 = E.T1](TBaseXiBrv* ABase) { return Actif(ABase, t1, s); }};
     }},
    {"a principal period without setting and an inactive secondary one are reported together and both set up",
     [](TEcole& E) {
         const uint32_t s = E.Service(E.Classe);
         const uint32_t lien = E.Lien(E.Devoir(s), s, E.T1, E.T2);
         E.SansReglage(E.T1, s);
         E.Activer(E.T2, s, false);
         return TAttendu{
             TEcole::Standard(u"La période notation secondaire n'est pas active", lien) + u"\r\n" +
                 TEcole::Standard(Format(u"Il n'y a pas de RelationPeriodeNotationService pour la période principale "
                                         u"(%d) et le service (%d)",
                                         E.T1, s),
                                  lien),
             u"", [=, t1 = E.T1, t2 = E.T2](TBaseXiBrv* ABase) { return Actif(ABase, t1, s) && Actif(ABase, t2, s); }};
     }},
    {"a class's part of a group service has its periods set up on the group's service",
     [](TEcole& E) {
         const uint32_t groupe = E.Service(0, E.Groupe());
         const uint32_t partie = E.B.Base()->XiService()->NumerosServicesFils(groupe).at(0);
         const uint32_t lien = E.Lien(E.Devoir(groupe), partie, E.T1);
         E.SansReglage(E.T1, groupe);
         return TAttendu{TEcole::Standard(Format(u"Il n'y a pas de RelationPeriodeNotationService pour la période "
                                                 u"principale (%d) et le service (%d)",
                                                 E.T1, partie),
                                          lien),
                         u"", [=, t1 = E.T1](TBaseXiBrv* ABase) { return Actif(ABase, t1, groupe); }};
     }},
    {"homework on a subject service with sub-services moves to a new sub-service and the link is destroyed",
     [](TEcole& E) {
         const uint32_t s = E.Service(E.Classe);
         E.SousService(s);
         const uint32_t devoir = E.Devoir(s);
         const uint32_t lien = E.Lien(devoir, s, E.T1);
         const size_t sousMatieres = E.B.Base()->XiSousMatiere()->TousLesNumeros().size();
         const String message = u"La relation porte sur un service avec des sous-services.";
         return TAttendu{TEcole::Standard(message, lien),
                         TEcole::Standard(u"Déplacement du devoir vers un sous-service et suppression de la relation "
                                          u"effectué",
                                          lien),
                         [=](TBaseXiBrv* ABase) {
                             return ABase->XiRelationDevoirService()->NumeroDeRelation(devoir, s) == 0 &&
                                    SurUnSousService(ABase, devoir, s) &&
                                    ABase->XiSousMatiere()->TousLesNumeros().size() > sousMatieres;
                         }};
     }},
    {"homework already on one of the sub-services only loses its link to the subject service",
     [](TEcole& E) {
         const uint32_t s = E.Service(E.Classe);
         const uint32_t sous = E.SousService(s);
         const uint32_t devoir = E.Devoir(s);
         const uint32_t lien = E.Lien(devoir, s, E.T1), garde = E.Lien(devoir, sous, E.T1);
         const size_t services = E.B.Base()->XiService()->TousLesNumeros().size();
         return TAttendu{TEcole::Standard(u"La relation porte sur un service avec des sous-services.", lien),
                         TEcole::Standard(u"Déplacement du devoir vers un sous-service et suppression de la relation "
                                          u"effectué",
                                          lien),
                         [=](TBaseXiBrv* ABase) {
                             return !ABase->XiRelationDevoirService()->Existe(lien) &&
                                    ABase->XiRelationDevoirService()->Existe(garde) &&
                                    ABase->XiService()->TousLesNumeros().size() == services;
                         },
                         true};
     }},
    {"a broken principal period takes the secondary one",
     [](TEcole& E) {
         const uint32_t s = E.Service(E.Classe);
         const uint32_t lien = E.Lien(E.Devoir(s), s, E.T1, E.T2);
         E.CasserPrincipale(lien);
         return TAttendu{TEcole::ReferenceCassee(lien), TEcole::Standard(u"Modification article effectuée", lien),
                         [=, t2 = E.T2](TBaseXiBrv* ABase) {
                             TypeRelationDevoirService r{};
                             return ABase->XiRelationDevoirService()->TryLireArticle(lien, r) &&
                                    r.NumeroPeriodeNotationPrincipale == t2 && r.NumeroPeriodeNotationSecondaire == 0;
                         }};
     }},
    {"a broken principal period without secondary one takes the service's first open period",
     [](TEcole& E) {
         const uint32_t s = E.Service(E.Classe);
         const uint32_t lien = E.Lien(E.Devoir(s), s, E.T1);
         E.CasserPrincipale(lien);
         // Period 0 stands for the subject service as a whole, not for a period.
         E.SansReglage(E.T1, s);
         E.SansReglage(E.T2, s);
         TypeRelationPeriodeNotationService premier{};
         E.B.Base()->XiRelationPeriodeNotationService()->LireArticle(
             E.B.Base()->XiRelationPeriodeNotationService()->RelationsDuService(s).at(1), premier);
         return TAttendu{TEcole::ReferenceCassee(lien), TEcole::Standard(u"Modification article effectuée", lien),
                         [=, p = premier.NumeroPeriodeNotation](TBaseXiBrv* ABase) {
                             TypeRelationDevoirService r{};
                             return ABase->XiRelationDevoirService()->TryLireArticle(lien, r) &&
                                    r.NumeroPeriodeNotationPrincipale == p;
                         }};
     }},
};

class VerificateurRelationDevoirServiceCas : public ::testing::TestWithParam<TCas> {};

TEST_P(VerificateurRelationDevoirServiceCas, CheckedThenRepaired) {
    TBaseServicesEssai B;
    TEcole E(B);
    const TAttendu a = GetParam().Abimer(E);
    TXiRelationDevoirService* t = B.Base()->XiRelationDevoirService();
    EXPECT_EQ(a.ControleEcrit ? Controler(B) : B.Verifier<TVerificateurRelationDevoirService>(t, false), a.Controle);
    ASSERT_FALSE(a.Repare(B.Base())) << "damaged";

    const String rapport = B.Verifier<TVerificateurRelationDevoirService>(t, true);
    EXPECT_TRUE(Contient(rapport, a.Correction)) << ToUtf8(rapport);
    EXPECT_TRUE(a.Repare(B.Base())) << ToUtf8(rapport);
    EXPECT_EQ(B.Verifier<TVerificateurRelationDevoirService>(t, false), u"");

    auto relue = B.Relire();
    EXPECT_TRUE(a.Repare(relue->BaseXi.get())) << "replayed from the journal";
}

INSTANTIATE_TEST_SUITE_P(Cas, VerificateurRelationDevoirServiceCas, ::testing::ValuesIn(Cas),
                         [](const auto& AInfo) { return "Cas" + std::to_string(AInfo.index); });

// Homework linked to its class's service and to the class's part of a group service made of
// that class, with active periods: nothing to say, nothing to correct.
TEST(VerificateurRelationDevoirService, ACleanBaseGivesNothing) {
    TBaseServicesEssai B;
    TEcole E(B);
    const uint32_t classe = E.Service(E.Classe), groupe = E.Service(0, E.Groupe());
    E.Lien(E.Devoir(classe), classe, E.T1, E.T2);
    E.Lien(E.Devoir(groupe), B.Base()->XiService()->NumerosServicesFils(groupe).at(0), E.T1);
    TXiRelationDevoirService* t = B.Base()->XiRelationDevoirService();
    EXPECT_EQ(B.Verifier<TVerificateurRelationDevoirService>(t, false), u"");
    EXPECT_EQ(B.Verifier<TVerificateurRelationDevoirService>(t, true), u"");
}

// Homework still on an older service, linked to a class's part of a group service: with its
// pupils in the group on its date it moves to the group's service without a word, even in a
// check; with a pupil outside the group it is reported and the correction deletes the link.
TEST(VerificateurRelationDevoirService, HomeworkFollowsItsPupilsToTheGroupService) {
    TBaseServicesEssai B;
    TEcole E(B);
    TBaseXiBrv* b = B.Base();
    const uint32_t ancien = E.Service(E.Classe), groupe = E.Service(0, E.Groupe());
    const uint32_t partie = b->XiService()->NumerosServicesFils(groupe).at(0);
    const uint32_t suit = E.Devoir(ancien), reste = E.Devoir(ancien);
    E.Lien(suit, partie, E.T1);
    const uint32_t lien = E.Lien(reste, partie, E.T1);
    // A pupil of another class marked on the second homework.
    uint32_t autre = 0;
    B.Service<IServiceEleve>()->Creer(u"Petit", u"Luc", TDateTime(40000), autre);
    TypeNoteDEleve n{};
    b->XiNoteDEleve()->RemplirArticleDefaut(n);
    n.NumeroDevoir = reste;
    n.NumeroEleve = autre;
    b->XiNoteDEleve()->CreerArticle(n);

    EXPECT_EQ(Controler(B), TEcole::Standard(u"NumeroService incohérent", lien));
    EXPECT_EQ(B.Lire<TypeDevoir>(b->XiDevoir(), suit).NumeroService, groupe) << "moved by the check";
    EXPECT_EQ(B.Lire<TypeDevoir>(b->XiDevoir(), reste).NumeroService, ancien);

    B.Verifier<TVerificateurRelationDevoirService>(b->XiRelationDevoirService(), true);
    EXPECT_FALSE(b->XiRelationDevoirService()->Existe(lien));
    auto relue = B.Relire();
    EXPECT_EQ(B.Lire<TypeDevoir>(relue->BaseXi->XiDevoir(), suit).NumeroService, groupe) << "journaled";
}

// The periods' rule alone on a link whose principal period is 0 (the references would take it
// first): on a subject service without its setting of period 0, the secondary check's message
// comes with the principal's; on a sub-service, only the principal's.
TEST(VerificateurRelationDevoirService, APrincipalPeriodOfZeroIsReportedWithTheSecondary) {
    TBaseServicesEssai B;
    TEcole E(B);
    TBaseXiBrv* b = B.Base();
    const uint32_t s = E.Service(E.Classe), sous = E.SousService(s);
    E.SansReglage(0, s);
    const auto lien = [&](uint32_t AService) {
        const uint32_t n = E.Lien(E.Devoir(AService), AService, E.T1);
        B.Abimer<TypeRelationDevoirService>(b->XiRelationDevoirService(), n,
                                            [](TypeRelationDevoirService& A) { A.NumeroPeriodeNotationPrincipale = 0; });
        return n;
    };
    const uint32_t surMatiere = lien(s), surSousService = lien(sous);
    TVerificateurPeriodeNotationDeRelation regle;
    regle.Init(b, b->XiRelationDevoirService());
    ComPtr<TOptionsVerificationArticle> options(new TOptionsVerificationArticle(TypeOptionsVerification{OV_AvecMessage}));
    const auto texte = [&](uint32_t ALien) {
        String t;
        VerifierLArticleNumero(&regle, ALien, t, *options);
        return t;
    };
    const String principale = u"Il n'y a pas de RelationPeriodeNotationService pour la période principale (0) et le service (%d)";
    EXPECT_EQ(texte(surMatiere),
              TEcole::Standard(Format(u"Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (0) "
                                      u"et le service (%d)",
                                      s),
                               surMatiere) +
                  u"\r\n" + TEcole::Standard(Format(principale, s), surMatiere));
    EXPECT_EQ(texte(surSousService), TEcole::Standard(Format(principale, sous), surSousService));
}

// A broken principal period, no secondary one, and a service whose periods are all closed or
// gone: the corrector says it could not, and the link is left for another run.
TEST(VerificateurRelationDevoirService, APrincipalPeriodWithNowhereToGoIsLeft) {
    TBaseServicesEssai B;
    TEcole E(B);
    TBaseXiBrv* b = B.Base();
    const uint32_t s = E.Service(E.Classe);
    const uint32_t lien = E.Lien(E.Devoir(s), s, E.T1);
    for (uint32_t r : b->XiRelationPeriodeNotationService()->RelationsDuService(s))
        if (B.Lire<TypeRelationPeriodeNotationService>(b->XiRelationPeriodeNotationService(), r).NumeroPeriodeNotation != 0)
            B.Service<IServiceRelationPeriodeNotationService>()->Supprimer(r);
    E.CasserPrincipale(lien);
    const String rapport = B.Verifier<TVerificateurRelationDevoirService>(b->XiRelationDevoirService(), true);
    EXPECT_TRUE(Contient(rapport, TEcole::Standard(u"Modification article impossible", lien))) << ToUtf8(rapport);
    EXPECT_EQ(B.Lire<TypeRelationDevoirService>(b->XiRelationDevoirService(), lien).NumeroPeriodeNotationPrincipale, 9999u);
}

// The sub-services rule runs alone, by name, with correction, and reports under the summary.
TEST(VerificateurRelationDevoirService, TheSubServicesRuleRunsAloneByName) {
    TBaseServicesEssai B;
    TEcole E(B);
    TBaseXiBrv* b = B.Base();
    const uint32_t s = E.Service(E.Classe);
    const uint32_t sous = E.SousService(s);
    const uint32_t devoir = E.Devoir(sous);
    const uint32_t lien = E.Lien(devoir, s, E.T1), garde = E.Lien(devoir, sous, E.T1);
    const auto* operation =
        TRegistreOperationsVerificateurs::Trouver(u"TVerificateurRelationDevoirService.VerifierCoeherenceServiceDeRelation");
    ASSERT_NE(operation, nullptr);
    ComPtr<IErreur> mere;
    (*operation)(b, mere, nullptr);
    ASSERT_TRUE(mere);
    const String rapport = TexteResultats(mere.get(), false, u"\r\n");
    EXPECT_TRUE(Contient(rapport, TEcole::Standard(u"Déplacement du devoir vers un sous-service et suppression de la "
                                                   u"relation effectué",
                                                   lien)))
        << ToUtf8(rapport);
    EXPECT_FALSE(b->XiRelationDevoirService()->Existe(lien));
    EXPECT_TRUE(b->XiRelationDevoirService()->Existe(garde));
}

using namespace essai_serveur;

class VerificateurRelationDevoirServiceServeur : public TVerificationServeurEssai<> {};

// On a served base, the move of homework off a subject service with sub-services (sub-subject,
// sub-service, link) travels as one commit that a logged-in client receives and the journal
// replays.
TEST_F(VerificateurRelationDevoirServiceServeur, TheMoveToASubServiceReachesAClientAndARestart) {
    TEcoleDevoirs<TBaseVerificationServeurEssai> E(B);
    TBaseXiBrv* b = B.Base();
    const uint32_t s = E.Service(E.Classe);
    E.SousService(s);
    const uint32_t devoir = E.Devoir(s);
    E.Lien(devoir, s, E.T1);
    B.Couple.Enregistrer();

    size_t vues = 0;
    TClientServeurEssai& temoin = Temoin(vues);
    const ComPtr<IErreur> resultat = Corriger<TVerificateurRelationDevoirService>(b->XiRelationDevoirService());
    ASSERT_TRUE(resultat);
    EXPECT_EQ(b->XiRelationDevoirService()->NumeroDeRelation(devoir, s), 0u);
    EXPECT_TRUE(SurUnSousService(b, devoir, s));

    VerifierUnCommit(temoin, vues);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("relue.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationDevoirService()->NumeroDeRelation(devoir, s), 0u);
    EXPECT_TRUE(SurUnSousService(relue->BaseXi.get(), devoir, s));
}

} // namespace essai_verificateur_relation_devoir_service
