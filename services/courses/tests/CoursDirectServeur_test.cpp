// The direct course service behind the data server, called by logged-in clients over real
// loopback connections: courses and child sessions are created, changed over week domains
// (children following their father) and deleted, each call one commit the other logged-in
// clients receive and the base file's journal replays; refusals answer their codes or decoded
// exceptions with the base unchanged; the course right of the calling connection is asked on
// the server.
//
// The splitting and compaction operations of the same service, and the placement service, are
// stood in: the service under test is the real one with those operations replaced.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/xi/TransactionBase.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "engine/violations/GestionViolationsBase.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "services/courses/DroitCours.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutRemplacementEssai.h"
#include "services/structure/ServiceGestionGAEV.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_Site.h"
#include "transport/Serveur.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

using namespace essai_serveur;

// The service with its splitting and compaction operations stood in: a split cuts the course's
// weeks off into a copy (or answers the refusal asked), the compaction calls are recorded.
class TServiceCoursDirectModificationEssai : public TServiceCoursDirect {
    TLX_CLASS(TServiceCoursDirectModificationEssai, TServiceCoursDirect)
public:
    using TServiceCoursDirect::TServiceCoursDirect;

    struct TAppelCompactage {
        int32_t Sens;
        std::vector<uint32_t> Cours;
    };
    void VerrouillerCompactage(int32_t ASens, std::span<const uint32_t> ACours, uint32_t) override {
        Compactages.push_back({ASens, std::vector<uint32_t>(ACours.begin(), ACours.end())});
    }
    TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) override {
        ++Fractionnements;
        if (!RefusFractionnement.Empty()) return RefusFractionnement;
        TypeCours c;
        LireCours(ACours, c);
        TypeCours copie = c;
        const TypeDomaine d(ADomaine);
        copie.DomainePotentiel = c.DomainePotentiel - d;
        copie.DomaineCours = c.DomaineCours - d;
        ANumeroCree = CreerCours(copie, false);
        c.DomainePotentiel = c.DomainePotentiel * d;
        c.DomaineCours = c.DomaineCours * d;
        ModifierCours(ACours, c);
        return {};
    }

    std::vector<TAppelCompactage> Compactages;
    size_t Fractionnements = 0;
    TypeRefus RefusFractionnement;
};

TLX_CLASS_IMPL(TServiceCoursDirectModificationEssai)

struct TBaseCoursDirectModificationEssai : TBaseCoursEssai {
    TBaseCoursDirectModificationEssai() {
        Service = TServiceInvocable::Creer<TServiceCoursDirectModificationEssai>(Liste.get(), Base());
        // A deleted course's dependants go to their services; the placement service unplaces.
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationCoursServiceGEP>(Liste.get(), Base());
        // The classes' and groups' integrity a class added to a course is checked against.
        TServiceInvocable::Creer<TServiceGestionGAEV>(Liste.get(), Base());
        Remplacer<IServiceCoursGenantSession>();
        Remplacer<IServiceDisponibilite>();
        Remplacer<IServiceCahierDeTexte>();
        Remplacer<IServicePrecisionDroit>();
        Memos = &Remplacer<IServiceMemoCours>();
        Priorites = &Remplacer<IServicePrioriteRessourceGroupeDeSalles>();
        RecenserEssai<IServiceSubstitut>(Liste.get(), new TSubstitutRemplacementEssai(Liste.get()));
        Placement = &Remplacer<IServicePlacementCoursDirect>();
        TBaseXiBrv* b = Base();
        Memos->Actions[IServiceMemoCours::kNumero_SupprimerDeCours] = [b](TCadreAppel c) {
            for (uint32_t m : b->XiMemoCours()->MemosDeCours(*static_cast<uint32_t*>(c[1]))) b->XiMemoCours()->Supprimer(m);
        };
        Placement->Actions[IServicePlacementCoursDirect::kNumero_Deposer] = [this, b](TCadreAppel c) {
            for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
                Deposes.push_back(n);
                TypeCours cours;
                b->XiCours()->LireArticle(n, cours);
                cours.Etat = APoser;
                cours.DomaineCours = CDomaineVide;
                b->XiCours()->ModifierArticle(n, cours);
            }
            *static_cast<TypeRefusMultiple*>(c[0]) = RefusDepose;
        };
    }

    TServiceCoursDirectModificationEssai* Service = nullptr;
    TRemplacantEssai* Memos = nullptr;
    TRemplacantEssai* Priorites = nullptr;
    TRemplacantEssai* Placement = nullptr;
    std::vector<uint32_t> Deposes;
    TypeRefusMultiple RefusDepose;
};

TypeDomaine SemainesDeParite(uint32_t APremiere) {
    TypeDomaine d;
    for (uint32_t s = APremiere; s <= 52; s += 2) d.AjouterIntervalle(s, s);
    return d;
}

// The class and message of what the call raised; empty when it raised nothing.
struct TRefusDecode {
    String Classe;
    String Message;
};
TRefusDecode RefusDecode(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return {e.ClassName(), e.Message()};
    }
    return {};
}

TypeRefusMultiple Refus(std::initializer_list<TypeRefusCompte> ACodes) {
    return TypeRefusMultiple(ACodes);
}

// "(code,count)" per record, in order.
std::string TexteRefus(const TypeRefusMultiple& ARefus) {
    std::string t;
    for (const TypeRefusCompte& r : ARefus) t += "(" + std::to_string(r.CodeRefus) + "," + std::to_string(r.NombreRefus) + ")";
    return t;
}

class CoursDirectServeur : public essai_services::TServeurBaseEssai<TBaseCoursDirectModificationEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        TBaseXiBrv* b = B.Base();
        b->ParametresAnnee()->SetDomaineFrequence(H, CDomainePlein);
        b->ParametresAnnee()->SetDomaineFrequence(QZ1, SemainesDeParite(1));
        b->ParametresAnnee()->SetDomaineFrequence(QZ2, SemainesDeParite(2));

        // A calendar of two halves, a subject, a teacher and a room.
        TypeCalendrier calendrier{};
        b->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = u"Semestres";
        calendrier.Rang = 1;
        Calendrier = b->XiCalendrier()->CreerArticle(calendrier);
        Periode(u"S1", 1, 26);
        SecondSemestre = Periode(u"S2", 27, 52);
        TypeMatiere m{};
        b->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = u"MATH";
        m.Libelle = u"Mathématiques";
        Maths = b->XiMatiere()->CreerArticle(m);
        Prof = B.NouveauProfesseur(u"Dupont");
        UneSalle = B.NouvelleSalle(u"S1", 5001);

        // A user whose group may modify but holds no course right.
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
        TypeGroupeUtilisateurs g;
        utilisateurs.Groupes()->InitialiserArticle(&g);
        g.Nom = u"Sans cours";
        g.Autorisations = GA_Modif;
        // A rights record of its own that grants nothing.
        g.DroitsTlx.assign(80, 0);
        const uint32_t groupe = utilisateurs.Groupes()->CreerArticle(g);
        SansDroitCours = AjouterUtilisateur(utilisateurs, u"luc", u"Luc", false, u"mdp-luc");
        Affecter(utilisateurs, SansDroitCours, groupe, Profil);
    }
    uint32_t Periode(const String& ANom, uint32_t ADebut, uint32_t AFin) {
        TBaseXiBrv* b = B.Base();
        TypePeriodeCalendrier p{};
        b->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = ANom;
        p.Abreviation = ANom;
        p.DomainePeriode = TBaseCoursEssai::Semaines(ADebut, AFin);
        const uint32_t n = b->XiPeriodeCalendrier()->CreerArticle(p);
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        b->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        r.NumeroPeriodeCalendrier = n;
        r.NumeroCalendrier = Calendrier;
        b->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        return n;
    }
    // A course written straight to the table, on the calendar, every week.
    uint32_t NouveauCours(TypeParenteCours AParente, TypeEtatCours AEtat, uint32_t APere = 0) {
        TypeCours c = B.ModeleCours();
        c.Parente = AParente;
        c.Etat = AEtat;
        c.Duree = 2;
        c.Periode = SemaineAB;
        c.NumeroMatiere = Maths;
        c.NumeroCalendrier = Calendrier;
        c.DomainePotentiel = CDomainePlein;
        const bool place = AEtat == Pose || AEtat == Impose;
        c.Place = place ? 0 : B.Base()->ParametresGrille()->PlacesParSemaine();
        c.DomaineCours = place ? CDomainePlein : CDomaineVide;
        if (AParente == CoursFils) c.NumeroCoursPere = APere;
        TypeCours copie = c;
        return B.Service->CreerCours(copie, false);
    }
    TServiceCoursDirectModificationEssai& Service() { return *B.Service; }
    // The clients: the author, a reader, a user without the course right, and one that watches.
    void Connecter() {
        Auteur = &NouveauClient();
        Lecteur = &NouveauClient();
        SansDroit = &NouveauClient();
        Temoin = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Lecteur->SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
        ASSERT_EQ(SansDroit->SeConnecter(u"luc", u"mdp-luc"), AutoriseModif);
        ASSERT_EQ(Temoin->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        Client = Distant<IServiceCoursDirect>(*Auteur);
        Brut = Distant<IServiceCoursDirect>(*Auteur, true);
        essaitcp::Traiter(50);
    }
    // Each call one commit the watching client receives.
    void AttendreCommits(size_t ANombre) {
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Temoin) == Vues + ANombre; }))
            << Notifications(*Temoin) - Vues << " commits instead of " << ANombre;
        Vues += ANombre;
    }
    uint32_t Ident(uint32_t ACours) { return B.Base()->XiCours()->IdentDeNumero(ACours); }
    // The clients' proxies go before the connections they stand on.
    void TearDown() override {
        Client = nullptr;
        Brut = nullptr;
        TServeurBaseEssai::TearDown();
    }

    uint32_t Calendrier = 0, SecondSemestre = 0, Maths = 0, Prof = 0, UneSalle = 0, SansDroitCours = 0;
    TClientServeurEssai *Auteur = nullptr, *Lecteur = nullptr, *SansDroit = nullptr, *Temoin = nullptr;
    ComPtr<IServiceCoursDirect> Client, Brut;
    size_t Vues = 0;
};

} // namespace

// Simple courses and a child session created by a client: each call one commit, read back from
// the journal.
TEST_F(CoursDirectServeur, SimpleCoursesAndAChildAreCreatedCommittedAndReplayed) {
    Connecter();
    Vues = Notifications(*Temoin);
    const uint32_t profs[] = {Prof};

    EXPECT_TRUE(Client->CreerCoursSimples(0, SemaineAB, CDomaineVide.FSemaines, 0, 0, {}, Professeur, 0, false, 0).empty())
        << "no course asked: nothing checked, nothing created";
    const TCardinalDynArray crees =
        Client->CreerCoursSimples(2, SemaineA, CDomainePlein.FSemaines, 3, Maths, profs, Professeur, 0, false, 41);
    ASSERT_EQ(crees.size(), 2u);
    AttendreCommits(1);
    for (uint32_t n : crees) {
        const TypeCours c = B.Cours(n);
        EXPECT_EQ(c.Parente, CoursSimple);
        EXPECT_EQ(c.NumeroCoursPere, n);
        EXPECT_EQ(c.Periode, SemaineQ);
        EXPECT_EQ(c.ChoixSemaine, TypeChoixSemaine{S1});
        EXPECT_EQ(c.Etat, APoser);
        EXPECT_EQ(c.Place, B.Base()->ParametresGrille()->PlacesParSemaine()) << "not placed";
        EXPECT_TRUE((c.DomaineCours * CDomainePlein).EstVide()) << "on no week while not placed";
        EXPECT_EQ(c.Duree, 3u);
        EXPECT_EQ(c.NumeroCalendrier, Calendrier) << "the base's default calendar";
        EXPECT_EQ(c.IdentifiantCours, 41u);
        EXPECT_EQ(B.Base()->XiRelationCoursRessource()->ChercherRelation(n, Professeur, Prof) != 0, true)
            << "the teacher is linked";
    }

    // A child of one place at the father's last place, on a simple course that becomes a father.
    const uint32_t fils = Client->CreerFils(crees[0], SemaineAB, 2, 0, 0, 0, 0);
    AttendreCommits(1);
    const TypeCours pere = B.Cours(crees[0]);
    EXPECT_EQ(pere.Parente, CoursPere);
    EXPECT_EQ(pere.ModeRepartition, TypeModeRepartition::Personnalise);
    EXPECT_EQ(pere.ModeRepartitionReel, TypeModeRepartition::Personnalise);
    const TypeCours f = B.Cours(fils);
    EXPECT_EQ(f.Parente, CoursFils);
    EXPECT_EQ(f.NumeroCoursPere, crees[0]);
    EXPECT_EQ(f.Place, 2u);
    EXPECT_EQ(f.Duree, 1u);
    EXPECT_NE(f.IdentifiantCours, 41u) << "not the father's";
    EXPECT_EQ(f.ModeRepartition, TypeModeRepartition::Aucun);
    EXPECT_EQ(B.Base()->XiCours()->NumerosCoursFils(crees[0]), std::vector<uint32_t>{fils});
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TXiCours* cours = relue->BaseXi->XiCours();
    const uint32_t pereRelu = cours->NumeroDeIdent(Ident(crees[0]));
    const uint32_t filsRelu = cours->NumeroDeIdent(Ident(fils));
    ASSERT_NE(pereRelu, 0u);
    ASSERT_NE(filsRelu, 0u);
    EXPECT_EQ(cours->GetArticleExistant(pereRelu)->Contenu().Parente, CoursPere);
    EXPECT_EQ(cours->GetArticleExistant(filsRelu)->Contenu().NumeroCoursPere, pereRelu);
    EXPECT_NE(cours->NumeroDeIdent(Ident(crees[1])), 0u);
}

// Refused creations raise their decoded exception, and nothing is written.
TEST_F(CoursDirectServeur, RefusedCreationsRaiseAndWriteNothing) {
    Connecter();
    const uint32_t pere = NouveauCours(CoursSimple, APoser);
    const uint32_t pereAB = NouveauCours(CoursPere, APoser);
    const uint32_t fils = NouveauCours(CoursFils, APoser, pereAB);
    const uint32_t supprime = NouveauCours(CoursSimple, APoser);
    const uint32_t identSupprime = Ident(supprime);
    B.Service->SupprimerCours(supprime, false);
    essaitcp::Traiter(50);
    Vues = Notifications(*Temoin);
    const uintmax_t taille = TailleBase();
    const size_t lignes = B.Base()->XiCours()->NombreArticles();
    const uint32_t profs[] = {Prof};
    const TypeDomaine plein = CDomainePlein;
    const uint32_t identSalle = B.Base()->XiSalle()->IdentDeNumero(UneSalle);
    const uint32_t identMaths = B.Base()->XiMatiere()->IdentDeNumero(Maths);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Classe;
        const char16_t* Message; // part of it
    };
    const Cas cas[] = {
        {"no potential week",
         [&] { Client->CreerCoursSimples(1, SemaineAB, CDomaineVide.FSemaines, 1, Maths, profs, Professeur, 0, false, 0); },
         u"EDomaineRefusePourCours", u"Création cours domaine potentiel vide"},
        {"no length", [&] { Client->CreerCoursSimples(1, SemaineAB, plein.FSemaines, 0, Maths, profs, Professeur, 0, false, 0); },
         u"EArgumentInvalide", u"Création cours durée 0"},
        {"the first fortnight on weeks of the second only",
         [&] { Client->CreerCoursSimples(1, SemaineA, SemainesDeParite(2).FSemaines, 1, Maths, profs, Professeur, 0, false, 0); },
         u"EDomaineRefusePourCours", u"fréquence incompatible"},
        {"no resource without leave",
         [&] { Client->CreerCoursSimples(1, SemaineAB, plein.FSemaines, 1, Maths, {}, Professeur, 0, false, 0); },
         u"EArgumentInvalide", u"sans ressource sans autorisation"},
        {"no subject", [&] { Client->CreerCoursSimples(1, SemaineAB, plein.FSemaines, 1, 0, profs, Professeur, 0, false, 0); },
         nullptr, nullptr},
        {"period kind 9",
         [&] { Client->CreerCoursSimples(1, TypeGenrePeriode(9), plein.FSemaines, 1, Maths, profs, Professeur, 0, false, 0); },
         u"EArgumentInvalide", nullptr},
        {"a child of a child", [&] { Client->CreerFils(fils, SemaineAB, 0, 0, 0, 0, 0); }, u"EArgumentInvalide",
         u"d'un cours déjà fils"},
        {"a child starting at the father's end", [&] { Client->CreerFils(pere, SemaineAB, 2, 0, 0, 0, 0); },
         u"EArgumentInvalide", u"commençant après la fin du père"},
        {"a child ending after its father", [&] { Client->CreerFils(pere, SemaineAB, 1, 2, 0, 0, 0); },
         u"EArgumentInvalide", u"finissant après son père"},
        {"a fortnightly child in an every-week father", [&] { Client->CreerFils(pere, SemaineQ, 0, 1, 0, 0, 0); },
         u"EArgumentInvalide", u"semaineQ dans père AB"},
        {"a child of period kind 9", [&] { Client->CreerFils(pere, TypeGenrePeriode(9), 0, 1, 0, 0, 0); },
         u"EArgumentInvalide", nullptr},
        {"an unknown father", [&] { Brut->CreerFils(999999, SemaineAB, 0, 1, 0, 0, 0); }, nullptr, nullptr},
        {"a deleted father", [&] { Brut->CreerFils(identSupprime, SemaineAB, 0, 1, 0, 0, 0); }, nullptr, nullptr},
        {"a room's ident as a father", [&] { Brut->CreerFils(identSalle, SemaineAB, 0, 1, identMaths, 0, 0); }, nullptr,
         nullptr},
        {"a consulting user",
         [&] {
             Distant<IServiceCoursDirect>(*Lecteur)->CreerCoursSimples(1, SemaineAB, plein.FSemaines, 1, Maths, profs,
                                                                      Professeur, 0, false, 0);
         },
         nullptr, nullptr},
        {"a user without the course right",
         [&] {
             Distant<IServiceCoursDirect>(*SansDroit)->CreerCoursSimples(1, SemaineAB, plein.FSemaines, 1, Maths, profs,
                                                                        Professeur, 0, false, 0);
         },
         nullptr, u"insuffisants"},
        {"a child by a user without the course right",
         [&] { Distant<IServiceCoursDirect>(*SansDroit)->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0); }, nullptr,
         u"insuffisants"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const TRefusDecode r = RefusDecode(c.Appel);
        EXPECT_FALSE(r.Message.empty());
        if (c.Classe) {
            EXPECT_EQ(r.Classe, c.Classe) << ToUtf8(r.Message);
        }
        if (c.Message) {
            EXPECT_NE(r.Message.find(c.Message), String::npos) << ToUtf8(r.Message);
        }
    }
    // The server's own code reads an unknown course as an invalid reference.
    EXPECT_EQ(RefusDecode([&] { Service().CreerFils(supprime, SemaineAB, 0, 1, 0, 0, 0); }).Classe, u"EReferenceInvalide");

    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Temoin), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiCours()->NombreArticles(), lignes);
    EXPECT_EQ(B.Cours(pere).Parente, CoursSimple);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A setter over a week domain: the father and its children take the change as the setter says,
// one commit; a course whose weeks reach beyond the periods asked is split first and only the
// part on them changes; the modified courses are offered to recompaction.
TEST_F(CoursDirectServeur, SettersOverWeeksChangeFathersWithTheirChildren) {
    Connecter();
    const uint32_t pere = NouveauCours(CoursPere, Pose);
    const uint32_t fils = NouveauCours(CoursFils, Pose, pere);
    const uint32_t simple = NouveauCours(CoursSimple, Pose);
    essaitcp::Traiter(50);
    Vues = Notifications(*Temoin);

    const uint32_t cours[] = {pere, simple};
    EXPECT_TRUE(Client->ModifierVerrouSurDomaine(cours, CDomainePlein.FSemaines, VerrouilleMemePlace).empty());
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(pere).Etat, Impose);
    EXPECT_EQ(B.Cours(fils).Etat, Impose) << "the child follows its father";
    EXPECT_EQ(B.Cours(simple).Etat, Impose);
    ASSERT_FALSE(Service().Compactages.empty());
    EXPECT_EQ(Service().Compactages.back().Sens, 0);
    EXPECT_EQ(Service().Compactages.back().Cours, (std::vector<uint32_t>{pere, simple}));

    // Co-teaching is the father's alone.
    EXPECT_TRUE(Client->ModifierAvecInterClasse(cours, CDomainePlein.FSemaines, true).empty());
    AttendreCommits(1);
    EXPECT_TRUE(B.Cours(pere).AvecInterClasse);
    EXPECT_FALSE(B.Cours(fils).AvecInterClasse) << "children unchanged";

    // A site on two weeks of the first half: the simple course is split, only its part on that
    // half takes the site.
    TypeSite site{};
    B.Base()->XiSite()->RemplirArticleDefaut(site);
    site.Nom = u"Annexe";
    const uint32_t annexe = B.Base()->XiSite()->CreerArticle(site);
    essaitcp::Traiter(20);
    Vues = Notifications(*Temoin);
    const uint32_t un[] = {simple};
    const size_t lignes = B.Base()->XiCours()->NombreArticles();
    const uint32_t siteAvant = B.Cours(simple).NumeroSite;
    EXPECT_TRUE(Client->ModifierSite(un, TBaseCoursEssai::Semaines(3, 4).FSemaines, annexe).empty());
    AttendreCommits(1);
    EXPECT_EQ(Service().Fractionnements, 1u);
    ASSERT_EQ(B.Base()->XiCours()->NombreArticles(), lignes + 1);
    EXPECT_EQ(B.Cours(simple).DomainePotentiel, TBaseCoursEssai::Semaines(1, 26)) << "widened to the whole period";
    EXPECT_EQ(B.Cours(simple).NumeroSite, annexe);
    size_t autresMoities = 0;
    for (uint32_t n : *B.Base()->XiCours())
        if (n != simple && B.Cours(n).DomainePotentiel == TBaseCoursEssai::Semaines(27, 52)) {
            ++autresMoities;
            EXPECT_EQ(B.Cours(n).NumeroSite, siteAvant) << "the other half keeps its site";
        }
    EXPECT_EQ(autresMoities, 1u);
    // A refused split counts its codes and changes nothing of that course.
    Service().RefusFractionnement = TypeRefus{CODE_REFUS_FRACTIONNEMENT};
    const uint32_t pereSeul[] = {pere};
    EXPECT_EQ(TexteRefus(Client->ModifierAvecInterClasse(pereSeul, TBaseCoursEssai::Semaines(30, 30).FSemaines, false)),
              TexteRefus(Refus({{CODE_REFUS_FRACTIONNEMENT, 1}})));
    EXPECT_TRUE(B.Cours(pere).AvecInterClasse);
    Service().RefusFractionnement = {};
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// The direct setters' stated refusals and rules, case by case on fresh courses.
TEST_F(CoursDirectServeur, DirectSettersFollowTheirRules) {
    Connecter();
    struct Cas {
        const char* Libelle;
        TypeParenteCours Parente;
        TypeEtatCours Etat;
        std::function<TypeRefusMultiple(std::span<const uint32_t>)> Appel;
        TypeRefusMultiple Attendu;
        std::function<void(const TypeCours& ACours, const TypeCours& AFils)> Verifier;
    };
    const Cas cas[] = {
        {"a yellow lock on a locked course", CoursSimple, Impose,
         [&](auto l) { return Client->SetVerrouJaune(l, true); }, Refus({{CODE_REFUS_COURS_VERROUILLE, 1}}), {}},
        {"a yellow lock on a course not placed", CoursSimple, APoser,
         [&](auto l) { return Client->SetVerrouJaune(l, true); }, Refus({{CODE_REFUS_COURS_NON_PLACE, 1}}), {}},
        {"a yellow lock on a placed father", CoursPere, Pose, [&](auto l) { return Client->SetVerrouJaune(l, true); }, {},
         [](const TypeCours& c, const TypeCours& f) {
             EXPECT_TRUE(c.VerrouJaune);
             EXPECT_TRUE(f.VerrouJaune);
         }},
        {"a lock on a course not placed", CoursSimple, APoser,
         [&](auto l) { return Client->ModifierVerrou(l, VerrouilleMemePlace); }, Refus({{CODE_REFUS_COURS_NON_PLACE, 1}}),
         {}},
        {"a failure reason on a placed course", CoursSimple, Pose,
         [&](auto l) { return Client->ModifierRaisonEchec(l, PasDePlace); }, Refus({{CODE_REFUS_COURS_PLACE, 1}}), {}},
        {"no failure on a course not placed", CoursPere, EnEchec,
         [&](auto l) { return Client->ModifierRaisonEchec(l, PasEnEchec); }, {},
         [](const TypeCours& c, const TypeCours& f) {
             EXPECT_EQ(c.Etat, APoser);
             EXPECT_EQ(c.RaisonEchec, Indetermine);
             EXPECT_EQ(f.Etat, APoser) << "the child takes the same";
         }},
        {"a failure reason", CoursSimple, APoser, [&](auto l) { return Client->ModifierRaisonEchec(l, PlageTropPetite); },
         {},
         [](const TypeCours& c, const TypeCours&) {
             EXPECT_EQ(c.Etat, EnEchec);
             EXPECT_EQ(c.RaisonEchec, PlageTropPetite);
         }},
        {"a real distribution mode on a simple course", CoursSimple, APoser,
         [&](auto l) { return Client->ModifierModeRepartitionReel(l, TypeModeRepartition::Alterne); },
         Refus({{CODE_REFUS_COURS_NON_PERE, 1}}), {}},
        {"splittable on a father whose child agreed", CoursPere, APoser,
         [&](auto l) { return Client->ModifierFractionnabilite(l, true); }, {},
         [](const TypeCours& c, const TypeCours& f) {
             EXPECT_TRUE(c.Fractionnable);
             EXPECT_TRUE(f.Fractionnable);
         }},
        {"the Varenta status of a father and its child", CoursPere, APoser,
         [&](auto l) { return Client->ModifierStatutExportationVarenta(l, SVA_NonExporte); }, {},
         [](const TypeCours& c, const TypeCours& f) {
             EXPECT_EQ(c.StatusExportationVarenta, SVA_NonExporte);
             EXPECT_EQ(f.StatusExportationVarenta, SVA_NonExporte);
         }},
        {"the calendar of a father and its child", CoursPere, APoser,
         [&](auto l) { return Client->ModifierCalendrier(l, 0); }, {},
         [](const TypeCours& c, const TypeCours& f) {
             EXPECT_EQ(c.NumeroCalendrier, 0u);
             EXPECT_EQ(f.NumeroCalendrier, 0u);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t cours = NouveauCours(c.Parente, c.Etat);
        const uint32_t fils = c.Parente == CoursPere ? NouveauCours(CoursFils, c.Etat, cours) : 0;
        essaitcp::Traiter(20);
        Vues = Notifications(*Temoin);
        const TypeCours avant = B.Cours(cours);
        const uint32_t liste[] = {cours};
        const TypeRefusMultiple r = c.Appel(liste);
        EXPECT_EQ(TexteRefus(r), TexteRefus(c.Attendu));
        if (c.Verifier) {
            c.Verifier(B.Cours(cours), fils ? B.Cours(fils) : TypeCours{});
            AttendreCommits(1);
        } else {
            EXPECT_TRUE(TXiCours::ChampsModifies(avant, B.Cours(cours)).Empty()) << "a refused course is unchanged";
        }
    }

    // A child's calendar or splittability is its father's: refused as a child.
    const uint32_t pere = NouveauCours(CoursPere, APoser);
    const uint32_t fils[] = {NouveauCours(CoursFils, APoser, pere)};
    EXPECT_EQ(TexteRefus(Client->ModifierCalendrier(fils, 0)), TexteRefus(Refus({{CODE_REFUS_COURS_FILS, 1}})));
    EXPECT_EQ(TexteRefus(Client->ModifierFractionnabilite(fils, true)), TexteRefus(Refus({{CODE_REFUS_COURS_FILS, 1}})));
    EXPECT_EQ(B.Cours(fils[0]).NumeroCalendrier, Calendrier);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A roll-call week toggles in both domains; out-of-range weeks change nothing.
TEST_F(CoursDirectServeur, ARollCallWeekTogglesWithinTheYear) {
    Connecter();
    const uint32_t cours = NouveauCours(CoursSimple, APoser);
    struct Cas {
        int32_t Semaine;
        bool SaisieProfesseur;
        TypeDomaine Appel, SaisieProf;
    };
    const Cas cas[] = {
        {5, false, TBaseCoursEssai::Semaines(5, 5), CDomaineVide},
        {6, true, TBaseCoursEssai::Semaines(5, 6), TBaseCoursEssai::Semaines(6, 6)},
        {6, false, TBaseCoursEssai::Semaines(5, 5), CDomaineVide},
        {56, true, TBaseCoursEssai::Semaines(5, 5), CDomaineVide},
        {0, true, TBaseCoursEssai::Semaines(5, 5), CDomaineVide},
        {-3, true, TBaseCoursEssai::Semaines(5, 5), CDomaineVide},
        {5, true, CDomaineVide, CDomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Semaine);
        Client->ModifierSemaineDansDomaineAppel(cours, c.Semaine, c.SaisieProfesseur);
        EXPECT_EQ(B.Cours(cours).DomaineAppel, c.Appel);
        EXPECT_EQ(B.Cours(cours).DomaineAppelSaisieProf, c.SaisieProf);
    }
}

// Deletion: a locked course is refused without the option and unplaced and deleted with it; a
// father goes with its children; cRaiseSiErreur takes the whole call back; the compaction is
// held around the call.
TEST_F(CoursDirectServeur, DeletionHonoursItsOptions) {
    Connecter();
    const uint32_t verrouille = NouveauCours(CoursSimple, Impose);
    const uint32_t libre = NouveauCours(CoursSimple, APoser);
    const uint32_t pere = NouveauCours(CoursPere, APoser);
    const uint32_t fils = NouveauCours(CoursFils, Impose, pere);
    TypeMemoCours memo{};
    B.Base()->XiMemoCours()->RemplirArticleDefaut(memo);
    memo.NumeroCours = libre;
    memo.Libelle = u"Note";
    memo.Domaine = CDomainePlein;
    B.Base()->XiMemoCours()->CreerArticle(memo);
    // A room of two occurrences in the free course: its group's priorities follow the deletion.
    TypeSalle s = B.Base()->XiSalle()->GetArticleExistant(UneSalle)->Contenu();
    s.NombreDOccurences = 2;
    B.Base()->XiSalle()->ModifierArticle(UneSalle, s);
    B.Lier(libre, UneSalle, Salle, CDomainePlein);
    B.Lier(verrouille, UneSalle, Salle, CDomainePlein);
    essaitcp::Traiter(50);
    Vues = Notifications(*Temoin);

    // With cRaiseSiErreur, the locked course's refusal takes the free one back too.
    const uint32_t deux[] = {libre, verrouille};
    const TRefusDecode r = RefusDecode([&] { Client->Supprimer(deux, {cRaiseSiErreur}); });
    EXPECT_EQ(r.Classe, u"EEtapeRefusee");
    EXPECT_NE(r.Message.find(u"cRaiseSiErreur"), String::npos) << ToUtf8(r.Message);
    EXPECT_TRUE(B.Base()->XiCours()->Existe(libre));
    EXPECT_EQ(B.Base()->XiMemoCours()->MemosDeCours(libre).size(), 1u);
    ASSERT_GE(Service().Compactages.size(), 2u);
    EXPECT_EQ(Service().Compactages[Service().Compactages.size() - 2].Sens, 1);
    EXPECT_EQ(Service().Compactages.back().Sens, -1) << "released on the exception too";

    // Without the option: the locked one is counted and kept, the free one goes with its memo.
    Service().Compactages.clear();
    EXPECT_EQ(TexteRefus(Client->Supprimer(deux, {})), TexteRefus(Refus({{CODE_REFUS_COURS_VERROUILLE, 1}})));
    AttendreCommits(1);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(libre));
    EXPECT_TRUE(B.Base()->XiCours()->Existe(verrouille));
    EXPECT_TRUE(B.Base()->XiMemoCours()->MemosDeCours(libre).empty()) << "its memos went first";
    EXPECT_EQ(B.Priorites->Nombre(IServicePrioriteRessourceGroupeDeSalles::kNumero_MiseAJourDeGroupeDeSalles), 2u)
        << "once for the call rolled back, once for this one (the room once a call)";
    ASSERT_EQ(Service().Compactages.size(), 2u);
    EXPECT_EQ(Service().Compactages.front().Sens, 1);
    EXPECT_EQ(Service().Compactages.back().Sens, -1);

    // With it: unplaced, then deleted; without updating the occupation, no room group is asked.
    const uint32_t un[] = {verrouille};
    EXPECT_TRUE(Client->Supprimer(un, {cAutoriserSuppressionVerrouilles, cSansMajOccupation}).empty());
    EXPECT_EQ(B.Priorites->Nombre(IServicePrioriteRessourceGroupeDeSalles::kNumero_MiseAJourDeGroupeDeSalles), 2u);
    AttendreCommits(1);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(verrouille));
    EXPECT_EQ(B.Deposes, std::vector<uint32_t>{verrouille});

    // A father goes after its children, its locked child included; a refused child keeps it.
    const uint32_t pereSeul[] = {pere};
    B.RefusDepose = Refus({{CODE_REFUS_COURS_CLOTURE, 1}});
    EXPECT_EQ(TexteRefus(Client->Supprimer(pereSeul, {})), TexteRefus(Refus({{CODE_REFUS_COURS_CLOTURE, 1}})));
    EXPECT_TRUE(B.Base()->XiCours()->Existe(pere));
    EXPECT_TRUE(B.Base()->XiCours()->Existe(fils));
    B.RefusDepose = {};
    EXPECT_TRUE(Client->Supprimer(pereSeul, {}).empty());
    EXPECT_FALSE(B.Base()->XiCours()->Existe(fils));
    EXPECT_FALSE(B.Base()->XiCours()->Existe(pere));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Refused modifications and deletions change nothing: decoded exceptions for what the call
// names, the rights of the calling connection.
TEST_F(CoursDirectServeur, RefusedModificationsChangeNothing) {
    Connecter();
    const uint32_t cours = NouveauCours(CoursSimple, Pose);
    const uint32_t supprime = NouveauCours(CoursSimple, APoser);
    const uint32_t identSupprime = Ident(supprime);
    B.Service->SupprimerCours(supprime, false);
    essaitcp::Traiter(50);
    Vues = Notifications(*Temoin);
    const uintmax_t taille = TailleBase();
    const TypeCours avant = B.Cours(cours);
    const uint32_t liste[] = {cours};
    const uint32_t identCours[] = {Ident(cours)};
    const uint32_t inconnu[] = {999999};
    const uint32_t deSupprime[] = {identSupprime};
    const uint32_t salle[] = {B.Base()->XiSalle()->IdentDeNumero(UneSalle)};
    ComPtr<IServiceCoursDirect> lecteur = Distant<IServiceCoursDirect>(*Lecteur);
    ComPtr<IServiceCoursDirect> sansDroit = Distant<IServiceCoursDirect>(*SansDroit);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message; // part of it
    };
    const Cas cas[] = {
        {"an unknown course", [&] { Brut->ModifierVerrou(inconnu, NonVerrouille); }, u"Article inexistant"},
        {"a deleted course", [&] { Brut->Supprimer(deSupprime, {}); }, u"Article inexistant"},
        {"a room's ident as a course", [&] { Brut->SetVerrouJaune(salle, true); }, u"Article inexistant"},
        {"an unknown course modelled", [&] { Brut->ModifierSurModele(999999, avant); }, u"Article inexistant"},
        {"a deleted course's roll call", [&] { Client->ModifierSemaineDansDomaineAppel(supprime, 3, true); },
         u"accès cours"},
        {"a lock value out of range", [&] { Brut->ModifierVerrou(identCours, TypeVerrou(7)); }, u"hors limites"},
        {"a failure reason out of range", [&] { Brut->ModifierRaisonEchec(identCours, TypeRaisonEchec(40)); },
         u"hors limites"},
        {"a distribution mode out of range",
         [&] { Brut->ModifierModeRepartitionReel(identCours, TypeModeRepartition(30)); }, u"hors limites"},
        {"an unknown site", [&] { Brut->ModifierSite(identCours, CDomainePlein.FSemaines, 999999); }, u"Article inexistant"},
        {"no weighting", [&] { Client->ModifierPonderation(liste, CDomainePlein.FSemaines, 0); }, nullptr},
        {"a consulting user's lock", [&] { lecteur->ModifierVerrou(liste, VerrouilleMemePlace); }, nullptr},
        {"a consulting user's deletion", [&] { lecteur->Supprimer(liste, {cAutoriserSuppressionVerrouilles}); },
         nullptr},
        {"a lock without the course right", [&] { sansDroit->ModifierVerrou(liste, VerrouilleMemePlace); },
         u"insuffisants"},
        {"a site without the course right", [&] { sansDroit->ModifierAvecInterClasse(liste, CDomainePlein.FSemaines, true); },
         u"insuffisants"},
        {"a deletion without the course right", [&] { sansDroit->Supprimer(liste, {cAutoriserSuppressionVerrouilles}); },
         u"insuffisants"},
        {"a roll-call week without the course right", [&] { sansDroit->ModifierSemaineDansDomaineAppel(cours, 3, true); },
         u"insuffisants"},
        {"a repair by a user who does not administer",
         [&] {
             TypeCours c = avant;
             Distant<IServiceCorrectionCoursDirect>(*Auteur)->DoModifierCours_Corr(cours, c);
         },
         nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const TRefusDecode r = RefusDecode(c.Appel);
        EXPECT_FALSE(r.Message.empty());
        if (c.Message) {
            EXPECT_NE(r.Message.find(c.Message), String::npos) << ToUtf8(r.Message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Temoin), Vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_TRUE(TXiCours::ChampsModifies(avant, B.Cours(cours)).Empty());
    EXPECT_TRUE(B.Deposes.empty());
    EXPECT_FALSE(B.Base()->EnTransaction());
    // A course number that does not travel as an ident reaches the service, which names it.
    EXPECT_EQ(RefusDecode([&] { Client->ModifierSemaineDansDomaineAppel(supprime, 3, true); }).Classe,
              u"EReferenceInvalide");

    // The server's own code has no calling connection: not asked.
    EXPECT_TRUE(Service().ModifierVerrou(liste, VerrouilleMemePlace).empty());
    EXPECT_EQ(B.Cours(cours).Etat, Impose);
}

// The repair of bases writes a course as given, for an administrator.
TEST_F(CoursDirectServeur, AnAdministratorRepairsACourseAsGiven) {
    Connecter();
    const uint32_t cours = NouveauCours(CoursSimple, APoser);
    essaitcp::Traiter(50);
    Vues = Notifications(*Temoin);
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceCorrectionCoursDirect> correction = Distant<IServiceCorrectionCoursDirect>(admin);
    TypeCours c = B.Cours(cours);
    c.Duree = 5;
    correction->DoModifierCours_Corr(cours, c);
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(cours).Duree, 5u);
    correction->DoSupprimerCours_Corr(cours);
    AttendreCommits(1);
    EXPECT_FALSE(B.Base()->XiCours()->Existe(cours));

    // A record created as given travels by value and comes back as the new course's number.
    TypeCours modele = c;
    modele.Duree = 4;
    const uint32_t cree = correction->DoCreerCours_Corr(modele);
    AttendreCommits(1);
    ASSERT_TRUE(B.Base()->XiCours()->Existe(cree));
    EXPECT_EQ(B.Cours(cree).Duree, 4u);
    EXPECT_EQ(B.Cours(cree).NumeroMatiere, Maths);
}

// Co-teaching only where the course query allows it; a calendar replaced on the courses without
// one (and on those of the calendar named); a subject followed by the children that had the
// father's, the constraints of a placed course brought up to date.
TEST_F(CoursDirectServeur, CoTeachingCalendarsAndSubjects) {
    Connecter();
    const uint32_t seuls[] = {NouveauCours(CoursSimple, APoser), NouveauCours(CoursSimple, APoser)};
    EXPECT_EQ(TexteRefus(Client->ModifierCoEnseignement(seuls, CDomainePlein.FSemaines, true)),
              TexteRefus(Refus({{CODE_REFUS_CONDITIONS_SPECIFIQUES, 2}})))
        << "fewer than two teachers";
    EXPECT_FALSE(B.Cours(seuls[0]).CoEnseignement);
    EXPECT_TRUE(Client->ModifierCoEnseignement(seuls, CDomainePlein.FSemaines, false).empty());

    // Calendars: the courses without one, then those of a calendar.
    TBaseXiBrv* b = B.Base();
    TypeCalendrier autre{};
    b->XiCalendrier()->RemplirArticleDefaut(autre);
    autre.Libelle = u"Trimestres";
    autre.Rang = 2;
    const uint32_t trimestres = b->XiCalendrier()->CreerArticle(autre);
    const uint32_t sansCalendrier = NouveauCours(CoursPere, APoser);
    const uint32_t filsSans = NouveauCours(CoursFils, APoser, sansCalendrier);
    for (uint32_t n : {sansCalendrier, filsSans}) {
        TypeCours c = B.Cours(n);
        c.NumeroCalendrier = 0;
        b->XiCours()->ModifierArticle(n, c);
    }
    EXPECT_TRUE(Service().RemplacerCalendrier(0xFFFFFFFF, trimestres).empty());
    EXPECT_EQ(B.Cours(sansCalendrier).NumeroCalendrier, trimestres);
    EXPECT_EQ(B.Cours(filsSans).NumeroCalendrier, trimestres) << "the child follows its father, unrefused";
    EXPECT_EQ(B.Cours(seuls[0]).NumeroCalendrier, Calendrier) << "the courses of a calendar stay";
    EXPECT_TRUE(Client->RemplacerCalendrier(Calendrier, trimestres).empty());
    EXPECT_EQ(B.Cours(seuls[0]).NumeroCalendrier, trimestres);

    // A subject: the child that had the father's follows, the other keeps its own.
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = u"PHY";
    m.Libelle = u"Physique";
    const uint32_t physique = b->XiMatiere()->CreerArticle(m);
    m.Code = u"SVT";
    m.Libelle = u"Sciences";
    const uint32_t sciences = b->XiMatiere()->CreerArticle(m);
    const uint32_t pere = NouveauCours(CoursPere, Pose);
    const uint32_t suit = NouveauCours(CoursFils, Pose, pere);
    const uint32_t propre = NouveauCours(CoursFils, Pose, pere);
    TypeCours p = B.Cours(propre);
    p.NumeroMatiere = sciences;
    b->XiCours()->ModifierArticle(propre, p);
    const uint32_t un[] = {pere};
    // The base's violations not managed: nothing of them to bring up to date.
    EXPECT_TRUE(Client->ModifierMatiere(un, sciences, Normale).empty());
    EXPECT_EQ(B.Cours(pere).NumeroMatiere, sciences);
    EXPECT_EQ(B.Placement->Nombre(IServicePlacementCoursDirect::kNumero_MettreAJourViolations), 0u);
    // Managed: the placed course's are.
    TBaseEnServiceEssai enService(b, 0);
    CreerGestionViolations();
    b->ParametresCalculateur()->SetViolationsActives(true);
    EXPECT_TRUE(Client->ModifierMatiere(un, physique, Obligatoire).empty());
    EXPECT_EQ(B.Cours(pere).NumeroMatiere, physique);
    EXPECT_EQ(B.Cours(pere).ModaliteDElection, Obligatoire);
    EXPECT_EQ(B.Cours(suit).NumeroMatiere, physique);
    EXPECT_EQ(B.Cours(propre).NumeroMatiere, sciences);
    EXPECT_EQ(B.Placement->Nombre(IServicePlacementCoursDirect::kNumero_MettreAJourViolations), 1u);
    // Subject 0 keeps each course's subject.
    EXPECT_TRUE(Client->ModifierMatiere(un, 0, Facultative).empty());
    EXPECT_EQ(B.Cours(pere).NumeroMatiere, physique);
    EXPECT_EQ(B.Cours(pere).ModaliteDElection, Facultative);
    b->ParametresCalculateur()->SetViolationsActives(false);
    LibererGestionViolations();
}

// An imported co-teaching course is cut into pieces of at most a day: two and a half days give
// three courses, each with the teachers and the modality, in one commit.
TEST_F(CoursDirectServeur, AnImportedCoTeachingCourseIsCutIntoDays) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    const uint32_t jour = b->ParametresGrille()->PlacesParJour();
    ASSERT_GE(jour, 2u);
    TypeModalite modalite{};
    b->XiModalite()->RemplirArticleDefaut(modalite);
    modalite.Code = u"CO";
    modalite.Libelle = u"Co-animation";
    const uint32_t co = b->XiModalite()->CreerArticle(modalite);
    const uint32_t autreProf = B.NouveauProfesseur(u"Durand");
    essaitcp::Traiter(50);
    Vues = Notifications(*Temoin);

    const uint32_t profs[] = {Prof, autreProf};
    const TCardinalDynArray crees =
        Client->CreerCoursImportCoenseignement(2 * jour + jour / 2, Maths, {}, profs, {}, co, u"G1");
    ASSERT_EQ(crees.size(), 3u);
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(crees[0]).Duree, jour);
    EXPECT_EQ(B.Cours(crees[1]).Duree, jour);
    EXPECT_EQ(B.Cours(crees[2]).Duree, jour / 2);
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    for (uint32_t c : crees) {
        EXPECT_EQ(B.Cours(c).NumeroModalite, co);
        ASSERT_NE(liens->ChercherRelation(c, Professeur, autreProf), 0u);
        EXPECT_EQ(B.Lien(liens->ChercherRelation(c, Professeur, Prof)).NomGroupe, u"G1") << "the first teacher's link";
        EXPECT_TRUE(B.Cours(c).CoEnseignement);
    }
    EXPECT_EQ(RefusDecode([&] { Client->CreerCoursImportCoenseignement(2, Maths, {}, {}, {}, co, u""); }).Message,
              u"Import cours coenseignement: vide de ressources");
    EXPECT_EQ(RefusDecode([&] { Client->CreerCoursImportNonCoenseignement(Maths, {}, profs, {}, co, u""); }).Message,
              u"Import cours non coenseignement: plus de profs que de cours");
}

// An imported course stands as the steps of a creation would leave it: created, its alternation
// changed, its classes and its teacher added by the resource change, its modality changed. On a
// calendar of every week the import writes the alternation and modality with the record; on one
// whose periods stop short of the year the alternation's change splits the course on them, as the
// steps do. The import links its new courses' classes and teacher itself: each link stands field
// by field as the resource change writes it.
TEST_F(CoursDirectServeur, AnImportedCourseStandsAsItsCreationStepsLeaveIt) {
    Connecter();
    TBaseXiBrv* b = B.Base();
    TypeModalite modalite{};
    b->XiModalite()->RemplirArticleDefaut(modalite);
    modalite.Code = u"AP";
    modalite.Libelle = u"Accompagnement";
    const uint32_t ap = b->XiModalite()->CreerArticle(modalite);
    // Two classes that prefer the calendar, as a course of classes takes it.
    std::vector<uint32_t> classes;
    for (const char16_t* nom : {u"4A", u"4B"}) {
        TypeClasse k{};
        b->XiClasse()->RemplirArticleDefaut(k);
        k.Nom = nom;
        k.NumeroCalendrierPreferentiel = Calendrier;
        TypeContraintesClasse contraintes;
        b->XiContraintesClasse()->InitialiserArticle(&contraintes);
        k.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
        classes.push_back(b->XiClasse()->CreerArticle(k));
    }
    essaitcp::Traiter(50);
    ComPtr<IServiceRessourceCoursDirect> ressources = Distant<IServiceRessourceCoursDirect>(*Auteur);
    const auto numeros = [&] {
        std::set<uint32_t> n;
        for (TParcoursIndex<TypeCours> p = b->XiCours()->GetEnumerator(); p.Suivant();) n.insert(p.Numero());
        return n;
    };
    const auto nouveaux = [&](const std::set<uint32_t>& AAvant) {
        std::vector<uint32_t> n;
        for (uint32_t c : numeros())
            if (!AAvant.count(c)) n.push_back(c);
        return n;
    };
    // A course's record and links (every field but their own ident and course), by their
    // potential weeks.
    using TLienDecrit = std::tuple<int, uint32_t, TypeDomaine, String, uint32_t, uint32_t, uint32_t, bool>;
    const auto decrire = [&](const std::vector<uint32_t>& ACours) {
        std::map<uint64_t, std::pair<TypeCours, std::vector<TLienDecrit>>> d;
        for (uint32_t c : ACours) {
            std::vector<TLienDecrit> liens;
            for (uint32_t n : b->XiRelationCoursRessource()->NumerosRelationsDuCours(c)) {
                const TypeRelationCoursRessource l = B.Lien(n);
                liens.emplace_back(int(l.GenreRessource), l.NumeroRessource, l.DomaineRelation, l.NomGroupe,
                                   l.NumeroAlternance, l.NumeroPonderation, l.NumeroMatiere, l.RessourceObligatoire);
            }
            uint64_t cle = 0;
            for (uint32_t s = 1; s <= 52; ++s)
                if (B.Cours(c).DomainePotentiel.Contient(s)) cle |= uint64_t(1) << s;
            d[cle] = {B.Cours(c), liens};
        }
        return d;
    };
    struct TCas {
        const char* Libelle;
        uint32_t FinSecondSemestre;
        size_t Cours;
    };
    const TCas cas[] = {{"a calendar of every week", 52, 1}, {"periods that stop at week 40", 40, 2}};
    uint32_t identifiant = 900;
    for (const TCas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        TypePeriodeCalendrier periode;
        b->XiPeriodeCalendrier()->LireArticle(SecondSemestre, periode);
        periode.DomainePeriode = TBaseCoursEssai::Semaines(27, k.FinSecondSemestre);
        b->XiPeriodeCalendrier()->ModifierArticle(SecondSemestre, periode);
        essaitcp::Traiter(50);

        // The steps: a course of an identifier of its own, as an import's, then its changes.
        std::set<uint32_t> avant = numeros();
        const TCardinalDynArray pas =
            Client->CreerCoursSimples(1, SemaineAB, CDomainePlein.FSemaines, 2, Maths, {}, Professeur, 0, true, ++identifiant);
        ASSERT_EQ(pas.size(), 1u);
        ASSERT_TRUE(ressources->ModifierRessources(pas, Classe, {}, classes, CDomainePlein.FSemaines, {}).empty());
        ASSERT_TRUE(ressources->ModifierRessources(pas, Professeur, {}, {Prof}, CDomainePlein.FSemaines, {}).empty());
        ASSERT_TRUE(Client->ModifierModalite(pas, CDomainePlein.FSemaines, ap).empty());
        const auto attendus = decrire(nouveaux(avant));

        avant = numeros();
        const uint32_t profs[] = {Prof}, durees[] = {2};
        const TCardinalDynArray importes =
            Client->CreerCoursImportNonCoenseignement(Maths, classes, profs, durees, ap, u"");
        ASSERT_EQ(importes.size(), 1u);
        const auto lus = decrire(nouveaux(avant));

        ASSERT_EQ(attendus.size(), k.Cours);
        ASSERT_EQ(lus.size(), k.Cours);
        for (auto a = attendus.begin(), l = lus.begin(); a != attendus.end(); ++a, ++l) {
            ASSERT_EQ(a->first, l->first) << "the same weeks";
            const TypeCours &attendu = a->second.first, &lu = l->second.first;
            TypeEnsembleChampsCours champs = TXiCours::ChampsModifies(attendu, lu);
            for (TypeChampCours propre : {CC_Ident, CC_IdentifiantCours, CC_DerniereModif}) champs.Exclude(propre);
            EXPECT_TRUE(champs.Empty()) << "fields told apart: " << champs.Count();
            EXPECT_EQ(lu.AlternanceAutomatique, attendu.AlternanceAutomatique);
            EXPECT_EQ(lu.Familles, attendu.Familles);
            EXPECT_EQ(l->second.second, a->second.second) << "the same links";
            // The weeks of the calendar's periods hold the two classes and the teacher.
            if (a == attendus.begin()) {
                EXPECT_EQ(l->second.second.size(), 3u);
            }
        }
        EXPECT_EQ(B.Cours(importes[0]).NumeroModalite, ap);
        EXPECT_EQ(B.Cours(importes[0]).NumeroAlternance, b->RequetesAlternance()->AlternanceDuCours(B.Cours(importes[0])));
    }
}

// The course right as the server asks it for the connection whose order runs: by the account's
// group, refused to a consulting connection for a change whatever its group, and not asked of
// the server's own work.
TEST_F(CoursDirectServeur, TheCourseRightFollowsTheCallingConnection) {
    const uint32_t cours = NouveauCours(CoursSimple, Pose);
    struct Cas {
        const char* Libelle;
        uint32_t Compte;
        TypeStatutConnection Statut;
        bool Modification, Suppression, Accorde;
    };
    const Cas cas[] = {
        {"a modifying account changes", Modificateur, AutoriseModif, true, false, true},
        {"and deletes", Modificateur, AutoriseModif, true, true, true},
        {"the same account consulting reads", Modificateur, AutoriseConsult, false, false, true},
        {"but changes nothing", Modificateur, AutoriseConsult, true, false, false},
        {"nor deletes", Modificateur, AutoriseConsult, true, true, false},
        {"a group without the course right", SansDroitCours, AutoriseModif, true, false, false},
        {"nor reads it", SansDroitCours, AutoriseModif, false, false, false},
        {"an account without a group", SansAffectation, AutoriseModif, true, false, false},
        {"the super user", SuperUtilisateur, AutoriseModif, true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TPorteeUtilisateurConnecte portee(7, 7, 7, c.Statut, 0, IdentDe(c.Compte), 0);
        const bool accorde = RefusDecode([&] {
                                 if (c.Suppression) VerifierDroitSuppressionCours(B.Base(), cours);
                                 else VerifierDroitCours(B.Base(), cours, c.Modification);
                             }).Classe.empty();
        EXPECT_EQ(accorde, c.Accorde);
    }
    TPorteeUtilisateurConnecte serveur(0, 0, 0, NonAutorise, 0, 0, 0);
    EXPECT_TRUE(RefusDecode([&] { VerifierDroitSuppressionCours(B.Base(), cours); }).Classe.empty());
}

// In simulation the new courses' links are written straight over the potential weeks (not widened
// to the calendar's periods as the resource change does), a group with its components. The
// simulation given back, nothing stays.
TEST_F(CoursDirectServeur, InSimulationTheCreatedCoursesResourcesAreLinkedStraight) {
    TBaseXiBrv* b = B.Base();
    TypeClasse k{};
    b->XiClasse()->RemplirArticleDefaut(k);
    k.Nom = u"5B";
    TypeContraintesClasse contraintes;
    b->XiContraintesClasse()->InitialiserArticle(&contraintes);
    k.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
    const uint32_t classe = b->XiClasse()->CreerArticle(k);
    TypeGroupe g{};
    b->XiGroupe()->RemplirArticleDefaut(g);
    g.NomTlx = g.NomVarenta = u"Latin 5B";
    const uint32_t groupe = b->XiGroupe()->CreerArticle(g);
    TypeRelationGroupeComposante composante{};
    b->XiRelationGroupeComposante()->RemplirArticleDefaut(composante);
    composante.NumeroGroupe = groupe;
    composante.NumeroComposante = classe;
    composante.GenreComposante = Classe;
    b->XiRelationGroupeComposante()->CreerArticle(composante);
    const size_t cours = b->XiCours()->NombreArticles(), liens = b->XiRelationCoursRessource()->NombreArticles();
    const TypeDomaine semaines = TBaseCoursEssai::Semaines(3, 10);

    ComPtr<ITransactionBase> simulation;
    b->DebuterTransaction(true, simulation);
    const uint32_t groupes[] = {groupe};
    const TCardinalDynArray crees =
        Service().CreerCoursSimples(2, SemaineAB, semaines.FSemaines, 2, Maths, groupes, Groupe, Calendrier, false, 0);
    ASSERT_EQ(crees.size(), 2u);
    TXiRelationCoursRessource* t = b->XiRelationCoursRessource();
    for (uint32_t c : crees) {
        std::map<std::pair<int, uint32_t>, TypeDomaine> attendu = {{{int(Groupe), groupe}, semaines},
                                                                    {{int(Classe), classe}, semaines}},
                                                         lu;
        for (uint32_t l : t->NumerosRelationsDuCours(c)) lu[{int(B.Lien(l).GenreRessource), B.Lien(l).NumeroRessource}] = B.Lien(l).DomaineRelation;
        EXPECT_EQ(lu, attendu) << "course " << c;
    }
    simulation->Annuler();
    EXPECT_EQ(b->XiCours()->NombreArticles(), cours);
    EXPECT_EQ(b->XiRelationCoursRessource()->NombreArticles(), liens);
}

// The course's links and cancellations ask the course right as the course services do: a user
// without it is refused each change, with nothing committed; the author makes them.
TEST_F(CoursDirectServeur, LinksAndCancellationsAskTheCourseRight) {
    const uint32_t cours = NouveauCours(CoursSimple, Pose);
    const uint32_t lien = B.Lier(cours, Prof, Professeur, CDomainePlein);
    Connecter();
    essaitcp::Traiter(50);
    Vues = Notifications(*Temoin);
    ComPtr<IServiceRessourceCoursDirect> liens = Distant<IServiceRessourceCoursDirect>(*SansDroit);
    ComPtr<IServiceAnnulationCoursDirect> annulations = Distant<IServiceAnnulationCoursDirect>(*SansDroit);
    const TypeDomaine semaine = TBaseCoursEssai::Semaines(5, 5);
    uint32_t annulation = 0;
    struct TCas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const TCas refus[] = {
        {"a teacher's subject", [&] { liens->ModifierMatiereProfDansCours(cours, Prof, Maths); }},
        {"a link's precisions",
         [&] { liens->ModifierPrecisionDeRelation(lien, TypePrecisionsRelation{cccNomGroupeRelation}, 0, 0, 0, u"G1"); }},
        {"a link's weeks",
         [&] { liens->SetDomaineRelationCoursRessource(lien, semaine.FSemaines, Professeur, {}, {}); }},
        {"a cancellation", [&] { annulations->Creer(cours, cacManuelle, 0, semaine, annulation); }},
    };
    for (const TCas& c : refus) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_NE(ToUtf8(MessageDuRefus(c.Appel)).find("insuffisants"), std::string::npos);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Temoin), Vues) << "nothing committed";
    EXPECT_EQ(B.Base()->XiAnnulationCours()->NombreArticles(), 0u);
    EXPECT_EQ(B.Lien(lien).NomGroupe, u"");

    Distant<IServiceAnnulationCoursDirect>(*Auteur)->Creer(cours, cacManuelle, 0, semaine, annulation);
    AttendreCommits(1);
    EXPECT_TRUE(B.Base()->XiAnnulationCours()->Existe(annulation));
    EXPECT_NE(ToUtf8(MessageDuRefus([&] { annulations->Supprimer(annulation); })).find("insuffisants"),
              std::string::npos);
    EXPECT_TRUE(B.Base()->XiAnnulationCours()->Existe(annulation));
}
