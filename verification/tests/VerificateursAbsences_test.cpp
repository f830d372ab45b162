// The absences' and school-life records' verifiers over a damaged base with its services.

#include "verification/tables/VerificateurAbsenceEleve.h"
#include "verification/tables/VerificateurAbsenceInternat.h"
#include "verification/tables/VerificateurAbsenceRepas.h"
#include "verification/tables/VerificateurAbsenceRessource.h"
#include "verification/tables/VerificateurConvocationVieScolaireEvenement.h"
#include "verification/tables/VerificateurDossier.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/pupils/ServiceEleve.h"
#include "foundation/rtl/Format.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace essai_verificateurs_absences {

struct TAbsencesEssai {
    // A row written as a damaged base holds it: the table's defaults, then the change, no check.
    template <class R, class X>
    uint32_t Ecrire(X* ATable, const std::function<void(R&)>& AChangement) {
        R r{};
        ATable->RemplirArticleDefaut(r);
        AChangement(r);
        r.Ident = ATable->ProchainIdent();
        const uint32_t n = ATable->CreerArticleSansControle(r);
        EXPECT_NE(n, 0u);
        return n;
    }
    TBaseXiBrvEssai* Base() const { return B.Base(); }
    TXiAbsenceEleve* Absences() const { return Base()->XiAbsenceEleve(); }
    uint32_t Eleve(const char16_t* ANom) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(ANom, u"Léa", TDateTime(40000), n);
        return n;
    }
    // A follow-up of that kind for the element, sent by that medium (0: none).
    uint32_t Suivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t AMedia = 0) {
        return Ecrire<TypeSuiviAbsenceRetard>(Base()->XiSuiviAbsenceRetard(), [&](TypeSuiviAbsenceRetard& s) {
            s.GenreAbsenceRetard = AGenre;
            s.NumeroElement = AElement;
            s.Envoi.NumeroMedia = AMedia;
        });
    }
    // An absence of the pupil over the places, with its follow-up unless told otherwise.
    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, bool AAvecSuivi = true) {
        const uint32_t n = Ecrire<TypeAbsenceEleve>(Absences(), [&](TypeAbsenceEleve& a) {
            a.NumeroEleve = AEleve;
            a.PlaceDebut = ADebut;
            a.PlaceFin = AFin;
        });
        if (AAvecSuivi) Suivi(GAR_Absence, n);
        return n;
    }
    std::pair<uint32_t, uint32_t> Places(uint32_t N) const {
        const auto a = B.Lire<TypeAbsenceEleve>(Absences(), N);
        return {a.PlaceDebut, a.PlaceFin};
    }
    // The places of the pupil's absences, by first place.
    std::vector<std::pair<uint32_t, uint32_t>> PlacesDe(uint32_t AEleve) const {
        std::vector<std::pair<uint32_t, uint32_t>> places;
        for (uint32_t n : Absences()->AbsencesDEleve(AEleve)) places.push_back(Places(n));
        return places;
    }
    size_t NombreSuivis() const { return Base()->XiSuiviAbsenceRetard()->TousLesNumeros().size(); }
    bool ASuivi(TypeGenreAbsenceRetard AGenre, uint32_t N) const {
        return Base()->XiSuiviAbsenceRetard()->ASuiviSansMediaEnvoi(N, AGenre);
    }
    uint32_t AbsenceRepas(uint32_t AEleve, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
        return Ecrire<TypeAbsenceRepas>(Base()->XiAbsenceRepas(), [&](TypeAbsenceRepas& a) {
            a.NumeroEleve = AEleve;
            a.DateRepas = TDateTime(46000);
            a.GenreAbsenceRepas[RepasMidi] = AMidi;
            a.GenreAbsenceRepas[RepasSoir] = ASoir;
        });
    }
    uint32_t AbsenceRessource(uint32_t ADebut, uint32_t AFin) {
        return Ecrire<TypeAbsenceRessource>(Base()->XiAbsenceRessource(), [&](TypeAbsenceRessource& a) {
            a.PlaceDebut = ADebut;
            a.PlaceFin = AFin;
            a.NumeroMotif = Motif;
            a.GenreRessource = Classe;
            a.NumeroRessource = Division;
        });
    }
    String VerifierAbsences(bool ACorriger) { return B.Verifier<TVerificateurAbsenceEleve>(Absences(), ACorriger); }

    TBaseServicesEssai B;
    uint32_t Durand = Eleve(u"Durand");
    uint32_t Martin = Eleve(u"Martin");
    uint32_t Motif = Ecrire<TypeMotifAbsenceRessource>(Base()->XiMotifAbsenceRessource(),
                                                      [](TypeMotifAbsenceRessource& m) { m.Libelle = u"Sortie au musée"; });
    uint32_t Division = Ecrire<TypeClasse>(Base()->XiClasse(), [](TypeClasse& c) { c.Nom = u"4B"; });
};

const char16_t* const SChevauchement = u"%d absence(s) chevauche(nt) l'absence courante. (Table TXiAbsenceEleve "
                                       u"ArticleNumero %d)";


// Each damaged base: the check-only report (the file left as it was), then the correcting run's
// report and repair, after which a check finds nothing.
TEST(VerificateursAbsences, DamagedAbsencesAreReportedThenRepairedThroughTheServices) {
    struct Cas {
        const char* Nom;
        std::function<uint32_t(TAbsencesEssai&)> Abimer;
        std::function<String(TAbsencesEssai&, bool)> Verifier;
        std::function<String(uint32_t)> Rapport; // of the article the damage returned
        std::function<String(uint32_t)> Correction;
        std::function<void(TAbsencesEssai&, uint32_t)> Apres;
    };
    const auto absences = [](TAbsencesEssai& t, bool c) { return t.VerifierAbsences(c); };
    const auto repas = [](TAbsencesEssai& t, bool c) {
        return t.B.Verifier<TVerificateurAbsenceRepas>(t.Base()->XiAbsenceRepas(), c);
    };
    const auto ressources = [](TAbsencesEssai& t, bool c) {
        return t.B.Verifier<TVerificateurAbsenceRessource>(t.Base()->XiAbsenceRessource(), c);
    };
    const auto rien = [](uint32_t) { return String(); };
    const auto texte = [](const char16_t* AFormat) {
        return [AFormat](uint32_t n) { return Format(AFormat, n); };
    };
    const String suiviAbsence = u"Suivi Absence manquant (Table TXiAbsenceEleve ArticleNumero %d)";
    const std::vector<Cas> cas = {
        {"absence without follow-up",
         [](TAbsencesEssai& t) { return t.Absence(t.Durand, 2, 4, false); }, absences,
         texte(suiviAbsence.c_str()), texte(suiviAbsence.c_str()),
         [](TAbsencesEssai& t, uint32_t n) {
             EXPECT_TRUE(t.ASuivi(GAR_Absence, n));
             EXPECT_FALSE(t.ASuivi(GAR_Retard, n));
         }},
        {"absence whose only follow-up was sent by a medium",
         [](TAbsencesEssai& t) {
             const uint32_t n = t.Absence(t.Durand, 2, 4, false);
             t.Suivi(GAR_Absence, n, 7);
             return n;
         },
         absences, texte(suiviAbsence.c_str()), texte(suiviAbsence.c_str()),
         [](TAbsencesEssai& t, uint32_t n) { EXPECT_TRUE(t.ASuivi(GAR_Absence, n)); }},
        {"absences 1-5, 3-8 and 6-9 of one pupil",
         [](TAbsencesEssai& t) {
             const uint32_t n = t.Absence(t.Durand, 1, 5);
             t.Absence(t.Durand, 3, 8);
             t.Absence(t.Durand, 6, 9);
             t.Absence(t.Durand, 12, 14);
             return n;
         },
         absences, [](uint32_t n) { return Format(SChevauchement, 2, n); },
         [](uint32_t n) {
             return Format(SChevauchement, 2, n) + u"\r\n" +
                    Format(u"2 absence(s) a/ont été supprimée(s). (Table TXiAbsenceEleve ArticleNumero %d)", n);
         },
         [](TAbsencesEssai& t, uint32_t n) {
             EXPECT_EQ(t.Places(n), std::make_pair(1u, 9u));
             EXPECT_EQ(t.PlacesDe(t.Durand), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 9}, {12, 14}}));
             EXPECT_EQ(t.NombreSuivis(), 2u) << "the deleted absences' follow-ups go with them";
         }},
        {"an absence starting where the pupil's previous one ends",
         [](TAbsencesEssai& t) {
             const uint32_t n = t.Absence(t.Durand, 4, 6);
             t.Absence(t.Durand, 6, 7);
             return n;
         },
         absences, [](uint32_t n) { return Format(SChevauchement, 1, n); },
         [](uint32_t n) {
             return Format(SChevauchement, 1, n) + u"\r\n" +
                    Format(u"1 absence(s) a/ont été supprimée(s). (Table TXiAbsenceEleve ArticleNumero %d)", n);
         },
         [](TAbsencesEssai& t, uint32_t n) {
             EXPECT_EQ(t.Absences()->AbsencesDEleve(t.Durand), std::vector<uint32_t>{n});
             EXPECT_EQ(t.Places(n), std::make_pair(4u, 7u));
         }},
        {"an open absence swallows the pupil's later ones",
         [](TAbsencesEssai& t) {
             t.Absence(t.Durand, 20, 22);
             return t.Absence(t.Durand, 10, PlaceFinOuverte);
         },
         absences, [](uint32_t n) { return Format(SChevauchement, 1, n); },
         [](uint32_t n) {
             return Format(SChevauchement, 1, n) + u"\r\n" +
                    Format(u"1 absence(s) a/ont été supprimée(s). (Table TXiAbsenceEleve ArticleNumero %d)", n);
         },
         [](TAbsencesEssai& t, uint32_t n) {
             EXPECT_EQ(t.Places(n), std::make_pair(10u, PlaceFinOuverte));
             EXPECT_EQ(t.Absences()->AbsencesDEleve(t.Durand), std::vector<uint32_t>{n});
         }},
        {"overlapping places of two pupils",
         [](TAbsencesEssai& t) {
             t.Absence(t.Martin, 3, 8);
             return t.Absence(t.Durand, 1, 5);
         },
         absences, rien, rien,
         [](TAbsencesEssai& t, uint32_t) {
             EXPECT_EQ(t.PlacesDe(t.Durand), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 5}}));
             EXPECT_EQ(t.PlacesDe(t.Martin), (std::vector<std::pair<uint32_t, uint32_t>>{{3, 8}}));
         }},
        {"boarding absence without follow-up",
         [](TAbsencesEssai& t) {
             return t.Ecrire<TypeAbsenceInternat>(t.Base()->XiAbsenceInternat(),
                                                  [&](TypeAbsenceInternat& a) { a.NumeroEleve = t.Durand; });
         },
         [](TAbsencesEssai& t, bool c) {
             return t.B.Verifier<TVerificateurAbsenceInternat>(t.Base()->XiAbsenceInternat(), c);
         },
         texte(u"Suivi AbsenceInternat manquant (Table TXiAbsenceInternat ArticleNumero %d)"),
         texte(u"Suivi AbsenceInternat manquant (Table TXiAbsenceInternat ArticleNumero %d)"),
         [](TAbsencesEssai& t, uint32_t n) {
             EXPECT_TRUE(t.ASuivi(GAR_AbsenceInternat, n));
             EXPECT_FALSE(t.ASuivi(GAR_Absence, n));
         }},
        {"meal absence validated for dinner without follow-up",
         [](TAbsencesEssai& t) { return t.AbsenceRepas(t.Durand, {EAR_Prevue}, {EAR_Effective, EAR_Validee}); },
         repas, texte(u"Suivi AbsenceRepas manquant (Table TXiAbsenceRepas ArticleNumero %d)"),
         texte(u"Suivi AbsenceRepas manquant (Table TXiAbsenceRepas ArticleNumero %d)"),
         [](TAbsencesEssai& t, uint32_t n) { EXPECT_TRUE(t.ASuivi(GAR_AbsenceRepas, n)); }},
        {"meal absence planned and effective, not validated",
         [](TAbsencesEssai& t) { return t.AbsenceRepas(t.Durand, {EAR_Prevue, EAR_Effective}, {EAR_Effective}); },
         repas, rien, rien,
         [](TAbsencesEssai& t, uint32_t n) { EXPECT_FALSE(t.ASuivi(GAR_AbsenceRepas, n)); }},
        {"resource absence ending before it starts", [](TAbsencesEssai& t) { return t.AbsenceRessource(8, 5); },
         ressources, texte(u"Place début > place fin pour absence (Table TXiAbsenceRessource ArticleNumero %d)"),
         texte(u"Place début > place fin pour absence (Table TXiAbsenceRessource ArticleNumero %d)\r\n"
               u"Suppression article effectuée"),
         [](TAbsencesEssai& t, uint32_t n) { EXPECT_FALSE(t.Base()->XiAbsenceRessource()->Existe(n)); }},
        {"resource absence of one place", [](TAbsencesEssai& t) { return t.AbsenceRessource(5, 5); },
         ressources, rien, rien,
         [](TAbsencesEssai& t, uint32_t n) { EXPECT_TRUE(t.Base()->XiAbsenceRessource()->Existe(n)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TAbsencesEssai t;
        const uint32_t n = c.Abimer(t);
        EXPECT_EQ(ToUtf8(c.Verifier(t, false)), ToUtf8(c.Rapport(n)));
        EXPECT_EQ(ToUtf8(SansSuppressionsLieesEssai(c.Verifier(t, true))), ToUtf8(c.Correction(n)));
        c.Apres(t, n);
        EXPECT_EQ(ToUtf8(c.Verifier(t, false)), "");
    }
}

// In one pass, each pupil's first overlapped absence is reported and merged; the walk over one
// pupil's absences neither leaks into the next pupil's nor keeps the previous pupil's swallowed ones.
TEST(VerificateursAbsences, EachPupilsOverlapsAreMergedInOnePass) {
    TAbsencesEssai t;
    const uint32_t a = t.Absence(t.Durand, 1, 5);
    t.Absence(t.Durand, 3, 8);
    const uint32_t d = t.Absence(t.Martin, 2, 4);
    t.Absence(t.Martin, 4, 5);
    t.Absence(t.Martin, 7, 9);
    const String rapport = Format(SChevauchement, 1, a) + u"\r\n" + Format(SChevauchement, 1, d);
    EXPECT_EQ(ToUtf8(t.VerifierAbsences(false)), ToUtf8(rapport));
    const String supprimee = u"1 absence(s) a/ont été supprimée(s). (Table TXiAbsenceEleve ArticleNumero %d)";
    EXPECT_EQ(ToUtf8(SansSuppressionsLieesEssai(t.VerifierAbsences(true))),
              ToUtf8(Format(SChevauchement, 1, a) + u"\r\n" + Format(supprimee, a) + u"\r\n" +
                     Format(SChevauchement, 1, d) + u"\r\n" + Format(supprimee, d)));
    EXPECT_EQ(t.PlacesDe(t.Durand), (std::vector<std::pair<uint32_t, uint32_t>>{{1, 8}}));
    EXPECT_EQ(t.PlacesDe(t.Martin), (std::vector<std::pair<uint32_t, uint32_t>>{{2, 5}, {7, 9}}));
}

// The verifier a base keeps checks it again and again: what one check noted of a pupil's
// overlapping absences does not hide from the next check an overlap it meets.
TEST(VerificateursAbsences, ASecondCheckByTheSameVerifierSeesTheOverlapsOfTheDay) {
    TAbsencesEssai t;
    const uint32_t a = t.Absence(t.Durand, 1, 5, false);
    const uint32_t b = t.Absence(t.Durand, 3, 8, false);
    auto verificateur = TVerificateurTable::Creer<TVerificateurAbsenceEleve>(t.Base(), false, t.Absences());
    verificateur->AjouterVerificationUnitaire(new TVerificateurChevauchementAbsenceEleve);
    const auto verifier = [&] {
        ComPtr<IErreur> r;
        verificateur->VerifierSpecifiques(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), {}, r);
        return r ? TexteResultats(r.get(), false, u"\r\n") : String();
    };
    EXPECT_EQ(ToUtf8(verifier()), ToUtf8(Format(SChevauchement, 1, a)));
    // Since: a later absence overlapping the second, and the first one taken off.
    const uint32_t c = t.Absence(t.Durand, 6, 9, false);
    ASSERT_GT(c, b);
    t.Absences()->Supprimer(a);
    EXPECT_EQ(ToUtf8(verifier()), ToUtf8(Format(SChevauchement, 1, b)));
}

// Broken references: a summons event or a file of a pupil who is gone is deleted; a file's lost
// witness is forgotten.
TEST(VerificateursAbsences, BrokenReferencesOfTheSchoolLifeRecordsAreRepaired) {
    TAbsencesEssai t;
    TBaseXiBrvEssai* b = t.Base();
    const uint32_t absent = 999;
    const uint32_t objet =
        t.Ecrire<TypeObjetDossier>(b->XiObjetDossier(), [](TypeObjetDossier& o) { o.Libelle = u"Vol"; });
    struct Cas {
        const char* Nom;
        std::function<uint32_t()> Abimer;
        std::function<String(bool)> Verifier;
        std::function<void(uint32_t)> Apres;
    };
    const std::vector<Cas> cas = {
        {"summons event of a summons that is gone",
         [&] {
             return t.Ecrire<TypeConvocationVieScolaireEvenement>(
                 b->XiConvocationVieScolaireEvenement(),
                 [&](TypeConvocationVieScolaireEvenement& e) { e.NumeroConvocationVS = absent; });
         },
         [&](bool c) {
             return t.B.Verifier<TVerificateurConvocationVieScolaireEvenement>(b->XiConvocationVieScolaireEvenement(),
                                                                            c);
         },
         [&](uint32_t n) { EXPECT_FALSE(b->XiConvocationVieScolaireEvenement()->Existe(n)); }},
        {"file of a pupil who is gone",
         [&] {
             return t.Ecrire<TypeDossier>(b->XiDossier(), [&](TypeDossier& d) {
                 d.NumeroEleve = absent;
                 d.NumeroObjetDossier = objet;
             });
         },
         [&](bool c) { return t.B.Verifier<TVerificateurDossier>(b->XiDossier(), c); },
         [&](uint32_t n) { EXPECT_FALSE(b->XiDossier()->Existe(n)); }},
        {"file with a witness who is gone",
         [&] {
             return t.Ecrire<TypeDossier>(b->XiDossier(), [&](TypeDossier& d) {
                 d.NumeroEleve = t.Durand;
                 d.NumeroObjetDossier = objet;
                 d.NumeroTemoin = absent;
             });
         },
         [&](bool c) { return t.B.Verifier<TVerificateurDossier>(b->XiDossier(), c); },
         [&](uint32_t n) {
             const auto d = t.B.Lire<TypeDossier>(b->XiDossier(), n);
             EXPECT_EQ(d.NumeroTemoin, 0u);
             EXPECT_EQ(d.NumeroEleve, t.Durand);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = c.Abimer();
        EXPECT_NE(ToUtf8(c.Verifier(false)).find("Erreur de référencement"), std::string::npos);
        c.Verifier(true);
        c.Apres(n);
        EXPECT_EQ(c.Verifier(false), u"");
    }
}

} // namespace essai_verificateurs_absences
