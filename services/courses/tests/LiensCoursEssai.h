#pragma once
// The course-link fixture: the group and imported-structure fixture with the classes, class
// parts, imported teaching services, course labels, course links to imported services,
// substitution links and replacement subjects in its list, and the rows their cases build on.

#include "queries/calendrier/RequetesPlaces.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "services/courses/ServicesRelationsSubstitution.h"
#include "services/structure/ServiceClasse.h"
#include "services/structure/ServicePartieDeClasse.h"
#include "services/structure/tests/GroupesEssai.h"
#include "services/structure/tests/StructureEssai.h"
#include "services/teaching/ServiceServiceGEP.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

struct TBaseLiensCoursEssai : TBaseGroupesEssai {
    TBaseLiensCoursEssai() {
        TServiceInvocable::Creer<TServiceClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServicePartieDeClasse>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceServiceGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationCoursServiceGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationCoursSubstitut>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationRemplacantMatiere>(Liste.get(), Base());
        TBaseStructureEssai::RecenserStandIns(*this);
    }

    uint32_t Etablissement() const { return Base()->XiEtablissementBase()->NumeroEtablissementPrincipal(); }
    uint32_t NouvelleMatiereGEP(const String& ACode) {
        TypeMatiereGEP m{};
        Base()->XiMatiereGEP()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Matricule = ACode;
        return Base()->XiMatiereGEP()->CreerArticle(m);
    }
    uint32_t NouvelleModaliteGEP(const String& ACode) {
        TypeModaliteGEP m{};
        Base()->XiModaliteGEP()->RemplirArticleDefaut(m);
        m.Code = ACode;
        return Base()->XiModaliteGEP()->CreerArticle(m);
    }
    uint32_t NouveauProfesseurGEP(const String& ANom) {
        TypeProfesseurGEP p{};
        Base()->XiProfesseurGEP()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroIndividu = ANom;
        p.NumeroEtablissementBase = Etablissement();
        return Base()->XiProfesseurGEP()->CreerArticle(p);
    }
    uint32_t NouveauGroupeGEP(const String& ANom) {
        TypeGroupeGEP g{};
        Base()->XiGroupeGEP()->RemplirArticleDefaut(g);
        g.Nom = ANom;
        g.NumeroEtablissementBase = Etablissement();
        return Base()->XiGroupeGEP()->CreerArticle(g);
    }
    uint32_t NouvelleDivisionGEP(const String& ANom) {
        TypeDivisionGEP d{};
        Base()->XiDivisionGEP()->RemplirArticleDefaut(d);
        d.Nom = ANom;
        d.NumeroEtablissementBase = Etablissement();
        return Base()->XiDivisionGEP()->CreerArticle(d);
    }
    // An imported service of the subject and modality to the imported group (or division).
    uint32_t NouveauServiceGEP(const String& AMatricule, uint32_t AMatiere, uint32_t AModalite,
                               uint32_t AGroupe, bool AEstGroupe, bool ATraite = true) {
        TypeServiceGEP s{};
        Base()->XiServiceGEP()->RemplirArticleDefaut(s);
        s.Matricule = AMatricule;
        s.NumeroMatiere = AMatiere;
        s.NumeroModalite = AModalite;
        s.NumeroGroupe = AGroupe;
        DefinirServiceGEPEstGroupe(s, AEstGroupe);
        s.Traite = ATraite;
        s.NumeroEtablissement = Etablissement();
        return Base()->XiServiceGEP()->CreerArticle(s);
    }
    uint32_t LierServiceGEP(uint32_t ACours, uint32_t AServiceGEP) {
        TypeRelationCoursServiceGEP r{0, ACours, AServiceGEP};
        return Base()->XiRelationCoursServiceGEP()->CreerArticle(r);
    }
    TypeServiceGEP ServiceGEP(uint32_t ANumero) const {
        TypeServiceGEP s;
        Base()->XiServiceGEP()->LireArticle(ANumero, s);
        return s;
    }
    uint32_t NouvelleEtiquette(const String& ARaison) {
        TypeEtiquetteCours e{};
        Base()->XiEtiquetteCours()->RemplirArticleDefaut(e);
        e.Raison = ARaison;
        e.OrigineCreation = OCEC_Utilisateur;
        return Base()->XiEtiquetteCours()->CreerArticle(e);
    }
    uint32_t Annuler(uint32_t ACours, const TypeDomaine& ASemaines,
                     TypeCauseAnnulationCours ACause = cacManuelle) {
        TypeAnnulationCours a{0, ACours, ACause, 0, ASemaines};
        return Base()->XiAnnulationCours()->CreerArticle(a);
    }
    uint32_t Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
        TypeRelationCoursEtiquette r{0, ACours, AEtiquette, ASemaine};
        return Base()->XiRelationCoursEtiquette()->CreerArticle(r);
    }
    uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ASemaines) {
        TypeRelationCoursSubstitut r{0, ANormal, ASubstitut, ASemaines};
        return Base()->XiRelationCoursSubstitut()->CreerArticle(r);
    }
    // The label of each week 1 to 55 of the course, 0 where it has none.
    std::vector<uint32_t> EtiquettesParSemaine(uint32_t ACours) const {
        std::vector<uint32_t> v(TXiRelationCoursEtiquette::DerniereSemaine, 0);
        for (uint32_t s = 1; s <= TXiRelationCoursEtiquette::DerniereSemaine; ++s)
            v[s - 1] = Base()->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(ACours, s);
        return v;
    }
    // A public holiday on the day of the course's place in that week.
    void Ferie(uint32_t ACours, uint32_t ASemaine) {
        const TDateTime jour = Base()->RequetesPlaces()->DateDeLaPlaceCours(
            Base()->XiCours()->PlaceEffective(Cours(ACours)), ASemaine);
        TypeJourFerie f{0, jour, jour + 0.99, u"Ferie"};
        Base()->XiJourFerie()->CreerArticle(f);
    }
    uint32_t NouvelleMatiereCours(const String& ACode) {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Base()->XiMatiere()->CreerArticle(m);
    }
};
