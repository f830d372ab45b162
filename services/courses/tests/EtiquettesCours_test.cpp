// The course tags and labels. Tags: created and edited field by field or whole (the ident kept), a genre outside
// the five refused; a tag's deletion hands its course links to their service first.

#include "declarations/courses/ServicesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceEtiquetteCours.h"
#include "services/courses/ServiceLibelleCours.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

#include <gtest/gtest.h>

TEST(EtiquettesCours, ATagIsEditedAndItsLinksGoThroughTheirServiceBeforeIt) {
    TBaseCoursEssai B;
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceEtiquetteCours>(B.Liste.get(), B.Base());
    ComPtr<IServiceEtiquetteCours> service;
    GetServiceDeListe(B.Liste.get(), service);
    TXiEtiquetteCours* t = B.Base()->XiEtiquetteCours();

    uint32_t n = 0;
    service->Creer(u"Sortie pédagogique", n);
    service->ModifierCode(n, u"SP");
    service->ModifierLibelle(n, Salle, u"Salle libérée");
    EXPECT_THROW(service->ModifierLibelle(n, TypeGenreRessource(5), u"?"), EArgumentInvalide);
    TypeEtiquetteCours e;
    t->LireArticle(n, e);
    EXPECT_EQ(e.Raison, u"Sortie pédagogique");
    EXPECT_EQ(e.Code, u"SP");
    EXPECT_EQ(e.Libelles[Salle], u"Salle libérée");
    EXPECT_EQ(e.OrigineCreation, OCEC_Utilisateur);
    const uint32_t ident = e.Ident;
    TypeEtiquetteCours modele = e;
    modele.Ident = 0;
    modele.Raison = u"Visite";
    service->ModifierSurModele(n, modele);
    EXPECT_EQ(modele.Ident, ident) << "the caller's record comes back with the ident";
    t->LireArticle(n, e);
    EXPECT_EQ(e.Raison, u"Visite");

    // A tag on a course: its links go first, through their service.
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    TypeRelationCoursEtiquette lien{};
    B.Base()->XiRelationCoursEtiquette()->RemplirArticleDefaut(lien);
    lien.NumeroCours = cours;
    lien.NumeroEtiquetteCours = n;
    lien.Semaine = 3;
    const uint32_t lienCree = B.Base()->XiRelationCoursEtiquette()->CreerArticle(lien);
    service->Supprimer(n);
    EXPECT_FALSE(B.Base()->XiRelationCoursEtiquette()->Existe(lienCree));
    EXPECT_FALSE(t->Existe(n));
    EXPECT_THROW(service->Supprimer(n), EExceptionArticleInexistant);

    uint32_t seule = 0;
    service->Creer(u"Sans cours", seule);
    service->Supprimer(seule);
    EXPECT_FALSE(t->Existe(seule));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A label no course names is renamed and deleted; one a course names stays, the deletion
// refused while the course service that would clear it is missing.
TEST(EtiquettesCours, ALabelNamedByACourseIsKept) {
    TBaseCoursEssai B;
    TServiceInvocable::Creer<TServiceLibelleCours>(B.Liste.get(), B.Base());
    ComPtr<IServiceLibelleCours> service;
    GetServiceDeListe(B.Liste.get(), service);
    TXiLibelleCours* t = B.Base()->XiLibelleCours();
    uint32_t libre = 0, pris = 0;
    service->Creer(u"Soutien", libre);
    service->ModifierLibelle(libre, u"Soutien scolaire");
    EXPECT_EQ(t->GetArticleExistant(libre)->Contenu().Libelle, u"Soutien scolaire");
    service->Supprimer(libre);
    EXPECT_FALSE(t->Existe(libre));
    service->Creer(u"Atelier", pris);
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    TypeCours k = B.Cours(cours);
    k.NumeroLibelle = pris;
    B.Base()->XiCours()->ModifierArticle(cours, k);
    EXPECT_ANY_THROW(service->Supprimer(pris));
    EXPECT_TRUE(t->Existe(pris));
    EXPECT_EQ(B.Cours(cours).NumeroLibelle, pris);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
