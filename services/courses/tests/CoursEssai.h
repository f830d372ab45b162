#pragma once
// What the course-service tests share: a school base with the people services, the course
// access path, the resource-change marks, the resources of courses, the cancellations and the
// replacement requests in its list, and the few rows the cases build on (teachers, rooms,
// courses, links), written straight to the tables.

#include "services/courses/ServiceAbsenceRessource.h"
#include "services/courses/ServiceAnnulationCoursDirect.h"
#include "services/courses/ServiceCoursLocal.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "services/courses/ServicesSuiviRessources.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"

struct TBaseCoursEssai : TBasePersonnesEssai {
    TBaseCoursEssai() {
        TServiceInvocable::Creer<TServiceCoursLocal>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceModificationRessource>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRessourceCoursDirect>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAnnulationCoursDirect>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAnnulationCours>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceAbsenceRessource>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceInfosDemandeRemplacement>(Liste.get(), Base());
    }

    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
        TypeDomaine d;
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    }
    // A simple course on the main site, as the table's default record has it.
    TypeCours ModeleCours() const {
        TypeCours c;
        Base()->XiCours()->RemplirArticleDefaut(c);
        c.NumeroSite = Base()->XiSite()->NumeroSitePrincipal();
        return c;
    }
    // Placed at the start of the week, on the weeks given.
    uint32_t NouveauCoursPlace(const TypeDomaine& ASemaines, TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours c = ModeleCours();
        c.StatutCours = AStatut;
        c.Etat = Pose;
        c.Place = 0;
        c.Duree = 1;
        c.DomaineCours = ASemaines;
        c.DomainePotentiel = ASemaines;
        const uint32_t n = Base()->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        Base()->XiCours()->ModifierArticle(n, c);
        return n;
    }
    uint32_t NouveauProfesseur(const String& ANom) {
        TypeProfesseur p{};
        Base()->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.Ident = Base()->XiProfesseur()->ProchainIdent();
        return Base()->XiProfesseur()->CreerArticleSansControle(p);
    }
    uint32_t NouvelleSalle(const String& ANom, uint32_t AIdent) {
        TypeSalle s{};
        Base()->XiSalle()->RemplirArticleDefaut(s);
        s.Nom = ANom;
        s.Ident = AIdent;
        return Base()->XiSalle()->CreerArticleSansControle(s);
    }
    TypeRelationCoursRessource ModeleLien(uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre,
                                          const TypeDomaine& ADomaine) const {
        TypeRelationCoursRessource r{};
        Base()->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.GenreRessource = AGenre;
        r.DomaineRelation = ADomaine;
        return r;
    }
    uint32_t Lier(uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
        TypeRelationCoursRessource r = ModeleLien(ACours, ARessource, AGenre, ADomaine);
        return Base()->XiRelationCoursRessource()->CreerArticle(r);
    }
    TypeCours Cours(uint32_t ANumero) const {
        TypeCours c;
        Base()->XiCours()->LireArticle(ANumero, c);
        return c;
    }
    TypeRelationCoursRessource Lien(uint32_t ANumero) const {
        TypeRelationCoursRessource r;
        Base()->XiRelationCoursRessource()->LireArticle(ANumero, r);
        return r;
    }
    // The weeks on which the resource's timetable is marked changed for that kind.
    TypeDomaine SemainesMarquees(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                 TypeGenreModificationRessource AModification) const {
        TypeDomaine d;
        TXiModificationRessource* t = Base()->XiModificationRessource();
        if (const uint32_t n = t->ChercherModification(AGenre, ARessource, AModification)) {
            TypeModificationRessource m;
            t->LireArticle(n, m);
            for (uint32_t s = 1; s <= NombreSemainesModification; ++s)
                if (m.DateModification(s) != TDateTime(0)) d.AjouterIntervalle(s, s);
        }
        return d;
    }
};
