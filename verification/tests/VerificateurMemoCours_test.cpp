// The course memos verified over a base with its services: their weeks within their course's,
// no memo on a council or father course, and one non-empty label per memo of a course.

#include "verification/tables/VerificateurMemoCours.h"
#include "verification/tests/BaseServicesEssai.h"

#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MemoCours.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TBaseMemosEssai : TBaseServicesEssai {
    TXiMemoCours* Memos() const { return Base()->XiMemoCours(); }
    // A course over weeks 1 to 10.
    uint32_t Cours(TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple) {
        TypeCours c{};
        Base()->XiCours()->RemplirArticleDefaut(c);
        c.Ident = Base()->XiCours()->ProchainIdent();
        c.StatutCours = AStatut;
        c.Parente = AParente;
        c.DomaineCours = Semaines(1, 10);
        return Base()->XiCours()->CreerArticleSansControle(c);
    }
    uint32_t Memo(uint32_t ACours, const String& ALibelle, const TypeDomaine& ADomaine) {
        const uint32_t n = Memos()->CreerArticleSansControle(TypeMemoCours{Memos()->ProchainIdent(), ALibelle, ACours, ADomaine});
        EXPECT_NE(n, 0u);
        return n;
    }
    static TypeDomaine Semaines(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        d.AjouterIntervalle(ADe, AA);
        return d;
    }
    String Verifier(bool ACorriger) { return TBaseServicesEssai::Verifier<TVerificateurMemoCours>(Memos(), ACorriger); }
};

String Numero(uint32_t N) { return IntToStr(int32_t(N)); }

} // namespace

// One memo per case beside a sound one of the same course: reported check-only without a byte
// written, then deleted; the sound one stays.
TEST(VerificateurMemoCours, EachFaultyMemoIsReportedThenDeleted) {
    struct Cas {
        const char* Nom;
        TypeStatutCours Statut;
        TypeParenteCours Parente;
        String Libelle;
        TypeDomaine Domaine;
        std::function<String(uint32_t, uint32_t)> Message; // memo, course
    };
    const std::vector<Cas> cas = {
        {"no week", EnseignementNormal, CoursSimple, u"Sortie", CDomaineVide,
         [](uint32_t n, uint32_t) { return u"Domaine du Mémo " + Numero(n) + u" vide "; }},
        {"a week the course lacks", EnseignementNormal, CoursSimple, u"Sortie", TBaseMemosEssai::Semaines(10, 11),
         [](uint32_t n, uint32_t c) { return u"Domaine du Mémo " + Numero(n) + u" incompatible avec le cours " + Numero(c); }},
        {"a council course", ConseilDeClasse, CoursSimple, u"Sortie", TBaseMemosEssai::Semaines(2, 3),
         [](uint32_t n, uint32_t) { return u"Mémo sur cours de type conseil de classe " + Numero(n); }},
        {"a father course", EnseignementNormal, CoursPere, u"Sortie", TBaseMemosEssai::Semaines(2, 3),
         [](uint32_t n, uint32_t) { return u"Mémo sur cours père " + Numero(n); }},
        {"a blank label", EnseignementNormal, CoursSimple, u" \t ", TBaseMemosEssai::Semaines(2, 3),
         [](uint32_t, uint32_t c) { return u"Un mémos sur le cours " + Numero(c) + u" a un libellé vide"; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseMemosEssai b;
        const uint32_t cours = b.Cours(c.Statut, c.Parente);
        const bool coursSain = c.Statut == EnseignementNormal && c.Parente == CoursSimple;
        const uint32_t sain = coursSain ? b.Memo(cours, u"Rappel", TBaseMemosEssai::Semaines(1, 1)) : 0;
        const uint32_t n = b.Memo(cours, c.Libelle, c.Domaine);
        const String message = c.Message(n, cours);
        const std::string octets = b.OctetsFichier();
        EXPECT_EQ(ToUtf8(b.Verifier(false)), ToUtf8(message));
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        EXPECT_EQ(ToUtf8(SansSuppressionsLieesEssai(b.Verifier(true))), ToUtf8(message + u"\r\nSuppression article effectuée"));
        EXPECT_FALSE(b.Memos()->Existe(n));
        if (sain) {
            EXPECT_TRUE(b.Memos()->Existe(sain));
        }
        EXPECT_EQ(ToUtf8(b.Verifier(false)), "");
    }
}

// Labels equal once trimmed make duplicates: the first verified goes, the other then passes.
// Two blank labels: the first goes as a duplicate, the second then for its blank label.
TEST(VerificateurMemoCours, MemosOfACourseWithTheSameLabelAreDeletedUntilOneIsLeft) {
    TBaseMemosEssai b;
    const uint32_t cours = b.Cours();
    const uint32_t a = b.Memo(cours, u"Devoir", TBaseMemosEssai::Semaines(1, 1));
    const uint32_t c = b.Memo(cours, u" Devoir ", TBaseMemosEssai::Semaines(2, 2));
    const uint32_t vide1 = b.Memo(cours, u"", TBaseMemosEssai::Semaines(3, 3));
    const uint32_t vide2 = b.Memo(cours, u" ", TBaseMemosEssai::Semaines(4, 4));
    const String C = Numero(cours);
    const String plusieurs = u"Plusieurs mémos sur le cours " + C + u" avec le libellés : ";
    EXPECT_EQ(ToUtf8(b.Verifier(false)), ToUtf8(plusieurs + u"Devoir\r\n" + plusieurs + u" Devoir \r\n" + plusieurs +
                                                u"\r\n" + plusieurs + u" "));
    EXPECT_EQ(ToUtf8(SansSuppressionsLieesEssai(b.Verifier(true))),
              ToUtf8(plusieurs + u"Devoir\r\nSuppression article effectuée\r\n" + plusieurs +
                     u"\r\nSuppression article effectuée\r\nUn mémos sur le cours " + C +
                     u" a un libellé vide\r\nSuppression article effectuée"));
    EXPECT_FALSE(b.Memos()->Existe(a));
    EXPECT_TRUE(b.Memos()->Existe(c));
    EXPECT_FALSE(b.Memos()->Existe(vide1));
    EXPECT_FALSE(b.Memos()->Existe(vide2));
}
