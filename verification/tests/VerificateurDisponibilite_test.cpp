// The availabilities of a school base verified over its file with the real services: each rule's
// fault reported check-only without a byte written, then repaired or deleted.

#include "verification/tables/VerificateurDisponibilite.h"
#include "verification/tests/BaseServicesEssai.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TBaseDisponibilitesEssai : TBaseServicesEssai {
    TXiDisponibilite* Table() const { return Base()->XiDisponibilite(); }
    uint32_t Places() const { return Base()->ParametresGrille()->PlacesParSemaine(); }
    const TypeDomaine& Hebdomadaire() const { return Base()->ParametresAnnee()->DomainesFrequences()[H]; }
    uint32_t Professeur() {
        uint32_t n = 0;
        Service<IServiceProfesseur>()->Creer(u"Durand" + IntToStr(++FProfesseurs), u"Paul", n);
        return n;
    }
    // A teacher's hard unavailability on places 0 to 3 of the year's weeks, then damaged; a row
    // the table's checks accept can be written into the base's file too (AJournalisee).
    uint32_t Disponibilite(uint32_t AProfesseur, const std::function<void(TypeDisponibilite&)>& ADegat = {},
                           bool AJournalisee = false) {
        TypeDisponibilite d{};
        Table()->RemplirArticleDefaut(d);
        d.GenreArticle = GA_Professeur;
        d.NumeroArticle = AProfesseur;
        d.GenreDisponibilite = GD_IndisponibiliteDure;
        d.PlaceDebut = 0;
        d.PlaceFin = 3;
        d.DomaineDisponibilite = Hebdomadaire();
        if (ADegat) ADegat(d);
        d.Ident = Table()->ProchainIdent();
        uint32_t n = 0;
        if (AJournalisee) {
            ComPtr<ITransactionBase> transaction;
            Base()->DebuterTransaction(false, transaction);
            n = Table()->CreerArticle(d);
            transaction->Valider();
        } else
            n = Table()->CreerArticleSansControle(d);
        EXPECT_NE(n, 0u);
        return n;
    }
    uint32_t UnCoursFils() {
        TypeCours c{};
        Base()->XiCours()->RemplirArticleDefaut(c);
        c.Parente = CoursFils;
        c.Ident = Base()->XiCours()->ProchainIdent();
        return Base()->XiCours()->CreerArticleSansControle(c);
    }
    String Verifier(bool ACorriger) { return TBaseServicesEssai::Verifier<TVerificateurDisponibilite>(Table(), ACorriger); }
    TypeDomaine Domaine(std::initializer_list<uint32_t> ASemaines, const TypeDomaine& ADepart = {}) const {
        uint64_t bits = ADepart.Bits();
        for (uint32_t s : ASemaines) bits |= uint64_t(1) << s;
        return TypeDomaine::DepuisBits(bits);
    }

private:
    int32_t FProfesseurs = 0;
};

} // namespace

TEST(VerificateurDisponibilite, EachRuleReportsItsFaultAndTheCorrectionRepairsOrDeletes) {
    struct Cas {
        const char* Nom;
        std::function<void(TypeDisponibilite&, TBaseDisponibilitesEssai&)> Degat;
        std::vector<String> Messages; // each followed by the number; none for a broken reference
        bool Gardee;
    };
    const String inf52 = u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro ";
    const std::vector<Cas> cas = {
        // The reference by kind breaks first: the article is deleted before its rules.
        {"unknown resource kind", [](TypeDisponibilite& d, auto&) { d.GenreArticle = TypeGenreArticleDispo(4); },
         {}, false},
        {"unknown availability kind", [](TypeDisponibilite& d, auto&) { d.GenreDisponibilite = TypeGenreDisponibilite(5); },
         {u"GenreDisponibilite incorrect pour la disponibilité numéro "}, false},
        {"start past the week", [](TypeDisponibilite& d, auto& t) { d.PlaceDebut = d.PlaceFin = t.Places(); },
         {u"PlaceDebut incorrect pour la disponibilité numéro ", u"PlaceFin incorrect pour la disponibilité numéro "},
         false},
        {"end on the week's place count", [](TypeDisponibilite& d, auto& t) { d.PlaceFin = t.Places(); },
         {u"PlaceFin incorrect pour la disponibilité numéro "}, false},
        {"end before start", [](TypeDisponibilite& d, auto&) { d.PlaceDebut = 5; },
         {u"PlaceDebut > PlaceFin pour la disponibilité numéro "}, false},
        {"one place", [](TypeDisponibilite& d, auto&) { d.PlaceDebut = d.PlaceFin = 2; }, {}, true},
        {"week 54 besides the year",
         [](TypeDisponibilite& d, auto& t) { d.DomaineDisponibilite = t.Domaine({54}, t.Hebdomadaire()); }, {inf52}, true},
        {"weeks 0 and 53 only", [](TypeDisponibilite& d, auto& t) { d.DomaineDisponibilite = t.Domaine({0, 53}); },
         {inf52, u"DomaineDisponibilite incorrect pour la disponibilité numéro "}, false},
        {"no week of the year", [](TypeDisponibilite& d, auto&) { d.DomaineDisponibilite = CDomaineVide; },
         {u"DomaineDisponibilite incorrect pour la disponibilité numéro "}, false},
        {"on a child course",
         [](TypeDisponibilite& d, auto& t) {
             d.GenreArticle = GA_Cours;
             d.NumeroArticle = t.UnCoursFils();
         },
         {u"Il existe des disponibilités affectées à un cours fils : Disponibilité numéro "}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseDisponibilitesEssai t;
        const uint32_t gardee = t.Disponibilite(t.Professeur());
        const uint32_t n = t.Disponibilite(t.Professeur(), [&](TypeDisponibilite& d) { c.Degat(d, t); });
        const TypeDisponibilite avant = t.Lire<TypeDisponibilite>(t.Table(), n);
        String attendu;
        for (const String& m : c.Messages) attendu += (attendu.empty() ? u"" : u"\r\n") + m + IntToStr(int32_t(n));
        const std::string octets = t.OctetsFichier();
        const String verification = t.Verifier(false);
        if (c.Messages.empty() && !c.Gardee)
            EXPECT_NE(verification.find(u"Article numéro " + IntToStr(int32_t(n)) + u" : Erreur de référencement"),
                      String::npos) << ToUtf8(verification);
        else
            EXPECT_EQ(ToUtf8(verification), ToUtf8(attendu));
        EXPECT_EQ(t.OctetsFichier(), octets) << "a check writes nothing";
        t.Verifier(true);
        EXPECT_EQ(t.Table()->Existe(n), c.Gardee);
        EXPECT_TRUE(t.Table()->Existe(gardee));
        if (c.Gardee) {
            EXPECT_EQ(t.Lire<TypeDisponibilite>(t.Table(), n).DomaineDisponibilite.Bits(),
                      avant.DomaineDisponibilite.Bits() & (MasqueBitsDomaine | 0xFF00'0000'0000'0000ull));
        }
        EXPECT_EQ(ToUtf8(t.Verifier(false)), "");
    }
}

// The repair of a week past the year reaches the base's file: the base read again has the same
// weeks, and the availability next to it is unchanged.
TEST(VerificateurDisponibilite, DroppingWeek54IsJournaled) {
    TBaseDisponibilitesEssai b;
    const uint32_t voisine = b.Disponibilite(b.Professeur(), {}, true);
    const uint32_t n = b.Disponibilite(
        b.Professeur(), [&](TypeDisponibilite& d) { d.DomaineDisponibilite = b.Domaine({54}, b.Domaine({3, 4})); },
        true);
    const TypeDisponibilite avant = b.Lire<TypeDisponibilite>(b.Table(), voisine);
    EXPECT_EQ(ToUtf8(b.Verifier(true)),
              ToUtf8(u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro " +
                     IntToStr(int32_t(n)) + u"\r\nModification article effectuée"));
    auto relue = b.Relire();
    TypeDisponibilite d{};
    ASSERT_TRUE(relue->BaseXi->XiDisponibilite()->TryLireArticle(n, d));
    EXPECT_EQ(d.DomaineDisponibilite.Bits(), b.Domaine({3, 4}).Bits());
    ASSERT_TRUE(relue->BaseXi->XiDisponibilite()->TryLireArticle(voisine, d));
    EXPECT_EQ(d.DomaineDisponibilite.Bits(), avant.DomaineDisponibilite.Bits());
    EXPECT_EQ(d.PlaceFin, avant.PlaceFin);
}

// Two availabilities of one teacher with the same kind, places and weeks 1 to 52 (one with week
// 54 besides): the first verified deletes the other through the service and then passes.
TEST(VerificateurDisponibilite, ADuplicateIsDeletedByTheFirstVerified) {
    TBaseDisponibilitesEssai b;
    const uint32_t prof = b.Professeur();
    const uint32_t a = b.Disponibilite(prof);
    const uint32_t c = b.Disponibilite(prof, [&](TypeDisponibilite& d) {
        d.DomaineDisponibilite = b.Domaine({54}, b.Hebdomadaire());
    });
    const uint32_t autreGenre = b.Disponibilite(prof, [](TypeDisponibilite& d) { d.GenreDisponibilite = GD_Voeu; });
    const uint32_t autresPlaces = b.Disponibilite(prof, [](TypeDisponibilite& d) { d.PlaceFin = 4; });
    const String A = IntToStr(int32_t(a)), C = IntToStr(int32_t(c));
    EXPECT_EQ(ToUtf8(b.Verifier(false)),
              ToUtf8(u"Il existe des doublons pour la disponibilité numéro " + A +
                     u"\r\nDomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro " + C +
                     u"\r\nIl existe des doublons pour la disponibilité numéro " + C));
    EXPECT_EQ(ToUtf8(b.Verifier(true)), ToUtf8(u"Il existe des doublons pour la disponibilité numéro " + A +
                                               u"\r\nCorrection doublons pour la disponibilité numéro " + A + u"\r\n" +
                                               SuppressionLieeEssaiW("TXiDisponibilite", c)));
    EXPECT_FALSE(b.Table()->Existe(c));
    for (uint32_t n : {a, autreGenre, autresPlaces}) EXPECT_TRUE(b.Table()->Existe(n)) << n;
    EXPECT_EQ(ToUtf8(b.Verifier(false)), "");
}
