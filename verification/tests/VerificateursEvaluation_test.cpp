// General coefficients, marks' masks, pupils' certificate data and homework verified over a base with its
// services: each damage reported by a check that leaves the file as it was, then repaired by a
// correcting run, the repair journaled and every other row kept.

#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/tables/VerificateurCoefficientGeneral.h"
#include "verification/tables/VerificateurDevoir.h"
#include "verification/tables/VerificateurInfosBrevetEleve.h"
#include "verification/tables/VerificateurMasqueNote.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/rtl/Format.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Simulation.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace essai_verificateurs_evaluation {

struct TEcole {
    TEcole() {
        TBaseXiBrv* b = B.Base();
        B.Service<IServiceClasse>()->Creer(u"6A", false, Classe);
        TypeSimulation simulation{0, u"Essai", 0};
        Simulation = b->XiSimulation()->CreerArticle(simulation);
        for (uint32_t p : b->XiPeriodeNotation()->TousLesNumeros())
            if (p != 0 && Periode == 0) Periode = p;
        B.Service<IServiceEleve>()->Creer(u"Martin", u"Anne", TDateTime(40000), Eleve);
        B.Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", Professeur);
        TypeMatiere m{};
        b->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = m.Libelle = u"MA";
        Matiere = b->XiMatiere()->CreerArticle(m);
    }
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe) {
        TypeService s{};
        B.Base()->XiService()->RemplirArticleDefaut(s);
        s.NumeroMatiere = Matiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = Professeur;
        uint32_t n = 0;
        B.Service<IServiceService>()->Creer(s, {}, n);
        return n;
    }
    // A group of the classes.
    uint32_t Groupe(std::initializer_list<uint32_t> AClasses) {
        TBaseXiBrv* b = B.Base();
        TypeGroupe g{};
        b->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = u"G1";
        g.CreeDansTlx = true;
        const uint32_t groupe = b->XiGroupe()->CreerArticle(g);
        for (uint32_t classe : AClasses) {
            TypeRelationGroupeComposante r{};
            b->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
            r.NumeroGroupe = groupe;
            r.NumeroComposante = classe;
            r.GenreComposante = TypeGenreRessource::Classe;
            b->XiRelationGroupeComposante()->CreerArticle(r);
        }
        return groupe;
    }
    uint32_t Devoir(uint32_t AService) {
        TypeDevoir d{};
        B.Base()->XiDevoir()->RemplirArticleDefaut(d);
        d.NumeroService = AService;
        return B.Base()->XiDevoir()->CreerArticle(d);
    }
    void Lier(uint32_t ADevoir, uint32_t AService) {
        TypeRelationDevoirService r{};
        B.Base()->XiRelationDevoirService()->RemplirArticleDefaut(r);
        r.NumeroDevoir = ADevoir;
        r.NumeroService = AService;
        r.NumeroPeriodeNotationPrincipale = Periode;
        B.Base()->XiRelationDevoirService()->CreerArticle(r);
    }
    uint32_t Coefficient(uint32_t ASimulation, uint32_t AClasse, uint16_t AValeur) {
        TXiCoefficientGeneral* t = B.Base()->XiCoefficientGeneral();
        TypeCoefficientGeneral c{};
        t->RemplirArticleDefaut(c);
        // Each of its own subject, so that their keys stay apart.
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = m.Libelle = Format(u"M%d", int32_t(t->TousLesNumeros().size()));
        c.NumeroMatiere = B.Base()->XiMatiere()->CreerArticle(m);
        c.NumeroPeriodeNotation = Periode;
        c.NumeroSimulation = ASimulation;
        c.NumeroClasse = Classe;
        c.Coefficient = 256;
        const uint32_t n = t->CreerArticle(c);
        B.Abimer<TypeCoefficientGeneral>(t, n, [&](TypeCoefficientGeneral& A) {
            A.NumeroClasse = AClasse;
            A.Coefficient = AValeur;
        });
        return n;
    }
    uint32_t Masque(uint16_t AValeur) {
        TBaseXiBrv* b = B.Base();
        if (ServiceNote == 0) ServiceNote = Service(Classe, 0);
        const uint32_t devoir = Devoir(ServiceNote);
        TypeNoteDEleve n{};
        b->XiNoteDEleve()->RemplirArticleDefaut(n);
        n.NumeroDevoir = devoir;
        n.NumeroEleve = Eleve;
        TypeMasqueNote m{0, b->XiNoteDEleve()->CreerArticle(n), 0xFFFD};
        const uint32_t masque = b->XiMasqueNote()->CreerArticle(m);
        B.Abimer<TypeMasqueNote>(b->XiMasqueNote(), masque, [&](TypeMasqueNote& A) { A.Masque = AValeur; });
        return masque;
    }
    uint32_t Niveau(TypeChoixValidationCompetence AActifPour) {
        TXiNiveauDAcquisition* t = B.Base()->XiNiveauDAcquisition();
        TypeNiveauDAcquisition n{};
        t->RemplirArticleDefaut(n);
        n.Libelle = u"Maîtrise";
        n.Ordre = 900;
        n.ActifPour = AActifPour;
        return t->CreerArticle(n);
    }
    uint32_t InfosBrevet(uint32_t ANiveau) {
        TBaseXiBrv* b = B.Base();
        TypePalier p{0, u"Palier 3", u"P3", 3, u"", false, u""};
        const uint32_t palier = b->XiPalier()->CreerArticle(p);
        TypeInfosBrevetEleve i{};
        b->XiInfosBrevetEleve()->RemplirArticleDefaut(i);
        i.NumeroEleve = Eleve;
        i.NumeroPalier = palier;
        i.NumeroNiveauDAcquisitionSocle = ANiveau;
        return b->XiInfosBrevetEleve()->CreerArticle(i);
    }
    static String Standard(const String& ATexte, const char16_t* ATable, uint32_t ANumero) {
        return Format(u"%s (Table %s ArticleNumero %d)", ATexte, ATable, ANumero);
    }

    TBaseServicesEssai B;
    uint32_t Matiere = 0, Professeur = 0, ServiceNote = 0, Classe = 0, Simulation = 0, Periode = 0, Eleve = 0;
};

// A case: damages the base and says what a check reports, which verifier runs on which table,
// the rows a correction deletes and what else it must have done (on the re-read base too).
struct TAttendu {
    String Controle;
    std::function<String(TEcole&, bool)> Verifier;
    std::function<TXiClientServeur_*(TBaseXiBrv*)> Table;
    std::set<uint32_t> Supprimes;
    std::function<void(TBaseXiBrv*)> Reparation = [](TBaseXiBrv*) {};
};

template <class V, class X>
std::function<String(TEcole&, bool)> Par() {
    return [](TEcole& E, bool ACorriger) { return E.B.Verifier<V>(E.B.Base()->template GetTableDeClasse<X>(), ACorriger); };
}
template <class X>
std::function<TXiClientServeur_*(TBaseXiBrv*)> TableDe() {
    return [](TBaseXiBrv* ABase) -> TXiClientServeur_* { return ABase->template GetTableDeClasse<X>(); };
}

struct TCas {
    const char* Nom;
    std::function<TAttendu(TEcole&)> Preparer;
};

const TCas Cas[] = {
    {"coefficients: of a simulation without class kept, without class or with a reserved value deleted",
     [](TEcole& E) {
         E.Coefficient(E.Simulation, 0, 256);
         const uint32_t sansClasse = E.Coefficient(0, 0, 256);
         E.Coefficient(0, E.Classe, 0xFFFD);
         const uint32_t fffe = E.Coefficient(0, E.Classe, 0xFFFE), ffff = E.Coefficient(0, E.Classe, 0xFFFF);
         const char16_t* T = u"TXiCoefficientGeneral";
         const String valeur = u"Coefficient général avec valeur incorrecte";
         return TAttendu{TEcole::Standard(u"NumeroClasse incorrect", T, sansClasse) + u"\r\n" +
                             TEcole::Standard(valeur, T, fffe) + u"\r\n" + TEcole::Standard(valeur, T, ffff),
                         Par<TVerificateurCoefficientGeneral, TXiCoefficientGeneral>(), TableDe<TXiCoefficientGeneral>(), {sansClasse, fffe, ffff}};
     }},
    {"masks: $FFF9 and $FFFD kept, 0 deleted",
     [](TEcole& E) {
         E.Masque(0xFFF9);
         E.Masque(0xFFFD);
         const uint32_t zero = E.Masque(0);
         return TAttendu{TEcole::Standard(u"Valuer du masque incorrect", u"TXiMasqueNote", zero),
                         Par<TVerificateurMasqueNote, TXiMasqueNote>(), TableDe<TXiMasqueNote>(), {zero}};
     }},
    {"certificate data: a common-core level active only for evaluations is made active for competences",
     [](TEcole& E) {
         const uint32_t niveau = E.Niveau(TypeChoixValidationCompetence{tGVC_Evaluation});
         const uint32_t infos = E.InfosBrevet(niveau);
         return TAttendu{
             TEcole::Standard(Format(u"NiveauDAcquisition (%d) non actif pour une compétence (InfosBrevetEleve = %d)",
                                     niveau, infos),
                              u"TXiInfosBrevetEleve", infos),
             Par<TVerificateurInfosBrevetEleve, TXiInfosBrevetEleve>(), TableDe<TXiInfosBrevetEleve>(), {}, [niveau](TBaseXiBrv* ABase) {
                 EXPECT_EQ(ABase->XiNiveauDAcquisition()->ActifPourDuNiveau(niveau),
                           (TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Competence}));
             }};
     }},
    {"homework: the missing link to a child service of a service without class is created in the principal "
     "period of the child's class; a homework linked to its class's service passes",
     [](TEcole& E) {
         uint32_t b = 0, c = 0;
         E.B.Service<IServiceClasse>()->Creer(u"6B", false, b);
         E.B.Service<IServiceClasse>()->Creer(u"6C", false, c);
         E.B.Service<IServiceClasse>()->ModifierGenreNotation(c, TypeGenreNotation::Semestrielle);
         const uint32_t g = E.Service(0, E.Groupe({E.Classe, b, c}));
         const std::vector<uint32_t> fils = E.B.Base()->XiService()->NumerosServicesFils(g);
         EXPECT_EQ(fils.size(), 3u);
         const uint32_t devoir = E.Devoir(g);
         std::vector<uint32_t> sansLien;
         for (uint32_t f : fils) {
             const TypeService s = E.B.Lire<TypeService>(E.B.Base()->XiService(), f);
             if (s.NumeroClasse == c)
                 sansLien.push_back(f);
             else
                 E.Lier(devoir, f);
         }
         EXPECT_EQ(sansLien.size(), 1u);
         const uint32_t classe = E.Service(E.Classe, 0);
         E.Lier(E.Devoir(classe), classe);
         const String manquantes = TEcole::Standard(u"1 RelationsDevoirService manquantes", u"TXiDevoir", devoir);
         // The rule stands twice in the verifier: a check reports the homework twice.
         return TAttendu{manquantes + u"\r\n" + manquantes, Par<TVerificateurDevoir, TXiDevoir>(), TableDe<TXiDevoir>(),
                         {}, [devoir, f = sansLien.at(0)](TBaseXiBrv* ABase) {
                             TXiRelationDevoirService* liens = ABase->XiRelationDevoirService();
                             const uint32_t lien = liens->NumeroDeRelation(devoir, f);
                             ASSERT_NE(lien, 0u);
                             TypeRelationDevoirService r{};
                             liens->LireArticle(lien, r);
                             EXPECT_EQ(r.NumeroPeriodeNotationPrincipale,
                                       ABase->XiPeriodeNotation()->GetPeriodeOfficielle(PremierSemestre));
                             EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, 0u);
                         }};
     }},
};

class VerificateursEvaluation : public ::testing::TestWithParam<TCas> {};

TEST_P(VerificateursEvaluation, CheckedThenRepaired) {
    TEcole E;
    TAttendu a = GetParam().Preparer(E);
    TXiClientServeur_* t = a.Table(E.B.Base());
    const std::vector<uint32_t> avant = t->TousLesNumeros();
    const std::string octets = E.B.OctetsFichier();
    EXPECT_EQ(a.Verifier(E, false), a.Controle);
    EXPECT_EQ(E.B.OctetsFichier(), octets) << "a check leaves the file as it was";

    const String rapport = a.Verifier(E, true);
    EXPECT_FALSE(rapport.empty());
    for (uint32_t n : avant) EXPECT_EQ(t->Existe(n), !a.Supprimes.count(n)) << "row " << n;
    a.Reparation(E.B.Base());
    EXPECT_EQ(a.Verifier(E, false), u"");

    auto relue = E.B.Relire();
    a.Reparation(relue->BaseXi.get());
    TXiClientServeur_* table = a.Table(relue->BaseXi.get());
    ASSERT_NE(table, nullptr);
    for (uint32_t n : avant) EXPECT_EQ(table->Existe(n), !a.Supprimes.count(n)) << "row " << n << " re-read";
}

INSTANTIATE_TEST_SUITE_P(Cas, VerificateursEvaluation, ::testing::ValuesIn(Cas),
                         [](const auto& AInfo) { return "Cas" + std::to_string(AInfo.index); });

} // namespace essai_verificateurs_evaluation

namespace essai_verificateurs_evaluation {

// The rule run with correction on the homework given, past the references (the single-rule
// operation leaves a homework with a broken reference unchecked).
String CorrigerServiceDeDevoir(TEcole& E, std::initializer_list<uint32_t> ADevoirs) {
    TVerificateurServiceDeDevoir regle;
    regle.Init(E.B.Base(), E.B.Base()->XiDevoir());
    ComPtr<TOptionsVerificationArticle> options(
        new TOptionsVerificationArticle(TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage}));
    String texte;
    for (uint32_t d : ADevoirs) {
        options->SetArretDemande(false);
        VerifierLArticleNumero(&regle, d, texte, *options);
    }
    return texte;
}

bool Contient(const String& ATexte, const String& AMorceau) { return ATexte.find(AMorceau) != String::npos; }

// A homework whose service is gone goes to the first linked service whose class holds every
// pupil marked on its date (a service of another class is passed over); one without marks fits
// no service and is deleted. The move is journaled.
TEST(VerificateurServiceDeDevoir, AHomeworkWithoutItsServiceIsMovedOrDeleted) {
    TEcole E;
    TBaseXiBrv* b = E.B.Base();
    uint32_t autre = 0;
    E.B.Service<IServiceClasse>()->Creer(u"6B", false, autre);
    const uint32_t ailleurs = E.Service(autre, 0), ici = E.Service(E.Classe, 0);
    TypeRelationRessourceEleve membre{0, Classe, E.Classe, E.Eleve, TDateTime(45901), TDateTime(46206)};
    b->XiRelationRessourceEleve()->CreerArticle(membre);
    const auto devoir = [&](bool ANote) {
        const uint32_t d = E.Devoir(ici);
        E.B.Abimer<TypeDevoir>(b->XiDevoir(), d, [](TypeDevoir& A) { A.DateDevoir = TDateTime(46000); });
        E.Lier(d, ailleurs);
        E.Lier(d, ici);
        if (ANote) {
            TypeNoteDEleve n{};
            b->XiNoteDEleve()->RemplirArticleDefaut(n);
            n.NumeroDevoir = d;
            n.NumeroEleve = E.Eleve;
            b->XiNoteDEleve()->CreerArticle(n);
        }
        E.B.Abimer<TypeDevoir>(b->XiDevoir(), d, [](TypeDevoir& A) { A.NumeroService = 9999; });
        return d;
    };
    const uint32_t note = devoir(true), sansNote = devoir(false);

    EXPECT_NE(TRegistreOperationsVerificateurs::Trouver(u"TVerificateurDevoir.VerifierServiceDeDevoir"), nullptr);
    EXPECT_NE(TRegistreOperationsVerificateurs::Trouver(u"TVerificateurDevoir.VerifierRelationDevoirServiceDeDevoir"),
              nullptr);
    const String rapport = CorrigerServiceDeDevoir(E, {note, sansNote});
    EXPECT_TRUE(Contient(rapport, TEcole::Standard(u"Le champs NumeroService a été corrigé pour le devoir", u"TXiDevoir", note)))
        << ToUtf8(rapport);
    EXPECT_TRUE(Contient(rapport, TEcole::Standard(u"Suppression du devoir.", u"TXiDevoir", sansNote))) << ToUtf8(rapport);
    EXPECT_EQ(E.B.Lire<TypeDevoir>(b->XiDevoir(), note).NumeroService, ici);
    EXPECT_FALSE(b->XiDevoir()->Existe(sansNote));

    auto relue = E.B.Relire();
    TypeDevoir d{};
    ASSERT_TRUE(relue->BaseXi->XiDevoir()->TryLireArticle(note, d));
    EXPECT_EQ(d.NumeroService, ici) << "replayed from the journal";
    EXPECT_FALSE(relue->BaseXi->XiDevoir()->Existe(sansNote));
}

// A level that may not be modified refuses the activation: the loop ends on the refusal's line,
// the level and the certificate data stay as they were.
TEST(VerificateurInfosBrevetEleve, AFixedLevelEndsTheCorrectionOnTheRefusal) {
    TEcole E;
    TXiNiveauDAcquisition* niveaux = E.B.Base()->XiNiveauDAcquisition();
    const uint32_t niveau = E.Niveau(TypeChoixValidationCompetence{tGVC_Evaluation});
    E.B.Abimer<TypeNiveauDAcquisition>(niveaux, niveau, [](TypeNiveauDAcquisition& A) { A.Modifiable = false; });
    const uint32_t infos = E.InfosBrevet(niveau);
    const String rapport = E.B.Verifier<TVerificateurInfosBrevetEleve>(E.B.Base()->XiInfosBrevetEleve(), true);
    EXPECT_TRUE(Contient(rapport, u"EXCEPTION SUR CORRECTION VÉRIFICATEUR : ")) << ToUtf8(rapport);
    EXPECT_EQ(niveaux->ActifPourDuNiveau(niveau), TypeChoixValidationCompetence{tGVC_Evaluation});
    EXPECT_TRUE(E.B.Base()->XiInfosBrevetEleve()->Existe(infos));
}

} // namespace essai_verificateurs_evaluation
