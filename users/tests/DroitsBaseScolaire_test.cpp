// The logged users' rights read from the school base in service at their user base's number: a
// teacher's profile, another user's copy, the extraction marks, and the rights service's view of
// the base.

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "users/BasesScolairesEnService.h"
#include "users/BasesUtilisateursTlx.h"
#include "users/tests/BaseUtilisateursEssai.h"

#include <gtest/gtest.h>
#include <set>

using namespace essai_utilisateurs;

namespace {

// The rights service with options to refuse, keeping what the last log-in gave it.
class TDroitsBaseScolaireEssai : public TDroitDeTlx {
    TLX_CLASS(TDroitsBaseScolaireEssai, TDroitDeTlx)
public:
    void Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsTlx& ADroits,
                     const TypeLoginChiffre& ALogin, IBaseDroitsTlx* ABase, uint32_t AProfesseur,
                     const std::vector<uint32_t>& ARessources, uint32_t AUtilisateur, uint32_t AGroupe) override {
        Base = ABase;
        Utilisateur = AUtilisateur;
        Groupe = AGroupe;
        TDroitDeTlx::Initialiser(AStatut, ADroits, ALogin, ABase, AProfesseur, ARessources, AUtilisateur, AGroupe);
    }
    bool Option(uint8_t AOption) override { return !Refusees.contains(AOption); }

    std::set<uint8_t> Refusees;
    IBaseDroitsTlx* Base = nullptr;
    uint32_t Utilisateur = 0, Groupe = 0;
};
TLX_CLASS_IMPL(TDroitsBaseScolaireEssai)

uint32_t CreerProfesseurDroits(TBaseXiTlx& B, const String& ANom, uint32_t AAutorisation) {
    static int32_t s_logins = 0;
    TypeProfesseur p;
    B.XiProfesseur()->InitialiserArticle(&p);
    p.Nom = ANom;
    p.NumeroAutorisation = AAutorisation;
    TypeContraintesProfesseur contraintes;
    B.XiContraintesProfesseur()->InitialiserArticle(&contraintes);
    p.NumeroContraintes = B.XiContraintesProfesseur()->CreerArticle(contraintes);
    for (auto [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
        TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
        login.Login.DeChaine(Format(u"droits%d", ++s_logins));
        p.*champ = B.XiAuthentifiant()->CreerArticle(login);
    }
    return B.XiProfesseur()->CreerArticle(p);
}

uint32_t CreerCoursDroits(TBaseXiTlx& B, TypeStatutCours AStatut, TypeParenteCours AParente = CoursSimple) {
    TypeCours c;
    B.XiCours()->InitialiserArticle(&c);
    c.DomaineCours.AjouterIntervalle(1, 52);
    c.StatutCours = AStatut;
    c.Parente = AParente;
    return B.XiCours()->CreerArticle(c);
}

uint32_t LierDroits(TBaseXiTlx& B, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    B.XiRelationCoursRessource()->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    return B.XiRelationCoursRessource()->CreerArticle(r);
}

uint32_t CreerSalleDroits(TBaseXiTlx& B, const String& ANom) {
    TypeSalle s;
    B.XiSalle()->InitialiserArticle(&s);
    s.Nom = ANom;
    return B.XiSalle()->CreerArticle(s);
}

// A user base with "paul" (a consulting user), a school base in service at number 0 with a
// teacher profile granting an administrator's rights, and the rights service above.
struct DroitsBaseScolaire : testing::Test {
    DroitsBaseScolaire() {
        TBaseXiUtilisateurs& bu = Gestion.Base();
        const uint32_t profil = AjouterProfil(bu, u"MonoProfil", u"49500");
        bu.Profils()->NumeroProfilCourant = profil;
        Paul = AjouterUtilisateur(bu, u"paul", u"Paul");
        Affecter(bu, Paul, AjouterGroupe(bu, u"Consultation", GA_Consult), profil);
        Utilisateurs = new TBaseUtilisateurDeBaseTlx(0);

        TypeDroitsFonctionnelsTlx admin;
        admin.RemplirParDefaut(GA_Admin);
        TypeAutorisationProfesseur a;
        Ecole.XiAutorisationProfesseur()->InitialiserArticle(&a);
        a.Libelle = u"Profil essai";
        admin.VersFormatMemoire(GA_Modif, a.AutTlx);
        Profil = Ecole.XiAutorisationProfesseur()->CreerArticle(a);
        DroitsDuProfil.DepuisFormatMemoire(GA_Modif, a.AutTlx);
        Dupont = CreerProfesseurDroits(Ecole, u"Dupont", Profil);

        Droits = new TDroitsBaseScolaireEssai;
        TSingletonDictionnaireExtensions::AjouterExtension({IDroitDeTlx::IID, IDroitDeBRV::IID},
                                                           static_cast<IDroitDeTlx*>(Droits));
        MettreBaseScolaireEnService(0, &Ecole);
    }
    ~DroitsBaseScolaire() override {
        RetirerBaseScolaireDuService(0, &Ecole);
        TBasesUtilisateurs::Liberer();
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeTlx::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeBRV::IID);
    }

    TInfoUtilisateurLogueTlx* Connecter(const String& ALogin, uint32_t AProfesseur) {
        TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(ILD_Personne);
        (AProfesseur != 0 ? infos.LoginEtendu : infos.Login).DeChaine(ALogin);
        infos.NumeroProfesseur = AProfesseur;
        infos.ConnexionObtenue = AutoriseModif;
        TInfoUtilisateurLogue* info = TInfoUtilisateurLogueTlx::ClassInfo.FDepuisInfos(Utilisateurs, infos);
        info->Attacher(Utilisateurs);
        return dynamic_cast<TInfoUtilisateurLogueTlx*>(info);
    }

    TEnregistrementGestionEssai Gestion;
    std::unique_ptr<TBaseXiTlx> EcolePossedee = BaseInitialiseeEssai();
    TBaseXiTlx& Ecole = *EcolePossedee;
    TBaseUtilisateurDeBaseTlx* Utilisateurs = nullptr; // the registry frees it
    TDroitsBaseScolaireEssai* Droits = nullptr;        // the dictionary holds it
    TypeDroitsFonctionnelsTlx DroitsDuProfil;
    uint32_t Paul = 0, Profil = 0, Dupont = 0;
};

TEST_F(DroitsBaseScolaire, TeachersRightsComeFromTheirProfileElseTheMinimalSet) {
    TypeDroitsFonctionnelsTlx minimal;
    minimal.RemplirParDefaut(int32_t(0));
    ASSERT_FALSE(DroitsDuProfil.EstEgalA(minimal)) << "the fixture's profile must be told apart";
    TypeAutorisationProfesseur vide;
    Ecole.XiAutorisationProfesseur()->InitialiserArticle(&vide);
    vide.Libelle = u"Sans droits lisibles";
    vide.AutTlx.clear();
    const uint32_t profilVide = Ecole.XiAutorisationProfesseur()->CreerArticle(vide);
    const uint32_t illisible = CreerProfesseurDroits(Ecole, u"Illisible", profilVide);
    const struct {
        const char* Cas;
        uint32_t Professeur;
        bool EnService;
        bool DuProfil;
        uint32_t Groupe; // the authorisation given to the rights service
    } cas[] = {
        {"a readable profile", Dupont, true, true, Profil},
        {"a profile without readable rights", illisible, true, false, profilVide},
        {"a teacher missing from the base", 999, true, false, 0},
        {"no school base in service", Dupont, false, false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        if (!c.EnService) RetirerBaseScolaireDuService(0, &Ecole);
        TInfoUtilisateurLogueTlx* info = Connecter(u"dupont", c.Professeur);
        EXPECT_TRUE(info->DroitsDuGroupe().EstEgalA(c.DuProfil ? DroitsDuProfil : minimal));
        EXPECT_EQ(Droits->Base != nullptr, c.EnService);
        EXPECT_EQ(Droits->Groupe, c.Groupe);
        MettreBaseScolaireEnService(0, &Ecole);
    }
}

TEST_F(DroitsBaseScolaire, OtherUsersAreTheirCopyAndItsGroup) {
    TypeCopieGroupeUtilisateur g{};
    g.Nom = u"Consultation";
    const uint32_t copieGroupe = Ecole.XiCopieGroupeUtilisateur()->CreerArticle(g);
    Connecter(u"paul", 0);
    EXPECT_EQ(Droits->Utilisateur, 0u) << "without a copy, no person";
    EXPECT_EQ(Droits->Groupe, 0u);

    TypeCopieUtilisateur u{};
    u.Nom = u"Paul";
    u.NumeroOriginal = Paul;
    u.NumeroCopieGroupe = copieGroupe;
    const uint32_t copie = Ecole.XiCopieUtilisateur()->CreerArticle(u);
    Connecter(u"paul", 0);
    EXPECT_EQ(Droits->Utilisateur, copie);
    EXPECT_EQ(Droits->Groupe, copieGroupe);
    Connecter(u"inconnu", 0);
    EXPECT_EQ(Droits->Utilisateur, 0u);
}

TEST_F(DroitsBaseScolaire, OptionsOffMarkCoursesRoomsAndTeachers) {
    const uint32_t normal = CreerCoursDroits(Ecole, EnseignementNormal);
    const uint32_t fils = CreerCoursDroits(Ecole, EnseignementNormal, CoursFils);
    const uint32_t conseil = CreerCoursDroits(Ecole, ConseilDeClasse);
    const uint32_t salle = CreerSalleDroits(Ecole, u"S1");
    const uint32_t groupe = CreerSalleDroits(Ecole, u"Labos");
    TypeRelationSalles rs{};
    rs.NumeroGroupe = groupe;
    rs.NumeroSalle = salle;
    Ecole.XiRelationSalles()->CreerArticle(rs);
    Ecole.XiSalle()->ModifierEstExtraite(groupe, true);
    auto cours = [&](uint32_t N) { return Ecole.XiCours()->GetArticleExistant(N)->Contenu().EstExtrait; };
    auto salleExtraite = [&](uint32_t N) { return Ecole.XiSalle()->GetArticleExistant(N)->Contenu().EstExtraite; };
    auto prof = [&](uint32_t N) { return Ecole.XiProfesseur()->GetArticleExistant(N)->Contenu().EstExtrait; };

    // Every option on: nothing is marked.
    Connecter(u"paul", 0);
    EXPECT_FALSE(cours(normal));
    EXPECT_FALSE(salleExtraite(salle));
    EXPECT_FALSE(prof(Dupont));

    Droits->Refusees = {66, 67, 68};
    Connecter(u"paul", 0);
    EXPECT_TRUE(cours(normal));
    EXPECT_FALSE(cours(fils)) << "a child course is left";
    EXPECT_FALSE(cours(conseil)) << "only normal teaching";
    EXPECT_TRUE(salleExtraite(salle));
    EXPECT_FALSE(salleExtraite(groupe)) << "a room with member rooms is unmarked";
    EXPECT_TRUE(prof(Dupont));
}

TEST_F(DroitsBaseScolaire, TheRightsServiceReadsCoursesThroughTheBase) {
    const uint32_t cours = CreerCoursDroits(Ecole, EnseignementRemplacement);
    const uint32_t normal = CreerCoursDroits(Ecole, EnseignementNormal);
    const uint32_t autre = CreerProfesseurDroits(Ecole, u"Autre", Profil);
    LierDroits(Ecole, cours, Professeur, Dupont);
    TypeContraintesClasse contraintes;
    Ecole.XiContraintesClasse()->InitialiserArticle(&contraintes);
    TypeClasse classe;
    Ecole.XiClasse()->InitialiserArticle(&classe);
    classe.Nom = u"6A";
    classe.NumeroContraintes = Ecole.XiContraintesClasse()->CreerArticle(contraintes);
    LierDroits(Ecole, cours, Classe, Ecole.XiClasse()->CreerArticle(classe));

    Droits->Refusees = {47}; // a course's deletion then needs a precision
    Connecter(u"dupont", Dupont);
    IBaseDroitsTlx& base = *Droits->Base;
    std::vector<uint32_t> ressources;
    base.RessourcesDuCours(cours, ressources);
    EXPECT_EQ(ressources, std::vector<uint32_t>{Dupont}) << "teachers only";
    EXPECT_TRUE(base.EstCoursDeRemplacement(cours));
    EXPECT_FALSE(base.EstCoursDeRemplacement(normal));
    EXPECT_EQ(base.CoursNormalDuSubstitut(cours), 0u);
    EXPECT_FALSE(Droits->PrecisionAutorisee(0, cours));

    TypePrecisionDroit p{};
    p.Genre = GPD_SuppressionCours;
    p.Pour = {GPDP_Professeur, Dupont};
    p.Sur = {GPDS_Cours, cours};
    Ecole.XiPrecisionDroit()->CreerArticle(p);
    EXPECT_TRUE(Droits->PrecisionAutorisee(0, cours));
    EXPECT_FALSE(Droits->PrecisionAutorisee(0, normal));
    std::vector<TypePrecisionDroitTlx> precisions;
    base.PrecisionsDuCours(cours, precisions);
    ASSERT_EQ(precisions.size(), 1u);
    EXPECT_EQ(precisions[0].NumeroPour, Dupont);
    EXPECT_TRUE(base.PossedePrecision(GPD_SuppressionCours, GPDP_Professeur, Dupont));
    EXPECT_FALSE(base.PossedePrecision(GPD_SuppressionCours, GPDP_Professeur, autre));

    TypeRelationCoursSubstitut s{};
    s.NumeroCoursNormal = normal;
    s.NumeroCoursSubstitut = cours;
    s.Domaine.AjouterIntervalle(1, 52);
    Ecole.XiRelationCoursSubstitut()->CreerArticle(s);
    EXPECT_EQ(base.CoursNormalDuSubstitut(cours), normal);

    // Withdrawn, the base is read no more.
    RetirerBaseScolaireDuService(0, &Ecole);
    base.RessourcesDuCours(cours, ressources);
    EXPECT_TRUE(ressources.empty());
    EXPECT_FALSE(base.EstCoursDeRemplacement(cours));
    EXPECT_FALSE(Droits->PrecisionAutorisee(0, cours));
}

} // namespace

TEST_F(DroitsBaseScolaire, AConsultationLoginOfAModifyingGroupSeesWhatItsModeOpens) {
    TBaseXiUtilisateurs& bu = Gestion.Base();
    TypeGroupeUtilisateurs g;
    bu.Groupes()->InitialiserArticle(&g);
    g.Nom = u"Vie scolaire";
    g.Autorisations = GA_Modif;
    TypeDroitsFonctionnelsTlx droits;
    droits.RemplirParDefaut(GA_Modif);
    droits.VersFormatMemoire(GA_Modif, g.DroitsTlx);
    Affecter(bu, AjouterUtilisateur(bu, u"marie", u"Marie"), bu.Groupes()->CreerArticle(g),
             bu.Profils()->NumeroProfilCourant);

    ASSERT_NE(Ecole.ParametresMonoposte(), nullptr);
    TypeFonctionnalitesConsultTlx mode1, mode2, sansMode, toutes;
    InitialiserFonctionnalitesConsultCompletes(mode1);
    mode1.FAbsences = false;
    mode1.FNbSemainesAvant = 3;
    mode1.FNbSemainesApres = 4;
    InitialiserFonctionnalitesConsultCompletes(mode2);
    mode2.FAccesCourrierSMS = false;
    mode2.FNbSemainesAvant = 10;
    // The settings number their two modes from 0.
    Ecole.ParametresMonoposte()->SetFonctionnalitesConsult(0, mode1);
    Ecole.ParametresMonoposte()->SetFonctionnalitesConsult(1, mode2);
    InitialiserFonctionnalitesConsultStandard(sansMode);
    InitialiserFonctionnalitesConsultCompletes(toutes);

    const struct {
        int32_t Acces;
        TypeFonctionnalitesConsultTlx Fonctionnalites;
    } cas[] = {{0, sansMode}, {1, mode1}, {2, mode2}, {-1, toutes}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Acces);
        TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(ILD_Personne);
        infos.Login.DeChaine(u"marie");
        infos.ConnexionObtenue = AutoriseConsult;
        infos.NumeroAccesBaseConsult = c.Acces;
        TInfoUtilisateurLogue* info = TInfoUtilisateurLogueTlx::ClassInfo.FDepuisInfos(Utilisateurs, infos);
        info->Attacher(Utilisateurs);
        auto* tlx = dynamic_cast<TInfoUtilisateurLogueTlx*>(info);
        ASSERT_NE(tlx, nullptr);
        // A base without pupils cannot hold meetings: they are closed whatever the mode says.
        TypeFonctionnalitesConsultTlx f = c.Fonctionnalites;
        f.FAvecRencontre = false;
        TypeDroitsFonctionnelsTlx attendu = tlx->DroitsDuGroupe();
        attendu.Filtrer(GA_Consult);
        attendu.AdapteAFonctionnalitesConsult(f);
        EXPECT_TRUE(tlx->DroitsEffectifs().EstEgalA(attendu));
    }
}
