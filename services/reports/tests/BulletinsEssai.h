#pragma once
// The marks fixture with the report-card layout, mark-sheet template, mark mask and mention
// services over it, and those they call: the pupil/period links and the configuration settings.
// The main letterhead, a second one, the predefined layout and template are registered; helpers
// read rows back and make class/period and pupil/period links.

#include "data/settings/ParametresBrv_Configuration.h"
#include "services/marks/tests/NotesEssai.h"
#include "services/settings/ServicesParametres.h"
#include "services/reports/ServiceBulletin.h"
#include "services/reports/ServiceMaquetteReleve.h"
#include "services/reports/ServiceMasqueNote.h"
#include "services/reports/ServiceMention.h"
#include "services/teaching/ServicesPeriodesNotationClasses.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_MasqueNote.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationEleve.h"
#include "tables/references/TableBrv_Mention.h"

struct TBaseBulletinsEssai : TBaseNotesEssai {
    TBaseBulletinsEssai() {
        TServiceInvocable::Creer<TServiceRelationPeriodeNotationEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceParametresConfiguration>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceBulletin>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMaquetteReleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMasqueNote>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMention>(Liste.get(), Base());
        TBaseXiBrv* b = Base();
        Entete = b->XiEntete()->TrouverOuCreerEntetePrincipal(false);
        TypeEnteteCP autre{};
        b->XiEntete()->RemplirArticleDefaut(autre);
        autre.Libelle = u"Second";
        AutreEntete = b->XiEntete()->CreerArticle(autre);
        BulletinStandard = b->XiBulletin()->TrouverOuCreerBulletinStandard(false);
        MaquetteStandard = b->XiMaquetteReleve()->TrouverOuCreerMaquetteStandard(false);
    }
    uint32_t Entete = 0, AutreEntete = 0, BulletinStandard = 0, MaquetteStandard = 0;

    TypeBulletin Bulletin(uint32_t ANumero) const {
        TypeBulletin r{};
        Base()->XiBulletin()->LireArticle(ANumero, r);
        return r;
    }
    TypeMaquetteReleve Maquette(uint32_t ANumero) const {
        TypeMaquetteReleve r{};
        Base()->XiMaquetteReleve()->LireArticle(ANumero, r);
        return r;
    }
    uint32_t MaquetteDeLaClasse(uint32_t AClasse) const {
        TypeClasse c{};
        Base()->XiClasse()->LireArticle(AClasse, c);
        return c.NumeroMaquetteReleve;
    }
    uint32_t MentionEnTable(const String& ALibelle) {
        TypeMention m{};
        Base()->XiMention()->RemplirArticleDefaut(m);
        m.Libelle = ALibelle;
        return Base()->XiMention()->CreerArticle(m);
    }
    bool GestionECTS() const { return Base()->ParametresConfiguration()->Valeurs().GestionECTS; }
    // The class's link to the period (made when missing), given that layout.
    uint32_t LienClasse(uint32_t AClasse, uint32_t APeriode, uint32_t ABulletin) {
        TXiRelationPeriodeNotationClasse* t = Base()->XiRelationPeriodeNotationClasse();
        TypeRelationPeriodeNotationClasse r{};
        uint32_t lien = t->NumeroDeRelation(AClasse, APeriode);
        if (lien != 0) {
            t->LireArticle(lien, r);
        } else {
            t->RemplirArticleDefaut(r);
            r.NumeroClasse = AClasse;
            r.NumeroPeriodeNotation = APeriode;
        }
        r.NumeroBulletin = ABulletin;
        if (lien != 0)
            t->ModifierArticle(lien, r);
        else
            lien = t->CreerArticle(r);
        return lien;
    }
    // The pupil's mention and comment for the period.
    uint32_t LienEleve(uint32_t AEleve, uint32_t APeriode, uint32_t AMention, const String& ACommentaire) {
        TypeRelationPeriodeNotationEleve r{};
        Base()->XiRelationPeriodeNotationEleve()->RemplirArticleDefaut(r);
        r.NumeroEleve = AEleve;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroMention = AMention;
        r.Commentaire = ACommentaire;
        return Base()->XiRelationPeriodeNotationEleve()->CreerArticle(r);
    }
};
