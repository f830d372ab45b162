// The client-side helpers over test implementations of the services: the call forms' failure
// rules, the find-or-create helpers' single creation, and the splits of a teacher's name.

#include "engine/client/ServicesClient.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ServicesClientEssai.h"

#include "declarations/ServicesEnProcessus.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ServicesClientEssai;

namespace {

// The import layer's find-or-create of a teacher, as it behaves: an exact match, else a creation
// through the teachers' service.
class TChercheurEssai : public IChercheurRessourcesImport {
public:
    explicit TChercheurEssai(TBaseXiBrv* ABase) : FBase(ABase) { G_ChercheurRessourcesImport = this; }
    ~TChercheurEssai() override { G_ChercheurRessourcesImport = nullptr; }
    uint32_t ChercherOuCreerClasse(const String&, bool& ACree) override {
        ACree = false;
        return 0;
    }
    uint32_t ChercherOuCreerProfesseur(const String& ANom, const String& APrenom, bool& ACree) override {
        ACree = false;
        if (uint32_t n = FBase->XiProfesseur()->ChercherParNomEtPrenom(ANom, APrenom)) return n;
        if (!CreerProfesseur(ANom, APrenom)) return 0;
        const uint32_t n = FBase->XiProfesseur()->ChercherParNomEtPrenom(ANom, APrenom);
        ACree = n != 0;
        return n;
    }

private:
    TBaseXiBrv* FBase;
};

class ServicesClientTest : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        Services.emplace(B);
        Services->Repondre<IServiceSalle>(IServiceSalle::kNumero_Creer, [this](TCadreAppel c) {
            Sortie<uint32_t>(c, 1) = SalleNommee(Parametre<String>(c, 0));
        });
        Services->Repondre<IServiceSalle>(IServiceSalle::kNumero_ModifierNombreDOccurences, [this](TCadreAppel c) {
            TypeSalle s;
            B->XiSalle()->LireArticle(Parametre<uint32_t>(c, 0), s);
            s.NombreDOccurences = Parametre<int32_t>(c, 1);
            B->XiSalle()->ModifierArticleSansControle(Parametre<uint32_t>(c, 0), s);
        });
        Services->Repondre<IServiceGroupe>(IServiceGroupe::kNumero_Creer, [this](TCadreAppel c) {
            TypeGroupe g;
            B->XiGroupe()->InitialiserArticle(&g);
            g.NomTlx = g.NomVarenta = Parametre<String>(c, 0);
            Sortie<uint32_t>(c, 3) = Inserer(B->XiGroupe(), g);
        });
        Services->Repondre<IServiceGrade>(IServiceGrade::kNumero_Creer, [this](TCadreAppel c) {
            TypeGrade g{};
            g.Libelle = Parametre<String>(c, 0);
            Sortie<uint32_t>(c, 1) = Inserer(B->XiGrade(), g);
        });
        Services->Repondre<IServicePays>(IServicePays::kNumero_Creer, [this](TCadreAppel c) {
            TypePays p{};
            p.Nom = Parametre<String>(c, 0);
            p.Nationalite = Parametre<String>(c, 1);
            p.Code = Parametre<String>(c, 2);
            Sortie<uint32_t>(c, 3) = Inserer(B->XiPays(), p);
        });
        Services->Repondre<IServiceRegimeSortie>(IServiceRegimeSortie::kNumero_Creer, [this](TCadreAppel c) {
            TypeRegimeSortie r{};
            r.Code = Parametre<String>(c, 0);
            r.Description = Parametre<String>(c, 1);
            Sortie<uint32_t>(c, 2) = Inserer(B->XiRegimeSortie(), r);
        });
        Services->Repondre<IServiceRegimeSortie>(IServiceRegimeSortie::kNumero_ModifierDescription,
                                                 [](TCadreAppel) {});
        Services->Repondre<IServiceRelationSalles>(IServiceRelationSalles::kNumero_Creer, [this](TCadreAppel c) {
            Sortie<uint32_t>(c, 3) = Relier(Parametre<uint32_t>(c, 0), Parametre<uint32_t>(c, 1));
        });
        Services->Repondre<IServiceProfesseur>(IServiceProfesseur::kNumero_Creer, [this](TCadreAppel c) {
            TypeProfesseur p;
            B->XiProfesseur()->InitialiserArticle(&p);
            p.Nom = Parametre<String>(c, 0);
            p.Prenom = Parametre<String>(c, 1);
            p.NombreDOccurences = 1;
            Sortie<uint32_t>(c, 2) = Inserer(B->XiProfesseur(), p);
        });
        Services->Repondre<IServiceProfesseur>(IServiceProfesseur::kNumero_ModifierPrenom, [](TCadreAppel) {});
    }
    void TearDown() override {
        Services.reset();
        BaseMoteurEssai::TearDown();
    }

    uint32_t SalleNommee(const String& ANom, int32_t AOccurrences = 1) {
        TypeSalle s;
        B->XiSalle()->InitialiserArticle(&s);
        s.Nom = ANom;
        s.NombreDOccurences = AOccurrences;
        return Inserer(B->XiSalle(), s);
    }
    uint32_t Relier(uint32_t AGroupe, uint32_t ASalle) {
        TypeRelationSalles r{};
        r.NumeroGroupe = AGroupe;
        r.NumeroSalle = ASalle;
        return Inserer(B->XiRelationSalles(), r);
    }
    uint32_t ProfNomme(const String& ANom, const String& APrenom) {
        TypeProfesseur p;
        B->XiProfesseur()->InitialiserArticle(&p);
        p.Nom = ANom;
        p.Prenom = APrenom;
        p.NombreDOccurences = 1;
        return Inserer(B->XiProfesseur(), p);
    }

    std::optional<TServicesClientEssai> Services;
};

TDateTime g_AujourdhuiClient = 0;
TDateTime HorlogeClient() {
    return g_AujourdhuiClient;
}

// The client week set narrowed to the week of today's date, brought within the school year.
TEST_F(ServicesClientTest, LaSemaineCouranteDeLAnnee) {
    const TDateTime lundi1 = B->ParametresAnnee()->DateDebutPremiereSemaine();
    const TypeDomaine avant = G_DomaineSemainesClient;
    DefinirHorloge(&HorlogeClient);
    struct Cas {
        TDateTime Aujourdhui;
        uint32_t Semaine;
    };
    const Cas cas[] = {{double(lundi1) + 7 * 6 + 2, 7}, {double(lundi1) - 30, 1}};
    for (const Cas& c : cas) {
        g_AujourdhuiClient = c.Aujourdhui;
        DomaineSemainesClientSurSemaineCourante();
        TypeDomaine attendu = CDomaineVide;
        attendu.AjouterSemaine(c.Semaine);
        EXPECT_EQ(G_DomaineSemainesClient, attendu) << c.Semaine;
    }
    DefinirHorloge(nullptr);
    G_DomaineSemainesClient = avant;
}

TEST_F(ServicesClientTest, UnTableauVideNAppelleRienEtReussit) {
    Services->Refuser<IServiceGroupe>(IServiceGroupe::kNumero_SupprimerTableau);
    EXPECT_TRUE(SupprimerGroupes({}));
    EXPECT_TRUE(SupprimerPartitions({}, true));
    EXPECT_TRUE(Services->Appels.empty());
}

TEST_F(ServicesClientTest, UnTableauReussitSansResultatOuSansEchec) {
    struct Cas {
        const char* Nom;
        std::function<ComPtr<IResultat>()> Resultat; // null: the call raises
        bool Attendu;
    };
    const Cas cas[] = {
        {"nil", [] { return ComPtr<IResultat>(); }, true},
        {"sans echec", [] { return ComPtr<IResultat>(new TResultat(true)); }, true},
        {"en echec", [] { return ComPtr<IResultat>(new TErreur(u"x")); }, false},
        {"leve", nullptr, false},
    };
    const uint32_t groupes[] = {UnGroupe(), UnGroupe()};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeOptionOperationTableau option = OOT_AnnulerSiErreur;
        Services->Repondre<IServiceGroupe>(IServiceGroupe::kNumero_SupprimerTableau, [&](TCadreAppel cadre) {
            option = Parametre<TypeOptionOperationTableau>(cadre, 1);
            if (!c.Resultat) throw Exception(u"Refusé");
            Resultat<ComPtr<IResultat>>(cadre) = c.Resultat();
        });
        EXPECT_EQ(SupprimerGroupes(groupes), c.Attendu);
        EXPECT_EQ(option, OOT_ContinuerSiErreur);
    }
}

TEST_F(ServicesClientTest, UneCreationRefuseeRendZeroSansRienChanger) {
    Services->Refuser<IServiceSalle>(IServiceSalle::kNumero_Creer);
    const uint32_t salles = B->XiSalle()->NombreArticles();
    EXPECT_EQ(CreerSalle(u"B12"), 0u);
    bool cree = true;
    EXPECT_EQ(ChercherOuCreerSalle(u"B12", cree), 0u);
    EXPECT_FALSE(cree);
    EXPECT_EQ(B->XiSalle()->NombreArticles(), salles);

    // The forms that make the new article current leave none current.
    Services->Refuser<IServiceClasse>(IServiceClasse::kNumero_CreerInfosCompletAvecContraintes);
    B->XiClasse()->GestionCourant()->Acceder(0);
    TypeClasse classe{};
    classe.Nom = u"6A";
    TypeContraintesClasse contraintes{};
    EXPECT_FALSE(CreerClasseSurModele(classe, contraintes));
    EXPECT_EQ(B->XiClasse()->GestionCourant()->NumeroArticleCourant(), 0u);
}

TEST_F(ServicesClientTest, SansServiceNiBaseLesAidesEchouentSansLever) {
    EXPECT_FALSE(MettreAJourCouleurDeClasse(1)); // the service is not registered
    EXPECT_TRUE(MarquerTousElevesGEPANePasTraiter()); // True whatever the call gives
    FEnService.reset();
    bool cree = true;
    EXPECT_EQ(ChercherOuCreerGrade(u"Certifié", cree), 0u);
    EXPECT_FALSE(cree);
    EXPECT_FALSE(ModifierContratGroupeCourant(1));
}

TEST_F(ServicesClientTest, ChercherOuCreerDeuxFoisCreeUneFois) {
    struct Cas {
        const char* Nom;
        std::function<uint32_t(bool&)> Aide;
        const char* Creation;
    };
    const Cas cas[] = {
        {"salle", [](bool& c) { return ChercherOuCreerSalle(u"Labo", c); }, "IServiceSalle.Creer"},
        {"groupe", [](bool& c) { return ChercherOuCreerGroupe(u"Latin", c); }, "IServiceGroupe.Creer"},
        {"grade", [](bool& c) { return ChercherOuCreerGrade(u"Agrégé", c); }, "IServiceGrade.Creer"},
        {"pays", [](bool& c) { return ChercherOuCreerPays(u"Islandaise", c); }, "IServicePays.Creer"},
        {"regime", [](bool& c) { return ChercherOuCreerRegimeSortie(u"R1", u"Libre", c); },
         "IServiceRegimeSortie.Creer"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Services->Appels.clear();
        bool cree1 = false, cree2 = true;
        const uint32_t premier = c.Aide(cree1);
        const uint32_t second = c.Aide(cree2);
        EXPECT_NE(premier, 0u);
        EXPECT_EQ(second, premier);
        EXPECT_TRUE(cree1);
        EXPECT_FALSE(cree2);
        EXPECT_EQ(Services->Appels, std::vector<std::string>{c.Creation});
    }
    // What a creation brings along: the created group and room are extracted.
    TypeGroupe g;
    B->XiGroupe()->LireArticle(B->XiGroupe()->ChercherParNomTlx(u"Latin"), g);
    EXPECT_TRUE(g.EstExtrait);
    TypeSalle s;
    B->XiSalle()->LireArticle(B->XiSalle()->ChercherParNom(u"Labo"), s);
    EXPECT_TRUE(s.EstExtraite);
}

TEST_F(ServicesClientTest, UnRegimeDeSortieNeChangeQueSiSaDescriptionDiffere) {
    bool cree = false;
    const uint32_t regime = ChercherOuCreerRegimeSortie(u"R1", u"Libre", cree);
    Services->Appels.clear();
    EXPECT_EQ(ChercherOuCreerRegimeSortie(u"R1", u"Libre", cree), regime);
    EXPECT_TRUE(Services->Appels.empty());
    EXPECT_EQ(ChercherOuCreerRegimeSortie(u"R1", u"Accompagné", cree), regime);
    EXPECT_EQ(Services->Appels, std::vector<std::string>{"IServiceRegimeSortie.ModifierDescription"});
}

TEST_F(ServicesClientTest, UnGroupeDeSallesPrendAutantDOccurrencesQueDeLiens) {
    const uint32_t groupe = SalleNommee(u"Gymnase", 1);
    const uint32_t salles[] = {SalleNommee(u"G1"), SalleNommee(u"G2"), SalleNommee(u"G3")};
    bool cree = false;
    EXPECT_EQ(ChercherOuCreerRelationSalles(groupe, 999, 0, cree), 0u); // a missing room
    EXPECT_NE(ChercherOuCreerRelationSalles(groupe, salles[0], 0, cree), 0u);
    EXPECT_NE(ChercherOuCreerRelationSalles(groupe, salles[1], 0, cree), 0u);
    TypeSalle g;
    B->XiSalle()->LireArticle(groupe, g);
    EXPECT_EQ(g.NombreDOccurences, 1); // two links leave it
    EXPECT_NE(ChercherOuCreerRelationSalles(groupe, salles[2], 0, cree), 0u);
    EXPECT_TRUE(cree);
    B->XiSalle()->LireArticle(groupe, g);
    EXPECT_EQ(g.NombreDOccurences, 3);
}

TEST_F(ServicesClientTest, UnProfesseurDepuisUnTexte) {
    struct Cas {
        const char* Nom;
        std::vector<std::pair<String, String>> Existants;
        String Texte;
        String NomAttendu, PrenomAttendu;
        bool CreeAttendu;
    };
    const Cas cas[] = {
        {"barre", {{u"Martin Dupont", u""}}, u" Martin Dupont / Anne Marie ", u"Martin Dupont", u"Anne Marie", true},
        {"aucun: la derniere coupe", {}, u"De La Tour Jean", u"De La Tour", u"Jean", true},
        {"le premier mot", {{u"Le", u"Bon Paul Luc"}}, u"Le Bon Paul Luc", u"Le", u"Bon Paul Luc", false},
        {"les deux premiers", {{u"Du Pont", u"Eva Lou"}}, u"Du Pont Eva Lou", u"Du Pont", u"Eva Lou", false},
        {"les trois premiers", {{u"Van Der Berg", u"Ida"}}, u"Van Der Berg Ida", u"Van Der Berg", u"Ida", false},
        {"un seul mot", {}, u"Durand", u"Durand", u"", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TChercheurEssai chercheur(B);
        for (const auto& [nom, prenom] : c.Existants) ProfNomme(nom, prenom);
        bool cree = !c.CreeAttendu;
        const uint32_t n = ChercherOuCreerProfesseurDepuisTexte(c.Texte, cree);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(cree, c.CreeAttendu);
        TypeProfesseur p;
        B->XiProfesseur()->LireArticle(n, p);
        EXPECT_EQ(p.Nom, c.NomAttendu);
        EXPECT_EQ(p.Prenom, c.PrenomAttendu);
        if (c.CreeAttendu) {
            EXPECT_TRUE(p.EstExtrait);
        }
    }
    TChercheurEssai chercheur(B);
    Services->Appels.clear();
    for (const char16_t* vide : {u"", u"   ", u" / Anne"}) {
        bool cree = true;
        EXPECT_EQ(ChercherOuCreerProfesseurDepuisTexte(vide, cree), 0u);
        EXPECT_FALSE(cree);
    }
    EXPECT_TRUE(Services->Appels.empty());
}

TEST_F(ServicesClientTest, LesFrequencesNeSuiventQueDesSemainesFerieesChangees) {
    std::vector<std::pair<TypeDomaine, TypeDomaine>> recus;
    Services->Repondre<IServiceGestionFrequences>(
        IServiceGestionFrequences::kNumero_MajDomainesFrequencesApresModifSemainesFeriees, [&](TCadreAppel c) {
            recus.emplace_back(Parametre<TypeDomaine>(c, 0), Parametre<TypeDomaine>(c, 1));
        });
    const TypeDomaine sansCours = B->RequetesDomaines()->DomaineAnneeScolaire();
    ASSERT_FALSE(sansCours.EstVide()); // the summer weeks
    // The cache holds the present set: recomputing it finds the same weeks, nothing to pass on.
    EXPECT_TRUE(MajDomainesFrequencesApresModifSemainesFeriees(B, false, true, false));
    EXPECT_TRUE(recus.empty());
    // The former set cleared: both go to the service.
    EXPECT_TRUE(MajDomainesFrequencesApresModifSemainesFeriees(B, true, true, false));
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_TRUE(recus[0].first.EstVide());
    EXPECT_EQ(recus[0].second, sansCours);

    Services->Refuser<IServiceGestionFrequences>(
        IServiceGestionFrequences::kNumero_MajDomainesFrequencesApresModifSemainesFeriees);
    EXPECT_FALSE(MajDomainesFrequencesApresModifSemainesFeriees(B, true, true, false));
}

TEST_F(ServicesClientTest, UnEleveCreeGardeLesIdentifiantsDeSaCreation) {
    std::vector<bool> options;
    Services->Repondre<IServiceEleve>(IServiceEleve::kNumero_Creer, [this](TCadreAppel c) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = Parametre<String>(c, 0);
        e.NumeroAuthentifiant = 77; // the logins the creation makes
        e.NumeroAuthentifiantENT = 78;
        Sortie<uint32_t>(c, 3) = Inserer(B->XiEleve(), e);
    });
    Services->Repondre<IServiceEleve>(IServiceEleve::kNumero_ModifierSurModele, [&](TCadreAppel c) {
        for (int32_t k = 2; k <= 6; ++k) options.push_back(Parametre<bool>(c, k));
        TypeEleve e = Parametre<TypeEleve>(c, 1);
        TypeEleve ancien;
        B->XiEleve()->LireArticle(Parametre<uint32_t>(c, 0), ancien);
        e.Ident = ancien.Ident;
        B->XiEleve()->ModifierArticleSansControle(Parametre<uint32_t>(c, 0), e);
    });
    TypeEleve modele;
    B->XiEleve()->InitialiserArticle(&modele);
    modele.Nom = u"Durand";
    modele.Prenom2 = u"Léa";
    ASSERT_TRUE(CreerEleveSurModele(modele));
    const uint32_t n = NumeroCourantTable<TXiEleve>();
    TypeEleve e;
    B->XiEleve()->LireArticle(n, e);
    EXPECT_EQ(e.Prenom2, u"Léa");
    EXPECT_EQ(e.NumeroAuthentifiant, 77u);
    EXPECT_EQ(e.NumeroAuthentifiantENT, 78u);
    EXPECT_EQ(options, (std::vector<bool>{true, true, false, true, false}));

    Services->Refuser<IServiceEleve>(IServiceEleve::kNumero_ModifierSurModele);
    EXPECT_FALSE(CreerEleveSurModele(modele));
}

TEST_F(ServicesClientTest, UneDisciplineNationaleNeDonneQuUneDiscipline) {
    Services->Repondre<IServiceDiscipline>(IServiceDiscipline::kNumero_CreerSurModele, [this](TCadreAppel c) {
        Sortie<uint32_t>(c, 1) = Inserer(B->XiDiscipline(), Parametre<TypeDiscipline>(c, 0));
    });
    TypeDisciplineGEP nationale{};
    nationale.Nom = u"L0100";
    const uint32_t gep = Inserer(B->XiDisciplineGEP(), nationale);
    const uint32_t d = CreerDisciplineDepuisDisciplineGEP(gep);
    ASSERT_NE(d, 0u);
    EXPECT_EQ(CreerDisciplineDepuisDisciplineGEP(gep), d);
    EXPECT_EQ(Services->Appels, std::vector<std::string>{"IServiceDiscipline.CreerSurModele"});
    EXPECT_EQ(B->XiDiscipline()->GetArticleExistant(d)->Contenu().Nom, u"L0100");
    EXPECT_EQ(CreerDisciplineDepuisDisciplineGEP(gep + 1), 0u); // no such national discipline
}

// The teacher and guardian creators: the fields reach the operation, the extraction flag the
// service does not carry is written into the new article, and a refused creation leaves nothing.
TEST_F(ServicesClientTest, UnProfesseurOuUnResponsableCreeSurModele) {
    // The services as they behave: the new article is extracted, whatever the record says.
    TypeCoordonnees coordonneesRecues{};
    Services->Repondre<IServiceProfesseur>(
        IServiceProfesseur::kNumero_CreerAvecInfosCompletAvecAuthEtContraintesDef, [this](TCadreAppel c) {
            TypeProfesseur p;
            B->XiProfesseur()->InitialiserArticle(&p);
            p.Nom = Parametre<String>(c, 0);
            p.Prenom = Parametre<String>(c, 1);
            p.NombreDOccurences = Parametre<int32_t>(c, 4);
            p.NUMEN = Parametre<String>(c, 40);
            p.TentativeConnexionCompteAvecEchec[10] = Parametre<TypeTableauTentativeConnexionCompte>(c, 45)[10];
            p.DestinataireInfosParent = Parametre<bool>(c, 47);
            p.EstExtrait = true;
            Sortie<uint32_t>(c, 48) = Inserer(B->XiProfesseur(), p);
        });
    Services->Repondre<IServiceResponsable>(IServiceResponsable::kNumero_CreerAvecInfosCompletAuthDefaut,
                                            [&](TCadreAppel c) {
                                                TypeResponsable r;
                                                B->XiResponsable()->InitialiserArticle(&r);
                                                r.Nom = Parametre<String>(c, 0);
                                                r.Prenoms = Parametre<String>(c, 1);
                                                r.IdentSconet = Parametre<uint32_t>(c, 11);
                                                // (name, first names, civility, address) is unique
                                                r.NumeroCoordonnees = B->XiResponsable()->NombreArticles() + 1;
                                                coordonneesRecues = Parametre<TypeCoordonnees>(c, 12);
                                                r.EstExtrait = true;
                                                Sortie<uint32_t>(c, 13) = Inserer(B->XiResponsable(), r);
                                            });
    struct Cas {
        const char* Nom;
        bool Refuse;
        bool Extrait;
    };
    for (const Cas& cas : {Cas{"extrait", false, true}, Cas{"non extrait", false, false},
                           Cas{"creation refusee", true, true}}) {
        SCOPED_TRACE(cas.Nom);
        if (cas.Refuse) {
            Services->Refuser<IServiceProfesseur>(
                IServiceProfesseur::kNumero_CreerAvecInfosCompletAvecAuthEtContraintesDef);
            Services->Refuser<IServiceResponsable>(IServiceResponsable::kNumero_CreerAvecInfosCompletAuthDefaut);
        }
        const uint32_t profs = B->XiProfesseur()->NombreArticles(), responsables = B->XiResponsable()->NombreArticles();

        TypeProfesseur modele;
        B->XiProfesseur()->InitialiserArticle(&modele);
        modele.Nom = u"Martin " + String(cas.Extrait ? u"A" : u"B");
        modele.Prenom = u"Ana";
        modele.NombreDOccurences = 1;
        modele.NUMEN = u"12E3456789ABC";
        modele.TentativeConnexionCompteAvecEchec[10] = 4;
        modele.DestinataireInfosParent = true;
        modele.EstExtrait = cas.Extrait;
        const uint32_t p = CreerProfesseurSurModele(modele);

        TypeResponsable responsable{};
        responsable.Nom = u"Durand";
        responsable.Prenoms = u"Paul Louis";
        responsable.IdentSconet = 812;
        responsable.EstExtrait = cas.Extrait;
        TypeCoordonnees coordonnees{};
        coordonnees.Adresse1 = u"3 rue des Lilas";
        B->XiResponsable()->GestionCourant()->Acceder(0);
        uint32_t r = 99;
        const bool courant = CreerResponsableSurModeleEtRendreCourant(responsable, coordonnees, r);

        if (cas.Refuse) {
            EXPECT_EQ(p, 0u);
            EXPECT_FALSE(courant);
            EXPECT_EQ(r, 0u);
            EXPECT_EQ(B->XiProfesseur()->NombreArticles(), profs);
            EXPECT_EQ(B->XiResponsable()->NombreArticles(), responsables);
            EXPECT_EQ(B->XiResponsable()->GestionCourant()->NumeroArticleCourant(), 0u);
            continue;
        }
        ASSERT_NE(p, 0u);
        const TypeProfesseur& prof = B->XiProfesseur()->GetArticleExistant(p)->Contenu();
        EXPECT_EQ(prof.Prenom, u"Ana");
        EXPECT_EQ(prof.NUMEN, u"12E3456789ABC");
        EXPECT_EQ(prof.TentativeConnexionCompteAvecEchec[10], 4);
        EXPECT_TRUE(prof.DestinataireInfosParent);
        EXPECT_EQ(prof.EstExtrait, cas.Extrait);

        ASSERT_TRUE(courant);
        EXPECT_EQ(B->XiResponsable()->GestionCourant()->NumeroArticleCourant(), r);
        const TypeResponsable& lu = B->XiResponsable()->GetArticleExistant(r)->Contenu();
        EXPECT_EQ(lu.Prenoms, u"Paul Louis");
        EXPECT_EQ(lu.IdentSconet, 812u);
        EXPECT_EQ(lu.EstExtrait, cas.Extrait);
        EXPECT_EQ(coordonneesRecues.Adresse1, u"3 rue des Lilas");
        // The form without the cursor leaves the current guardian where it was.
        EXPECT_NE(CreerResponsableSurModele(responsable, coordonnees), 0u);
        EXPECT_EQ(B->XiResponsable()->GestionCourant()->NumeroArticleCourant(), r);
    }
}

TEST_F(ServicesClientTest, UneMatiereExistanteSeulementEstMarqueeExtraite) {
    TypeMatiere m;
    B->XiMatiere()->InitialiserArticle(&m);
    m.Code = u"MATHS";
    m.EstExtraite = false;
    const uint32_t n = Inserer(B->XiMatiere(), m);
    EXPECT_TRUE(MarquerMatiereExtraite(n));
    EXPECT_TRUE(B->XiMatiere()->GetArticleExistant(n)->Contenu().EstExtraite);
    EXPECT_TRUE(Services->Appels.empty()); // written in the table, not through a service
    EXPECT_FALSE(MarquerMatiereExtraite(0));
    EXPECT_FALSE(MarquerMatiereExtraite(n + 1000));
}

// The checks of variable-membership groups answer on the base they are given, with the check's
// own answer; a check that raises, or no base, answers False.
class TIntegriteGAEVEssai : public TObjetInterfacable,
                            public virtual IServiceIntegriteGAEV,
                            public virtual IListeServicesInvocables {
public:
    TIntegriteGAEVEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<IServiceIntegriteGAEV, IListeServicesInvocables>(this, IID, Obj) ||
               TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void GetService(const TGUID& AGuid, ComPtr<IInterface>& AService) override {
        AService = AGuid == IServiceIntegriteGAEV::IID ? ComPtr<IInterface>(static_cast<IServiceIntegriteGAEV*>(this))
                                                       : nullptr;
    }
    TypeCausesRefusGAEV AnalyserPassageEnGAEV(uint32_t, TCardinalDynArray&) override { return {}; }
    TypeCausesRefusGAEV AnalyserPassageEnGAEVTableau(std::span<const uint32_t>, TCardinalDynArray&, TCardinalDynArray&,
                                                     TCardinalDynArray&) override {
        return {};
    }
    TypeCausesRefusNonGAEV AnalyserPassageEnNonGAEV(uint32_t, TCardinalDynArray&) override { return {}; }
    TypeCausesRefusNonGAEV AnalyserPassageEnNonGAEVTableau(std::span<const uint32_t>, TCardinalDynArray&,
                                                           TCardinalDynArray&, TCardinalDynArray&) override {
        return {};
    }
    bool ComposanteCompatibleAvecGroupe(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) override {
        Appels.push_back({AGroupe, uint32_t(AGenre), AComposante});
        if (Leve) throw Exception(u"refus");
        return Reponse;
    }
    bool RessourceCompatibleDansCours(TypeGenreRessource AGenre, uint32_t ANouvelle, uint32_t ACours,
                                      uint32_t ARemplacee, const TypeDomaine& ADomaine) override {
        Appels.push_back({uint32_t(AGenre), ANouvelle, ACours, ARemplacee, ADomaine.PremiereSemaine()});
        if (Leve) throw Exception(u"refus");
        return Reponse;
    }
    bool Reponse = true, Leve = false;
    std::vector<std::vector<uint32_t>> Appels;
};

TEST_F(ServicesClientTest, LesControlesGAEVRepondentSurLaBaseDonnee) {
    Services.reset();
    TIntegriteGAEVEssai gaev;
    B->SetListeServices(&gaev);
    TypeDomaine semaine3 = CDomaineVide;
    semaine3.AjouterSemaine(3);
    for (bool reponse : {true, false}) {
        gaev.Reponse = reponse;
        EXPECT_EQ(ComposanteCompatibleAvecGroupe(B, 4, PartieDivision, 9), reponse);
        EXPECT_EQ(RessourceCompatibleDansCours(B, Classe, 5, 6, 7, semaine3), reponse);
    }
    EXPECT_EQ(gaev.Appels.front(), (std::vector<uint32_t>{4, uint32_t(PartieDivision), 9}));
    EXPECT_EQ(gaev.Appels.back(), (std::vector<uint32_t>{uint32_t(Classe), 5, 6, 7, 3}));
    gaev.Reponse = true;
    gaev.Leve = true;
    EXPECT_FALSE(ComposanteCompatibleAvecGroupe(B, 4, PartieDivision, 9));
    EXPECT_FALSE(RessourceCompatibleDansCours(B, Classe, 5, 6, 7, semaine3));
    EXPECT_FALSE(ComposanteCompatibleAvecGroupe(nullptr, 4, PartieDivision, 9));
    B->SetListeServices(nullptr);
    EXPECT_FALSE(ComposanteCompatibleAvecGroupe(B, 4, PartieDivision, 9)); // no list: not registered
}

} // namespace
