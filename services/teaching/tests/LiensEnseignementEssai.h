#pragma once
// The teaching fixture with the teachers' link services, the imported-subject link services and
// the family memberships' service, and the few rows their cases build on.

#include "services/courses/ServiceDisponibilite.h"
#include "services/teaching/ServiceRelationFamille.h"
#include "services/teaching/ServicesRelationsMatieresGEP.h"
#include "services/teaching/ServicesRelationsProfesseur.h"
#include "services/teaching/tests/EnseignementEssai.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"

#include <map>

struct TBaseLiensEnseignementEssai : TBaseEnseignementEssai {
    TBaseLiensEnseignementEssai() {
        TServiceInvocable::Creer<TServiceRelationProfMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationProfNiveau>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationProfMetaMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationProfPoleDisciplinaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationMatiereMEFGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationMatiereEleveGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationMatiereMatiereGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationFamille>(Liste.get(), Base());
        // The teachers' creation copies the reserved teacher's availabilities.
        TServiceInvocable::Creer<TServiceDisponibilite>(Liste.get(), Base());
    }
    // A teacher made by the people service (so the base file holds it), without the default
    // level links that creation gives it.
    uint32_t ProfesseurEnregistre(const String& ANom) {
        uint32_t p = 0;
        Service<IServiceProfesseur>()->Creer(ANom, u"Jean", p);
        for (uint32_t l : Base()->XiRelationProfNiveau()->NumerosNiveauxDeProfesseur(p))
            Base()->XiRelationProfNiveau()->Supprimer(l);
        return p;
    }
    uint32_t NiveauDOrigine(const String& ALibelle, TypeOrigineCreationNiveau AOrigine) {
        TypeNiveau n{};
        Base()->XiNiveau()->RemplirArticleDefaut(n);
        n.Libelle = ALibelle;
        n.OrigineCreation = AOrigine;
        return Base()->XiNiveau()->CreerArticle(n);
    }
    uint32_t NouveauPole(const String& ALibelle) {
        TypePoleDisciplinaire p{};
        Base()->XiPoleDisciplinaire()->RemplirArticleDefaut(p);
        p.Libelle = ALibelle;
        return Base()->XiPoleDisciplinaire()->CreerArticle(p);
    }
    // A wished forecast entry of the teacher for the subject, of that many grid places (the
    // subject's one alignment, made at its first entry).
    uint32_t VoeuPrevisionnel(uint32_t AProfesseur, uint32_t AMatiere, double APlaces) {
        uint32_t& alignement = AlignementsDesMatieres[AMatiere];
        if (alignement == 0) {
            TypeAlignementMatierePrevisionnel a{};
            Base()->XiAlignementMatierePrevisionnel()->RemplirArticleDefaut(a);
            a.Ident = Base()->XiAlignementMatierePrevisionnel()->ProchainIdent();
            a.NumeroMatiere = AMatiere;
            alignement = Base()->XiAlignementMatierePrevisionnel()->CreerArticleSansControle(a);
        }
        TypeProfesseurPrevisionnel p{};
        Base()->XiProfesseurPrevisionnel()->RemplirArticleDefaut(p);
        p.Ident = Base()->XiProfesseurPrevisionnel()->ProchainIdent();
        p.NumeroAlignementMatiere = alignement;
        p.NumeroProfSouhaite = AProfesseur;
        p.Duree = TypeDuree(double(Base()->ParametresGrille()->DureePlace()) * APlaces);
        return Base()->XiProfesseurPrevisionnel()->CreerArticleSansControle(p);
    }
    std::map<uint32_t, uint32_t> AlignementsDesMatieres;
    uint32_t LienProfMatiere(uint32_t AProfesseur, uint32_t AMatiere, bool AManuel = false, bool APrincipale = false) {
        TypeRelationProfMatiere r{};
        Base()->XiRelationProfMatiere()->RemplirArticleDefaut(r);
        r.NumeroProf = AProfesseur;
        r.NumeroMatiere = AMatiere;
        r.CreationManuelle = AManuel;
        r.MatierePrincipale = APrincipale;
        return Base()->XiRelationProfMatiere()->CreerArticle(r);
    }
    bool EstPrincipale(uint32_t ALien) const {
        return Base()->XiRelationProfMatiere()->GetArticleExistant(ALien)->Contenu().MatierePrincipale;
    }
    uint32_t NouvelleFamilleDe(const String& ANom, TypeGenresFamille AGenres) {
        TypeFamille f{};
        Base()->XiFamille()->RemplirArticleDefaut(f);
        f.Nom = ANom;
        f.GenresFamille = AGenres;
        return Base()->XiFamille()->CreerArticle(f);
    }
    uint32_t NouvelleSousFamille(uint32_t AFamille, const String& ANom) {
        TypeSousFamille s{};
        Base()->XiSousFamille()->RemplirArticleDefaut(s);
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return Base()->XiSousFamille()->CreerArticle(s);
    }
    uint32_t NouvelleMatiereGEP(const String& ACode) {
        TypeMatiereGEP m{};
        Base()->XiMatiereGEP()->RemplirArticleDefaut(m);
        m.Code = ACode;
        m.Matricule = ACode;
        return Base()->XiMatiereGEP()->CreerArticle(m);
    }
    uint32_t NouveauMEFGEP(const String& ACode) {
        TypeMEFGEP m{};
        Base()->XiMEFGEP()->RemplirArticleDefaut(m);
        m.Code = ACode;
        return Base()->XiMEFGEP()->CreerArticle(m);
    }
    uint32_t NouvelEleveGEP(const String& ANom) {
        TypeEleveGEP e{};
        Base()->XiEleveGEP()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        return Base()->XiEleveGEP()->CreerArticle(e);
    }
};
