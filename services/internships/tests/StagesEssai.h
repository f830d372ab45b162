#pragma once
// What the internship tests share: the school-life base (its grid, its school year from Monday
// 1 September 2025, the meal-absence service) with every internship service, the companies' and
// offers' services, the sanction and speciality services, and the rows the cases build on:
// classes with pupils in them over the year, a pupil who takes lunch on Mondays only, a company
// with a tutor, a subject, sessions, follow-up kinds and places, grading periods with
// report-card layouts.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "services/companies/ServiceEntreprise.h"
#include "services/companies/ServiceOffreDeStage.h"
#include "services/internships/ServiceRelationEntrepriseMetier.h"
#include "services/internships/ServiceRelationSessionDeStageRessource.h"
#include "services/internships/ServiceRelationStageMaitreDeStage.h"
#include "services/internships/ServiceRelationStagePeriodeNotation.h"
#include "services/internships/ServiceRelationStageProfesseur.h"
#include "services/internships/ServiceSecteurDActivite.h"
#include "services/internships/ServiceSessionDeStage.h"
#include "services/internships/ServiceSessionDeStageHistorique.h"
#include "services/internships/ServiceSiegeSocial.h"
#include "services/internships/ServiceStage.h"
#include "services/internships/ServiceStructureAccueil.h"
#include "services/internships/ServiceSuiviStage.h"
#include "services/internships/ServiceSujetDeStage.h"
#include "services/internships/ServiceTypeDeStage.h"
#include "services/schoollife/ServicesSanctions.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "services/teaching/ServicesEnseignementsOrientation.h"
#include "tables/internships/TableBrv_DatesSession.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_Entreprise.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_Metier.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/internships/TableBrv_TypeDeStage.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

struct TBaseStagesEssai : TBaseVieScolaireEssai {
    // Mondays of the school year, and one of the year before.
    const TDateTime Lundi3Novembre = EncodeDate(2025, 11, 3), Lundi17Novembre = EncodeDate(2025, 11, 17),
                    LundiAnneePrecedente = EncodeDate(2025, 6, 2);

    TBaseStagesEssai() {
        TBaseXiBrv* b = Base();
        TServiceInvocable::Creer<TServiceStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationStagePeriodeNotation>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSessionDeStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSessionDeStageHistorique>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceTypeDeStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSujetDeStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationSessionDeStageRessource>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationStageMaitreDeStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationStageProfesseur>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSuiviStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceStructureAccueil>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSiegeSocial>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSecteurDActivite>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationEntrepriseMetier>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSanction>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceSpecialite>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceEntreprise>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceOffreDeStage>(Liste.get(), b);
        b->ParametresConfiguration()->SetActivationGestionRepas(RepasMidi, true);
        b->ParametresConfiguration()->SetActivationGestionRepas(RepasSoir, true);
        TypeRegimeEleve r{};
        b->XiRegimeEleve()->RemplirArticleDefaut(r);
        r.LibelleLong = u"Demi-pension, essai";
        r.LibelleCourt = u"DP";
        r.GenreRegime = TypeRepasEleve{RepasMidi};
        Regime = b->XiRegimeEleve()->CreerArticle(r);
        Classe3A = NouvelleClasse(u"3A");
        Classe3B = NouvelleClasse(u"3B");
        Stevens = EleveDe(Classe3A, u"Stevens");
        TypeEleve e = Eleve(Stevens);
        e.ScolariteActive.NumeroRegimeEleve = Regime;
        e.RegimeHebdomadaire[0] = TypeRepasEleve{RepasMidi};
        b->XiEleve()->ModifierArticleSansControle(Stevens, e);
        TypeEntreprise entreprise{};
        b->XiEntreprise()->RemplirArticleDefaut(entreprise);
        entreprise.RaisonSociale = u"Acme";
        Entreprise = b->XiEntreprise()->CreerArticle(entreprise);
        Maitre = NouveauMaitre(u"Claes");
        Sujet = Creer(*b->XiSujetDeStage(), TypeSujetDeStage{0, u"Accueil"});
        Genre = b->XiTypeDeStage()->NumeroTypeDeStageParDefaut();
        SessionJuin = Creer(*b->XiSessionDeStage(), TypeSessionDeStage{0, u"Juin", Genre});
        SessionMai = Creer(*b->XiSessionDeStage(), TypeSessionDeStage{0, u"Mai", Genre});
        Historique = Creer(*b->XiSessionDeStageHistorique(),
                           TypeSessionDeStageHistorique{0, u"Juin 2024", Genre, 2024});
        TypeObjetDossier objet{};
        b->XiObjetDossier()->RemplirArticleDefaut(objet);
        objet.Libelle = u"Visite en entreprise";
        Objet = b->XiObjetDossier()->CreerArticle(objet);
        TypeLieuDossier lieu{};
        b->XiLieuDossier()->RemplirArticleDefaut(lieu);
        lieu.Nom = u"Atelier";
        Lieu = b->XiLieuDossier()->CreerArticle(lieu);
    }

    template <class T>
    static uint32_t Creer(TXiClientServeur<T>& ATable, T ALigne) {
        return ATable.CreerArticle(ALigne);
    }
    uint32_t NouvelleClasse(const String& ANom) {
        TBaseXiBrv* b = Base();
        TypeContraintesClasse contraintes{};
        b->XiContraintesClasse()->RemplirArticleDefaut(contraintes);
        TypeClasse classe{};
        b->XiClasse()->RemplirArticleDefaut(classe);
        classe.Nom = ANom;
        classe.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
        return b->XiClasse()->CreerArticle(classe);
    }
    // A pupil of the class over the whole school year.
    uint32_t EleveDe(uint32_t AClasse, const String& ANom) {
        TBaseXiBrv* b = Base();
        const uint32_t n = NouvelEleve(ANom);
        const TParametresAnnee* a = b->ParametresAnnee();
        TypeRelationRessourceEleve l{b->XiRelationRessourceEleve()->ProchainIdent(),
                                     Classe,
                                     AClasse,
                                     n,
                                     a->PremiereDate(),
                                     a->DerniereDate()};
        b->XiRelationRessourceEleve()->CreerArticleSansControle(l);
        return n;
    }
    uint32_t NouveauMaitre(const String& ANom) {
        TXiMaitreDeStage* t = Base()->XiMaitreDeStage();
        TypeMaitreDeStage m{};
        t->RemplirArticleDefaut(m);
        m.Nom = ANom;
        m.NumeroEntreprise = Entreprise;
        m.Ident = t->ProchainIdent();
        return t->CreerArticleSansControle(m);
    }
    // An internship of the pupil in the sessions given, without dates.
    uint32_t NouveauStage(uint32_t AEleve, uint32_t ASession, uint32_t AHistorique = 0) {
        TypeStage s{};
        Base()->XiStage()->RemplirArticleDefaut(s);
        s.NumeroEleve = AEleve;
        s.NumeroSessionDeStage = ASession;
        s.NumeroSessionStageHistorique = AHistorique;
        s.NumeroEntreprise = Entreprise;
        s.NumeroSujetDeStage = Sujet;
        return Base()->XiStage()->CreerArticle(s);
    }
    uint32_t PlageDeStage(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
        return Creer(*Base()->XiDatesStage(), TypeDatesStage{0, AStage, ADebut, AFin});
    }
    uint32_t LienSessionClasse(uint32_t ASession, uint32_t AClasse) {
        return Creer(*Base()->XiRelationSessionDeStageRessource(),
                     TypeRelationSessionDeStageRessource{0, ASession, Classe, AClasse});
    }
    // The sessions linked to the class, by session number.
    std::vector<uint32_t> SessionsDeLaClasse(uint32_t AClasse) const {
        std::vector<uint32_t> r;
        TXiRelationSessionDeStageRessource* t = Base()->XiRelationSessionDeStageRessource();
        for (uint32_t n : t->RelationsDeLaRessource(AClasse, Classe)) {
            TypeRelationSessionDeStageRessource l;
            t->LireArticle(n, l);
            r.push_back(l.NumeroSessionDeStage);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    // The days the pupil's lunch is planned absent.
    std::vector<TDateTime> DejeunersPrevusAbsents(uint32_t AEleve) const {
        std::vector<TDateTime> r;
        TXiAbsenceRepas* t = Base()->XiAbsenceRepas();
        for (uint32_t n : t->TousLesNumeros()) {
            TypeAbsenceRepas a;
            t->LireArticle(n, a);
            if (a.NumeroEleve == AEleve && a.GenreAbsenceRepas[RepasMidi].Contains(EAR_Prevue))
                r.push_back(TDateTime(std::floor(double(a.DateRepas))));
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    // A user grading period of this year, its report-card layout for the class (four internship
    // flags as given).
    uint32_t PeriodeAvecBulletin(const String& ALibelle, uint32_t AClasse, bool AUnDrapeau) {
        TBaseXiBrv* b = Base();
        TypePeriodeNotation p{};
        b->XiPeriodeNotation()->RemplirArticleDefaut(p);
        p.OrigineCreation = OCPN_Utilisateur;
        p.Libelle = ALibelle;
        p.Abreviation = ALibelle;
        p.DateDebut = EncodeDate(2025, 9, 1);
        p.DateFin = EncodeDate(2026, 7, 3);
        const uint32_t periode = b->XiPeriodeNotation()->CreerArticle(p);
        TypeBulletin bulletin{};
        b->XiBulletin()->RemplirArticleDefaut(bulletin);
        bulletin.Nom = u"Bulletin " + ALibelle;
        bulletin.AfficherInfosGeneralesStages = bulletin.AfficherEntrepriseStage =
            bulletin.AfficherAppreciationsProfReferents = bulletin.AfficherAppreciationsMDS = false;
        bulletin.AfficherEntrepriseStage = AUnDrapeau;
        TypeRelationPeriodeNotationClasse r{};
        b->XiRelationPeriodeNotationClasse()->RemplirArticleDefaut(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = periode;
        r.NumeroBulletin = b->XiBulletin()->CreerArticle(bulletin);
        b->XiRelationPeriodeNotationClasse()->CreerArticle(r);
        return periode;
    }

    uint32_t Regime = 0, Classe3A = 0, Classe3B = 0, Stevens = 0, Entreprise = 0, Maitre = 0, Sujet = 0,
             Genre = 0, SessionJuin = 0, SessionMai = 0, Historique = 0, Objet = 0, Lieu = 0;
};
