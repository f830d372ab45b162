#include "data/settings/OptionsBrivel.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/verification/OptionsVerification.h"
#include "data/xi/TransactionBase.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/GestionCompteurVerrouillage.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "transport/invocation/ListeProxiesServices.h"
#include "verification/tables/VerificateurCours.h"
#include "verification/tables/VerificateurRelationCoursEtiquette.h"
#include "verification/tests/OctetsFichierEssai.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>


namespace essai_verificateur_cours {

// A school base over a file with the server's whole list of services; courses are damaged by
// writing their records without the table's checks, as a loaded base may hold them.
struct TBaseCoursVerifiee {
    TBaseCoursVerifiee() {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        Couple.Net->SetListeServicesPropre(Liste.get());
        Couple.BaseXi->SetListeServices(Liste.get());
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        TCompteursVerrouillagesBrivel::Creer(Base(), std::make_unique<TGestionCompteurVerrouillage>(),
                                             std::make_unique<TGestionCompteurVerrouillage>());
        Base()->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
        TypeProfesseur p{};
        Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = u"Dupont";
        p.Ident = Base()->XiProfesseur()->ProchainIdent();
        Prof = Base()->XiProfesseur()->CreerArticleSansControle(p);
        p.Nom = u"Martin";
        p.Ident = Base()->XiProfesseur()->ProchainIdent();
        Prof2 = Base()->XiProfesseur()->CreerArticleSansControle(p);
        ParJour = Base()->ParametresGrille()->PlacesParJour();
    }
    ~TBaseCoursVerifiee() {
        Couple.BaseXi->SetListeServices(nullptr);
        Couple.Net->SetListeServicesPropre(nullptr);
        Liste->Vider();
    }
    TBaseXiBrvEssai* Base() const { return Couple.BaseXi.get(); }
    TXiCours* Cours() const { return Base()->XiCours(); }

    // A simple course of every week, placed at APlace with the teacher: it passes every rule.
    uint32_t CoursSain(uint32_t APlace = 0, uint32_t ADuree = 1, uint32_t AProf = 0) {
        TypeCours c;
        Cours()->RemplirArticleDefaut(c);
        c.Etat = Pose;
        c.Place = APlace;
        c.Duree = ADuree;
        c.Periode = SemaineAB;
        c.DomainePotentiel = CDomainePlein;
        c.DomaineCours = CDomainePlein;
        c.Ident = Cours()->ProchainIdent();
        c.IdentifiantCours = Cours()->NouvelIdentifiantCours();
        const uint32_t n = Cours()->CreerArticleSansControle(c);
        c.NumeroCoursPere = n;
        Cours()->ModifierArticleSansControle(n, c);
        Lier(n, AProf ? AProf : Prof);
        return n;
    }
    uint32_t Salle(const String& ANom) {
        TypeSalle s{};
        Base()->XiSalle()->RemplirArticleDefaut(s);
        s.Nom = ANom;
        s.Ident = Base()->XiSalle()->ProchainIdent();
        return Base()->XiSalle()->CreerArticleSansControle(s);
    }
    uint32_t Lier(uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre = Professeur) {
        TypeRelationCoursRessource r{};
        Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = CDomainePlein;
        r.Ident = Base()->XiRelationCoursRessource()->ProchainIdent();
        return Base()->XiRelationCoursRessource()->CreerArticleSansControle(r);
    }
    // A child at its offset inside the father.
    uint32_t Fils(uint32_t APere, uint32_t AOffset, uint32_t AProf) {
        TypeCours c = Lire(APere);
        c.Parente = CoursFils;
        c.NumeroCoursPere = APere;
        c.Place = AOffset;
        c.Duree = 1;
        c.ModeRepartitionReel = TypeModeRepartition::Aucun;
        c.Ident = Cours()->ProchainIdent();
        c.IdentifiantCours = Cours()->NouvelIdentifiantCours();
        const uint32_t n = Cours()->CreerArticleSansControle(c);
        TypeRelationCours r{Base()->XiRelationCours()->ProchainIdent(), APere, n};
        Base()->XiRelationCours()->CreerArticleSansControle(r);
        Lier(n, AProf);
        return n;
    }
    void Abimer(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement) {
        TypeCours c = Lire(ACours);
        AChangement(c);
        Cours()->ModifierArticleSansControle(ACours, c);
    }
    TypeCours Lire(uint32_t ACours) const {
        TypeCours c;
        Cours()->LireArticle(ACours, c);
        return c;
    }

    // The course rules over the table (no reference check), as a run with those options does.
    // A check leaves the file's bytes unchanged, its overlap simulation included.
    String Verifier(TypeOptionsVerification AOptions) {
        const bool controle = !AOptions.Contains(OV_AvecCorrection);
        const std::string octets = controle ? OctetsFichierEssai(Couple.Net->NomFichier()) : std::string();
        if (controle) {
            EXPECT_FALSE(octets.empty());
        }
        auto verificateur = TVerificateurTable::Creer<TVerificateurCours>(Base(), true, Cours());
        ComPtr<IOptionsVerification> options = CreerOptionsVerification(AOptions);
        ComPtr<IErreur> resultat;
        verificateur->VerifierSpecifiques(options.get(), {}, resultat);
        if (controle) {
            EXPECT_TRUE(OctetsFichierEssai(Couple.Net->NomFichier()) == octets) << "a check-only run wrote to the base file";
        }
        return resultat ? TexteResultats(resultat.get(), false, u"\n") : String();
    }
    String Controler() { return Verifier({OV_AvecMessage, OV_InvocationManuelle}); }
    String Corriger() {
        ComPtr<ITransactionBase> transaction;
        Base()->DebuterTransaction(false, transaction);
        const String texte = Verifier({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle});
        transaction->Valider();
        return texte;
    }
    // Every course record, by number.
    std::map<uint32_t, TypeCours> Tous() const {
        std::map<uint32_t, TypeCours> tous;
        for (uint32_t n : Cours()->TousLesNumeros()) tous[n] = Lire(n);
        return tous;
    }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    std::unique_ptr<TListeProxiesServicesInvocables> Liste{new TListeProxiesServicesInvocables};
    uint32_t Prof = 0, Prof2 = 0, ParJour = 0;
};

bool MemeCours(const TypeCours& A, const TypeCours& B) {
    return A.Place == B.Place && A.Duree == B.Duree && A.Etat == B.Etat && A.Parente == B.Parente &&
           A.NumeroCoursPere == B.NumeroCoursPere && A.DomaineCours == B.DomaineCours &&
           A.VerrouJaune == B.VerrouJaune && A.StatutCours == B.StatutCours;
}

class VerificateurCours : public ::testing::Test {
protected:
    TBaseCoursVerifiee B;
};

TEST_F(VerificateurCours, ACleanBaseGivesNothingAndWritesNothing) {
    const uint32_t a = B.CoursSain(0), b = B.CoursSain(B.ParJour + 1, 2, B.Prof2);
    const auto avant = B.Tous();
    EXPECT_EQ(ToUtf8(B.Controler()), "");
    EXPECT_EQ(ToUtf8(B.Corriger()), "");
    const auto apres = B.Tous();
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_TRUE(MemeCours(apres.at(a), avant.at(a)));
    EXPECT_TRUE(MemeCours(apres.at(b), avant.at(b)));
}

// One damaged course beside a sound one: the check gives the rule's messages and changes nothing;
// the correction repairs that course only.
struct TCasAbime {
    const char* Nom;
    std::function<uint32_t(TBaseCoursVerifiee&)> Abimer;
    std::vector<std::string> Messages;
    std::function<void(TBaseCoursVerifiee&, uint32_t)> Repare;
    // A repair that a rule earlier in the order completes gets a second run.
    int Passes = 1;
};

TEST_F(VerificateurCours, EachDamageIsReportedByItsRuleAndRepaired) {
    const std::vector<TCasAbime> cas = {
        {"duration 0",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(3);
             b.Abimer(n, [](TypeCours& c) { c.Duree = 0; });
             return n;
         },
         {"Duree 0"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
        {"overflow on the third day",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(2 * b.ParJour + b.ParJour - 1, 1);
             b.Abimer(n, [](TypeCours& c) { c.Duree = 3; });
             return n;
         },
         {"Cours débordant de la grille"},
         [](TBaseCoursVerifiee& b, uint32_t n) {
             ASSERT_TRUE(b.Cours()->Existe(n));
             EXPECT_EQ(b.Lire(n).Duree, 1u);
             EXPECT_EQ(b.Lire(n).Place, 3 * b.ParJour - 1);
         }},
        {"father without child",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(5);
             b.Abimer(n, [](TypeCours& c) {
                 c.Parente = CoursPere;
                 c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
             });
             return n;
         },
         {"Désynchronisation entre Parente / NumeroCoursPere et les relations cours ",
          "Cours père sans fils"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_EQ(b.Lire(n).Parente, CoursSimple); }},
        {"yellow lock on an unplaced course",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(6);
             b.Abimer(n, [&](TypeCours& c) {
                 c.Etat = EnEchec;
                 c.Place = b.Base()->ParametresGrille()->PlacesParSemaine();
                 c.DomaineCours.Vider();
                 c.VerrouJaune = true;
             });
             return n;
         },
         {"Verrou jaune sur cours non placé"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_FALSE(b.Lire(n).VerrouJaune); }},
        {"unplaced course keeping its weeks and place",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(7);
             b.Abimer(n, [](TypeCours& c) { c.Etat = APoser; });
             return n;
         },
         {"DomaineCours non vide", "Place < NONPLACE pour état non placé"},
         [](TBaseCoursVerifiee& b, uint32_t n) {
             EXPECT_TRUE(b.Lire(n).DomaineCours.EstVide());
             EXPECT_EQ(b.Lire(n).Place, b.Base()->ParametresGrille()->PlacesParSemaine());
         }},
        {"placed beyond the grid",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(10);
             b.Abimer(n, [&](TypeCours& c) { c.Place = b.Base()->ParametresGrille()->PlacesParSemaine(); });
             return n;
         },
         {"Début cours placé hors grille"},
         [](TBaseCoursVerifiee& b, uint32_t n) {
             ASSERT_TRUE(b.Cours()->Existe(n));
             EXPECT_FALSE(b.Lire(n).Etat == Pose || b.Lire(n).Etat == Impose);
         },
         2},
        {"a course without any resource",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(11);
             for (uint32_t r : b.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(n))
                 b.Base()->XiRelationCoursRessource()->Retirer(r);
             return n;
         },
         {"Cours sans ressource"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
        {"a class-council course of no council",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(12);
             b.Abimer(n, [](TypeCours& c) { c.StatutCours = ConseilDeClasse; });
             return n;
         },
         {"ConseilDeClasse inexistant"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
        {"a simple course flagged as a father's",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(13);
             b.Abimer(n, [](TypeCours& c) { c.InfosCours.Include(0); });
             return n;
         },
         {"InfosCours (pour cours fils ou simple)"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_FALSE(b.Lire(n).InfosCours.Contains(0)); }},
        {"a simple course with a distribution mode",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(14);
             b.Abimer(n, [](TypeCours& c) { c.ModeRepartitionReel = TypeModeRepartition::Alterne; });
             return n;
         },
         {"ModeRepartitionReel"},
         [](TBaseCoursVerifiee& b, uint32_t n) {
             EXPECT_EQ(b.Lire(n).ModeRepartitionReel, TypeModeRepartition::Aucun);
         }},
        {"an unplaced course longer than a day",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(15);
             b.Abimer(n, [&](TypeCours& c) {
                 c.Etat = APoser;
                 c.Place = b.Base()->ParametresGrille()->PlacesParSemaine();
                 c.DomaineCours.Vider();
                 c.Duree = b.ParJour + 1;
             });
             return n;
         },
         {"Duree > Places Par Jour"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_EQ(b.Lire(n).Duree, b.ParJour); }},
        {"a child out of the grid",
         [](TBaseCoursVerifiee& b) {
             const uint32_t nonPlace = b.Base()->ParametresGrille()->PlacesParSemaine();
             const uint32_t pere = b.CoursSain(16, 2);
             b.Abimer(pere, [&](TypeCours& c) {
                 c.Parente = CoursPere;
                 c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
                 c.Etat = EnEchec;
                 c.Place = nonPlace;
                 c.DomaineCours.Vider();
             });
             const uint32_t n = b.Fils(pere, 0, b.Prof);
             b.Fils(pere, 1, b.Prof);
             b.Abimer(n, [&](TypeCours& c) { c.Place = nonPlace; });
             return n;
         },
         {"Cours fils en place NONPLACE"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
        {"a course of no calendar once the base has one",
         [](TBaseCoursVerifiee& b) {
             TypeCalendrier cal{};
             b.Base()->XiCalendrier()->RemplirArticleDefaut(cal);
             cal.Ident = b.Base()->XiCalendrier()->ProchainIdent();
             cal.Libelle = u"C1";
             cal.Rang = 1;
             const uint32_t calendrier = b.Base()->XiCalendrier()->CreerArticleSansControle(cal);
             // The calendar runs over the whole year, so that its courses keep their weeks.
             uint32_t annee = b.Base()->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
             if (annee == 0) annee = b.Base()->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
             TXiRelationAlternancePeriodeCalendrierCalendrier* liens =
                 b.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
             TypeRelationAlternancePeriodeCalendrierCalendrier lien{};
             liens->RemplirArticleDefaut(lien);
             lien.Ident = liens->ProchainIdent();
             lien.NumeroPeriodeCalendrier = annee;
             lien.NumeroCalendrier = calendrier;
             liens->CreerArticleSansControle(lien);
             for (uint32_t n : b.Cours()->TousLesNumeros())
                 b.Abimer(n, [&](TypeCours& c) { c.NumeroCalendrier = calendrier; });
             const uint32_t n = b.CoursSain(17);
             b.Abimer(n, [](TypeCours& c) { c.NumeroCalendrier = 0; });
             return n;
         },
         {"NumeroCalendrier"},
         [](TBaseCoursVerifiee& b, uint32_t n) {
             EXPECT_EQ(b.Lire(n).NumeroCalendrier, b.Base()->XiCalendrier()->CalendrierDeRang(1));
         }},
        {"a substitute child placed otherwise than its father",
         [](TBaseCoursVerifiee& b) {
             const uint32_t pere = b.CoursSain(18, 2);
             b.Abimer(pere, [](TypeCours& c) {
                 c.Parente = CoursPere;
                 c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
             });
             b.Fils(pere, 0, b.Prof);
             const uint32_t n = b.Fils(pere, 1, b.Prof);
             b.Abimer(n, [](TypeCours& c) {
                 c.StatutCours = EnseignementRemplacement;
                 c.Etat = Impose;
             });
             return n;
         },
         {"Etat de cours fils différent du père"},
         [](TBaseCoursVerifiee& b, uint32_t n) {
             ASSERT_TRUE(b.Cours()->Existe(n));
             EXPECT_EQ(b.Lire(n).Etat, Pose);
             EXPECT_FALSE(b.Lire(n).DomaineCours.EstVide());
         }},
        {"two teachers of a course under the same group name",
         [](TBaseCoursVerifiee& b) {
             const uint32_t n = b.CoursSain(19);
             b.Lier(n, b.Prof2);
             TXiRelationCoursRessource* relations = b.Base()->XiRelationCoursRessource();
             for (uint32_t r : relations->NumerosRelationsDuCours(n)) {
                 TypeRelationCoursRessource rel = relations->GetArticleExistant(r)->Contenu();
                 rel.NomGroupe = u"G1";
                 relations->ModifierArticleSansControle(r, rel);
             }
             return n;
         },
         {"Duplication de nom(s) de groupe précisé : \"G1\""},
         [](TBaseCoursVerifiee& b, uint32_t n) {
             TXiRelationCoursRessource* relations = b.Base()->XiRelationCoursRessource();
             const std::vector<uint32_t> liees = relations->NumerosRelationsDuCours(n);
             EXPECT_EQ(liees.size(), 2u);
             for (uint32_t r : liees) EXPECT_TRUE(relations->GetArticleExistant(r)->Contenu().NomGroupe.empty());
         }},
        {"orphan substitute",
         [](TBaseCoursVerifiee& b) {
             const uint32_t normal = b.CoursSain(8);
             b.Abimer(normal, [](TypeCours& c) {
                 c.DomaineCours.Vider();
                 c.Etat = EnEchec;
                 c.Place = 0;
             });
             b.Abimer(normal,
                      [&](TypeCours& c) { c.Place = b.Base()->ParametresGrille()->PlacesParSemaine(); });
             const uint32_t s = b.CoursSain(9, 1, b.Prof2);
             b.Abimer(s, [](TypeCours& c) {
                 c.StatutCours = EnseignementRemplacement;
                 c.DomaineCours = TypeDomaine();
                 c.DomaineCours.AjouterSemaine(10);
             });
             TypeRelationCoursSubstitut r{};
             b.Base()->XiRelationCoursSubstitut()->RemplirArticleDefaut(r);
             r.NumeroCoursNormal = normal;
             r.NumeroCoursSubstitut = s;
             r.Domaine.AjouterSemaine(10);
             r.Ident = b.Base()->XiRelationCoursSubstitut()->ProchainIdent();
             b.Base()->XiRelationCoursSubstitut()->CreerArticleSansControle(r);
             return s;
         },
         {"Cours normal %N de substitut %S: pas annulable sur le domaine substitué"},
         [](TBaseCoursVerifiee& b, uint32_t n) { EXPECT_FALSE(b.Cours()->Existe(n)); }},
    };
    for (const TCasAbime& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseCoursVerifiee b;
        const uint32_t sain = b.CoursSain(0);
        const uint32_t abime = c.Abimer(b);
        const auto avant = b.Tous();
        const std::string controle = ToUtf8(b.Controler());
        for (std::string m : c.Messages) {
            if (auto p = m.find("%S"); p != std::string::npos) m.replace(p, 2, std::to_string(abime));
            if (auto p = m.find("%N"); p != std::string::npos) m.replace(p, 2, std::to_string(abime - 1));
            EXPECT_NE(controle.find(m), std::string::npos) << controle;
        }
        const auto apresControle = b.Tous();
        ASSERT_EQ(apresControle.size(), avant.size());
        for (const auto& [n, cours] : avant) EXPECT_TRUE(MemeCours(apresControle.at(n), cours)) << n;
        const std::string correction = ToUtf8(b.Corriger());
        SCOPED_TRACE(correction);
        c.Repare(b, abime);
        for (int passe = 1; passe < c.Passes; ++passe) b.Corriger();
        EXPECT_TRUE(MemeCours(b.Lire(sain), avant.at(sain)));
        EXPECT_EQ(ToUtf8(b.Controler()), "") << "repaired";
    }
}

// A child holding a room its father lacks: the father gets it, through the course service.
TEST_F(VerificateurCours, AChildsMissingResourceIsPutIntoItsFather) {
    const uint32_t pere = B.CoursSain(0, 2);
    B.Abimer(pere, [](TypeCours& c) {
        c.Parente = CoursPere;
        c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
        c.Etat = EnEchec;
        c.Place = 0;
        c.DomaineCours.Vider();
    });
    B.Abimer(pere, [&](TypeCours& c) { c.Place = B.Base()->ParametresGrille()->PlacesParSemaine(); });
    const uint32_t fils = B.Fils(pere, 0, B.Prof);
    B.Fils(pere, 1, B.Prof);
    const uint32_t salle = B.Salle(u"S1");
    B.Lier(fils, salle, Salle);
    const std::string controle = ToUtf8(B.Controler());
    EXPECT_NE(controle.find("Cours fils avec ressources pas dans le père"), std::string::npos) << controle;
    const std::string correction = ToUtf8(B.Corriger());
    EXPECT_FALSE(B.Base()
                     ->XiRelationCoursRessource()
                     ->NumerosRelationsDuCoursEtDeLaRessource(pere, Salle, salle)
                     .empty())
        << correction;
    EXPECT_TRUE(B.Cours()->Existe(fils));
    EXPECT_EQ(ToUtf8(B.Controler()), "") << "repaired";
}

TEST_F(VerificateurCours, SharedFortnightWeeksAreReported) {
    TypeDomaine q1, q2;
    q1.AjouterIntervalle(1, 10);
    q2.AjouterIntervalle(9, 20);
    B.Base()->ParametresAnnee()->SetDomaineFrequence(QZ1, q1);
    B.Base()->ParametresAnnee()->SetDomaineFrequence(QZ2, q2);
    TypeDomaine commun;
    commun.AjouterIntervalle(9, 10);
    EXPECT_EQ(ToUtf8(B.Controler()),
              ToUtf8(Format(u"Erreur domaine fréquences : %s est à la fois Qz1 et Qz2", commun.ToString())));
}

// The repair is journalled: the base read back from its file has it.
TEST_F(VerificateurCours, ARestartReplaysTheRepair) {
    const uint32_t n = B.CoursSain(2 * B.ParJour + B.ParJour - 1, 1);
    B.Abimer(n, [](TypeCours& c) { c.Duree = 3; });
    B.Couple.Enregistrer();
    B.Corriger();
    const std::string copie = B.Dossier.Chemin + "/relue.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    TypeCours c;
    ASSERT_TRUE(relue.BaseXi->XiCours()->TryLireArticle(n, c));
    EXPECT_EQ(c.Duree, 1u);
}

// A label sits on a week in which its normal course is cancelled; elsewhere it is deleted.
TEST_F(VerificateurCours, ALabelOnAWeekTheCourseRunsNormallyIsDeleted) {
    const uint32_t n = B.CoursSain(0);
    TypeAnnulationCours a{};
    a.Ident = B.Base()->XiAnnulationCours()->ProchainIdent();
    a.NumeroCours = n;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation.AjouterSemaine(7);
    B.Base()->XiAnnulationCours()->CreerArticleSansControle(a);
    TypeEtiquetteCours e{};
    B.Base()->XiEtiquetteCours()->RemplirArticleDefaut(e);
    e.Ident = B.Base()->XiEtiquetteCours()->ProchainIdent();
    e.Code = u"ANN";
    const uint32_t etiquette = B.Base()->XiEtiquetteCours()->CreerArticleSansControle(e);
    TXiRelationCoursEtiquette* labels = B.Base()->XiRelationCoursEtiquette();
    const auto Poser = [&](uint32_t ASemaine) {
        TypeRelationCoursEtiquette r{labels->ProchainIdent(), n, etiquette, ASemaine};
        return labels->CreerArticleSansControle(r);
    };
    const uint32_t annulee = Poser(7), normale = Poser(8);
    ASSERT_NE(annulee, 0u);
    ASSERT_NE(normale, 0u);
    ComPtr<IErreur> rapport;
    TVerificateurRelationCoursEtiquette::VerifierSemaineDeRelationCoursEtiquette(B.Base(), rapport);
    ASSERT_TRUE(rapport);
    const std::string texte = ToUtf8(TexteResultats(rapport.get(), false, u"\n"));
    EXPECT_NE(texte.find(ToUtf8(Format(
                  u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro %d", normale))),
              std::string::npos)
        << texte;
    EXPECT_TRUE(labels->Existe(annulee));
    EXPECT_FALSE(labels->Existe(normale));
}

// Two children of the same identifier and calendar: one in week A and one in week B with the
// same teachers are the two halves of one session; otherwise the second loses its identifier.
TEST_F(VerificateurCours, SiblingsOfTheSameIdentifier) {
    struct TCas {
        const char* Nom;
        TypeGenrePeriode Premier, Second;
        bool MemeProf;
        bool Signale;
    };
    for (const TCas& c : {TCas{"A and B, same teacher", SemaineA, SemaineB, true, false},
                          TCas{"A and B, other teacher", SemaineA, SemaineB, false, true},
                          TCas{"both every week", SemaineAB, SemaineAB, true, true}}) {
        SCOPED_TRACE(c.Nom);
        TBaseCoursVerifiee b;
        const uint32_t pere = b.CoursSain(0, 2);
        b.Abimer(pere, [](TypeCours& p) {
            p.Parente = CoursPere;
            p.ModeRepartitionReel = TypeModeRepartition::Personnalise;
        });
        const uint32_t f1 = b.Fils(pere, 0, b.Prof), f2 = b.Fils(pere, 1, c.MemeProf ? b.Prof : b.Prof2);
        b.Lier(pere, b.Prof2);
        b.Abimer(f1, [&](TypeCours& f) { f.Periode = c.Premier; });
        b.Abimer(f2, [&](TypeCours& f) {
            f.Periode = c.Second;
            f.IdentifiantCours = b.Lire(f1).IdentifiantCours;
        });
        ComPtr<IErreur> rapport;
        TVerificateurCours::VerifierIdentifiantCoursFils(b.Base(), rapport);
        const std::string texte = rapport ? ToUtf8(TexteResultats(rapport.get(), false, u"\n")) : "";
        EXPECT_EQ(texte.find("Frère de même identifiant (") != std::string::npos, c.Signale) << texte;
        // Cleared through the course service, which may give the course a fresh identifier.
        EXPECT_EQ(b.Lire(f1).IdentifiantCours != b.Lire(f2).IdentifiantCours, c.Signale) << texte;
    }
}

// The overlap rule runs from a manual check and not at the end of reading, when so set.
TEST_F(VerificateurCours, OverlapsAreLookedForOnlyOnManualChecksWhenSoSet) {
    const TypeActivationVerificateur avant = OptionsBrivel().VerificateurSuperpositionCours;
    OptionsBrivel().VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
    const uint32_t a = B.CoursSain(0), b = B.CoursSain(0);
    const auto tous = B.Tous();
    const std::string manuel = ToUtf8(B.Verifier({OV_AvecMessage, OV_InvocationManuelle}));
    const std::string finLecture =
        ToUtf8(B.Verifier({OV_AvecMessage, OV_InvocationManuelle, OV_FinDeLecture}));
    OptionsBrivel().VerificateurSuperpositionCours = avant;
    EXPECT_NE(manuel.find("**** SUPERPOSITION DE COURS"), std::string::npos) << manuel;
    // The first course is cancelled, in the simulation, where it meets the second: the second
    // is then in nobody's way.
    EXPECT_NE(manuel.find(ToUtf8(Format(u"Cours %d sur le domaine [1..52]", a))), std::string::npos)
        << manuel;
    EXPECT_EQ(manuel.find(ToUtf8(Format(u"Cours %d sur le domaine", b))), std::string::npos) << manuel;
    EXPECT_EQ(finLecture.find("SUPERPOSITION"), std::string::npos) << finLecture;
    // The analysis is a simulation: nothing is left cancelled.
    EXPECT_TRUE(B.Base()->XiAnnulationCours()->NombreArticles() == 0);
    EXPECT_TRUE(MemeCours(B.Lire(a), tous.at(a)));
    EXPECT_TRUE(MemeCours(B.Lire(b), tous.at(b)));
}

// Correcting makes the analysis real: the course in the way is cancelled on its weeks, the locked
// weeks of the configuration come back as they were.
TEST_F(VerificateurCours, CorrectingOverlapsCancelsTheCourseInTheWay) {
    const TypeActivationVerificateur avant = OptionsBrivel().VerificateurSuperpositionCours;
    OptionsBrivel().VerificateurSuperpositionCours = TAV_ActifSurTouteVerificationBase;
    const uint32_t a = B.CoursSain(0);
    B.CoursSain(0);
    TypeParametresVerrouSemaines verrou;
    verrou.FDomaineVerrouillage.AjouterSemaine(3);
    B.Base()->ParametresConfiguration()->SetVerrouSemaines(verrou);
    ComPtr<IErreur> rapport;
    TVerificateurCours::VerifierSuperpositionCoursPourVA(B.Base(), rapport);
    OptionsBrivel().VerificateurSuperpositionCours = avant;
    ASSERT_TRUE(rapport);
    const std::string texte = ToUtf8(TexteResultats(rapport.get(), false, u"\n"));
    EXPECT_NE(texte.find("**** ANNULATION OU SUPPRESSION DE COURS"), std::string::npos) << texte;
    EXPECT_NE(texte.find(ToUtf8(Format(u"Cours %d sur le domaine [1..52]", a))), std::string::npos) << texte;
    EXPECT_EQ(texte.find("impossible"), std::string::npos) << texte;
    const uint32_t annulation =
        B.Base()->XiAnnulationCours()->ChercherAnnulation(a, cacVarentaSuperposition, 0);
    ASSERT_NE(annulation, 0u) << texte;
    EXPECT_TRUE(B.Base()->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage ==
                verrou.FDomaineVerrouillage);
}

// Two children of one father at the same offset with the same teacher: the analysis names the
// father and changes nothing; the correction turns the children into simple courses.
TEST_F(VerificateurCours, OverlappingSiblingsBecomeSimpleCourses) {
    const uint32_t pere = B.CoursSain(0, 2);
    B.Abimer(pere, [](TypeCours& p) {
        p.Parente = CoursPere;
        p.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    });
    const uint32_t f1 = B.Fils(pere, 0, B.Prof2), f2 = B.Fils(pere, 0, B.Prof2);
    B.Lier(pere, B.Prof2);
    std::vector<uint32_t> peres;
    TDicCoursDomaine substituts, normaux;
    ComPtr<IErreur> analyse;
    uint32_t lignes = 0;
    const auto avant = B.Tous();
    TVerificateurCours::TrouverSuperpositionCoursPourVA(B.Base(), 200, peres, substituts, normaux, analyse,
                                                        lignes);
    ASSERT_TRUE(analyse);
    const std::string texte = ToUtf8(TexteResultats(analyse.get(), false, u"\n"));
    EXPECT_EQ(peres, std::vector<uint32_t>{pere});
    EXPECT_NE(texte.find(ToUtf8(Format(u"Cours père %d pour les fils %d, %d.", pere, f1, f2))),
              std::string::npos)
        << texte;
    EXPECT_GE(lignes, 1u);
    const auto apres = B.Tous();
    ASSERT_EQ(apres.size(), avant.size());
    for (const auto& [n, c] : avant) EXPECT_TRUE(MemeCours(apres.at(n), c)) << n;
    EXPECT_TRUE(B.Base()->XiAnnulationCours()->NombreArticles() == 0);

    const TypeActivationVerificateur option = OptionsBrivel().VerificateurSuperpositionCours;
    OptionsBrivel().VerificateurSuperpositionCours = TAV_ActifSurTouteVerificationBase;
    ComPtr<IErreur> rapport;
    TVerificateurCours::VerifierSuperpositionCoursPourVA(B.Base(), rapport);
    OptionsBrivel().VerificateurSuperpositionCours = option;
    ASSERT_TRUE(rapport);
    const std::string correction = ToUtf8(TexteResultats(rapport.get(), false, u"\n"));
    EXPECT_NE(correction.find("** Transformation de cours fils en cours simples et indépendants"),
              std::string::npos)
        << correction;
    EXPECT_EQ(correction.find("impossible"), std::string::npos) << correction;
    EXPECT_TRUE(B.Base()->XiRelationCours()->CoursFils(pere).empty()) << correction;
}

} // namespace essai_verificateur_cours
