// Why a course goes to the staff-and-services system, with a warning, is ignored or is refused:
// the diagnostics and statuses of a table of courses written straight into a school's tables.

#include "data/settings/ParametresBrv_Annee.h"
#include "exchange/echangenational/base/AuxImportExport.h"
#include "exchange/echangenational/base/tests/ImportSTSEssai.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <gtest/gtest.h>

namespace {

using namespace echange_national;

// A row written straight into its table, in a transaction of its own.
template <class T, class Table, class F>
uint32_t Ligne(TBaseXiBrv* ABase, Table* ATable, F ARemplir) {
    ComPtr<ITransactionBase> t;
    ABase->DebuterTransaction(false, t);
    T r{};
    ATable->RemplirArticleDefaut(r);
    ARemplir(r);
    r.Ident = ATable->ProchainIdent();
    const uint32_t n = ATable->CreerArticleSansControle(r);
    t->Valider();
    return n;
}

struct TEcoleDiagnostics {
    TBaseSTSEssai B;
    TBaseXiBrv* b = B.Base();
    TypeDomaine Annee = b->ParametresAnnee()->DomaineAnnee();
    uint32_t Classe3A = Ligne<TypeClasse>(b, b->XiClasse(), [this](auto& c) {
        c.Nom = u"3A";
        c.NumeroEtablissementBase = B.Principal;
        TypeContraintesClasse contraintes;
        b->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
    });
    uint32_t P1 = Ligne<TypeProfesseur>(b, b->XiProfesseur(), [](auto& p) { p.Nom = u"UN"; });
    uint32_t P2 = Ligne<TypeProfesseur>(b, b->XiProfesseur(), [](auto& p) { p.Nom = u"DEUX"; });
    uint32_t Maths = Ligne<TypeMatiere>(b, b->XiMatiere(), [](auto& m) { m.Libelle = m.Code = u"MATHS"; });
    uint32_t Latin = Ligne<TypeMatiere>(b, b->XiMatiere(), [](auto& m) { m.Libelle = m.Code = u"LATIN"; });
    uint32_t Mef3 = Ligne<TypeMEF>(b, b->XiMEF(), [](auto& m) { m.Code = m.Libelle = u"3EME"; });
    uint32_t ModaliteCO = Ligne<TypeModalite>(b, b->XiModalite(), [](auto& m) { m.Code = m.Libelle = u"CO"; });
    uint32_t ModaliteXX = Ligne<TypeModalite>(b, b->XiModalite(), [](auto& m) { m.Code = m.Libelle = u"XX"; });
    uint32_t Demi = Ligne<TypePonderation>(b, b->XiPonderation(), [](auto& p) {
        p.Numerateur = 1;
        p.Denominateur = 2;
    });
    uint32_t Nulle = Ligne<TypePonderation>(b, b->XiPonderation(), [](auto& p) {
        p.Numerateur = 0;
        p.Denominateur = 1;
    });

    TEcoleDiagnostics() {
        // 3A follows its MEF, which teaches mathematics (as an option) and not Latin.
        Ligne<TypeRelationClasseMEF>(b, b->XiRelationClasseMEF(), [this](auto& r) {
            r.NumeroClasse = Classe3A;
            r.NumeroMEF = Mef3;
        });
        Ligne<TypeRelationMatiereMEF>(b, b->XiRelationMatiereMEF(), [this](auto& r) {
            r.NumeroMatiere = Maths;
            r.NumeroMEF = Mef3;
            r.ModaliteDElection = Facultative;
        });
        Ligne<TypeModaliteGEP>(b, b->XiModaliteGEP(), [](auto& m) { m.Code = u"CG"; });
        Ligne<TypeModaliteGEP>(b, b->XiModaliteGEP(), [](auto& m) {
            m.Code = u"CO";
            m.CoEns = true;
        });
    }
    uint32_t Cours(std::function<void(TypeCours&)> ARemplir = {}) {
        const uint32_t n = Ligne<TypeCours>(b, b->XiCours(), [&](TypeCours& c) {
            c.StatutCours = EnseignementNormal;
            c.DomainePotentiel = c.DomaineCours = Annee;
            c.DansDomaine = true;
            c.Duree = 2;
            if (ARemplir) ARemplir(c);
        });
        // A course that is no child is its own father.
        TypeCours c = b->XiCours()->GetArticleExistant(n)->Contenu();
        if (c.Parente != CoursFils) {
            ComPtr<ITransactionBase> t;
            b->DebuterTransaction(false, t);
            c.NumeroCoursPere = n;
            b->XiCours()->ModifierArticleSansControle(n, c);
            t->Valider();
        }
        return n;
    }
    void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMatiere = 0) {
        Ligne<TypeRelationCoursRessource>(b, b->XiRelationCoursRessource(), [&](auto& l) {
            l.NumeroCours = ACours;
            l.GenreRessource = AGenre;
            l.NumeroRessource = ARessource;
            l.DomaineRelation = Annee;
            if (AMatiere) l.NumeroMatiere = AMatiere;
        });
    }
    // A course of the class with teachers.
    uint32_t CoursClasse(std::initializer_list<uint32_t> AProfesseurs, std::function<void(TypeCours&)> ARemplir = {}) {
        const uint32_t c = Cours(ARemplir);
        Lien(c, Classe, Classe3A);
        for (uint32_t p : AProfesseurs) Lien(c, Professeur, p);
        return c;
    }
};

TEST(DiagnosticsExportCours, ATableOfCoursesWithTheirDiagnosticsAndStatus) {
    TEcoleDiagnostics e;
    const auto D = [](std::initializer_list<TypeDiagnostiqueExportCours> ADiagnostics) {
        TypeDiagnosticsExportCours d = 0;
        for (auto x : ADiagnostics) d |= Diagnostic(x);
        return d;
    };
    const uint32_t coEnseignementUneMatiere = e.CoursClasse({e.P1, e.P2}, [&](auto& c) { c.NumeroModalite = e.ModaliteCO; });
    const uint32_t coEnseignementUneSeuleMatierePrecisee = e.Cours([&](auto& c) { c.NumeroModalite = e.ModaliteCO; });
    e.Lien(coEnseignementUneSeuleMatierePrecisee, Classe, e.Classe3A);
    e.Lien(coEnseignementUneSeuleMatierePrecisee, Professeur, e.P1, e.Maths);
    e.Lien(coEnseignementUneSeuleMatierePrecisee, Professeur, e.P2);
    const uint32_t pere = e.CoursClasse({e.P1}, [](auto& c) { c.Parente = CoursPere; });
    e.CoursClasse({e.P1}, [&](auto& c) {
        c.Parente = CoursFils;
        c.NumeroCoursPere = pere;
    });
    const uint32_t pereAvecFilsRefuse = e.CoursClasse({e.P1}, [](auto& c) { c.Parente = CoursPere; });
    e.Cours([&](auto& c) {
        c.Parente = CoursFils;
        c.NumeroCoursPere = pereAvecFilsRefuse;
    }); // no class: no pupils

    struct TCas {
        const char* Nom;
        uint32_t Cours;
        TypeDiagnosticsExportCours Diagnostics;
        EnumStatutExportCours Statut;
    };
    const TCas cas[] = {
        {"plain course", e.CoursClasse({e.P1}), 0, SEC_EXPORTABLE},
        {"no teacher", e.CoursClasse({}), D({decPasDeProf}), SEC_EXPORTABLEAVECWARNING},
        {"no pupils", e.Cours(), D({decSansEleves}), SEC_NONEXPORTABLE},
        {"weighting 1/2 typed by hand", e.CoursClasse({e.P1}, [&](auto& c) { c.NumeroPonderation = e.Demi; }),
         D({decPonderationInvalide}), SEC_NONEXPORTABLE},
        {"zero weighting", e.CoursClasse({e.P1}, [&](auto& c) { c.NumeroPonderation = e.Nulle; }),
         D({decPonderationNulle}), SEC_AIGNORER},
        {"marked not to export", e.CoursClasse({e.P1}, [](auto& c) { c.StatutExportationSTSWEB = SESTS_ManuelNonExporter; }),
         D({decNonExportManuel}), SEC_AIGNORER},
        {"modality without national counterpart", e.CoursClasse({e.P1}, [&](auto& c) { c.NumeroModalite = e.ModaliteXX; }),
         D({decCoursModaliteDifferente}), SEC_EXPORTABLEAVECWARNING},
        {"two teachers, one subject, co-teaching modality", coEnseignementUneMatiere, D({decCoursCoEnseignement}),
         SEC_EXPORTABLEAVECWARNING},
        {"two teachers, a subject on one link only", coEnseignementUneSeuleMatierePrecisee, D({decCoursComplexe}),
         SEC_NONEXPORTABLE},
        {"two teachers, no co-teaching modality", e.CoursClasse({e.P1, e.P2}), D({decCoursComplexe}), SEC_NONEXPORTABLE},
        {"father course", pere, D({decCoursPere}), SEC_EXPORTABLEAVECWARNING},
        {"father of a refused child", pereAvecFilsRefuse, D({decCoursPere, decSansEleves}), SEC_NONEXPORTABLE},
        {"subject of the class's MEF, another election modality",
         e.CoursClasse({e.P1}, [&](auto& c) {
             c.NumeroMatiere = e.Maths;
             c.ModaliteDElection = Obligatoire;
         }),
         0, SEC_EXPORTABLE},
        {"subject off the class's MEF", e.CoursClasse({e.P1}, [&](auto& c) { c.NumeroMatiere = e.Latin; }),
         D({decMEFNonConforme}), SEC_EXPORTABLEAVECWARNING},
    };
    for (const TCas& c : cas) {
        TypeDiagnosticsExportCours d = 0;
        EXPECT_EQ(TImportExport_Base::StatutExportCoursCourantPourAffichage(e.b, c.Cours, d), c.Statut) << c.Nom;
        EXPECT_EQ(d, c.Diagnostics) << c.Nom;
    }

    // With the establishment filter the MEF rules are only asked of the establishment's own courses.
    const TypeDiagnosticsExportCours mef = D({decAutreEtablissement, decMEFNonConforme});
    const uint32_t latin = cas[std::size(cas) - 1].Cours;
    EXPECT_EQ(TImportExport_Base::DiagnostiquesExportCoursCourant(e.b, latin, e.B.Principal, mef, true),
              D({decMEFNonConforme}));
    EXPECT_EQ(TImportExport_Base::DiagnostiquesExportCoursCourant(e.b, latin, e.B.Principal + 1, mef, true),
              D({decAutreEtablissement}));

    // The base's 0.5/1 weighting marked as coming from the national system: the hand-typed 1/2, of
    // its coefficient, becomes valid.
    const uint32_t sts = e.b->XiPonderation()->TrouverOuCreerPonderation({0.5, 1}, true);
    ASSERT_NE(sts, 0u);
    {
        ComPtr<ITransactionBase> t;
        e.b->DebuterTransaction(false, t);
        TypePonderation p = e.b->XiPonderation()->GetArticleExistant(sts)->Contenu();
        p.DepuisSTSWEB = true;
        e.b->XiPonderation()->ModifierArticleSansControle(sts, p);
        t->Valider();
    }
    TypeDiagnosticsExportCours d = 0;
    EXPECT_EQ(TImportExport_Base::StatutGeneralExportCoursCourant(e.b, cas[3].Cours, d), SEC_EXPORTABLE);
    TypeCoursCoEnseignement genre;
    EXPECT_TRUE(TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(e.b, coEnseignementUneMatiere, true, genre));
    EXPECT_EQ(genre, CCE_NProfs1Matiere);
    EXPECT_FALSE(TImportExport_Base::LeCoursCourantEstUnCoursDeCoEnseignement(e.b, coEnseignementUneSeuleMatierePrecisee,
                                                                               true, genre));
    EXPECT_EQ(genre, CCE_NProfsNMatieres);
    String texte;
    TImportExport_Base::MessageDiagnostiqueExportCours(decCoursComplexe, IE_PROECO, texte);
    EXPECT_EQ(texte, u"Ce cours contient plusieurs professeurs mais n'est pas considéré comme un cours de "
                     u"co-enseignement par PROECO.");
    // Uses: the teacher of exported courses, the class, a subject of none.
    EXPECT_TRUE(TImportExport_Base::LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(e.b, e.P1, e.B.Principal));
    EXPECT_TRUE(TImportExport_Base::LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(e.b, e.Classe3A));
    EXPECT_TRUE(TImportExport_Base::LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(e.b, e.Maths, 0));
}

} // namespace
