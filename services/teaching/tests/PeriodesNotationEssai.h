#pragma once
// The teaching fixture with the marking-period link services, the pupils' options and credits services,
// the official periods registered, and helpers making teaching-service rows (through the
// table's checked creation), groups, class parts, period links and closings.

#include "data/settings/ParametresBrv_Annee.h"
#include "services/marks/ServiceECTSEleve.h"
#include "services/teaching/ServiceRelationMatiereEleve.h"
#include "services/teaching/ServicesPeriodesNotationClasses.h"
#include "services/teaching/ServicesPeriodesNotationServices.h"
#include "services/teaching/tests/EnseignementEssai.h"
#include "tables/marks/TableBrv_ECTSEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

struct TBasePeriodesNotationEssai : TBaseEnseignementEssai {
    TBasePeriodesNotationEssai() {
        TServiceInvocable::Creer<TServiceRelationPeriodeNotationEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationNiveauPeriodeNotation>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationPeriodeNotationService>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationEleveService>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationMatiereEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceECTSEleve>(Liste.get(), Base());
        Periodes()->TrouverOuCreerPeriodesPredefinies(false);
    }
    TXiPeriodeNotation* Periodes() const { return Base()->XiPeriodeNotation(); }
    // The official period of the slot (0 to 2 trimesters, 3 and 4 semesters, 5 the whole year).
    uint32_t Officielle(uint32_t AIndice) const { return Periodes()->GetPeriodeOfficielle(AIndice); }
    uint32_t NouvellePeriode(const String& ALibelle, double ADebut, double AFin,
                             TypeGenreNotation AGenre = TypeGenreNotation::Aucun) {
        TypePeriodeNotation p{};
        Periodes()->RemplirArticleDefaut(p);
        p.OrigineCreation = OCPN_Utilisateur;
        p.Libelle = ALibelle;
        p.Abreviation = ALibelle;
        p.InfosPeriodeNotation.GenreNotation = AGenre;
        p.DateDebut = TDateTime(ADebut);
        p.DateFin = TDateTime(AFin);
        return Periodes()->CreerArticle(p);
    }
    uint32_t NouvelleMention(const String& ALibelle) {
        TypeMention m{};
        Base()->XiMention()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        return Base()->XiMention()->CreerArticle(m);
    }
    uint32_t ClasseNotee(const String& ANom, TypeGenreNotation AGenre) {
        const uint32_t c = NouvelleClasse(ANom);
        TypeClasse classe = Classe(c);
        classe.GenreNotation = AGenre;
        Base()->XiClasse()->ModifierArticle(c, classe);
        return c;
    }
    uint32_t NouveauGroupe(const String& ANom, TypeGenreNotation AGenre) {
        TypeGroupe g{};
        Base()->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        g.GenreNotation = AGenre;
        return Base()->XiGroupe()->CreerArticle(g);
    }
    // The class a component of the group, with a pupil in the class over the whole year.
    void ClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, const String& AEleve) {
        TypeRelationGroupeComposante c{};
        Base()->XiRelationGroupeComposante()->RemplirArticleDefaut(c);
        c.NumeroGroupe = AGroupe;
        c.NumeroComposante = AClasse;
        c.GenreComposante = TypeGenreRessource::Classe;
        Base()->XiRelationGroupeComposante()->CreerArticle(c);
        const TParametresAnnee* a = Base()->ParametresAnnee();
        TypeRelationRessourceEleve l{Base()->XiRelationRessourceEleve()->ProchainIdent(), TypeGenreRessource::Classe,
                                     AClasse, NouvelEleve(AEleve), a->PremiereDate(), a->DerniereDate()};
        Base()->XiRelationRessourceEleve()->CreerArticleSansControle(l);
    }
    // A teaching-service row through the table's checked creation; a class part names its
    // group service as father.
    uint32_t ServiceDe(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t APere = 0,
                       TypeGenreService AGenre = GS_Matiere) {
        TXiService* t = Base()->XiService();
        TypeService s{};
        t->RemplirArticleDefaut(s);
        s.GenreService = AGenre;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = Professeur();
        if (APere != 0) s.IdentServicePere = t->IdentDeNumero(APere);
        const uint32_t n = t->CreerArticle(s);
        if (APere == 0) {
            // A whole service is its own father.
            TypeService cree = t->GetArticleExistant(n)->Contenu();
            cree.IdentServicePere = cree.Ident;
            t->ModifierArticle(n, cree);
        }
        return n;
    }
    // The teacher of every service made here.
    uint32_t Professeur() {
        if (FProfesseur == 0) FProfesseur = NouveauProfesseur(u"Enseignant");
        return FProfesseur;
    }
    uint32_t NouvelleSousMatiere(uint32_t AMatiere, const String& ALibelle) {
        TypeSousMatiere m{};
        Base()->XiSousMatiere()->RemplirArticleDefaut(m);
        m.NumeroMatiereMere = AMatiere;
        m.Libelle = ALibelle;
        return Base()->XiSousMatiere()->CreerArticle(m);
    }
    void Rattacher(uint32_t AService, uint32_t AA) {
        TXiService* t = Base()->XiService();
        TypeService s = t->GetArticleExistant(AService)->Contenu();
        s.IdentServiceRattachement = t->IdentDeNumero(AA);
        t->ModifierArticle(AService, s);
    }
    // The service's link to the period, made with the table's checked creation.
    uint32_t LienService(uint32_t AService, uint32_t APeriode, bool AActive) {
        TXiRelationPeriodeNotationService* t = Base()->XiRelationPeriodeNotationService();
        TypeRelationPeriodeNotationService r{};
        t->RemplirArticleDefaut(r);
        r.NumeroService = AService;
        r.NumeroPeriodeNotation = APeriode;
        r.PeriodeActive = AActive;
        return t->CreerArticle(r);
    }
    bool Actif(uint32_t ALien) const {
        return Base()->XiRelationPeriodeNotationService()->GetArticleExistant(ALien)->Contenu().PeriodeActive;
    }
    // The class's marks closed for the period.
    void Cloturer(uint32_t AClasse, uint32_t APeriode) {
        TXiRelationPeriodeNotationClasse* t = Base()->XiRelationPeriodeNotationClasse();
        uint32_t l = t->NumeroDeRelation(AClasse, APeriode);
        if (l == 0) Service<IServiceRelationPeriodeNotationClasse>()->Creer(APeriode, AClasse, l);
        Service<IServiceRelationPeriodeNotationClasse>()->ModifierNoteCloture(l, true);
    }

private:
    uint32_t FProfesseur = 0;
};
