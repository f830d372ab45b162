// The discipline (own and imported), weighting, pole, track, option, first-language and
// general-family services called in process: the guards of a weighting's denominator, what a
// deletion re-points or refuses, and the whole-row modifications that keep the row's ident.

#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "server/core/tests/ServeurEssai.h"
#include "services/subjects/tests/FilieresPonderationsEssai.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/orientation/TableBrv_Option.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <gtest/gtest.h>

namespace {

using essai_serveur::MessageDuRefus;

class ServicesFilieresPonderations : public ::testing::Test {
protected:
    TBaseFilieresPonderationsEssai B;
};

} // namespace

TEST_F(ServicesFilieresPonderations, AZeroDenominatorIsNeverWrittenButAStoredOneCanBeRepaired) {
    ComPtr<IServicePonderation> s = B.Service<IServicePonderation>();
    const uint32_t p = B.NouvellePonderation(3, 0); // creation checks nothing
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationElementImpossible>([&] { s->ModifierNumerateur(p, 4); }));
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationElementImpossible>([&] { s->ModifierDenominateur(p, 0); }));
    EXPECT_EQ(B.Ponderation(p).Numerateur, 3);
    s->ModifierNumerateurDenominateur(p, 4, 3);
    EXPECT_EQ(B.Ponderation(p).Numerateur, 4);
    EXPECT_EQ(B.Ponderation(p).Denominateur, 3);
    s->ModifierNumerateur(p, 5);
    EXPECT_EQ(B.Ponderation(p).Numerateur, 5);
    // The flag of the import is not guarded; its array form counts each row.
    const uint32_t q = B.NouvellePonderation(9, 8);
    s->ModifierDepuisSTSWEBTableau(std::vector<uint32_t>{p, q}, true, OOT_ContinuerSiErreur);
    EXPECT_TRUE(B.Ponderation(p).DepuisSTSWEB);
    EXPECT_TRUE(B.Ponderation(q).DepuisSTSWEB);
}

TEST_F(ServicesFilieresPonderations, AWeightingACourseUsesStaysWithEveryReference) {
    const uint32_t p = B.NouvellePonderation(3, 2);
    const uint32_t lien = B.LienPondere(p);
    TypeCours c = B.Cours(B.Lien(lien).NumeroCours);
    c.NumeroPonderation = p;
    B.Base()->XiCours()->ModifierArticle(B.Lien(lien).NumeroCours, c);
    EXPECT_FALSE(MessageDuRefus([&] { B.Service<IServicePonderation>()->Supprimer(p); }).empty());
    EXPECT_TRUE(B.Base()->XiPonderation()->Existe(p));
    EXPECT_EQ(B.Lien(lien).NumeroPonderation, p);
    EXPECT_EQ(B.Cours(B.Lien(lien).NumeroCours).NumeroPonderation, p);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesFilieresPonderations, APoleKeepsOrLosesItsCoordinatorAndItsTeachersHoldItsDeletion) {
    ComPtr<IServicePoleDisciplinaire> s = B.Service<IServicePoleDisciplinaire>();
    uint32_t pole = 0;
    s->Creer(u"Pôle des langues", pole);
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    auto coordinateur = [&] { return B.Base()->XiPoleDisciplinaire()->GetArticleExistant(pole)->Contenu().NumeroCoordinateur; };
    s->ModifierCoordinateur(pole, prof);
    EXPECT_EQ(coordinateur(), prof);
    s->ModifierCoordinateur(pole, 0);
    EXPECT_EQ(coordinateur(), 0u);
    EXPECT_FALSE(MessageDuRefus([&] { s->ModifierCoordinateur(pole, 999999); }).empty());
    EXPECT_EQ(coordinateur(), 0u);
    // The array form counts no success, only refusals.
    const uint32_t poles[] = {pole};
    ComPtr<IResultatOperationTableau> resultat =
        Supports<IResultatOperationTableau>(s->ModifierCoordinateurTableau(poles, prof, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->NombreReussites(), 0);
    EXPECT_EQ(coordinateur(), prof);

    // Its teachers' links go with it through their service; without that service the pole stays.
    TypeRelationProfPoleDisciplinaire r{};
    B.Base()->XiRelationProfPoleDisciplinaire()->RemplirArticleDefaut(r);
    r.NumeroProf = prof;
    r.NumeroPole = pole;
    const uint32_t l = B.Base()->XiRelationProfPoleDisciplinaire()->CreerArticle(r);
    EXPECT_NE(MessageDuRefus([&] { s->Supprimer(pole); }).find(u"Service non recensé"), String::npos);
    EXPECT_TRUE(B.Base()->XiPoleDisciplinaire()->Existe(pole));
    TServiceInvocable::Creer<TServiceRelationProfPoleDisciplinaire>(B.Liste.get(), B.Base());
    s->Supprimer(pole);
    EXPECT_FALSE(B.Base()->XiPoleDisciplinaire()->Existe(pole));
    EXPECT_FALSE(B.Base()->XiRelationProfPoleDisciplinaire()->Existe(l));
}

TEST_F(ServicesFilieresPonderations, WholeRowModificationsKeepTheRowsIdent) {
    const uint32_t filiere = B.NouvelleFiliere(u"Seconde pro");
    TypeFiliere f{};
    B.Base()->XiFiliere()->LireArticle(filiere, f);
    const uint32_t ident = f.Ident;
    f.Ident = 424242;
    f.LibelleLong = u"Seconde professionnelle";
    B.Service<IServiceFiliere>()->Modifier(filiere, f);
    EXPECT_EQ(B.Base()->XiFiliere()->GetArticleExistant(filiere)->Contenu().Ident, ident);
    EXPECT_EQ(B.Base()->XiFiliere()->GetArticleExistant(filiere)->Contenu().LibelleLong, u"Seconde professionnelle");

    uint32_t option = 0, lv1 = 0;
    B.Service<IServiceOption>()->Creer(u"Latin", u"Grec", u"", option);
    TypeOption o{0, u"Latin", u"Grec", u"Théâtre"};
    B.Service<IServiceOption>()->Modifier(option, o);
    EXPECT_EQ(B.Base()->XiOption()->GetArticleExistant(option)->Contenu().Option3, u"Théâtre");
    EXPECT_NE(B.Base()->XiOption()->GetArticleExistant(option)->Contenu().Ident, 0u);
    B.Service<IServiceLV1>()->Creer(u"Anglais", lv1);
    TypeLV1 l{0, u"Allemand"};
    B.Service<IServiceLV1>()->Modifier(lv1, l);
    EXPECT_EQ(B.Base()->XiLV1()->GetArticleExistant(lv1)->Contenu().Libelle, u"Allemand");

    // Nothing names them: deleted outright; then unknown.
    B.Service<IServiceOption>()->Supprimer(option);
    B.Service<IServiceLV1>()->Supprimer(lv1);
    EXPECT_FALSE(B.Base()->XiOption()->Existe(option));
    EXPECT_FALSE(B.Base()->XiLV1()->Existe(lv1));
    EXPECT_FALSE(MessageDuRefus([&] { B.Service<IServiceLV1>()->Supprimer(lv1); }).empty());
    EXPECT_FALSE(MessageDuRefus([&] { B.Service<IServiceOption>()->Modifier(option, o); }).empty());
}

TEST_F(ServicesFilieresPonderations, AGeneralFamilyBelongsToAnExistingTeacherOrToTheSchool) {
    ComPtr<IServiceFamilleGenerique> s = B.Service<IServiceFamilleGenerique>();
    uint32_t ecole = 0, perso = 0;
    s->Creer(TypeGenreFamilleGenerique::Conseil, u"Avis du conseil", 0, ecole);
    const uint32_t prof = B.NouveauProfesseur(u"Durand");
    s->Creer(TypeGenreFamilleGenerique::Conseil, u"Avis du conseil", prof, perso);
    EXPECT_EQ(B.Base()->XiFamilleGenerique()->GetArticleExistant(perso)->Contenu().NumeroProfesseur, prof);
    uint32_t refusee = 0;
    EXPECT_FALSE(MessageDuRefus([&] { s->Creer(TypeGenreFamilleGenerique::Avis, u"X", 999999, refusee); }).empty());
    EXPECT_EQ(refusee, 0u);
    s->ModifierLibelle(ecole, u"Avis");
    EXPECT_EQ(B.Base()->XiFamilleGenerique()->GetArticleExistant(ecole)->Contenu().Libelle, u"Avis");
    s->Supprimer(ecole);
    EXPECT_FALSE(B.Base()->XiFamilleGenerique()->Existe(ecole));
}

namespace {

// A forecast structure naming the discipline and the weighting, written as its service would.
uint32_t StructurePrevisionnelleEssai(TBaseFilieresPonderationsEssai& AB, uint32_t ADiscipline, uint32_t APonderation) {
    TypeStructurePRV s{};
    AB.Base()->XiStructurePRV()->RemplirArticleDefaut(s);
    s.Ident = AB.Base()->XiStructurePRV()->ProchainIdent();
    s.NumeroDiscipline = ADiscipline;
    s.NumeroPonderation = APonderation;
    return AB.Base()->XiStructurePRV()->CreerArticleSansControle(s);
}

// The forecast structures' stand-in, writing the discipline or weighting it is given.
TRemplacantEssai& StructuresPrevisionnellesEssai(TBaseFilieresPonderationsEssai& AB) {
    TRemplacantEssai& r = AB.Remplacer<IServiceStructurePRV>();
    auto ecrire = [&AB](TCadreAppel c, uint32_t TypeStructurePRV::*AChamp) {
        for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
            TypeStructurePRV s;
            AB.Base()->XiStructurePRV()->LireArticle(n, s);
            s.*AChamp = *static_cast<uint32_t*>(c[2]);
            AB.Base()->XiStructurePRV()->ModifierArticleSansControle(n, s);
        }
    };
    r.Actions[IServiceStructurePRV::kNumero_ModifierDisciplineTableau] = [ecrire](TCadreAppel c) {
        ecrire(c, &TypeStructurePRV::NumeroDiscipline);
    };
    r.Actions[IServiceStructurePRV::kNumero_ModifierPonderationTableau] = [ecrire](TCadreAppel c) {
        ecrire(c, &TypeStructurePRV::NumeroPonderation);
    };
    return r;
}

} // namespace

TEST_F(ServicesFilieresPonderations, AWeightingsForecastRowsAreRepointedThroughTheirService) {
    TRemplacantEssai& structures = StructuresPrevisionnellesEssai(B);
    const uint32_t p = B.NouvellePonderation(3, 2);
    const uint32_t s = StructurePrevisionnelleEssai(B, 0, p);
    const uint32_t lien = B.LienPondere(p);
    B.Service<IServicePonderation>()->Supprimer(p);
    EXPECT_FALSE(B.Base()->XiPonderation()->Existe(p));
    EXPECT_EQ(structures.Nombre(IServiceStructurePRV::kNumero_ModifierPonderationTableau), 1u);
    EXPECT_EQ(B.Base()->XiStructurePRV()->GetArticleExistant(s)->Contenu().NumeroPonderation, B.Standard());
    EXPECT_EQ(B.Lien(lien).NumeroPonderation, B.Standard());
}

TEST_F(ServicesFilieresPonderations, UnusedDisciplinesGoWhileThoseOfTeachersAndSubjectsStay) {
    TRemplacantEssai& structures = StructuresPrevisionnellesEssai(B);
    ComPtr<IServiceDiscipline> s = B.Service<IServiceDiscipline>();
    uint32_t prevue = 0, enseignee = 0, libre = 0;
    s->Creer(u"ALL", u"Allemand", prevue);
    s->Creer(u"ANG", u"Anglais", enseignee);
    s->Creer(u"ESP", u"Espagnol", libre);
    const uint32_t structure = StructurePrevisionnelleEssai(B, prevue, 0);
    const uint32_t prof = B.NouveauProfesseur(u"Lefèvre");
    TypeProfesseur pr;
    B.Base()->XiProfesseur()->LireArticle(prof, pr);
    pr.NumeroDiscipline = enseignee;
    B.Base()->XiProfesseur()->ModifierArticle(prof, pr);

    ComPtr<IServiceIntegriteDiscipline> integrite = B.Service<IServiceIntegriteDiscipline>();
    EXPECT_TRUE(integrite->EstSupprimable(prevue)) << "forecast rows do not keep it";
    EXPECT_FALSE(integrite->EstSupprimable(enseignee));
    s->SupprimerNonUtilisees(OOT_ContinuerSiErreur);
    EXPECT_FALSE(B.Base()->XiDiscipline()->Existe(prevue));
    EXPECT_FALSE(B.Base()->XiDiscipline()->Existe(libre));
    EXPECT_TRUE(B.Base()->XiDiscipline()->Existe(enseignee));
    EXPECT_EQ(structures.Nombre(IServiceStructurePRV::kNumero_ModifierDisciplineTableau), 1u);
    EXPECT_EQ(B.Base()->XiStructurePRV()->GetArticleExistant(structure)->Contenu().NumeroDiscipline, 0u);

    // Deleted on purpose, the teacher's discipline is cleared through the teacher service.
    s->Supprimer(enseignee);
    EXPECT_FALSE(B.Base()->XiDiscipline()->Existe(enseignee));
    EXPECT_EQ(B.Base()->XiProfesseur()->GetArticleExistant(prof)->Contenu().NumeroDiscipline, 0u);

    // The check serves the server's own code alone.
    ComPtr<IProxyServiceInvocable> local = B.Liste->GetProxy(IServiceIntegriteDiscipline::IID);
    ASSERT_TRUE(local);
    TBytes reponse;
    EXPECT_NE(MessageDuRefus([&] { local->Invoquer(3, nullptr, TBytes{}, reponse); })
                  .find(u"L'invocation à distance n'est pas autorisée"),
              String::npos);
}

TEST_F(ServicesFilieresPonderations, ASubjectsDisciplineGoesWithItsMEFLinksWithoutError) {
    uint32_t d = 0;
    B.Service<IServiceDiscipline>()->Creer(u"HG", u"Histoire-géographie", d);
    TXiMatiere* matieres = B.Base()->XiMatiere();
    TXiRelationMatiereMEF* liens = B.Base()->XiRelationMatiereMEF();
    TypeMatiere m{};
    matieres->RemplirArticleDefaut(m);
    m.Ident = matieres->ProchainIdent();
    m.Code = u"HG";
    m.Libelle = u"Histoire";
    m.NumeroDiscipline = d;
    const uint32_t matiere = matieres->CreerArticleSansControle(m);
    TypeRelationMatiereMEF r{};
    liens->RemplirArticleDefaut(r);
    r.Ident = liens->ProchainIdent();
    r.NumeroMatiere = matiere;
    r.NumeroDiscipline = d;
    const uint32_t lien = liens->CreerArticleSansControle(r);
    r.NumeroRelationMere = lien;
    liens->ModifierArticleSansControle(lien, r);

    // The links' service clears the links it is given; the subjects' service clears the subjects
    // and, as the real one does, the links that follow them (already at 0 here).
    TRemplacantEssai& mef = B.Remplacer<IServiceRelationMatiereMEF>();
    TRemplacantEssai& sujets = B.Remplacer<IServiceMatiere>();
    auto* b = B.Base();
    mef.Actions[IServiceRelationMatiereMEF::kNumero_ModifierDisciplineTableau] = [b](TCadreAppel c) {
        for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
            TypeRelationMatiereMEF l;
            b->XiRelationMatiereMEF()->LireArticle(n, l);
            l.NumeroDiscipline = *static_cast<uint32_t*>(c[2]);
            b->XiRelationMatiereMEF()->ModifierArticle(n, l);
        }
    };
    std::vector<uint32_t> donnees;
    sujets.Actions[IServiceMatiere::kNumero_ModifierDisciplineTableau] = [b, d, &donnees](TCadreAppel c) {
        for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
            donnees.push_back(n);
            TypeMatiere s;
            b->XiMatiere()->LireArticle(n, s);
            s.NumeroDiscipline = *static_cast<uint32_t*>(c[2]);
            b->XiMatiere()->ModifierArticleSansControle(n, s);
            for (uint32_t l : b->XiRelationMatiereMEF()->NumerosRelationsMatiereDeLaDiscipline(d))
                ADD_FAILURE() << "link " << l << " still names the discipline";
        }
    };
    EXPECT_FALSE(B.Service<IServiceIntegriteDiscipline>()->EstSupprimable(d)) << "a subject names it";
    B.Service<IServiceDiscipline>()->Supprimer(d);
    EXPECT_FALSE(B.Base()->XiDiscipline()->Existe(d));
    EXPECT_EQ(donnees, std::vector<uint32_t>{matiere});
    EXPECT_EQ(mef.Nombre(IServiceRelationMatiereMEF::kNumero_ModifierDisciplineTableau), 1u);
    EXPECT_EQ(liens->GetArticleExistant(lien)->Contenu().NumeroDiscipline, 0u);
    EXPECT_EQ(matieres->GetArticleExistant(matiere)->Contenu().NumeroDiscipline, 0u);
}

TEST_F(ServicesFilieresPonderations, AFirstLanguageTakesTheOffersOfEstablishmentsThroughTheirService) {
    uint32_t lv1 = 0;
    B.Service<IServiceLV1>()->Creer(u"Italien", lv1);
    TXiRelationEtablissementLV1* offres = B.Base()->XiRelationEtablissementLV1();
    TypeRelationEtablissementLV1 r{};
    offres->RemplirArticleDefaut(r);
    r.Ident = offres->ProchainIdent();
    r.NumeroEtablissement = 1;
    r.NumeroLV1 = lv1;
    const uint32_t offre = offres->CreerArticleSansControle(r);
    // Without the offers' service the language stays.
    EXPECT_NE(MessageDuRefus([&] { B.Service<IServiceLV1>()->Supprimer(lv1); }).find(u"Service non recensé"),
              String::npos);
    EXPECT_TRUE(B.Base()->XiLV1()->Existe(lv1));
    TRemplacantEssai& service = B.Remplacer<IServiceRelationEtablissementLV1>();
    std::vector<uint32_t> recues;
    service.Actions[IServiceRelationEtablissementLV1::kNumero_SupprimerTableau] = [offres, &recues](TCadreAppel c) {
        for (uint32_t n : *static_cast<std::span<const uint32_t>*>(c[1])) {
            recues.push_back(n);
            offres->Supprimer(n);
        }
    };
    B.Service<IServiceLV1>()->Supprimer(lv1);
    EXPECT_EQ(recues, std::vector<uint32_t>{offre});
    EXPECT_FALSE(B.Base()->XiLV1()->Existe(lv1));
}

TEST_F(ServicesFilieresPonderations, AnImportedDisciplinesDeletionUnlinksItsDisciplinesUnlessAnImportedTeacherHoldsIt) {
    ComPtr<IServiceDisciplineGEP> s = B.Service<IServiceDisciplineGEP>();
    ComPtr<IServiceDiscipline> disciplines = B.Service<IServiceDiscipline>();
    TXiDiscipline* t = B.Base()->XiDiscipline();
    uint32_t libre = 0, tenue = 0, liee = 0, temoin = 0;
    s->Creer(u"L0422", libre);
    s->Creer(u"L1300", tenue);
    s->ModifierLibelle(libre, u"Allemand");
    EXPECT_EQ(B.Base()->XiDisciplineGEP()->GetArticleExistant(libre)->Contenu().Libelle, u"Allemand");
    disciplines->Creer(u"ALL", u"Allemand", liee);
    disciplines->Creer(u"MAT", u"Mathématiques", temoin);
    disciplines->ModifierDisciplineGEP(liee, libre);
    disciplines->ModifierDisciplineGEP(temoin, tenue);
    // An imported teacher of the discipline: the imported teachers' service is not served here.
    TypeProfesseurGEP prof{};
    B.Base()->XiProfesseurGEP()->RemplirArticleDefaut(prof);
    prof.NumeroIndividu = u"12345";
    prof.Nom = u"Girard";
    prof.NumeroDiscipline = tenue;
    B.Base()->XiProfesseurGEP()->CreerArticle(prof);

    s->Supprimer(libre);
    EXPECT_FALSE(B.Base()->XiDisciplineGEP()->Existe(libre));
    EXPECT_EQ(t->GetArticleExistant(liee)->Contenu().NumeroDisciplineGEP, 0u);
    EXPECT_EQ(MessageDuRefus([&] { s->Supprimer(tenue); }),
              u"Service non recensé {136B2BC1-DB5A-4A70-A113-3CA320F47A46}"); // the imported teachers' one
    EXPECT_TRUE(B.Base()->XiDisciplineGEP()->Existe(tenue));
    EXPECT_EQ(t->GetArticleExistant(temoin)->Contenu().NumeroDisciplineGEP, tenue) << "rolled back";
    EXPECT_THROW(s->Supprimer(libre), EExceptionArticleInexistant);
    EXPECT_THROW(s->ModifierLibelle(libre, u"X"), EExceptionArticleInexistant);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
