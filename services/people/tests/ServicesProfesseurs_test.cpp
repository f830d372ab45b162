// The teacher service's address and consents, timetable constraints and quotas, logins,
// passwords and connection counters over a real school base: the grid's bounds and the coupling
// of the maxima, a teacher without constraints record, the lunch days of the blank teacher, the
// quota cap, the failed-connection counters, and a teacher's connection kept to its own row.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "services/people/ServicesPersonnes.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ServicesProfesseurs : public ::testing::Test {
protected:
    void SetUp() override {
        B.Remplacer<IServiceDisponibilite>();
        B.Remplacer<IServiceRelationProfNiveau>();
    }
    uint32_t Creer(const String& ANom) {
        uint32_t n = 0;
        Professeurs->Creer(ANom, u"Jean", n);
        return n;
    }
    TypeProfesseur Professeur(uint32_t ANumero) const {
        TypeProfesseur p;
        B.Base()->XiProfesseur()->LireArticle(ANumero, p);
        return p;
    }
    TypeContraintesProfesseur Contraintes(uint32_t ANumero) const {
        TypeContraintesProfesseur c;
        B.Base()->XiContraintesProfesseur()->LireArticle(Professeur(ANumero).NumeroContraintes, c);
        return c;
    }
    TParametresGrille* Grille() const { return B.Base()->ParametresGrille(); }

    TBasePersonnesEssai B;
    ComPtr<IServiceProfesseur> Professeurs = B.Service<IServiceProfesseur>();
};

struct TConnexionProfesseurEssai {
    explicit TConnexionProfesseurEssai(uint32_t AIdent) {
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Contexte.get());
        Contexte->Definir(1, 1, 1, AutoriseModif, GenreUtilisateurProfesseur, 0, AIdent);
    }
    ~TConnexionProfesseurEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }
    ComPtr<TGestionUtilisateurConnecte> Contexte{new TGestionUtilisateurConnecte(nullptr)};
};

} // namespace

// The day maximum is never exceeded by the morning or afternoon one; 0 bounds nothing.
TEST_F(ServicesProfesseurs, TheDayMaximumBoundsTheMorningAndAfternoonOnes) {
    struct Cas {
        const char* Libelle;
        uint32_t Jour, Matin, ApresMidi; // before
        char Operation;                  // J: day, M: morning, A: afternoon
        uint32_t Valeur;
        uint32_t JourAttendu, MatinAttendu, ApresMidiAttendu;
    };
    const Cas cas[] = {
        {"day 6 over 8 and 4", 0, 8, 4, 'J', 6, 6, 6, 4},
        {"day 0 keeps them", 5, 3, 4, 'J', 0, 0, 3, 4},
        {"morning 7 under day 5", 5, 0, 0, 'M', 7, 5, 5, 0},
        {"afternoon 9 under day 5", 5, 0, 0, 'A', 9, 5, 0, 5},
        {"morning 7 without day maximum", 0, 0, 0, 'M', 7, 0, 7, 0},
    };
    const uint32_t p = Creer(u"Dupont");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Professeurs->ModifierMaxHeuresParJour(p, 0);
        Professeurs->ModifierMaxHeuresMatin(p, c.Matin);
        Professeurs->ModifierMaxHeuresApresMidi(p, c.ApresMidi);
        Professeurs->ModifierMaxHeuresParJour(p, c.Jour);
        switch (c.Operation) {
        case 'J': Professeurs->ModifierMaxHeuresParJour(p, c.Valeur); break;
        case 'M': Professeurs->ModifierMaxHeuresMatin(p, c.Valeur); break;
        case 'A': Professeurs->ModifierMaxHeuresApresMidi(p, c.Valeur); break;
        }
        const TypeContraintesProfesseur k = Contraintes(p);
        EXPECT_EQ(k.MaxHeuresParJour, c.JourAttendu);
        EXPECT_EQ(k.MaxHeuresMatin, c.MatinAttendu);
        EXPECT_EQ(k.MaxHeuresApresMidi, c.ApresMidiAttendu);
    }
}

TEST_F(ServicesProfesseurs, ShortenedDaysAndHoursAreBoundedByTheGrid) {
    const uint32_t jours = Grille()->JoursParSemaine(), places = Grille()->PlacesParJour();
    ASSERT_GT(jours, 0u);
    ASSERT_GT(places, 1u);
    const uint32_t p = Creer(u"Dupont");
    Professeurs->ModifierJoursEcourtesMatin(p, jours + 2);
    Professeurs->ModifierJoursEcourtesApresMidi(p, jours - 1);
    Professeurs->ModifierHeuresEcourteesMatin(p, places + 2);
    Professeurs->ModifierHeuresEcourteesApresMidi(p, places);
    TypeContraintesProfesseur k = Contraintes(p);
    EXPECT_EQ(k.JoursEcourtesAuPlusTotGarantis, jours);
    EXPECT_EQ(k.JoursEcourtesAuPlusTardGarantis, jours - 1);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, places - 1);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTard, places - 1);
    Professeurs->ModifierHeuresEcourteesApresMidi(p, places - 1);
    EXPECT_EQ(Contraintes(p).NombreHeuresEcourteesAuPlusTard, places - 1);
}

// A teacher whose constraints record is gone: every setter refuses and changes nothing; the
// reset gives the others every default and records him failed once; a fresh record mends him.
TEST_F(ServicesProfesseurs, ATeacherWithoutConstraintsRecord) {
    const uint32_t sans = Creer(u"Dupont"), autre = Creer(u"Martin");
    TypeProfesseur p = Professeur(sans);
    p.NumeroContraintes = 0;
    B.Base()->XiProfesseur()->ModifierArticleSansControle(sans, p);
    Professeurs->ModifierMaxMatinsTravailles(autre, 1);
    Professeurs->ModifierTravailEnDemiJournee(autre, true);
    const size_t contraintes0 = B.Base()->XiContraintesProfesseur()->NombreArticles();
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { Professeurs->ModifierMaxHeuresMatin(sans, 3); }));
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>(
        [&] { Professeurs->ModifierJoursConcernesDemiPension(sans, TypeJoursSemaine{}); }));

    ComPtr<IResultat> r = Professeurs->ReInitialiserContraintesTableau(std::vector<uint32_t>{autre, sans, autre},
                                                                       OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    TypeContraintesProfesseur d{};
    B.Base()->XiContraintesProfesseur()->RemplirArticleDefaut(d);
    const TypeContraintesProfesseur k = Contraintes(autre);
    EXPECT_EQ(k.MaxMatinsTravailles, d.MaxMatinsTravailles);
    EXPECT_EQ(k.TravailEnDemiJournee, d.TravailEnDemiJournee);
    size_t echecs = 0;
    IResultats enfants;
    r->GetResultats(enfants);
    EXPECT_EQ(enfants.size(), 13u);
    for (const auto& fils : enfants) {
        std::vector<uint32_t> n;
        Supports<IResultatOperationTableau>(fils)->NumerosEnErreur(n);
        echecs += n.size();
    }
    EXPECT_EQ(echecs, 1u) << "the first step fails for him, the twelve later ones skip him";
    EXPECT_EQ(B.Base()->XiContraintesProfesseur()->NombreArticles(), contraintes0);

    Professeurs->AffecterContraintesInitiales(sans);
    Professeurs->ModifierMaxHeuresMatin(sans, 3);
    EXPECT_EQ(Contraintes(sans).MaxHeuresMatin, 3u);
}

TEST_F(ServicesProfesseurs, LunchDaysAreAddedOrRemovedExactlyAndTheBlankTeacherIsRefused) {
    const uint32_t p = Creer(u"Dupont");
    Professeurs->ModifierJoursConcernesDemiPension(p, TypeJoursSemaine{0, 1, 2, 3});
    Professeurs->AjouterOuRetirerJoursDansJoursConcernesDemiPension(p, TypeJoursSemaine{1, 3, 5}, false);
    EXPECT_EQ(Contraintes(p).JoursConcernesDemiPension, (TypeJoursSemaine{0, 2}));
    Professeurs->AjouterOuRetirerJoursDansJoursConcernesDemiPension(p, TypeJoursSemaine{6}, true);
    EXPECT_EQ(Contraintes(p).JoursConcernesDemiPension, (TypeJoursSemaine{0, 2, 6}));
    const uint32_t blanc = B.Base()->XiProfesseur()->NumeroProfesseurReserve();
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>(
        [&] { Professeurs->ModifierJoursConcernesDemiPension(blanc, TypeJoursSemaine{1}); }));
}

TEST_F(ServicesProfesseurs, TheServiceRenderedNeverExceedsTheServiceQuota) {
    const uint32_t p = Creer(u"Dupont");
    Professeurs->ModifierQuotiteService(p, TypeDuree(18));
    Professeurs->ModifierQuotiteServiceRendu(p, TypeDuree(15));
    Professeurs->ModifierQuotiteService(p, TypeDuree(12));
    EXPECT_EQ(double(Professeur(p).QuotiteServiceRendu), 12.0);
    Professeurs->ModifierQuotiteServiceRendu(p, TypeDuree(20));
    EXPECT_EQ(double(Professeur(p).QuotiteServiceRendu), 12.0);
    Professeurs->ModifierQuotiteAnnuelle(p, TypeDuree(600));
    EXPECT_EQ(double(Professeur(p).QuotiteAnnuelle), 600.0);
}

// C[0..9]: the ten days ending on the latest failed attempt; C[10]: since the password changed.
TEST_F(ServicesProfesseurs, FailedConnectionsAreCountedPerDay) {
    const uint32_t p = Creer(u"Dupont");
    auto compteurs = [&] {
        const TypeProfesseur r = Professeur(p);
        return std::vector<uint16_t>(r.TentativeConnexionCompteAvecEchec, r.TentativeConnexionCompteAvecEchec + 11);
    };
    Professeurs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(p, Now());
    Professeurs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(p, Now());
    EXPECT_EQ(compteurs(), (std::vector<uint16_t>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    Professeurs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(p, TDateTime(double(Now()) + 3.2));
    EXPECT_EQ(compteurs(), (std::vector<uint16_t>{1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3}));
    for (double jours : {20.0, 10.0}) {
        Professeurs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(p, TDateTime(double(Now()) - jours));
        const std::vector<uint16_t> c = compteurs();
        EXPECT_EQ(std::vector<uint16_t>(c.begin(), c.begin() + 10), (std::vector<uint16_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(compteurs()[10], 5u);
    TypeAuthentifiant a = B.Authentifiant(Professeur(p).NumeroAuthentifiant);
    Professeurs->ModifierAuthentifiant(p, a, true);
    EXPECT_EQ(compteurs(), (std::vector<uint16_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "the day counters stay";
}

TEST_F(ServicesProfesseurs, TheLastConnectionTakesTheFirst19CharactersOfTheWebSettings) {
    const uint32_t p = Creer(u"Dupont");
    Professeurs->ModifierParametresInternet(p, String(u"0123456789012345678") + u"ABCDEFGHIJK");
    Professeurs->ModifierDateDerniereConnexionInternet(p, TDateTime(45000.5));
    EXPECT_EQ(Professeur(p).ParametresInternet, u"15/03/2023 12:00:00ABCDEFGHIJK");
    Professeurs->ModifierParametresInternet(p, u"court");
    Professeurs->ModifierDateDerniereConnexionInternet(p, TDateTime(45000));
    EXPECT_EQ(Professeur(p).ParametresInternet, u"15/03/2023         ");
}

// The workspace login arrives in clear, trimmed; changing it deletes a CAS login; a teacher
// without workspace login keeps his CAS login.
TEST_F(ServicesProfesseurs, WorkspaceAndSingleSignOnLogins) {
    const uint32_t p = Creer(u"Dupont");
    Professeurs->ModifierLoginCAS(p, B.LoginHexa(u"jean.cas"));
    const uint32_t cas = Professeur(p).NumeroAuthentifiantCAS;
    ASSERT_NE(cas, 0u);
    EXPECT_TRUE(B.Authentifiant(cas).Login.MemeValeurQue(String(u"jean.cas")));
    Professeurs->ModifierLoginENT(p, u"  jean.dupont.ent  ");
    EXPECT_TRUE(B.Authentifiant(Professeur(p).NumeroAuthentifiantENT).Login.MemeValeurQue(String(u"jean.dupont.ent")));
    EXPECT_EQ(Professeur(p).NumeroAuthentifiantCAS, 0u);
    EXPECT_FALSE(B.Base()->XiAuthentifiant()->Existe(cas));

    Professeurs->ModifierLoginCAS(p, B.LoginHexa(u"jean.cas"));
    TypeProfesseur r = Professeur(p);
    ComPtr<IServiceAuthentifiant> logins = B.Service<IServiceAuthentifiant>();
    r.NumeroAuthentifiantENT = 0;
    B.Base()->XiProfesseur()->ModifierArticleSansControle(p, r);
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { Professeurs->ModifierLoginENT(p, u"x"); }));
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(Professeur(p).NumeroAuthentifiantCAS));
    Professeurs->AffecterAuthentifiantInitialDeGenre(p, GAut_CAS);
    EXPECT_EQ(Professeur(p).NumeroAuthentifiantCAS, 0u);
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(r.NumeroAuthentifiantCAS)) << "the former record is kept";
}

TEST_F(ServicesProfesseurs, PasswordsAndTheirBounds) {
    const uint32_t p = Creer(u"Dupont"), q = Creer(u"Martin");
    Professeurs->ModifierMotDePasseInternet(p, B.MotDePasseHexa(u"secret"), true);
    const TypeAuthentifiant a = B.Authentifiant(Professeur(p).NumeroAuthentifiant);
    EXPECT_TRUE(a.MotDePasse.MemeValeurQue(String(u"secret")));
    EXPECT_TRUE(a.MasquerMDP);
    const size_t logins0 = B.Base()->XiAuthentifiant()->NombreArticles();
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a length of 2^31", [&] { Professeurs->ModifierAleatoirementMotDePasseInternet(p, false, 0x80000000u); }},
        {"a length of 65", [&] { Professeurs->ModifierAleatoirementMotDePasseInternet(p, false, 65); }},
        {"an array with a length of 2^31",
         [&] { Professeurs->AffecterMotDePasseKelvoraAleatoireTableau(std::vector<uint32_t>{p}, 0x80000000u, OOT_ContinuerSiErreur); }},
        {"login mode 3", [&] { Professeurs->ModifierLoginInternetSelonMode(p, TypeModeCalculLogin(3)); }},
        {"workspace login mode 3", [&] { Professeurs->ModifierLoginENTSelonMode(p, TypeModeCalculLogin(3)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_THROW(c.Appel(), EArgumentInvalide);
    }
    EXPECT_TRUE(B.Authentifiant(Professeur(p).NumeroAuthentifiant).MotDePasse.MemeValeurQue(String(u"secret")));
    EXPECT_EQ(B.Base()->XiAuthentifiant()->NombreArticles(), logins0);
    Professeurs->ModifierAleatoirementMotDePasseInternet(p, false, 64);
    EXPECT_FALSE(B.Authentifiant(Professeur(p).NumeroAuthentifiant).MotDePasse.MemeValeurQue(String(u"secret")));

    // The teacher-side product's password: one teacher without that login fails alone.
    TypeProfesseur r = Professeur(q);
    r.NumeroAuthentifiantKelvora = 0;
    B.Base()->XiProfesseur()->ModifierArticleSansControle(q, r);
    Professeurs->ModifierMotDePasseKelvora(p, B.MotDePasseHexa(u"k"), false);
    ComPtr<IResultat> res = Professeurs->InitialiserMotDePasseKelvoraTableau(std::vector<uint32_t>{p, q});
    ASSERT_TRUE(res);
    std::vector<uint32_t> echecs;
    Supports<IResultatOperationTableau>(res)->NumerosEnErreur(echecs);
    EXPECT_EQ(echecs, std::vector<uint32_t>{q});
    EXPECT_TRUE(B.Authentifiant(Professeur(p).NumeroAuthentifiantKelvora).MotDePasse.MemeValeurQue(String(u"")));
}

// A teacher's connection changes its own logins, passwords, contacts and counters, no other
// teacher's; nothing changes on refusal.
TEST_F(ServicesProfesseurs, ATeachersConnectionReachesItsOwnRowOnly) {
    const uint32_t moi = Creer(u"Dupont"), autre = Creer(u"Martin");
    const TypeProfesseur avant = Professeur(autre);
    const TypeAuthentifiant loginAvant = B.Authentifiant(avant.NumeroAuthentifiant);
    TConnexionProfesseurEssai connexion(Professeur(moi).Ident);
    const std::function<void(uint32_t)> operations[] = {
        [&](uint32_t n) { Professeurs->ModifierMotDePasseInternet(n, B.MotDePasseHexa(u"pirate"), false); },
        [&](uint32_t n) { Professeurs->ModifierLoginInternet(n, B.LoginHexa(u"pirate")); },
        [&](uint32_t n) { Professeurs->ModifierLoginENT(n, u"pirate"); },
        [&](uint32_t n) { Professeurs->ModifierLoginCAS(n, B.LoginHexa(u"pirate")); },
        [&](uint32_t n) { Professeurs->ModifierMotDePasseKelvora(n, B.MotDePasseHexa(u"pirate"), false); },
        [&](uint32_t n) { Professeurs->ModifierEmail(n, u"pirate@example.org", true); },
        [&](uint32_t n) { Professeurs->ModifierTelephonePortable(n, u"0600000000"); },
        [&](uint32_t n) { Professeurs->ModifierAccepteSMS(n, true); },
        [&](uint32_t n) { Professeurs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, Now()); },
    };
    for (size_t i = 0; i < std::size(operations); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>([&] { operations[i](autre); }));
        operations[i](moi);
    }
    const TypeProfesseur apres = Professeur(autre);
    EXPECT_EQ(apres.NumeroCoordonnees, avant.NumeroCoordonnees);
    EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
    EXPECT_EQ(apres.TentativeConnexionCompteAvecEchec[10], 0u);
    EXPECT_TRUE(B.Authentifiant(apres.NumeroAuthentifiant).MotDePasse.MemeValeurQue(loginAvant.MotDePasse));
}

TEST_F(ServicesProfesseurs, AContactChangeMakesTheAddressOnFirstUse) {
    const uint32_t p = Creer(u"Dupont"), q = Creer(u"Martin");
    ASSERT_EQ(Professeur(p).NumeroCoordonnees, 0u);
    Professeurs->ModifierAccepteSMS(p, true);
    const uint32_t adresse = Professeur(p).NumeroCoordonnees;
    ASSERT_NE(adresse, 0u);
    EXPECT_TRUE(B.Coordonnees(adresse).SMSAutorise);
    Professeurs->ModifierTelephonePortable(p, u"12345678");
    Professeurs->ModifierIndicatif(p, u"+41");
    EXPECT_EQ(Professeur(p).NumeroCoordonnees, adresse);
    EXPECT_EQ(B.Coordonnees(adresse).TelephonePortable.Numero, u"12345678");
    EXPECT_EQ(B.Coordonnees(adresse).TelephonePortable.Indicatif, u"+41");

    Professeurs->ModifierCodePostal(q, u"97400");
    Professeurs->ModifierVilleTableau(std::vector<uint32_t>{p, q}, 0, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Coordonnees(Professeur(q).NumeroCoordonnees).CodePostal, u"97400");
    Professeurs->ModifierNumeroCoordonnees(q, 0, true);
    EXPECT_EQ(Professeur(q).NumeroCoordonnees, 0u);
    EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>(
        [&] { Professeurs->ModifierAccepteSMS(B.Base()->XiProfesseur()->NumeroProfesseurReserve(), true); }));
}

// A change of discipline resets the forecast rows that propose the teacher as teacher of his
// discipline, in one array call, and no other row; a teacher proposed nowhere calls nothing.
TEST_F(ServicesProfesseurs, ADisciplineChangeResetsTheForecastRowsProposingTheTeacherForIt) {
    TRemplacantEssai& previsions = B.Remplacer<IServiceProfesseurPrevisionnel>();
    constexpr int32_t remise = IServiceProfesseurPrevisionnel::kNumero_ModifierEtatServiceEtProfsTableau;
    std::vector<uint32_t> remises;
    previsions.Actions[remise] = [&](TCadreAppel c) {
        const auto& t = *static_cast<const std::span<const uint32_t>*>(c[1]);
        remises.assign(t.begin(), t.end());
    };
    const uint32_t p = Creer(u"Dupont"), q = Creer(u"Martin"), r = Creer(u"Durand");
    auto ligne = [&](uint32_t APropose, bool ADeLaDiscipline) {
        TypeProfesseurPrevisionnel l;
        B.Base()->XiProfesseurPrevisionnel()->RemplirArticleDefaut(l);
        l.NumeroProfPropose = APropose;
        l.ProfDeLaDiscipline = ADeLaDiscipline;
        return B.Base()->XiProfesseurPrevisionnel()->CreerArticle(l);
    };
    const uint32_t a = ligne(p, true);
    ligne(p, false);
    ligne(q, true);
    const uint32_t b = ligne(p, true);
    Professeurs->ModifierDiscipline(p, 0);
    EXPECT_EQ(previsions.Nombre(remise), 1u);
    std::sort(remises.begin(), remises.end());
    EXPECT_EQ(remises, (std::vector<uint32_t>{a, b}));
    Professeurs->ModifierDiscipline(r, 0);
    EXPECT_EQ(previsions.Nombre(remise), 1u);
}
