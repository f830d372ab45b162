// Course families and memos, class simulations, week preselections, timetable publications,
// the links of the administration's mirrors, class MEF and forecast disciplines in a new base;
// and the base's purge of orphan addresses, logins and medical records.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/schoollife/TableBrv_DossierMedical.h"
#include "tables/schoollife/TableBrv_InfoMedicale.h"
#include "tables/schoollife/TableBrv_RelationDossierInfoMedical.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TNumerosFL = std::vector<uint32_t>;

class FamillesEtLiens : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
    }

    uint32_t Login(TypeGenreAuthentifiant AGenre = GAut_Brivel,
                   TypeGenreConnexion AConnexion = GConnex_Eleves) {
        TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
        login.Login.DeChaine(Format(u"fl%d", int32_t(++FLogins)));
        return B->XiAuthentifiant()->CreerArticle(login);
    }
    uint32_t Adresse() {
        TypeCoordonnees a;
        B->XiCoordonnees()->InitialiserArticle(&a);
        return B->XiCoordonnees()->CreerArticle(a);
    }
    uint32_t Eleve(const String& ANom, uint32_t ALogin, uint32_t AAdresse = 0, uint32_t ADossier = 0) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = ALogin;
        e.NumeroAuthentifiantENT = Login(GAut_ENT);
        e.NumeroCoordonnees = AAdresse;
        e.NumeroDossierMedical = ADossier;
        return B->XiEleve()->CreerArticle(e);
    }
    uint32_t Cours() {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.DomaineCours.AjouterIntervalle(1, 52);
        return B->XiCours()->CreerArticle(c);
    }
    uint32_t Classe(const String& ANom) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        B->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
        return B->XiClasse()->CreerArticle(c);
    }
    uint32_t Matiere(const String& ACode) {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Libelle = u"Matière " + ACode;
        m.Code = ACode;
        return B->XiMatiere()->CreerArticle(m);
    }
    // An imported subject as the importers write it.
    uint32_t MatiereGEP(const String& ACode, uint32_t AEtablissement = 0) {
        TypeMatiereGEP m{};
        m.Ident = uint32_t(FMatieresGEP + 1); // rows written as they stand keep their identifier
        m.Matricule = Format(u"M%d", int32_t(++FMatieresGEP));
        m.Code = ACode;
        m.NumeroEtablissementBase = AEtablissement;
        return B->XiMatiereGEP()->CreerArticleSansControle(m);
    }
    uint32_t Lien(uint32_t AMatiere, uint32_t AMatiereGEP) {
        TypeRelationMatiereMatiereGEP r{0, AMatiere, AMatiereGEP, u"", u""};
        return B->XiRelationMatiereMatiereGEP()->CreerArticle(r);
    }
    uint32_t Famille(uint32_t APere, uint32_t AFils) {
        TypeRelationCours r{0, APere, AFils};
        return B->XiRelationCours()->CreerArticle(r);
    }
    uint32_t Memo(uint32_t ACours, const String& ATexte, uint32_t ADebut, uint32_t AFin) {
        TypeMemoCours m{};
        m.Libelle = ATexte;
        m.NumeroCours = ACours;
        m.Domaine.AjouterIntervalle(ADebut, AFin);
        return B->XiMemoCours()->CreerArticle(m);
    }
    uint32_t Publication(TypeGenrePublication AGenre, TypeGenreRessourceEx ARessourceEx, uint32_t ARessource,
                         uint32_t ACalendrier = 0) {
        TypePublication p;
        B->XiPublication()->InitialiserArticle(&p);
        p.GenrePublication = AGenre;
        p.GenreRessourceEx = ARessourceEx;
        p.NumeroRessource = ARessource;
        p.NumeroCalendrier = ACalendrier;
        return B->XiPublication()->CreerArticle(p);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    int32_t FLogins = 0;
    int32_t FMatieresGEP = 0;
};

TEST_F(FamillesEtLiens, CourseFamilies) {
    TXiRelationCours& familles = *B->XiRelationCours();
    const uint32_t seul = Cours(), pere = Cours(), fils2 = Cours(), fils1 = Cours();
    const uint32_t lien2 = Famille(pere, fils2);
    const uint32_t lien1 = Famille(pere, fils1);
    const struct {
        const char* Cas;
        uint32_t Cours;
        uint32_t Pere;
        uint32_t NombreFils;
        TypeParenteCours Parente;
        TNumerosFL Fils;
        uint32_t LienDeFils;
    } cas[] = {
        {"a course without link", seul, seul, 0, CoursSimple, {}, 0},
        {"a father of two", pere, pere, 2, CoursPere, {fils2, fils1}, 0},
        {"a child", fils1, pere, 0, CoursFils, {}, lien1},
        {"the other child", fils2, pere, 0, CoursFils, {}, lien2},
    };
    ASSERT_LT(fils2, fils1);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(familles.PereDeCours(c.Cours), c.Pere);
        EXPECT_EQ(familles.NombreFils(c.Cours), c.NombreFils);
        EXPECT_EQ(familles.ParenteDeCours(c.Cours), c.Parente);
        EXPECT_EQ(familles.CoursFils(c.Cours), c.Fils);
        EXPECT_EQ(familles.LienDeCoursFils(c.Cours), c.LienDeFils);
        EXPECT_EQ(familles.LiensDeCoursFils(c.Cours).size(), c.LienDeFils ? 1u : 0u);
    }
    EXPECT_EQ(familles.LiensDeCoursPere(pere), (TNumerosFL{lien2, lien1}));

    // A child of a father is a child first, even with children of its own.
    Famille(fils1, seul);
    EXPECT_EQ(familles.ParenteDeCours(fils1), CoursFils);
    EXPECT_THROW(Famille(seul, fils2), EExceptionCreationImpossible); // a second father
    EXPECT_THROW(Famille(pere, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Famille(999, seul), EExceptionReferencementInvalide);
    EXPECT_THROW(B->XiCours()->Supprimer(fils2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(FamillesEtLiens, MemosSimulationsAndPreselections) {
    const uint32_t cours = Cours();
    const uint32_t debut = Memo(cours, u"Salle changée", 1, 5);
    const uint32_t horsAnnee = Memo(cours, u"Hors année", 53, 60);
    const uint32_t autre = Memo(cours, u"Apporter les cartes", 10, 12);
    auto semaines = [](uint32_t ADebut, uint32_t AFin) {
        TypeDomaine d;
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    };
    TXiMemoCours& memos = *B->XiMemoCours();
    EXPECT_EQ(memos.MemosDeCoursSurDomaine(cours, semaines(5, 8)), TNumerosFL{debut});
    EXPECT_EQ(memos.MemosDeCoursSurDomaine(cours, semaines(6, 8)), TNumerosFL{});
    EXPECT_EQ(memos.MemosDeCoursSurDomaine(cours, semaines(1, 63)), (TNumerosFL{debut, autre}));
    EXPECT_EQ(memos.MemosDeCours(cours), (TNumerosFL{autre, horsAnnee, debut})); // by text
    EXPECT_THROW(Memo(cours, u"Même semaines", 1, 5), EExceptionCreationImpossible);
    EXPECT_NE(Memo(cours, u"Même semaines", 1, 6), 0u);
    EXPECT_THROW(Memo(0, u"Sans cours", 1, 5), EExceptionReferencementInvalide);

    TypeSimulation s{0, u"Essai", 0};
    const uint32_t simulation = B->XiSimulation()->CreerArticle(s);
    const uint32_t c2 = Classe(u"2A"), c1 = Classe(u"1A");
    for (uint32_t classe : {c2, c1}) {
        TypeRelationClasseSimulation r{0, simulation, classe};
        B->XiRelationClasseSimulation()->CreerArticle(r);
    }
    EXPECT_EQ(B->XiRelationClasseSimulation()->ClassesDeSimulation(simulation), (TNumerosFL{c2, c1}));
    EXPECT_EQ(B->XiRelationClasseSimulation()->LiensDeClasse(c1).size(), 1u);
    TypeRelationClasseSimulation deuxFois{0, simulation, c1};
    EXPECT_THROW(B->XiRelationClasseSimulation()->CreerArticle(deuxFois), EExceptionCreationImpossible);

    TypePreselectionSemaine p{0, u"Trimestre 1", semaines(1, 13)};
    B->XiPreselectionSemaine()->CreerArticle(p);
    p.Domaine = semaines(14, 26);
    EXPECT_THROW(B->XiPreselectionSemaine()->CreerArticle(p), EExceptionCreationImpossible);
}

TEST_F(FamillesEtLiens, PublicationsOfAResource) {
    const uint32_t eleve = Eleve(u"Martin", Login());
    TypeProfesseur p;
    B->XiProfesseur()->InitialiserArticle(&p);
    p.Nom = u"Durand";
    TypeContraintesProfesseur contraintes;
    B->XiContraintesProfesseur()->InitialiserArticle(&contraintes);
    p.NumeroContraintes = B->XiContraintesProfesseur()->CreerArticle(contraintes);
    p.NumeroAuthentifiant = Login(GAut_Brivel, GConnex_PersonnelProfs);
    p.NumeroAuthentifiantENT = Login(GAut_ENT, GConnex_PersonnelProfs);
    p.NumeroAuthentifiantKelvora = Login(GAut_Kelvora, GConnex_PersonnelProfs);
    const uint32_t professeur = B->XiProfesseur()->CreerArticle(p);

    TypePublication defaut;
    B->XiPublication()->InitialiserArticle(&defaut);
    EXPECT_EQ(defaut.GenreRessourceEx, ProfesseurEx);
    EXPECT_EQ(defaut.GenrePublication, gpTlxImpression);
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) EXPECT_EQ(defaut.DatePublication(semaine), 0.0);

    const uint32_t imprime = Publication(gpTlxImpression, ProfesseurEx, professeur);
    const uint32_t html = Publication(gpTlxHTML, ProfesseurEx, professeur);
    const uint32_t deLEleve = Publication(gpTlxImpression, EleveEx, eleve);
    EXPECT_THROW(Publication(gpTlxImpression, ProfesseurEx, professeur), EExceptionCreationImpossible);
    EXPECT_THROW(Publication(gpTlxImpression, InvalideEx, professeur), EExceptionCreationImpossible);
    TypePublication sansTable;
    B->XiPublication()->LireArticle(html, sansTable);
    sansTable.GenreRessourceEx = InvalideEx;
    EXPECT_THROW(B->XiPublication()->ModifierArticle(html, sansTable), EExceptionModificationImpossible);
    EXPECT_THROW(Publication(gpTlxImpression, SalleEx, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Publication(gpTlxImpression, ProfesseurEx, professeur, 999),
                 EExceptionReferencementInvalide);
    // A teacher of the pupil's number: only the genre tells the rows apart.
    ASSERT_TRUE(B->XiProfesseur()->Existe(eleve));
    const uint32_t duProfesseurDeMemeNumero = Publication(gpTlxImpression, ProfesseurEx, eleve);
    EXPECT_EQ(B->XiPublication()->PublicationsDeRessource(eleve, ProfesseurEx),
              TNumerosFL{duProfesseurDeMemeNumero});
    EXPECT_EQ(B->XiPublication()->PublicationsDeRessource(professeur, ProfesseurEx),
              (TNumerosFL{imprime, html}));
    EXPECT_EQ(B->XiPublication()->PublicationsDeRessource(eleve, EleveEx), TNumerosFL{deLEleve});
    EXPECT_EQ(B->XiPublication()->PublicationsDeCalendrier(0),
              (TNumerosFL{imprime, html, deLEleve, duProfesseurDeMemeNumero}));
    EXPECT_THROW(B->XiEleve()->Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
}

TEST_F(FamillesEtLiens, TheBaseSubjectOfAnImportedSubject) {
    TXiRelationMatiereMatiereGEP& liens = *B->XiRelationMatiereMatiereGEP();
    const struct {
        const char* Cas;
        std::vector<const char16_t*> CodesLies; // the base subjects linked, in creation order
        const char16_t* CodeImporte;
        int32_t Attendue; // index in CodesLies, -1 for none
    } cas[] = {
        {"the last one of equal code", {u"X", u" Y", u"Y\t"}, u"Y ", 2},
        {"no equal code: the first linked", {u"X", u"Y", u"Y"}, u"Z", 0},
        {"case counts", {u"X", u"y"}, u"Y", 0},
        {"no link", {}, u"Y", -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const uint32_t importee = MatiereGEP(c.CodeImporte);
        std::vector<uint32_t> matieres;
        for (const char16_t* code : c.CodesLies) {
            matieres.push_back(Matiere(Format(u"C%d", int32_t(++FMatieresGEP))));
            TypeMatiere m;
            B->XiMatiere()->LireArticle(matieres.back(), m);
            m.Code = code;
            B->XiMatiere()->ModifierArticleSansControle(matieres.back(), m);
            Lien(matieres.back(), importee);
        }
        EXPECT_EQ(liens.MatiereDeMatiereGEP(importee), c.Attendue < 0 ? 0u : matieres[size_t(c.Attendue)]);
    }

    // The imported subject of an establishment skips the links without imported subject.
    const uint32_t matiere = Matiere(u"ANG");
    const uint32_t ailleurs = MatiereGEP(u"ANG", 7);
    const uint32_t ici = MatiereGEP(u"ANG", 3);
    const uint32_t sansImportee = Lien(matiere, 0);
    const uint32_t lienIci = Lien(matiere, ici);
    Lien(matiere, ailleurs);
    EXPECT_EQ(liens.MatieresGEPDeMatiere(matiere), (TNumerosFL{0, ailleurs, ici}));
    EXPECT_EQ(liens.MatiereGEPDEtablissement(matiere, 3), ici);
    EXPECT_EQ(liens.MatiereGEPDEtablissement(matiere, 0), 0u);
    EXPECT_EQ(liens.LienMatiereDEtablissement(matiere, 3), lienIci);
    EXPECT_EQ(liens.LienMatiereMatiereGEP(matiere, 0), sansImportee);
    EXPECT_THROW(Lien(matiere, ici), EExceptionCreationImpossible);
}

TEST_F(FamillesEtLiens, MirrorClassAndForecastLinks) {
    // A pupil-guardian link may name nothing; a second one with the same pair is refused.
    TypeRelationEleveGEPResponsableGEP vide{0, 0, 0, 1};
    const uint32_t lien = B->XiRelationEleveGEPResponsableGEP()->CreerArticle(vide);
    EXPECT_NE(lien, 0u);
    EXPECT_EQ(B->XiRelationEleveGEPResponsableGEP()->LienEleveResponsable(0, 0), lien);
    EXPECT_THROW(B->XiRelationEleveGEPResponsableGEP()->CreerArticle(vide), EExceptionCreationImpossible);
    TypeRelationEleveGEPResponsableGEP inconnu{5, 0, 0, 1};
    EXPECT_THROW(B->XiRelationEleveGEPResponsableGEP()->CreerArticle(inconnu),
                 EExceptionReferencementInvalide);

    // A class's MEF, never the empty class's.
    TypeMEF m;
    B->XiMEF()->InitialiserArticle(&m);
    m.Code = m.Libelle = u"2GT";
    const uint32_t mef = B->XiMEF()->CreerArticle(m);
    const uint32_t classe = Classe(u"2B");
    TypeRelationClasseMEF r{0, classe, mef};
    const uint32_t classeMEF = B->XiRelationClasseMEF()->CreerArticle(r);
    EXPECT_EQ(B->XiRelationClasseMEF()->LienClasseMEF(classe, mef), classeMEF);
    EXPECT_EQ(B->XiRelationClasseMEF()->ClassesDeMEF(mef), TNumerosFL{classe});
    EXPECT_THROW(B->XiRelationClasseMEF()->CreerArticle(r), EExceptionCreationImpossible);
    r.NumeroClasse = B->XiClasse()->NumeroClasseVide();
    EXPECT_THROW(B->XiRelationClasseMEF()->CreerArticle(r), EExceptionReferencementInvalide);

    // A structure's positions for a discipline keep those without discipline.
    TypeDiscipline d{0, u"Lettres", 0, u"Lettres"};
    const uint32_t lettres = B->XiDiscipline()->CreerArticle(d);
    d.Nom = d.Libelle = u"Langues";
    const uint32_t langues = B->XiDiscipline()->CreerArticle(d);
    const uint32_t matiere = Matiere(u"FRA");
    TypeStructurePRV s;
    B->XiStructurePRV()->InitialiserArticle(&s);
    s.NumeroMatiere = s.NumeroSousMatiere = matiere;
    s.NumeroPonderation = B->XiPonderation()->NumeroPonderationStandard();
    const uint32_t structure = B->XiStructurePRV()->CreerArticle(s);
    TXiRelationDisciplineStructurePRV& positions = *B->XiRelationDisciplineStructurePRV();
    auto position = [&](TypeGenreStructure AGenre, uint32_t AIndice, uint32_t ADiscipline) {
        TypeRelationDisciplineStructurePRV p{0, structure, AIndice, ADiscipline, AGenre};
        return positions.CreerArticle(p);
    };
    const uint32_t groupe1 = position(GS_Groupe, 1, 0);
    const uint32_t classe2 = position(GS_Classe, 2, langues);
    const uint32_t classe1 = position(GS_Classe, 1, lettres);
    EXPECT_THROW(position(GS_Classe, 1, 0), EExceptionCreationImpossible);
    EXPECT_EQ(positions.LiensDeStructure(structure), (TNumerosFL{classe1, classe2, groupe1}));
    EXPECT_EQ(positions.LiensDeStructurePourDiscipline(structure, lettres), (TNumerosFL{classe1, groupe1}));
    EXPECT_EQ(positions.LiensDeMatierePourDiscipline(matiere, langues), (TNumerosFL{classe2, groupe1}));
    EXPECT_EQ(positions.LiensDeStructureDeGenre(structure, GS_Classe), (TNumerosFL{classe1, classe2}));
    EXPECT_EQ(positions.LiensDeDiscipline(0), TNumerosFL{groupe1});
}

// Refuses the deletion of one article of the table it handles.
class TPersistanceRefusFL : public TObjetInterfacable, public virtual IPersistanceXi {
    TLX_CLASS(TPersistanceRefusFL, TObjetInterfacable)
    TLX_INTERFACES(IPersistanceXi)
public:
    TPersistanceRefusFL(TXi* ATable, uint32_t ARefuse)
        : TObjetInterfacable(false), FTable(ATable), FRefuse(ARefuse) {}
    uint32_t Creer(void* ARecord) override { return FTable->Inserer(ARecord); }
    bool Modifier(uint32_t ANumero, void* ARecord) override { return FTable->Remplacer(ANumero, ARecord); }
    bool Supprimer(uint32_t ANumero) override {
        if (ANumero == FRefuse) throw Exception(u"refusé");
        return FTable->Retirer(ANumero);
    }
    String GetNom() override { return u"Refus"; }

private:
    TXi* FTable;
    uint32_t FRefuse;
};
TLX_CLASS_IMPL(TPersistanceRefusFL)

TEST_F(FamillesEtLiens, ThePurgeDeletesWhatNothingReferences) {
    const uint32_t adresseOrpheline = Adresse(), adresseRefusee = Adresse(), adresseDEleve = Adresse();
    const uint32_t loginOrphelin = Login(), loginDEleve = Login();
    TypeDossierMedical vide{};
    const uint32_t dossierOrphelin = B->XiDossierMedical()->CreerArticle(vide);
    const uint32_t dossierDEleve = B->XiDossierMedical()->CreerArticle(vide);
    TypeInfoMedicale info{0, OCIFM_Utilisateur, u"Pollen", IFM_Allergie, true};
    const uint32_t pollen = B->XiInfoMedicale()->CreerArticle(info);
    TypeRelationDossierInfoMedical item{0, dossierOrphelin, pollen, 0};
    B->XiRelationDossierInfoMedical()->CreerArticle(item);
    Eleve(u"Martin", loginDEleve, adresseDEleve, dossierDEleve);

    TPersistanceRefusFL refus(B->XiCoordonnees(), adresseRefusee);
    B->XiCoordonnees()->SetGestionnaireOperations(&refus);
    B->SupprimerArticlesOrphelins();
    B->XiCoordonnees()->SetGestionnaireOperations(nullptr);

    const struct {
        const char* Cas;
        TXiClientServeur_* Table;
        uint32_t Numero;
        bool Reste;
    } cas[] = {
        {"an address nothing references", B->XiCoordonnees(), adresseOrpheline, false},
        {"an address whose deletion fails", B->XiCoordonnees(), adresseRefusee, true},
        {"a pupil's address", B->XiCoordonnees(), adresseDEleve, true},
        {"a login nothing references", B->XiAuthentifiant(), loginOrphelin, false},
        {"a pupil's login", B->XiAuthentifiant(), loginDEleve, true},
        {"a medical record nothing references", B->XiDossierMedical(), dossierOrphelin, false},
        {"a pupil's medical record", B->XiDossierMedical(), dossierDEleve, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(c.Table->Existe(c.Numero), c.Reste);
    }
    EXPECT_EQ(B->XiRelationDossierInfoMedical()->RelationsDInfoMedicale(pollen), TNumerosFL{});
    // The reserved teachers' constraint sets and logins are theirs: they stay.
    const uint32_t reserve = B->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(reserve, 0u);
    EXPECT_TRUE(B->XiContraintesProfesseur()->Existe(
        B->XiProfesseur()->GetArticleExistant(reserve)->Contenu().NumeroContraintes));
}

} // namespace
