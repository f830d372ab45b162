#pragma once
// What the lesson-book tests share: a base with the course services and the lesson-book
// services (entries, visas, categories, contents, element links, homework, templates, completions,
// document links and the attached documents) with the progression folders' items, a grid of ten
// places a day from Monday to Friday, and the rows the cases build on (courses, pupils, staff,
// attached documents, progression folders) written straight to the tables.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/documents/ServiceDocumentJoint.h"
#include "services/lessonbook/ServiceCahierDeTexte.h"
#include "services/lessonbook/ServiceCategorieCahierDeTexte.h"
#include "services/lessonbook/ServiceContenuDeCours.h"
#include "services/lessonbook/ServiceModeleTravailAFaire.h"
#include "services/lessonbook/ServiceRelationCahierDeTexteElement.h"
#include "services/lessonbook/ServiceRelationDocumentJointTAF.h"
#include "services/lessonbook/ServiceRelationTravailAFaireEleve.h"
#include "services/lessonbook/ServiceTravailAFaire.h"
#include "services/lessonbook/ServiceVisaCahierDeTexte.h"
#include "services/progressions/ServiceRelationDossierProgressionElement.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_DocumentJoint.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_RelationCahierDeTexteElement.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"

#include <vector>

struct TBaseCahierDeTexteEssai : TBaseCoursEssai {
    TBaseCahierDeTexteEssai() {
        TParametresGrille* g = Base()->ParametresGrille();
        g->ChargerPremierJourSemaine(2); // Monday
        g->ChargerDecoupage(10, 1);
        g->ChargerJoursOuvres({true, true, true, true, true, false, false});
        TServiceInvocable::Creer<TServiceCahierDeTexte>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceVisaCahierDeTexte>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCategorieCahierDeTexte>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceContenuDeCours>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationCahierDeTexteElement>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceTravailAFaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceModeleTravailAFaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationTravailAFaireEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDocumentJointTAF>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDocumentJoint>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationDossierProgressionElement>(Liste.get(), Base());
    }

    static TypeDomaine Semaine(uint32_t ASemaine) { return Semaines(ASemaine, ASemaine); }
    // Monday of the week, at 0:00.
    TDateTime LundiDeLaSemaine(uint32_t ASemaine) const {
        return TDateTime(double(Base()->ParametresAnnee()->DateDebutPremiereSemaine()) + 7.0 * (ASemaine - 1));
    }
    // A course of the whole year placed at the place given (ten places a day from Monday).
    uint32_t NouveauCours(uint32_t APlace = 0) {
        const uint32_t n = NouveauCoursPlace(Semaines(1, 52));
        TypeCours c = Cours(n);
        c.Place = APlace;
        Base()->XiCours()->ModifierArticle(n, c);
        return n;
    }
    // With its ident given, or the table's next.
    uint32_t NouvelEleve(const String& ANom, uint32_t AIdent = 0) {
        TypeEleve e;
        Base()->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.Ident = AIdent ? AIdent : Base()->XiEleve()->ProchainIdent();
        return Base()->XiEleve()->CreerArticleSansControle(e);
    }
    uint32_t NouveauPersonnel(const String& ANom) {
        TypePersonnel p;
        Base()->XiPersonnel()->InitialiserArticle(&p);
        p.Nom = ANom;
        p.Ident = Base()->XiPersonnel()->ProchainIdent();
        return Base()->XiPersonnel()->CreerArticleSansControle(p);
    }
    // A web link of the teacher (a new one made when none is given), labelled by its ident.
    uint32_t NouveauDocument(uint32_t AProfesseur = 0) {
        TypeDocumentJoint d{};
        Base()->XiDocumentJoint()->RemplirArticleDefaut(d);
        d.NumeroProfesseur = AProfesseur ? AProfesseur : NouveauProfesseur(u"Auteur");
        d.LienExterne.NatureDocument = DJ_URL;
        d.LienExterne.LibellePublie = u"Lien " + UIntToStr(Base()->XiDocumentJoint()->ProchainIdent());
        d.LienExterne.AdressePhysique = u"https://example.org/";
        d.Ident = Base()->XiDocumentJoint()->ProchainIdent();
        return Base()->XiDocumentJoint()->CreerArticleSansControle(d);
    }
    // A progression folder holding the element: the folder's element link.
    uint32_t DansUnDossier(const String& ATitreDossier, TypeGenreElementCDT AGenre, uint32_t AElement) {
        TypeDossierProgression d{};
        Base()->XiDossierProgression()->RemplirArticleDefaut(d);
        d.Titre = ATitreDossier;
        d.Ident = Base()->XiDossierProgression()->ProchainIdent();
        const uint32_t dossier = Base()->XiDossierProgression()->CreerArticleSansControle(d);
        TypeRelationDossierProgressionElement l{};
        Base()->XiRelationDossierProgressionElement()->RemplirArticleDefaut(l);
        l.NumeroDossierProgression = dossier;
        l.GenreElementCDT = AGenre;
        l.NumeroElementCDT = AElement;
        l.Ident = Base()->XiRelationDossierProgressionElement()->ProchainIdent();
        return Base()->XiRelationDossierProgressionElement()->CreerArticleSansControle(l);
    }

    TypeCahierDeTexte Cahier(uint32_t N) const {
        TypeCahierDeTexte c;
        Base()->XiCahierDeTexte()->LireArticle(N, c);
        return c;
    }
    TypeContenuDeCours Contenu(uint32_t N) const {
        TypeContenuDeCours c{};
        Base()->XiContenuDeCours()->LireArticle(N, c);
        return c;
    }
    TypeTravailAFaire Travail(uint32_t N) const {
        TypeTravailAFaire w{};
        Base()->XiTravailAFaire()->LireArticle(N, w);
        return w;
    }
    std::vector<uint32_t> Contenus(uint32_t ACahier) const {
        return Base()->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(ACahier, tGECDT_ContenuDeCours);
    }
    std::vector<uint32_t> Travaux(uint32_t ACahier) const {
        return Base()->XiRelationCahierDeTexteElement()->ElementsDuCahierDeTexteDuGenre(ACahier, tGECDT_TravailAFaire);
    }
    bool ExisteCahier(uint32_t N) const { return Base()->XiCahierDeTexte()->Existe(N); }
};
