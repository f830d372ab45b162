// The verifiers of the subjects, the families and the small lists around them over a base with
// their services: codes and labels trimmed (both suffixed alike when the pair is taken), families
// meant for nothing deleted, rows of people or classes that are gone deleted.

#include "verification/tables/VerificateurFamille.h"
#include "verification/tables/VerificateurFamilleGenerique.h"
#include "verification/tables/VerificateurHorsEquipePedagogiqueRestreinte.h"
#include "verification/tables/VerificateurMatiere.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

namespace {

struct TMatieresEssai {
    TXiMatiere* Matieres() const { return B.Base()->XiMatiere(); }
    uint32_t Matiere(const String& ACode, const String& ALibelle) {
        uint32_t n = 0;
        B.Service<IServiceMatiere>()->Creer(ALibelle, ACode, 0, 0, false, false, n);
        return n;
    }
    static String Numero(uint32_t ANumero) { return IntToStr(int32_t(ANumero)); }

    TBaseServicesEssai B;
};

} // namespace

// Code and label are trimmed together; the pair is suffixed alike while another subject holds
// it, and a subject with the same code but another label does not count.
TEST(VerificateurMatiere, CodeAndLabelAreTrimmedIntoAFreePair) {
    using Paire = std::pair<String, String>;
    const struct {
        std::vector<Paire> Autres;
        Paire Abimee, Attendue;
        bool Existe;
    } cas[] = {
        {{}, {u" MA", u"Maths"}, {u"MA", u"Maths"}, false},
        {{{u"MA", u"Maths"}}, {u"MA ", u" Maths"}, {u"MA_1", u"Maths_1"}, true},
        {{{u"MA", u"Maths"}, {u"MA_1", u"Maths_1"}}, {u" MA", u"Maths"}, {u"MA_2", u"Maths_2"}, true},
        {{{u"MA", u"Algèbre"}}, {u" MA", u"Maths"}, {u"MA", u"Maths"}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Abimee.first + u"/" + c.Abimee.second));
        TMatieresEssai e;
        for (const Paire& autre : c.Autres) e.Matiere(autre.first, autre.second);
        const uint32_t m = e.Matiere(u"PROV", u"Provisoire");
        e.B.Abimer<TypeMatiere>(e.Matieres(), m, [&](TypeMatiere& M) {
            M.Code = c.Abimee.first;
            M.Libelle = c.Abimee.second;
        });
        const String constat = c.Existe ? u"La matiere numéro " + e.Numero(m) + u" existe déjà sans espace"
                                        : u"Le code ou libellé de la matière " + e.Numero(m) + u" contient des espaces";
        EXPECT_EQ(e.B.Verifier<TVerificateurMatiere>(e.Matieres(), false), constat);
        EXPECT_EQ(e.B.Verifier<TVerificateurMatiere>(e.Matieres(), true),
                  constat + u"\r\nCorrection Code ou/et Libelle pour la matière numéro " + e.Numero(m));
        const TypeMatiere lue = e.B.Lire<TypeMatiere>(e.Matieres(), m);
        EXPECT_EQ(lue.Code, c.Attendue.first);
        EXPECT_EQ(lue.Libelle, c.Attendue.second);
    }
}

// A family is kept while it is meant for classes, pupils, subjects, teachers or rooms; one meant
// only for courses or groups, or for nothing, is deleted.
TEST(VerificateurFamille, AFamilyMeantForNoSortedKindIsDeleted) {
    TMatieresEssai e;
    TXiFamille* familles = e.B.Base()->XiFamille();
    const struct {
        String Nom;
        TypeGenresFamille Genres;
        bool Gardee;
    } cas[] = {
        {u"Cours", {FAM_Cours}, false},
        {u"Groupes", {FAM_Groupe}, false},
        {u"Rien", {}, false},
        {u"Salles", {FAM_Salle, FAM_Cours}, true},
        {u"Eleves", {FAM_Eleve}, true},
    };
    std::vector<uint32_t> numeros;
    String constat;
    for (const auto& c : cas) {
        TypeFamille f{};
        familles->RemplirArticleDefaut(f);
        f.Nom = c.Nom;
        f.GenresFamille = c.Genres;
        numeros.push_back(familles->CreerArticle(f));
        if (c.Gardee) continue;
        if (!constat.empty()) constat += u"\r\n";
        constat += u"GenreFamille incorrect pour la Famille numéro " + e.Numero(numeros.back());
    }
    EXPECT_EQ(e.B.Verifier<TVerificateurFamille>(familles, false), constat);
    e.B.Verifier<TVerificateurFamille>(familles, true);
    for (size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(familles->Existe(numeros[i]), cas[i].Gardee) << ToUtf8(cas[i].Nom);
}

// Rows naming a teacher or a class that is gone are deleted by the reference check.
TEST(VerificateurHorsEquipePedagogiqueRestreinte, RowsOfATeacherOrClassThatIsGoneAreDeleted) {
    TMatieresEssai e;
    uint32_t prof = 0, classe = 0, autre = 0;
    e.B.Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", prof);
    e.B.Service<IServiceClasse>()->Creer(u"6A", false, classe);
    e.B.Service<IServiceClasse>()->Creer(u"6B", false, autre);
    TXiHorsEquipePedagogiqueRestreinte* hors = e.B.Base()->XiHorsEquipePedagogiqueRestreinte();
    TypeHorsEquipePedagogiqueRestreinte h{};
    hors->RemplirArticleDefaut(h);
    h.NumeroProfesseur = prof;
    h.NumeroClasse = classe;
    const uint32_t garde = hors->CreerArticle(h);
    h.NumeroClasse = autre;
    const uint32_t perdu = hors->CreerArticle(h);
    e.B.Abimer<TypeHorsEquipePedagogiqueRestreinte>(hors, perdu, [](TypeHorsEquipePedagogiqueRestreinte& H) { H.NumeroClasse = 777; });
    TXiFamilleGenerique* generiques = e.B.Base()->XiFamilleGenerique();
    TypeFamilleGenerique g{};
    generiques->RemplirArticleDefaut(g);
    g.Libelle = u"Appréciations";
    g.NumeroProfesseur = prof;
    const uint32_t generique = generiques->CreerArticle(g);
    e.B.Abimer<TypeFamilleGenerique>(generiques, generique, [](TypeFamilleGenerique& G) { G.NumeroProfesseur = 888; });
    EXPECT_NE(e.B.Verifier<TVerificateurHorsEquipePedagogiqueRestreinte>(hors, false), u"");
    EXPECT_TRUE(hors->Existe(perdu));
    e.B.Verifier<TVerificateurHorsEquipePedagogiqueRestreinte>(hors, true);
    e.B.Verifier<TVerificateurFamilleGenerique>(generiques, true);
    EXPECT_FALSE(hors->Existe(perdu));
    EXPECT_TRUE(hors->Existe(garde));
    EXPECT_FALSE(generiques->Existe(generique));
}
