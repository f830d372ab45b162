// Matching an incoming pupil with a pupil of the base: each criterion, the order in which they
// are tried, ambiguity and names differing by case, accents and apostrophes.

#include "queries/eleves/RequetesEleve.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/people/TableBrv_Eleve.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using R = TRequetesEleve;

struct ModeleEleve {
    const char16_t* Nom;
    const char16_t* Prenom;
    double Naissance;
    std::function<void(TypeEleve&)> Plus = nullptr;
};

class Correspondance : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
        const std::pair<const char*, ModeleEleve> existants[] = {
            {"A", {u"Alpha", u"Ann", 1000, [](TypeEleve& e) { e.NumeroNational = u"NAT1"; }}},
            {"B", {u"Beta", u"Bob", 1001, [](TypeEleve& e) { e.IdentSconet = 7, e.NumeroDefautEtablissementBase = 1; }}},
            {"S1", {u"Sigma", u"Sam", 1002, [](TypeEleve& e) { e.IdentSconet = 9, e.NumeroDefautEtablissementBase = 1; }}},
            {"S2", {u"Sigma", u"Sue", 1003, [](TypeEleve& e) { e.IdentSconet = 9, e.NumeroDefautEtablissementBase = 1; }}},
            {"Z", {u"Zeta", u"Zoe", 1004}},
            {"D", {u"Delta", u"Dan", 1005, [](TypeEleve& e) { e.NumeroDansEtablissement = u"E42"; }}},
            {"T", {u"Tau", u"Tim", 0, [](TypeEleve& e) { e.Prenom2 = u"Xavier"; }}},
            {"U", {u"Upsilon", u"Ugo", 0}},
            {"O", {u"Omega", u"Oli", 1009}},
            {"H", {u"Hélène", u"Ida", 1010}},
            {"E", {u"Epsilon", u"Eva", 1012}},
            {"JM", {u"Jota", u"Jean Marc", 1011}},
            {"JP", {u"Jota", u"Jean Paul", 1011}},
            {"K", {u"Kappa", u"", 1030}},
            {"DA", {u"D'Artagnan", u"Charles", 1040}},
            {"LH", {u"L’Hermite", u"Léa", 1041}},
            {"LA", {u"L’Abbé", u"Luc", 1042}},
            {"LE", {u"L’Épine", u"Ève", 1043}},
        };
        for (const auto& [nom, modele] : existants) N[nom] = B->XiEleve()->CreerArticleSansControle(Eleve(modele));
        N[""] = 0;
    }
    TypeEleve Eleve(const ModeleEleve& M) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Ident = B->XiEleve()->ProchainIdent();
        e.Nom = M.Nom;
        e.Prenom = M.Prenom;
        e.InfoNaissance.Date = M.Naissance;
        if (M.Plus) M.Plus(e);
        return e;
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    std::map<std::string, uint32_t> N;
};

TEST_F(Correspondance, CriteriaAndAmbiguity) {
    struct Cas {
        ModeleEleve Entrant;
        uint16_t Criteres;
        bool AccepterAmbigu;
        const char* Attendu; // "" for none
    } cas[] = {
        // IdentSconet, unambiguous, wins over the national number.
        {{u"Beta", u"Bob", 1001, [](TypeEleve& e) { e.NumeroNational = u"NAT1", e.IdentSconet = 7, e.NumeroDefautEtablissementBase = 1; }},
         R::CorrNumeroNational | R::CorrIdentSconet, false, "B"},
        {{u"Beta", u"Bob", 1001, [](TypeEleve& e) { e.NumeroNational = u"NAT1", e.IdentSconet = 7, e.NumeroDefautEtablissementBase = 1; }},
         R::CorrNumeroNational, false, "A"},
        {{u"Alpha", u"Ann", 1000}, R::CorrNumeroNational, false, ""},
        {{u"Alpha", u"Ann", 1000}, 0, true, ""},
        // Two pupils share the IdentSconet: nothing, and the looser criteria do not run...
        {{u"Zeta", u"Zoe", 1004, [](TypeEleve& e) { e.IdentSconet = 9, e.NumeroDefautEtablissementBase = 1; }},
         R::CorrIdentSconet | R::CorrNomPrenom, false, ""},
        // ... unless ambiguity is accepted: the first in index order.
        {{u"Zeta", u"Zoe", 1004, [](TypeEleve& e) { e.IdentSconet = 9, e.NumeroDefautEtablissementBase = 1; }},
         R::CorrIdentSconet | R::CorrNomPrenom, true, "S1"},
        {{u"Zeta", u"Zoe", 1004, [](TypeEleve& e) { e.IdentSconet = 9, e.NumeroDefautEtablissementBase = 2; }},
         R::CorrIdentSconet | R::CorrNomPrenom, false, "Z"},
        // The number in the establishment, confirmed by two of three.
        {{u"Delta", u"Dan", 999, [](TypeEleve& e) { e.NumeroDansEtablissement = u"E42"; }},
         R::CorrNumeroDansEtablissement, false, "D"},
        {{u"Autre", u"Dan", 1005, [](TypeEleve& e) { e.NumeroDansEtablissement = u"E42"; }},
         R::CorrNumeroDansEtablissement, false, "D"},
        {{u"Autre", u"Autre", 1005, [](TypeEleve& e) { e.NumeroDansEtablissement = u"E42"; }},
         R::CorrNumeroDansEtablissement, false, ""},
        // The exact key found with the birth date cleared: the other first names not looked at.
        {{u"Tau", u"Tim", 1020, [](TypeEleve& e) { e.Prenom2 = u"Yves"; }}, R::CorrTroisPrenomsSansNaissance, false, "T"},
        {{u"Tau", u"Tim", 1020, [](TypeEleve& e) { e.Prenom2 = u"Yves"; }}, R::CorrNomTroisPrenoms, false, ""},
        {{u"Tau", u"Tim", 1020, [](TypeEleve& e) { e.Prenom2 = u"xavier"; }}, R::CorrNomTroisPrenoms, false, "T"},
        // Without birth date in the base only.
        {{u"Upsilon", u"Ugo", 1007}, R::CorrSansNaissanceExistante, false, "U"},
        {{u"Omega", u"Oli", 1008}, R::CorrSansNaissanceExistante, false, ""},
        {{u"Omega", u"Oli", 1008}, R::CorrNomPrenomNaissance, false, ""},
        {{u"OMEGA", u"oli", 1008}, R::CorrNomPrenom, false, "O"},
        {{u"Kappa", u"Kim", 1030}, R::CorrSansPrenomExistant, false, "K"},
        {{u"Sigma", u"Sam", 1002}, R::CorrSansPrenomExistant, false, ""},
        // Accents on either side.
        {{u"HELENE", u"Ida", 1010}, R::CorrNomPrenomNaissance, false, "H"},
        {{u"Helene", u"IDA", 1010}, R::CorrNomPrenomNaissance, false, "H"},
        {{u"Épsilon", u"Éva", 1012}, R::CorrNomPrenomNaissance, false, "E"},
        // A name written with the other apostrophe (typographic as pasted, plain as typed).
        {{u"D’Artagnan", u"Charles", 1040}, R::CorrNomPrenomNaissance, false, "DA"},
        {{u"D’ARTAGNAN", u"charles", 1099}, R::CorrNomPrenom, false, "DA"},
        {{u"L'Hermite", u"Lea", 1041}, R::CorrNomPrenomNaissance, false, "LH"},
        {{u"L'HERMITE", u"Léa", 0}, R::CorrNomPrenom, false, "LH"},
        // Without its accents, another name with a typographic apostrophe sorting before it.
        {{u"L’EPINE", u"Eve", 1043}, R::CorrNomPrenomNaissance, false, "LE"},
        {{u"L'Epine", u"Ève", 0}, R::CorrNomPrenom, false, "LE"},
        // The first word of the first name: two candidates.
        {{u"Jota", u"Jean", 1011}, R::CorrNomPremierPrenomNaissance | R::CorrNomPrenom, false, ""},
        {{u"Jota", u"Jean", 1011}, R::CorrNomPremierPrenomNaissance | R::CorrNomPrenom, true, "JM"},
        {{u"Jota", u"Jean Paul", 1011}, R::CorrNomPrenomNaissance, false, "JP"},
        {{u"Jota", u"JEAN Paul", 1011}, R::CorrNomPremierPrenomNaissance, false, ""},
        {{u"Jota", u"Jean Paul", 1099}, R::CorrNomPremierPrenomNaissance, true, ""},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const Cas& c = cas[i];
        EXPECT_EQ(B->RequetesEleve()->ChercherEleveCorrespondant(Eleve(c.Entrant), c.Criteres, c.AccepterAmbigu),
                  N.at(c.Attendu));
    }
}

// Pupils without a number in the establishment are not matched to one another through it.
TEST_F(Correspondance, AnEmptyNumberInTheEstablishmentMatchesNobody) {
    TypeEleve cle{};
    const uint32_t premier = B->XiEleve()->IndexNumeroDansEtablissement->ChercherPremier(cle, 1);
    ASSERT_NE(premier, 0u);
    TypeEleve entrant;
    B->XiEleve()->LireArticle(premier, entrant);
    entrant.InfoNaissance.Date += 1;
    EXPECT_EQ(B->RequetesEleve()->ChercherEleveCorrespondant(entrant, R::CorrNumeroDansEtablissement, true), 0u);
}

} // namespace
