// The appraisal, orientation and history services behind the data server, called by logged-in
// clients over real loopback connections: each change is one commit the other logged-in client
// receives and a copy of the base file replays; refusals come back decoded with the base
// unchanged.

#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/appraisals/tests/AppreciationsEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/marks/TableBrv_Appreciation.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/timetable/TableBrv_Service.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServicesAppreciationsServeur : public essai_services::TServeurBaseEssai<TBaseAppreciationsEssai> {
protected:
    struct Refus {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message = nullptr;
    };

    void SetUp() override {
        TServeurBaseEssai::SetUp();
        ASSERT_EQ(Auteur().SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Lecteur().SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
        ASSERT_EQ(Autre().SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    }
    TClientServeurEssai& Auteur() { return Client(0); }
    TClientServeurEssai& Lecteur() { return Client(1); }
    TClientServeurEssai& Autre() { return Client(2); }
    TClientServeurEssai& Client(size_t AIndice) {
        while (FClients.size() <= AIndice) FClients.push_back(&NouveauClient());
        return *FClients[AIndice];
    }
    // The fixture's own writes have reached the other client: calls are counted from here.
    void Compter() {
        essaitcp::Traiter(50);
        FVues = Notifications(Autre());
        FTaille = TailleBase();
    }
    // The call made since the last count reached the other client as one commit.
    void UnCommit(const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(Autre()) == FVues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(Autre()), FVues + 1) << AQuoi;
        EXPECT_GT(TailleBase(), FTaille) << AQuoi << " journaled";
        FVues = Notifications(Autre());
        FTaille = TailleBase();
    }
    // Each call is refused (with its message when one is given) and nothing is committed or
    // journaled.
    void TousRefuses(std::initializer_list<Refus> ACas) {
        const uintmax_t taille = TailleBase();
        for (const Refus& k : ACas) {
            SCOPED_TRACE(k.Libelle);
            const String refus = MessageDuRefus(k.Appel);
            EXPECT_FALSE(refus.empty());
            if (k.Message) {
                EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
            }
        }
        essaitcp::Traiter(50);
        EXPECT_EQ(Notifications(Autre()), FVues) << "nothing committed";
        EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    }

private:
    std::vector<TClientServeurEssai*> FClients;
    size_t FVues = 0;
    uintmax_t FTaille = 0;
};

TEST_F(ServicesAppreciationsServeur, AppraisalsAndOpinionsChangeInOneCommitEachAndReplay) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    uint32_t classe = 0;
    // The class's ident is one no pupil has.
    for (int k = 0; k < 20; ++k) classe = B.NouvelleClasse(u"6" + IntToStr(k));
    const std::vector<uint32_t> predefinis = b->XiAvisChefDEtablissement()->TrouverOuCreerAvisPredefinis(false);
    const uint32_t avis = B.Ligne<TypeAvisChefDEtablissement>(b->XiAvisChefDEtablissement(),
                                                              [](TypeAvisChefDEtablissement& a) {
                                                                  a.Libelle = u"Très satisfaisant";
                                                                  a.Actif = true;
                                                              });
    const uint32_t palier = B.Ligne<TypePalier>(b->XiPalier(), [](TypePalier& p) {
        p.Libelle = u"Palier 3";
        p.Code = u"P3";
    });
    const uint32_t niveauSocle =
        B.Ligne<TypeNiveauDAcquisition>(b->XiNiveauDAcquisition(), [](TypeNiveauDAcquisition& n) {
            n.Libelle = u"Maîtrise satisfaisante";
            n.Ordre = 50;
        });
    auto infos = [&](uint32_t AAvis) {
        return B.Ligne<TypeInfosBrevetEleve>(b->XiInfosBrevetEleve(), [&](TypeInfosBrevetEleve& i) {
            i.NumeroEleve = B.NouvelEleve(u"Candidat " + IntToStr(int32_t(b->XiEleve()->NombreArticles())));
            i.NumeroPalier = palier;
            i.NumeroAvisChefDEtablissement = AAvis;
            i.NumeroNiveauDAcquisitionSocle = niveauSocle;
            i.DateAttestationSocle = TDateTime(45100.0);
        });
    };
    std::vector<uint32_t> deCetAvis;
    for (int k = 0; k < 3; ++k) deCetAvis.push_back(infos(avis));
    const uint32_t autreInfos = infos(predefinis[1]);
    const uint32_t famille = B.Ligne<TypeFamilleGenerique>(b->XiFamilleGenerique(),
                                                           [](TypeFamilleGenerique& f) { f.Libelle = u"Travail"; });
    Compter();

    ComPtr<IServiceAppreciation> appreciations = Distant<IServiceAppreciation>(Auteur());
    struct CasCreation {
        const char* Libelle;
        bool DUnEleve; // else the whole class's
        uint32_t Rang;
        const char16_t* Texte;
        Type_Evolution::TypeEvolution Evolution;
        const char16_t* Intitule;
    };
    const CasCreation creations[] = {
        {"a rising trend", true, 8, u"+", Type_Evolution::Hausse, u""},
        {"a trend of no known sign", true, 8, u"bien", Type_Evolution::Vide, u""},
        {"a sign that is a text at another rank", true, 1, u"+", Type_Evolution::Vide, u"+"},
        {"the whole class's appraisal", false, 2, u"Bonne classe", Type_Evolution::Vide, u"Bonne classe"},
    };
    uint32_t hausse = 0;
    for (const CasCreation& c : creations) {
        SCOPED_TRACE(c.Libelle);
        uint32_t cree = 0;
        // Each case its own pupil: a pupil has one appraisal per service, period and rank.
        const uint32_t pour = c.DUnEleve ? B.NouvelEleve(String(FromUtf8(c.Libelle))) : 0;
        appreciations->Creer(pour, classe, 0, c.Rang, 0, c.Texte, cree);
        UnCommit(c.Libelle);
        const auto a = B.Lue<TypeAppreciation>(b->XiAppreciation(), cree);
        EXPECT_EQ(a.NumeroEleve, pour);
        EXPECT_EQ(a.Evolution, c.Evolution);
        EXPECT_EQ(ToUtf8(a.Intitule), ToUtf8(String(c.Intitule)));
        if (!hausse) hausse = cree;
    }

    Distant<IServiceAvisChefDEtablissement>(Autre())->Supprimer(avis);
    UnCommit("an opinion deleted, its three diploma records kept without it");
    EXPECT_FALSE(b->XiAvisChefDEtablissement()->Existe(avis));
    EXPECT_EQ(b->XiInfosBrevetEleve()->NombreArticles(), 4u);
    for (uint32_t n : deCetAvis) {
        const auto i = B.Lue<TypeInfosBrevetEleve>(b->XiInfosBrevetEleve(), n);
        EXPECT_EQ(i.NumeroAvisChefDEtablissement, 0u);
        EXPECT_EQ(i.NumeroNiveauDAcquisitionSocle, niveauSocle) << "the pupil's common-core level stays";
        EXPECT_EQ(double(i.DateAttestationSocle), 45100.0);
    }
    EXPECT_EQ(B.Lue<TypeInfosBrevetEleve>(b->XiInfosBrevetEleve(), autreInfos).NumeroAvisChefDEtablissement,
              predefinis[1])
        << "another opinion's record is left as it was";

    ComPtr<IServiceAppreciationGenerique> generiques = Distant<IServiceAppreciationGenerique>(Auteur());
    for (const bool forcer : {true, false}) {
        SCOPED_TRACE(forcer);
        uint32_t texte = 0;
        generiques->Creer(famille, forcer ? u"Peut mieux faire" : u"Excellent travail", 0, texte);
        UnCommit("a ready-made text");
        generiques->Supprimer(texte, forcer);
        UnCommit("a ready-made text deleted");
        EXPECT_EQ(b->XiAppreciationGenerique()->NombreArticles(), 0u);
    }
    for (const char16_t* texte : {u"Bon trimestre", u"Trimestre moyen"})
        B.Ligne<TypeAppreciationGenerique>(b->XiAppreciationGenerique(), [&](TypeAppreciationGenerique& a) {
            a.NumeroFamilleGenerique = famille;
            a.Libelle = texte;
        });
    Compter();
    Distant<IServiceFamilleGenerique>(Auteur())->Supprimer(famille);
    UnCommit("a family deleted with its texts");
    EXPECT_EQ(b->XiAppreciationGenerique()->NombreArticles(), 0u);

    const size_t nombre = b->XiAppreciation()->NombreArticles(), infosAvant = b->XiInfosBrevetEleve()->NombreArticles();
    ComPtr<IServiceAppreciation> brut = Distant<IServiceAppreciation>(Auteur(), true);
    ComPtr<IServiceAvisChefDEtablissement> avisChef = Distant<IServiceAvisChefDEtablissement>(Auteur());
    uint32_t cree = 0;
    TousRefuses({
        {"a consulting user", [&] { Distant<IServiceAppreciation>(Lecteur())->Supprimer(hausse); }},
        {"an appraisal without a class", [&] { appreciations->Creer(eleve, 0, 0, 1, 0, u"Bien", cree); }},
        {"an unknown appraisal", [&] { brut->Supprimer(9999); }},
        {"a class's ident for a pupil",
         [&] { brut->Creer(b->XiClasse()->IdentDeNumero(classe), b->XiClasse()->IdentDeNumero(classe), 0, 1, 0,
                           u"Bien", cree); }},
        {"a trend beyond its enumeration",
         [&] { appreciations->ModifierEvolution(hausse, Type_Evolution::TypeEvolution(9)); }},
        {"renaming a predefined opinion", [&] { avisChef->ModifierLibelle(predefinis[0], u"Autre"); },
         u"Le traitement n'est pas autorisé sur un article par défaut"},
        {"deleting a predefined opinion", [&] { avisChef->Supprimer(predefinis[1]); },
         u"Le traitement n'est pas autorisé sur un article par défaut"},
    });
    EXPECT_EQ(b->XiAppreciation()->NombreArticles(), nombre);
    EXPECT_EQ(b->XiInfosBrevetEleve()->NombreArticles(), infosAvant);
}

// A teacher logged in with his own login writes the report-card appraisals of the services he
// teaches and the general ones; a colleague's service's appraisals are refused to him with the
// rights refusal and stay as they were.
TEST_F(ServicesAppreciationsServeur, ATeachersConnectionAppraisesOnlyTheServicesHeTeaches) {
    TBaseXiBrv* b = B.Base();
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    B.Remplacer<IServiceRelationPersonnelRessource>();
    IdentifierLesPersonnes();
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(Auteur());
    uint32_t moi = 0, collegue = 0;
    profs->Creer(u"O'Brien", u"Siobhán", moi);
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"sobrien"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-siobhan"), true);
    profs->Creer(u"Lefèvre", u"Étienne", collegue);
    const uint32_t classe = B.NouvelleClasse(u"4e B");
    const uint32_t eleve = B.NouvelEleve(u"Dubois");
    const uint32_t niveau = B.Ligne<TypeNiveau>(b->XiNiveau(), [](TypeNiveau& n) { n.Libelle = u"Quatrième"; });
    auto service = [&](uint32_t AProfesseur) {
        return B.Ligne<TypeService>(b->XiService(), [&](TypeService& s) {
            s.GenreService = GS_Matiere;
            s.NumeroClasse = classe;
            s.NumeroProfesseur = AProfesseur;
        });
    };
    const uint32_t monService = service(moi), sonService = service(collegue);
    const uint32_t sienne = B.Ligne<TypeAppreciation>(b->XiAppreciation(), [&](TypeAppreciation& a) {
        a.NumeroEleve = eleve;
        a.NumeroClasse = classe;
        a.NumeroService = sonService;
        a.Rang = 1;
        a.Intitule = u"Élève sérieux, bon trimestre.";
    });
    const uint32_t sonAnnuelle = B.Ligne<TypeAppreciationAnnuelle>(b->XiAppreciationAnnuelle(),
                                                                  [&](TypeAppreciationAnnuelle& a) {
                                                                      a.NumeroEleve = eleve;
                                                                      a.NumeroNiveau = niveau;
                                                                      a.NumeroService = sonService;
                                                                      a.Libelle = u"Une belle année.";
                                                                  });
    TClientServeurEssai& prof = Client(3);
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"sobrien", u"mdp-siobhan"),
              AutoriseModif);
    Compter();

    ComPtr<IServiceAppreciation> appreciations = Distant<IServiceAppreciation>(prof);
    ComPtr<IServiceAppreciationAnnuelle> annuelles = Distant<IServiceAppreciationAnnuelle>(prof);
    uint32_t mienne = 0, generale = 0, monAnnuelle = 0;
    appreciations->Creer(eleve, classe, monService, 1, 0, u"Des progrès réguliers.", mienne);
    UnCommit("his own service's appraisal");
    appreciations->ModifierIntitule(mienne, u"Des progrès réguliers ; continuez.");
    UnCommit("changed");
    appreciations->Creer(eleve, classe, 0, 2, 0, u"Bon ensemble.", generale);
    UnCommit("a general appraisal");
    annuelles->Creer(eleve, 0, niveau, monService, u"Année réussie.", monAnnuelle);
    UnCommit("his own service's yearly appraisal");

    const TypeAppreciation avant = B.Lue<TypeAppreciation>(b->XiAppreciation(), sienne);
    uint32_t cree = 0;
    const char16_t* Refus = u"Droits insuffisants";
    TousRefuses({
        {"an appraisal of his service",
         [&] { appreciations->Creer(eleve, classe, sonService, 2, 0, u"Peut mieux faire.", cree); }, Refus},
        {"his appraisal rewritten", [&] { appreciations->ModifierIntitule(sienne, u"Insuffisant."); }, Refus},
        {"his trend changed", [&] { appreciations->ModifierEvolution(sienne, Type_Evolution::Baisse); }, Refus},
        {"his appraisal deleted", [&] { appreciations->Supprimer(sienne); }, Refus},
        {"mine moved onto his service",
         [&] {
             TypeAppreciation a = B.Lue<TypeAppreciation>(b->XiAppreciation(), mienne);
             a.NumeroService = sonService;
             appreciations->Modifier(mienne, a);
         },
         Refus},
        {"his written over with mine",
         [&] {
             TypeAppreciation a = B.Lue<TypeAppreciation>(b->XiAppreciation(), mienne);
             a.Rang = 5;
             appreciations->Modifier(sienne, a);
         },
         Refus},
        {"one of his service on a model",
         [&] {
             TypeAppreciation a = avant;
             a.Rang = 3;
             appreciations->CreerSurModele(a, cree);
         },
         Refus},
        {"a yearly appraisal of his service",
         [&] { annuelles->Creer(eleve, 0, niveau, sonService, u"Année difficile.", cree); }, Refus},
        {"his yearly appraisal rewritten", [&] { annuelles->ModifierLibelle(sonAnnuelle, u"Année moyenne."); },
         Refus},
        {"his yearly appraisal deleted", [&] { annuelles->Supprimer(sonAnnuelle); }, Refus},
    });
    const TypeAppreciation apres = B.Lue<TypeAppreciation>(b->XiAppreciation(), sienne);
    EXPECT_EQ(ToUtf8(apres.Intitule), ToUtf8(avant.Intitule));
    EXPECT_EQ(apres.Evolution, avant.Evolution);
    EXPECT_EQ(B.Lue<TypeAppreciation>(b->XiAppreciation(), mienne).NumeroService, monService);
    EXPECT_EQ(ToUtf8(B.Lue<TypeAppreciationAnnuelle>(b->XiAppreciationAnnuelle(), sonAnnuelle).Libelle),
              "Une belle année.");
}

TEST_F(ServicesAppreciationsServeur, AnOrientationGoesWithItsLinksAndLeavesTheWishesThatNamedIt) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    const uint32_t niveau = B.Ligne<TypeNiveau>(b->XiNiveau(), [](TypeNiveau& n) { n.Libelle = u"Seconde"; });
    const uint32_t etablissement =
        B.Ligne<TypeEtablissement>(b->XiEtablissement(), [](TypeEtablissement& e) { e.Nom = u"Lycée Sud"; });
    Compter();
    ComPtr<IServiceOrientation> orientations = Distant<IServiceOrientation>(Auteur());
    ComPtr<IServiceOrientationEleve> voeux = Distant<IServiceOrientationEleve>(Auteur());
    for (const bool forcer : {true, false}) {
        SCOPED_TRACE(forcer);
        uint32_t orientation = 0, voeu = 0;
        orientations->Creer(forcer ? u"Seconde générale" : u"Seconde technologique", CycleLong, orientation);
        UnCommit("an orientation");
        voeux->Creer(eleve, CO_DemandeFamilleT2, forcer ? 1 : 2, OSO_Internet, voeu);
        UnCommit("a wish");
        TypeOrientationEleve v = B.Lue<TypeOrientationEleve>(b->XiOrientationEleve(), voeu);
        v.NumeroOrientation = orientation;
        v.Commentaire = u"Premier choix";
        voeux->Modifier(voeu, v);
        UnCommit("the wish names the orientation");
        B.Ligne<TypeRelationOrientationNiveau>(b->XiRelationOrientationNiveau(), [&](TypeRelationOrientationNiveau& l) {
            l.NumeroOrientation = orientation;
            l.NumeroNiveau = niveau;
        });
        B.Ligne<TypeSpecialite>(b->XiSpecialite(), [&](TypeSpecialite& s) {
            s.Libelle = u"Numérique";
            s.NumeroOrientation = orientation;
        });
        B.Ligne<TypeRelationOrientationEtablissement>(b->XiRelationOrientationEtablissement(),
                                                      [&](TypeRelationOrientationEtablissement& l) {
                                                          l.NumeroOrientation = orientation;
                                                          l.NumeroEtablissement = etablissement;
                                                      });
        Compter();

        Distant<IServiceOrientation>(Autre())->Supprimer(orientation, forcer);
        UnCommit("the orientation deleted");
        EXPECT_FALSE(b->XiOrientation()->Existe(orientation));
        EXPECT_EQ(b->XiRelationOrientationNiveau()->NombreArticles(), 0u);
        EXPECT_EQ(b->XiSpecialite()->NombreArticles(), 0u);
        EXPECT_EQ(b->XiRelationOrientationEtablissement()->NombreArticles(), 0u);
        const auto reste = B.Lue<TypeOrientationEleve>(b->XiOrientationEleve(), voeu);
        EXPECT_EQ(reste.NumeroOrientation, 0u);
        EXPECT_EQ(ToUtf8(reste.Commentaire), "Premier choix");
    }

    const size_t voeuxAvant = b->XiOrientationEleve()->NombreArticles();
    ComPtr<IServiceOrientationEleve> brut = Distant<IServiceOrientationEleve>(Auteur(), true);
    uint32_t cree = 0;
    TousRefuses({
        {"a consulting user", [&] { Distant<IServiceOrientationEleve>(Lecteur())->Creer(eleve, CO_AvisConseil, 1,
                                                                                        OSO_Aucune, cree); }},
        {"an unknown pupil", [&] { brut->Creer(9999, CO_AvisConseil, 1, OSO_Aucune, cree); }},
        {"a stage beyond its enumeration",
         [&] { voeux->Creer(eleve, TypeGenreOrientation(20), 1, OSO_Aucune, cree); }},
        {"a second wish at the same stage and rank",
         [&] { voeux->Creer(eleve, CO_DemandeFamilleT2, 1, OSO_Aucune, cree); }},
    });
    EXPECT_EQ(b->XiOrientationEleve()->NombreArticles(), voeuxAvant);
}

// The wishes of one stage carried over onto another: the n-th wish in rank order goes onto the
// rank n of the target stage, made when missing; higher ranks of the target stay.
TEST_F(ServicesAppreciationsServeur, WishesOfOneStageAreCarriedOverOntoAnother) {
    TBaseXiBrv* b = B.Base();
    struct Cas {
        const char* Libelle;
        std::vector<const char16_t*> Sources, Cibles; // comments by rank
        std::vector<const char16_t*> Attendues;
    };
    const Cas cas[] = {
        {"three requests over one", {u"A", u"B", u"C"}, {u"ancien"}, {u"A", u"B", u"C"}},
        {"one request over three", {u"A"}, {u"x", u"y", u"z"}, {u"A", u"y", u"z"}},
        {"nothing to carry", {}, {u"x"}, {u"x"}},
    };
    std::vector<uint32_t> eleves;
    for (const Cas& c : cas) {
        const uint32_t eleve = B.NouvelEleve(String(FromUtf8(c.Libelle)));
        eleves.push_back(eleve);
        auto voeux = [&](TypeGenreOrientation AGenre, const std::vector<const char16_t*>& ACommentaires) {
            // Ranks given out of order: the carry-over follows the ranks, not the rows' order.
            for (uint32_t k = uint32_t(ACommentaires.size()); k-- > 0;)
                B.Ligne<TypeOrientationEleve>(b->XiOrientationEleve(), [&](TypeOrientationEleve& v) {
                    v.NumeroEleve = eleve;
                    v.GenreOrientation = AGenre;
                    v.Ordre = 10 * (k + 1);
                    v.Commentaire = ACommentaires[k];
                });
        };
        voeux(CO_DemandeFamilleT2, c.Sources);
        // The target's ranks are 1, 2, 3.
        for (uint32_t k = 0; k < c.Cibles.size(); ++k)
            B.Ligne<TypeOrientationEleve>(b->XiOrientationEleve(), [&](TypeOrientationEleve& v) {
                v.NumeroEleve = eleve;
                v.GenreOrientation = CO_DemandeFamilleT3;
                v.Ordre = k + 1;
                v.Commentaire = c.Cibles[k];
                v.AvisConseil = AVO_Reserve;
            });
    }
    Compter();
    EXPECT_EQ(Distant<IServiceOrientationEleve>(Auteur())
                  ->ReporterOrientationTableauElevesDeType1VersType2(eleves, CO_DemandeFamilleT2, CO_DemandeFamilleT3,
                                                                     OOT_AnnulerSiErreur),
              nullptr);
    UnCommit("the carry-over of three pupils");
    for (size_t i = 0; i < eleves.size(); ++i) {
        SCOPED_TRACE(cas[i].Libelle);
        std::vector<std::string> obtenues;
        for (uint32_t n : b->XiOrientationEleve()->OrientationsDeLEleve(eleves[i])) {
            const auto v = B.Lue<TypeOrientationEleve>(b->XiOrientationEleve(), n);
            if (v.GenreOrientation != CO_DemandeFamilleT3) continue;
            EXPECT_EQ(v.Ordre, obtenues.size() + 1);
            obtenues.push_back(ToUtf8(v.Commentaire));
        }
        std::vector<std::string> attendues;
        for (const char16_t* a : cas[i].Attendues) attendues.push_back(ToUtf8(String(a)));
        EXPECT_EQ(obtenues, attendues);
    }

}

// A stage carried over onto itself leaves its wishes as they are: with a gap in the ranks (1 and
// 3) the third wish was copied onto a new second one, the pupil asking twice for it.
TEST_F(ServicesAppreciationsServeur, WishesCarriedOverOntoTheirOwnStageStayAsTheyAre) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    for (const auto& voeu : {std::pair<uint32_t, const char16_t*>{1, u"A"}, {3, u"C"}})
        B.Ligne<TypeOrientationEleve>(b->XiOrientationEleve(), [&](TypeOrientationEleve& v) {
            v.NumeroEleve = eleve;
            v.GenreOrientation = CO_DemandeFamilleT2;
            v.Ordre = voeu.first;
            v.Commentaire = voeu.second;
        });
    const uint32_t eleves[] = {eleve};
    EXPECT_EQ(Distant<IServiceOrientationEleve>(Auteur())
                  ->ReporterOrientationTableauElevesDeType1VersType2(eleves, CO_DemandeFamilleT2, CO_DemandeFamilleT2,
                                                                     OOT_AnnulerSiErreur),
              nullptr);
    essaitcp::Traiter(50);
    std::vector<std::pair<uint32_t, std::string>> voeux;
    for (uint32_t n : b->XiOrientationEleve()->OrientationsDeLEleve(eleve)) {
        const auto v = B.Lue<TypeOrientationEleve>(b->XiOrientationEleve(), n);
        voeux.emplace_back(v.Ordre, ToUtf8(v.Commentaire));
    }
    EXPECT_EQ(voeux, (std::vector<std::pair<uint32_t, std::string>>{{1, "A"}, {3, "C"}}));
}

TEST_F(ServicesAppreciationsServeur, HistoryLinesFormTwoLevelsAndTheirDeletionPurgesUnnamedCopies) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Bernard");
    const uint32_t classe = B.NouvelleClasse(u"5A");
    const uint32_t professeur = B.NouveauProfesseurHistorique();
    const uint32_t garde = B.NouveauProfesseurHistorique();
    uint32_t annee = 2000;
    auto ligne = [&](uint32_t AProfesseur = 0) {
        return B.Ligne<TypeHistorique>(b->XiHistorique(), [&](TypeHistorique& h) {
            h.Annee = ++annee;
            h.GenreEleveHistorique = EH_Eleve;
            h.NumeroEleve = eleve;
            h.GenreClasseHistorique = CH_Classe;
            h.NumeroClasse = classe;
            h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
            h.NumeroProfesseur = AProfesseur;
        });
    };
    const uint32_t pere = ligne(), fils = ligne(), autreFils = ligne();
    const uint32_t nommantProf[] = {ligne(professeur), ligne(professeur)};
    const uint32_t gardant = ligne(garde);
    TXiHistorique* t = b->XiHistorique();
    Compter();

    ComPtr<IServiceHistorique> historiques = Distant<IServiceHistorique>(Auteur());
    struct CasPere {
        const char* Libelle;
        uint32_t Ligne;
        bool EstPere;
    };
    for (const CasPere& c : {CasPere{"its own ident makes a parent", pere, true},
                             CasPere{"another line's ident makes a child", fils, false},
                             CasPere{"a second child", autreFils, false}}) {
        SCOPED_TRACE(c.Libelle);
        historiques->ModifierIdentPere(c.Ligne, t->IdentDeNumero(pere));
        UnCommit(c.Libelle);
        const auto h = B.Lue<TypeHistorique>(t, c.Ligne);
        EXPECT_EQ(h.IdentHistoriquePere, t->IdentDeNumero(pere));
        EXPECT_EQ(h.EstPere, c.EstPere);
    }
    historiques->ModifierNumeroClasse(fils, CH_Classe, 0);
    UnCommit("the class cleared");
    historiques->ModifierNumeroProfesseur(fils, PH_Professeur, 0);
    UnCommit("the teacher cleared");
    const auto efface = B.Lue<TypeHistorique>(t, fils);
    EXPECT_EQ(efface.NumeroClasse, 0u);
    EXPECT_EQ(efface.GenreProfesseurHistorique, PH_Professeur);

    ComPtr<IServiceHistorique> brut = Distant<IServiceHistorique>(Auteur(), true);
    const size_t lignes = t->NombreArticles();
    TousRefuses({
        {"a consulting user", [&] { Distant<IServiceHistorique>(Lecteur())->ModifierMoyenneEleve(fils, 1200); }},
        {"a parent that is the line's own child", [&] { historiques->ModifierIdentPere(pere, t->IdentDeNumero(fils)); }},
        {"a parent no line has", [&] { historiques->ModifierIdentPere(fils, 9999); }},
        {"no pupil", [&] { historiques->ModifierNumeroEleve(fils, EH_Eleve, 0); }},
        {"an unknown line", [&] { brut->Supprimer(9999); }},
        {"a genre beyond its enumeration",
         [&] { brut->ModifierNumeroClasse(t->IdentDeNumero(fils), TypeGenreClasseHistorique(5), 0); }},
    });
    EXPECT_EQ(t->NombreArticles(), lignes);
    EXPECT_TRUE(B.Lue<TypeHistorique>(t, pere).EstPere);

    historiques->Supprimer(autreFils);
    UnCommit("a child deleted");
    EXPECT_TRUE(t->Existe(pere));
    EXPECT_TRUE(t->Existe(fils));
    historiques->Supprimer(pere);
    UnCommit("a parent deleted with its child");
    EXPECT_FALSE(t->Existe(pere));
    EXPECT_FALSE(t->Existe(fils));

    EXPECT_EQ(historiques->SupprimerTableau(nommantProf, OOT_AnnulerSiErreur), nullptr);
    UnCommit("the last lines of a historical teacher");
    EXPECT_FALSE(b->XiProfesseurHistorique()->Existe(professeur)) << "nothing names him any more";
    EXPECT_TRUE(b->XiProfesseurHistorique()->Existe(garde));
    EXPECT_TRUE(t->Existe(gardant));

    // Lines written into a loop by whole records: a parent whose own parent is its child.
    const uint32_t a = ligne(garde), c = ligne(garde);
    Compter();
    TypeHistorique la = B.Lue<TypeHistorique>(t, a), lc = B.Lue<TypeHistorique>(t, c);
    la.EstPere = true;
    la.IdentHistoriquePere = lc.Ident;
    lc.EstPere = false;
    lc.IdentHistoriquePere = la.Ident;
    historiques->Modifier(a, la);
    UnCommit("a line made a parent of a loop");
    historiques->Modifier(c, lc);
    UnCommit("its child closing the loop");
    historiques->Supprimer(a);
    UnCommit("the loop deleted");
    EXPECT_FALSE(t->Existe(a));
    EXPECT_FALSE(t->Existe(c));
}

TEST_F(ServicesAppreciationsServeur, AGroupMovedUnderAnotherParentKeepsTwoLevels) {
    // Two years' lines of one pupil, each year a parent with its subjects' children; the first
    // year is then regrouped under the second.
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Bernard");
    uint32_t matiere = 0;
    auto ligne = [&](uint32_t AAnnee) {
        return B.Ligne<TypeHistorique>(b->XiHistorique(), [&](TypeHistorique& h) {
            h.Annee = AAnnee;
            h.GenreEleveHistorique = EH_Eleve;
            h.NumeroEleve = eleve;
            h.NumeroMatiere = ++matiere;
        });
    };
    TXiHistorique* t = b->XiHistorique();
    const uint32_t pere1 = ligne(2001), fils1a = ligne(2001), fils1b = ligne(2001);
    const uint32_t pere2 = ligne(2002), fils2 = ligne(2002);
    Compter();
    ComPtr<IServiceHistorique> historiques = Distant<IServiceHistorique>(Auteur());
    for (auto [ligneAPlacer, pere] :
         {std::pair{pere1, pere1}, {fils1a, pere1}, {fils1b, pere1}, {pere2, pere2}, {fils2, pere2}}) {
        historiques->ModifierIdentPere(ligneAPlacer, t->IdentDeNumero(pere));
        UnCommit("a line placed");
    }

    const size_t lignes = t->NombreArticles();
    TousRefuses(
        {{"a child as parent", [&] { historiques->ModifierIdentPere(pere1, t->IdentDeNumero(fils2)); }}});
    EXPECT_TRUE(B.Lue<TypeHistorique>(t, pere1).EstPere);
    EXPECT_EQ(t->NombreArticles(), lignes);

    historiques->ModifierIdentPere(pere1, t->IdentDeNumero(pere2));
    UnCommit("a parent and its children moved under another parent");
    for (uint32_t n : {pere1, fils1a, fils1b, fils2}) {
        const auto h = B.Lue<TypeHistorique>(t, n);
        EXPECT_EQ(h.IdentHistoriquePere, t->IdentDeNumero(pere2)) << "line " << n;
        EXPECT_FALSE(h.EstPere) << "line " << n;
    }
    historiques->Supprimer(pere2);
    UnCommit("the gathering parent deleted");
    EXPECT_EQ(t->NombreArticles(), 0u) << "no line is left under a deleted parent";
}

// A pupil's whole history selected and deleted at once names each parent and its children: the
// children a parent took with it are done, not missing, under either option.
TEST_F(ServicesAppreciationsServeur, APupilsWholeHistoryDeletedAsOneArrayNamingParentsAndChildren) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Bernard");
    uint32_t professeur = 0;
    TXiHistorique* t = b->XiHistorique();
    ComPtr<IServiceHistorique> historiques = Distant<IServiceHistorique>(Auteur());
    uint32_t matiere = 0;
    // One year: a parent line and two subjects' lines under it, the parent first or last in the list.
    auto annee = [&](uint32_t AAnnee, bool APereDAbord) {
        auto ligne = [&] {
            return B.Ligne<TypeHistorique>(b->XiHistorique(), [&](TypeHistorique& h) {
                h.Annee = AAnnee;
                h.GenreEleveHistorique = EH_Eleve;
                h.NumeroEleve = eleve;
                h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
                h.NumeroProfesseur = professeur;
                h.NumeroMatiere = ++matiere;
            });
        };
        const uint32_t pere = ligne(), fils1 = ligne(), fils2 = ligne();
        Compter();
        for (uint32_t n : {pere, fils1, fils2}) {
            historiques->ModifierIdentPere(n, t->IdentDeNumero(pere));
            UnCommit("a line placed");
        }
        return APereDAbord ? std::vector<uint32_t>{pere, fils1, fils2}
                           : std::vector<uint32_t>{fils1, fils2, pere};
    };
    for (TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
        SCOPED_TRACE(int(option));
        professeur = B.NouveauProfesseurHistorique();
        std::vector<uint32_t> lignes = annee(2001, true);
        const std::vector<uint32_t> autre = annee(2002, false);
        lignes.insert(lignes.end(), autre.begin(), autre.end());
        EXPECT_EQ(historiques->SupprimerTableau(lignes, option), nullptr) << "no line reported in error";
        UnCommit("the whole history deleted");
        EXPECT_EQ(t->NombreArticles(), 0u);
        EXPECT_FALSE(b->XiProfesseurHistorique()->Existe(professeur)) << "nothing names him any more";
    }
}

TEST_F(ServicesAppreciationsServeur, PastEvaluationsChangeEvaluatorAndReferenceListsChange) {
    TBaseXiBrv* b = B.Base();
    const uint32_t professeur = B.NouveauProfesseurHistorique();
    const uint32_t evaluation =
        B.Ligne<TypeEvaluationHistorique>(b->XiEvaluationHistorique(), [](TypeEvaluationHistorique& e) {
            e.IdentifiantGUID = StringToGUID(u"{2B1D5C3E-0A44-4F6B-9E21-7C55D0A1B2C3}");
            e.Libelle = u"Oral";
        });
    Compter();
    ComPtr<IServiceEvaluationHistorique> evaluations = Distant<IServiceEvaluationHistorique>(Auteur());
    evaluations->ModifierNumeroIndividu(evaluation, professeur, tGI_ProfesseurHistorique);
    UnCommit("the evaluator changed");
    const auto e = B.Lue<TypeEvaluationHistorique>(b->XiEvaluationHistorique(), evaluation);
    EXPECT_EQ(e.GenreIndividu, tGI_ProfesseurHistorique);
    EXPECT_EQ(e.NumeroIndividu, professeur);

    uint32_t commentaire = 0, avis = 0;
    Distant<IServiceCommentaireOrientation>(Auteur())->Creer(u"Dossier complet", commentaire);
    UnCommit("a comment");
    Distant<IServiceCommentaireOrientation>(Auteur())->Modifier(commentaire, u"Dossier incomplet");
    UnCommit("a comment renamed");
    Distant<IServiceAvisOrientation>(Auteur())->Creer(u"Avis partagé", avis);
    UnCommit("an orientation opinion");
    EXPECT_EQ(ToUtf8(B.Lue<TypeCommentaireOrientation>(b->XiCommentaireOrientation(), commentaire).Libelle),
              "Dossier incomplet");

    TousRefuses({
        {"a consulting user", [&] { Distant<IServiceEvaluationHistorique>(Lecteur())->Supprimer(evaluation); }},
        {"an evaluator of a genre beyond its enumeration",
         [&] {
             Distant<IServiceEvaluationHistorique>(Auteur(), true)
                 ->ModifierNumeroIndividu(b->XiEvaluationHistorique()->IdentDeNumero(evaluation), 1,
                                          TypeGenreIndividu(9));
         }},
        {"a second comment of the same label",
         [&] { Distant<IServiceCommentaireOrientation>(Auteur())->Creer(u"Dossier incomplet", commentaire); }},
    });

    evaluations->Supprimer(evaluation);
    UnCommit("the evaluation deleted");
    EXPECT_EQ(b->XiEvaluationHistorique()->NombreArticles(), 0u);

    auto relue = Relue("copie-orientation.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t relu =
        r->XiCommentaireOrientation()->NumeroDeIdent(b->XiCommentaireOrientation()->IdentDeNumero(commentaire));
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(ToUtf8(B.Lue<TypeCommentaireOrientation>(r->XiCommentaireOrientation(), relu).Libelle),
              "Dossier incomplet");
    EXPECT_NE(r->XiAvisOrientation()->NumeroDeIdent(b->XiAvisOrientation()->IdentDeNumero(avis)), 0u);
}

// A deleted pupil's appraisals, yearly appraisals and orientation wishes go through their services.
TEST_F(ServicesAppreciationsServeur, APupilsDeletionTakesItsAppraisalsAndWishes) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Leroy"), classe = B.NouvelleClasse(u"4A");
    const uint32_t niveau = B.Ligne<TypeNiveau>(b->XiNiveau(), [](TypeNiveau& n) { n.Libelle = u"Quatrième"; });
    B.Ligne<TypeAppreciation>(b->XiAppreciation(), [&](TypeAppreciation& a) {
        a.NumeroEleve = eleve;
        a.NumeroClasse = classe;
        a.Rang = 1;
    });
    B.Ligne<TypeAppreciationAnnuelle>(b->XiAppreciationAnnuelle(), [&](TypeAppreciationAnnuelle& a) {
        a.NumeroEleve = eleve;
        a.NumeroNiveau = niveau;
    });
    for (uint32_t rang : {1u, 2u})
        B.Ligne<TypeOrientationEleve>(b->XiOrientationEleve(), [&](TypeOrientationEleve& v) {
            v.NumeroEleve = eleve;
            v.GenreOrientation = CO_DemandeFamilleT2;
            v.Ordre = rang;
        });
    Compter();
    Distant<IServiceEleve>(Auteur())->Supprimer(eleve, false);
    UnCommit("the pupil deleted");
    EXPECT_FALSE(b->XiEleve()->Existe(eleve));
    EXPECT_EQ(b->XiAppreciation()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiAppreciationAnnuelle()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiOrientationEleve()->NombreArticles(), 0u);
}

} // namespace
