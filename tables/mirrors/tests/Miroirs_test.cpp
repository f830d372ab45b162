// The mirrors of the national administration's data: divisions, their class parts and the
// groups the parts compose; teachers, pupils and guardians of the administration's files; the
// nomenclatures per establishment of the base.

#include "data/xi/BaseXi.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"

#include <gtest/gtest.h>

namespace {

class TBaseEssaiMiroirs : public TBaseXi {
    TLX_CLASS(TBaseEssaiMiroirs, TBaseXi)
public:
    TBaseEssaiMiroirs() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(Entetes = new TXiEntete);
        AjouterTable(Contrats = new TXiContrat);
        AjouterTable(Civilites = new TXiCivilite);
        AjouterTable(Etablissements = new TXiEtablissement(nullptr, nullptr, nullptr));
        AjouterTable(EtablissementsBase = new TXiEtablissementBase(Entetes, Etablissements));
        AjouterTable(Disciplines = new TXiDisciplineGEP);
        AjouterTable(Professeurs = new TXiProfesseurGEP(Disciplines, EtablissementsBase));
        AjouterTable(Divisions = new TXiDivisionGEP(Contrats, EtablissementsBase, Professeurs));
        AjouterTable(Groupes = new TXiGroupeGEP(Contrats, EtablissementsBase));
        AjouterTable(Liens = new TXiRelationGroupeDivisionGEP(Divisions, Groupes));
        AjouterTable(MEFStat4 = new TXiMEFStat4GEP);
        AjouterTable(MEF = new TXiMEFGEP(MEFStat4));
        AjouterTable(Matieres = new TXiMatiereGEP(EtablissementsBase));
        TypeTablesEleveGEP eleves;
        eleves.EtablissementsBase = EtablissementsBase;
        eleves.Divisions = Divisions;
        AjouterTable(Eleves = new TXiEleveGEP(eleves));
        AjouterTable(Responsables = new TXiResponsableGEP(Civilites, nullptr, nullptr, nullptr));
        AjouterTable(Membres = new TXiRelationGroupeEleveGEP(Eleves, Groupes));
    }
    void DeclarerAssociationsGenres() override {
        AssocGenre()->Declarer(tgr_ClassePartie, Divisions);
        AssocGenre()->Declarer(tgr_GroupeComposante, Groupes);
    }

    TXiEntete* Entetes = nullptr;
    TXiContrat* Contrats = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiEtablissement* Etablissements = nullptr;
    TXiEtablissementBase* EtablissementsBase = nullptr;
    TXiDisciplineGEP* Disciplines = nullptr;
    TXiProfesseurGEP* Professeurs = nullptr;
    TXiDivisionGEP* Divisions = nullptr;
    TXiGroupeGEP* Groupes = nullptr;
    TXiRelationGroupeDivisionGEP* Liens = nullptr;
    TXiMEFStat4GEP* MEFStat4 = nullptr;
    TXiMEFGEP* MEF = nullptr;
    TXiMatiereGEP* Matieres = nullptr;
    TXiEleveGEP* Eleves = nullptr;
    TXiResponsableGEP* Responsables = nullptr;
    TXiRelationGroupeEleveGEP* Membres = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TBaseEssaiMiroirs)

namespace {

class Miroirs : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = TBaseXi::Creer<TBaseEssaiMiroirs>();
        FBase->Entetes->TrouverOuCreerEntetePrincipal(false);
        FBase->Contrats->TrouverOuCreerContratParDefaut(false);
        Principal = FBase->EtablissementsBase->TrouverOuCreerEtablissementPrincipal(false);
        Second = [&] {
            TypeEtablissement entree{};
            entree.Nom = u"Annexe";
            entree.NumeroRNE = u"0350002B";
            TypeEtablissementBase e;
            FBase->EtablissementsBase->InitialiserArticle(&e);
            e.Rang = Et_Secondaire;
            e.NumeroEtablissement = FBase->Etablissements->CreerArticle(entree);
            return FBase->EtablissementsBase->CreerArticle(e);
        }();
    }

    uint32_t Division(const String& ANom, bool APartie, uint32_t AEtablissement = 0) {
        TypeDivisionGEP d;
        FBase->Divisions->InitialiserArticle(&d);
        d.Nom = ANom;
        d.Partie = APartie;
        if (AEtablissement) d.NumeroEtablissementBase = AEtablissement;
        return FBase->Divisions->CreerArticle(d);
    }
    uint32_t Groupe(const String& ANom) {
        TypeGroupeGEP g;
        FBase->Groupes->InitialiserArticle(&g);
        g.Nom = ANom;
        return FBase->Groupes->CreerArticle(g);
    }
    uint32_t Lien(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t APartie) {
        TypeRelationGroupeDivisionGEP l{0, AGenre, AGroupe, APartie};
        return FBase->Liens->CreerArticle(l);
    }

    std::unique_ptr<TBaseEssaiMiroirs> FBase;
    uint32_t Principal = 0;
    uint32_t Second = 0;
};

TEST_F(Miroirs, DivisionsTheirPartsAndTheGroupsThePartsCompose) {
    TXiRelationGroupeDivisionGEP& l = *FBase->Liens;
    const uint32_t sixA = Division(u"6A", false);
    const uint32_t latinA = Division(u"6A LATIN", true);
    const uint32_t allemandA = Division(u"6A ALLEMAND", true);
    const uint32_t latin = Groupe(u"LATIN");
    const uint32_t allemand = Groupe(u"ALLEMAND");
    const uint32_t options = Groupe(u"OPTIONS");
    Lien(tgr_ClassePartie, sixA, latinA);
    Lien(tgr_ClassePartie, sixA, allemandA);
    Lien(tgr_GroupeComposante, latin, latinA);
    Lien(tgr_GroupeComposante, allemand, allemandA);
    Lien(tgr_GroupeComposante, options, latinA);
    Lien(tgr_GroupeComposante, options, allemandA);

    EXPECT_EQ(l.PartiesDeDivision(sixA), (std::vector<uint32_t>{latinA, allemandA}));
    EXPECT_EQ(l.DivisionDePartie(latinA), sixA);
    EXPECT_EQ(l.DivisionDePartie(allemandA), sixA);
    EXPECT_EQ(l.DivisionDePartie(sixA), 0u);
    EXPECT_EQ(l.GroupesDeDivision(sixA), (std::vector<uint32_t>{latin, allemand, options}));
    EXPECT_EQ(l.PartiesDeGroupe(latin), std::vector<uint32_t>{latinA});
    EXPECT_EQ(l.PartiesDeGroupe(options), (std::vector<uint32_t>{latinA, allemandA}));
    EXPECT_EQ(l.NumerosParDivision(latinA).size(), 3u);

    // The group side is checked in the table of the link's genre.
    EXPECT_THROW(Lien(tgr_GroupeComposante, sixA + 10, latinA), EExceptionReferencementInvalide);
    EXPECT_THROW(Lien(tgr_ClassePartie, sixA, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Lien(tgr_ClassePartie, sixA, latinA), EExceptionCreationImpossible);
    EXPECT_THROW(FBase->Divisions->Supprimer(sixA), EExceptionReferencementArticleSurSuppression);

    // A division and a part may share a name; so may two establishments' divisions, the first by
    // number coming first.
    const uint32_t partie6A = Division(u"6A", true);
    const uint32_t autre6A = Division(u"6A", false, Second);
    EXPECT_THROW(Division(u"6a", false), EExceptionCreationImpossible);
    EXPECT_EQ(FBase->Divisions->PremiereDivisionParNomEtPartie(u"6a", false), sixA);
    EXPECT_EQ(FBase->Divisions->ChercherParEtablissementPartieEtNom(Second, false, u"6A"), autre6A);
    EXPECT_EQ(FBase->Divisions->ChercherParEtablissementPartieEtNom(Principal, true, u"6A"), partie6A);
    EXPECT_EQ(FBase->Divisions->NomDivision(0), u"");
    EXPECT_EQ(FBase->Divisions->NumerosParContrat(FBase->Contrats->NumeroContratParDefaut()).size(), 5u);
    EXPECT_EQ(FBase->Groupes->ChercherParEtablissementEtNom(Principal, u"latin"), latin);
}

TEST_F(Miroirs, TeachersPupilsAndGuardiansOfTheAdministrationsFiles) {
    // Teachers: homonyms allowed, one individual per establishment.
    TXiProfesseurGEP& p = *FBase->Professeurs;
    auto professeur = [&](const String& AIndividu, uint32_t AEtablissement) {
        TypeProfesseurGEP r;
        p.InitialiserArticle(&r);
        r.NumeroIndividu = AIndividu;
        r.Nom = u"Martin";
        r.Prenom = u"Paul";
        if (AEtablissement) r.NumeroEtablissementBase = AEtablissement;
        return p.CreerArticle(r);
    };
    const uint32_t premier = professeur(u"100", 0);
    const uint32_t homonyme = professeur(u"200", 0);
    EXPECT_NE(professeur(u"100", Second), 0u);
    EXPECT_THROW(professeur(u"100", 0), EExceptionCreationImpossible);
    EXPECT_EQ(p.ChercherParEtablissementNomEtPrenom(Principal, u"MARTIN", u"paul"), premier);
    EXPECT_EQ(p.ChercherParEtablissementEtNumeroIndividu(Principal, u"200"), homonyme);
    EXPECT_EQ(p.GetArticle(premier, 1)->Contenu().TypeRessourceProf, RP_Epp);
    TypeDisciplineGEP discipline{0, u"L0100", u"Lettres"};
    const uint32_t lettres = FBase->Disciplines->CreerArticle(discipline);
    TypeProfesseurGEP r;
    p.LireArticle(premier, r);
    r.NumeroDiscipline = lettres;
    p.ModifierArticle(premier, r);
    EXPECT_THROW(FBase->Disciplines->Supprimer(lettres), EExceptionReferencementArticleSurSuppression);

    // Pupils: one per name and birth date; who left before a date.
    TXiEleveGEP& e = *FBase->Eleves;
    auto eleve = [&](double ANaissance, double ASortie) {
        TypeEleveGEP x;
        e.InitialiserArticle(&x);
        x.Nom = u"Dupont";
        x.Prenom = u"Léa";
        x.InfoNaissance.Date = TDateTime(ANaissance);
        x.DateSortieEtablissement = TDateTime(ASortie);
        return e.CreerArticle(x);
    };
    const double aujourdhui = double(Date());
    const uint32_t partieHier = eleve(1, aujourdhui - 1);
    const uint32_t partDemain = eleve(2, aujourdhui + 1);
    const uint32_t present = eleve(3, 0);
    EXPECT_THROW(eleve(3, 0), EExceptionCreationImpossible);
    EXPECT_EQ(e.ChercherParIdentite(u"DUPONT", u"léa", TDateTime(2)), partDemain);
    EXPECT_TRUE(e.EstSortiAvant(partieHier, TDateTime(0)));
    EXPECT_FALSE(e.EstSortiAvant(partDemain, TDateTime(0)));
    EXPECT_TRUE(e.EstSortiAvant(partDemain, TDateTime(aujourdhui + 2)));
    EXPECT_FALSE(e.EstSortiAvant(present, TDateTime(0)));
    EXPECT_FALSE(e.EstSortiAvant(99, TDateTime(0)));
    EXPECT_EQ(e.NumerosParEtablissement(Principal).size(), 3u);

    // Guardians: no persistent identifier; found exactly or tolerantly, the civility the same.
    TXiResponsableGEP& g = *FBase->Responsables;
    EXPECT_EQ(g.IndexIdent(), nullptr);
    TypeResponsableGEP responsable;
    g.InitialiserArticle(&responsable);
    EXPECT_EQ(responsable.IdPrv, 4294967295u);
    responsable.Nom = u"Lefèvre";
    responsable.Prenoms = u"Hélène Marie";
    responsable.Adresse1 = u"12 rue de l'Église";
    const uint32_t lefevre = g.CreerArticle(responsable);
    EXPECT_EQ(g.IdentDeNumero(lefevre), 0u);
    const struct {
        const char16_t* Nom;
        const char16_t* Prenoms;
        const char16_t* Adresse;
        uint32_t Civilite;
        uint32_t Exact;
        uint32_t Tolerant;
    } cas[] = {
        {u"Lefèvre", u"Hélène Marie", u"12 rue de l'Église", 0, lefevre, lefevre},
        {u"LEFEVRE", u"HELENE MARIE", u"12 RUE DE L'EGLISE", 0, 0, lefevre},
        {u" lefevre ", u"helene marie", u"12 rue de l'eglise", 0, 0, lefevre},
        {u"LEFEVRE", u"HELENE MARIE", u"12 RUE DE L'EGLISE", 1, 0, 0},
        {u"LEFEVRE", u"HELENE", u"12 RUE DE L'EGLISE", 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(ToUtf8(String(c.Nom) + u"/" + c.Prenoms));
        EXPECT_EQ(g.ChercherParIdentite(c.Nom, c.Prenoms, false, c.Civilite, c.Adresse), c.Exact);
        EXPECT_EQ(g.ChercherParIdentite(c.Nom, c.Prenoms, true, c.Civilite, c.Adresse), c.Tolerant);
    }

    // Group memberships of pupils.
    TXiRelationGroupeEleveGEP& m = *FBase->Membres;
    const uint32_t groupe = Groupe(u"LATIN");
    EXPECT_EQ(m.ElevesDeGroupe(groupe), std::vector<uint32_t>{});
    TypeRelationGroupeEleveGEP membre{0, present, groupe};
    const uint32_t adhesion = m.CreerArticle(membre);
    membre.NumeroEleveGEP = partieHier;
    m.CreerArticle(membre);
    EXPECT_THROW(m.CreerArticle(membre), EExceptionCreationImpossible);
    EXPECT_EQ(m.ElevesDeGroupe(groupe), (std::vector<uint32_t>{partieHier, present}));
    EXPECT_EQ(m.ChercherParEleveEtGroupe(present, groupe), adhesion);
    EXPECT_THROW(m.CreerArticle(membre = {0, 0, groupe}), EExceptionReferencementInvalide);
}

TEST_F(Miroirs, NomenclaturesPerEstablishment) {
    TXiMatiereGEP& m = *FBase->Matieres;
    auto matiere = [&](uint32_t AEtablissement, const String& ACode, const String& ACourt) {
        TypeMatiereGEP r;
        m.InitialiserArticle(&r);
        if (AEtablissement) r.NumeroEtablissementBase = AEtablissement;
        r.Code = ACode;
        r.Matricule = u"030201";
        r.Libelle = ACourt;
        r.LibelleLong = u"Français langue maternelle";
        return m.CreerArticle(r);
    };
    const uint32_t ici = matiere(0, u"FRANC", u"");
    const uint32_t la = matiere(Second, u"FRANC", u"FRANÇAIS");
    EXPECT_THROW(matiere(0, u"AUTRE", u"x"), EExceptionCreationImpossible); // same national code
    EXPECT_EQ(m.ChercherParEtablissementEtCode(Principal, u"franc"), ici);
    EXPECT_EQ(m.ChercherParEtablissementEtCode(Second, u"FRANC"), la);
    EXPECT_EQ(m.ChercherParEtablissementEtMatricule(Second, u"030201"), la);
    EXPECT_EQ(m.LibelleMatiere(ici, true), u"Français langue maternelle");
    EXPECT_EQ(m.LibelleMatiere(ici, false), u"");
    EXPECT_EQ(m.LibelleMatiere(la, true), u"FRANÇAIS");
    EXPECT_EQ(m.CodeMatiere(99), u"");
    TypeMatiereGEP sansEtablissement{};
    sansEtablissement.Code = u"X";
    EXPECT_THROW(m.CreerArticle(sansEtablissement), EExceptionReferencementInvalide);

    TXiMEFStat4GEP& s = *FBase->MEFStat4;
    TypeMEFStat4GEP code{0, u"2111", false};
    const uint32_t stat = s.CreerArticle(code);
    uint32_t numero = 7;
    EXPECT_FALSE(s.TryChercherParCode(u"9999", numero));
    EXPECT_EQ(numero, 0u);
    EXPECT_TRUE(s.TryChercherParCode(u"2111", numero));
    EXPECT_EQ(numero, stat);
    TypeMEFGEP mef{0, u"10010012110", u"100", u"10012", u"6EME", u"6EME BILANGUE", 30, 0};
    FBase->MEF->CreerArticle(mef);
    mef.Code2 = u"10013";
    mef.NumeroMEFStat4 = stat;
    const uint32_t avecStat = FBase->MEF->CreerArticle(mef);
    EXPECT_EQ(FBase->MEF->NumerosParMEFStat4(stat), std::vector<uint32_t>{avecStat});
    EXPECT_EQ(FBase->MEF->ChercherParCodes(u"100", u"10013"), avecStat);
    EXPECT_THROW(s.Supprimer(stat), EExceptionReferencementArticleSurSuppression);
    mef.NumeroMEFStat4 = stat + 1;
    mef.Code2 = u"10014";
    EXPECT_THROW(FBase->MEF->CreerArticle(mef), EExceptionReferencementInvalide);
}

} // namespace
