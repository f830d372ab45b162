#include "verification/tests/BaseServicesEssai.h"

#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "verification/tables/VerificateurContrainteMatiereClasse.h"
#include "verification/tables/VerificateurEtablissementBase.h"
#include "verification/tables/VerificateurIndisponibiliteConseil.h"
#include "verification/tables/VerificateurMotifAbsenceRessource.h"

#include <gtest/gtest.h>


namespace {

using Lignes = std::vector<std::string>;

struct TBaseContraintesEssai : TBaseVerificationEssai {
    uint32_t Contrainte(uint32_t AMatiere1, uint32_t AMatiere2, TypeIncompatibiliteMatiereClasse AGenre,
                        uint32_t AMaxHeures = 0, TypeGenreSuccessionImposee ASuccession = gsiAucune) {
        TypeContrainteMatiereClasse c{0, K, AMatiere1, AMatiere2, AGenre, AMaxHeures, ASuccession};
        return Ecrire(Base()->XiContrainteMatiereClasse(), c);
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurContrainteMatiereClasse>(Base()->XiContrainteMatiereClasse(),
                                                                                      ACorriger);
    }
    bool Existe(uint32_t N) const { return Base()->XiContrainteMatiereClasse()->Existe(N); }
    TypeContrainteMatiereClasse Lire(uint32_t N) const {
        TypeContrainteMatiereClasse c;
        Base()->XiContrainteMatiereClasse()->LireArticle(N, c);
        return c;
    }

    uint32_t K = Classe(u"5A");
    uint32_t M4 = Matiere(u"M4");
    uint32_t M7 = Matiere(u"M7");
};

} // namespace

// Each damaged constraint: what a check-only run reports (and leaves as it is), then what a
// correcting run makes of it.
TEST(VerificateurContrainteMatiereClasse, DamagedConstraintsAreReportedThenRepairedOrDeleted) {
    struct Cas {
        const char* Nom;
        std::function<uint32_t(TBaseContraintesEssai&)> Abimer;
        Lignes Rapport; // with N for the article's number
        std::function<void(TBaseContraintesEssai&, uint32_t)> Apres;
    };
    const auto supprimee = [](TBaseContraintesEssai& b, uint32_t n) { EXPECT_FALSE(b.Existe(n)); };
    const std::vector<Cas> cas = {
        {"same day without its symmetric",
         [](TBaseContraintesEssai& b) { return b.Contrainte(b.M4, b.M7, MemeJournee); },
         {"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro N"}, supprimee},
        {"hourly kind whose symmetric has other hours",
         [](TBaseContraintesEssai& b) {
             b.Contrainte(b.M7, b.M4, MaxHJournee, 2);
             return b.Contrainte(b.M4, b.M7, MaxHJournee, 3);
         },
         // Each of the pair lacks a symmetric of its own hours: both go.
         {"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro P",
          "Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro N"},
         [](TBaseContraintesEssai& b, uint32_t n) {
             EXPECT_FALSE(b.Existe(n));
             EXPECT_FALSE(b.Existe(n - 1));
         }},
        {"hours on a kind without hours",
         [](TBaseContraintesEssai& b) {
             b.Contrainte(b.M7, b.M4, MemeJournee);
             return b.Contrainte(b.M4, b.M7, MemeJournee, 2);
         },
         {"ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro N"},
         [](TBaseContraintesEssai& b, uint32_t n) { EXPECT_EQ(b.Lire(n).MaxHeures, 0u); }},
        {"a kind of succession on a constraint imposing none",
         [](TBaseContraintesEssai& b) {
             b.Contrainte(b.M7, b.M4, MemeJournee);
             return b.Contrainte(b.M4, b.M7, MemeJournee, 0, gsiJplus1);
         },
         {"ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee numéro N"},
         [](TBaseContraintesEssai& b, uint32_t n) { EXPECT_EQ(b.Lire(n).GenreSuccessionImposee, gsiAucune); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseContraintesEssai b;
        const uint32_t n = c.Abimer(b);
        const TypeContrainteMatiereClasse avant = b.Lire(n);
        Lignes attendu;
        // N stands for the damaged constraint's number, P for the one made before it.
        for (std::string l : c.Rapport)
            attendu.push_back(l.replace(l.size() - 1, 1, std::to_string(l.back() == 'P' ? n - 1 : n)));
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)), attendu);
        EXPECT_EQ(b.Lire(n).MaxHeures, avant.MaxHeures);
        EXPECT_EQ(b.Lire(n).GenreSuccessionImposee, avant.GenreSuccessionImposee);
        b.Verifier(true);
        c.Apres(b, n);
        EXPECT_EQ(b.Verifier(false), u"") << "a second run finds nothing left";
    }
}

TEST(VerificateurContrainteMatiereClasse, OrderedKindsAndOneSubjectNeedNoSymmetric) {
    TBaseContraintesEssai b;
    b.Contrainte(b.M4, b.M7, SuccessionInterdite);
    b.Contrainte(b.M4, b.M4, MemeJournee);
    b.Contrainte(b.M4, b.M7, MaxHDemiJournee, 2);
    b.Contrainte(b.M7, b.M4, MaxHDemiJournee, 2);
    EXPECT_EQ(b.Verifier(true), u"");
}

// The hours rule corrects on its first pass; a constraint its correction cannot cure is deleted
// with its symmetric on the second.
TEST(VerificateurContrainteMatiereClasse, TheHoursOperationRepairsAloneThroughTheService) {
    TBaseContraintesEssai b;
    const uint32_t n = b.Contrainte(b.M4, b.M7, DeuxJours, 4, gsiDemiJournee);
    ComPtr<IErreur> rapport;
    TVerificateurContrainteMatiereClasse::VerifierMaxHeuresNullEtGenreSuccessionAucune(b.Base(), rapport);
    const std::string N = std::to_string(n);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(rapport),
              (Lignes{"RÉSUMÉ CORRECTIONS",
                      "ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro " + N,
                      "Correction MaxHeure pour la ContrainteMatiereClasse numéro " + N,
                      "ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non SuccessionImposee "
                      "numéro " + N,
                      "Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro " + N}));
    EXPECT_EQ(b.Lire(n).MaxHeures, 0u);
    EXPECT_EQ(b.Lire(n).GenreSuccessionImposee, gsiAucune);
}

namespace {

struct TBaseIndisponibilitesEssai : TBaseVerificationEssai {
    TBaseIndisponibilitesEssai() {
        TypeSessionConseil s{};
        Base()->XiSessionConseil()->RemplirArticleDefaut(s);
        s.Libelle = u"T1";
        s.PlacesDansSession = 10;
        const uint32_t session = Ecrire(Base()->XiSessionConseil(), s);
        TypeConseilDeClasse c{};
        c.NumeroSession = session;
        Conseil = Ecrire(Base()->XiConseilDeClasse(), c);
    }
    uint32_t Indisponibilite(uint32_t ADebut, uint32_t AFin) {
        return Ecrire(Base()->XiIndisponibiliteConseil(), 
            TypeIndisponibiliteConseil{0, Conseil, ADebut, AFin});
    }
    String Verifier(bool ACorriger) {
        return TBaseVerificationEssai::Verifier<TVerificateurIndisponibiliteConseil>(Base()->XiIndisponibiliteConseil(),
                                                                                     ACorriger);
    }
    std::pair<uint32_t, uint32_t> Places(uint32_t N) const {
        TypeIndisponibiliteConseil i;
        if (!Base()->XiIndisponibiliteConseil()->TryLireArticle(N, i)) return {0, 0};
        return {i.PlaceDebut, i.PlaceFin};
    }

    uint32_t Conseil = 0;
};

} // namespace

TEST(VerificateurIndisponibiliteConseil, SpansBeyondTheSessionAreShortenedOrDeleted) {
    struct Cas {
        uint32_t Debut, Fin;
        Lignes Correction; // N for the number
        std::pair<uint32_t, uint32_t> Apres; // {0, 0}: deleted
    };
    const std::string debordement = "Débordement de session dans indisponibiliteConseil numéro N";
    const std::vector<Cas> cas = {
        {3, 12, {debordement, "Modification article effectuée"}, {3, 9}},
        {12, 14, {debordement, "Modification article effectuée", debordement, "Suppression article effectuée"}, {0, 0}},
        {6, 4, {debordement, "Modification article effectuée", debordement, "Suppression article effectuée"}, {0, 0}},
        {0, 9, {}, {0, 9}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Debut) + ".." + std::to_string(c.Fin));
        TBaseIndisponibilitesEssai b;
        const uint32_t n = b.Indisponibilite(c.Debut, c.Fin);
        Lignes attendu;
        for (std::string l : c.Correction) {
            if (l.back() == 'N') l.replace(l.size() - 1, 1, std::to_string(n));
            attendu.push_back(l);
        }
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)),
                  attendu.empty() ? Lignes{} : Lignes{attendu.front()});
        EXPECT_EQ(b.Places(n), std::make_pair(c.Debut, c.Fin)) << "a check changes nothing";
        EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(true)), attendu);
        EXPECT_EQ(b.Places(n), c.Apres);
    }
}

// Spans that touch overlap: verifying the first widens it over the second, which goes; the
// third, apart, stays.
TEST(VerificateurIndisponibiliteConseil, TouchingSpansOfOneCouncilAreMerged) {
    TBaseIndisponibilitesEssai b;
    const uint32_t a = b.Indisponibilite(2, 4), c = b.Indisponibilite(4, 6), d = b.Indisponibilite(8, 9);
    const std::string A = std::to_string(a), C = std::to_string(c);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier(false)),
              (Lignes{"Il y a des doublons dans l'indisponibiliteConseil numéro " + A,
                      "Il y a des doublons dans l'indisponibiliteConseil numéro " + C}));
    ComPtr<IErreur> rapport;
    TVerificateurIndisponibiliteConseil::VerifierPlacesEtDoublonIndisponibiliteConseil(b.Base(), rapport);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(rapport),
              (Lignes{"RÉSUMÉ CORRECTIONS", "Il y a des doublons dans l'indisponibiliteConseil numéro " + A,
                      "Suppression des doublons pour l'indisponibilitéConseil numéro " + A,
                      SuppressionLieeEssai("TXiIndisponibiliteConseil", c)}));
    EXPECT_EQ(b.Places(a), std::make_pair(2u, 6u));
    EXPECT_FALSE(b.Base()->XiIndisponibiliteConseil()->Existe(c));
    EXPECT_EQ(b.Places(d), std::make_pair(8u, 9u));
}

TEST(VerificateurMotifAbsenceRessource, ClassPartsAndGroupsTakeTheClassStatus) {
    TBaseVerificationEssai b;
    TXiMotifAbsenceRessource* motifs = b.Base()->XiMotifAbsenceRessource();
    TypeMotifAbsenceRessource m{};
    m.Libelle = u"Sortie";
    m.StatutMotif[Classe] = Administratif;
    m.StatutMotif[Groupe] = Personnel;
    m.StatutMotif[PartieDivision] = SMAucun;
    const uint32_t n = b.Ecrire(motifs, m);
    const String v = b.Verifier<TVerificateurMotifAbsenceRessource>(motifs, false);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(v),
              Lignes{"StatutMotif de partie ou de groupe manquant pour le MotifAbsenceRessource numéro " +
                     std::to_string(n)});
    EXPECT_EQ(motifs->StatutMotifDuGenre(n, PartieDivision), SMAucun);
    b.Verifier<TVerificateurMotifAbsenceRessource>(motifs, true);
    EXPECT_EQ(motifs->StatutMotifDuGenre(n, Groupe), Administratif);
    EXPECT_EQ(motifs->StatutMotifDuGenre(n, PartieDivision), Administratif);
    EXPECT_EQ(b.Verifier<TVerificateurMotifAbsenceRessource>(motifs, false), u"");
}

namespace {

// The base's establishments made secondary, as a damaged base holds them.
void SansPrincipal(TXiEtablissementBase* AEtablissements) {
    std::vector<uint32_t> numeros;
    AEtablissements->TousLesNumeros(numeros);
    for (uint32_t n : numeros) {
        TypeEtablissementBase e = AEtablissements->GetArticleExistant(n)->Contenu();
        e.Rang = Et_Secondaire;
        AEtablissements->ModifierArticleSansControle(n, e);
    }
}

} // namespace

TEST(VerificateurEtablissementBase, ALoneSecondaryEstablishmentIsPromoted) {
    TBaseVerificationEssai b;
    TXiEtablissementBase* etablissements = b.Base()->XiEtablissementBase();
    ASSERT_EQ(etablissements->NombreArticles(), 1u);
    SansPrincipal(etablissements);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier<TVerificateurEtablissementBase>(etablissements, false)),
              Lignes{"Aucun établissement principal"});
    EXPECT_EQ(etablissements->NumeroEtablissementPrincipal(), 0u);
    EXPECT_EQ(TBaseVerificationEssai::Lignes(b.Verifier<TVerificateurEtablissementBase>(etablissements, true)),
              (Lignes{"Aucun établissement principal",
                      "Promotion de l'établissement secondaire en établissement principal"}));
    EXPECT_NE(etablissements->NumeroEtablissementPrincipal(), 0u);
}

// With two secondary establishments there is none to choose: the correcting run ends, after
// three attempts on the first entry, with a report line.
TEST(VerificateurEtablissementBase, WithoutASingleCandidateTheCorrectionEndsWithAReportLine) {
    TBaseVerificationEssai b;
    TXiEtablissementBase* etablissements = b.Base()->XiEtablissementBase();
    uint32_t cree = 0;
    b.Service<IServiceEtablissementBase>()->Creer(Et_Secondaire, u"Annexe", u"", cree);
    SansPrincipal(etablissements);
    const Lignes lignes = TBaseVerificationEssai::Lignes(b.Verifier<TVerificateurEtablissementBase>(etablissements, true));
    const std::string abandon =
        "Correction abandonnée après 3 tentatives : aucun établissement unique à promouvoir";
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), "Aucun établissement principal"), 6);
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), abandon), 2);
    EXPECT_EQ(etablissements->NumeroEtablissementPrincipal(), 0u);
}

// A blank directory entry replaces a missing one, through the establishment services.
TEST(VerificateurEtablissementBase, AMissingDirectoryEntryBecomesANewBlankOne) {
    TBaseVerificationEssai b;
    TXiEtablissementBase* etablissements = b.Base()->XiEtablissementBase();
    const uint32_t principal = etablissements->NumeroEtablissementPrincipal();
    TypeEtablissementBase e = etablissements->GetArticleExistant(principal)->Contenu();
    e.NumeroEtablissement = 999999;
    etablissements->ModifierArticleSansControle(principal, e);
    const Lignes lignes = TBaseVerificationEssai::Lignes(b.Verifier<TVerificateurEtablissementBase>(etablissements, true));
    EXPECT_NE(std::find(lignes.begin(), lignes.end(),
                        "   TXiEtablissementBase : NumeroEtablissement -> TXiEtablissement - Modification article "
                        "effectuée (Table TXiEtablissementBase ArticleNumero " +
                            std::to_string(principal) + ")"),
              lignes.end())
        << ::testing::PrintToString(lignes);
    const uint32_t nouveau = etablissements->GetArticleExistant(principal)->Contenu().NumeroEtablissement;
    EXPECT_TRUE(b.Base()->XiEtablissement()->Existe(nouveau));
    EXPECT_EQ(b.Verifier<TVerificateurEtablissementBase>(etablissements, false), u"");
}
