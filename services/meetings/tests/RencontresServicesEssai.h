#pragma once
// What the meetings-service tests share: the group base (classes, courses, the people services)
// with the meetings, sessions and their link services, and the rows the cases build on written
// straight to the tables: a calendar period of weeks 1 to 10, a class whose pupil has two legal
// guardians, teachers whose courses of the class carry subjects. A stand-in meetings calculator
// can be registered in the process for a case (it unplaces on the table and answers the
// collision it is told).

#include "engine/meetings/I_CalculateurRencontres.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "services/meetings/ServiceRencontre.h"
#include "services/meetings/ServiceSessionRencontre.h"
#include "services/meetings/ServicesLiensRencontre.h"
#include "services/references/ServicesRencontresAnnees.h"
#include "services/structure/tests/GroupesEssai.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <vector>

class TCalculateurRencontresEssai : public TObjetInterfacable, public virtual ICalculateurRencontres {
public:
    TCalculateurRencontresEssai() : TObjetInterfacable(true) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<ICalculateurRencontres>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    bool ResponsableGeneRencontre(TBaseXi*, uint32_t, uint32_t) override { return Conflit; }
    bool DeposerRencontre(TBaseXi* ABase, uint32_t ARencontre, bool) override {
        Deposees.push_back(ARencontre);
        TXiRencontre* t = static_cast<TBaseXiBrv*>(ABase)->XiRencontre();
        TypeRencontre r;
        t->LireArticle(ARencontre, r);
        r.Etat = APoser;
        r.Place = PlaceRencontreNonPlacee;
        t->ModifierArticle(ARencontre, r);
        return true;
    }
    bool IndisponibiliteALaPlace(TBaseXi*, uint32_t, uint32_t) override { return Conflit; }

    bool Conflit = false;
    std::vector<uint32_t> Deposees;
};

struct TBaseRencontresEssai : TBaseGroupesEssai {
    TBaseRencontresEssai() {
        TServiceInvocable::Creer<TServiceRencontre>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceSessionRencontre>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationClasseSessionRencontre>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationSessionRencontreProfSalle>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationRencontreMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationRencontreResponsable>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDisponibiliteRencontre>(Liste.get(), Base());
        TypePeriodeCalendrier p{};
        Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = u"Semestre";
        p.DomainePeriode = Semaines(1, 10);
        Periode = Base()->XiPeriodeCalendrier()->CreerArticle(p);
        Classe1 = NouvelleClasse(u"3A");
        Eleve1 = NouvelEleveDeClasse(u"Durand", Classe1);
        Pere = NouveauResponsable(u"Durand Paul");
        Mere = NouveauResponsable(u"Durand Anne");
        LierResponsable(Eleve1, Pere, 1);
        LierResponsable(Eleve1, Mere, 2);
    }
    ~TBaseRencontresEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(ICalculateurRencontres::IID); }

    // The stand-in calculator, registered in the process until the fixture goes.
    TCalculateurRencontresEssai* AvecCalculateur() {
        auto* c = new TCalculateurRencontresEssai;
        Calculateur = ComPtr<ICalculateurRencontres>(c);
        TSingletonDictionnaireExtensions::AjouterExtension(ICalculateurRencontres::IID, Calculateur.get());
        return c;
    }

    uint32_t NouvelEleveDeClasse(const String& ANom, uint32_t AClasse) {
        TypeEleve e{};
        Eleves()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        e.Ident = Eleves()->ProchainIdent();
        const uint32_t n = Eleves()->CreerArticleSansControle(e);
        TypeRelationRessourceEleve l{};
        Base()->XiRelationRessourceEleve()->RemplirArticleDefaut(l);
        l.GenreRessource = Classe;
        l.NumeroRessource = AClasse;
        l.NumeroEleve = n;
        l.DateDebut = Base()->ParametresAnnee()->PremiereDate();
        l.DateFin = Base()->ParametresAnnee()->DerniereDate();
        Base()->XiRelationRessourceEleve()->CreerArticle(l);
        return n;
    }
    uint32_t NouveauResponsable(const String& ANom) {
        TypeResponsable r{};
        Base()->XiResponsable()->RemplirArticleDefaut(r);
        r.Nom = ANom;
        r.Ident = Base()->XiResponsable()->ProchainIdent();
        return Base()->XiResponsable()->CreerArticleSansControle(r);
    }
    void LierResponsable(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
        TypeRelationEleveResponsable r{};
        Base()->XiRelationEleveResponsable()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroResponsable = AResponsable;
        r.ResponsableLegal = ARang;
        r.Ident = Base()->XiRelationEleveResponsable()->ProchainIdent();
        Base()->XiRelationEleveResponsable()->CreerArticleSansControle(r);
    }
    void Separer(uint32_t AEleve, bool ASeparees) {
        TypeEleve e = Eleve(AEleve);
        e.RencontresSepareesDesResponsables = ASeparees;
        Eleves()->ModifierArticle(AEleve, e);
    }
    uint32_t NouvelleMatiere(const String& ACode) {
        TypeMatiere m{};
        Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Base()->XiMatiere()->CreerArticle(m);
    }
    // A placed course of the subject on weeks 1 to 10 with the teacher and the class, of
    // ADuree places.
    uint32_t Enseigner(uint32_t AProfesseur, uint32_t AMatiere, uint32_t AClasse, uint32_t ADuree = 1) {
        const uint32_t c = NouveauCoursPlace(Semaines(1, 10));
        TypeCours cours = Cours(c);
        cours.NumeroMatiere = AMatiere;
        cours.Duree = ADuree;
        Base()->XiCours()->ModifierArticle(c, cours);
        Lier(c, AProfesseur, Professeur, Semaines(1, 10));
        Lier(c, AClasse, Classe, Semaines(1, 10));
        return c;
    }
    // A session over the period, the given subject choice, every pupil of its classes.
    uint32_t NouvelleSession(const String& ALibelle, TypeGenreChoixMatiereRencontre AChoix = GCMR_LaPlusEnseignee,
                             bool ADoubler = false) {
        uint32_t n = 0;
        Service<IServiceSessionRencontre>()->Creer(ALibelle, TDateTime(double(Base()->ParametresAnnee()->PremiereDate()) + 30), 1020, 120,
                                                   10, Periode, false, ADoubler, AChoix, GCCR_Toutes, n);
        return n;
    }
    uint32_t LierClasse(uint32_t AClasse, uint32_t ASession) {
        uint32_t n = 0;
        Service<IServiceRelationClasseSessionRencontre>()->Creer(AClasse, ASession, n);
        return n;
    }
    uint32_t CreerRencontre(uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur,
                            std::initializer_list<uint32_t> AResponsables = {},
                            std::initializer_list<uint32_t> AMatieres = {}) {
        uint32_t n = 0, lien = 0;
        Service<IServiceRencontre>()->Creer(ASession, AEleve, AProfesseur, n);
        for (uint32_t r : AResponsables) Service<IServiceRelationRencontreResponsable>()->Creer(n, r, lien);
        for (uint32_t m : AMatieres) Service<IServiceRelationRencontreMatiere>()->Creer(n, m, lien);
        return n;
    }
    TypeRencontre Rencontre(uint32_t ANumero) const { return Base()->XiRencontre()->GetArticleExistant(ANumero)->Contenu(); }
    std::vector<uint32_t> RencontresDe(uint32_t ASession, uint32_t AEleve) const {
        return Base()->XiRencontre()->NumerosRencontresDeLEleveEnSession(AEleve, ASession);
    }
    std::vector<uint32_t> Responsables(uint32_t ARencontre) const {
        return Base()->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(ARencontre);
    }
    std::vector<uint32_t> Matieres(uint32_t ARencontre) const {
        return Base()->XiRelationRencontreMatiere()->NumerosMatieresDeRencontre(ARencontre);
    }
    // Placed at APlace.
    void Placer(uint32_t ARencontre, uint32_t APlace) {
        TypeRencontre r = Rencontre(ARencontre);
        r.Place = APlace;
        r.Etat = Pose;
        Base()->XiRencontre()->ModifierArticle(ARencontre, r);
    }

    uint32_t Periode = 0, Classe1 = 0, Eleve1 = 0, Pere = 0, Mere = 0;
    ComPtr<ICalculateurRencontres> Calculateur;
};
