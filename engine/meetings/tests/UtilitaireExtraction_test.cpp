// The extraction flags: what each operation writes and answers, the empty and reserved articles
// left alone, a child course following its father, rooms answering through their room group and
// unwanted meetings that cannot be extracted.

#include "engine/meetings/UtilitaireExtraction.h"
#include "engine/foundations/WinParametreUtilisateur.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Responsable.h"

namespace {

// Counts the records a table rewrites.
class THookEcritures : public THookXi {
public:
    using THookXi::THookXi;
    bool AvantRemplacement(uint32_t, const void*, const void*) override {
        ++Ecritures;
        return true;
    }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}
    int Ecritures = 0;
};

class Extraction : public BaseMoteurEssai {
protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        ReinitialiserParametresUtilisateur();
    }
    void TearDown() override {
        for (auto& [table, hook] : FHooks) table->RetirerHook(hook.get());
        ReinitialiserParametresUtilisateur();
        BaseMoteurEssai::TearDown();
    }
    // The number of rewrites of the table from now on.
    const int& Ecritures(TXi* ATable) {
        FHooks.emplace_back(ATable, std::make_unique<THookEcritures>(ATable));
        ATable->AjouterHook(FHooks.back().second.get());
        return FHooks.back().second->Ecritures;
    }
    template <class TTable>
    static void Acceder(TTable* ATable, uint32_t ANumero) {
        ATable->GestionCourant()->Acceder(ANumero);
    }
    bool Extrait(uint32_t ACours) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        return c.EstExtrait;
    }
    uint32_t UnEleve() {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = u"E" + IntToStr(++FCompteur);
        return Inserer(B->XiEleve(), e);
    }
    uint32_t UneRencontre(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
        TypeRencontre r;
        B->XiRencontre()->InitialiserArticle(&r);
        r.VoeuProfesseur = AVoeuProfesseur;
        r.VoeuEleve = AVoeuEleve;
        r.EstExtraite = false;
        return Inserer(B->XiRencontre(), r);
    }
    void RetirerDernierHook() {
        FHooks.back().first->RetirerHook(FHooks.back().second.get());
        FHooks.pop_back();
    }
    template <class TTable, class T>
    static bool Drapeau(TTable* ATable, uint32_t ANumero, bool T::*AChamp) {
        T ligne;
        ATable->LireArticle(ANumero, ligne);
        return ligne.*AChamp;
    }
    std::vector<std::pair<TXi*, std::unique_ptr<THookEcritures>>> FHooks;
};

TEST_F(Extraction, AlreadyRightAnswersTrueWithoutWritingButTheCurrentPupilIsWrittenAnyway) {
    const uint32_t groupe = UnGroupe();
    const int& ecrituresGroupes = Ecritures(B->XiGroupe());
    EXPECT_TRUE(ExtraireGroupe(groupe, true));
    EXPECT_EQ(ecrituresGroupes, 1);
    EXPECT_TRUE(ExtraireGroupe(groupe, true));
    EXPECT_EQ(ecrituresGroupes, 1);
    EXPECT_TRUE(EstRessourceExtraite(Groupe, groupe));
    EXPECT_FALSE(ExtraireGroupe(999, true));
    const uint32_t vide = B->XiGroupe()->TrouverOuCreerGroupeVide(false);
    ASSERT_NE(vide, 0u);
    EXPECT_FALSE(ExtraireGroupe(vide, true));
    EXPECT_FALSE(EstRessourceExtraite(Groupe, vide));

    const uint32_t eleve = UnEleve();
    const int& ecrituresEleves = Ecritures(B->XiEleve());
    Acceder(B->XiEleve(), eleve);
    EXPECT_TRUE(ExtraireEleveCourant(false));
    EXPECT_TRUE(ExtraireEleveCourant(false));
    EXPECT_EQ(ecrituresEleves, 2);
    EXPECT_FALSE(ExtraireEleve(999, true));
    EXPECT_TRUE(ExtraireEleve(eleve, true));
    EXPECT_TRUE(B->XiEleve()->Courant().Contenu.EstExtrait); // the window follows the write
}

TEST_F(Extraction, CurrentSubjectRoomAndGuardian) {
    const uint32_t matiere = UneMatiere(), salle = UneSalle();
    TypeResponsable r;
    B->XiResponsable()->InitialiserArticle(&r);
    r.EstExtrait = false;
    const uint32_t responsable = Inserer(B->XiResponsable(), r);
    Acceder(B->XiMatiere(), matiere);
    Acceder(B->XiSalle(), salle);
    Acceder(B->XiResponsable(), responsable);
    const int& ecritures = Ecritures(B->XiResponsable());
    for (const bool valeur : {true, true, false}) {
        EXPECT_TRUE(ExtraireMatiereCourante(valeur));
        EXPECT_TRUE(ExtraireSalleCourante(valeur));
        EXPECT_TRUE(ExtraireResponsableCourant(valeur));
        EXPECT_EQ(EstRessourceCouranteExtraite(Salle), valeur);
    }
    EXPECT_EQ(ecritures, 2);
    EXPECT_FALSE(ExtraireMatiere(999, true));
    EXPECT_FALSE(ExtraireSalle(999, true));
    Acceder(B->XiMatiere(), 0);
    EXPECT_FALSE(ExtraireMatiereCourante(true));
}

TEST_F(Extraction, UnwantedMeetingsCannotBeExtracted) {
    struct TCas {
        TypeVoeuRencontre Professeur, Eleve;
        bool Extractible;
    };
    const TCas cas[] = {{PasRencontre, Indispensable, false}, {Souhaite, PasRencontre, false},
                        {Facultatif, Facultatif, false},      {Facultatif, Souhaite, true},
                        {Indispensable, Facultatif, true}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Professeur) << "/" << int(c.Eleve));
        const uint32_t n = UneRencontre(c.Professeur, c.Eleve);
        Acceder(B->XiRencontre(), n);
        EXPECT_EQ(ExtraireRencontreCourante(true), c.Extractible);
        TypeRencontre r;
        B->XiRencontre()->LireArticle(n, r);
        EXPECT_EQ(r.EstExtraite, c.Extractible);
        const int& ecritures = Ecritures(B->XiRencontre());
        EXPECT_TRUE(ExtraireRencontreCourante(false)); // always written
        EXPECT_EQ(ecritures, 1);
        RetirerDernierHook();
    }
}

TEST_F(Extraction, RoomsInsideARoomGroupAnswerThroughTheirGroup) {
    const uint32_t racine = UneSalle(), groupe = UneSalle(), dedans = UneSalle(), multiple = UneSalle(3);
    const uint32_t seule = UneSalle();
    SalleDansGroupe(racine, groupe);
    SalleDansGroupe(groupe, dedans);
    SalleDansGroupe(groupe, multiple);

    ExtraireToutesLesSalles(true);
    for (const uint32_t s : {groupe, dedans, multiple})
        EXPECT_FALSE(Drapeau(B->XiSalle(), s, &TypeSalle::EstExtraite)) << s;
    EXPECT_TRUE(EstSalleExtraite(racine, false, false));
    EXPECT_TRUE(EstSalleExtraite(seule, false, false));

    // dedans (one occurrence) reaches its topmost group only through the group or its deployment.
    struct TCas {
        bool ViaGroupeDeploye, ViaGroupe, GroupeDeploye;
        bool Dedans, Multiple;
    };
    const TCas cas[] = {{false, false, false, false, true}, {false, true, false, true, true},
                        {true, false, false, false, true},  {true, false, true, true, true},
                        {false, false, true, false, true}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ViaGroupeDeploye << c.ViaGroupe << c.GroupeDeploye);
        SetRessourceDeployeeParDefaut(Salle, c.GroupeDeploye);
        EXPECT_EQ(EstSalleExtraite(dedans, c.ViaGroupeDeploye, c.ViaGroupe), c.Dedans);
        EXPECT_EQ(EstSalleExtraite(multiple, c.ViaGroupeDeploye, c.ViaGroupe), c.Multiple);
    }
    EXPECT_TRUE(EstRessourceExtraite(Salle, dedans)); // the topmost group's flag
    ExtraireSalle(racine, false);
    EXPECT_FALSE(EstSalleExtraite(multiple, true, true));
    EXPECT_FALSE(EstRessourceExtraite(Salle, dedans));
    EXPECT_FALSE(EstSalleExtraite(999, true, true));
}

TEST_F(Extraction, ChildCoursesFollowTheirFather) {
    const uint32_t pere = UnCours(CoursPere);
    const uint32_t fils1 = UnCours(CoursFils, pere), fils2 = UnCours(CoursFils, pere);

    ExtraireCours(fils1, true, true); // collapsed father: the children stay as they are
    EXPECT_TRUE(Extrait(pere));
    EXPECT_FALSE(Extrait(fils1));
    EXPECT_FALSE(Extrait(fils2));

    ExtraireCours(pere, false, false); // unextracting always reaches the children
    SetDeploiementCoursParDefaut(true);
    ExtraireCours(fils2, true, false);
    EXPECT_TRUE(Extrait(pere) && Extrait(fils1) && Extrait(fils2));

    ExtraireCours(pere, false, false);
    EXPECT_FALSE(Extrait(pere) || Extrait(fils1) || Extrait(fils2));
    SetDeploiementCoursParDefaut(false);
    ExtraireCours(pere, true, true); // forced
    EXPECT_TRUE(Extrait(pere) && Extrait(fils1) && Extrait(fils2));

    const uint32_t annule = UnCours();
    ModifierCours(annule, [](TypeCours& c) { c.StatutCours = EnseignementAnnule; });
    ExtraireCours(annule, true, false);
    EXPECT_FALSE(Extrait(annule));
}

TEST_F(Extraction, ListsOfResourcesAndReservedTeachers) {
    const uint32_t c1 = UneClasse(), c2 = UneClasse(), g1 = UnGroupe(), g2 = UnGroupe();
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), p1 = Prof(), p2 = Prof(), p3 = Prof();
    const uint32_t c[] = {c1}, g[] = {g1}, m[] = {m1}, cc[] = {c2}, gg[] = {g2}, mm[] = {m2};
    ExtraireClasses(c, false);
    ExtraireGroupes(g, false);
    ExtraireMatieres(m, false);
    EXPECT_TRUE(EstRessourceExtraite(Classe, c1) && EstRessourceExtraite(Groupe, g1));
    ExtraireClasses(cc, true);
    ExtraireGroupes(gg, true);
    ExtraireMatieres(mm, true);
    EXPECT_FALSE(EstRessourceExtraite(Classe, c1));
    EXPECT_TRUE(EstRessourceExtraite(Classe, c2));
    EXPECT_FALSE(EstRessourceExtraite(Groupe, g1));
    EXPECT_TRUE(EstRessourceExtraite(Groupe, g2));
    EXPECT_FALSE(Drapeau(B->XiMatiere(), m1, &TypeMatiere::EstExtraite));
    EXPECT_TRUE(Drapeau(B->XiMatiere(), m2, &TypeMatiere::EstExtraite));

    ExtraireTousLesProfesseurs(true);
    const uint32_t garde[] = {p1, p3};
    RestreindreProfesseursExtraits(garde);
    EXPECT_TRUE(EstRessourceExtraite(Professeur, p1));
    EXPECT_FALSE(EstRessourceExtraite(Professeur, p2));
    EXPECT_TRUE(EstRessourceExtraite(Professeur, p3));
    const uint32_t seul[] = {p2};
    ExtraireProfesseurs(seul, true);
    EXPECT_EQ(B->XiProfesseur()->NumerosProfesseursExtraits().GetItems(), std::vector<uint32_t>{p2});

    const uint32_t reserve = Prof();
    B->XiProfesseur()->SetNumeroProfesseurReserve(reserve);
    ExtraireTousLesProfesseurs(true);
    EXPECT_FALSE(EstRessourceExtraite(Professeur, reserve));
    EXPECT_FALSE(ExtraireRessource(Professeur, reserve, true));
    EXPECT_TRUE(ExtraireRessource(Classe, c1, true));
    EXPECT_FALSE(ExtraireRessource(Classe, c1, true)); // unchanged: the table operation refuses
    EXPECT_FALSE(ExtraireRessource(PartieDivision, 1, true));
    EXPECT_FALSE(EstRessourceExtraite(PartieDivision, 1));
}

TEST_F(Extraction, WholeTablesOfPupils) {
    const uint32_t e1 = UnEleve(), e2 = UnEleve();
    ExtraireEleve(e1, true);
    const int& ecritures = Ecritures(B->XiEleve());
    ExtraireTousLesEleves(true);
    EXPECT_EQ(ecritures, 1); // only the one whose flag differed
    TypeEleve e;
    B->XiEleve()->LireArticle(e2, e);
    EXPECT_TRUE(e.EstExtrait);
}

} // namespace
