// The course-resource links' verifier over courses, classes, parts and groups written straight to
// the tables: check-only reports the exact messages and changes nothing; correcting deletes or
// mends the links as each rule says.

#include "foundation/rtl/Format.h"
#include "services/structure/tests/GroupesEssai.h"
#include "verification/tables/VerificateurRelationCoursRessource.h"
#include "verification/tests/BaseServicesEssai.h"

#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// Calendar periods of weeks 1 to 4, 5 to 8 and 9 to 52, a teacher, a class with a part, and two courses
// on weeks 1 to 8 each with the teacher.
struct TLiensCoursVerifiesEssai : TBaseGroupesEssai {
    TLiensCoursVerifiesEssai() {
        Periode(1, 4);
        Periode(5, 8);
        Periode(9, 52);
        Prof = NouveauProfesseur(u"MARTIN");
        Classe5A = NouvelleClasse(u"5A");
        Partie = NouvellePartie(NouvellePartition(Classe5A, u"P"), u"G1");
        Cours1 = NouveauCoursPlace(Semaines(1, 8));
        Cours2 = NouveauCoursPlace(Semaines(1, 8));
        LienProf = Lier(Cours1, Prof, Professeur, Semaines(1, 8));
        Lier(Cours2, Prof, Professeur, Semaines(1, 8));
    }
    void Periode(uint32_t ADebut, uint32_t AFin) {
        TypePeriodeCalendrier p{};
        Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = u"P" + IntToStr(ADebut);
        p.DomainePeriode = Semaines(ADebut, AFin);
        Base()->XiPeriodeCalendrier()->CreerArticle(p);
    }
    String Verifier(bool ACorriger) {
        return VerifierTableEssai<TVerificateurRelationCoursRessource>(Base(), Base()->XiRelationCoursRessource(),
                                                                       ACorriger, Couple.Net->NomFichier());
    }
    static String Standard(const String& ATexte, uint32_t ALien) {
        return ATexte + u" (Table TXiRelationCoursRessource ArticleNumero " + IntToStr(ALien) + u")";
    }
    // A father course on weeks 1 to 8 and its child; the child's number.
    uint32_t CoursFils() {
        const uint32_t pere = NouveauCoursPlace(Semaines(1, 8));
        const uint32_t fils = NouveauCoursPlace(Semaines(1, 8));
        TypeCours c = Cours(pere);
        c.Parente = CoursPere;
        Base()->XiCours()->ModifierArticle(pere, c);
        c = Cours(fils);
        c.Parente = ::CoursFils;
        c.NumeroCoursPere = pere;
        Base()->XiCours()->ModifierArticle(fils, c);
        return fils;
    }
    bool Existe(uint32_t ALien) const { return Base()->XiRelationCoursRessource()->Existe(ALien); }

    uint32_t Prof = 0, Classe5A = 0, Partie = 0, Cours1 = 0, Cours2 = 0, LienProf = 0;
};

TEST(VerificateurRelationCoursRessource, ACleanBaseGivesNothing) {
    TLiensCoursVerifiesEssai f;
    EXPECT_EQ(f.Verifier(false), u"");
    EXPECT_EQ(f.Verifier(true), u"");
}

using TCasLiensCours = std::pair<const char*, std::function<void(TLiensCoursVerifiesEssai&)>>;

TEST(VerificateurRelationCoursRessource, EachDamageIsReportedAndRepaired) {
    using F = TLiensCoursVerifiesEssai;
    const std::vector<TCasLiensCours> cas = {
        {"a part and its class over disjoint weeks pass; over a common week the part's link goes",
         [](F& f) {
             f.Lier(f.Cours1, f.Classe5A, Classe, F::Semaines(1, 4));
             const uint32_t partie = f.Lier(f.Cours1, f.Partie, PartieDivision, F::Semaines(5, 8));
             EXPECT_EQ(f.Verifier(false), u"");
             TypeRelationCoursRessource l = f.Lien(partie);
             l.DomaineRelation = F::Semaines(1, 8);
             f.Base()->XiRelationCoursRessource()->ModifierArticle(partie, l);
             const String message =
                 F::Standard(u"Le cours contient en même temps une partie de classe et sa classe", partie);
             EXPECT_EQ(f.Verifier(false), message);
             EXPECT_TRUE(f.Existe(partie)) << "check-only changes nothing";
             EXPECT_EQ(f.Verifier(true), message + u"\r\nSuppression article effectuée");
             EXPECT_FALSE(f.Existe(partie));
         }},
        {"a class-council course is not checked for its part and class",
         [](F& f) {
             const uint32_t conseil = f.NouveauCoursPlace(F::Semaines(1, 8), ConseilDeClasse);
             f.Lier(conseil, f.Classe5A, Classe, F::Semaines(1, 8));
             f.Lier(conseil, f.Partie, PartieDivision, F::Semaines(1, 8));
         }},
        {"a link beyond the course's potential weeks is cut down to them",
         [](F& f) {
             TypeRelationCoursRessource l = f.Lien(f.LienProf);
             l.DomaineRelation = F::Semaines(1, 10);
             f.Base()->XiRelationCoursRessource()->ModifierArticle(f.LienProf, l);
             const String periode = F::Standard(u"DomaineRelation pas sur une période complète", f.LienProf);
             const String message = F::Standard(u"DomaineRelation dépasse le domaine potentiel", f.LienProf);
             EXPECT_EQ(f.Verifier(false), periode + u"\r\n" + message);
             // Widened to the periods it touches, then cut down to the potential weeks.
             EXPECT_EQ(f.Verifier(true), periode + u"\r\nModification article effectuée\r\n" + message +
                                             u"\r\nModification article effectuée");
             EXPECT_TRUE(f.Lien(f.LienProf).DomaineRelation == F::Semaines(1, 8));
         }},
        {"of two groups sharing a part in one course, the first link goes",
         [](F& f) {
             const uint32_t gr1 = f.NouveauGroupe(u"GR1"), gr2 = f.NouveauGroupe(u"GR2");
             f.Composer(gr1, f.Partie, PartieDivision);
             f.Composer(gr2, f.Partie, PartieDivision);
             f.Lier(f.Cours2, f.Partie, PartieDivision, F::Semaines(1, 8));
             const uint32_t l1 = f.Lier(f.Cours2, gr1, Groupe, F::Semaines(1, 8));
             const uint32_t l2 = f.Lier(f.Cours2, gr2, Groupe, F::Semaines(1, 8));
             const String commun = u"Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours";
             EXPECT_EQ(f.Verifier(false), F::Standard(commun, l1) + u"\r\n" + F::Standard(commun, l2));
             EXPECT_EQ(f.Verifier(true), F::Standard(commun, l1) + u"\r\nSuppression article effectuée");
             EXPECT_FALSE(f.Existe(l1));
             EXPECT_TRUE(f.Existe(l2));
         }},
        {"a group without all its components in the course goes",
         [](F& f) {
             const uint32_t groupe = f.NouveauGroupe(u"GR");
             f.Composer(groupe, f.Partie, PartieDivision);
             const uint32_t lien = f.Lier(f.Cours2, groupe, Groupe, F::Semaines(1, 8));
             const String message = F::Standard(u"Le cours contient un groupe mais pas toutes ses composantes", lien);
             EXPECT_EQ(f.Verifier(false), message);
             EXPECT_EQ(f.Verifier(true), message + u"\r\nSuppression article effectuée");
             EXPECT_FALSE(f.Existe(lien));
         }},
        {"a group whose part is covered by the part's class passes",
         [](F& f) {
             const uint32_t groupe = f.NouveauGroupe(u"GR");
             f.Composer(groupe, f.Partie, PartieDivision);
             f.Lier(f.Cours2, groupe, Groupe, F::Semaines(1, 8));
             f.Lier(f.Cours2, f.Classe5A, Classe, F::Semaines(1, 8));
         }},
        {"a child course's link loses its own weighting",
         [](F& f) {
             const uint32_t fils = f.CoursFils();
             TypeRelationCoursRessource l = f.ModeleLien(fils, f.Prof, Professeur, F::Semaines(1, 8));
             l.NumeroPonderation = f.Base()->XiPonderation()->NumeroPonderationStandard();
             const uint32_t lien = f.Base()->XiRelationCoursRessource()->CreerArticle(l);
             const String message = F::Standard(u"Une relation cours d'un cours fils ne peut pas porter des précisions "
                                                u"d'alternance et de pondérations",
                                                lien);
             EXPECT_EQ(f.Verifier(false), message);
             EXPECT_EQ(f.Verifier(true), message + u"\r\nModification article effectuée");
             EXPECT_EQ(f.Lien(lien).NumeroPonderation, 0u);
         }},
        {"a fortnight child's partial link, beside its sibling of the other fortnight, goes",
         [](F& f) {
             const uint32_t fils = f.CoursFils();
             TypeCours c = f.Cours(fils);
             c.Periode = SemaineA;
             f.Base()->XiCours()->ModifierArticle(fils, c);
             TypeCours frere = c;
             frere.Ident = 0;
             frere.Periode = SemaineB;
             f.Base()->XiCours()->CreerArticle(frere);
             const uint32_t lien = f.Lier(fils, f.Prof, Professeur, F::Semaines(1, 4));
             const String bug = F::Standard(
                 Format(u"Cours fils %u (père %u) avec ressource partielle (%s pour cours %s) dûe à bug 11241", fils,
                        c.NumeroCoursPere, F::Semaines(1, 4).ToString(), c.DomainePotentiel.ToString()),
                 lien);
             EXPECT_EQ(f.Verifier(false),
                       bug + u"\r\n" + F::Standard(u"Cours père ou fils avec ressources partielles", lien));
             EXPECT_EQ(f.Verifier(true), bug + u"\r\nSuppression article effectuée");
             EXPECT_FALSE(f.Existe(lien));
         }},
        {"a teacher of one occurrence twice in a course loses the later link",
         [](F& f) {
             const uint32_t double_ = f.Lier(f.Cours1, f.Prof, Professeur, F::Semaines(1, 8));
             const String message = u"Doublons (Table TXiRelationCoursRessource)";
             EXPECT_EQ(f.Verifier(false), message);
             EXPECT_EQ(f.Verifier(true), message + u"\r\nSuppression article effectuée\r\n" +
                                             SuppressionLieeEssaiW("TXiRelationCoursRessource", std::max(double_, f.LienProf)));
             EXPECT_FALSE(f.Existe(std::max(double_, f.LienProf)));
             EXPECT_TRUE(f.Existe(std::min(double_, f.LienProf)));
         }},
        {"a teacher of two occurrences may be twice in a course",
         [](F& f) {
             TypeProfesseur p;
             f.Base()->XiProfesseur()->LireArticle(f.Prof, p);
             p.NombreDOccurences = 2;
             f.Base()->XiProfesseur()->ModifierArticle(f.Prof, p);
             f.Lier(f.Cours1, f.Prof, Professeur, F::Semaines(1, 8));
         }},
    };
    for (const auto& [nom, verifier] : cas) {
        SCOPED_TRACE(nom);
        F f;
        verifier(f);
        EXPECT_EQ(f.Verifier(false), u"") << "repaired";
    }
}

// A child course's link over part of its weeks needs the course split; without a course service
// the correction is refused once and the link's check ends there.
TEST(VerificateurRelationCoursRessource, APartialLinkOfAChildCourseIsCorrectedOnceAtMost) {
    TLiensCoursVerifiesEssai f;
    const uint32_t lien = f.Lier(f.CoursFils(), f.Prof, Professeur, TLiensCoursVerifiesEssai::Semaines(1, 4));
    const String message = TLiensCoursVerifiesEssai::Standard(u"Cours père ou fils avec ressources partielles", lien);
    EXPECT_EQ(f.Verifier(false), message);
    EXPECT_EQ(f.Verifier(true), message + u"\r\nEXCEPTION SUR CORRECTION VÉRIFICATEUR : Service non recensé "
                                          u"{CAB25FC5-075B-4D99-B885-4C9F9277C09A}");
    EXPECT_TRUE(f.Lien(lien).DomaineRelation == TLiensCoursVerifiesEssai::Semaines(1, 4));
}

// The table rule alone, as the class operation runs it, with its summary.
TEST(VerificateurRelationCoursRessource, TheDuplicatesOperationCorrectsTheTableAlone) {
    TLiensCoursVerifiesEssai f;
    const uint32_t double_ = f.Lier(f.Cours1, f.Prof, Professeur, TLiensCoursVerifiesEssai::Semaines(1, 8));
    ComPtr<IErreur> mere;
    TVerificateurRelationCoursRessource::VerifierDoublonsRelationsCoursRessource(f.Base(), mere);
    ASSERT_TRUE(mere);
    EXPECT_EQ(TexteResultats(mere.get(), true, u"\r\n"),
              u"RÉSUMÉ CORRECTIONS\r\nDoublons (Table TXiRelationCoursRessource)\r\nSuppression article effectuée\r\n" +
                  SuppressionLieeEssaiW("TXiRelationCoursRessource", double_));
    EXPECT_FALSE(f.Existe(double_));
}

} // namespace
