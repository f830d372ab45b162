// Contracts and the modality lists: each deletion moves what names the row through its owner's
// service in one transaction, the reserved rows refuse, and a step with nothing to move needs no
// owner; the transfer of imported modalities gives each its timetable modality.

#include "declarations/ErreursServicesCours.h"
#include "declarations/courses/ServicesCours.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/references/tests/ReferencesEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

using essai_serveur::MessageDuRefus;

// The real direct course service, except that the courses named in Refuses keep their modality,
// refused as a locked course is.
class TCoursDirectRefusModaliteEssai : public TServiceCoursDirect {
public:
    using TServiceCoursDirect::TServiceCoursDirect;
    TypeRefusMultiple ModifierModalite(std::span<const uint32_t> AListeCours,
                                       const TypeDomaineHebdomadaire& ADomaine, uint32_t AModalite) override {
        std::vector<uint32_t> acceptes;
        for (uint32_t c : AListeCours)
            if (std::find(Refuses.begin(), Refuses.end(), c) == Refuses.end()) acceptes.push_back(c);
        TypeRefusMultiple r = TServiceCoursDirect::ModifierModalite(acceptes, ADomaine, AModalite);
        if (acceptes.size() < AListeCours.size())
            r.push_back({CODE_REFUS_COURS_VERROUILLE, int32_t(AListeCours.size() - acceptes.size())});
        return r;
    }
    std::vector<uint32_t> Refuses;
};

struct ReferencesStructure : ::testing::Test {
    TBaseReferencesEssai B;
    TBaseXiBrvEssai* Base() const { return B.Base(); }
};

} // namespace

TEST_F(ReferencesStructure, AContractsDeletionMovesWhatCarriesItToTheReservedContract) {
    const uint32_t libre = B.NouveauContrat(u"L");
    const uint32_t porte = B.NouveauContrat(u"P");
    const uint32_t autre = B.NouveauContrat(u"A");
    const uint32_t groupe = B.GroupeDuContrat(u"G1", porte);
    const uint32_t temoin = B.GroupeDuContrat(u"G2", autre);
    const uint32_t groupeGEP = B.GroupeGEPDuContrat(u"GG1", porte);
    const uint32_t division = B.DivisionGEPDuContrat(u"D1", porte);
    ComPtr<IServiceContrat> s = B.Service<IServiceContrat>();

    s->Supprimer(libre);
    EXPECT_FALSE(Base()->XiContrat()->Existe(libre));
    s->Supprimer(porte);
    EXPECT_FALSE(Base()->XiContrat()->Existe(porte));
    EXPECT_EQ(B.Groupe(groupe).NumeroContrat, B.Reserve);
    EXPECT_EQ((B.Ligne<TypeGroupeGEP>(Base()->XiGroupeGEP(), groupeGEP).NumeroContrat), B.Reserve);
    EXPECT_EQ((B.Ligne<TypeDivisionGEP>(Base()->XiDivisionGEP(), division).NumeroContrat), B.Reserve);
    EXPECT_EQ(B.Groupe(temoin).NumeroContrat, autre);
    EXPECT_FALSE(Base()->EnTransaction());
}

TEST_F(ReferencesStructure, AContractsDeletionRefusals) {
    const uint32_t porte = B.NouveauContrat(u"P");
    const uint32_t groupe = B.GroupeDuContrat(u"G1", B.Reserve);
    const uint32_t supprime = B.NouveauContrat(u"S");
    Base()->XiContrat()->Supprimer(supprime);
    ComPtr<IServiceContrat> s = B.Service<IServiceContrat>();
    const uint32_t contrats = Base()->XiContrat()->NombreArticles();
    EXPECT_THROW(s->Supprimer(0), EExceptionArticleInexistant);
    EXPECT_THROW(s->Supprimer(supprime), EExceptionArticleInexistant);
    // The reserved contract: what carries it would be left naming no contract.
    EXPECT_EQ(MessageDuRefus([&] { s->Supprimer(B.Reserve); }),
              u"Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_EQ(Base()->XiContrat()->NombreArticles(), contrats);
    EXPECT_EQ(B.Groupe(groupe).NumeroContrat, B.Reserve);
    EXPECT_TRUE(Base()->XiContrat()->Existe(porte));
}

TEST_F(ReferencesStructure, ModalityDeletionsAndTheirRefusals) {
    ComPtr<IServiceModalite> s = B.Service<IServiceModalite>();
    TXiModalite* t = Base()->XiModalite();
    uint32_t libre = 0, utilisee = 0, bloquee = 0;
    s->Creer(0, OCMod_Utilisateur, u"AP", u"Accompagnement", libre);
    s->Creer(0, OCMod_Utilisateur, u"TD", u"Travaux dirigés", utilisee);
    s->Creer(0, OCMod_Utilisateur, u"TP", u"Travaux pratiques", bloquee);
    auto coursDe = [&](uint32_t AModalite) {
        TypeCours c = B.ModeleCours();
        c.NumeroModalite = AModalite;
        return Base()->XiCours()->CreerArticle(c);
    };
    auto modaliteDu = [&](uint32_t ACours) {
        return B.Ligne<TypeCours>(Base()->XiCours(), ACours).NumeroModalite;
    };

    s->Supprimer(libre);
    EXPECT_FALSE(t->Existe(libre));
    // A used modality needs the course service to move its courses.
    const uint32_t cours = coursDe(utilisee);
    EXPECT_NE(MessageDuRefus([&] { s->Supprimer(utilisee); }).find(u"Service non recensé {CAB25FC5"),
              String::npos);
    EXPECT_TRUE(t->Existe(utilisee));
    EXPECT_EQ(modaliteDu(cours), utilisee);

    B.Remplacer<IServiceRelationCoursEtiquette>();
    auto* direct = TServiceInvocable::Creer<TCoursDirectRefusModaliteEssai>(B.Liste.get(), Base());
    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), Base());
    const uint32_t autre = coursDe(utilisee);
    s->Supprimer(utilisee);
    EXPECT_FALSE(t->Existe(utilisee));
    EXPECT_EQ(modaliteDu(cours), t->NumeroModaliteCG());
    EXPECT_EQ(modaliteDu(autre), t->NumeroModaliteCG());
    // A course the course service leaves as it is would name a deleted modality: refused whole,
    // the courses it did move back on the modality.
    const uint32_t suivi = coursDe(bloquee), refuse = coursDe(bloquee);
    direct->Refuses = {refuse};
    EXPECT_FALSE(MessageDuRefus([&] { s->Supprimer(bloquee); }).empty());
    EXPECT_TRUE(t->Existe(bloquee));
    EXPECT_EQ(modaliteDu(suivi), bloquee);
    EXPECT_EQ(modaliteDu(refuse), bloquee);
    for (uint32_t reservee : {t->NumeroModaliteVide(), t->NumeroModaliteCG()}) {
        SCOPED_TRACE(reservee);
        ASSERT_NE(reservee, 0u);
        EXPECT_EQ(MessageDuRefus([&] { s->Supprimer(reservee); }),
                  u"Le traitement n'est pas autorisé sur un article par défaut");
        EXPECT_FALSE(MessageDuRefus([&] { s->ModifierCode(reservee, u"X"); }).empty());
        EXPECT_TRUE(t->Existe(reservee));
    }
    // The label of a reserved modality stays open; an unknown imported modality is refused.
    s->ModifierLibelle(t->NumeroModaliteCG(), u"Cours général");
    EXPECT_EQ(t->GetArticleExistant(t->NumeroModaliteCG())->Contenu().Libelle, u"Cours général");
    EXPECT_THROW(s->ModifierModaliteGEP(utilisee, 999), EExceptionArticleInexistant);
    EXPECT_FALSE(Base()->EnTransaction());
}

TEST_F(ReferencesStructure, CorrespondencesLinkToTheSameCodeElseToTheImportedGeneralCourseElseNothing) {
    struct Cas {
        const char* Libelle;
        bool AvecCG;
        bool AttenduLieACG;
    };
    const Cas cas[] = {{"an imported CG exists", true, true}, {"no imported CG", false, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        TBaseReferencesEssai b;
        TRemplacantEssai& importees = b.Remplacer<IServiceModaliteGEP>();
        std::vector<uint32_t> traitees;
        importees.Actions[IServiceModaliteGEP::kNumero_ModifierTraiteTableau] = [&](TCadreAppel c) {
            const auto& liste = *static_cast<std::span<const uint32_t>*>(c[1]);
            traitees.insert(traitees.end(), liste.begin(), liste.end());
        };
        const uint32_t td = b.NouvelleModaliteGEP(u"td");
        const uint32_t cg = k.AvecCG ? b.NouvelleModaliteGEP(u"CG") : 0;
        ComPtr<IServiceModalite> s = b.Service<IServiceModalite>();
        uint32_t memeCode = 0, sansPendant = 0;
        s->Creer(0, OCMod_Utilisateur, u"TD", u"", memeCode);
        s->Creer(cg ? 0 : td, OCMod_Utilisateur, u"ZZ", u"", sansPendant);
        s->TraiterCorrespondances();
        TXiModalite* t = b.Base()->XiModalite();
        EXPECT_EQ(t->GetArticleExistant(memeCode)->Contenu().NumeroModaliteGEP, td) << "case aside";
        EXPECT_EQ(t->GetArticleExistant(sansPendant)->Contenu().NumeroModaliteGEP, k.AttenduLieACG ? cg : 0u);
        EXPECT_NE(std::find(traitees.begin(), traitees.end(), td), traitees.end());
        EXPECT_EQ(t->GetArticleExistant(t->NumeroModaliteVide())->Contenu().NumeroModaliteGEP, 0u);
    }
}

TEST_F(ReferencesStructure, TeacherModalityDeletionsLeaveTheirTeachersWithNone) {
    uint32_t affectation = 0, service = 0;
    B.Service<IServiceModaliteAffectation>()->Creer(u"Stagiaire", affectation);
    B.Service<IServiceModaliteService>()->Creer(u"Quart de temps", service);
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    const uint32_t temoin = B.NouveauProfesseur(u"Durand");
    TypeProfesseur p = B.Ligne<TypeProfesseur>(Base()->XiProfesseur(), prof);
    p.NumeroModaliteAffectation = affectation;
    p.NumeroModaliteService = service;
    Base()->XiProfesseur()->ModifierArticle(prof, p);
    const uint32_t serviceTemoin = B.Ligne<TypeProfesseur>(Base()->XiProfesseur(), temoin).NumeroModaliteService;

    B.Service<IServiceModaliteAffectation>()->Supprimer(affectation);
    B.Service<IServiceModaliteService>()->Supprimer(service);
    p = B.Ligne<TypeProfesseur>(Base()->XiProfesseur(), prof);
    EXPECT_EQ(p.NumeroModaliteAffectation, 0u);
    EXPECT_EQ(p.NumeroModaliteService, 0u);
    EXPECT_FALSE(Base()->XiModaliteAffectation()->Existe(affectation));
    EXPECT_FALSE(Base()->XiModaliteService()->Existe(service));
    EXPECT_EQ(B.Ligne<TypeProfesseur>(Base()->XiProfesseur(), temoin).NumeroModaliteService, serviceTemoin);
    EXPECT_THROW(B.Service<IServiceModaliteAffectation>()->Supprimer(affectation), EExceptionArticleInexistant);
}

TEST_F(ReferencesStructure, TheTransferGivesEachImportedModalityATimetableOneAndMarksThemProcessed) {
    struct Cas {
        const char* Libelle;
        bool TDExiste; // a timetable modality of the imported code is there before the transfer
    };
    for (const Cas& k : {Cas{"the code's modality is made", false}, Cas{"the code's modality is linked", true}}) {
        SCOPED_TRACE(k.Libelle);
        TBaseReferencesEssai b;
        TXiModalite* t = b.Base()->XiModalite();
        uint32_t existante = 0;
        if (k.TDExiste) {
            b.Service<IServiceModalite>()->Creer(0, OCMod_Utilisateur, u"TD", u"Travaux dirigés", existante);
        }
        const uint32_t cg = b.NouvelleModaliteGEP(u"CG");
        const uint32_t td = b.NouvelleModaliteGEP(u"TD");
        const uint32_t modalites = t->NombreArticles();

        b.Service<IServiceModaliteGEP>()->TransfererVersTlx();
        EXPECT_EQ(t->GetArticleExistant(t->NumeroModaliteCG())->Contenu().NumeroModaliteGEP, cg);
        const uint32_t n = t->ChercherModaliteParCode(u"TD");
        ASSERT_NE(n, 0u);
        EXPECT_EQ(t->GetArticleExistant(n)->Contenu().NumeroModaliteGEP, td);
        EXPECT_EQ(t->NombreArticles(), modalites + (k.TDExiste ? 0u : 1u));
        if (k.TDExiste) {
            EXPECT_EQ(n, existante);
        }
        for (uint32_t i : {cg, td}) EXPECT_TRUE((b.Ligne<TypeModaliteGEP>(b.Base()->XiModaliteGEP(), i).Traite));
        EXPECT_FALSE(b.Base()->EnTransaction());
    }
}

TEST_F(ReferencesStructure, AnImportedModalitysDeletionUnlinksItsModalitiesUnlessItsServicesCannotGo) {
    ComPtr<IServiceModaliteGEP> s = B.Service<IServiceModaliteGEP>();
    TXiModalite* t = Base()->XiModalite();
    const uint32_t td = B.NouvelleModaliteGEP(u"TD");
    const uint32_t ap = B.NouvelleModaliteGEP(u"AP");
    uint32_t liee = 0, temoin = 0;
    B.Service<IServiceModalite>()->Creer(td, OCMod_Utilisateur, u"TD", u"", liee);
    B.Service<IServiceModalite>()->Creer(ap, OCMod_Utilisateur, u"AP", u"", temoin);
    // An imported teaching service of AP: its service is not served here.
    TypeServiceGEP service;
    Base()->XiServiceGEP()->InitialiserArticle(&service);
    service.Matricule = u"S1";
    service.NumeroModalite = ap;
    DefinirServiceGEPEstGroupe(service, false);
    service.NumeroGroupe = B.DivisionGEPDuContrat(u"D1", B.Reserve);
    TypeMatiereGEP matiere{};
    Base()->XiMatiereGEP()->RemplirArticleDefaut(matiere);
    matiere.Code = u"030201";
    service.NumeroMatiere = Base()->XiMatiereGEP()->CreerArticle(matiere);
    service.NumeroEtablissement = Base()->XiEtablissementBase()->NumeroEtablissementPrincipal();
    Base()->XiServiceGEP()->CreerArticle(service);

    s->Supprimer(td);
    EXPECT_FALSE(Base()->XiModaliteGEP()->Existe(td));
    EXPECT_EQ(t->GetArticleExistant(liee)->Contenu().NumeroModaliteGEP, 0u);
    EXPECT_EQ(MessageDuRefus([&] { s->Supprimer(ap); }),
              u"Service non recensé {D411D22E-F031-4A01-AE14-FC6CE71C9DC5}"); // the imported services' one
    EXPECT_TRUE(Base()->XiModaliteGEP()->Existe(ap));
    EXPECT_EQ(t->GetArticleExistant(temoin)->Contenu().NumeroModaliteGEP, ap) << "rolled back";
    EXPECT_THROW(s->Supprimer(td), EExceptionArticleInexistant);
    EXPECT_FALSE(Base()->EnTransaction());
}
