#pragma once
// What the letterhead, communication, medium, correspondence and mail-template tests share: the
// school-life base with these services and the file elements' service, its principal letterhead,
// and the establishments and rows the cases build on written straight to the tables.

#include "queries/schema/BaseXiBrv.h"
#include "services/letters/ServiceCommunication.h"
#include "services/letters/ServiceCorrespondance.h"
#include "services/letters/ServiceEntete.h"
#include "services/letters/ServiceMailType.h"
#include "services/letters/ServiceMedia.h"
#include "services/schoollife/ServiceDossier.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/messaging/TableBrv_MailType.h"
#include "tables/schoollife/TableBrv_Media.h"

struct TBaseCourriersEssai : TBaseVieScolaireEssai {
    TBaseCourriersEssai() {
        TServiceInvocable::Creer<TServiceMailType>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceEntete>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCommunication>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceCorrespondance>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceMedia>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceElementDossier>(Liste.get(), Base());
        Principal = Base()->XiEntete()->TrouverOuCreerEntetePrincipal(false);
    }
    // A secondary establishment of the base (with its directory entry) whose default letterhead is AEntete.
    uint32_t NouvelEtablissement(const String& ANom, uint32_t AEntete) {
        TypeEtablissement e{};
        Base()->XiEtablissement()->RemplirArticleDefaut(e);
        e.Nom = ANom;
        TypeEtablissementBase eb{};
        Base()->XiEtablissementBase()->RemplirArticleDefaut(eb);
        eb.NumeroEtablissement = Base()->XiEtablissement()->CreerArticle(e);
        eb.NumeroEnteteParDefaut = AEntete;
        eb.Rang = Et_Secondaire; // one principal establishment at most
        return Base()->XiEtablissementBase()->CreerArticle(eb);
    }
    uint32_t NouveauMedia(const String& ALibelle) {
        uint32_t n = 0;
        Service<IServiceMedia>()->Creer(ALibelle.substr(0, 3), ALibelle, true, n);
        return n;
    }
    uint32_t NouvelleCommunication(uint32_t AEleve, uint32_t AMedia = 0) {
        TypeCommunication c{};
        Base()->XiCommunication()->RemplirArticleDefaut(c);
        c.NumeroEleve = AEleve;
        c.NumeroMedia = AMedia;
        c.Date = EncodeDate(2025, 10, 6);
        uint32_t n = 0;
        Service<IServiceCommunication>()->Creer(c, n);
        return n;
    }
    template <class T, class X>
    static T Ligne(X* ATable, uint32_t ANumero) {
        T t{};
        ATable->LireArticle(ANumero, t);
        return t;
    }
    TypeEnteteCP Entete(uint32_t N) const { return Ligne<TypeEnteteCP>(Base()->XiEntete(), N); }
    TypeCommunication Communication(uint32_t N) const {
        return Ligne<TypeCommunication>(Base()->XiCommunication(), N);
    }
    TypeMailTypeCP MailType(uint32_t N) const { return Ligne<TypeMailTypeCP>(Base()->XiMailType(), N); }

    uint32_t Principal = 0;
};
