// The teaching services' verifier over a base with its services: services made by the teaching
// service, then damaged past the table's checks; a check reports each damage and changes nothing,
// a correcting run repairs it through the services.

#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/tables/VerificateurService.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/classes/ServicesClasses.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/visu/RequetesVisuNotes.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace essai_verificateur_service {

// A school with a level, a subject group of two subjects, two classes of that level, a group of
// both classes and two teachers; services are made by the teaching service.
struct TEcole {
    TEcole() {
        TBaseXiBrv* b = B.Base();
        TypeNiveau n{};
        b->XiNiveau()->RemplirArticleDefaut(n);
        n.Libelle = u"Sixième";
        Niveau = b->XiNiveau()->CreerArticle(n);
        TypeMetaMatiere m{};
        b->XiMetaMatiere()->RemplirArticleDefaut(m);
        m.Libelle = u"Langues";
        Meta = b->XiMetaMatiere()->CreerArticle(m);
        Francais = Matiere(u"Français");
        Anglais = Matiere(u"Anglais");
        A = Classe(u"6A");
        C = Classe(u"6C");
        B.Service<IServiceProfesseur>()->Creer(u"Martin", u"Anne", P1);
        B.Service<IServiceProfesseur>()->Creer(u"Durand", u"Paul", P2);
        TypeGroupe g{};
        b->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = g.NomVarenta = u"G1";
        g.CreeDansTlx = true;
        Groupe = b->XiGroupe()->CreerArticle(g);
        for (uint32_t classe : {A, C}) {
            TypeRelationGroupeComposante r{};
            b->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
            r.NumeroGroupe = Groupe;
            r.NumeroComposante = classe;
            r.GenreComposante = TypeGenreRessource::Classe;
            b->XiRelationGroupeComposante()->CreerArticle(r);
        }
    }
    uint32_t Matiere(const String& ALibelle) {
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Libelle = m.Code = ALibelle;
        m.NumeroMetaMatiere = Meta;
        return B.Base()->XiMatiere()->CreerArticle(m);
    }
    uint32_t Classe(const String& ANom) {
        uint32_t n = 0;
        B.Service<IServiceClasse>()->Creer(ANom, false, n);
        B.Service<IServiceClasse>()->ModifierNiveau(n, Niveau, true);
        return n;
    }
    uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                     std::vector<uint32_t> ACoEnseignants = {}) {
        TypeService s{};
        Services()->RemplirArticleDefaut(s);
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = AProfesseur;
        s.EstEnCoEnseignement = !ACoEnseignants.empty();
        uint32_t n = 0;
        B.Service<IServiceService>()->Creer(s, ACoEnseignants, n);
        return n;
    }
    uint32_t SousService(uint32_t AService, const String& ALibelle) {
        uint32_t sousMatiere = 0, n = 0;
        B.Service<IServiceSousMatiere>()->Creer(NumeroMatiere(AService), ALibelle, sousMatiere);
        B.Service<IServiceService>()->CreerSousService(AService, sousMatiere, 256, false, false, Lire(AService).NumeroProfesseur, n);
        return n;
    }
    uint32_t NumeroMatiere(uint32_t AService) const { return Lire(AService).NumeroMatiere; }
    uint32_t Partie(uint32_t AServiceGroupe, uint32_t AClasse) const {
        const TypeService g = Lire(AServiceGroupe);
        return Services()->ChercherService(g.GenreService, g.NumeroMatiere, AClasse, g.NumeroGroupe, g.NumeroProfesseur);
    }
    // The service's row deleted past the teaching service, which would mend its father (only its
    // grading-period links go first, through their service).
    void SupprimerSansSuite(uint32_t AService) {
        for (uint32_t l : Liens()->RelationsDuService(AService)) B.Service<IServiceRelationPeriodeNotationService>()->Supprimer(l);
        Services()->Supprimer(AService);
    }
    TXiService* Services() const { return B.Base()->XiService(); }
    TypeService Lire(uint32_t AService) const { return B.Lire<TypeService>(Services(), AService); }
    void Abimer(uint32_t AService, const std::function<void(TypeService&)>& AChangement) {
        B.Abimer<TypeService>(Services(), AService, AChangement);
    }
    String Verifier(bool ACorriger) { return B.Verifier<TVerificateurService>(Services(), ACorriger); }
    // The report of one rule run alone with correction, as the single-rule operations run it.
    String CorrigerSeule(TVerificationUnitaire* ARegle) {
        ComPtr<IErreur> resultat;
        TVerificateurTable::CorrigerUnitaire<TVerificateurService>(B.Base(), Services(), resultat, {ARegle});
        return TexteResultats(resultat.get(), true, u"\r\n");
    }
    String D(uint32_t AService) const { return B.Base()->RequetesVisuServiceNotation()->LibelleService(AService); }
    // A rule's message in its standard form.
    static String Standard(const String& ATexte, uint32_t AService) {
        return Format(u"%s (Table TXiService ArticleNumero %d)", ATexte, AService);
    }
    String StandardDe(const String& ATexte, uint32_t AService) const {
        return Standard(Format(u"%s %s", ATexte, D(AService)), AService);
    }
    TXiRelationPeriodeNotationService* Liens() const { return B.Base()->XiRelationPeriodeNotationService(); }
    // The first grading period that is not period 0.
    uint32_t Periode() const {
        for (uint32_t p : B.Base()->XiPeriodeNotation()->TousLesNumeros())
            if (p != 0) return p;
        return 0;
    }

    TBaseServicesEssai B;
    uint32_t Niveau = 0, Meta = 0, Francais = 0, Anglais = 0, A = 0, C = 0, P1 = 0, P2 = 0, Groupe = 0;
};

bool Contient(const String& ATexte, const String& AMorceau) { return ATexte.find(AMorceau) != String::npos; }

class VerificateurService : public ::testing::Test {
protected:
    TEcole E;
};

// Whole-class, whole-group (with its class parts), co-taught (of a class, of a group) and divided
// services as the teaching service makes them hold together.
TEST_F(VerificateurService, ServicesMadeByTheTeachingServiceAreClean) {
    ASSERT_NE(E.Periode(), 0u) << "a base has grading periods";
    const uint32_t classe = E.Service(E.Francais, E.A, 0, E.P1);
    E.SousService(classe, u"Oral");
    const uint32_t groupe = E.Service(E.Anglais, 0, E.Groupe, E.P1);
    ASSERT_NE(E.Partie(groupe, E.A), 0u);
    ASSERT_NE(E.Partie(groupe, E.C), 0u);
    E.Service(E.Anglais, E.C, 0, E.P1, {E.P2});
    const uint32_t coGroupe = E.Service(E.Francais, 0, E.Groupe, E.P2, {E.P1});
    E.SousService(groupe, u"Oral");
    ASSERT_EQ(E.Services()->EnsembleSousServices(E.Partie(coGroupe, E.A)).Count(), 2);
    EXPECT_EQ(E.Verifier(false), u"");
    EXPECT_EQ(E.Verifier(true), u"");
}

// Each damage, with the exact report of a check, which leaves the base file as it was.
TEST(VerificateurServiceDommages, ACheckReportsEachDamageAndChangesNothing) {
    struct TCas {
        const char* Nom;
        // Damages the school and answers the report expected.
        std::function<String(TEcole&)> Abimer;
    };
    const TCas cas[] = {
        {"a whole-class service fathered by another",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1), autre = E.Service(E.Francais, E.C, 0, E.P1);
             E.Abimer(s, [&](TypeService& S) { S.IdentServicePere = E.Lire(autre).Ident; });
             return E.StandardDe(u"Vérification : Erreur d'autoréférencement service père pour un service classe / "
                                 u"groupe entier(e)",
                                 s);
         }},
        {"a sub-service under the subject service of another class",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1), autre = E.Service(E.Francais, E.C, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             E.Abimer(sous, [&](TypeService& S) { S.IdentServicePere = E.Lire(autre).Ident; });
             return E.StandardDe(u"Vérification : Erreur de référencement service père du sous-service en classe / "
                                 u"groupe entier(e)",
                                 sous);
         }},
        {"a class part under a whole-class service",
         [](TEcole& E) {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1), w = E.Service(E.Anglais, E.C, 0, E.P1);
             const uint32_t partie = E.Partie(g, E.A);
             E.Abimer(partie, [&](TypeService& S) { S.IdentServicePere = E.Lire(w).Ident; });
             return E.StandardDe(u"Vérification : Erreur de référencement service père du service partie", partie);
         }},
        {"a class part of a class outside its group",
         [](TEcole& E) {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1);
             const uint32_t autre = E.Classe(u"6D"), partie = E.Partie(g, E.C);
             E.Abimer(partie, [&](TypeService& S) { S.NumeroClasse = autre; });
             // The group then also misses its part for 6C.
             return E.StandardDe(u"Service partie manquant pour le service", g) + u"\r\n" +
                    TEcole::Standard(u"La classe du service partie ne fait pas partie des classes du groupe du service",
                                     partie);
         }},
        {"a class level without its subject-group link",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             E.B.Service<IServiceRelationNiveauMetaMatiere>()->Supprimer(
                 E.B.Base()->XiRelationNiveauMetaMatiere()->NumeroDeRelation(E.Meta, E.Niveau));
             return TEcole::Standard(u"RelationNiveauMetamatière manquante", s);
         }},
        {"a co-taught service whose only other teacher is left",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1, {E.P2});
             for (uint32_t sous : E.Services()->EnsembleSousServicesDuProfesseur(s, E.P1).Items())
                 E.SupprimerSansSuite(sous);
             return u"Vérification : service en coenseignement incohérent " + E.D(s) + u" > Service Mono-enseignant";
         }},
        {"a co-taught service without its teacher's sub-service",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1, {E.P2});
             uint32_t trois = 0;
             E.B.Service<IServiceProfesseur>()->Creer(u"Petit", u"Lea", trois);
             E.B.Service<IServiceService>()->ModifierLesProfesseurs(s, E.P1, std::vector<uint32_t>{E.P2, trois});
             for (uint32_t sous : E.Services()->EnsembleSousServicesDuProfesseur(s, E.P1).Items())
                 E.SupprimerSansSuite(sous);
             return u"Vérification : service en coenseignement incohérent " + E.D(s) +
                    u" > Sous-service manquant pour le professeur Martin";
         }},
        {"a class part with another teacher than its group service",
         [](TEcole& E) {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1);
             const uint32_t partie = E.Partie(g, E.A);
             E.Abimer(partie, [&](TypeService& S) { S.NumeroProfesseur = E.P2; });
             return E.StandardDe(u"Service partie manquant pour le service", g) + u"\r\n" +
                    u"Professeur différent du service en groupe pour le service partie" + E.D(g) + u"\r\n" +
                    E.StandardDe(u"Vérification : Erreur de référencement service père du service partie", partie) +
                    u"\r\n" + TEcole::Standard(u"Le professeur du service n'est pas lié à la méta-matière du service", partie);
         }},
        {"a sub-service on another subject's sub-subject",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             uint32_t etrangere = 0;
             E.B.Service<IServiceSousMatiere>()->Creer(E.Anglais, u"Ecrit", etrangere);
             E.Abimer(sous, [&](TypeService& S) { S.NumeroMatiere = etrangere; });
             return E.StandardDe(u"La sous-matière n'existe pas dans la matière du service", sous);
         }},
        {"a sub-service active where its father is not",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             const uint32_t lien = E.Liens()->NumeroDeRelation(E.Periode(), s);
             E.B.Abimer<TypeRelationPeriodeNotationService>(E.Liens(), lien, [](auto& L) { L.PeriodeActive = false; });
             return TEcole::Standard(u"Période active de notation differente de son service pour le sous service", sous);
         }},
        {"a sub-service with a period its father lacks",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             E.B.Service<IServiceRelationPeriodeNotationService>()->Supprimer(
                 E.Liens()->NumeroDeRelation(E.Periode(), s));
             return TEcole::Standard(u"Période de notation éronnée pour le sous service", sous);
         }},
        {"a co-taught service active where a sub-service is not",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1, {E.P2});
             const uint32_t sous = E.Services()->EnsembleSousServicesDuProfesseur(s, E.P2).Items().front();
             const uint32_t lien = E.Liens()->NumeroDeRelation(E.Periode(), sous);
             E.B.Abimer<TypeRelationPeriodeNotationService>(E.Liens(), lien, [](auto& L) { L.PeriodeActive = false; });
             return TEcole::Standard(u"Le service en co-enseignement possède des périodes de notations actives qui ne "
                                     u"sont pas activées pour ses sous-services.",
                                     s);
         }},
        {"a whole-class service attached",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1), autre = E.Service(E.Anglais, E.A, 0, E.P1);
             E.Abimer(s, [&](TypeService& S) { S.IdentServiceRattachement = E.Lire(autre).Ident; });
             return TEcole::Standard(
                 u"Le service possède un service de rattachement alors qu'il n'est pas un service partie.", s);
         }},
        {"a sub-service attached",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1), autre = E.Service(E.Anglais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             E.Abimer(sous, [&](TypeService& S) { S.IdentServiceRattachement = E.Lire(autre).Ident; });
             return TEcole::Standard(u"Le service possède un service de rattachement alors qu'il est un sous service.",
                                     sous);
         }},
        {"a class part attached to a whole-group service",
         [](TEcole& E) {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1), autre = E.Service(E.Anglais, 0, E.Groupe, E.P1);
             const uint32_t partie = E.Partie(g, E.A);
             E.Abimer(partie, [&](TypeService& S) { S.IdentServiceRattachement = E.Lire(autre).Ident; });
             return TEcole::Standard(u"Le service rattaché au service n'est pas un service en classe entière.", partie);
         }},
        {"a class part attached to a sub-service",
         [](TEcole& E) {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1), autre = E.Service(E.Anglais, E.C, 0, E.P1);
             const uint32_t sous = E.SousService(autre, u"Oral"), partie = E.Partie(g, E.A);
             E.Abimer(partie, [&](TypeService& S) { S.IdentServiceRattachement = E.Lire(sous).Ident; });
             return TEcole::Standard(u"Le service rattaché au service est un sous service.", partie);
         }},
        {"a teacher not linked to the subject group at the service's level",
         [](TEcole& E) {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             E.B.Service<IServiceRelationProfMetaMatiere>()->Supprimer(
                 E.B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(E.Meta, E.Niveau, E.P1));
             return TEcole::Standard(u"Le professeur du service n'est pas lié à la méta-matière du service", s);
         }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TEcole e;
        const String attendu = c.Abimer(e);
        e.B.Couple.Enregistrer();
        const std::string octets = e.B.OctetsFichier();
        EXPECT_EQ(e.Verifier(false), attendu);
        EXPECT_EQ(e.B.OctetsFichier(), octets) << "a check writes nothing";
    }
}

// Each damage repaired by a correcting run through the services, with the line the repair
// reports; most leave a clean base behind.
TEST(VerificateurServiceDommages, ACorrectingRunRepairsEachDamage) {
    struct TCas {
        const char* Nom;
        // Damages the school and answers the check of the repair, given the correcting run's report.
        std::function<std::function<void(const String&)>(TEcole&)> Abimer;
        bool PropreEnsuite = true;
        // The correcting run; the whole verifier's when not given.
        std::function<String(TEcole&)> Corriger = nullptr;
    };
    const TCas cas[] = {
        {"a whole-class service fathered by another",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1), autre = E.Service(E.Francais, E.C, 0, E.P1);
             E.Abimer(s, [&](TypeService& S) { S.IdentServicePere = E.Lire(autre).Ident; });
             return [&E, s](const String& R) {
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Correction de l'ident pére du service effectué", s))) << ToUtf8(R);
                 EXPECT_EQ(E.Lire(s).IdentServicePere, E.Lire(s).Ident);
             };
         }},
        {"a sub-service whose class's subject service is gone",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             E.Abimer(s, [&](TypeService& S) { S.NumeroClasse = E.C; });
             return [&E, sous](const String& R) {
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Correction de l'ident pére du service effectué", sous)));
                 const uint32_t pere = E.Services()->ChercherService(GS_Matiere, E.Francais, E.A, 0, E.P1);
                 ASSERT_NE(pere, 0u) << "the subject service is made from the sub-service";
                 EXPECT_EQ(E.Lire(sous).IdentServicePere, E.Lire(pere).Ident);
                 EXPECT_EQ(E.Lire(pere).IdentServicePere, E.Lire(pere).Ident);
             };
         }},
        {"a class part without a whole-group service, and no marks",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1);
             const uint32_t partie = E.Partie(g, E.A);
             E.Abimer(partie, [&](TypeService& S) { S.NumeroMatiere = E.Anglais; });
             return [&E, partie, g](const String& R) {
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Non Correction et non suppression de l'ident pére du service",
                                                          partie)))
                     << ToUtf8(R);
                 EXPECT_TRUE(E.Services()->Existe(partie));
                 EXPECT_EQ(E.Lire(partie).IdentServicePere, 0u);
                 EXPECT_NE(E.Partie(g, E.A), 0u) << "the group gets its part for the class again";
             };
         },
         false},
        {"a class part without a whole-group service, with marks",
         [](TEcole& E) -> std::function<void(const String&)> {
             TBaseXiBrv* b = E.B.Base();
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1);
             const uint32_t partie = E.Partie(g, E.A);
             TypeDevoir d{};
             b->XiDevoir()->RemplirArticleDefaut(d);
             d.Ident = b->XiDevoir()->ProchainIdent();
             d.NumeroService = g;
             const uint32_t devoir = b->XiDevoir()->CreerArticleSansControle(d);
             TypeRelationDevoirService r{};
             b->XiRelationDevoirService()->RemplirArticleDefaut(r);
             r.Ident = b->XiRelationDevoirService()->ProchainIdent();
             r.NumeroDevoir = devoir;
             r.NumeroService = partie;
             r.NumeroPeriodeNotationPrincipale = E.Periode();
             b->XiRelationDevoirService()->CreerArticleSansControle(r);
             TypeNoteDEleve n{};
             b->XiNoteDEleve()->RemplirArticleDefaut(n);
             n.Ident = b->XiNoteDEleve()->ProchainIdent();
             n.NumeroDevoir = devoir;
             n.Note = 1200;
             b->XiNoteDEleve()->CreerArticleSansControle(n);
             E.Abimer(partie, [&](TypeService& S) { S.NumeroMatiere = E.Anglais; });
             return [&E, partie](const String& R) {
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Suppression du service car non correction de l'ident pére du "
                                                          u"service",
                                                          partie)))
                     << ToUtf8(R);
                 EXPECT_FALSE(E.Services()->Existe(partie));
             };
         },
         false},
        {"a class part of a class outside its group",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1);
             const uint32_t autre = E.Classe(u"6D"), partie = E.Partie(g, E.C);
             E.Abimer(partie, [&](TypeService& S) { S.NumeroClasse = autre; });
             return [&E, partie, g](const String&) {
                 EXPECT_FALSE(E.Services()->Existe(partie));
                 EXPECT_NE(E.Partie(g, E.C), 0u);
             };
         }},
        {"a group of two classes with a class part for one",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1);
             E.SupprimerSansSuite(E.Partie(g, E.C));
             return [&E, g](const String& R) {
                 const uint32_t cree = E.Partie(g, E.C);
                 ASSERT_NE(cree, 0u);
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Création du service partie depuis un service en groupe entier " +
                                                              E.D(cree),
                                                          g)))
                     << ToUtf8(R);
                 EXPECT_EQ(E.Lire(cree).IdentServicePere, E.Lire(g).Ident);
             };
         }},
        {"a level without its subject-group link",
         [](TEcole& E) -> std::function<void(const String&)> {
             E.Service(E.Francais, E.A, 0, E.P1);
             E.B.Service<IServiceRelationNiveauMetaMatiere>()->Supprimer(
                 E.B.Base()->XiRelationNiveauMetaMatiere()->NumeroDeRelation(E.Meta, E.Niveau));
             return [&E](const String&) {
                 EXPECT_NE(E.B.Base()->XiRelationNiveauMetaMatiere()->NumeroDeRelation(E.Meta, E.Niveau), 0u);
             };
         }},
        {"a co-taught service whose sub-services are all another teacher's",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1, {E.P2});
             for (uint32_t sous : E.Services()->EnsembleSousServicesDuProfesseur(s, E.P1).Items()) E.SupprimerSansSuite(sous);
             return [&E, s](const String& R) {
                 EXPECT_TRUE(Contient(R, u"Correction du service en co-enseignement " + E.D(s))) << ToUtf8(R);
                 EXPECT_EQ(E.Services()->EnsembleSousServicesDuProfesseur(s, E.P1).Count(), 1) << "its teacher's made";
                 EXPECT_EQ(E.Lire(s).NumeroProfesseur, E.P2) << "the other teacher responsible";
                 EXPECT_FALSE(E.Lire(s).EstEnCoEnseignement);
             };
         }},
        {"a sub-service on another subject's sub-subject",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             uint32_t etrangere = 0;
             E.B.Service<IServiceSousMatiere>()->Creer(E.Anglais, u"Ecrit", etrangere);
             E.Abimer(sous, [&](TypeService& S) { S.NumeroMatiere = etrangere; });
             return [&E, sous, etrangere](const String&) {
                 const uint32_t sm = E.Lire(sous).NumeroMatiere;
                 EXPECT_NE(sm, etrangere);
                 EXPECT_EQ(E.B.Base()->XiSousMatiere()->GetNumeroMatiereMere(sm), E.Francais);
                 EXPECT_EQ(E.B.Base()->XiSousMatiere()->GetLibelle(sm), u"Ecrit");
             };
         }},
        // Run alone: in a whole run the group's missing part of its own teacher is made first.
        {"a class part with another teacher than its group service",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1);
             const uint32_t partie = E.Partie(g, E.A);
             E.Abimer(partie, [&](TypeService& S) { S.NumeroProfesseur = E.P2; });
             return [&E, partie](const String&) { EXPECT_EQ(E.Lire(partie).NumeroProfesseur, E.P1); };
         },
         true, [](TEcole& E) { return E.CorrigerSeule(new TVerificateurProfesseurServicesPartiesDeServiceEnGroupe); }},
        {"a sub-service active where its father is not",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             const uint32_t lien = E.Liens()->NumeroDeRelation(E.Periode(), s);
             E.B.Abimer<TypeRelationPeriodeNotationService>(E.Liens(), lien, [](auto& L) { L.PeriodeActive = false; });
             return [&E, sous, lien](const String& R) {
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Activations de 1 période(s) de notation(s). ", sous))) << ToUtf8(R);
                 EXPECT_TRUE(E.B.Lire<TypeRelationPeriodeNotationService>(E.Liens(), lien).PeriodeActive);
             };
         }},
        {"a sub-service with a period its father lacks",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             const uint32_t sous = E.SousService(s, u"Oral");
             E.B.Service<IServiceRelationPeriodeNotationService>()->Supprimer(E.Liens()->NumeroDeRelation(E.Periode(), s));
             return [&E, s, sous](const String& R) {
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Créations de 1 RelationPeriodeNotation. ", sous))) << ToUtf8(R);
                 EXPECT_NE(E.Liens()->NumeroDeRelation(E.Periode(), s), 0u);
             };
         }},
        {"a class part attached to a whole-group service",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t g = E.Service(E.Francais, 0, E.Groupe, E.P1), autre = E.Service(E.Anglais, 0, E.Groupe, E.P1);
             const uint32_t partie = E.Partie(g, E.A);
             E.Abimer(partie, [&](TypeService& S) { S.IdentServiceRattachement = E.Lire(autre).Ident; });
             return [&E, partie](const String&) { EXPECT_EQ(E.Lire(partie).IdentServiceRattachement, 0u); };
         }},
        {"a teacher not linked to the subject group",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             E.B.Service<IServiceRelationProfMetaMatiere>()->Supprimer(
                 E.B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(E.Meta, E.Niveau, E.P1));
             return [&E, s](const String& R) {
                 EXPECT_TRUE(Contient(R, TEcole::Standard(u"Créations de 1 relations prof-méta-matières", s))) << ToUtf8(R);
                 EXPECT_NE(E.B.Base()->XiRelationProfMetaMatiere()->NumeroDeRelation(E.Meta, E.Niveau, E.P1), 0u);
             };
         }},
        // The level link cannot be made for a level that is gone: the rule tests the service again
        // after each attempt, and the loop's bound ends it with its line.
        {"a class whose level is gone",
         [](TEcole& E) -> std::function<void(const String&)> {
             const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
             E.B.Abimer<TypeClasse>(E.B.Base()->XiClasse(), E.A, [](TypeClasse& C) { C.NumeroNiveau = 999; });
             return [s](const String& R) {
                 EXPECT_TRUE(Contient(R, Format(SCorrectionAbandonneeArticle,
                                                u"TVerificateurExistenceRelationNiveauMetaMatiereDeService", s,
                                                NombreMaximalCorrections)))
                     << ToUtf8(R);
             };
         },
         false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TEcole e;
        const std::function<void(const String&)> verifier = c.Abimer(e);
        verifier(c.Corriger ? c.Corriger(e) : e.Verifier(true));
        if (c.PropreEnsuite) {
            EXPECT_EQ(e.Verifier(false), u"");
        }
    }
}

// The single-rule operations are found by name; the missing grading-period links are made by
// theirs, a sub-service's following its father's link (activity, marks above 10 only), and a
// class part, which holds none, is left alone.
TEST_F(VerificateurService, TheMissingPeriodLinksOperationMakesThemLikeTheFathers) {
    for (const char16_t* nom : {u"VerifierServicePereDeService", u"VerifierClasseDeServicePartie",
                                u"VerifierServicesPartiesDeServiceEnGroupe", u"VerifierSousMatiereDeSousService",
                                u"VerifierPeriodeNotationActive", u"VerifierRelationPeriodeNotationService",
                                u"VerifierRelationProfMetaMatiere"})
        EXPECT_TRUE(TRegistreOperationsVerificateurs::Trouver(u"TVerificateurService." + String(nom))) << ToUtf8(nom);
    const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
    const uint32_t sous = E.SousService(s, u"Oral");
    E.Service(E.Anglais, 0, E.Groupe, E.P1);
    const uint32_t p = E.Periode();
    auto liens = E.B.Service<IServiceRelationPeriodeNotationService>();
    liens->Supprimer(E.Liens()->NumeroDeRelation(0, s));
    liens->Supprimer(E.Liens()->NumeroDeRelation(p, sous));
    E.B.Abimer<TypeRelationPeriodeNotationService>(E.Liens(), E.Liens()->NumeroDeRelation(p, s), [](auto& L) {
        L.PeriodeActive = false;
        L.UniquementNotesSupA10 = true;
    });
    const TRegistreOperationsVerificateurs::TOperation* operation =
        TRegistreOperationsVerificateurs::Trouver(u"TVerificateurService.VerifierRelationPeriodeNotationService");
    ComPtr<IErreur> resultat;
    (*operation)(E.B.Base(), resultat, nullptr);
    ASSERT_TRUE(resultat);
    const String texte = TexteResultats(resultat.get(), true, u"\r\n");
    EXPECT_TRUE(Contient(texte, TEcole::Standard(u"Creation de 1 relation(s) périodes(s) notation(s) service(s)", s)))
        << ToUtf8(texte);
    EXPECT_TRUE(Contient(texte, TEcole::Standard(u"Creation de 1 relation(s) périodes(s) notation(s) service(s)", sous)));
    EXPECT_NE(E.Liens()->NumeroDeRelation(0, s), 0u);
    const TypeRelationPeriodeNotationService lien =
        E.B.Lire<TypeRelationPeriodeNotationService>(E.Liens(), E.Liens()->NumeroDeRelation(p, sous));
    EXPECT_EQ(lien.NumeroService, sous);
    EXPECT_FALSE(lien.PeriodeActive);
    EXPECT_TRUE(lien.UniquementNotesSupA10);
    ComPtr<IErreur> ensuite;
    (*operation)(E.B.Base(), ensuite, nullptr);
    EXPECT_FALSE(ensuite) << ToUtf8(TexteResultats(ensuite.get(), true, u"\r\n"));
}

// A link that cannot be made (here, the base serving no period-link service) leaves the service
// failing after each repair: the loop's bound ends it with its line.
TEST_F(VerificateurService, AnUnmadePeriodLinkEndsWithTheLoopsBound) {
    const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1);
    const uint32_t p = E.Periode();
    E.B.Service<IServiceRelationPeriodeNotationService>()->Supprimer(E.Liens()->NumeroDeRelation(p, s));
    E.B.Liste->SetProxy(IServiceRelationPeriodeNotationService::IID, nullptr);
    ComPtr<IErreur> resultat;
    TVerificateurService::VerifierRelationPeriodeNotationService(E.B.Base(), resultat);
    const String texte = TexteResultats(resultat.get(), true, u"\r\n");
    EXPECT_TRUE(Contient(texte, Format(SCorrectionAbandonneeArticle, u"TVerificateurServicePeriodeNotationManquante", s,
                                       NombreMaximalCorrections)))
        << ToUtf8(texte);
    EXPECT_EQ(E.Liens()->NumeroDeRelation(p, s), 0u);
}

// A repair is journaled: the base read back from its file holds it; the other services are as
// they were.
TEST_F(VerificateurService, ARepairIsReadBackFromTheFileAndLeavesTheOthers) {
    const uint32_t s = E.Service(E.Francais, E.A, 0, E.P1), autre = E.Service(E.Francais, E.C, 0, E.P1);
    E.SousService(autre, u"Oral");
    E.Service(E.Anglais, 0, E.Groupe, E.P2);
    const uint32_t ident = E.Lire(s).Ident;
    E.Abimer(s, [&](TypeService& S) { S.IdentServicePere = E.Lire(autre).Ident; });
    E.B.Couple.Enregistrer();
    const auto cle = [](const TypeService& S) {
        return std::vector<uint32_t>{S.Ident, S.IdentServicePere, S.IdentServiceRattachement, S.NumeroMatiere,
                                     S.NumeroProfesseur, S.NumeroClasse, S.NumeroGroupe,
                                     uint32_t(S.GenreService), uint32_t(S.EstEnCoEnseignement)};
    };
    std::map<uint32_t, std::vector<uint32_t>> avant;
    for (uint32_t n : E.Services()->TousLesNumeros())
        if (n != s) avant[n] = cle(E.Lire(n));
    E.Verifier(true);
    EXPECT_EQ(E.Lire(s).IdentServicePere, ident);
    std::map<uint32_t, std::vector<uint32_t>> apres;
    for (uint32_t n : E.Services()->TousLesNumeros())
        if (n != s) apres[n] = cle(E.Lire(n));
    EXPECT_EQ(apres, avant);
    std::unique_ptr<TCoupleBrvEssai> relue = E.B.Relire();
    TypeService lu{};
    ASSERT_TRUE(relue->BaseXi->XiService()->TryLireArticle(s, lu));
    EXPECT_EQ(lu.IdentServicePere, ident);
}

} // namespace essai_verificateur_service
